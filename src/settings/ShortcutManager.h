#pragma once

#include "KeyCombo.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

class HotKeyRegistrar;
class SharedDataStore;

// The four global shortcuts: their stored bindings, their registration as system-wide hot keys
// and the callbacks that the menu bar installs for them. Main thread only.
class ShortcutManager : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    // Made on first use (after the application object): seeds the defaults once, then loads.
    static ShortcutManager& shared();
    ShortcutManager(SharedDataStore& store, std::unique_ptr<HotKeyRegistrar> registrar, QObject* parent = nullptr);
    ~ShortcutManager() override;

    const std::map<ShortcutAction, KeyCombo>& shortcuts() const { return m_shortcuts; }

    Callback onTogglePopover;
    Callback onRefresh;
    Callback onOpenSettings;
    Callback onNextProfile;

    // Control+Shift+/ for the popover and Control+Shift+] for the settings, the first time only.
    void seedDefaultsIfNeeded();
    // Changes one binding (none clears it), stores it and registers everything again.
    void setShortcut(const std::optional<KeyCombo>& combo, ShortcutAction action);
    // Changes one entry of the table only (none removes it): nothing is stored or registered.
    void setTableEntry(ShortcutAction action, const std::optional<KeyCombo>& combo);
    void startListening();
    void stopListening();

    bool isListening() const { return m_listening; }
    // Whether this session can have global shortcuts at all (X11, or the desktop portal that
    // offers them). False also while that is still being found out.
    bool shortcutsAvailable() const;
    // Whether this session is known to offer no global shortcuts at all.
    bool shortcutsUnavailable() const;
    // What is registered now: hot-key identifier → action.
    const std::map<std::uint32_t, ShortcutAction>& registeredHotKeys() const { return m_registered; }
    std::uint32_t nextHotKeyID() const { return m_nextHotKeyID; }
    // The actions whose key the display server refused at the last start of listening.
    const std::set<ShortcutAction>& failedActions() const { return m_failed; }

Q_SIGNALS:
    void shortcutsChanged();
    // A registration was answered later, or the session's availability became known.
    void registrationsChanged();

private:
    void loadBindings();
    // Records and logs the registrar's answer for one binding.
    void noteRegistration(ShortcutAction action, const KeyCombo& combo, int status);
    void onHotKeyBound(std::uint32_t id);
    void onHotKeyRefused(std::uint32_t id, int status);
    void onAvailabilityChanged();
    void logUnavailable();
    void onHotKeyPressed(std::uint32_t id);
    void execute(ShortcutAction action);

    SharedDataStore& m_store;
    std::unique_ptr<HotKeyRegistrar> m_registrar;
    std::map<ShortcutAction, KeyCombo> m_shortcuts;
    std::map<std::uint32_t, ShortcutAction> m_registered;
    std::uint32_t m_nextHotKeyID = 1;
    bool m_listening = false;
    std::set<ShortcutAction> m_failed;
    // Registrations whose answer comes later: identifier → the binding, for its log line.
    std::map<std::uint32_t, std::pair<ShortcutAction, KeyCombo>> m_pending;
};
