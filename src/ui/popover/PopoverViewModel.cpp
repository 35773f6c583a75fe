#include "PopoverViewModel.h"

#include "CertHealthCopy.h"
#include "CertHealthMonitor.h"
#include "Clock.h"
#include "ConfigFlag.h"
#include "ForeignProxyDetector.h"
#include "MenuBarManager.h"
#include "MonitorWatchdog.h"
#include "NetworkExtensionManager.h"
#include "PreferenceStore.h"
#include "ProfileManager.h"
#include "Scheduler.h"

#include <QCoroTask>
#include <QTextBoundaryFinder>

#include <cmath>

#ifndef SL_CLAUDE_STATUS_PAGE_URL
#define SL_CLAUDE_STATUS_PAGE_URL "https://status.anthropic.com"
#endif
#ifndef SL_STATUS_PAGE_URL
#define SL_STATUS_PAGE_URL "https://status.spendlark.com"
#endif

// ---- Banner --------------------------------------------------------------------------------

std::optional<PopoverBanner> chooseBanner(const BannerInputs& in, const QDateTime& now)
{
    using K = PopoverBanner::Kind;
    using A = PopoverBanner::Action;
    if (in.hasProxyStartupError && !in.hasCertHealthIssue)
        return PopoverBanner{K::proxyStartupFailed, QStringLiteral("exclamationmark.octagon.fill"),
                             //% "The telemetry monitor failed to start. Open Settings for details."
                             qtTrId("popover.banner.proxy_startup_failed"), PopoverColor::red, true, A::preferences};
    if (in.hasCredentialError)
        return PopoverBanner{K::credentialExpired, QStringLiteral("exclamationmark.triangle.fill"),
                             //% "Session expired — reconnect in Settings"
                             qtTrId("popover.banner.session_expired"), PopoverColor::orange, true, A::preferences};
    if (in.consecutiveRefreshFailures >= 3)
        return PopoverBanner{K::unreachable, QStringLiteral("exclamationmark.icloud.fill"),
                             //% "Can't reach Anthropic — will retry"
                             qtTrId("popover.banner.unreachable"), PopoverColor::yellow, false, A::refresh};
    if (in.lastSuccessfulRefreshTime && in.lastSuccessfulRefreshTime->isValid()) {
        const qint64 elapsedMs = in.lastSuccessfulRefreshTime->msecsTo(now);
        if (elapsedMs > 300'000) {
            const qint64 minutes = (elapsedMs / 1000) / 60;
            return PopoverBanner{K::stale, QStringLiteral("clock.fill"),
                                 //% "Last updated %n min ago"
                                 qtTrId("popover.banner.updated_ago", int(minutes)), PopoverColor::orange, false, A::refresh};
        }
    }
    return std::nullopt;
}

// ---- Profiles ------------------------------------------------------------------------------

namespace {

// The first `count` user-perceived characters of a text.
QString firstGraphemes(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = int(next);
    }
    return text.left(end);
}

} // namespace

QString profileInitials(const QString& name)
{
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("?");
    const QString initials = words.size() >= 2 ? firstGraphemes(words[0], 1) + firstGraphemes(words[1], 1) : firstGraphemes(words[0], 2);
    return initials.toUpper();
}

std::optional<Profile> viewedProfile(const std::optional<QUuid>& clickedProfileId, const QList<Profile>& profiles,
                                     const std::optional<Profile>& activeProfile)
{
    if (clickedProfileId) {
        for (const Profile& p : profiles)
            if (p.id == *clickedProfileId)
                return p;
    }
    return activeProfile;
}

SwitcherState switcherState(const QList<Profile>& profiles, const std::optional<Profile>& activeProfile)
{
    SwitcherState s;
    //% "No Profile"
    s.face = activeProfile ? activeProfile->name : qtTrId("popover.no_profile");
    for (const Profile& p : profiles)
        s.entries.push_back({p.id, p.name, p.hasCliAccount, p.claudeSessionKey.has_value(), activeProfile && activeProfile->id == p.id});
    return s;
}

