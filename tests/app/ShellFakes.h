#pragma once

#include "MonitorSeam.h"
#include "TrustSeam.h"

#include "hub/MenuBarTestSupport.h"
#include "settings/QtPrinters.h"

#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMutex>
#include <QStringList>
#include <QTimer>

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

class FakeMonitorSeam final : public MonitorSeam
{
public:
    explicit FakeMonitorSeam(ShellJournal& j)
        : journal(j)
    {
    }
    ShellJournal& journal;
    mutable QMutex mutex;
    std::vector<BoardRow> board;
    bool startFails = false;
    bool portAnswers = true;
    int port = 9443;
    bool ownsPort = true;

    std::vector<BoardRow> rows() const
    {
        QMutexLocker lock(&mutex);
        return board;
    }

    void recordLifecycle(const QString& event, const std::optional<QString>& reason, std::optional<std::int32_t> pid,
                         std::optional<std::int32_t> exitStatus) override
    {
        journal.add(QStringLiteral("lifecycle %1 reason=%2 pid=%3 exit=%4")
                        .arg(event, reason.value_or(QStringLiteral("-")), pid ? QString::number(*pid) : QStringLiteral("-"),
                             exitStatus ? QString::number(*exitStatus) : QStringLiteral("-")));
    }
    void updateBoard(InfrastructureStatus::Step step, InfrastructureStatus::State state, const QString& detail) override
    {
        QMutexLocker lock(&mutex);
        board.push_back({step, state, detail});
    }
    void logBoardSummary() override { journal.add(QStringLiteral("board.summary")); }
    void setProxyStartupFailed(bool failed) override { journal.add(QStringLiteral("proxyStartupFailed=%1").arg(flagText(failed))); }
    void setProxyEnvironment() override { journal.add(QStringLiteral("setProxyEnvironment")); }
    void killOrphanedMonitor() override { journal.add(QStringLiteral("killOrphanedMonitor")); }
    void startMonitor() override
    {
        journal.add(QStringLiteral("startMonitor"));
        if (startFails)
            throw std::runtime_error("sl-monitor exited with status 2");
    }
    bool waitForPort(double seconds) override
    {
        journal.add(QStringLiteral("waitForPort %1").arg(seconds));
        return portAnswers;
    }
    int proxyPort() override { return port; }
    bool ownsProxyPort() override { return ownsPort; }
    void stopMonitor() override
    {
        journal.add(QStringLiteral("stopMonitor"));
        if (onStop)
            onStop();
    }
    std::function<void()> onStop;
    void startLifecycleCoordinator() override { journal.add(QStringLiteral("coordinator.start")); }
    void setCoordinatorTerminating(bool terminating) override { journal.add(QStringLiteral("coordinator.terminating=%1").arg(flagText(terminating))); }
    void startStaleBundleDetector() override { journal.add(QStringLiteral("staleBundle.start")); }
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
    bool caFileExists = true;
    bool trusted = true;
    int bundleBytes = 4096; // negative: building the bundle fails
    NetworkExtensionManager::ExtensionState state = NetworkExtensionManager::ExtensionState::active;
    NetworkExtensionManager::ExtensionState stateAfterTunnel = NetworkExtensionManager::ExtensionState::active;
    bool enableFails = false;
    bool disableNeverAnswers = false;

    std::recursive_mutex& lifecycleLock() override { return lock; }
    CertificateService::CAProvisionResult generateCertificateLocked() override
    {
        if (!provision)
            throw std::runtime_error("sl-monitor could not generate the authority");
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

    QCoro::Task<void> loadProviderManager(bool retryIfEmpty) override
    {
        journal.add(QStringLiteral("extension.load retry=%1").arg(flagText(retryIfEmpty)));
        co_return;
    }
    NetworkExtensionManager::ExtensionState extensionState() override { return state; }
    void activateExtension() override { journal.add(QStringLiteral("extension.activate")); }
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
        state = stateAfterTunnel;
    }
    QCoro::Task<void> disableProxy() override
    {
        journal.add(QStringLiteral("disableProxy.start"));
        if (disableNeverAnswers) {
            co_await QCoro::sleepFor(std::chrono::hours(1));
        }
        journal.add(QStringLiteral("disableProxy.done"));
    }
    void startForeignProxyDetector() override { journal.add(QStringLiteral("foreignProxy.start")); }
    void stopForeignProxyDetector() override { journal.add(QStringLiteral("foreignProxy.stop")); }
    void startStaleExtensionDetector() override { journal.add(QStringLiteral("staleExtension.start")); }
    void startCertHealthMonitor() override { journal.add(QStringLiteral("certHealth.start")); }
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
