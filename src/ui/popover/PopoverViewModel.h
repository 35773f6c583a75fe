#pragma once

#include "CertHealth.h"
#include "ClaudeStatus.h"
#include "DashboardModels.h"
#include "DisplayPreferences.h"
#include "Profile.h"
#include "SpendlarkStatus.h"
#include "UsageDashboardData.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

class CertHealthMonitor;
class Clock;
class ForeignProxyDetector;
class MenuBarManager;
class MonitorWatchdog;
class NetworkExtensionManager;
class PreferenceStore;
class ProfileManager;
class Scheduler;

// ---- Banner --------------------------------------------------------------------------------

struct PopoverBanner
{
    enum class Kind { proxyStartupFailed, credentialExpired, unreachable, stale };
    enum class Action { preferences, refresh };

    Kind kind = Kind::stale;
    QString icon;
    QString message;
    PopoverColor color = PopoverColor::orange;
    bool showChevron = false;
    Action action = Action::refresh;
    bool operator==(const PopoverBanner&) const = default;
};

struct BannerInputs
{
    bool hasProxyStartupError = false;
    bool hasCertHealthIssue = false;
    bool hasCredentialError = false;
    int consecutiveRefreshFailures = 0;
    std::optional<QDateTime> lastSuccessfulRefreshTime;
};

// The first banner whose condition holds, or none.
std::optional<PopoverBanner> chooseBanner(const BannerInputs& inputs, const QDateTime& now);

// ---- Profiles ------------------------------------------------------------------------------

// Two user-perceived characters of the name's first word, or the first of its first two
// words, upper-cased; "?" for a name without words.
QString profileInitials(const QString& name);

// The clicked profile when the list holds it, else the active one.
std::optional<Profile> viewedProfile(const std::optional<QUuid>& clickedProfileId, const QList<Profile>& profiles,
                                     const std::optional<Profile>& activeProfile);

struct ViewedProfileRowState
{
    QString initials;
    QString name;
    bool isActive = false;
    bool operator==(const ViewedProfileRowState&) const = default;
};

struct SwitcherEntry
{
    QUuid id;
    QString name;
    bool hasCliAccount = false;
    bool hasSessionKey = false;
    bool isActive = false;
    bool operator==(const SwitcherEntry&) const = default;
};

struct SwitcherState
{
    QString face;
    std::vector<SwitcherEntry> entries;
    bool operator==(const SwitcherState&) const = default;
};

SwitcherState switcherState(const QList<Profile>& profiles, const std::optional<Profile>& activeProfile);

// ---- Service status ------------------------------------------------------------------------

PopoverColor claudeStatusColor(ClaudeStatus::StatusIndicator indicator);
PopoverColor spendLarkStatusColor(SpendlarkStatus::StatusIndicator indicator);
// The state in words, for assistive technologies.
QString claudeStatusWords(ClaudeStatus::StatusIndicator indicator);
QString spendLarkStatusWords(SpendlarkStatus::StatusIndicator indicator);
// "Ns ago", "Nm ago" or "Nh ago"; empty without a check. A check in the future reads "0s ago".
QString lastCheckedText(const std::optional<QDateTime>& lastCheckTime, const QDateTime& now);
// Only an https address with a host is opened.
bool isOpenableStatusURL(const QUrl& url);

struct ServiceStatusState
{
    ClaudeStatus::StatusIndicator claudeIndicator = ClaudeStatus::StatusIndicator::unknown;
    SpendlarkStatus::StatusIndicator spendLarkIndicator = SpendlarkStatus::StatusIndicator::unknown;
    PopoverColor claudeColor = PopoverColor::gray;
    PopoverColor spendLarkColor = PopoverColor::gray;
    QString lastCheckedText;
    bool operator==(const ServiceStatusState&) const = default;
};

// ---- Certificate card ----------------------------------------------------------------------

struct CertCardState
{
    bool visible = false;
    bool isResolved = false;
    CertHealth health = CertHealth::healthy;
    QColor accent;
    QString icon;
    QString title;
    QString detail;
    QString buttonTitle;
    bool buttonEnabled = true;
    bool showsProgress = false;
    QString hint;
    std::optional<QString> outcomeText;
    bool showsDismiss = false;
    bool operator==(const CertCardState&) const = default;
};

CertCardState certCardState(CertHealth health, bool isRecovering, const std::optional<CertRecoveryOutcome>& outcome,
                            bool canDismiss = true);

// ---- Monitor strip -------------------------------------------------------------------------

struct MonitorStripInputs
{
    bool isHealthy = false;
    bool hasResolvedHealth = false;
    bool isWatching = false;
    bool bypassEnabled = false;
    bool isWarning = false;
    // The managed flag app.ui.bypass.enabled.
    bool bypassFlag = false;
};

struct MonitorStripState
{
    bool visible = false;
    bool isAlert = false;
    PopoverColor color = PopoverColor::secondary;
    QString icon;
    QString text;
    QString helpText;
    bool bypassButtonVisible = false;
    bool bypassEnabled = false;
    bool operator==(const MonitorStripState&) const = default;
};