// ---- Service status ------------------------------------------------------------------------

PopoverColor claudeStatusColor(ClaudeStatus::StatusIndicator indicator)
{
    using I = ClaudeStatus::StatusIndicator;
    switch (indicator) {
    case I::none: return PopoverColor::green;
    case I::minor: return PopoverColor::yellow;
    case I::major: return PopoverColor::orange;
    case I::critical: return PopoverColor::red;
    case I::unknown: return PopoverColor::gray;
    }
    return PopoverColor::gray;
}

PopoverColor spendLarkStatusColor(SpendlarkStatus::StatusIndicator indicator)
{
    using I = SpendlarkStatus::StatusIndicator;
    switch (indicator) {
    case I::operational: return PopoverColor::green;
    case I::degraded: return PopoverColor::yellow;
    case I::downtime: return PopoverColor::red;
    case I::maintenance: return PopoverColor::yellow;
    case I::unknown: return PopoverColor::gray;
    }
    return PopoverColor::gray;
}

QString claudeStatusWords(ClaudeStatus::StatusIndicator indicator)
{
    using I = ClaudeStatus::StatusIndicator;
    switch (indicator) {
    case I::none:
        //% "operational"
        return qtTrId("popover.status.operational");
    case I::minor:
        //% "minor issues"
        return qtTrId("popover.status.minor");
    case I::major:
        //% "major outage"
        return qtTrId("popover.status.major");
    case I::critical:
        //% "critical outage"
        return qtTrId("popover.status.critical");
    case I::unknown:
        break;
    }
    //% "status unknown"
    return qtTrId("popover.status.unknown");
}

QString spendLarkStatusWords(SpendlarkStatus::StatusIndicator indicator)
{
    using I = SpendlarkStatus::StatusIndicator;
    switch (indicator) {
    case I::operational:
        return qtTrId("popover.status.operational");
    case I::degraded:
        //% "degraded"
        return qtTrId("popover.status.degraded");
    case I::downtime:
        //% "down"
        return qtTrId("popover.status.downtime");
    case I::maintenance:
        //% "under maintenance"
        return qtTrId("popover.status.maintenance");
    case I::unknown:
        break;
    }
    return qtTrId("popover.status.unknown");
}

QString lastCheckedText(const std::optional<QDateTime>& lastCheckTime, const QDateTime& now)
{
    if (!lastCheckTime || !lastCheckTime->isValid())
        return {};
    // Truncated toward zero; a check in the future (the clock went back) counts as just now.
    const qint64 n = std::max<qint64>(0, lastCheckTime->msecsTo(now) / 1000);
    if (n < 60)
        //: Seconds ago, abbreviated.
        //% "%1s ago"
        return qtTrId("popover.checked.seconds_ago").arg(n);
    if (n < 3600)
        //: Minutes ago, abbreviated.
        //% "%1m ago"
        return qtTrId("popover.checked.minutes_ago").arg(n / 60);
    //: Hours ago, abbreviated.
    //% "%1h ago"
    return qtTrId("popover.checked.hours_ago").arg(n / 3600);
}

