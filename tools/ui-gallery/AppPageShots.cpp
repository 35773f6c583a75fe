// The application-wide settings pages over fakes, each in the settings window.

#include "AppPageShots.h"

#include "Clock.h"
#include "HTTPTransport.h"
#include "HotKeyRegistrar.h"
#include "InMemoryPreferenceStore.h"
#include "LanguageManager.h"
#include "Scheduler.h"
#include "SettingsWindow.h"
#include "SharedDataStore.h"
#include "ShortcutManager.h"
#include "StatuslineService.h"
#include "UpdateManager.h"
#include "LaunchAtLoginManager.h"
#include "MonitorWatchdog.h"
#include "app/AboutView.h"
#include "app/AppSettingsView.h"
#include "app/ClaudeCodeView.h"
#include "app/GitHubService.h"
#include "app/LanguageSettingsView.h"
#include "app/MobileAppView.h"
#include "app/MobileInterestClient.h"
#include "app/PopoverSettingsView.h"
#include "app/ShortcutsSettingsView.h"
#include "app/UpdatesSettingsView.h"

#include "ui/SettingsFixture.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QFile>
#include <QTcpServer>
#include <QTimer>
#include <QTemporaryDir>

namespace {

// Services that live as long as the gallery; each shot gets its own preferences.
struct Fakes {
    InMemoryPreferenceStore prefs;
    SharedDataStore store{prefs, Clock::system()};
    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'760'000'000, Qt::UTC)};
    ManualScheduler scheduler{clock};
    HTTPTransport transport{HTTPTransport::ProxyUse::none};
};

Fakes& fakes(bool managed)
{
    auto make = [](bool m) {
        auto* f = new Fakes;
        if (m) {
            f->prefs.setForced(QStringLiteral("AllowCheckForUpdates"), false);
            f->prefs.setForced(QLatin1String(UpdateManager::automaticChecksKey), false);
            f->prefs.setForced(QStringLiteral("popoverTimeDisplay"), QStringLiteral("both"));
            f->prefs.setForced(QStringLiteral("statuslineShowModel"), false);
            f->prefs.setForced(QStringLiteral("appLanguage"), QStringLiteral("de"));
        }
        f->prefs.set(QLatin1String(UpdateManager::lastCheckKey), f->clock.now().addSecs(-2 * 3600));
        return f;
    };
    static Fakes* plain = make(false);
    static Fakes* locked = make(true);
    return managed ? *locked : *plain;
}

// Answers from a fixed list, so the grid shows without a network.
class CannedGitHub : public GitHubService
{
public:
    enum class Answer { list, failure, never };
    CannedGitHub(QList<Contributor> list, Answer answer)
        : GitHubService({QStringLiteral("https://api.example"), QStringLiteral("https://example.org"), QStringLiteral("o"),
                         QStringLiteral("r")},
                        fakes(false).transport)
        , m_list(std::move(list))
        , m_answer(answer)
    {
    }
    QCoro::Task<QList<Contributor>> fetchContributors() override
    {
        if (m_answer == Answer::failure)
            throw GitHubError::httpError(500);
        if (m_answer == Answer::never)
            co_await QCoro::sleepFor(std::chrono::hours(24));
        co_return m_list;
    }

private:
    QList<Contributor> m_list;
    Answer m_answer;
};

// Accepts connections and never answers, so a request stays in flight.
QUrl silentEndpoint()
{
    static QTcpServer* server = [] {
        auto* s = new QTcpServer;
        s->listen(QHostAddress::LocalHost);
        return s;
    }();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/interest").arg(server->serverPort()));
}

// Registers every key but the one it refuses, as an X server does for a key another client holds.
class RefusingRegistrar final : public HotKeyRegistrar
{
public:
    explicit RefusingRegistrar(std::uint16_t refused) : m_refused(refused) {}
    void installHandler() override {}
    void removeHandler() override {}
    int registerHotKey(std::uint32_t, std::uint16_t keyCode, std::uint64_t) override { return keyCode == m_refused ? 10 : 0; }
    void unregisterHotKey(std::uint32_t) override {}

private:
    std::uint16_t m_refused;
};


UpdateManager& updates(bool managed)
{
    auto make = [](bool m) {
        UpdateManager::Collaborators c;
        Fakes& f = fakes(m);
        c.defaults = &f.prefs;
        c.clock = &f.clock;
        c.scheduler = &f.scheduler;
        c.feedURL = QUrl(QStringLiteral("https://127.0.0.1:9/appcast.xml"));
        c.publicKey = QByteArray(32, 'k');
        return new UpdateManager(std::move(c));
    };
    static UpdateManager* plain = make(false);
    static UpdateManager* locked = make(true);
    return managed ? *locked : *plain;
}

// An extension in a fixed state, for the application page's card.
class FixedExtension final : public ExtensionControl
{
public:
    FixedExtension(State state, bool enabled) : m_state(state), m_enabled(enabled) {}
    State state() const override { return m_state; }
    bool isEnabled() const override { return m_enabled; }
    void subscribeChanges(QObject*, std::function<void()>) override {}
    void activate() override {}
    QCoro::Task<ProviderManagerLoadOutcome> loadProviderManager(bool) override { co_return ProviderManagerLoadOutcome::clear(); }
    QCoro::Task<void> enableProxy() override { co_return; }
    QCoro::Task<void> disableProxy() override { co_return; }
    void startTunnelIfProxyReady(bool) override {}

private:
    State m_state;
    bool m_enabled;
};

struct ApplicationState {
    const char* name;
    ExtensionControl::State extension;
    bool proxyOn;
    bool byInstaller;
    bool launchOn;
    bool healthy; // watched and answering; otherwise not watched yet
    int failures = 0;           // failed probes of a watched monitor that does not answer
    bool launchFails = false;   // the switch was turned on and the entry could not be written
};

QWidget* applicationPage(const ApplicationState& a)
{
    auto* dir = new QTemporaryDir; // lives as long as the gallery
    const QString autostart = dir->filePath(QStringLiteral("autostart/com.spendlark.Proxy.desktop"));
    if (a.launchFails) { // a file where the folder should be
        QFile blocker(dir->filePath(QStringLiteral("autostart")));
        blocker.open(QIODevice::WriteOnly);
    }
    auto* launch = new LaunchAtLoginManager(autostart, QStringLiteral("/usr/bin/spendlark"), [installer = a.byInstaller] { return installer; });
    if (a.launchOn)
        launch->setEnabled(true);
    Fakes& f = fakes(false);
    auto* watchdog = new MonitorWatchdog(
        MonitorWatchdog::Options{{}, nullptr, &f.clock, std::chrono::milliseconds(3'600'000), [](auto) {}, [] { return std::optional<qint32>(); }});
    if (a.healthy || a.failures) {
        watchdog->start();
        watchdog->applyProbeResult(true);
        for (int i = 0; i < a.failures; ++i)
            watchdog->applyProbeResult(false);
    }
    AppSettingsModel::Services s;
    s.launchAtLogin = launch;
    s.extension = new FixedExtension(a.extension, a.proxyOn);
    s.watchdog = watchdog;
    s.proxyPort = [] { return quint16(9090); };
    s.now = [&f] { return f.clock.now().addSecs(5); };
    auto* view = new AppSettingsView(s);
    if (a.launchFails) // once shown: each appearance reads the real state afresh
        QTimer::singleShot(0, view, [view] { view->model()->setLaunchAtLogin(true); });
    return view;
}

} // namespace

