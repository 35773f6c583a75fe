#pragma once

#include <QString>

class QCoreApplication;

// The monitor's launch, bring-up and shutdown calls, made from main() until the application
// delegate takes them over.
namespace MonitorWiring {

// Main thread, right after the application object exists: records "app-start", installs the
// monitor control for the settings layer and the SIGTERM/SIGINT handling, starts the monitor's
// bring-up on a worker thread, and hooks the shutdown to the application's quit.
void install(QCoreApplication& app);

// The reason the "app-quit" event records: "user", "signal", "update"; "logout" when unset.
void setPendingQuitReason(const QString& reason);
QString pendingQuitReason();

} // namespace MonitorWiring
