#include "MenuBarSeams.h"

#include "AutoStartSessionService.h"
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

ChatGPTUsagePolling& ChatGPTUsagePolling::shared()
{
    static ChatGPTRefresher refresher;
    return refresher;
}

IdleSessionStarting& IdleSessionStarting::shared()
{
    static ClaudeIdleSessionStarting starter;
    return starter;
}

StatuslineUsageCache& StatuslineUsageCache::shared()
{
    static ClaudeStatusline statusline;
    return statusline;
}
