#pragma once

#include "AppSettingsModel.h"

#include <QWidget>

class QTimer;

// The application page: draws AppSettingsModel and passes every choice to it.
class AppSettingsView : public QWidget
{
    Q_OBJECT
public:
    explicit AppSettingsView(QWidget* parent = nullptr);
    explicit AppSettingsView(AppSettingsModel::Services services, QWidget* parent = nullptr);

    AppSettingsModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void redraw();

    AppSettingsModel* m_model = nullptr;
    QTimer* m_tick = nullptr;
};
