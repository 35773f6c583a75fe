#include "FreedesktopNotificationCenter.h"
#include "HubLog.h"
#include "IniPreferenceStore.h"
#include "NotificationManager.h"
#include "Scheduler.h"

#include "hub/NotificationServerFixture.h"
#include "logging/LogTapCapture.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using nlohmann::json;
using Type = NotificationManager::AlertType;

namespace {

const QDateTime start = QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC);

struct Notifications {
    explicit Notifications(bool markup = false) : server(markup)
    {
        prefs = std::make_unique<IniPreferenceStore>(dir.filePath(QStringLiteral("prefs.conf")));
        startApp();
    }
    // A fresh centre and manager over the same preference file: what a restart keeps.
    void startApp()
    {
        manager.reset();
        center.reset();
        center = std::make_unique<FreedesktopNotificationCenter>(server.bus().connection(), *prefs, clock, scheduler);
        manager = std::make_unique<NotificationManager>(*center, *prefs, clock, scheduler);
        manager->beep = [this] { ++beeps; };
    }

    ClaudeUsage usage(double percentage, QDateTime reset = {}) const
    {
        ClaudeUsage u;
        u.sessionPercentage = percentage;
        u.sessionResetTime = reset.isValid() ? reset : clock.now().addSecs(2 * 3600);
        return u;
    }

    // Checks, then waits until every alert it sent has its answer.
    void check(double percentage, const NotificationSettings& settings = {}, const QString& profile = QStringLiteral("Work"))
    {
        manager->checkAndNotify(usage(percentage), profile, settings);
        EXPECT_TRUE(settle()) << "a notification got no answer";
    }
    // Waits until every notification sent has the server's answer and its completion has run.
    [[nodiscard]] bool settle()
    {
        return QTest::qWaitFor([&] { return !center->hasDeliveriesInFlight(); }, 10000);
    }
    // For the checks that a call the centre does not wait on is never made: gives one time to
    // arrive.
    static void pause() { QTest::qWait(150); }

    QStringList notifiedTitles() const
    {
        QStringList out;
        for (const json& call : server.notifies())
            out << QString::fromStdString(call["summary"].get<std::string>());
        return out;
    }
    QSet<QString> sent() const { return manager->sentNotifications(); }

    FakeNotificationServer server;
    QTemporaryDir dir;
    std::unique_ptr<IniPreferenceStore> prefs;
    ManualClock clock{start};
    ManualScheduler scheduler{clock};
    std::unique_ptr<FreedesktopNotificationCenter> center;
    std::unique_ptr<NotificationManager> manager;
    int beeps = 0;
};

NotificationSettings customOnly(QList<int> thresholds)
{
    NotificationSettings s;
    s.threshold75Enabled = s.threshold90Enabled = s.threshold95Enabled = false;
    s.customThresholds = std::move(thresholds);
    return s;
}

} // namespace

TEST(NotificationManager, RaisesEachThresholdOnceWithItsTexts)
{
    Notifications n;
    ASSERT_TRUE(n.server.isReady());
    n.check(80);
    n.check(92);
    n.check(96);
    n.check(97);

    EXPECT_EQ(n.sent(), (QSet<QString>{"Work_session_info_75", "Work_session_warning_90", "Work_session_critical_95"}));
    const auto calls = n.server.notifies();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(n.notifiedTitles(), (QStringList{"Work - Usage Info", "Work - " + NotificationManager::title(Type::sessionWarning),
                                               "Work - " + NotificationManager::title(Type::sessionCritical)}));
    const json& first = calls.front();
    EXPECT_EQ(first["body"], "You've used 80.0% of your session limit. Resets in 2 hours");
    EXPECT_EQ(first["app_name"], "Spendlark");
    EXPECT_EQ(first["actions"].front(), "default");
    EXPECT_EQ(first["hints"]["x-spendlark-category"], "USAGE_ALERT");
    EXPECT_EQ(first["hints"]["sound-name"], "message-new-instant");
}

