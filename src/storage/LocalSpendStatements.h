#pragma once

#include <QString>

// The statements behind the local spend figures. Each "?" is the Unix-seconds lower bound.
// Shared with the benchmark, which runs the same text through the sqlite3 tool.
namespace LocalSpendStatements {

inline const QString kSummary = QStringLiteral(
    "SELECT\n"
    "    COUNT(*) as requests,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.input_tokens') AS INTEGER)), 0) as input_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.output_tokens') AS INTEGER)), 0) as output_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.cache_read_tokens') AS INTEGER)), 0) as cache_read_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.estimated_cost_usd') AS REAL)), 0.0) as total_cost\n"
    "FROM round_trip_records\n"
    "WHERE epoch >= ?");

inline const QString kModels = QStringLiteral(
    "SELECT\n"
    "    COALESCE(request_model, 'unknown') as model,\n"
    "    COUNT(*) as requests,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.input_tokens') AS INTEGER)), 0) as input_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.output_tokens') AS INTEGER)), 0) as output_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.estimated_cost_usd') AS REAL)), 0.0) as cost\n"
    "FROM round_trip_records\n"
    "WHERE epoch >= ?\n"
    "GROUP BY request_model\n"
    "ORDER BY cost DESC");

inline const QString kDelivery = QStringLiteral(
    "SELECT delivery_status, COUNT(*) as count\n"
    "FROM shipping_state\n"
    "GROUP BY delivery_status");

inline const QString kActiveKeys = QStringLiteral(
    "SELECT DISTINCT\n"
    "    json_extract(request_extras, '$.api_key_prefix') as api_key_prefix,\n"
    "    provider\n"
    "FROM round_trip_records\n"
    "WHERE json_extract(request_extras, '$.api_key_prefix') IS NOT NULL\n"
    "  AND json_extract(request_extras, '$.api_key_prefix') != ''\n"
    "ORDER BY api_key_prefix");

inline const QString kVendorSummary = QStringLiteral(
    "SELECT\n"
    "    COALESCE(json_extract(request_extras, '$.vendor'), '') as vendor,\n"
    "    COUNT(*) as requests,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.input_tokens') AS INTEGER)), 0) as input_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.output_tokens') AS INTEGER)), 0) as output_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.cache_read_tokens') AS INTEGER)), 0) as cache_read_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.estimated_cost_usd') AS REAL)), 0.0) as total_cost\n"
    "FROM round_trip_records\n"
    "WHERE epoch >= ?\n"
    "GROUP BY vendor\n"
    "ORDER BY total_cost DESC");

inline const QString kVendorModels = QStringLiteral(
    "SELECT\n"
    "    COALESCE(json_extract(request_extras, '$.vendor'), '') as vendor,\n"
    "    COALESCE(request_model, 'unknown') as model,\n"
    "    COUNT(*) as requests,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.input_tokens') AS INTEGER)), 0) as input_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.output_tokens') AS INTEGER)), 0) as output_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.cache_read_tokens') AS INTEGER)), 0) as cache_read_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.estimated_cost_usd') AS REAL)), 0.0) as cost\n"
    "FROM round_trip_records\n"
    "WHERE epoch >= ?\n"
    "GROUP BY vendor, model\n"
    "ORDER BY cost DESC");

inline const QString kApiKeys = QStringLiteral(
    "SELECT\n"
    "    COALESCE(json_extract(request_extras, '$.api_key_prefix'), 'unknown') as key_prefix,\n"
    "    COUNT(*) as requests,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.estimated_cost_usd') AS REAL)), 0.0) as cost\n"
    "FROM round_trip_records\n"
    "WHERE epoch >= ? AND json_extract(request_extras, '$.api_key_type') = 'api_key'\n"
    "GROUP BY key_prefix\n"
    "ORDER BY cost DESC");

inline const QString kSubscriptionSummary = QStringLiteral(
    "SELECT\n"
    "    COUNT(*) as requests,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.input_tokens') AS INTEGER)), 0) as input_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.output_tokens') AS INTEGER)), 0) as output_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.cache_read_tokens') AS INTEGER)), 0) as cache_read_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.estimated_cost_usd') AS REAL)), 0.0) as total_cost\n"
    "FROM round_trip_records\n"
    "WHERE epoch >= ? AND json_extract(request_extras, '$.api_key_type') IN ('oauth', 'session')");

inline const QString kSubscriptionModels = QStringLiteral(
    "SELECT\n"
    "    COALESCE(request_model, 'unknown') as model,\n"
    "    COUNT(*) as requests,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.input_tokens') AS INTEGER)), 0) as input_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.output_tokens') AS INTEGER)), 0) as output_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.cache_read_tokens') AS INTEGER)), 0) as cache_read_tokens,\n"
    "    COALESCE(SUM(CAST(json_extract(usage, '$.estimated_cost_usd') AS REAL)), 0.0) as cost\n"
    "FROM round_trip_records\n"
    "WHERE epoch >= ? AND json_extract(request_extras, '$.api_key_type') IN ('oauth', 'session')\n"
    "GROUP BY request_model\n"
    "ORDER BY cost DESC");

inline const QString kGlobalBudget = QStringLiteral("SELECT budget_amount FROM budget_config WHERE key_pattern = '*' AND hidden = 0");

} // namespace LocalSpendStatements