QWidget* inWindow(SettingsSection section, std::function<QWidget*()> page)
{
    static SettingsFixture* fx = new SettingsFixture;
    SettingsContext c = fx->context();
    auto* w = SettingsWindowBuilder::makeWindow(QSize(720, 750), c, [section, page](SettingsSection s) -> QWidget* {
        return s == section ? page() : new SettingsPlaceholderPage(s);
    });
    SettingsWindowBuilder::view(w)->select(section);
    return w;
}

std::vector<GalleryShot> appPageShots()
{
    std::vector<GalleryShot> shots;
    auto add = [&](const char* name, const char* state, std::function<QWidget*()> make) {
        shots.push_back({QString::fromLatin1(name), QString::fromLatin1(state), std::move(make)});
    };
    for (const bool managed : {false, true}) {
        const char* state = managed ? "managed" : "default";
        add("page-popover", state, [managed] {
            return inWindow(SettingsSection::popover, [managed] { return new PopoverSettingsView(fakes(managed).store); });
        });
        add("page-updates", state, [managed] {
            return inWindow(SettingsSection::updates, [managed] {
                return new UpdatesSettingsView(updates(managed), {QStringLiteral("2.1.0"), QStringLiteral("210"), [] { return fakes(false).clock.now(); }});
            });
        });
        add("page-language", state, [managed] {
            return inWindow(SettingsSection::language, [managed] {
                static auto* manager = new LanguageManager(fakes(managed).prefs, QLocale(QStringLiteral("en_GB")));
                static auto* lockedManager = new LanguageManager(fakes(true).prefs, QLocale(QStringLiteral("en_GB")));
                LanguageSettingsView::Services s;
                s.manager = managed ? lockedManager : manager;
                s.restart = [] {};
                return new LanguageSettingsView(s);
            });
        });
        add("page-claudecode", state, [managed] {
            return inWindow(SettingsSection::claudeCode, [managed] {
                static QTemporaryDir* dir = new QTemporaryDir;
                static auto* service = new StatuslineService(StatuslineService::Collaborators{
                    [] { return std::optional<Profile>(Profile(QStringLiteral("Work"))); }, [] { return dir->path(); }, {}, nullptr});
                auto* view = new ClaudeCodeView(*service, fakes(managed).store, [] { return std::optional<Profile>(Profile(QStringLiteral("Work"))); });
                if (managed)
                    view->model()->applyConfiguration(); // no session key: the red message row
                return view;
            });
        });
    }
    add("page-claudecode", "applied", [] {
        return inWindow(SettingsSection::claudeCode, [] {
            static QTemporaryDir* dir = new QTemporaryDir;
            static const auto profile = [] {
                Profile p(QStringLiteral("Work"));
                p.claudeSessionKey = QStringLiteral("sk-ant-sid01-") + QString(40, QLatin1Char('k'));
                p.organizationId = QStringLiteral("org-1");
                return std::optional<Profile>(p);
            };
            static auto* service = new StatuslineService(StatuslineService::Collaborators{profile, [] { return dir->path(); }, {}, nullptr});
            static auto* f = new Fakes;
            auto* view = new ClaudeCodeView(*service, f->store, profile);
            view->model()->applyConfiguration();
            return view;
        });
    });
    add("page-shortcuts", "refused", [] {
        return inWindow(SettingsSection::shortcuts, [] {
            static auto* f = new Fakes;
            f->store.saveShortcut(KeyCombo{40, KeyCombo::commandFlag | KeyCombo::shiftFlag}, ShortcutAction::refresh);
            static auto* manager = new ShortcutManager(f->store, std::make_unique<RefusingRegistrar>(40));
            manager->startListening();
            return new ShortcutsSettingsView(*manager, f->store);
        });
    });
    add("page-shortcuts", "managed", [] {
        return inWindow(SettingsSection::shortcuts, [] {
            static auto* f = [] {
                auto* fakes = new Fakes;
                fakes->prefs.setForced(QStringLiteral("shortcutNextProfile"), QByteArray(R"({"keyCode":45,"modifierFlags":393216})"));
                return fakes;
            }();
            static auto* manager = new ShortcutManager(f->store, std::make_unique<RefusingRegistrar>(0));
            return new ShortcutsSettingsView(*manager, f->store);
        });
    });
    add("page-mobile", "submitting", [] {
        return inWindow(SettingsSection::mobileApp, [] {
            auto* f = new Fakes;
            auto* client = new MobileInterestClient(silentEndpoint(), f->store, f->transport);
            client->submit();
            return new MobileAppView(*client, nullptr);
        });
    });
    add("page-shortcuts", "default", [] {
        return inWindow(SettingsSection::shortcuts, [] {
            static auto* manager = new ShortcutManager(fakes(false).store, HotKeyRegistrar::createDefault());
            return new ShortcutsSettingsView(*manager, fakes(false).store);
        });
    });
    for (const bool notified : {false, true}) {
        add("page-mobile", notified ? "notified" : "call-to-action", [notified] {
            return inWindow(SettingsSection::mobileApp, [notified] {
                auto* f = new Fakes;
                f->store.saveMobileAppNotifyMe(notified);
                auto* client = new MobileInterestClient(QUrl(QStringLiteral("https://127.0.0.1:9/")), f->store, f->transport);
                return new MobileAppView(*client, nullptr);
            });
        });
    }
    using X = ExtensionControl::State;
    static const ApplicationState applicationStates[] = {
        {"unknown", X::unknown, false, false, false, false},
        {"not-installed", X::notInstalled, false, false, false, false},
        {"pending-approval", X::pendingApproval, false, false, true, false},
        {"installed", X::installed, false, false, true, true},
        {"activating", X::activating, false, false, true, true},
        {"active", X::active, true, true, false, true},
        {"deactivating", X::deactivating, true, false, true, true},
        {"error", X::error, false, false, true, true},
        {"unhealthy", X::active, true, false, true, false, 3},
        {"launch-failed", X::installed, false, false, false, true, 0, true},
    };
    for (const ApplicationState& a : applicationStates)
        add("page-application", a.name, [&a] { return inWindow(SettingsSection::appSettings, [&a] { return applicationPage(a); }); });
    using Answer = CannedGitHub::Answer;
    static const std::pair<const char*, Answer> aboutForms[] = {
        {"contributors", Answer::list}, {"failed", Answer::failure}, {"loading", Answer::never}, {"managed", Answer::list}};
    for (const auto& [form, answer] : aboutForms) {
        const bool managed = QByteArray(form) == "managed";
        add("page-about", form, [answer, managed] {
            return inWindow(SettingsSection::about, [answer, managed] {
                QList<Contributor> list;
                for (int i = 1; i <= 14; ++i)
                    list << Contributor{QStringLiteral("dev%1").arg(i), i, QStringLiteral("::bad"), QStringLiteral("https://example.org/dev%1").arg(i), 20 - i};
                static QList<CannedGitHub*> keep;
                auto* github = new CannedGitHub(list, answer);
                keep << github;
                AboutModel::Services s;
                s.github = github;
                s.store = &fakes(managed).store;
                s.flags = &fakes(managed).prefs;
                s.arch = QStringLiteral("x86_64");
                s.gitSHA = QStringLiteral("0123456789abcdef0123456789abcdef01234567");
                s.buildDate = QStringLiteral("2025-01-15T10:00:00Z");
                s.version = QStringLiteral("2.1.0");
                return new AboutView(s, fakes(false).transport, nullptr);
            });
        });
    }
    return shots;
}
