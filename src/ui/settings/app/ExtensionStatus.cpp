#include "ExtensionStatus.h"

#include <stdexcept>

QString ExtensionStatus::displayName(State state)
{
    switch (state) {
    case State::unknown: return QStringLiteral("Unknown");
    case State::notInstalled: return QStringLiteral("Not Installed");
    case State::pendingApproval: return QStringLiteral("Pending Approval");
    case State::installed: return QStringLiteral("Installed");
    case State::activating: return QStringLiteral("Activating...");
    case State::active: return QStringLiteral("Active");
    case State::deactivating: return QStringLiteral("Deactivating...");
    case State::error: return QStringLiteral("Error");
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
