// Main-thread CPU time of one multi-profile refresh pass with 10 selected profiles, against a
// bare loop that does the same decoding, saving, history writes and drawing without the hub.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_hub [passes]
//
// The clients answer at once (a transport that never touches the network), the profile list
// lives in a real preference file, the history in the same store, notifications go to a
// no-op centre and the tray images are drawn at ratios 1 and 2. Goal: under 20 ms per pass
// and within 1.5 × the bare loop.

#include "ActivationPolicy.h"
#include "ClaudeAPIService.h"
#include "ClaudeStatusService.h"
#include "ClaudeUsageParser.h"
#include "ErrorLogger.h"
#include "ErrorPresenter.h"
#include "ErrorRecovery.h"
#include "HTTPTransport.h"
#include "HotKeyRegistrar.h"
#include "IniPreferenceStore.h"
#include "InfrastructureStatus.h"
#include "MenuBarComposition.h"
#include "MenuBarIconRenderer.h"
#include "NetworkLoggerService.h"
#include "NetworkMonitor.h"
#include "NotificationManager.h"
#include "Scheduler.h"
#include "SharedDataStore.h"
#include "ShortcutManager.h"
#include "SleepWakeMonitor.h"
#include "SpendlarkStatusService.h"
#include "TrayHost.h"
#include "UsageHistoryService.h"

#include "settings/ProfileManagerFixture.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int kProfiles = 10;

const QByteArray kUsage = R"({"five_hour":{"utilization":42,"resets_at":"2030-01-31T17:00:00Z"},)"
                          R"("seven_day":{"utilization":10,"resets_at":"2030-02-03T12:59:00Z"},)"
                          R"("extra_usage":{"is_enabled":true,"used_credits":1250,"monthly_limit":5000,"currency":"USD"}})";
const QByteArray kStatus = R"({"status":{"indicator":"none","description":"All good"}})";
const QByteArray kMaker = R"({"data":{"attributes":{"aggregate_state":"operational"}}})";

double threadMillis()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

class InstantTransport final : public HTTPTransport
{
public:
    QCoro::Task<HTTPResponse> send(HTTPRequest request) override
    {
        HTTPResponse r;
        r.url = request.url;
        r.statusCode = 200;
        r.headers = {{"content-type", "application/json"}};
        const QString path = request.url.path();
        if (path.endsWith(QLatin1String("/usage")))
            r.body = kUsage;
        else if (path.endsWith(QLatin1String("status.json")))
            r.body = kStatus;
        else if (path.endsWith(QLatin1String("index.json")))
            r.body = kMaker;
        else
            r.statusCode = 404;
        co_return r;
    }
};

class NoopCenter final : public UserNotificationCenter
{
public:
    void add(const QString&, const NotificationContent&, const NotificationTrigger&, Completion done) override
    {
        if (done)
            done(std::nullopt);
    }
    void removeDeliveredNotifications(const QStringList&) override {}
    void removePendingNotificationRequests(const QStringList&) override {}
};

class DiscardingItem final : public TrayItem
{
public:
    void setIcon(const QIcon& icon) override { m_icon = icon; }
    void setToolTip(const QString&) override {}
    void setVisible(bool v) override { m_visible = v; }
    bool isVisible() const override { return m_visible; }
    bool isShown() const override { return m_visible && !m_icon.isNull(); }
    bool hasButton() const override { return true; }
    QRect geometry() const override { return {}; }
    void remove() override {}

private:
    QIcon m_icon;
    bool m_visible = true;
};

class DiscardingHost final : public TrayHost
{
public:
    TrayItem* createItem() override { return new DiscardingItem; }
    int screenCount() const override { return 1; }
    bool isDark() const override { return true; }
    QList<qreal> devicePixelRatios() const override { return {1.0, 2.0}; }
};

class NoIdleSessions final : public IdleSessionStarting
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

class NoChatGPT final : public ChatGPTUsagePolling
{
public:
    QCoro::Task<void> refreshIfDue(QDateTime) override { co_return; }
};

class HealthyCert final : public CertHealthSource
{
public:
    bool isHealthy() const override { return true; }
    MenuBarBadgeState badgeState() const override { return MenuBarBadgeState::none; }
    void refresh() override {}
};

class NoReachability final : public ReachabilitySource
{
public:
    bool start() override { return true; }
};