bool isOpenableStatusURL(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// ---- Certificate card ----------------------------------------------------------------------

CertCardState certCardState(CertHealth health, bool isRecovering, const std::optional<CertRecoveryOutcome>& outcome, bool canDismiss)
{
    CertCardState s;
    s.health = health;
    s.isResolved = outcome && outcome->kind == CertRecoveryOutcome::Kind::recovered;
    s.visible = health != CertHealth::healthy || s.isResolved;
    s.accent = s.isResolved ? CertHealthPalette::resolved() : CertHealthPalette::broken();
    s.icon = s.isResolved ? QStringLiteral("bell.fill") : QStringLiteral("exclamationmark.triangle.fill");
    s.title = s.isResolved ? CertHealthCopy::resolvedTitle() : CertHealthCopy::brokenTitle();
    if (s.isResolved) {
        s.detail = CertHealthCopy::restartAdvice();
        s.showsDismiss = canDismiss;
        return s;
    }
    s.detail = CertHealthCopy::detail(health);
    s.buttonTitle = isRecovering ? CertHealthCopy::inProgressButtonTitle(health) : CertHealthCopy::buttonTitle(health);
    s.buttonEnabled = !isRecovering;
    s.showsProgress = isRecovering;
    s.hint = CertHealthCopy::hint(health);
    if (outcome)
        s.outcomeText = CertHealthCopy::outcomeMessage(*outcome, CertHealthCopy::OutcomeCopyContext::popover);
    return s;
}

// ---- Monitor strip -------------------------------------------------------------------------

MonitorStripState monitorStripState(const MonitorStripInputs& in)
{
    MonitorStripState s;
    s.visible = !in.isHealthy || in.bypassEnabled || in.isWatching || in.isWarning;
    if (!s.visible)
        return s;
    if (in.bypassEnabled) {
        s.color = PopoverColor::orange;
        s.icon = QStringLiteral("pause.circle.fill");
        //% "Bypass active — telemetry paused"
        s.text = qtTrId("popover.monitor.bypass_active");
    } else if (in.hasResolvedHealth && !in.isHealthy) {
        s.isAlert = true;
        s.color = PopoverColor::red;
        s.icon = QStringLiteral("exclamationmark.triangle.fill");
        //% "Monitor unhealthy — failing open"
        s.text = qtTrId("popover.monitor.unhealthy");
    } else if (in.isWarning) {
        s.isAlert = true;
        s.color = PopoverColor::red;
        s.icon = QStringLiteral("exclamationmark.triangle.fill");
        //% "A network extension is redirecting AI traffic — telemetry paused"
        s.text = qtTrId("popover.monitor.foreign_interceptor");
        //% "Another network extension is inspecting AI traffic ahead of Spendlark, so telemetry is paused. Ask your administrator to order Spendlark ahead of it through your organisation's policy, or contact Spendlark support."
        s.helpText = qtTrId("popover.monitor.foreign_interceptor_help");
    } else if (in.hasResolvedHealth) {
        s.color = PopoverColor::systemGreen;
        s.icon = QStringLiteral("checkmark.circle.fill");
        //% "Monitor healthy"
        s.text = qtTrId("popover.monitor.healthy");
    } else {
        s.color = PopoverColor::secondary;
        s.icon = QStringLiteral("ellipsis.circle");
        //% "Checking monitor…"
        s.text = qtTrId("popover.monitor.checking");
    }
    s.bypassEnabled = in.bypassEnabled;
    // Pausing is the managed privilege; resuming a pause already on is always possible.
    s.bypassButtonVisible = in.bypassFlag || in.bypassEnabled;
    return s;
}

QString bypassButtonTitle(bool bypassEnabled)
{
    //% "Resume"
    const QString resume = qtTrId("popover.bypass.resume");
    //% "Bypass"
    const QString bypass = qtTrId("popover.bypass.bypass");
    return bypassEnabled ? resume : bypass;
}

QString bypassButtonHelp(bool bypassEnabled)
{
    //% "Resume telemetry collection"
    const QString resume = qtTrId("popover.bypass.resume_help");
    //% "Pause telemetry — pass all traffic through directly"
    const QString pause = qtTrId("popover.bypass.pause_help");
    return bypassEnabled ? resume : pause;
}

// ---- The whole popover ---------------------------------------------------------------------

PopoverState evaluatePopover(const PopoverInputs& in)
{
    PopoverState s;
    s.profilesEnabled = in.profilesFlag;
    s.isRefreshing = in.isRefreshing;
    s.switcher = switcherState(in.profiles, in.activeProfile);
    s.service.claudeIndicator = in.status.indicator;
    s.service.spendLarkIndicator = in.spendLarkStatus.indicator;
    s.service.claudeColor = claudeStatusColor(in.status.indicator);
    s.service.spendLarkColor = spendLarkStatusColor(in.spendLarkStatus.indicator);
    s.service.lastCheckedText = lastCheckedText(in.lastStatusCheckTime, in.now);
    s.cert = certCardState(in.certHealth, in.certRecovering, in.certOutcome);
    s.banner = chooseBanner({in.hasProxyStartupError, in.hasCertHealthIssue, in.hasCredentialError, in.consecutiveRefreshFailures,
                             in.lastSuccessfulRefreshTime},
                            in.now);

    const std::optional<Profile> viewed = viewedProfile(in.clickedProfileId, in.profiles, in.activeProfile);
    if (in.displayMode == ProfileDisplayMode::multi && viewed)
        s.viewedRow = ViewedProfileRowState{profileInitials(viewed->name), viewed->name,
                                            in.activeProfile && in.activeProfile->id == viewed->id};

    UsageDashboardData& d = s.dashboard;
    d.usage = in.clickedProfileUsage.value_or(in.usage);
    d.apiUsage = in.clickedProfileUsage ? in.clickedProfileAPIUsage : in.apiUsage;
    d.openAIUsage = viewed ? viewed->openAIUsage : std::nullopt;
    d.localSpend = in.localSpend;
    d.apiKeySpend = in.apiKeyMonthlySpend;
    d.subscriptionSpend = in.subscriptionSpend;
    d.vendorSpends = in.vendorSpends;
    d.spendUpdating = in.spendUpdating;
    s.showsDashboard = (viewed && (viewed->hasUsageCredentials(in.now) || viewed->hasChatGPT())) || !d.isEmpty();

    s.strip = monitorStripState(in.capture);
    return s;
}

// ---- View-model ----------------------------------------------------------------------------

PopoverViewModel::Sources PopoverViewModel::Sources::standard(MenuBarManager& hub)
{
    Sources s;
    s.hub = &hub;
    s.profiles = &hub.profileManager();
    s.cert = &CertHealthMonitor::shared();
    s.watchdog = &MonitorWatchdog::shared();
    s.extension = &NetworkExtensionManager::shared();
    s.foreignProxy = &ForeignProxyDetector::shared();
    s.clock = &Clock::system();
    s.preferences = &PreferenceStore::shared();
    s.scheduler = &Scheduler::system();
    s.claudeStatusPageURL = QStringLiteral(SL_CLAUDE_STATUS_PAGE_URL);
    s.spendLarkStatusPageURL = QStringLiteral(SL_STATUS_PAGE_URL);
    QPointer<MenuBarManager> manager(&hub);
    s.openURL = [manager](const QUrl& url) {
        if (manager && manager->windows())
            manager->windows()->openURL(url);
    };
    return s;
}

PopoverViewModel::PopoverViewModel(Sources sources, std::function<void()> onRefresh, std::function<void()> onPreferences,
                                   QObject* parent)
    : QObject(parent)
    , m_sources(std::move(sources))
    , m_onRefresh(std::move(onRefresh))
    , m_onPreferences(std::move(onPreferences))
{
    const auto later = [this] { scheduleEvaluation(); };
    if (MenuBarManager* hub = m_sources.hub) {
        for (auto signal : {&MenuBarManager::usageChanged, &MenuBarManager::statusChanged, &MenuBarManager::spendLarkStatusChanged,
                            &MenuBarManager::lastStatusCheckTimeChanged, &MenuBarManager::apiUsageChanged,
                            &MenuBarManager::localSpendChanged, &MenuBarManager::apiKeyMonthlySpendChanged,
                            &MenuBarManager::subscriptionSpendChanged, &MenuBarManager::vendorSpendsChanged,
                            &MenuBarManager::spendUpdatingChanged,
                            &MenuBarManager::hasCredentialErrorChanged, &MenuBarManager::hasProxyStartupErrorChanged,
                            &MenuBarManager::hasCertHealthIssueChanged, &MenuBarManager::consecutiveRefreshFailuresChanged,
                            &MenuBarManager::lastSuccessfulRefreshTimeChanged, &MenuBarManager::clickedProfileIdChanged,
                            &MenuBarManager::clickedProfileUsageChanged, &MenuBarManager::clickedProfileAPIUsageChanged})
            connect(hub, signal, this, later);
    }
    if (ProfileManager* profiles = m_sources.profiles) {
        for (auto signal : {&ProfileManager::profilesChanged, &ProfileManager::activeProfileChanged, &ProfileManager::displayModeChanged,
                            &ProfileManager::multiProfileConfigChanged})
            connect(profiles, signal, this, later);
    }
    if (CertHealthMonitor* cert = m_sources.cert) {
        connect(cert, &CertHealthMonitor::healthChanged, this, later);
        connect(cert, &CertHealthMonitor::isRecoveringChanged, this, later);
        connect(cert, &CertHealthMonitor::lastOutcomeChanged, this, later);
    }
    if (MonitorWatchdog* watchdog = m_sources.watchdog) {
        connect(watchdog, &HealthMonitoring::healthAssigned, this, later);
        connect(watchdog, &MonitorWatchdog::isWatchingChanged, this, later);
        connect(watchdog, &MonitorWatchdog::hasResolvedHealthChanged, this, later);
    }
    if (NetworkExtensionManager* extension = m_sources.extension)
        connect(extension, &NetworkExtensionManager::bypassEnabledChanged, this, later);
    if (ForeignProxyDetector* detector = m_sources.foreignProxy)
        connect(detector, &ForeignProxyDetector::isWarningChanged, this, later);
    evaluate();
}

DashboardContext PopoverViewModel::dashboardContext() const
{
    DashboardContext c = DashboardContext::system();
    if (m_sources.clock)
        c.clock = m_sources.clock;
    if (m_sources.preferences)
        c.preferences = m_sources.preferences;
    return c;
}

void PopoverViewModel::scheduleEvaluation()
{
    if (m_evaluationPending)
        return;
    m_evaluationPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_evaluationPending)
                evaluate();
        },
        Qt::QueuedConnection);
}

