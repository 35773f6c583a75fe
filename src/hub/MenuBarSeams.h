#pragma once

#include "APIUsage.h"
#include "ClaudeUsage.h"
#include "LocalSpendUsage.h"
#include "MenuBarBadgeState.h"
#include "MenuBarIconConfiguration.h"
#include "Profile.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUuid>

#include <QCoroTask>

#include <functional>
#include <optional>

class MenuBarManager;


// A status item's clickable part, as the hub sees it: an object owned by the status-bar UI,
// compared by identity and held weakly.
using StatusButton = QObject;

// The status items, as the hub drives them. The menu-bar UI implements it with tray icons.
class StatusBarUI
{
public:
    using Action = std::function<void(StatusButton* sender)>;

    virtual ~StatusBarUI() = default;

    virtual void setup(Action action, const MenuBarIconConfiguration& config) = 0;
    virtual void setupMultiProfile(const QList<Profile>& profiles, Action action) = 0;
    virtual void updateConfiguration(Action action, const MenuBarIconConfiguration& config) = 0;
    virtual void updateAllButtons(const ClaudeUsage& usage, const std::optional<APIUsage>& apiUsage,
                                  const std::optional<LocalSpendUsage>& localSpend,
                                  const std::optional<ApiKeyMonthlySpend>& apiKeySpend) = 0;
    virtual void updateMultiProfileButtons(const QList<Profile>& profiles, const MultiProfileDisplayConfig& config) = 0;
    virtual void cleanup() = 0;

    virtual bool hasValidStatusBar() const = 0;
    virtual bool isInMultiProfileMode() const = 0;
    virtual StatusButton* button(const QUuid& profileId) const = 0;
    virtual std::optional<QUuid> profileId(const StatusButton* button) const = 0;
    virtual StatusButton* primaryButton() const = 0;

    // Told, debounced, when the panel's colours changed; the hub redraws.
    std::function<void()> appearanceDidChange;
    // Asked before every image is shown.
    std::function<MenuBarBadgeState()> badgeProvider = [] { return MenuBarBadgeState::none; };
};

// The popover and the hub's windows, as the hub drives them. The menu-bar UI implements it.
class MenuBarWindows
{
public:
    virtual ~MenuBarWindows() = default;

    // A new popover in place of any earlier one (not shown).
    virtual void setupPopover() = 0;
    virtual bool hasPopover() const = 0;
    virtual bool isPopoverShown() const = 0;
    // Rebuilds the content and shows the popover at the button.
    virtual void showPopover(StatusButton* anchor) = 0;
    // Asks the popover to close.
    virtual void performClosePopover() = 0;

    virtual bool hasDetachedWindow() const = 0;
    virtual void closeDetachedWindow() = 0;

    virtual bool isSettingsWindowVisible() const = 0;
    virtual void frontSettingsWindow() = 0;
    // Builds and shows the settings window; `closed` runs when it closes by any means.
    virtual void openSettingsWindow(std::function<void()> closed) = 0;

    struct StarPromptActions {
        std::function<void()> star, maybeLater, dontAskAgain, closed;
    };
    struct FeedbackPromptActions {
        std::function<void()> submitted, remindLater, dontAskAgain, closed;
    };
    virtual bool isStarPromptVisible() const = 0;
    virtual void frontStarPrompt() = 0;
    virtual void showStarPrompt(StarPromptActions actions) = 0;
    virtual void closeStarPrompt() = 0;
    virtual bool isFeedbackPromptVisible() const = 0;
    virtual void frontFeedbackPrompt() = 0;
    virtual void showFeedbackPrompt(FeedbackPromptActions actions) = 0;
    virtual void closeFeedbackPrompt() = 0;

    // Hands the address to the desktop's browser; false when the desktop refused it.
    virtual bool openURL(const QUrl& url) = 0;
};

// Certificate health as the hub reads it; the composition root hands the hub its source.
class CertHealthSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isHealthy() const = 0;
    virtual MenuBarBadgeState badgeState() const = 0;
    virtual void refresh() = 0;

Q_SIGNALS:
    // Health or the last recovery outcome changed.
    void changed();
};

// The ChatGPT usage poller; by default the ChatGPT provider's.
class ChatGPTUsagePolling
{
public:
    virtual ~ChatGPTUsagePolling() = default;
    virtual QCoro::Task<void> refreshIfDue(QDateTime now) = 0;

    static ChatGPTUsagePolling& shared();
};

// The auto-start of idle Claude sessions; by default the Claude provider's.
class IdleSessionStarting
{
public:
    virtual ~IdleSessionStarting() = default;
    virtual void start() = 0;
    virtual void stop() = 0;

    static IdleSessionStarting& shared();
};

// The Claude Code status line's usage cache; by default the Claude provider's.
class StatuslineUsageCache
{
public:
    virtual ~StatuslineUsageCache() = default;
    virtual bool isInstalled() const = 0;
    virtual void writeUsageCache(const ClaudeUsage& usage, const std::optional<QString>& profileName) = 0;

    static StatuslineUsageCache& shared();
};