TEST(NotificationManager, AlertsOnlyTheHighestThresholdReached)
{
    Notifications n;
    ASSERT_TRUE(n.server.isReady());
    struct Case {
        const char* profile;
        NotificationSettings settings;
        double percentage;
        QString expected;
    };
    NotificationSettings only75;
    only75.threshold90Enabled = only75.threshold95Enabled = false;
    const Case cases[] = {
        {"Jump", NotificationSettings{}, 96, "Jump_session_critical_95"},
        {"Only75", only75, 99, "Only75_session_info_75"},
        {"Custom93", customOnly({93}), 93.5, "Custom93_session_warning_93"},
        {"Custom50", customOnly({50}), 60, "Custom50_session_info_50"},
    };
    for (const Case& c : cases) {
        n.check(c.percentage, c.settings, QString::fromLatin1(c.profile));
        QStringList ofProfile;
        for (const QString& id : n.sent())
            if (id.startsWith(QLatin1String(c.profile) + QLatin1Char('_')))
                ofProfile << id;
        EXPECT_EQ(ofProfile, QStringList{c.expected}) << c.profile;
    }
}

TEST(NotificationManager, ResetClearsOnlyThatProfilesAlerts)
{
    Notifications n;
    ASSERT_TRUE(n.server.isReady());
    n.prefs->set(QStringLiteral("sentNotifications"),
                 QStringList{"Work_session_info_75", "Workshop_session_info_75", "Work_2_session_warning_90"});
    n.check(64);
    n.manager->checkAndNotify(n.usage(64, n.clock.now().addSecs(-60)), QStringLiteral("Work"), {});
    ASSERT_TRUE(n.settle());

    EXPECT_EQ(n.sent(), (QSet<QString>{"Work_session_reset_0", "Workshop_session_info_75", "Work_2_session_warning_90"}));
    ASSERT_EQ(n.server.notifies().size(), 1u); // the reset, and no threshold alert with it
    EXPECT_EQ(n.notifiedTitles().front(), "Work - " + NotificationManager::title(Type::sessionReset));
}

TEST(NotificationManager, DisabledSettingsPostNothingAndKeepThePreviousPercentage)
{
    Notifications n;
    ASSERT_TRUE(n.server.isReady());
    NotificationSettings off;
    off.enabled = false;
    n.check(64);
    n.manager->checkAndNotify(n.usage(64, n.clock.now().addSecs(-60)), QStringLiteral("Work"), off);
    ASSERT_TRUE(n.settle());
    EXPECT_TRUE(n.server.notifies().empty());
    // 64 % is still the previous figure, so the next enabled check sees the reset.
    n.manager->checkAndNotify(n.usage(64, n.clock.now().addSecs(-60)), QStringLiteral("Work"), {});
    ASSERT_TRUE(n.settle());
    EXPECT_TRUE(n.sent().contains("Work_session_reset_0"));
}

TEST(NotificationManager, SentAlertsSurviveARestart)
{
    Notifications n;
    ASSERT_TRUE(n.server.isReady());
    n.check(92);
    n.startApp();
    n.check(92);
    EXPECT_EQ(n.server.notifies().size(), 1u);
    EXPECT_EQ(n.sent(), QSet<QString>{"Work_session_warning_90"});
}

TEST(NotificationManager, ARefusedAlertIsNotRecordedAndComesAgain)
{
    Notifications n;
    ASSERT_TRUE(n.server.isReady());
    n.server.control(QStringLiteral("FailNext"), {1});
    n.check(80);
    EXPECT_TRUE(n.sent().isEmpty());
    EXPECT_EQ(n.server.calls("NotifyRefused").size(), 1u);
    n.check(80);
    EXPECT_EQ(n.sent(), QSet<QString>{"Work_session_info_75"});
}

