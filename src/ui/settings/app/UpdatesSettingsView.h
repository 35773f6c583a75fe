#pragma once

#include "UpdatesSettingsModel.h"

#include <QWidget>

class UpdateManager;

// The updates page: draws UpdatesSettingsModel and passes every choice to it.
class UpdatesSettingsView : public QWidget
{
    Q_OBJECT
public:
    explicit UpdatesSettingsView(QWidget* parent = nullptr);
    UpdatesSettingsView(UpdateManager& manager, UpdatesSettingsModel::Inputs inputs, QWidget* parent = nullptr);
    // Takes ownership of the model.
    explicit UpdatesSettingsView(UpdatesSettingsModel* model, QWidget* parent = nullptr);

    UpdatesSettingsModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();

    UpdatesSettingsModel* m_model = nullptr;
};
