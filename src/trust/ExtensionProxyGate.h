#pragma once

#include <QObject>

#include <functional>

// What certificate health and interception detection need of the network extension's control:
// whether its transparent-proxy configuration is enabled (with its changes) and the tunnel
// start after a repaired CA. The extension control installs its implementation with install();
// until then shared() gives a stand-in for a machine without the extension: never enabled,
// and no tunnel to start. Main thread.
class ExtensionProxyGate
{
public:
    virtual ~ExtensionProxyGate() = default;

    virtual bool isEnabled() const = 0;
    // The current value at once, then every change, for as long as context lives.
    virtual void subscribeEnabled(QObject* context, std::function<void(bool)> onValue) = 0;
    virtual void startTunnelIfProxyReady(bool updatingState) = 0;

    static ExtensionProxyGate& shared();
    static void install(ExtensionProxyGate* gate); // nullptr puts the stand-in back
};
