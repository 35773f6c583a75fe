#pragma once

#include <QString>

// The statements behind the local spend figures. Each "?" or "?1" is the Unix-seconds lower bound.
// Shared with the benchmark, which runs the same text through the sqlite3 tool.
//
// Today's grouped statements read their values in a subquery that "LIMIT -1" keeps from being
// merged into the grouping: the values then come from the spend indexes and only they travel
// through the sort. Merged, the sort would carry the whole JSON documents (and read every
// table row for them) and parse them again after sorting.

// A value of a round trip's usage or request_extras document. The monitor may store text that
// is not JSON; json_extract raises on it, which would fail every statement (and the monitor's
// insert, as the spend indexes compute these). Such a document reads as one without the key.
// These must stay the very expressions of the spend indexes (migrations 0004 and 0005), or the
// planner cannot read them from there.
#define SL_USAGE_VALUE(key) "json_extract(CASE WHEN json_valid(usage) THEN usage END, '$." key "')"
#define SL_EXTRAS_VALUE(key) "json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$." key "')"

// The distinct key prefixes in index order: a walk from one value to the next, one seek per step.
#define SL_PREFIXES_CTE \
    "prefixes(prefix) AS (\n" \
    "    SELECT MIN(" SL_EXTRAS_VALUE("api_key_prefix") ") FROM round_trip_records\n" \
    "    UNION ALL\n" \
    "    SELECT (SELECT MIN(" SL_EXTRAS_VALUE("api_key_prefix") ") FROM round_trip_records\n" \
    "            WHERE " SL_EXTRAS_VALUE("api_key_prefix") " > prefixes.prefix)\n" \
    "    FROM prefixes WHERE prefix IS NOT NULL\n" \
    "),\n"

