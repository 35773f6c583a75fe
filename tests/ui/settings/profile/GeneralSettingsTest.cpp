#include "AppEvents.h"
#include "DailyBudgetCard.h"
#include "GeneralSettingsView.h"
#include "NotificationControls.h"
#include "NotificationManager.h"
#include "FreedesktopNotificationCenter.h"
#include "Scheduler.h"
#include "DatabaseManager.h"

#include "hub/NotificationServerFixture.h"
#include "settings/ProfileManagerFixture.h"
#include "support/WaitUntil.h"

#include <QComboBox>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class RecordingPlayer final : public SoundPlayer
{
public:
    QStringList played;
    void playEvent(const QString& eventId) override { played << eventId; }
};

class AnsweringPermission final : public NotificationPermission
{
public:
    bool authorised = true;
    int checks = 0;
    void checkAuthorised(QObject*, std::function<void(bool)> done) override
    {
        ++checks;
        done(authorised);
    }
};

// A database of the test's own with the shipped migrations.
struct TempDatabase {
    QTemporaryDir dir;
    DatabaseManager db{dir.path() + QStringLiteral("/Spendlark/spendlark.db"), QStringLiteral(SL_BUILD_DIR "/share/spendlark/migrations")};
    TempDatabase() { db.open(); }
};

struct GeneralFixture {
    ProfileManagerFixture f;
    TempDatabase database;
    BudgetService budgets{database.db, f.clock};
    AnsweringPermission permission;
    RecordingPlayer player;
    QTemporaryDir soundDir;
    SoundLibrary sounds{soundDir.path(), player};
    int alerts = 0;

    GeneralFixture()
    {
        const Profile a(QStringLiteral("A"), f.clock.now());
        f.seed({a}, a.id);
        f.manager->loadProfiles();
    }
    GeneralSettingsView::Services services(NotificationPermission* with = nullptr, std::function<void()> alert = {})
    {
        GeneralSettingsView::Services s;
        s.manager = f.manager.get();
        s.budgets = &budgets;
        s.permission = with ? with : &permission;
        s.sendEnabledAlert = alert ? alert : [this] { ++alerts; };
        s.sounds = &sounds;
        return s;
    }
    const Profile& stored() { return f.manager->profiles()[0]; }
};

struct PostCounter {
    QObject context;
    int count = 0;
    explicit PostCounter(const QString& name) { AppEvents::shared().observe(name, &context, [this] { ++count; }); }
};

} // namespace

TEST(GeneralSettings, DraggingTheSliderWritesEachStepAndOnlyTheInterval)
{
    GeneralFixture g;
    GeneralSettingsView view(g.services());
    auto* slider = view.findChild<QSlider*>(QStringLiteral("refreshSlider"));
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->value() * 10, 30);
    slider->setValue(1);
    // Another part of the program stores usage meanwhile; the slider must not write it back.
    g.f.manager->updateChatGPTTokenSet(QStringLiteral("renewed"), g.stored().id);
    QList<double> written;
    QObject context;
    QObject::connect(g.f.manager.get(), &ProfileManager::profilesChanged, &context,
                     [&] { written << g.f.manager->profiles()[0].refreshInterval; });
    slider->setSliderDown(true);
    for (int step = 2; step <= 6; ++step)
        slider->setValue(step);
    slider->setSliderDown(false);
    EXPECT_EQ(written, (QList<double>{20, 30, 40, 50, 60}));
    EXPECT_EQ(g.f.stored()[0].refreshInterval, 60);
    EXPECT_EQ(g.f.stored()[0].openAITokenSetJSON, QStringLiteral("renewed"));
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("refreshLabel"))->text(), QStringLiteral("Refresh every 60 seconds"));
    EXPECT_EQ(GeneralSettingsModel::sliderSeconds(55), 60);
    EXPECT_EQ(GeneralSettingsModel::sliderSeconds(3), 10);
    EXPECT_EQ(GeneralSettingsModel::refreshSeconds(45.9), 45);
}

