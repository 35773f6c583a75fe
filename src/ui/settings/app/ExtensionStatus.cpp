#include "ExtensionStatus.h"

#include <stdexcept>

QString ExtensionStatus::displayName(State state)
{
    switch (state) {
    //% "Unknown"
    case State::unknown: return qtTrId("extension.state.unknown");
    //% "Not Installed"
    case State::notInstalled: return qtTrId("extension.state.not_installed");
    //% "Pending Approval"
    case State::pendingApproval: return qtTrId("extension.state.pending_approval");
    //% "Installed"
    case State::installed: return qtTrId("extension.state.installed");
    //% "Activating..."
    case State::activating: return qtTrId("extension.state.activating");
    //% "Active"
    case State::active: return qtTrId("extension.state.active");
    //% "Deactivating..."
    case State::deactivating: return qtTrId("extension.state.deactivating");
    //% "Error"
    case State::error: return qtTrId("extension.state.error");
    }
    return {};
}

namespace {

class AbsentExtension final : public ExtensionStatus
{
public:
    State state() const override { return State::notInstalled; }
    bool isEnabled() const override { return false; }
    void activate() override {}
    QCoro::Task<void> loadProviderManager(bool) override { co_return; }
    QCoro::Task<void> enableProxy() override
    {
        throw std::runtime_error("the network extension is not installed");
        co_return;
    }
    QCoro::Task<void> disableProxy() override { co_return; }
};

ExtensionStatus* g_installed = nullptr;

} // namespace

ExtensionStatus& ExtensionStatus::shared()
{
    static AbsentExtension* absent = new AbsentExtension;
    return g_installed ? *g_installed : *absent;
}

void ExtensionStatus::install(ExtensionStatus* status) { g_installed = status; }
