#include "MenuBarSeams.h"

#include "InstalledService.h"

namespace {

class HealthyCertStandIn final : public CertHealthSource
{
public:
    bool isHealthy() const override { return true; }
    MenuBarBadgeState badgeState() const override { return MenuBarBadgeState::none; }
    void refresh() override {}
};

class NoChatGPTPolling final : public ChatGPTUsagePolling
{
public:
    QCoro::Task<void> refreshIfDue(QDateTime) override { co_return; }
};

class NoIdleSessionStarting final : public IdleSessionStarting
{
public:
    void start() override {}
    void stop() override {}
};

class NoStatusline final : public StatuslineUsageCache
{
public:
    bool isInstalled() const override { return false; }
    void writeUsageCache(const ClaudeUsage&, const std::optional<QString>&) override {}
};

} // namespace

CertHealthSource& CertHealthSource::shared() { return installedServiceOrStandIn<CertHealthSource, HealthyCertStandIn>(); }
void CertHealthSource::install(CertHealthSource* source) { installedService<CertHealthSource>().store(source); }

ChatGPTUsagePolling& ChatGPTUsagePolling::shared() { return installedServiceOrStandIn<ChatGPTUsagePolling, NoChatGPTPolling>(); }
void ChatGPTUsagePolling::install(ChatGPTUsagePolling* poller) { installedService<ChatGPTUsagePolling>().store(poller); }

IdleSessionStarting& IdleSessionStarting::shared() { return installedServiceOrStandIn<IdleSessionStarting, NoIdleSessionStarting>(); }
void IdleSessionStarting::install(IdleSessionStarting* starter) { installedService<IdleSessionStarting>().store(starter); }

StatuslineUsageCache& StatuslineUsageCache::shared() { return installedServiceOrStandIn<StatuslineUsageCache, NoStatusline>(); }
void StatuslineUsageCache::install(StatuslineUsageCache* cache) { installedService<StatuslineUsageCache>().store(cache); }
