#pragma once

#include <QtGlobal>

// The owner of the monitor process as the application drives it (the launch's bring-up, the
// lifecycle coordinator, the quit); ProxyManager is the live one.
class ProxyManaging
{
public:
    virtual ~ProxyManaging() = default;
    // A monitor this owner launched is still running.
    virtual bool isRunning() = 0;
    // Launches the monitor; throws ProxyError and lower errors. See ProxyManager::start().
    virtual bool start() = 0;
    virtual void stop() = 0;
    // True as soon as the proxy port accepts a connection; false once `timeout` seconds pass.
    virtual bool waitForPort(double timeout) = 0;

    // Before the first start of this instance: clears a monitor an earlier run left behind.
    virtual void killOrphanedMonitor() = 0;
    // Hands the trust environment (the combined bundle) to the login session.
    virtual void setProxyEnvironment() = 0;
    virtual quint16 proxyPort() = 0;
    // The launched monitor owns the proxy port: every listener on it is that process's.
    virtual bool verifyOwnership() = 0;
    // The application is quitting: from now on a start launches nothing.
    virtual void beginTermination() = 0;
};