TEST(NotificationManager, SoundNamesBecomeHintsNeverPaths)
{
    Notifications n;
    ASSERT_TRUE(n.server.isReady());
    const std::tuple<const char*, const char*, json, int> cases[] = {
        {"Silent", "none", json{{"suppress-sound", true}}, 0},
        {"Themed", "bell-ring_2.0", json{{"sound-name", "bell-ring_2.0"}}, 0},
        {"Path", "../../usr/share/sounds/x.oga", json{{"suppress-sound", true}}, 1},
        {"Option", "--volume=100", json{{"suppress-sound", true}}, 2},
    };
    for (const auto& [profile, sound, hint, beepsAfter] : cases) {
        NotificationSettings s;
        s.soundName = QString::fromLatin1(sound);
        n.check(80, s, QString::fromLatin1(profile));
        json hints = n.server.notifies().back()["hints"];
        hints.erase("x-spendlark-category");
        EXPECT_EQ(hints, hint) << sound;
        EXPECT_EQ(n.beeps, beepsAfter) << sound;
    }
}

TEST(NotificationManager, SuccessNoticeShowsAfterATickAndClosesTwoSecondsLater)
{
    Notifications n;
    ASSERT_TRUE(n.server.isReady());
    n.manager->sendSuccessNotification();
    ASSERT_TRUE(n.settle());
    EXPECT_TRUE(n.server.notifies().empty());
    n.scheduler.advance(100ms);
    ASSERT_TRUE(n.server.waitForCalls("Notify", 1));
    const json shown = n.server.notifies().front();
    EXPECT_EQ(shown["summary"], "Spendlark Updated");
    EXPECT_EQ(shown["body"], "Successfully loaded usage data");
    EXPECT_EQ(shown["hints"]["suppress-sound"], true);
    n.scheduler.advance(1800ms);
    n.pause();
    EXPECT_TRUE(n.server.calls("CloseNotification").empty());
    n.scheduler.advance(100ms);
    ASSERT_TRUE(n.server.waitForCalls("CloseNotification", 1));
    EXPECT_EQ(n.server.calls("CloseNotification").front()["id"], shown["id"]);
}

TEST(NotificationManager, RecoveryClosesTheAttentionNotice)
{
    Notifications n;
    ASSERT_TRUE(n.server.isReady());
    n.manager->sendCertHealthAttentionNotification();
    ASSERT_TRUE(n.server.waitForCalls("Notify", 1));
    n.manager->sendCertHealthRecoveredNotification();
    ASSERT_TRUE(n.server.waitForCalls("Notify", 2));
    ASSERT_TRUE(n.server.waitForCalls("CloseNotification", 1));
    const auto notifies = n.server.notifies();
    ASSERT_EQ(notifies.size(), 2u);
    EXPECT_EQ(n.server.calls("CloseNotification").front()["id"], notifies[0]["id"]);
    EXPECT_EQ(notifies[0]["body"], "AI telemetry isn't being captured. Click to fix.");
    EXPECT_EQ(notifies[1]["body"], "AI telemetry is being captured again. Click to see next steps.");
    EXPECT_EQ(notifies[1]["summary"], "Spendlark");
    EXPECT_FALSE(notifies[1]["hints"].contains("x-spendlark-category"));
}

TEST(NotificationManager, StatusChangesNeedTheGlobalSwitchAndShowTheTextAsWritten)
{
    Notifications n(/*markup*/ true);
    ASSERT_TRUE(n.server.isReady());
    LogTapCapture<HubLog> log;
    n.manager->sendStatusChangeNotification({ClaudeStatus::StatusIndicator::minor, QStringLiteral("Degraded")}, true);
    ASSERT_TRUE(n.settle());
    EXPECT_TRUE(n.server.notifies().empty());

    n.prefs->set(QStringLiteral("notificationsEnabled"), true);
    n.manager->sendStatusChangeNotification({ClaudeStatus::StatusIndicator::none, QStringLiteral("All good")}, false);
    n.manager->sendStatusChangeNotification(
        {ClaudeStatus::StatusIndicator::minor, QStringLiteral("Slow <api> & console")}, true);
    ASSERT_TRUE(n.server.waitForCalls("Notify", 2));
    EXPECT_EQ(n.notifiedTitles(), (QStringList{"Claude API Recovered", "Claude API Status Change"}));
    EXPECT_EQ(n.server.notifies()[1]["body"], "Slow &lt;api&gt; &amp; console");
    EXPECT_EQ(n.server.notifies()[1]["hints"]["x-spendlark-category"], "STATUS_ALERT");

    n.server.control(QStringLiteral("FailNext"), {1});
    n.manager->sendStatusChangeNotification({ClaudeStatus::StatusIndicator::major, QStringLiteral("Down")}, true);
    ASSERT_TRUE(n.settle());
    EXPECT_TRUE(log.contains(QStringLiteral("Failed to send status change notification")));
}

