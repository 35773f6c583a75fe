#include "ExtensionStatusAdapter.h"

#include "NetworkExtensionManager.h"

#include <stdexcept>

ExtensionStatusAdapter::ExtensionStatusAdapter(std::function<NetworkExtensionManager&()> manager, QObject* parent)
    : ExtensionStatus(parent), m_lookup(std::move(manager))
{
}

NetworkExtensionManager& ExtensionStatusAdapter::manager() const
{
    if (!m_manager) {
        m_manager = &m_lookup();
        auto* self = const_cast<ExtensionStatusAdapter*>(this);
        connect(m_manager, &NetworkExtensionManager::stateChanged, self, &ExtensionStatus::changed);
        connect(m_manager, &NetworkExtensionManager::isEnabledChanged, self, &ExtensionStatus::changed);
    }
    return *m_manager;
}

ExtensionStatus::State ExtensionStatusAdapter::state() const
{
    static_assert(int(State::error) == int(NetworkExtensionManager::ExtensionState::error), "the extension states differ");
    return State(int(manager().state()));
}

bool ExtensionStatusAdapter::isEnabled() const { return manager().isEnabled(); }

void ExtensionStatusAdapter::activate() { manager().activate(); }

QCoro::Task<void> ExtensionStatusAdapter::loadProviderManager(bool retryIfEmpty)
{
    co_await manager().loadProviderManager(retryIfEmpty);
}

QCoro::Task<void> ExtensionStatusAdapter::enableProxy() { return manager().enableProxy(); }

QCoro::Task<void> ExtensionStatusAdapter::disableProxy() { return manager().disableProxy(); }
