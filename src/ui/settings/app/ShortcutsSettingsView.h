#pragma once

#include "ShortcutsSettingsModel.h"

#include <QWidget>

class SharedDataStore;
class ShortcutManager;

// The shortcuts page: draws ShortcutsSettingsModel and passes every choice to it.
class ShortcutsSettingsView : public QWidget
{
    Q_OBJECT
public:
    explicit ShortcutsSettingsView(QWidget* parent = nullptr);
    ShortcutsSettingsView(ShortcutManager& manager, SharedDataStore& store, QWidget* parent = nullptr);
    // Takes ownership of the model.
    explicit ShortcutsSettingsView(ShortcutsSettingsModel* model, QWidget* parent = nullptr);

    ShortcutsSettingsModel* model() const { return m_model; }

private:
    void refreshStatus();

    ShortcutsSettingsModel* m_model = nullptr;
};