TEST(NotificationManager, SessionKeyExpiryRemindsADayAheadEvenAcrossARestart)
{
    Notifications n;
    ASSERT_TRUE(n.server.isReady());
    n.manager->scheduleSessionKeyExpiryNotification(n.clock.now().addSecs(20 * 3600));
    ASSERT_TRUE(n.server.waitForCalls("Notify", 1));
    EXPECT_EQ(n.server.notifies()[0]["summary"], "API Session Expiring");
    EXPECT_EQ(n.server.notifies()[0]["body"],
              "Your API session key expires soon. Please re-authenticate to avoid interruption.");
    EXPECT_EQ(n.sent(), QSet<QString>{}); // not a profile alert

    // Three days ahead: due at the minute 24 h before expiry.
    const QDateTime expiry = n.clock.now().addSecs(3 * 86400 + 90);
    n.manager->scheduleSessionKeyExpiryNotification(expiry);
    ASSERT_TRUE(n.settle());
    EXPECT_EQ(n.center->pendingIdentifiers(), QStringList{"api_session_key_expiry"});
    n.scheduler.advance(std::chrono::seconds(2 * 86400 + 59));
    ASSERT_TRUE(n.settle());
    EXPECT_EQ(n.server.notifies().size(), 1u);
    n.scheduler.advance(1s);
    ASSERT_TRUE(n.server.waitForCalls("Notify", 2));
    EXPECT_EQ(n.server.notifies()[1]["body"],
              "Your API session key expires tomorrow. Please re-authenticate to avoid interruption.");
    EXPECT_TRUE(n.center->pendingIdentifiers().isEmpty());

    // A reminder whose minute passed while the program was not running shows at the next start.
    n.manager->scheduleSessionKeyExpiryNotification(n.clock.now().addSecs(5 * 86400));
    n.center.reset();
    n.manager.reset();
    n.clock.advance(std::chrono::hours(4 * 24 + 1));
    n.startApp();
    ASSERT_TRUE(n.server.waitForCalls("Notify", 3));
    EXPECT_EQ(n.server.notifies()[2]["summary"], "API Session Expiring");
    EXPECT_FALSE(n.prefs->contains(QStringLiteral("scheduledNotifications")));
}

TEST(NotificationManager, ClicksCountOnlyFromTheServer)
{
    Notifications n;
    ASSERT_TRUE(n.server.isReady());
    QSignalSpy responded(n.manager.get(), &NotificationManager::responded);
    n.manager->sendCertHealthAttentionNotification();
    ASSERT_TRUE(n.server.waitForCalls("Notify", 1));
    const uint id = n.server.notifies().front()["id"];

    // Another client of the bus claims the click, both broadcast and sent straight to us.
    QDBusConnection foreign = n.server.bus().otherConnection(QStringLiteral("foreign"));
    QDBusMessage broadcast = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                       QStringLiteral("org.freedesktop.Notifications"),
                                                       QStringLiteral("ActionInvoked"));
    broadcast << id << QStringLiteral("default");
    foreign.send(broadcast);
    QDBusMessage direct = QDBusMessage::createTargetedSignal(
        n.server.bus().connection().baseService(), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
    direct << id << QStringLiteral("default");
    foreign.send(direct);
    n.pause();
    EXPECT_EQ(responded.count(), 0);

    n.server.control(QStringLiteral("Invoke"), {id, QStringLiteral("default")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return responded.count() == 1; }, 5000));
    EXPECT_EQ(responded.front().front().toString(), QStringLiteral("com.spendlark.CertHealth.attention"));
    QDBusConnection::disconnectFromBus(QStringLiteral("foreign"));
}
