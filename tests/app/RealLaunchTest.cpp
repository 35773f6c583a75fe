#include "AppDelegate.h"
#include "AppLog.h"
#include "AppRoot.h"
#include "AppTestSupport.h"
#include "ShellFakes.h"

#include "AppGroupStore.h"
#include "DatabaseManager.h"
#include "MonitorControl.h"
#include "PreferenceStore.h"
#include "ProfileManager.h"
#include "profile/IdentitySettingsView.h"

#include "logging/LogTapCapture.h"
#include "settings/FakeMonitor.h"
#include "settings/PrivateKeyring.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <unistd.h>

// The launch over the program's own stores, in a home and keyring of its own, with a policy
// file forcing the ingest key, the monitor port and the identity; only the neighbours that are
// not part of this build are fakes.
TEST(RealLaunch, ManagedValuesReachTheKeyringTheGroupStoreAndTheDatabase)
{
    if (!PrivateKeyring::inside()) {
        QByteArray output;
        ASSERT_EQ(PrivateKeyring::run(QStringLiteral("RealLaunch.ManagedValuesReachTheKeyringTheGroupStoreAndTheDatabase"), &output), 0)
            << output.constData();
        return;
    }
    const QString policy = qEnvironmentVariable("HOME") + QStringLiteral("/managed.json");
    {
        QFile f(policy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"SpendlarkIngestApiKey": " managed-k3y \n", "SpendlarkMonitorPort": 9443,
                    "SpendlarkUserName": "Ada Lovelace", "SpendlarkDepartment": "Research"})");
    }
    qputenv("SPENDLARK_POLICY_FILE", policy.toLocal8Bit());
    PreferenceStore::shared().set(QStringLiteral("hasShownWizardOnce"), true);
    PreferenceStore::shared().set(QStringLiteral("hasCompletedSetup"), true);

    LogTapCapture<AppLog> log;
    ShellJournal journal;
    QTemporaryDir certs;
    TestMonitor monitor{journal};
    FakeTrustSeam trust{journal, certs.path()};
    trust.trusted = false;
    FakeExtension extension{journal};
    TestHubs hubs{journal};
    FakeWizard wizard;
    IdentityFieldEditor editor{nullptr};
    FakeMonitor control;
    QThreadPool pool;

    AppRoot root;
    MonitorControl::install(&control);
    const auto live = root.delegateServices({QStringLiteral("spendlark")});
    AppDelegate::Services s{live.defaults, live.sharedData, live.profiles, live.database, live.installHistory, live.taxonomy,
                            live.secrets, control, live.cliCredentials, monitor.parts(), trust, extension, editor, live.activation,
                            live.sleepWake, pool, live.clock};
    s.makeMenuBar = [&hubs] { return hubs.make(); };
    s.makeSetupWizardView = [&wizard](std::function<void()> dismiss) { return wizard.makeSetupWizardView(std::move(dismiss)); };
    s.appGroup = live.appGroup;
    s.installStorageServices = live.installStorageServices;
    s.unlockSecretStore = live.unlockSecretStore;
    s.moveLegacySessionKeys = live.moveLegacySessionKeys;
    s.startChatGPTUsage = live.startChatGPTUsage;
    s.schedule = [](std::chrono::milliseconds, std::function<void()>) {};
    s.quitApplication = live.quitApplication;
    s.demoSchemaPath = live.demoSchemaPath;
    s.appIconPath = live.appIconPath;
    s.arguments = live.arguments;
    AppDelegate delegate(std::move(s));
    delegate.applicationDidFinishLaunching();
    ASSERT_TRUE(waitUntil([&] { return delegate.isLaunchComplete(); }, 30000));
    pool.waitForDone();
    ASSERT_TRUE(waitUntil([&] { return journal.contains(QStringLiteral("certHealth.start")); }));

    EXPECT_EQ(journal.all().first(), QStringLiteral("lifecycle app-start reason=- pid=%1 exit=-").arg(::getpid()));

    QProcess lookup;
    lookup.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("service"), QStringLiteral("com.spendlark.secrets"),
                                                 QStringLiteral("account"), QStringLiteral("ingest-api-key")});
    ASSERT_TRUE(lookup.waitForFinished(10000));
    EXPECT_EQ(lookup.readAllStandardOutput(), "managed-k3y");
    EXPECT_EQ(control.ingestKeyChanges, 1);

    ASSERT_NE(AppGroupStore::shared(), nullptr);
    EXPECT_EQ(AppGroupStore::shared()->integer(QStringLiteral("monitorPort")), 9443);
    EXPECT_TRUE(log.contains(QStringLiteral("AppDelegate: MDM monitor port override: 9443")));

    ASSERT_TRUE(waitUntil([&] { return journal.contains(QStringLiteral("lifecycle identity-rewritten reason=identity rewritten: 2 attributes pid=- exit=-")); }))
        << journal.all().join(QLatin1Char('\n')).toStdString();
    const auto rows = DatabaseManager::shared().query(QStringLiteral("SELECT attribute, value FROM active_profile_identity ORDER BY attribute"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(QStringLiteral("attribute")).toString(), QStringLiteral("department"));
    EXPECT_EQ(rows[0].value(QStringLiteral("value")).toString(), QStringLiteral("Research"));
    EXPECT_EQ(rows[1].value(QStringLiteral("attribute")).toString(), QStringLiteral("user_name"));
    EXPECT_EQ(rows[1].value(QStringLiteral("value")).toString(), QStringLiteral("Ada Lovelace"));
    EXPECT_TRUE(log.contains(QStringLiteral("AppDelegate: active_profile_identity rewritten (2 attributes)")));
    EXPECT_EQ(ProfileManager::shared().activeProfile()->userName, QStringLiteral("Ada Lovelace"));

    MonitorControl::install(nullptr);
}
