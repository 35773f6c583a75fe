#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <functional>

class DatabaseManager;
class ExtensionControl;
class InfrastructureStatus;
class ProxyLifecycleCoordinator;
class ProxyLifecycleLog;
class ProxyManaging;
class QObject;
class StaleBundleDetector;
class TrustSeam;

// The monitor side the shell works with: the monitor's owner, its lifecycle journal, the
// start-up board and the supervisors the bring-up starts.
struct MonitorParts {
    ProxyManaging& owner;
    ProxyLifecycleLog& journal;
    InfrastructureStatus& board;
    StaleBundleDetector& staleBundle;
    // The lifecycle coordinator, made on the first call (it brings the watchdog and the
    // extension's manager with it), so a launch that never gets that far makes neither.
    std::function<ProxyLifecycleCoordinator&()> coordinator;
};

// What the bring-up works with. The neighbours are long-lived (the composition root owns them).
struct BringUpContext {
    MonitorParts monitor;
    TrustSeam& trust;
    ExtensionControl& extension;
    DatabaseManager& database;
    // Queued on the main thread after the database step (whether or not it opened).
    std::function<void()> syncIdentity;
    // Run on the bring-up's own thread before the monitor starts.
    std::function<void()> bridgeManagedPort;
    // Main-thread work is dropped once this object is gone.
    QPointer<QObject> mainContext;
};

// The infrastructure bring-up's body: certificate authority, trust, combined bundle and trust
// environment, database, monitor (only while the authority is trusted), each reported to the
// start-up board; then, queued on the main thread in this order, the identity sync, the
// stale-extension detector, the monitor's supervisors, the extension sequence and the
// certificate-health monitor. Runs on a worker thread and blocks it; never throws.
void runInfrastructureBody(const BringUpContext& context);

// The page, shipped with the program, that the "port not responding" detail sends the user to.
QString debuggingPagePath();

// Loads, activates or enables the network extension and reports it on the board. Main thread.
QCoro::Task<void> runExtensionSequence(InfrastructureStatus& board, ExtensionControl& extension);