PopoverInputs PopoverViewModel::snapshot() const
{
    if (m_sources.inputs) {
        PopoverInputs in = m_sources.inputs();
        in.isRefreshing = in.isRefreshing || m_isRefreshing;
        return in;
    }
    PopoverInputs in;
    in.now = m_sources.clock ? m_sources.clock->now() : QDateTime::currentDateTimeUtc();
    if (const MenuBarManager* hub = m_sources.hub) {
        in.usage = hub->usage();
        in.status = hub->status();
        in.spendLarkStatus = hub->spendLarkStatus();
        in.lastStatusCheckTime = hub->lastStatusCheckTime();
        in.apiUsage = hub->apiUsage();
        in.localSpend = hub->localSpend();
        in.apiKeyMonthlySpend = hub->apiKeyMonthlySpend();
        in.subscriptionSpend = hub->subscriptionSpend();
        in.vendorSpends = hub->vendorSpends();
        in.spendUpdating = hub->isSpendUpdating();
        in.hasCredentialError = hub->hasCredentialError();
        in.hasProxyStartupError = hub->hasProxyStartupError();
        in.hasCertHealthIssue = hub->hasCertHealthIssue();
        in.consecutiveRefreshFailures = hub->consecutiveRefreshFailures();
        in.lastSuccessfulRefreshTime = hub->lastSuccessfulRefreshTime();
        in.clickedProfileId = hub->clickedProfileId();
        in.clickedProfileUsage = hub->clickedProfileUsage();
        in.clickedProfileAPIUsage = hub->clickedProfileAPIUsage();
    }
    if (const ProfileManager* profiles = m_sources.profiles) {
        in.profiles = profiles->profiles();
        in.activeProfile = profiles->activeProfile();
        in.displayMode = profiles->displayMode();
    }
    if (const CertHealthMonitor* cert = m_sources.cert) {
        in.certHealth = cert->health();
        in.certRecovering = cert->isRecovering();
        in.certOutcome = cert->lastOutcome();
    }
    if (const MonitorWatchdog* watchdog = m_sources.watchdog) {
        in.capture.isHealthy = watchdog->isHealthy();
        in.capture.hasResolvedHealth = watchdog->hasResolvedHealth();
        in.capture.isWatching = watchdog->isWatching();
    }
    if (const NetworkExtensionManager* extension = m_sources.extension)
        in.capture.bypassEnabled = extension->bypassEnabled();
    if (const ForeignProxyDetector* detector = m_sources.foreignProxy)
        in.capture.isWarning = detector->isWarning();
    if (const PreferenceStore* prefs = m_sources.preferences) {
        in.capture.bypassFlag = ConfigFlag(ConfigFlag::bypass).isEnabled(*prefs);
        in.profilesFlag = ConfigFlag(ConfigFlag::profiles).isEnabled(*prefs);
    }
    in.isRefreshing = m_isRefreshing;
    return in;
}