namespace LocalSpendStatements {

inline const QString kSummary = QStringLiteral(
    "SELECT\n"
    "    COUNT(*) as requests,\n"
    "    COALESCE(SUM(CAST(" SL_USAGE_VALUE("input_tokens") " AS INTEGER)), 0) as input_tokens,\n"
    "    COALESCE(SUM(CAST(" SL_USAGE_VALUE("output_tokens") " AS INTEGER)), 0) as output_tokens,\n"
    "    COALESCE(SUM(CAST(" SL_USAGE_VALUE("cache_read_tokens") " AS INTEGER)), 0) as cache_read_tokens,\n"
    "    COALESCE(SUM(CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL)), 0.0) as total_cost\n"
    "FROM round_trip_records\n"
    "WHERE epoch >= ?");

inline const QString kModels = QStringLiteral(
    "SELECT\n"
    "    COALESCE(request_model, 'unknown') as model,\n"
    "    COUNT(*) as requests,\n"
    "    COALESCE(SUM(in_tokens), 0) as input_tokens,\n"
    "    COALESCE(SUM(out_tokens), 0) as output_tokens,\n"
    "    COALESCE(SUM(cost_usd), 0.0) as cost\n"
    "FROM (SELECT request_model,\n"
    "             CAST(" SL_USAGE_VALUE("input_tokens") " AS INTEGER) AS in_tokens,\n"
    "             CAST(" SL_USAGE_VALUE("output_tokens") " AS INTEGER) AS out_tokens,\n"
    "             CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL) AS cost_usd\n"
    "      FROM round_trip_records\n"
    "      WHERE epoch >= ?\n"
    "      LIMIT -1)\n"
    "GROUP BY request_model\n"
    "ORDER BY cost DESC");

// Delivery counts over the whole outbox. The "shipped" count is the table's row count (`total`:
// SQLite reads it from the b-tree pages, not row by row) less the pending and failed rows and the
// rows of every other status, each found as a range of the status index. Right for any mix of
// statuses; fast because nearly every row ends up shipped.
#define SL_DELIVERY(total) \
    "WITH counts(pending, failed, others) AS MATERIALIZED (\n" \
    "    SELECT (SELECT COUNT(*) FROM shipping_state WHERE delivery_status = 'pending'),\n" \
    "           (SELECT COUNT(*) FROM shipping_state WHERE delivery_status = 'failed'),\n" \
    "           (SELECT COUNT(*) FROM shipping_state WHERE delivery_status < 'failed')\n" \
    "           + (SELECT COUNT(*) FROM shipping_state WHERE delivery_status > 'failed' AND delivery_status < 'pending')\n" \
    "           + (SELECT COUNT(*) FROM shipping_state WHERE delivery_status > 'pending' AND delivery_status < 'shipped')\n" \
    "           + (SELECT COUNT(*) FROM shipping_state WHERE delivery_status > 'shipped')\n" \
    "           + (SELECT COUNT(*) FROM shipping_state WHERE delivery_status IS NULL)\n" \
    ")\n" \
    "SELECT 'pending' AS delivery_status, pending AS count FROM counts\n" \
    "UNION ALL\n" \
    "SELECT 'failed', failed FROM counts\n" \
    "UNION ALL\n" \
    "SELECT 'shipped', " total " - pending - failed - others FROM counts"

inline const QString kDelivery = QStringLiteral(SL_DELIVERY("(SELECT COUNT(*) FROM shipping_state)"));

// The distinct (prefix, provider) pairs ever seen. A handful of pairs among all round trips:
// walk the prefix index from one distinct value to the next (one index seek per step) instead
// of reading every entry.
inline const QString kActiveKeys = QStringLiteral(
    "WITH RECURSIVE\n"
    SL_PREFIXES_CTE
    "pairs(prefix, provider) AS (\n"
    "    SELECT prefix, (SELECT MIN(provider) FROM round_trip_records\n"
    "                    WHERE " SL_EXTRAS_VALUE("api_key_prefix") " = prefixes.prefix)\n"
    "    FROM prefixes WHERE prefix IS NOT NULL\n"
    "    UNION ALL\n"
    "    SELECT prefix, (SELECT MIN(provider) FROM round_trip_records\n"
    "                    WHERE " SL_EXTRAS_VALUE("api_key_prefix") " = pairs.prefix AND provider > pairs.provider)\n"
    "    FROM pairs WHERE provider IS NOT NULL\n"
    ")\n"
    "SELECT prefix AS api_key_prefix, provider\n"
    "FROM pairs\n"
    "WHERE provider IS NOT NULL AND prefix != ''\n"
    "ORDER BY api_key_prefix, provider");

inline const QString kVendorSummary = QStringLiteral(
    "SELECT\n"
    "    vendor,\n"
    "    COUNT(*) as requests,\n"
    "    COALESCE(SUM(in_tokens), 0) as input_tokens,\n"
    "    COALESCE(SUM(out_tokens), 0) as output_tokens,\n"
    "    COALESCE(SUM(cache_tokens), 0) as cache_read_tokens,\n"
    "    COALESCE(SUM(cost_usd), 0.0) as total_cost\n"
    "FROM (SELECT COALESCE(" SL_EXTRAS_VALUE("vendor") ", '') as vendor,\n"
    "             CAST(" SL_USAGE_VALUE("input_tokens") " AS INTEGER) AS in_tokens,\n"
    "             CAST(" SL_USAGE_VALUE("output_tokens") " AS INTEGER) AS out_tokens,\n"
    "             CAST(" SL_USAGE_VALUE("cache_read_tokens") " AS INTEGER) AS cache_tokens,\n"
    "             CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL) AS cost_usd\n"
    "      FROM round_trip_records\n"
    "      WHERE epoch >= ?\n"
    "      LIMIT -1)\n"
    "GROUP BY vendor\n"
    "ORDER BY total_cost DESC");

inline const QString kVendorModels = QStringLiteral(
    "SELECT\n"
    "    vendor,\n"
    "    model,\n"
    "    COUNT(*) as requests,\n"
    "    COALESCE(SUM(in_tokens), 0) as input_tokens,\n"
    "    COALESCE(SUM(out_tokens), 0) as output_tokens,\n"
    "    COALESCE(SUM(cache_tokens), 0) as cache_read_tokens,\n"
    "    COALESCE(SUM(cost_usd), 0.0) as cost\n"
    "FROM (SELECT COALESCE(" SL_EXTRAS_VALUE("vendor") ", '') as vendor,\n"
    "             COALESCE(request_model, 'unknown') as model,\n"
    "             CAST(" SL_USAGE_VALUE("input_tokens") " AS INTEGER) AS in_tokens,\n"
    "             CAST(" SL_USAGE_VALUE("output_tokens") " AS INTEGER) AS out_tokens,\n"
    "             CAST(" SL_USAGE_VALUE("cache_read_tokens") " AS INTEGER) AS cache_tokens,\n"
    "             CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL) AS cost_usd\n"
    "      FROM round_trip_records\n"
    "      WHERE epoch >= ?\n"
    "      LIMIT -1)\n"
    "GROUP BY vendor, model\n"
    "ORDER BY cost DESC");

// This month per API key. The prefixes come from walking the prefix index; each one's month
// is then one range of idx_rtr_key_type_spend_by_prefix, read in prefix order, so the grouping
// needs no sort. Rows without a prefix are added under "unknown", as is a literal "unknown".
inline const QString kApiKeys = QStringLiteral(
    "WITH RECURSIVE\n"
    SL_PREFIXES_CTE
    "per_prefix(key_prefix, requests, cost) AS (\n"
    "    SELECT " SL_EXTRAS_VALUE("api_key_prefix") ",\n"
    "           COUNT(*),\n"
    "           SUM(CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL))\n"
    "    FROM round_trip_records\n"
    "    WHERE " SL_EXTRAS_VALUE("api_key_prefix") " IN (SELECT prefix FROM prefixes)\n"
    "      AND " SL_EXTRAS_VALUE("api_key_type") " = 'api_key' AND epoch >= ?1\n"
    "    GROUP BY " SL_EXTRAS_VALUE("api_key_prefix") "\n"
    "    UNION ALL\n"
    "    SELECT 'unknown',\n"
    "           COUNT(*),\n"
    "           SUM(CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL))\n"
    "    FROM round_trip_records\n"
    "    WHERE " SL_EXTRAS_VALUE("api_key_prefix") " IS NULL\n"
    "      AND " SL_EXTRAS_VALUE("api_key_type") " = 'api_key' AND epoch >= ?1\n"
    ")\n"
    "SELECT\n"
    "    key_prefix,\n"
    "    SUM(requests) as requests,\n"
    "    COALESCE(SUM(cost), 0.0) as cost\n"
    "FROM per_prefix\n"
    "GROUP BY key_prefix\n"
    "HAVING SUM(requests) > 0\n"
    "ORDER BY cost DESC");

inline const QString kSubscriptionSummary = QStringLiteral(
    "SELECT\n"
    "    COUNT(*) as requests,\n"
    "    COALESCE(SUM(CAST(" SL_USAGE_VALUE("input_tokens") " AS INTEGER)), 0) as input_tokens,\n"
    "    COALESCE(SUM(CAST(" SL_USAGE_VALUE("output_tokens") " AS INTEGER)), 0) as output_tokens,\n"
    "    COALESCE(SUM(CAST(" SL_USAGE_VALUE("cache_read_tokens") " AS INTEGER)), 0) as cache_read_tokens,\n"
    "    COALESCE(SUM(CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL)), 0.0) as total_cost\n"
    "FROM round_trip_records\n"
    "WHERE epoch >= ? AND " SL_EXTRAS_VALUE("api_key_type") " IN ('oauth', 'session')");

// This month through subscriptions, per model: as the API keys, with the models walked from
// idx_rtr_key_type_spend_by_model and each model's month read as one range of it. NULL models
// form their own group, as GROUP BY request_model makes them.
inline const QString kSubscriptionModels = QStringLiteral(
    "WITH RECURSIVE\n"
    "models(model) AS (\n"
    "    SELECT MIN(request_model) FROM round_trip_records\n"
    "    UNION ALL\n"
    "    SELECT (SELECT MIN(request_model) FROM round_trip_records WHERE request_model > models.model)\n"
    "    FROM models WHERE model IS NOT NULL\n"
    "),\n"
    "per_model(model, requests, input_tokens, output_tokens, cache_read_tokens, cost) AS (\n"
    "    SELECT\n"
    "        request_model,\n"
    "        COUNT(*),\n"
    "        COALESCE(SUM(CAST(" SL_USAGE_VALUE("input_tokens") " AS INTEGER)), 0),\n"
    "        COALESCE(SUM(CAST(" SL_USAGE_VALUE("output_tokens") " AS INTEGER)), 0),\n"
    "        COALESCE(SUM(CAST(" SL_USAGE_VALUE("cache_read_tokens") " AS INTEGER)), 0),\n"
    "        COALESCE(SUM(CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL)), 0.0)\n"
    "    FROM round_trip_records\n"
    "    WHERE request_model IN (SELECT model FROM models)\n"
    "      AND " SL_EXTRAS_VALUE("api_key_type") " IN ('oauth', 'session') AND epoch >= ?1\n"
    "    GROUP BY request_model\n"
    "    UNION ALL\n"
    "    SELECT\n"
    "        'unknown',\n"
    "        COUNT(*),\n"
    "        COALESCE(SUM(CAST(" SL_USAGE_VALUE("input_tokens") " AS INTEGER)), 0),\n"
    "        COALESCE(SUM(CAST(" SL_USAGE_VALUE("output_tokens") " AS INTEGER)), 0),\n"
    "        COALESCE(SUM(CAST(" SL_USAGE_VALUE("cache_read_tokens") " AS INTEGER)), 0),\n"
    "        COALESCE(SUM(CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL)), 0.0)\n"
    "    FROM round_trip_records\n"
    "    WHERE request_model IS NULL\n"
    "      AND " SL_EXTRAS_VALUE("api_key_type") " IN ('oauth', 'session') AND epoch >= ?1\n"
    ")\n"
    "SELECT model, requests, input_tokens, output_tokens, cache_read_tokens, cost\n"
    "FROM per_model\n"
    "WHERE requests > 0\n"
    "ORDER BY cost DESC");

// The statements of the figures that a time bound selects, as one operation runs them: these
// plain ones, or the ones over the day totals (LocalSpendSummaryStatements).
struct StatementSet {
    const QString& summary;
    const QString& models;
    const QString& vendorSummary;
    const QString& vendorModels;
    const QString& apiKeys;
    const QString& subscriptionSummary;
    const QString& subscriptionModels;
    const QString& delivery;
};

inline const StatementSet kStatements{
    kSummary, kModels, kVendorSummary, kVendorModels, kApiKeys, kSubscriptionSummary, kSubscriptionModels, kDelivery,
};

inline const QString kGlobalBudget = QStringLiteral("SELECT budget_amount FROM budget_config WHERE key_pattern = '*' AND hidden = 0");

} // namespace LocalSpendStatements
