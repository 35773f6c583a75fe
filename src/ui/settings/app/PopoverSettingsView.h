#pragma once

#include "PopoverSettingsModel.h"

#include <QWidget>

class SharedDataStore;

// The popover page: draws PopoverSettingsModel and passes every choice to it.
class PopoverSettingsView : public QWidget
{
    Q_OBJECT
public:
    explicit PopoverSettingsView(QWidget* parent = nullptr);
    explicit PopoverSettingsView(SharedDataStore& store, QWidget* parent = nullptr);
    // Takes ownership of the model.
    explicit PopoverSettingsView(PopoverSettingsModel* model, QWidget* parent = nullptr);

    PopoverSettingsModel* model() const { return m_model; }

private:
    PopoverSettingsModel* m_model = nullptr;
};
