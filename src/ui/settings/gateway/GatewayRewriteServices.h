#pragma once

#include "GatewayRewriteRule.h"

#include <exception>
#include <functional>

class GatewayRewriteContextBridge;
class PreferenceStore;
class ProxyManager;
class SecretStore;

// What the gateway rewrite pages reach: the rule files, the monitor's owner, the secret store
// and the standard preferences (with their managed values). live() gives the application's
// own; tests pass temporary ones.
struct GatewayRewriteServices {
    GatewayRewriteContextBridge* bridge = nullptr;
    // Persists the user's rule set; throws on failure. Empty: the rules store's default writer.
    std::function<void(const GatewayRewriteRuleSet&)> writer;
    ProxyManager* proxy = nullptr;
    // Restarts the monitor with the saved rules and calls back once on the main thread with
    // the failure, if any. Empty: proxy's applyGatewayRewriteChange (the gallery stands in).
    std::function<void(std::function<void(std::exception_ptr)>)> applyGatewayRewriteChange;
    SecretStore* secrets = nullptr;
    PreferenceStore* defaults = nullptr;

    static GatewayRewriteServices live();
};

// The text a failure shows after its fixed prefix.
QString gatewayRewriteErrorText(const std::exception_ptr& error);
