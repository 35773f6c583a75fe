#pragma once

#include <QString>
#include <QStringList>

// What the settings layer asks of the monitor's owner, which lives higher up. The application
// installs the real one at start, before anything takes shared(); while none is installed,
// shared() gives a monitor that reads as stopped.
class MonitorControl
{
public:
    virtual ~MonitorControl() = default;

    virtual bool isRunning() = 0;
    // Stops and starts the monitor on the caller's thread; throws what the start throws.
    virtual bool restart(const QString& reason) = 0;
    // Restarts a running monitor on its own queue so that it picks up the stored ingest key.
    virtual void applyIngestKeyChange() = 0;
    // Names of the rewrite secrets the monitor's configuration refers to, each once.
    virtual QStringList effectiveGatewayRewriteSecretNames() = 0;
    // One line of the monitor lifecycle log.
    virtual void recordLifecycleEvent(const QString& event, const QString& reason) = 0;

    static MonitorControl& shared();
    static void install(MonitorControl* control); // nullptr puts the stand-in back
};