struct Environment {
    QTemporaryDir dir;
    IniPreferenceStore prefs{dir.filePath(QStringLiteral("prefs.conf"))};
    InMemorySecretStore secrets;
    Journal journal;
    JournalingProfileStore store{prefs, secrets, journal};
    FakeClaudeCode cli{store, journal};
    FakeMonitor monitor;
    FakeStatusline statusline{journal};
    FakeUsageHistory eraser{journal};
    JournalingBridge bridge{dir.filePath(QStringLiteral("Spendlark")), journal};
    ManualClock clock{QDateTime(QDate(2030, 1, 31), QTime(12, 0), Qt::UTC)};
    ManualScheduler scheduler{clock};
    std::unique_ptr<ProfileManager> profiles;
    UsageHistoryService history{prefs, clock};
    InstantTransport transport;
    NetworkLoggerService networkLogger{NetworkLoggerService::Collaborators{
        dir.filePath(QStringLiteral("network_logs.json")), nullptr, [](const QString&) {}, [](const QString&) {},
        [](const QString&, const QString&) {}}};
    ErrorLogger errorLogger{[](const QString&, LogLevel) {}};
    ErrorRecovery recovery{ErrorRecovery::Collaborators{&errorLogger, [](const QString&) {}, [](const QString&) {},
                                                       [](std::chrono::nanoseconds) -> QCoro::Task<void> { co_return; }}};
    NoopCenter center;
    NotificationManager notifications{center, prefs, clock, scheduler};
    SharedDataStore sharedData{prefs, clock};
    InfrastructureStatus infrastructure{&clock};
    SleepWakeMonitor sleepWake{QDBusConnection(QStringLiteral("none"))};
    ShortcutManager shortcuts{sharedData, HotKeyRegistrar::createDefault()};
    ActivationPolicy activation;
    ErrorPresenter presenter;
    NetworkMonitor network{std::make_unique<NoReachability>()};
    DiscardingHost tray;
    NoIdleSessions idleSessions;
    NoStatusline noStatusline;
    NoChatGPT chatGPT;
    HealthyCert certHealth;

    Environment()
    {
        ProfileManagerServices s;
        s.store = &store;
        s.cliSync = &cli;
        s.monitor = &monitor;
        s.statusline = &statusline;
        s.usageHistory = &eraser;
        s.contextBridge = &bridge;
        s.clock = &clock;
        s.randomName = [](const QStringList& taken) { return FunnyNameGenerator::getRandomName(taken); };
        s.postCredentialsChanged = [] {};
        profiles = std::make_unique<ProfileManager>(s, [](const std::optional<Profile>&) {}, [](const Profile& p) { return p; });
        QList<Profile> list;
        for (int i = 0; i < kProfiles; ++i) {
            Profile p(QStringLiteral("Profile %1").arg(i), clock.now());
            p.claudeSessionKey = QStringLiteral("sk-ant-sid01-") + QString(40, QLatin1Char('a'));
            p.organizationId = QStringLiteral("org-%1").arg(i);
            list << p;
        }
        store.ProfileStore::saveProfiles(list);
        store.saveActiveProfileId(list.first().id);
        profiles->loadProfiles();
        profiles->setDisplayMode(ProfileDisplayMode::multi);
    }