// Pausing needs the managed flag; a pause already on can always be resumed.
MonitorStripState monitorStripState(const MonitorStripInputs& inputs);
QString bypassButtonTitle(bool bypassEnabled);
QString bypassButtonHelp(bool bypassEnabled);

// ---- The whole popover ---------------------------------------------------------------------

// One snapshot of everything the popover reads.
struct PopoverInputs
{
    // The hub's published state.
    ClaudeUsage usage;
    ClaudeStatus status;
    SpendlarkStatus spendLarkStatus;
    std::optional<QDateTime> lastStatusCheckTime;
    std::optional<APIUsage> apiUsage;
    std::optional<LocalSpendUsage> localSpend;
    std::optional<ApiKeyMonthlySpend> apiKeyMonthlySpend;
    std::optional<SubscriptionMonthlySpend> subscriptionSpend;
    std::vector<VendorSpend> vendorSpends;
    bool spendUpdating = false;
    bool hasCredentialError = false;
    bool hasProxyStartupError = false;
    bool hasCertHealthIssue = false;
    int consecutiveRefreshFailures = 0;
    std::optional<QDateTime> lastSuccessfulRefreshTime;
    std::optional<QUuid> clickedProfileId;
    std::optional<ClaudeUsage> clickedProfileUsage;
    std::optional<APIUsage> clickedProfileAPIUsage;
    // The profile manager.
    QList<Profile> profiles;
    std::optional<Profile> activeProfile;
    ProfileDisplayMode displayMode = ProfileDisplayMode::single;
    // Certificate health.
    CertHealth certHealth = CertHealth::healthy;
    bool certRecovering = false;
    std::optional<CertRecoveryOutcome> certOutcome;
    // Capture.
    MonitorStripInputs capture;
    // Managed flags and the view's own flag.
    bool profilesFlag = false;
    bool isRefreshing = false;
    QDateTime now;
};

struct PopoverState
{
    bool profilesEnabled = false;
    bool isRefreshing = false;
    SwitcherState switcher;
    ServiceStatusState service;
    CertCardState cert;
    std::optional<PopoverBanner> banner;
    std::optional<ViewedProfileRowState> viewedRow;
    bool showsDashboard = false;
    UsageDashboardData dashboard;
    MonitorStripState strip;
};

PopoverState evaluatePopover(const PopoverInputs& inputs);

// The popover's state over the hub, the profile manager and the capture services. Changes
// published in one turn of the event loop give one evaluation; the view applies each state in
// place. The intents go to the services (profile activation, bypass, certificate repair) or to
// the two callbacks the hub handed over. No widgets; main thread.
class PopoverViewModel : public QObject
{
    Q_OBJECT
public:
    enum class StatusPage { claude, spendLark };

    struct Sources
    {
        MenuBarManager* hub = nullptr;
        ProfileManager* profiles = nullptr;
        CertHealthMonitor* cert = nullptr;
        MonitorWatchdog* watchdog = nullptr;
        NetworkExtensionManager* extension = nullptr;
        ForeignProxyDetector* foreignProxy = nullptr;
        const Clock* clock = nullptr;
        const PreferenceStore* preferences = nullptr;
        Scheduler* scheduler = nullptr;
        // Where the dots point; both are build settings.
        QString claudeStatusPageURL;
        QString spendLarkStatusPageURL;
        // Opens a web page in the default browser.
        std::function<void(const QUrl&)> openURL;
        // Previews (the gallery, the benchmark): a fixed world read in place of the services.
        std::function<PopoverInputs()> inputs;

        // The shared services, the system clock, preferences and scheduler.
        static Sources standard(MenuBarManager& hub);
    };

    static constexpr int refreshSpinMs = 1000;

    PopoverViewModel(Sources sources, std::function<void()> onRefresh, std::function<void()> onPreferences,
                     QObject* parent = nullptr);

    const PopoverState& state() const { return m_state; }
    const Sources& sources() const { return m_sources; }
    int evaluationCount() const { return m_evaluations; }
    // The dashboard's context: the same clock and preferences.
    DashboardContext dashboardContext() const;

    // Evaluates at once (the view's first state, tests).
    void evaluate();

    // Intents.
    void refreshPressed();
    void preferencesPressed();
    void manageProfilesPressed();
    void bannerTapped();
    void activateProfile(const QUuid& id);
    void toggleBypass();
    void fixCertificate();
    void dismissCertificateOutcome();
    // The certificate card was put on screen.
    void certificateShown();
    void openStatusPage(StatusPage page);
    QString statusPageURL(StatusPage page) const;

Q_SIGNALS:
    void stateChanged();

private:
    void scheduleEvaluation();
    PopoverInputs snapshot() const;

    Sources m_sources;
    std::function<void()> m_onRefresh;
    std::function<void()> m_onPreferences;
    PopoverState m_state;
    bool m_isRefreshing = false;
    bool m_evaluationPending = false;
    int m_evaluations = 0;
};
