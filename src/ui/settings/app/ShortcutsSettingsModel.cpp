#include "ShortcutsSettingsModel.h"

#include "SharedDataStore.h"
#include "ShortcutManager.h"

namespace {

int indexOf(ShortcutAction action) { return static_cast<int>(action); }

} // namespace

ShortcutsSettingsModel::ShortcutsSettingsModel(QObject* parent)
    : ShortcutsSettingsModel(ShortcutManager::shared(), SharedDataStore::shared(), parent)
{
}

ShortcutsSettingsModel::ShortcutsSettingsModel(ShortcutManager& manager, SharedDataStore& store, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_store(store)
{
    for (const ShortcutAction action : rows) {
        const auto it = manager.shortcuts().find(action);
        if (it != manager.shortcuts().end())
            m_fields[indexOf(action)] = it->second;
    }
    connect(&manager, &ShortcutManager::registrationsChanged, this, &ShortcutsSettingsModel::statusChanged);
}

std::optional<KeyCombo> ShortcutsSettingsModel::combo(ShortcutAction action) const { return m_fields[indexOf(action)]; }

bool ShortcutsSettingsModel::isLocked(ShortcutAction action) const
{
    return m_store.isForced(SharedDataStore::shortcutKey(action));
}

bool ShortcutsSettingsModel::isRefused(ShortcutAction action) const
{
    return m_manager.isListening() && m_manager.failedActions().count(action) > 0;
}

bool ShortcutsSettingsModel::shortcutsUnavailable() const { return m_manager.shortcutsUnavailable(); }

void ShortcutsSettingsModel::setCombo(ShortcutAction action, const std::optional<KeyCombo>& combo)
{
    if (isLocked(action))
        return;
    m_fields[indexOf(action)] = combo;
    m_manager.setTableEntry(action, combo);
    m_store.saveShortcut(combo, action);
    m_manager.stopListening();
    m_manager.startListening();
    Q_EMIT comboChanged(action);
}

