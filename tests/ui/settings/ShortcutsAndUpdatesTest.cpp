#include "Clock.h"
#include "HotKeyRegistrar.h"
#include "InMemoryPreferenceStore.h"
#include "Scheduler.h"
#include "SharedDataStore.h"
#include "ShortcutManager.h"
#include "ShortcutRecorderView.h"
#include "ToggleSwitch.h"
#include "UpdateManager.h"
#include "app/ShortcutsSettingsView.h"
#include "app/UpdatesSettingsView.h"

#include "hub/LoopbackHttpsServer.h"
#include "hub/TestCrypto.h"
#include "settings/LogCapture.h"
#include "ui/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Registers whatever it is asked unless the key code is refused; records every call.
class FakeRegistrar final : public HotKeyRegistrar
{
public:
    explicit FakeRegistrar(QStringList* c) : calls(c) {}
    void installHandler() override { *calls << QStringLiteral("install"); }
    void removeHandler() override { *calls << QStringLiteral("remove"); }
    int registerHotKey(std::uint32_t, std::uint16_t keyCode, std::uint64_t) override
    {
        *calls << QStringLiteral("register %1").arg(keyCode);
        return refused.contains(keyCode) ? 10 : 0;
    }
    void unregisterHotKey(std::uint32_t id) override { *calls << QStringLiteral("unregister %1").arg(id); }
    QStringList* calls;
    QList<std::uint16_t> refused;
};

struct Shortcuts {
    InMemoryPreferenceStore prefs;
    SharedDataStore store{prefs, Clock::system()};
    QStringList calls;
    FakeRegistrar* registrar = nullptr;
    std::unique_ptr<ShortcutManager> manager;
    std::unique_ptr<ShortcutsSettingsView> view;

    explicit Shortcuts(QList<std::uint16_t> refused = {})
    {
        auto r = std::make_unique<FakeRegistrar>(&calls);
        r->refused = refused;
        registrar = r.get();
        manager = std::make_unique<ShortcutManager>(store, std::move(r));
        manager->startListening();
    }
    void open()
    {
        view = std::make_unique<ShortcutsSettingsView>(*manager, store);
        view->show();
    }
    QWidget* row(ShortcutAction a) const { return view->findChild<QWidget*>(QStringLiteral("shortcut_") + rawValue(a)); }
    QString shown(ShortcutAction a) const { return row(a)->findChild<ShortcutRecorderView*>()->recordField()->text(); }
    bool refusedShown(ShortcutAction a) const { return row(a)->findChild<QWidget*>(QStringLiteral("refused"))->isVisibleTo(view.get()); }
};

const KeyCombo kSuperShiftK{40, KeyCombo::commandFlag | KeyCombo::shiftFlag};

} // namespace

TEST(ShortcutsSettingsPage, ShowsTheSeededDefaultsAndAChangeRunsTheFiveStepsInOrder)
{
    Shortcuts s;
    s.open();
    EXPECT_EQ(s.view->model()->combo(ShortcutAction::togglePopover)->displayString(), QStringLiteral("⌃⇧/"));
    EXPECT_EQ(s.view->model()->combo(ShortcutAction::openSettings)->displayString(), QStringLiteral("⌃⇧]"));
    EXPECT_FALSE(s.view->model()->combo(ShortcutAction::refresh));

    s.calls.clear();
    s.view->model()->setCombo(ShortcutAction::refresh, kSuperShiftK);
    EXPECT_EQ(s.prefs.data(QStringLiteral("shortcutRefresh")), QByteArray(R"({"keyCode":40,"modifierFlags":1179648})"));
    EXPECT_EQ(s.calls, (QStringList{"unregister 1", "unregister 2", "remove", "install", "register 44", "register 40", "register 30"}));
    EXPECT_EQ(s.manager->shortcuts().at(ShortcutAction::refresh), kSuperShiftK);

    // Reopening rebuilds the rows from the manager's table.
    s.open();
    EXPECT_EQ(s.view->model()->combo(ShortcutAction::refresh), kSuperShiftK);
}

