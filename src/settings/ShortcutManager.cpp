#include "ShortcutManager.h"

#include "HotKeyRegistrar.h"
#include "MainThread.h"
#include "SettingsLog.h"
#include "SharedDataStore.h"

#include <QStringList>

namespace {

// What the action does, as the desktop shows it beside the key it holds for us.
QString description(ShortcutAction action)
{
    switch (action) {
    case ShortcutAction::togglePopover:
        //% "Open popover"
        return qtTrId("shortcuts.toggle_popover");
    case ShortcutAction::refresh:
        //% "Refresh"
        return qtTrId("shortcuts.refresh");
    case ShortcutAction::openSettings:
        //% "Open settings"
        return qtTrId("shortcuts.open_settings");
    case ShortcutAction::nextProfile:
        //% "Next profile"
        return qtTrId("shortcuts.next_profile");
    }
    return rawValue(action);
}

} // namespace

ShortcutManager& ShortcutManager::shared()
{
    static ShortcutManager* manager = new ShortcutManager(SharedDataStore::shared(), HotKeyRegistrar::createDefault());
    return *manager;
}

ShortcutManager::ShortcutManager(SharedDataStore& store, std::unique_ptr<HotKeyRegistrar> registrar, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_registrar(std::move(registrar))
{
    connect(m_registrar.get(), &HotKeyRegistrar::hotKeyPressed, this, &ShortcutManager::onHotKeyPressed);
    connect(m_registrar.get(), &HotKeyRegistrar::hotKeyBound, this, &ShortcutManager::onHotKeyBound);
    connect(m_registrar.get(), &HotKeyRegistrar::hotKeyRefused, this, &ShortcutManager::onHotKeyRefused);
    connect(m_registrar.get(), &HotKeyRegistrar::availabilityChanged, this, &ShortcutManager::onAvailabilityChanged);
    seedDefaultsIfNeeded();
    loadBindings();
}

ShortcutManager::~ShortcutManager() = default;

void ShortcutManager::seedDefaultsIfNeeded()
{
    if (m_store.hasSeededShortcutDefaults())
        return;
    const std::uint64_t controlShift = KeyCombo::controlFlag | KeyCombo::shiftFlag;
    m_store.saveShortcut(KeyCombo::make(44, controlShift), ShortcutAction::togglePopover);
    m_store.saveShortcut(KeyCombo::make(30, controlShift), ShortcutAction::openSettings);
    m_store.markShortcutDefaultsSeeded();
}

void ShortcutManager::loadBindings()
{
    for (ShortcutAction action : {ShortcutAction::togglePopover, ShortcutAction::refresh, ShortcutAction::openSettings,
                                  ShortcutAction::nextProfile})
        if (auto combo = m_store.loadShortcut(action))
            m_shortcuts[action] = *combo;
}

void ShortcutManager::setShortcut(const std::optional<KeyCombo>& combo, ShortcutAction action)
{
    if (combo)
        m_shortcuts[action] = *combo;
    else
        m_shortcuts.erase(action);
    m_store.saveShortcut(combo, action);
    Q_EMIT shortcutsChanged();
    stopListening();
    startListening();
}

void ShortcutManager::setTableEntry(ShortcutAction action, const std::optional<KeyCombo>& combo)
{
    if (combo)
        m_shortcuts[action] = *combo;
    else
        m_shortcuts.erase(action);
    Q_EMIT shortcutsChanged();
}

void ShortcutManager::startListening()
{
    if (m_listening)
        return;
    if (m_shortcuts.empty()) {
        SettingsLog::log(QStringLiteral("ShortcutManager: No shortcuts configured, skipping"));
        return;
    }
    m_registrar->installHandler();
    m_listening = true;
    if (m_registrar->availability() == HotKeyRegistrar::Availability::unavailable) {
        // Nothing in this session can hold a global key: one line, not a failure per key.
        logUnavailable();
        return;
    }
    std::vector<HotKeyRegistrar::Binding> table;
    for (const auto& [action, combo] : m_shortcuts)
        table.push_back({combo.keyCode, combo.modifierFlags, rawValue(action), description(action)});
    const std::vector<int> statuses = m_registrar->registerHotKeys(table, m_nextHotKeyID);
    QStringList bindings;
    std::size_t i = 0;
    for (const auto& [action, combo] : m_shortcuts) {
        noteRegistration(action, combo, statuses.at(i++));
        bindings << rawValue(action) + QLatin1Char('=') + combo.displayString();
    }
    SettingsLog::log(QStringLiteral("ShortcutManager: Started listening for %1 shortcut(s): %2")
                         .arg(m_shortcuts.size())
                         .arg(bindings.join(QStringLiteral(", "))));
}

void ShortcutManager::noteRegistration(ShortcutAction action, const KeyCombo& combo, int status)
{
    const std::uint32_t id = m_nextHotKeyID;
    if (status == HotKeyRegistrar::pendingStatus) {
        // The answer comes later (the desktop asks the user); the identifier is taken now.
        m_registered[id] = action;
        m_pending[id] = {action, combo};
        ++m_nextHotKeyID;
        return;
    }
    if (status != 0) {
        SettingsLog::log(QStringLiteral("ShortcutManager: Failed to register hotkey %1, status=%2")
                             .arg(combo.displayString())
                             .arg(status));
        m_failed.insert(action);
        return;
    }
    m_registered[id] = action;
    SettingsLog::log(QStringLiteral("ShortcutManager: Registered hotkey %1 for %2 (id=%3)")
                         .arg(combo.displayString(), rawValue(action))
                         .arg(id));
    ++m_nextHotKeyID;
}

void ShortcutManager::stopListening()
{
    for (const auto& [id, action] : m_registered)
        m_registrar->unregisterHotKey(id);
    m_registered.clear();
    m_pending.clear();
    m_failed.clear();
    m_nextHotKeyID = 1;
    if (m_listening) {
        m_registrar->removeHandler();
        m_listening = false;
    }
}

bool ShortcutManager::shortcutsAvailable() const
{
    return m_registrar->availability() == HotKeyRegistrar::Availability::available;
}

bool ShortcutManager::shortcutsUnavailable() const
{
    return m_registrar->availability() == HotKeyRegistrar::Availability::unavailable;
}

void ShortcutManager::onHotKeyBound(std::uint32_t id)
{
    const auto it = m_pending.find(id);
    if (it == m_pending.end())
        return;
    const auto [action, combo] = it->second;
    m_pending.erase(it);
    SettingsLog::log(QStringLiteral("ShortcutManager: Registered hotkey %1 for %2 (id=%3)")
                         .arg(combo.displayString(), rawValue(action))
                         .arg(id));
    Q_EMIT registrationsChanged();
}

void ShortcutManager::onHotKeyRefused(std::uint32_t id, int status)
{
    const auto it = m_pending.find(id);
    if (it == m_pending.end())
        return;
    const auto [action, combo] = it->second;
    m_pending.erase(it);
    m_registered.erase(id);
    m_failed.insert(action);
    SettingsLog::log(QStringLiteral("ShortcutManager: Failed to register hotkey %1, status=%2").arg(combo.displayString()).arg(status));
    Q_EMIT registrationsChanged();
}

void ShortcutManager::onAvailabilityChanged()
{
    if (m_registrar->availability() == HotKeyRegistrar::Availability::unavailable && !m_pending.empty()) {
        // The registrar dropped what was waiting: the keys were never anyone's to refuse.
        for (const auto& [id, binding] : m_pending)
            m_registered.erase(id);
        m_pending.clear();
        logUnavailable();
    }
    Q_EMIT registrationsChanged();
}

void ShortcutManager::logUnavailable()
{
    SettingsLog::log(QStringLiteral("ShortcutManager: Global shortcuts are not available in this session; %1 shortcut(s) kept for when they are")
                         .arg(m_shortcuts.size()));
}

void ShortcutManager::onHotKeyPressed(std::uint32_t id)
{
    auto it = m_registered.find(id);
    if (it == m_registered.end())
        return;
    const ShortcutAction action = it->second;
    // Never inside the display server's event handling: on a later turn of the main loop.
    MainThread::post(this, [this, action] { execute(action); });
}

void ShortcutManager::execute(ShortcutAction action)
{
    SettingsLog::log(QStringLiteral("ShortcutManager: Executing ") + rawValue(action));
    const Callback* callback = nullptr;
    switch (action) {
    case ShortcutAction::togglePopover:
        callback = &onTogglePopover;
        break;
    case ShortcutAction::refresh:
        callback = &onRefresh;
        break;
    case ShortcutAction::openSettings:
        callback = &onOpenSettings;
        break;
    case ShortcutAction::nextProfile:
        callback = &onNextProfile;
        break;
    }
    if (callback && *callback)
        (*callback)();
}