void PopoverViewModel::evaluate()
{
    m_evaluationPending = false;
    ++m_evaluations;
    m_state = evaluatePopover(snapshot());
    Q_EMIT stateChanged();
}

void PopoverViewModel::refreshPressed()
{
    // The button is disabled while it spins; a press that still arrives does nothing.
    if (m_isRefreshing)
        return;
    m_isRefreshing = true;
    evaluate();
    if (m_onRefresh)
        m_onRefresh();
    const auto reset = [this] {
        m_isRefreshing = false;
        evaluate();
    };
    if (m_sources.scheduler)
        m_sources.scheduler->schedule(std::chrono::milliseconds(refreshSpinMs), this, reset);
    else
        Scheduler::system().schedule(std::chrono::milliseconds(refreshSpinMs), this, reset);
}

void PopoverViewModel::preferencesPressed()
{
    if (m_onPreferences)
        m_onPreferences();
}

void PopoverViewModel::manageProfilesPressed() { preferencesPressed(); }

void PopoverViewModel::bannerTapped()
{
    if (!m_state.banner)
        return;
    if (m_state.banner->action == PopoverBanner::Action::preferences)
        preferencesPressed();
    else if (m_onRefresh)
        m_onRefresh();
}

void PopoverViewModel::activateProfile(const QUuid& id)
{
    ProfileManager* profiles = m_sources.profiles;
    if (!profiles)
        return;
    // After the menu has closed; nothing waits for the switch.
    QPointer<ProfileManager> target(profiles);
    QMetaObject::invokeMethod(
        profiles,
        [target, id] {
            if (target)
                target->activateProfile(id);
        },
        Qt::QueuedConnection);
}

