#pragma once

// The monitor owner as the lifecycle coordinator drives it; ProxyManager is the live one.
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
};
