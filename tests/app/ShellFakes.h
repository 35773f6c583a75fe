#pragma once

#include "InfrastructureBringUp.h"
#include "TrustSeam.h"

#include "Clock.h"
#include "ExtensionControl.h"
#include "HealthMonitoring.h"
#include "InMemoryPreferenceStore.h"
#include "InfrastructureStatus.h"
#include "ProxyLifecycleCoordinator.h"
#include "ProxyLifecycleLog.h"
#include "ProxyManaging.h"
#include "StaleBundleDetector.h"

#include "hub/MenuBarTestSupport.h"
#include "settings/QtPrinters.h"

#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMutex>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <vector>

inline QString flagText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// One ordered record of what the shell asked of its neighbours, from any thread.
struct ShellJournal {
    mutable QMutex mutex;
    QStringList events;

    void add(const QString& e)
    {
        QMutexLocker lock(&mutex);
        events << e;
    }
    QStringList all() const
    {
        QMutexLocker lock(&mutex);
        return events;
    }
    bool contains(const QString& e) const { return all().contains(e); }
    int indexOf(const QString& e) const { return int(all().indexOf(e)); }
    int count(const QString& e) const { return int(all().count(e)); }
};

struct BoardRow {
    InfrastructureStatus::Step step;
    InfrastructureStatus::State state;
    QString detail;
    bool operator==(const BoardRow&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const BoardRow& row)
{
    return os << InfrastructureStatus::rawValue(row.step).toStdString() << " | " << InfrastructureStatus::rawValue(row.state).toStdString() << " | " << row.detail.toStdString();
}

// The monitor's owner: journals what it is asked and answers as set.
class FakeMonitorOwner final : public ProxyManaging
{
public:
    explicit FakeMonitorOwner(ShellJournal& j)
        : journal(j)
    {
    }
    ShellJournal& journal;
    bool startFails = false;
    bool portAnswers = true;
    quint16 port = 9443;
    bool ownsPort = true;
    std::function<void()> onStop;

    bool isRunning() override { return false; }
    bool start() override
    {
        journal.add(QStringLiteral("startMonitor"));
        if (startFails)
            throw std::runtime_error("sl-monitor exited with status 2");
        return true;
    }
    void stop() override
    {
        journal.add(QStringLiteral("stopMonitor"));
        if (onStop)
            onStop();
    }
    bool waitForPort(double seconds) override
    {
        journal.add(QStringLiteral("waitForPort %1").arg(seconds));
        return portAnswers;
    }
    void killOrphanedMonitor() override { journal.add(QStringLiteral("killOrphanedMonitor")); }
    void setProxyEnvironment() override { journal.add(QStringLiteral("setProxyEnvironment")); }
    quint16 proxyPort() override { return port; }
    bool verifyOwnership() override { return ownsPort; }
    void beginTermination() override { journal.add(QStringLiteral("monitor.beginTermination")); }
};

// The lifecycle journal's events as lines of the shell's journal; nothing on disk.
class JournalledLifecycle final : public ProxyLifecycleLog
{
public:
    explicit JournalledLifecycle(ShellJournal& j)
        : ProxyLifecycleLog(QString())
        , journal(j)
    {
    }
    ShellJournal& journal;

    void record(const QString& event, const std::optional<QString>& reason, std::optional<std::int32_t> pid,
                std::optional<std::int32_t> exitStatus) override
    {
        journal.add(QStringLiteral("lifecycle %1 reason=%2 pid=%3 exit=%4")
                        .arg(event, reason.value_or(QStringLiteral("-")), pid ? QString::number(*pid) : QStringLiteral("-"),
                             exitStatus ? QString::number(*exitStatus) : QStringLiteral("-")));
    }
};

// A watchdog that finds the monitor healthy; its start is the coordinator's ("coordinator.start").
class SteadyHealth final : public HealthMonitoring
{
public:
    explicit SteadyHealth(ShellJournal& j)
        : journal(j)
    {
    }
    ShellJournal& journal;
    bool watching = false;

    bool isHealthy() const override { return true; }
    bool isWatching() const override { return watching; }
    qint64 failCount() const override { return 0; }
    void start() override
    {
        journal.add(QStringLiteral("coordinator.start"));
        watching = true;
    }
    void applyProbeResult(bool) override {}
};

// A clock a millisecond further on at every reading, so each board change has a time of its own.
class TickingClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(m_msecs++, Qt::UTC); }

