#include "DelegateHarness.h"

#include "AppEvents.h"
#include "IniPreferenceStore.h"
#include "QuitReason.h"
#include "SleepWakeMonitor.h"
#include "settings/TestPolicyFile.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSaveFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

void writePolicy(const QString& path, const QByteArray& json)
{
    QSaveFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(json);
    ASSERT_TRUE(f.commit());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

TEST(ManagedPort, APolicyReplacedAtRunTimeReachesTheGroupStoreAtOnce)
{
    DelegateHarness h;
    const QString policy = h.dir.filePath(QStringLiteral("managed.json"));
    const TestPolicyFile named(policy);
    writePolicy(policy, R"({"SpendlarkMonitorPort": 9443})");
    IniPreferenceStore prefs(h.dir.filePath(QStringLiteral("prefs.conf")), policy);
    h.defaults = &prefs;
    AppDelegate delegate(h.services());

    AppDelegate::bridgeManagedPortToSharedDefaults(prefs, &h.appGroup);
    EXPECT_EQ(h.appGroup.integer(QStringLiteral("monitorPort")), 9443);
    delegate.wireTaxonomySyncTriggers();
    EXPECT_TRUE(delegate.observingTaxonomyKey());

    writePolicy(policy, R"({"SpendlarkMonitorPort": 9555})");
    ASSERT_TRUE(waitUntil([&] { return h.appGroup.integer(QStringLiteral("monitorPort")) == 9555; }));
    EXPECT_TRUE(h.log.contains(QStringLiteral("AppDelegate: MDM monitor port override: 9555")));
    EXPECT_FALSE(h.journal.contains(QStringLiteral("stopMonitor"))) << "the port is used from the monitor's next start";

    // Withdrawn: the last bridged port stays.
    writePolicy(policy, R"({})");
    ASSERT_TRUE(waitUntil([&] { return !prefs.isForced(QStringLiteral("SpendlarkMonitorPort")); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(h.appGroup.integer(QStringLiteral("monitorPort")), 9555);
}

TEST(ManagedPort, OnlyAForcedPortFrom1To65535IsBridged)
{
    const struct {
        QVariant value;
        bool forced;
        bool bridged;
    } cases[] = {
        {9443, true, true}, {1, true, true}, {65535, true, true}, {0, true, false}, {-1, true, false},
        {70000, true, false}, {QStringLiteral("abc"), true, false}, {9443, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString() + (c.forced ? " forced" : " stored"));
        DelegateHarness h;
        if (c.forced)
            h.profiles.defaults.setForced(QStringLiteral("SpendlarkMonitorPort"), c.value);
        else
            h.profiles.defaults.set(QStringLiteral("SpendlarkMonitorPort"), c.value);
        AppDelegate::bridgeManagedPortToSharedDefaults(h.profiles.defaults, &h.appGroup);
        EXPECT_EQ(h.appGroup.contains(QStringLiteral("monitorPort")), c.bridged);
        EXPECT_EQ(h.log.anyContains(QStringLiteral("MDM monitor port override")), c.bridged);
    }
    // A store that does not open: nothing written, the line still logged.
    DelegateHarness h;
    h.profiles.defaults.setForced(QStringLiteral("SpendlarkMonitorPort"), 9443);
    AppDelegate::bridgeManagedPortToSharedDefaults(h.profiles.defaults, nullptr);
    EXPECT_TRUE(h.log.contains(QStringLiteral("AppDelegate: MDM monitor port override: 9443")));
}

TEST(IdentitySync, RewritesTheDatabaseAndRecordsItOnlyWhenTheSyncSucceeded)
{
    DelegateHarness h;
    h.database.open();
    h.profiles.manager->loadProfiles();
    const QString name = h.profiles.manager->activeProfile()->name;
    AppDelegate delegate(h.services());
    h.profiles.defaults.setForced(QStringLiteral("SpendlarkUserName"), QStringLiteral("Ada"));
    h.profiles.defaults.setForced(QStringLiteral("SpendlarkDepartment"), QString());
    h.profiles.defaults.set(QStringLiteral("taxonomy"),
                            QVariantMap{{QStringLiteral("rules"), QVariantList{QVariantMap{{QStringLiteral("match_attribute"), QStringLiteral("user_name")},
                                                                                             {QStringLiteral("match_value"), QStringLiteral("Ada")},
                                                                                             {QStringLiteral("categories"), QStringList{QStringLiteral("eng")}}}}}});
    delegate.syncIdentityTaxonomy();
    EXPECT_TRUE(h.log.contains(QStringLiteral("AppDelegate: ingested managed identity into profile '") + name + QLatin1Char('\'')));
    EXPECT_EQ(h.profiles.manager->activeProfile()->userName, QStringLiteral("Ada"));
    EXPECT_FALSE(h.profiles.manager->activeProfile()->department) << "an empty forced department is ignored";
    EXPECT_EQ(h.journal.all(), QStringList{"lifecycle identity-rewritten reason=identity rewritten: 1 attributes pid=- exit=-"});
    const auto identity = h.database.query(QStringLiteral("SELECT attribute, value FROM active_profile_identity"));
    ASSERT_EQ(identity.size(), 1u);
    EXPECT_EQ(identity[0].value(QStringLiteral("value")).toString(), QStringLiteral("Ada"));
    EXPECT_EQ(h.database.query(QStringLiteral("SELECT * FROM identity_taxonomy_rules")).size(), 1u);

    // Nothing to ingest the second time; the sync still runs and is recorded.
    h.log.clear();
    delegate.syncIdentityTaxonomy();
    EXPECT_FALSE(h.log.anyContains(QStringLiteral("ingested managed identity")));
    EXPECT_EQ(h.journal.count(QStringLiteral("lifecycle identity-rewritten reason=identity rewritten: 1 attributes pid=- exit=-")), 2);

    // A rule set that does not parse: logged, not recorded, tables left as they were.
    h.profiles.defaults.set(QStringLiteral("taxonomy"), QVariantMap{{QStringLiteral("rules"), QStringLiteral("not a list")}});
    delegate.syncIdentityTaxonomy();
    EXPECT_TRUE(h.log.contains(QStringLiteral("AppDelegate: Identity taxonomy sync failed")));
    EXPECT_EQ(h.journal.all().size(), 2);
    EXPECT_EQ(h.database.query(QStringLiteral("SELECT * FROM active_profile_identity")).size(), 1u);
}

TEST(IdentitySync, ATaxonomyChangeSyncsAgainOnTheMainThreadAndNoProfileRecordsZero)
{
    DelegateHarness h;
    h.database.open();
    AppDelegate delegate(h.services());
    delegate.wireTaxonomySyncTriggers();
    h.profiles.defaults.set(QStringLiteral("taxonomy"), QVariantMap{{QStringLiteral("rules"), QVariantList{}}});
    EXPECT_TRUE(h.journal.all().isEmpty()) << "queued, not run inside the change";
    ASSERT_TRUE(waitUntil([&] { return !h.journal.all().isEmpty(); }));
    EXPECT_EQ(h.journal.all(), QStringList{"lifecycle identity-rewritten reason=identity rewritten: 0 attributes pid=- exit=-"});
}

TEST(SleepWake, LogindPrepareForSleepIsRecordedAsSleepAndWake)
{
    // A bus of our own, with a stand-in for logind on it.
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    ASSERT_TRUE(bus.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    {
        QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("sleep-client"));
        QDBusConnection login1 = QDBusConnection::connectToBus(address, QStringLiteral("fake-login1"));
        ASSERT_TRUE(client.isConnected() && login1.isConnected());
        ASSERT_TRUE(login1.registerService(QStringLiteral("org.freedesktop.login1")));

        DelegateHarness h;
        SleepWakeMonitor monitor(client);
        ASSERT_TRUE(monitor.isSubscribed());
        h.sleepWake = &monitor;
        AppDelegate delegate(h.services());
        delegate.wireSleepWakeObservers();

        for (bool start : {true, false}) {
            auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForSleep"));
            signal << start;
            ASSERT_TRUE(login1.send(signal));
            ASSERT_TRUE(waitUntil([&] { return h.journal.all().size() == (start ? 1 : 2); }));
        }
        // A sender that is not logind is not heard.
        auto forged = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
                                                 QStringLiteral("PrepareForSleep"));
        forged << true;
        client.send(forged);
        QThread::msleep(100);
        QCoreApplication::processEvents();
        EXPECT_EQ(h.journal.all(), (QStringList{"lifecycle sleep reason=- pid=- exit=-", "lifecycle wake reason=- pid=- exit=-"}));
        EXPECT_TRUE(h.log.contains(QStringLiteral("AppDelegate: willSleepNotification — recording sleep")));
        EXPECT_TRUE(h.log.contains(QStringLiteral("AppDelegate: didWakeNotification — recording wake")));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("sleep-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-login1"));
    // Stopped, not killed: a killed daemon leaves its socket behind.
    bus.terminate();
    bus.waitForFinished();
}
