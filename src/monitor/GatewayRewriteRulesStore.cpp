#include "GatewayRewriteRulesStore.h"

#include "GatewayRewriteContextBridge.h"

GatewayRewriteRulesStore::Writer GatewayRewriteRulesStore::defaultWriter()
{
    return [](const GatewayRewriteRuleSet& set) { GatewayRewriteContextBridge::shared().writeUserRules(set); };
}

GatewayRewriteRulesStore::GatewayRewriteRulesStore(QList<GatewayRewriteRule> rules, bool enabled, Writer writer)
    : m_rules(std::move(rules))
    , m_enabled(!m_rules.isEmpty() && enabled)
    , m_writer(std::move(writer))
{
}

void GatewayRewriteRulesStore::commit(QList<GatewayRewriteRule> rules, bool enabled)
{
    GatewayRewriteRuleSet set;
    set.enabled = !rules.isEmpty() && enabled;
    set.rules = std::move(rules);
    m_writer(set);
    m_rules = std::move(set.rules);
    m_enabled = set.enabled;
}

void GatewayRewriteRulesStore::save(const GatewayRewriteRule& rule)
{
    QList<GatewayRewriteRule> next = m_rules;
    const auto it = std::find_if(next.begin(), next.end(), [&](const GatewayRewriteRule& r) { return r.id == rule.id; });
    if (it == next.end())
        next.append(rule);
    else
        *it = rule;
    commit(std::move(next), m_enabled);
}

void GatewayRewriteRulesStore::deleteRule(const GatewayRewriteRule& rule)
{
    QList<GatewayRewriteRule> next = m_rules;
    next.removeIf([&](const GatewayRewriteRule& r) { return r.id == rule.id; });
    commit(std::move(next), m_enabled);
}

void GatewayRewriteRulesStore::setEnabled(bool enabled) { commit(m_rules, enabled); }
