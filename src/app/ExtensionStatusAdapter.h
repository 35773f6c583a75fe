#pragma once

#include "ExtensionStatus.h"

#include <functional>

class NetworkExtensionManager;

// The application page's view of the network extension, answered by the extension's manager.
// The manager is looked up at first use, so a run that never opens the page never makes it.
class ExtensionStatusAdapter final : public ExtensionStatus
{
public:
    explicit ExtensionStatusAdapter(std::function<NetworkExtensionManager&()> manager, QObject* parent = nullptr);

    State state() const override;
    bool isEnabled() const override;
    void activate() override;
    QCoro::Task<void> loadProviderManager(bool retryIfEmpty) override;
    QCoro::Task<void> enableProxy() override;
    QCoro::Task<void> disableProxy() override;

private:
    NetworkExtensionManager& manager() const;

    std::function<NetworkExtensionManager&()> m_lookup;
    mutable NetworkExtensionManager* m_manager = nullptr;
};