    MenuBarManager::Services services()
    {
        ClaudeAPIService::Collaborators c;
        c.endpoints = ClaudeEndpoints{QStringLiteral("http://claude.test/api"), QStringLiteral("http://console.test/api"),
                                      QStringLiteral("http://anthropic.test")};
        c.transport = &transport;
        c.profileManager = profiles.get();
        c.cliSync = &cli;
        c.networkLogger = &networkLogger;
        c.errorRecovery = &recovery;
        c.errorLogger = &errorLogger;
        c.clock = &clock;
        c.storeOrganizations = [](const std::vector<AccountInfo>&, const QByteArray&) {};
        MenuBarManager::Services s;
        s.profileManager = profiles.get();
        s.apiService = std::make_shared<ClaudeAPIService>(c);
        s.statusService = std::make_shared<ClaudeStatusService>(&transport, QUrl(QStringLiteral("http://status.test/api/v2/status.json")));
        s.spendLarkStatusService = std::make_shared<SpendlarkStatusService>(&transport, QUrl(QStringLiteral("http://maker.test/index.json")));
        s.networkMonitor = &network;
        s.notifications = &notifications;
        s.usageHistory = &history;
        s.errorLogger = &errorLogger;
        s.errorPresenter = &presenter;
        s.defaults = &prefs;
        s.sharedData = &sharedData;
        s.cliSync = &cli;
        s.infrastructure = &infrastructure;
        s.sleepWake = &sleepWake;
        s.shortcuts = &shortcuts;
        s.activation = &activation;
        s.certHealth = &certHealth;
        s.chatGPT = &chatGPT;
        s.autoStartService = &idleSessions;
        s.statusline = &noStatusline;
        s.clock = &clock;
        s.scheduler = &scheduler;
        s.screenCount = [] { return 1; };
        return s;
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int passes = argc > 1 ? std::max(5, atoi(argv[1])) : 40;
    Environment env;
    // The passes never open the popover.
    std::unique_ptr<MenuBarManager> hub = makeMenuBarManager(
        env.services(), [](MenuBarManager&, std::function<void()>, std::function<void()>) { return new QWidget; }, &env.tray);
    hub->setup();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();

    // The history keeps one periodic sample per window every 600 s and 7200 s: step past both
    // before each pass so every pass writes.
    // Each pass starts from empty histories, so both loops write into the same sizes.
    auto step = [&env] {
        env.clock.advance(std::chrono::seconds(7201));
        for (const Profile& p : env.profiles->profiles())
            env.history.clearHistory(p.id);
    };

    std::vector<double> hubTimes;
    for (int i = 0; i < passes + 3; ++i) {
        step();
        const double start = threadMillis();
        hub->refreshMultiProfileRemoteUsage();
        while (hub->isRefreshing())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::processEvents();
        const double took = threadMillis() - start;
        if (i >= 3)
            hubTimes.push_back(took);
    }

    const ClaudeUsageParser parser(ClaudeUsageParser::Variant::usageEndpoint, ClaudeUsageParser::Environment{&env.clock, {}, {}});
    const MenuBarIconRenderer renderer(env.clock);
    const MultiProfileDisplayConfig config = env.profiles->multiProfileConfig();
    std::vector<double> bareTimes;
    double parts[4] = {0, 0, 0, 0}; // decode, history, profile save, drawing
    for (int i = 0; i < passes + 3; ++i) {
        step();
        const double start = threadMillis();
        ClaudeStatusService::decode(kStatus);
        SpendlarkStatusService::decode(kMaker);
        double t0 = threadMillis();
        // The profile list is written once for the pass, and the preference file with it once
        // for everything the pass stores, as the hub writes them.
        std::optional<ProfileManager::DeferredUsageSaves> deferred(env.profiles->deferUsageSaves());
        for (const Profile& p : env.profiles->getSelectedProfiles()) {
            const ClaudeUsage usage = parser.parse(kUsage);
            const double t1 = threadMillis();
            env.history.recordSessionPeriodic(p.id, usage);
            env.history.recordWeeklyPeriodic(p.id, usage);
            const double t2 = threadMillis();
            env.profiles->saveClaudeUsage(usage, p.id);
            const double t3 = threadMillis();
            parts[0] += t1 - t0;
            parts[1] += t2 - t1;
            parts[2] += t3 - t2;
            t0 = t3;
        }
        const double saveStart = threadMillis();
        deferred.reset();
        parts[2] += threadMillis() - saveStart;
        t0 = threadMillis();
        for (const Profile& p : env.profiles->profiles())
            renderer.createMultiProfileImage(p, config, true).icon({1.0, 2.0});
        parts[3] += threadMillis() - t0;
        const double took = threadMillis() - start;
        if (i >= 3)
            bareTimes.push_back(took);
    }

    const double h = median(hubTimes);
    const double b = median(bareTimes);
    std::printf("multi-profile pass, %d profiles, %d passes (main-thread CPU, median)\n", kProfiles, passes);
    std::printf("  hub:  %.2f ms\n  bare: %.2f ms\n  ratio %.2f\n", h, b, b > 0 ? h / b : 0.0);
    const double runs = passes + 3;
    std::printf("  bare loop per pass: decode %.2f ms, history %.2f ms, profile saves %.2f ms, drawing %.2f ms\n", parts[0] / runs,
                parts[1] / runs, parts[2] / runs, parts[3] / runs);
    std::printf("goal: under 20 ms %s, within 1.5x of the bare loop %s\n", h < 20 ? "PASS" : "FAIL", h < 1.5 * b ? "PASS" : "FAIL");
    hub->cleanup();
    return 0;
}
