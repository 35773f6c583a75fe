#pragma once

// The popover over the real hub (fake Claude and status servers), a real profile manager, and
// the real certificate monitor, watchdog, extension manager and interceptor detector, each on
// fakes: a settable certificate probe with counted repairs, hand-fed monitor probes, a
// temporary App Group file and a scripted prober.

#include "hub/MenuBarTestSupport.h"

#include "CertHealthMonitor.h"
#include "ForeignProxyDetector.h"
#include "IniPreferenceStore.h"
#include "MonitorWatchdog.h"
#include "NetworkExtensionManager.h"
#include "PopoverContentView.h"
#include "ProxyLifecycleLog.h"

#include <QSettings>
#include <QTemporaryDir>

#include <thread>

#include <atomic>

// Answers every host with the same outcome.
class ScriptedProber final : public CertProbing
{
public:
    ProbeOutcome probe(const QString&) override
    {
        std::lock_guard lock(m_mutex);
        return m_outcome;
    }
    void set(ProbeOutcome o)
    {
        std::lock_guard lock(m_mutex);
        m_outcome = std::move(o);
    }

private:
    std::mutex m_mutex;
    ProbeOutcome m_outcome = ProbeOutcome::noResult();
};

struct PopoverWorld : HubFixture {
    QTemporaryDir tmp;
    // Certificate health: what the probe answers, and the repairs run. A repair waits while
    // holdRepairs is set, so that a test sees it under way however fast its thread runs.
    std::atomic<int> certHealthNow{int(CertHealth::healthy)};
    std::atomic<int> repairs{0};
    std::atomic<bool> holdRepairs{false};
    std::unique_ptr<CertHealthMonitor> cert;
    // The monitor's watchdog, fed by hand.
    InMemoryPreferenceStore watchdogGroup;
    std::unique_ptr<ProxyLifecycleLog> journal;
    std::unique_ptr<MonitorWatchdog> watchdog;
    // The extension manager over a temporary App Group file.
    QString appGroupPath;
    std::unique_ptr<IniPreferenceStore> appGroup;
    InfrastructureStatus board;
    std::unique_ptr<NetworkExtensionManager> extension;
    // The interceptor detector.
    std::shared_ptr<ScriptedProber> prober = std::make_shared<ScriptedProber>();
    QDateTime detectorNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    std::unique_ptr<ForeignProxyDetector> detector;
    int detectorCycles = 0;

    int refreshes = 0;
    int preferencesOpened = 0;
    QList<QUrl> opened;

    PopoverWorld()
    {
        CertRecoveryActions actions;
        actions.provision = [] { return CertificateService::CAProvisionResult::regenerated; };
        actions.buildBundle = [] {};
        actions.installTrust = [this] {
            while (holdRepairs)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++repairs;
            certHealthNow = int(CertHealth::healthy);
        };
        actions.unlockKeychain = [] {};
        cert = std::make_unique<CertHealthMonitor>([this] { return CertHealth(certHealthNow.load()); }, actions, [] { return 0; },
                                                   [] { return true; }, [](CertHealthNotification) {});

        journal = std::make_unique<ProxyLifecycleLog>(tmp.path() + QStringLiteral("/journal"));
        MonitorWatchdog::Options w;
        w.appGroup = [this] { return &watchdogGroup; };
        w.lifecycle = journal.get();
        w.clock = &clock;
        w.probe = [](std::function<void(bool)>) {};
        w.supervisedPid = [] { return std::nullopt; };
        watchdog = std::make_unique<MonitorWatchdog>(w);

        appGroupPath = tmp.path() + QStringLiteral("/group.com.spendlark.Proxy.conf");
        appGroup = std::make_unique<IniPreferenceStore>(appGroupPath);
        NetworkExtensionManager::Dependencies d;
        d.appGroup = [this]() -> PreferenceStore* { return appGroup.get(); };
        d.lifecycle = journal.get();
        d.board = &board;
        d.clock = &clock;
        d.healthPollInterval = std::chrono::hours(24);
        extension = std::make_unique<NetworkExtensionManager>(std::move(d));

        ForeignProxyDetector::Options o;
        o.prober = prober;
        o.targets = {QStringLiteral("a.example")};
        o.gateOpen = [] { return true; };
        o.warnThreshold = 1;
        o.clearThreshold = 1;
        o.now = [this] { return detectorNow; };
        o.lastAIFlowAt = [] { return std::optional<QDateTime>(); };
        o.selfCheckBypassed = [](const QString&, const QDateTime&) { return false; };
        o.report = [](InfrastructureStatus::Step, InfrastructureStatus::State, const QString&) {};
        o.subscribeExtensionEnabled = [](QObject*, std::function<void(bool)>) {};
        o.subscribeMonitorHealthy = [](QObject*, std::function<void(bool)>) {};
        o.subscribePathChanges = [](QObject*, std::function<void()>) {};
        o.evaluationInterval = std::chrono::hours(1);
        detector = std::make_unique<ForeignProxyDetector>(std::move(o));
        QObject::connect(detector.get(), &ForeignProxyDetector::stateChanged, [this] { ++detectorCycles; });
    }

    PopoverViewModel::Sources sources(MenuBarManager* manager)
    {
        PopoverViewModel::Sources s;
        s.hub = manager;
        s.profiles = profiles.manager.get();
        s.cert = cert.get();
        s.watchdog = watchdog.get();
        s.extension = extension.get();
        s.foreignProxy = detector.get();
        s.clock = &clock;
        s.preferences = &profiles.defaults;
        s.scheduler = &scheduler;
        s.claudeStatusPageURL = QStringLiteral("https://status.example.com");
        s.spendLarkStatusPageURL = QStringLiteral("http://insecure.example.com");
        s.openURL = [this](const QUrl& url) { opened << url; };
        return s;
    }

    // The hub is made (not set up) on first use.
    std::unique_ptr<PopoverContentView> makeView()
    {
        if (!hub)
            makeHub();
        auto* model = new PopoverViewModel(sources(hub.get()), [this] { ++refreshes; }, [this] { ++preferencesOpened; });
        return std::make_unique<PopoverContentView>(model);
    }

    // The interceptor detector's verdict after one probe cycle with the given outcome.
    void detectorCycle(const ProbeOutcome& outcome)
    {
        prober->set(outcome);
        detectorNow = detectorNow.addSecs(30);
        const int before = detectorCycles;
        detector->handleTrigger(ProbeTriggerEvent::pathChanged);
        waitUntil([&] { return detectorCycles > before; });
    }

    bool appGroupBypass()
    {
        QSettings file(appGroupPath, QSettings::IniFormat);
        return file.value(QStringLiteral("bypassEnabled")).toBool();
    }
};
