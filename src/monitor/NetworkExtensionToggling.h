#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>

// The extension control as the lifecycle coordinator uses it: the transparent proxy is
// switched on exactly while the monitor is healthy and capture is not paused. Main thread.
class NetworkExtensionToggling
{
public:
    virtual ~NetworkExtensionToggling() = default;

    // The transparent-proxy configuration is enabled now.
    virtual bool isEnabled() const = 0;
    // The pause (bypass) flag: its current value at once, then every change, for as long as
    // context lives.
    virtual void subscribeBypass(QObject* context, std::function<void(bool)> onValue) = 0;
    // Each throws a std::exception whose what() is the error's description.
    virtual QCoro::Task<void> enableProxy() = 0;
    virtual QCoro::Task<void> disableProxy() = 0;
    virtual void startTunnelIfProxyReady(bool updatingState) = 0;
};
