// The whole popover: every banner, certificate state, strip state and kind of profile.

#include "GalleryShots.h"

#include "Clock.h"
#include "InMemoryPreferenceStore.h"
#include "PopoverContentView.h"
#include "PopoverSections.h"

#include <QLayout>
#include <QMenu>

namespace {

const ManualClock& rootClock()
{
    static const ManualClock clock(QDateTime(QDate(2026, 3, 31), QTime(12, 0), Qt::UTC));
    return clock;
}

QDateTime ago(int seconds) { return rootClock().now().addSecs(-seconds); }

InMemoryPreferenceStore& flags(bool on)
{
    static InMemoryPreferenceStore* all = [] {
        auto* p = new InMemoryPreferenceStore;
        for (const char* key : {"app.ui.dailySpend.enabled", "app.ui.bypass.enabled", "app.ui.profiles.enabled"})
            p->setForced(QString::fromLatin1(key), true);
        return p;
    }();
    static InMemoryPreferenceStore* none = new InMemoryPreferenceStore;
    return on ? *all : *none;
}

Profile webProfile(const QString& name)
{
    Profile p(name, ago(86400));
    p.claudeSessionKey = QStringLiteral("sk-ant-sid01-gallery");
    p.organizationId = QStringLiteral("org-gallery");
    return p;
}

// A returning user with a web session: statuses checked a minute ago, a healthy monitor.
PopoverInputs typical()
{
    PopoverInputs in;
    in.now = rootClock().now();
    Profile work = webProfile(QStringLiteral("Work"));
    work.hasCliAccount = true;
    in.profiles = {work, webProfile(QStringLiteral("Personal")), webProfile(QStringLiteral("Side project"))};
    in.activeProfile = work;
    const UsageDashboardData full = galleryFullestDashboard();
    in.usage = full.usage;
    in.status.indicator = ClaudeStatus::StatusIndicator::none;
    in.spendLarkStatus.indicator = SpendlarkStatus::StatusIndicator::operational;
    in.lastStatusCheckTime = ago(75);
    in.lastSuccessfulRefreshTime = ago(30);
    in.capture = {true, true, true, false, false, false};
    return in;
}

QWidget* popover(PopoverInputs inputs, bool flagsOn = false)
{
    PopoverViewModel::Sources s;
    s.clock = &rootClock();
    s.preferences = &flags(flagsOn);
    s.claudeStatusPageURL = QStringLiteral("https://status.anthropic.com");
    s.spendLarkStatusPageURL = QStringLiteral("https://status.spendlark.com");
    s.inputs = [inputs, flagsOn] {
        PopoverInputs in = inputs;
        in.profilesFlag = flagsOn;
        in.capture.bypassFlag = flagsOn;
        return in;
    };
    auto* view = new PopoverContentView(new PopoverViewModel(std::move(s), {}, {}));
    // The whole ideal height: a window is otherwise cut to two thirds of the screen.
    QLayout* l = view->layout();
    view->setMinimumHeight(l->hasHeightForWidth() ? l->totalHeightForWidth(PopoverContentView::contentWidth) : view->sizeHint().height());
    return view;
}

} // namespace