private:
    mutable std::atomic<qint64> m_msecs{1'700'000'000'000};
};

// The monitor side over a fake owner and journal, with the real start-up board, stale-bundle
// detector and lifecycle coordinator. The board's changes are kept as rows in the order they
// were applied; its summary and startup flag go to the journal ("board.summary",
// "proxyStartupFailed=…"), and so does the detector's start ("staleBundle.start", never
// eligible here). The coordinator is made on first use, as the live one is.
struct TestMonitor {
    explicit TestMonitor(ShellJournal& j)
        : journal(j)
    {
        QObject::connect(&board, &InfrastructureStatus::stepsChanged, &board, [this] {
            // Exactly one step changed; its new time tells which.
            const auto steps = board.steps();
            for (auto it = steps.cbegin(); it != steps.cend(); ++it)
                if (m_seen.value(it.key()) != it.value())
                    m_rows.push_back({it.key(), it->state, it->detail});
            m_seen = steps;
        });
        QObject::connect(&board, &InfrastructureStatus::proxyStartupFailedChanged, &board,
                         [this](bool failed) { journal.add(QStringLiteral("proxyStartupFailed=%1").arg(flagText(failed))); });
        QObject::connect(&board, &InfrastructureStatus::completedAtChanged, &board, [this] { journal.add(QStringLiteral("board.summary")); });
    }
    TestMonitor(const TestMonitor&) = delete;
    TestMonitor& operator=(const TestMonitor&) = delete;

    ShellJournal& journal;
    FakeMonitorOwner owner{journal};
    JournalledLifecycle lifecycle{journal};
    TickingClock clock;
    InfrastructureStatus board{&clock};
    StaleBundleDetector staleBundle{StaleBundleDetector::Options{.isEligible =
                                         [this] {
                                             journal.add(QStringLiteral("staleBundle.start"));
                                             return false;
                                         },
                                     .lifecycle = &lifecycle}};
    SteadyHealth health{journal};
    InMemoryPreferenceStore coordinatorDefaults;
    std::unique_ptr<ProxyLifecycleCoordinator> madeCoordinator;

    ProxyLifecycleCoordinator& coordinator()
    {
        if (!madeCoordinator) {
            madeCoordinator = std::make_unique<ProxyLifecycleCoordinator>(ProxyLifecycleCoordinator::Options{
                .healthMonitor = &health,
                .proxyManager = &owner,
                .timeSource = &clock,
                .appTerminator = [this] { journal.add(QStringLiteral("coordinator.endApplication")); },
                .sharedDefaults = &coordinatorDefaults,
                .logger = [](const QString&) {},
                .onHealthyStartup = [] {},
                .schedule = [](double, std::function<void()>) { return ProxyLifecycleCoordinator::Cancel(); },
                .runInBackground = [this](std::function<void()>) { journal.add(QStringLiteral("coordinator.restart")); },
            });
        }
        return *madeCoordinator;
    }

    MonitorParts parts()
    {
        return {.owner = owner, .journal = lifecycle, .board = board, .staleBundle = staleBundle, .coordinator = [this]() -> ProxyLifecycleCoordinator& {
                    return coordinator();
                }};
    }

    // Main thread, once the board's queued changes have run.
    const std::vector<BoardRow>& rows() const { return m_rows; }

private:
    std::vector<BoardRow> m_rows;
    QHash<InfrastructureStatus::Step, InfrastructureStatus::StepStatus> m_seen;
};

class FakeTrustSeam final : public TrustSeam
{
public:
    FakeTrustSeam(ShellJournal& j, QString folder)
        : journal(j)
        , folder(std::move(folder))
    {
        QDir().mkpath(this->folder);
    }
    ShellJournal& journal;
    QString folder;
    std::recursive_mutex lock;
    std::optional<CertificateService::CAProvisionResult> provision = CertificateService::CAProvisionResult::healthy; // none: provisioning fails
    bool monitorMissing = false;
    bool caFileExists = true;
    bool trusted = true;
    int bundleBytes = 4096; // negative: building the bundle fails

