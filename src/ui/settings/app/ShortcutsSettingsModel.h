#pragma once

#include "KeyCombo.h"

#include <QObject>

#include <array>
#include <optional>

class SharedDataStore;
class ShortcutManager;

// The four shortcut rows. A change runs, in order: the row's field, the manager's table,
// the stored preference, then listening stopped and started again, so it is live at once.
class ShortcutsSettingsModel : public QObject
{
    Q_OBJECT
public:
    static constexpr std::array<ShortcutAction, 4> rows{ShortcutAction::togglePopover, ShortcutAction::refresh,
                                                        ShortcutAction::openSettings, ShortcutAction::nextProfile};

    // Over the application's shared manager and store.
    explicit ShortcutsSettingsModel(QObject* parent = nullptr);
    ShortcutsSettingsModel(ShortcutManager& manager, SharedDataStore& store, QObject* parent = nullptr);

    std::optional<KeyCombo> combo(ShortcutAction action) const;
    void setCombo(ShortcutAction action, const std::optional<KeyCombo>& combo);
    // The policy forces the action's key: the row is locked and shows the forced value.
    bool isLocked(ShortcutAction action) const;
    // The display server refused the key at the last registration.
    bool isRefused(ShortcutAction action) const;
    // This desktop session holds no global keys at all (no X11, no portal that offers them).
    bool shortcutsUnavailable() const;

Q_SIGNALS:
    void comboChanged(ShortcutAction action);
    // The session answered a registration later, or said whether it has global shortcuts.
    void statusChanged();

private:
    ShortcutManager& m_manager;
    SharedDataStore& m_store;
    std::array<std::optional<KeyCombo>, 4> m_fields;
};
