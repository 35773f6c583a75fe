#include "ExtensionProxyGate.h"

#include "InstalledService.h"

namespace {

class NoExtension final : public ExtensionProxyGate
{
public:
    bool isEnabled() const override { return false; }
    void subscribeEnabled(QObject*, std::function<void(bool)> onValue) override { onValue(false); }
    void startTunnelIfProxyReady(bool) override {}
};

} // namespace

ExtensionProxyGate& ExtensionProxyGate::shared() { return installedServiceOrStandIn<ExtensionProxyGate, NoExtension>(); }

void ExtensionProxyGate::install(ExtensionProxyGate* gate) { installedService<ExtensionProxyGate>().store(gate); }
