#include "MenuBarSeams.h"

#include "AutoStartSessionService.h"
#include "InstalledService.h"
#include "OpenAIUsageRefresher.h"
#include "StatuslineService.h"

namespace {

class ChatGPTRefresher final : public ChatGPTUsagePolling
{
public:
    QCoro::Task<void> refreshIfDue(QDateTime now) override { co_await OpenAIUsageRefresher::shared().refreshIfDue(now); }
};

// The provider's idle-session starter and status line, as the hub drives them.
class ClaudeIdleSessionStarting final : public IdleSessionStarting
{
public:
    void start() override { AutoStartSessionService::shared().start(); }
    void stop() override { AutoStartSessionService::shared().stop(); }
};

class ClaudeStatusline final : public StatuslineUsageCache
{
public:
    bool isInstalled() const override { return StatuslineService::shared().isInstalled(); }
    void writeUsageCache(const ClaudeUsage& usage, const std::optional<QString>& profileName) override
    {
        StatuslineService::shared().writeUsageCache(usage, profileName);
    }
};

} // namespace

ChatGPTUsagePolling& ChatGPTUsagePolling::shared() { return installedServiceOrStandIn<ChatGPTUsagePolling, ChatGPTRefresher>(); }
void ChatGPTUsagePolling::install(ChatGPTUsagePolling* poller) { installedService<ChatGPTUsagePolling>().store(poller); }

IdleSessionStarting& IdleSessionStarting::shared() { return installedServiceOrStandIn<IdleSessionStarting, ClaudeIdleSessionStarting>(); }
void IdleSessionStarting::install(IdleSessionStarting* starter) { installedService<IdleSessionStarting>().store(starter); }

StatuslineUsageCache& StatuslineUsageCache::shared() { return installedServiceOrStandIn<StatuslineUsageCache, ClaudeStatusline>(); }
void StatuslineUsageCache::install(StatuslineUsageCache* cache) { installedService<StatuslineUsageCache>().store(cache); }