TEST(ShortcutsSettingsPage, ClearingEveryRowEmptiesTableAndStoreAndRegistersNothing)
{
    Shortcuts s;
    s.open();
    LogCapture log;
    for (const ShortcutAction a : ShortcutsSettingsModel::rows)
        s.row(a)->findChild<ShortcutRecorderView*>()->clearButton()->click();
    EXPECT_TRUE(s.manager->shortcuts().empty());
    EXPECT_TRUE(s.manager->registeredHotKeys().empty());
    EXPECT_FALSE(s.prefs.contains(QStringLiteral("shortcutTogglePopover")));
    EXPECT_FALSE(s.prefs.contains(QStringLiteral("shortcutOpenSettings")));
    EXPECT_TRUE(log.contains(QStringLiteral("ShortcutManager: No shortcuts configured, skipping")));
}

TEST(ShortcutsSettingsPage, ARefusedKeyIsMarkedOnItsRowAndStaysStored)
{
    Shortcuts s({40});
    s.open();
    EXPECT_FALSE(s.refusedShown(ShortcutAction::refresh));
    s.view->model()->setCombo(ShortcutAction::refresh, kSuperShiftK);
    EXPECT_TRUE(s.refusedShown(ShortcutAction::refresh));
    EXPECT_FALSE(s.refusedShown(ShortcutAction::togglePopover));
    EXPECT_TRUE(s.prefs.contains(QStringLiteral("shortcutRefresh")));
    s.view->model()->setCombo(ShortcutAction::refresh, std::nullopt);
    EXPECT_FALSE(s.refusedShown(ShortcutAction::refresh));
}

TEST(ShortcutsSettingsPage, AForcedShortcutIsLocked)
{
    Shortcuts s;
    s.prefs.setForced(QStringLiteral("shortcutNextProfile"), QByteArray(R"({"keyCode":45,"modifierFlags":393216})"));
    auto manager = std::make_unique<ShortcutManager>(s.store, std::make_unique<FakeRegistrar>(&s.calls));
    ShortcutsSettingsView view(*manager, s.store);
    auto* row = view.findChild<QWidget*>(QStringLiteral("shortcut_nextProfile"));
    EXPECT_FALSE(row->findChild<ShortcutRecorderView*>()->isEnabled());
    EXPECT_EQ(view.model()->combo(ShortcutAction::nextProfile)->keyCode, 45);
    view.model()->setCombo(ShortcutAction::nextProfile, std::nullopt);
    EXPECT_TRUE(view.model()->combo(ShortcutAction::nextProfile));
    EXPECT_TRUE(row->findChild<QWidget*>(QStringLiteral("managedNote")));
}

namespace {

struct Updates {
    InMemoryPreferenceStore prefs;
    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'760'000'000, Qt::UTC)};
    ManualScheduler scheduler{clock};
    std::unique_ptr<UpdateManager> manager;
    std::unique_ptr<UpdatesSettingsView> view;
    int autoWrites = 0;
    QUrl feed{QStringLiteral("https://127.0.0.1:9/appcast.xml")};

    void start()
    {
        UpdateManager::Collaborators c;
        c.defaults = &prefs;
        c.clock = &clock;
        c.scheduler = &scheduler;
        c.feedURL = feed;
        c.publicKey = QByteArray(32, 'k');
        manager = std::make_unique<UpdateManager>(std::move(c));
        QObject::connect(&prefs, &PreferenceStore::valueChanged, manager.get(), [this](const QString& key) {
            autoWrites += key == QLatin1String(UpdateManager::automaticChecksKey);
        });
    }
    void open(QString version = QStringLiteral("2.1.0"), QString build = QStringLiteral("210"))
    {
        view = std::make_unique<UpdatesSettingsView>(*manager, UpdatesSettingsModel::Inputs{version, build, [this] { return clock.now(); }});
        view->show();
    }
    template <typename T = QWidget>
    T* find(const char* name) const { return view->findChild<T*>(QLatin1String(name)); }
};

} // namespace

