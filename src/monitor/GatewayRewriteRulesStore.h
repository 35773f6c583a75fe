#pragma once

#include "GatewayRewriteRule.h"

#include <functional>

// The rule list of the gateway rewrite settings page, persisted after every change. Its fields
// always equal the last set written: each change goes to the writer first, and a writer that
// throws leaves them as they were (the error reaches the caller). A set without rules is
// always written with `enabled` false. No change restarts the monitor; activation is a step
// of its own (ProxyManager::applyGatewayRewriteChange). Main thread.
//
// The page builds it from GatewayRewriteContextBridge::readUserRules() (or no rules, off),
// and asks the bridge for hasPendingChanges() after each change.
class GatewayRewriteRulesStore
{
public:
    // Persists a set; throws on failure.
    using Writer = std::function<void(const GatewayRewriteRuleSet&)>;

    // The shared bridge's user rule file.
    static Writer defaultWriter();

    GatewayRewriteRulesStore(QList<GatewayRewriteRule> rules, bool enabled, Writer writer = defaultWriter());

    const QList<GatewayRewriteRule>& rules() const { return m_rules; }
    bool enabled() const { return m_enabled; }

    // Replaces the rule with the same id in place, or appends a new one last.
    void save(const GatewayRewriteRule& rule);
    // Removes every rule with that id (rewriting the set even when none matched).
    void deleteRule(const GatewayRewriteRule& rule);
    void setEnabled(bool enabled);

private:
    void commit(QList<GatewayRewriteRule> rules, bool enabled);

    QList<GatewayRewriteRule> m_rules;
    bool m_enabled = false;
    Writer m_writer;
};