void PopoverViewModel::toggleBypass()
{
    if (NetworkExtensionManager* extension = m_sources.extension)
        extension->setBypass(!extension->bypassEnabled());
}

void PopoverViewModel::fixCertificate()
{
    CertHealthMonitor* cert = m_sources.cert;
    if (!cert || cert->isRecovering())
        return;
    // The outcome is published by the monitor; the card follows it. The button shows its
    // progress at once, so a second press cannot reach the monitor.
    QCoro::connect(cert->recover(), cert, [](const CertRecoveryOutcome&) {});
    evaluate();
}

void PopoverViewModel::dismissCertificateOutcome()
{
    if (CertHealthMonitor* cert = m_sources.cert)
        cert->clearOutcome();
}

void PopoverViewModel::certificateShown()
{
    if (CertHealthMonitor* cert = m_sources.cert)
        cert->markOutcomeSeen();
}

QString PopoverViewModel::statusPageURL(StatusPage page) const
{
    return page == StatusPage::claude ? m_sources.claudeStatusPageURL : m_sources.spendLarkStatusPageURL;
}

void PopoverViewModel::openStatusPage(StatusPage page)
{
    const QUrl url(statusPageURL(page), QUrl::StrictMode);
    if (isOpenableStatusURL(url) && m_sources.openURL)
        m_sources.openURL(url);
}