void addPopoverRootShots(std::vector<GalleryShot>& shots)
{
    auto add = [&](const char* state, std::function<QWidget*()> make) {
        shots.push_back({QStringLiteral("popover"), QString::fromLatin1(state), std::move(make)});
    };
    using K = CertRecoveryOutcome::Kind;

    add("loading", [] {
        PopoverInputs in = typical();
        in.usage = ClaudeUsage();
        in.status = ClaudeStatus();
        in.spendLarkStatus = SpendlarkStatus();
        in.lastStatusCheckTime.reset();
        in.lastSuccessfulRefreshTime.reset();
        in.capture = {false, false, true, false, false, false};
        return popover(in);
    });
    add("typical", [] { return popover(typical()); });
    add("banner-startup-failed", [] {
        PopoverInputs in = typical();
        in.hasProxyStartupError = true;
        in.capture = {false, true, true, false, false, false};
        return popover(in);
    });
    add("banner-session-expired", [] {
        PopoverInputs in = typical();
        in.hasCredentialError = true;
        return popover(in);
    });
    add("banner-unreachable", [] {
        PopoverInputs in = typical();
        in.consecutiveRefreshFailures = 3;
        in.status.indicator = ClaudeStatus::StatusIndicator::major;
        return popover(in);
    });
    add("banner-stale", [] {
        PopoverInputs in = typical();
        in.lastSuccessfulRefreshTime = ago(17 * 60);
        in.lastStatusCheckTime = ago(2 * 3600 + 5);
        return popover(in);
    });
    add("no-profile", [] {
        PopoverInputs in;
        in.now = rootClock().now();
        in.capture = {false, false, false, false, false, false};
        return popover(in);
    });
    add("multi-profile-active", [] {
        PopoverInputs in = typical();
        in.displayMode = ProfileDisplayMode::multi;
        in.clickedProfileId = in.activeProfile->id;
        return popover(in, true);
    });
    add("multi-profile-other", [] {
        PopoverInputs in = typical();
        in.displayMode = ProfileDisplayMode::multi;
        in.clickedProfileId = in.profiles[2].id;
        ClaudeUsage other;
        other.hasSessionLimits = true;
        other.sessionPercentage = 91;
        other.sessionTokensUsed = 1;
        other.sessionResetTime = rootClock().now().addSecs(1800);
        in.clickedProfileUsage = other;
        return popover(in, true);
    });
    add("console-only", [] {
        PopoverInputs in = typical();
        Profile console(QStringLiteral("Console"), ago(86400));
        console.apiSessionKey = QStringLiteral("sk-ant-api-gallery");
        console.apiOrganizationId = QStringLiteral("org-console");
        in.profiles = {console};
        in.activeProfile = console;
        in.usage = ClaudeUsage();
        in.apiUsage = galleryFullestDashboard().apiUsage;
        return popover(in);
    });
    add("chatgpt-only", [] {
        PopoverInputs in = typical();
        Profile gpt(QStringLiteral("ChatGPT"), ago(86400));
        gpt.openAITokenSetJSON = QStringLiteral("{}");
        gpt.openAIUsage = galleryFullestDashboard().openAIUsage;
        in.profiles = {gpt};
        in.activeProfile = gpt;
        in.usage = ClaudeUsage();
        return popover(in);
    });
    add("full-flags-on", [] {
        PopoverInputs in = typical();
        const UsageDashboardData full = galleryFullestDashboard();
        in.apiUsage = full.apiUsage;
        in.profiles[0].openAIUsage = full.openAIUsage;
        in.activeProfile = in.profiles[0];
        in.localSpend = full.localSpend;
        in.apiKeyMonthlySpend = full.apiKeySpend;
        in.subscriptionSpend = full.subscriptionSpend;
        in.vendorSpends = full.vendorSpends;
        return popover(in, true);
    });

    const std::vector<std::pair<const char*, CertHealth>> healths = {
        {"cert-untrusted", CertHealth::untrusted}, {"cert-missing", CertHealth::missing}, {"cert-key-unreadable", CertHealth::keyUnreadable}};
    for (const auto& [name, health] : healths)
        add(name, [health] {
            PopoverInputs in = typical();
            in.certHealth = health;
            in.hasCertHealthIssue = true;
            return popover(in);
        });
    add("cert-unlocking", [] {
        PopoverInputs in = typical();
        in.certHealth = CertHealth::keyUnreadable;
        in.certRecovering = true;
        return popover(in);
    });
    const std::vector<std::pair<const char*, CertRecoveryOutcome>> outcomes = {
        {"cert-outcome-failed", CertRecoveryOutcome::failed(QStringLiteral("certutil exited 255"))},
        {"cert-outcome-still-locked", CertRecoveryOutcome::stillUnhealthy(CertHealth::keyUnreadable)},
        {"cert-outcome-still-unhealthy", CertRecoveryOutcome::stillUnhealthy(CertHealth::untrusted)},
        {"cert-outcome-declined", CertRecoveryOutcome::of(K::declined)},
        {"cert-outcome-deferred", CertRecoveryOutcome::of(K::deferred)}};
    for (const auto& [name, outcome] : outcomes)
        add(name, [outcome] {
            PopoverInputs in = typical();
            in.certHealth = outcome.kind == K::stillUnhealthy ? outcome.health : CertHealth::missing;
            in.certOutcome = outcome;
            return popover(in);
        });
    add("cert-recovered", [] {
        PopoverInputs in = typical();
        in.certOutcome = CertRecoveryOutcome::of(K::recovered);
        return popover(in);
    });

    // isHealthy, hasResolvedHealth, isWatching, bypassEnabled, isWarning (flag from the shot)
    const std::vector<std::tuple<const char*, MonitorStripInputs, bool>> strips = {
        {"strip-checking", {false, false, true, false, false, false}, false},
        {"strip-healthy-bypass-button", {true, true, true, false, false, false}, true},
        {"strip-hidden", {true, true, false, false, false, false}, false},
        {"strip-capture-paused", {false, true, true, true, true, false}, true},
        {"strip-paused-no-flag", {true, true, true, true, false, false}, false},
        {"alert-unhealthy", {false, true, true, false, true, false}, true},
        {"alert-interceptor", {true, true, true, false, true, false}, false}};
    for (const auto& [name, capture, flagsOn] : strips)
        add(name, [capture, flagsOn] {
            PopoverInputs in = typical();
            in.capture = capture;
            return popover(in, flagsOn);
        });

    add("switcher-open", [] {
        auto* view = qobject_cast<PopoverContentView*>(popover(typical(), true));
        QMenu* menu = view->header()->switcher()->profileMenu();
        menu->setParent(nullptr, menu->windowFlags());
        menu->setActiveAction(menu->actions().value(1));
        menu->adjustSize();
        delete view;
        return static_cast<QWidget*>(menu);
    });
}
