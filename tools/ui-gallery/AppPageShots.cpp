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
#include "app/LanguageSettingsView.h"
#include "app/MobileAppView.h"
#include "app/MobileInterestClient.h"
#include "app/PopoverSettingsView.h"
#include "app/ShortcutsSettingsView.h"
#include "app/UpdatesSettingsView.h"

#include "ui/SettingsFixture.h"

#include <QCoroTask>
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
    CannedGitHub(QList<Contributor> list, bool fail)
        : GitHubService({QStringLiteral("https://api.example"), QStringLiteral("https://example.org"), QStringLiteral("o"),
                         QStringLiteral("r")},
                        fakes(false).transport)
        , m_list(std::move(list))
        , m_fail(fail)
    {
    }
    QCoro::Task<QList<Contributor>> fetchContributors() override
    {
        if (m_fail)
            throw GitHubError::httpError(500);
        co_return m_list;
    }

private:
    QList<Contributor> m_list;
    bool m_fail;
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
class FixedExtension final : public ExtensionStatus
{
public:
    FixedExtension(State state, bool enabled) : m_state(state), m_enabled(enabled) {}
    State state() const override { return m_state; }
    bool isEnabled() const override { return m_enabled; }
    void activate() override {}
    QCoro::Task<void> loadProviderManager(bool) override { co_return; }
    QCoro::Task<void> enableProxy() override { co_return; }
    QCoro::Task<void> disableProxy() override { co_return; }

private:
    State m_state;
    bool m_enabled;
};

struct ApplicationState {
    const char* name;
    ExtensionStatus::State extension;
    bool proxyOn;
    bool byInstaller;
    bool launchOn;
    bool healthy; // watched and answering; otherwise not watched yet
};

QWidget* applicationPage(const ApplicationState& a)
{
    auto* dir = new QTemporaryDir; // lives as long as the gallery
    const QString autostart = dir->filePath(QStringLiteral("autostart/com.spendlark.Proxy.desktop"));
    auto* launch = new LaunchAtLoginManager(autostart, QStringLiteral("/usr/bin/spendlark"), [installer = a.byInstaller] { return installer; });
    if (a.launchOn)
        launch->setEnabled(true);
    Fakes& f = fakes(false);
    auto* watchdog = new MonitorWatchdog(
        MonitorWatchdog::Options{{}, nullptr, &f.clock, std::chrono::milliseconds(3'600'000), [](auto) {}, [] { return std::optional<qint32>(); }});
    if (a.healthy) {
        watchdog->start();
        watchdog->applyProbeResult(true);
    }
    AppSettingsModel::Services s;
    s.launchAtLogin = launch;
    s.extension = new FixedExtension(a.extension, a.proxyOn);
    s.watchdog = watchdog;
    s.proxyPort = [] { return quint16(9090); };
    s.now = [&f] { return f.clock.now().addSecs(5); };
    return new AppSettingsView(s);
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
    using X = ExtensionStatus::State;
    static const ApplicationState applicationStates[] = {
        {"not-installed", X::notInstalled, false, false, false, false},
        {"pending-approval", X::pendingApproval, false, false, true, false},
        {"active", X::active, true, true, false, true},
        {"error", X::error, false, false, true, true},
    };
    for (const ApplicationState& a : applicationStates)
        add("page-application", a.name, [&a] { return inWindow(SettingsSection::appSettings, [&a] { return applicationPage(a); }); });
    for (const char* form : {"contributors", "failed"}) {
        const bool fail = QByteArray(form) == "failed";
        add("page-about", form, [fail] {
            return inWindow(SettingsSection::about, [fail] {
                QList<Contributor> list;
                for (int i = 1; i <= 14; ++i)
                    list << Contributor{QStringLiteral("dev%1").arg(i), i, QStringLiteral("::bad"), QStringLiteral("https://example.org/dev%1").arg(i), 20 - i};
                static QList<CannedGitHub*> keep;
                auto* github = new CannedGitHub(list, fail);
                keep << github;
                AboutModel::Services s;
                s.github = github;
                s.store = &fakes(false).store;
                s.flags = &fakes(false).prefs;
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
