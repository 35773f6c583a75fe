#pragma once

#include "AppDelegate.h"
#include "AppLog.h"
#include "AppTestSupport.h"
#include "ShellFakes.h"

#include "ActivationPolicy.h"
#include "DatabaseManager.h"
#include "IdentityTaxonomy.h"
#include "InMemoryPreferenceStore.h"
#include "InstallHistoryStore.h"
#include "SharedDataStore.h"
#include "SleepWakeMonitor.h"
#include "profile/IdentitySettingsView.h"

#include "logging/LogTapCapture.h"
#include "settings/ProfileManagerFixture.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using AppLogCapture = LogTapCapture<AppLog>;

// A delegate over fake neighbours and its own stores: in-memory preferences and secrets, a
// real database file and install history in a folder of its own, and a manual clock.
struct DelegateHarness {
    struct Scheduled {
        std::chrono::milliseconds delay;
        std::function<void()> task;
    };

    QTemporaryDir dir;
    ShellJournal journal;
    TestMonitor monitor{journal};
    FakeTrustSeam trust{journal, dir.filePath(QStringLiteral("certs"))};
    FakeExtension extension{journal};
    TestHubs hubs{journal};
    FakeWizard wizard;
    // The identity page's editor; a commit shows in the journal as "identity.commit <name>".
    IdentityFieldEditor identityEditor{[this](const QString& userName, const QString&, const std::optional<QUuid>&) {
        journal.add(QStringLiteral("identity.commit ") + userName);
    }};
    ActivationPolicy activation;
    ProfileManagerFixture profiles;
    SharedDataStore sharedData{profiles.defaults, profiles.clock};
    DatabaseManager database{dir.filePath(QStringLiteral("spendlark.db")), QStringLiteral(SL_BUILD_DIR "/share/spendlark/migrations")};
    InstallHistoryStore installHistory{dir.filePath(QStringLiteral("install-history.json")), profiles.defaults, profiles.clock};
    IdentityTaxonomyService taxonomy{profiles.defaults};
    InMemorySecretStore secrets;
    InMemoryPreferenceStore appGroup;
    bool appGroupOpens = true;
    QThreadPool pool;
    // No login manager: the machine never sleeps unless a test gives its own.
    SleepWakeMonitor noSleep{QDBusConnection(QStringLiteral("none"))};
    // What services() hands over; a test may point them elsewhere first.
    PreferenceStore* defaults = &profiles.defaults;
    std::function<QWidget*(std::function<void()>)> makeWizardView = [this](std::function<void()> dismiss) {
        return wizard.makeSetupWizardView(std::move(dismiss));
    };
    SleepWakeMonitor* sleepWake = &noSleep;
    std::vector<Scheduled> scheduled;
    int quitRequests = 0;
    AppLogCapture log;

    AppDelegate::Services services(QStringList arguments = {QStringLiteral("spendlark")})
    {
        AppDelegate::Services s{
            .defaults = *defaults,
            .sharedData = sharedData,
            .profiles = *profiles.manager,
            .database = database,
            .installHistory = installHistory,
            .taxonomy = taxonomy,
            .secrets = secrets,
            .monitorControl = profiles.monitor,
            .cliCredentials = profiles.cli,
            .monitor = monitor.parts(),
            .trust = trust,
            .extension = extension,
            .identityEditor = identityEditor,
            .activation = activation,
            .sleepWake = *sleepWake,
            .bringUpPool = pool,
            .clock = profiles.clock,
        };
        s.makeMenuBar = [this] { return hubs.make(); };
        s.makeSetupWizardView = makeWizardView;
        s.appGroup = [this] { return appGroupOpens ? static_cast<PreferenceStore*>(&appGroup) : nullptr; };
        s.installStorageServices = [this] { journal.add(QStringLiteral("installStorageServices")); };
        s.unlockSecretStore = [this] {
            journal.add(QStringLiteral("unlockSecretStore"));
            return true;
        };
        s.installErrorDisplay = [this] { journal.add(QStringLiteral("installErrorDisplay")); };
        s.schedule = [this](std::chrono::milliseconds delay, std::function<void()> task) { scheduled.push_back({delay, std::move(task)}); };
        s.quitApplication = [this] { ++quitRequests; };
        s.arguments = std::move(arguments);
        s.disableProxyTimeout = std::chrono::milliseconds(300);
        return s;
    }

    // Runs the launch to its last step and waits for the bring-up's main-thread work.
    void launch(AppDelegate& delegate)
    {
        delegate.applicationDidFinishLaunching();
        ASSERT_TRUE(waitUntil([&] { return delegate.isLaunchComplete(); }));
        pool.waitForDone();
        ASSERT_TRUE(waitUntil([&] { return journal.contains(QStringLiteral("certHealth.start")); }));
    }

    // Runs the delayed tasks in the order of their deadlines.
    void runScheduled()
    {
        auto tasks = scheduled;
        std::stable_sort(tasks.begin(), tasks.end(), [](const Scheduled& a, const Scheduled& b) { return a.delay < b.delay; });
        for (auto& t : tasks)
            t.task();
    }

    QList<qint64> scheduledDelays() const
    {
        QList<qint64> out;
        for (const auto& t : scheduled)
            out << t.delay.count();
        return out;
    }
};