    std::recursive_mutex& lifecycleLock() override { return lock; }
    CertificateService::CAProvisionAttempt generateCertificateLocked() override
    {
        if (!provision)
            throw std::runtime_error("sl-monitor could not generate the authority");
        if (monitorMissing)
            return CertificateError::monitorBinaryNotFound();
        if (caFileExists) {
            QFile f(caCertPath());
            f.open(QIODevice::WriteOnly);
            f.write("-----BEGIN CERTIFICATE-----\n");
        }
        return *provision;
    }
    bool isCertificateTrusted() override { return trusted; }
    void buildCombinedBundleLocked() override
    {
        if (bundleBytes < 0)
            throw std::runtime_error("cannot read the system roots");
        QFile f(certDir() + QStringLiteral("/combined-ca-bundle.pem"));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(bundleBytes, 'x'));
    }
    QString caCertPath() override { return folder + QStringLiteral("/sl-monitor-ca-cert.pem"); }
    QString certDir() override { return folder; }

    void startForeignProxyDetector() override { journal.add(QStringLiteral("foreignProxy.start")); }
    void stopForeignProxyDetector() override { journal.add(QStringLiteral("foreignProxy.stop")); }
    void startStaleExtensionDetector() override { journal.add(QStringLiteral("staleExtension.start")); }
    void startCertHealthMonitor() override { journal.add(QStringLiteral("certHealth.start")); }
};

// The extension's control as the test sets it; journals what it is asked ("extension.…",
// "disableProxy.…").
class FakeExtension final : public ExtensionControl
{
public:
    explicit FakeExtension(ShellJournal& j)
        : journal(j)
    {
    }
    ShellJournal& journal;
    State current = State::active;
    State afterTunnel = State::active;
    bool enableFails = false;
    bool disableNeverAnswers = false;

    State state() const override { return current; }
    bool isEnabled() const override { return current == State::active; }
    void subscribeChanges(QObject*, std::function<void()>) override {}
    void activate() override { journal.add(QStringLiteral("extension.activate")); }
    QCoro::Task<ProviderManagerLoadOutcome> loadProviderManager(bool retryIfEmpty) override
    {
        journal.add(QStringLiteral("extension.load retry=%1").arg(flagText(retryIfEmpty)));
        co_return ProviderManagerLoadOutcome::clear();
    }
    QCoro::Task<void> enableProxy() override
    {
        journal.add(QStringLiteral("extension.enable"));
        if (enableFails)
            throw std::runtime_error("configuration store refused the change");
        co_return;
    }
    void startTunnelIfProxyReady(bool updatingState) override
    {
        journal.add(QStringLiteral("extension.startTunnel updating=%1").arg(flagText(updatingState)));
        current = afterTunnel;
    }
    QCoro::Task<void> disableProxy() override
    {
        journal.add(QStringLiteral("disableProxy.start"));
        if (disableNeverAnswers) {
            co_await QCoro::sleepFor(std::chrono::hours(1));
        }
        journal.add(QStringLiteral("disableProxy.done"));
    }
};

// Real hubs, each over a test world of its own, made as a delegate asks for its menu bar
// ("menubar.make"). Every set-up of its status items is journalled as "menubar.setup"; a tray
// shows them only when trayShowsItems is set.
struct TestHubs {
    explicit TestHubs(ShellJournal& j)
        : journal(j)
    {
    }
    ShellJournal& journal;
    bool trayShowsItems = false;
    std::vector<std::unique_ptr<HubFixture>> worlds;
    MenuBarManager* last = nullptr;

    HubFixture& world() { return *worlds.back(); }

    std::unique_ptr<MenuBarManager> make()
    {
        journal.add(QStringLiteral("menubar.make"));
        HubFixture& w = *worlds.emplace_back(std::make_unique<HubFixture>());
        MenuBarManager::Services services = w.services();
        services.repositoryURL = QUrl(QStringLiteral("https://example.com/spendlark"));
        services.makeStatusBarUI = [this, &w] {
            journal.add(QStringLiteral("menubar.setup"));
            auto bar = std::make_unique<RecordingStatusBar>();
            bar->valid = trayShowsItems;
            w.statusBar = bar.get();
            return bar;
        };
        auto hub = std::make_unique<MenuBarManager>(std::move(services));
        last = hub.get();
        return hub;
    }
};

class FakeWizard final
{
public:
    std::function<void()> lastDismiss;
    QWidget* makeSetupWizardView(std::function<void()> dismiss)
    {
        lastDismiss = dismiss;
        auto* view = new QLabel(QStringLiteral("wizard"));
        view->setFixedSize(300, 200);
        return view;
    }
};
