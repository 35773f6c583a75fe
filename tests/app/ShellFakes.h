#pragma once

#include "HubSeam.h"
#include "MonitorSeam.h"
#include "TrustSeam.h"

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
    InfraStep step;
    InfraState state;
    QString detail;
    bool operator==(const BoardRow&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const BoardRow& row)
{
    return os << displayName(row.step).toStdString() << " | " << displayName(row.state).toStdString() << " | " << row.detail.toStdString();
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
    std::optional<std::int64_t> monitorPID = 4242;
    QList<std::int64_t> listeners{4242};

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
    void updateBoard(InfraStep step, InfraState state, const QString& detail) override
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
    bool portHeldBy(std::uint16_t, std::int64_t pid) override { return listeners.contains(pid); }
    std::optional<std::int64_t> runningMonitorPID() override { return monitorPID; }
    void stopMonitor() override { journal.add(QStringLiteral("stopMonitor")); }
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
    std::optional<CAProvisionResult> provision = CAProvisionResult::healthy; // none: provisioning fails
    bool caFileExists = true;
    bool trusted = true;
    int bundleBytes = 4096; // negative: building the bundle fails
    ExtensionState state = ExtensionState::active;
    ExtensionState stateAfterTunnel = ExtensionState::active;
    bool enableFails = false;
    bool disableNeverAnswers = false;

    std::recursive_mutex& lifecycleLock() override { return lock; }
    CAProvisionResult generateCertificateLocked() override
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
    ExtensionState extensionState() override { return state; }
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

class FakeMenuBar final : public MenuBarManaging
{
public:
    explicit FakeMenuBar(ShellJournal& j)
        : journal(j)
    {
    }
    ShellJournal& journal;
    bool valid = false;
    void setup() override { journal.add(QStringLiteral("menubar.setup")); }
    bool hasValidStatusBar() const override { return valid; }
    void showGitHubStarPrompt() override { journal.add(QStringLiteral("menubar.starPrompt")); }
    void showFeedbackPrompt() override { journal.add(QStringLiteral("menubar.feedbackPrompt")); }
    void openPopoverFromNotification() override { journal.add(QStringLiteral("menubar.openPopover")); }
    void showForAnotherStart() override { journal.add(QStringLiteral("menubar.showForAnotherStart")); }
    void cleanup() override { journal.add(QStringLiteral("menubar.cleanup")); }
};

class FakeHubSeam final : public HubSeam
{
public:
    explicit FakeHubSeam(ShellJournal& j)
        : journal(j)
    {
    }
    ShellJournal& journal;
    std::function<void(const QString&)> respond;

    std::unique_ptr<MenuBarManaging> makeMenuBarManager() override
    {
        journal.add(QStringLiteral("menubar.make"));
        return std::make_unique<FakeMenuBar>(journal);
    }
    void ensureUpdateManager() override { journal.add(QStringLiteral("updates.ensure")); }
    void requestNotificationPermissions(std::function<void(const QString&)> onResponse) override
    {
        journal.add(QStringLiteral("notifications.request"));
        respond = std::move(onResponse);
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