TEST(UpdatesSettingsPage, LocksBySourceOfThePolicy)
{
    struct Case {
        const char* name;
        std::optional<bool> allow;
        bool forceAuto;
        bool locked;
        bool tooltip;
        bool checkEnabled;
    };
    const Case cases[] = {
        {"nothing managed", std::nullopt, false, false, false, true},
        {"checks allowed", true, false, false, false, true},
        {"auto-check forced", std::nullopt, true, true, false, true},
        {"checks off", false, false, true, true, false},
        {"checks off and forced", false, true, true, true, false},
    };
    for (const Case& c : cases) {
        Updates u;
        if (c.allow)
            u.prefs.setForced(QStringLiteral("AllowCheckForUpdates"), *c.allow);
        if (c.forceAuto)
            u.prefs.setForced(QLatin1String(UpdateManager::automaticChecksKey), true);
        u.start();
        u.open();
        EXPECT_EQ(!u.find("autoCheckSwitch")->isEnabled(), c.locked) << c.name;
        EXPECT_EQ(u.find("managedNote")->isVisible(), c.locked) << c.name;
        EXPECT_EQ(u.find("autoCheckRow")->toolTip(), c.tooltip ? QStringLiteral("Updates are managed by your organization.") : QString()) << c.name;
        EXPECT_EQ(u.find("checkNowRow")->toolTip(), u.find("autoCheckRow")->toolTip()) << c.name;
        EXPECT_EQ(u.find("checkNowButton")->isEnabled(), c.checkEnabled) << c.name;
        EXPECT_EQ(u.find<QLabel>("autoCheckExplanation")->text().startsWith(QStringLiteral("Your organization has turned off")), c.allow == false)
            << c.name;
    }
}

TEST(UpdatesSettingsPage, OpeningWithChecksOffTurnsTheSwitchOffThroughTheServiceOnce)
{
    Updates u;
    u.prefs.set(QLatin1String(UpdateManager::automaticChecksKey), false);
    u.start();
    u.autoWrites = 0;
    u.open();
    EXPECT_EQ(u.autoWrites, 1);
    EXPECT_FALSE(u.view->model()->autoCheckEnabled());
    u.find<QAbstractButton>("autoCheckSwitch")->click();
    EXPECT_TRUE(u.manager->automaticallyChecksForUpdates());
    EXPECT_EQ(u.autoWrites, 2);
}

TEST(UpdatesSettingsPage, VersionAndLastCheckTexts)
{
    Updates u;
    u.start();
    u.open(QStringLiteral("unknown"), QStringLiteral("unknown"));
    EXPECT_EQ(u.find<QLabel>("versionValue")->text(), QStringLiteral("vUnknown (1)"));
    EXPECT_EQ(u.find<QLabel>("lastCheckValue")->text(), QStringLiteral("Never"));
    u.prefs.set(QLatin1String(UpdateManager::lastCheckKey), u.clock.now().addSecs(-3 * 3600 - 5));
    u.open();
    EXPECT_EQ(u.find<QLabel>("versionValue")->text(), QStringLiteral("v2.1.0 (210)"));
    EXPECT_EQ(u.find<QLabel>("lastCheckValue")->text(), QStringLiteral("3 hours ago"));
}

TEST(UpdatesSettingsPage, CheckNowFetchesTheFeedOnceAndNeverUnderThePolicy)
{
    LoopbackTls tls;
    ASSERT_TRUE(tls.isValid());
    tls.trustForClients();
    LoopbackHttpsServer server(tls.serverConfiguration());
    server.route("/appcast.xml", {200, "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Spendlark</title></channel></rss>",
                                  "application/rss+xml"});
    const auto feedRequests = [&] {
        int n = 0;
        for (const QByteArray& r : server.requests())
            n += r.startsWith("GET /appcast.xml ");
        return n;
    };
    {
        Updates u;
        u.feed = server.url(QStringLiteral("/appcast.xml"));
        u.start();
        u.open();
        u.find<QAbstractButton>("checkNowButton")->click();
        ASSERT_TRUE(waitUntil([&] { return u.manager->session().stage == UpdateManager::Stage::upToDate; }, 15000));
        EXPECT_EQ(feedRequests(), 1);
    }
    {
        Updates u;
        u.feed = server.url(QStringLiteral("/appcast.xml"));
        u.prefs.setForced(QStringLiteral("AllowCheckForUpdates"), false);
        u.start();
        u.open();
        EXPECT_FALSE(u.find("checkNowButton")->isEnabled());
        u.find<QAbstractButton>("checkNowButton")->click();
        u.view->model()->checkNow(); // even asked directly
        QTest::qWait(300);
        EXPECT_EQ(feedRequests(), 1);
        EXPECT_EQ(u.manager->session().stage, UpdateManager::Stage::idle);
    }
}