TEST(GeneralSettings, NotificationsOnSendTheConfirmationOnlyWhenAServerAnswers)
{
    FakeNotificationServer server;
    ASSERT_TRUE(server.isReady());
    GeneralFixture g;
    ManualClock clock(QDateTime::fromSecsSinceEpoch(1'760'000'000, Qt::UTC));
    ManualScheduler scheduler(clock);
    FreedesktopNotificationCenter center(server.bus().connection(), g.f.defaults, clock, scheduler);
    NotificationManager notifications(center, g.f.defaults, clock, scheduler);
    BusNotificationPermission withServer(server.bus().connection());
    g.f.manager->updateProfile(g.stored().id, [](Profile& p) { p.notificationSettings.enabled = false; });

    GeneralSettingsModel model(*g.f.manager, withServer,
                               [&] { notifications.sendSimpleAlert(NotificationManager::AlertType::notificationsEnabled); });
    model.setNotificationsEnabled(true);
    EXPECT_TRUE(g.stored().notificationSettings.enabled);
    ASSERT_TRUE(server.waitForCalls("Notify", 1));

    // A bus without a notification server: the setting is stored, nothing is sent.
    PrivateBus empty;
    ASSERT_TRUE(empty.isUp());
    BusNotificationPermission without(empty.connection());
    int sent = 0;
    GeneralSettingsModel silent(*g.f.manager, without, [&] { ++sent; });
    silent.setNotificationsEnabled(false);
    silent.setNotificationsEnabled(true);
    QTest::qWait(300);
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(g.stored().notificationSettings.enabled);
    EXPECT_EQ(server.notifies().size(), 1u);
}

TEST(GeneralSettings, NotificationControlsWriteTheirOneFieldAndHideWithTheSwitch)
{
    GeneralFixture g;
    GeneralSettingsView view(g.services());
    auto* details = view.findChild<QWidget*>(QStringLiteral("notificationDetails"));
    ASSERT_TRUE(details);
    EXPECT_TRUE(details->isVisibleTo(&view));
    view.model()->setThreshold90Enabled(false);
    view.model()->setCustomThresholds({60, 20});
    view.model()->setSoundName(QStringLiteral("bell"));
    view.model()->setNotificationsEnabled(false);
    EXPECT_FALSE(details->isVisibleTo(&view));
    const NotificationSettings s = g.f.stored()[0].notificationSettings;
    EXPECT_FALSE(s.enabled);
    EXPECT_TRUE(s.threshold75Enabled);
    EXPECT_FALSE(s.threshold90Enabled);
    EXPECT_EQ(s.customThresholds, (QList<int>{60, 20}));
    EXPECT_EQ(s.soundName, QStringLiteral("bell"));
    EXPECT_EQ(g.permission.checks, 0) << "turning off asks nothing";
    view.model()->setNotificationsEnabled(true);
    EXPECT_EQ(g.alerts, 1);
}

TEST(NotificationSounds, TheMenuListsOgaNamesSortedAndPreviewPlaysOnlySafeNames)
{
    GeneralFixture g;
    for (const char* name : {"a.oga", "B.oga", "x.OGA", "y.wav", "bad name.oga"}) {
        QFile file(g.soundDir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(g.sounds.systemSounds(), (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("bad name")}));

    auto sound = Binding<QString>::stored(QStringLiteral("default"));
    NotificationSoundPicker picker(g.sounds, sound);
    QComboBox* menu = picker.menu();
    EXPECT_EQ(menu->itemData(0).toString(), QStringLiteral("default"));
    EXPECT_EQ(menu->itemData(menu->count() - 1).toString(), QStringLiteral("none"));
    EXPECT_EQ(menu->itemData(2).toString(), QStringLiteral("B"));

    for (const char* name : {"none", "default", "a", "bad name", "missing", "../a", "a\n"})
        g.sounds.previewSound(QString::fromLatin1(name));
    EXPECT_EQ(g.player.played, (QStringList{QStringLiteral("message-new-instant"), QStringLiteral("a")}));
}

TEST(DailyBudgets, AmountsStoreOnlyWhenValidAndPostOnlyWhenWritten)
{
    GeneralFixture g;
    BudgetCardModel card(g.budgets);
    PostCounter posts(QString(AppEvents::menuBarIconConfigChanged));

    for (const char* bad : {"0", "-5", "1,000", "$5", "inf", "0x10", "   "}) {
        card.setGlobalBudgetText(QString::fromLatin1(bad));
        card.saveGlobalBudget();
    }
    EXPECT_TRUE(g.budgets.fetchAll().empty());
    card.setGlobalBudgetText(QStringLiteral(" 50 "));
    card.saveGlobalBudget();
    ASSERT_EQ(g.budgets.fetchAll().size(), 1u);
    EXPECT_EQ(g.budgets.fetchAll()[0].budgetAmount, 50.0);
    EXPECT_EQ(g.budgets.fetchAll()[0].periodType, QStringLiteral("daily"));
    EXPECT_EQ(card.globalBudgetText(), QStringLiteral(" 50 ")) << "the field keeps the text";

    g.budgets.setKeyBudget(7, QStringLiteral("sk-ant-a"));
    g.budgets.setGlobalBudget(50.5);
    card.refreshBudgetState();
    EXPECT_EQ(card.globalBudgetText(), QStringLiteral("50.5"));
    card.saveGlobalBudget();
    EXPECT_EQ(g.budgets.globalBudget(), 50.5);

    QCoreApplication::processEvents();
    const int before = posts.count;
    card.clearGlobalBudget();
    QCoreApplication::processEvents();
    EXPECT_EQ(posts.count, before + 1);
    EXPECT_EQ(g.budgets.globalBudget(), std::nullopt);
    ASSERT_EQ(g.budgets.fetchAll().size(), 1u);
    EXPECT_EQ(g.budgets.fetchAll()[0].keyPattern, QStringLiteral("sk-ant-a"));

    // A write the database refuses is not announced.
    g.database.db.execute(QStringLiteral("DROP TABLE budget_config"));
    card.setGlobalBudgetText(QStringLiteral("10"));
    card.saveGlobalBudget();
    QCoreApplication::processEvents();
    EXPECT_EQ(posts.count, before + 1);
}

namespace {

// Counts the keyring calls a save makes.
class CountingSecrets final : public SecretStore
{
public:
    InMemorySecretStore inner;
    int writes = 0;
    int removes = 0;
    QString read(const QString& name) override { return inner.read(name); }
    void write(const QString& name, const QString& value) override
    {
        ++writes;
        inner.write(name, value);
    }
    void remove(const QString& name) override
    {
        ++removes;
        inner.remove(name);
    }
    bool exists(const QString& name) override { return inner.exists(name); }
    void deleteAll() override { inner.deleteAll(); }
};

} // namespace

TEST(GeneralSettings, ASliderStepWritesNoSecretThatDidNotChange)
{
    CountingSecrets secrets;
    ProfileManagerFixture f([](const Profile& p) { return p; }, &secrets);
    QList<Profile> list;
    for (int i = 0; i < 10; ++i) {
        Profile p(QStringLiteral("P%1").arg(i), f.clock.now());
        p.claudeSessionKey = QStringLiteral("sk-ant-sid01-%1").arg(i);
        p.apiSessionKey = QStringLiteral("sk-ant-api-%1").arg(i);
        p.cliCredentialsJSON = QStringLiteral("{}");
        p.openAITokenSetJSON = QStringLiteral("{}");
        list << p;
    }
    f.seed(list, list[0].id);
    f.manager->loadProfiles();
    secrets.writes = secrets.removes = 0;
    f.manager->updateRefreshInterval(60, list[0].id);
    f.manager->updateRefreshInterval(70, list[0].id);
    EXPECT_EQ(secrets.writes + secrets.removes, 0);

    // A changed secret is still written, and only that one.
    f.manager->updateChatGPTTokenSet(QStringLiteral("{\"renewed\":true}"), list[3].id);
    EXPECT_EQ(secrets.writes, 1);
    EXPECT_EQ(secrets.inner.read(SecretIdentifier::openAITokenSet(list[3].id)), QStringLiteral("{\"renewed\":true}"));
    // A secret removed behind the store's back is not known to it; a fresh load learns it.
    secrets.inner.remove(SecretIdentifier::apiSessionKey(list[5].id));
    f.manager->loadProfiles();
    EXPECT_EQ(f.manager->profiles()[5].apiSessionKey, std::nullopt);
}
