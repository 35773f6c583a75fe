#pragma once

#include "LocalSpendStatements.h"

// The spend statements read from the day totals (migration 0006) plus the round trips recorded
// after the watermark, and the statements that fold round trips into the totals.
//
// Every value is extracted exactly as the plain statements extract it, and every grouping is the
// plain statements' grouping over the same values, so both give the same rows. Each "?1" is the
// Unix-seconds lower bound, which must be the start of a summarised day.

// The values of each round trip matching `where` that the totals keep. Each document is checked
// once and each value extracted once per round trip ("LIMIT -1" keeps the subqueries apart).
#define SL_SPEND_ROW_VALUES(where) \
    "SELECT id, epoch,\n" \
    "       COALESCE(json_extract(extras, '$.vendor'), '') AS vendor,\n" \
    "       request_model,\n" \
    "       CASE WHEN key_type = 'api_key' THEN 1 WHEN key_type IN ('oauth', 'session') THEN 2 ELSE 0 END AS key_class,\n" \
    "       CASE WHEN key_type = 'api_key' THEN COALESCE(json_extract(extras, '$.api_key_prefix'), 'unknown') END AS key_prefix,\n" \
    "       CAST(json_extract(usage_doc, '$.input_tokens') AS INTEGER) AS in_tokens,\n" \
    "       CAST(json_extract(usage_doc, '$.output_tokens') AS INTEGER) AS out_tokens,\n" \
    "       CAST(json_extract(usage_doc, '$.cache_read_tokens') AS INTEGER) AS cache_tokens,\n" \
    "       CAST(json_extract(usage_doc, '$.estimated_cost_usd') AS REAL) AS cost_usd\n" \
    "FROM (SELECT id, epoch, request_model, extras, usage_doc, json_extract(extras, '$.api_key_type') AS key_type\n" \
    "      FROM (SELECT id, epoch, request_model,\n" \
    "                   CASE WHEN json_valid(request_extras) THEN request_extras END AS extras,\n" \
    "                   CASE WHEN json_valid(usage) THEN usage END AS usage_doc\n" \
    "            FROM round_trip_records\n" \
    "            WHERE " where "\n" \
    "            LIMIT -1)\n" \
    "      LIMIT -1)"

// The day totals from ?1 on and, one by one, the round trips after the watermark from ?1 on, by
// vendor and model, and by kind of key. "+epoch" keeps the planner on the id range: the few rows
// after the watermark, not the month.
#define SL_SPEND_AFTER_WATERMARK "id > (SELECT watermark FROM spend_summary_state WHERE id = 1) AND +epoch >= ?1"
#define SL_SPEND_MODEL_PARTS \
    "WITH parts(vendor, request_model, n, in_tokens, out_tokens, cache_tokens, cost_usd) AS (\n" \
    "    SELECT vendor, request_model, requests, input_tokens, output_tokens, cache_read_tokens, cost\n" \
    "    FROM spend_day_models\n" \
    "    WHERE day_start >= ?1\n" \
    "    UNION ALL\n" \
    "    SELECT vendor, request_model, 1, in_tokens, out_tokens, cache_tokens, cost_usd\n" \
    "    FROM (" SL_SPEND_ROW_VALUES(SL_SPEND_AFTER_WATERMARK) ")\n" \
    ")\n"
#define SL_SPEND_KEY_PARTS \
    "WITH parts(key_class, key, n, in_tokens, out_tokens, cache_tokens, cost_usd) AS (\n" \
    "    SELECT key_class, key, requests, input_tokens, output_tokens, cache_read_tokens, cost\n" \
    "    FROM spend_day_keys\n" \
    "    WHERE day_start >= ?1\n" \
    "    UNION ALL\n" \
    "    SELECT key_class, CASE key_class WHEN 1 THEN key_prefix ELSE request_model END, 1,\n" \
    "           in_tokens, out_tokens, cache_tokens, cost_usd\n" \
    "    FROM (" SL_SPEND_ROW_VALUES(SL_SPEND_AFTER_WATERMARK) ")\n" \
    "    WHERE key_class IN (1, 2)\n" \
    ")\n"

#define SL_SPEND_SUMS(cost) \
    "    COALESCE(SUM(in_tokens), 0) as input_tokens,\n" \
    "    COALESCE(SUM(out_tokens), 0) as output_tokens,\n" \
    "    COALESCE(SUM(cache_tokens), 0) as cache_read_tokens,\n" \
    "    COALESCE(SUM(cost_usd), 0.0) as " cost "\n"

namespace LocalSpendSummaryStatements {

inline const QString kSummary = QStringLiteral(
    SL_SPEND_MODEL_PARTS
    "SELECT\n"
    "    COALESCE(SUM(n), 0) as requests,\n"
    SL_SPEND_SUMS("total_cost")
    "FROM parts");

inline const QString kModels = QStringLiteral(
    SL_SPEND_MODEL_PARTS
    "SELECT\n"
    "    COALESCE(request_model, 'unknown') as model,\n"
    "    SUM(n) as requests,\n"
    "    COALESCE(SUM(in_tokens), 0) as input_tokens,\n"
    "    COALESCE(SUM(out_tokens), 0) as output_tokens,\n"
    "    COALESCE(SUM(cost_usd), 0.0) as cost\n"
    "FROM parts\n"
    "GROUP BY request_model\n"
    "ORDER BY cost DESC");

inline const QString kVendorSummary = QStringLiteral(
    SL_SPEND_MODEL_PARTS
    "SELECT\n"
    "    vendor,\n"
    "    SUM(n) as requests,\n"
    SL_SPEND_SUMS("total_cost")
    "FROM parts\n"
    "GROUP BY vendor\n"
    "ORDER BY total_cost DESC");

inline const QString kVendorModels = QStringLiteral(
    SL_SPEND_MODEL_PARTS
    "SELECT\n"
    "    vendor,\n"
    "    COALESCE(request_model, 'unknown') as model,\n"
    "    SUM(n) as requests,\n"
    SL_SPEND_SUMS("cost")
    "FROM parts\n"
    "GROUP BY vendor, model\n"
    "ORDER BY cost DESC");

inline const QString kApiKeys = QStringLiteral(
    SL_SPEND_KEY_PARTS
    "SELECT\n"
    "    key as key_prefix,\n"
    "    SUM(n) as requests,\n"
    "    COALESCE(SUM(cost_usd), 0.0) as cost\n"
    "FROM parts\n"
    "WHERE key_class = 1\n"
    "GROUP BY key\n"
    "ORDER BY cost DESC");

inline const QString kSubscriptionSummary = QStringLiteral(
    SL_SPEND_KEY_PARTS
    "SELECT\n"
    "    COALESCE(SUM(n), 0) as requests,\n"
    SL_SPEND_SUMS("total_cost")
    "FROM parts\n"
    "WHERE key_class = 2");

inline const QString kSubscriptionModels = QStringLiteral(
    SL_SPEND_KEY_PARTS
    "SELECT\n"
    "    COALESCE(key, 'unknown') as model,\n"
    "    SUM(n) as requests,\n"
    SL_SPEND_SUMS("cost")
    "FROM parts\n"
    "WHERE key_class = 2\n"
    "GROUP BY key\n"
    "ORDER BY cost DESC");

// Delivery counts with the outbox's row count taken from its count up to the mark plus the rows
// after it, while the rows at the mark and at the first counted one are still the same events;
// otherwise from counting every row, as the plain statement does.
inline const QString kDelivery = QStringLiteral(SL_DELIVERY(
    "(SELECT CASE\n"
    "        WHEN (s.outbox_mark = 0 OR EXISTS (SELECT 1 FROM shipping_state o\n"
    "                                           WHERE o.rowid = s.outbox_mark AND o.event_id = s.outbox_mark_event_id))\n"
    "         AND (s.outbox_first = 0 OR EXISTS (SELECT 1 FROM shipping_state o\n"
    "                                            WHERE o.rowid = s.outbox_first AND o.event_id = s.outbox_first_event_id))\n"
    "        THEN s.outbox_count + (SELECT COUNT(*) FROM shipping_state WHERE rowid > s.outbox_mark)\n"
    "        ELSE (SELECT COUNT(*) FROM shipping_state)\n"
    "      END\n"
    "      FROM spend_summary_state s WHERE s.id = 1)"));

inline const LocalSpendStatements::StatementSet kStatements{
    kSummary, kModels, kVendorSummary, kVendorModels, kApiKeys, kSubscriptionSummary, kSubscriptionModels, kDelivery,
};

// Folding. Round trips are first summed into temporary tables (reading only, so the monitor can go
// on writing), then merged into both day totals in one short write transaction. New round trips
// are read one by one after the watermark; whole days (a first build, a day summed again) are
// read from the spend indexes, which hold every value already extracted.
// spendlark_local_day(epoch) is the start of the epoch's local day (LocalSpendSummaries).

inline const QString kCreateFold = QStringLiteral(
    "CREATE TEMP TABLE IF NOT EXISTS spend_fold (day_start INTEGER, vendor, request_model, key_class INTEGER, key_prefix,"
    " requests INTEGER, input_tokens INTEGER, output_tokens INTEGER, cache_read_tokens INTEGER, cost REAL,"
    " first_id INTEGER, last_id INTEGER);\n"
    "CREATE TEMP TABLE IF NOT EXISTS spend_fold_models (day_start INTEGER, vendor, request_model,"
    " requests INTEGER, input_tokens INTEGER, output_tokens INTEGER, cache_read_tokens INTEGER, cost REAL,"
    " first_id INTEGER, last_id INTEGER);\n"
    "CREATE TEMP TABLE IF NOT EXISTS spend_fold_keys (day_start INTEGER, key_class INTEGER, key,"
    " requests INTEGER, input_tokens INTEGER, output_tokens INTEGER, cache_read_tokens INTEGER, cost REAL);\n"
    "CREATE TEMP TABLE IF NOT EXISTS spend_fold_days (day_start INTEGER PRIMARY KEY, day_end INTEGER)");
inline const QString kClearFold = QStringLiteral(
    "DELETE FROM temp.spend_fold; DELETE FROM temp.spend_fold_models; DELETE FROM temp.spend_fold_keys;"
    " DELETE FROM temp.spend_fold_days");

#define SL_SPEND_SUM_ROWS "COUNT(*), SUM(in_tokens), SUM(out_tokens), SUM(cache_tokens), SUM(cost_usd)"
#define SL_SPEND_SUM_GROUPS "SUM(requests), SUM(input_tokens), SUM(output_tokens), SUM(cache_read_tokens), SUM(cost)"

// Round trips with ?1 < id <= ?2 of days from ?3 on, summed by every grouping at once in one
// pass, then split into the two groupings. The split groups again, so spend_fold may hold a
// group in several rows.
#define SL_SPEND_FOLD(where) \
    "INSERT INTO temp.spend_fold\n" \
    "SELECT spendlark_local_day(epoch), vendor, request_model, key_class, key_prefix, " SL_SPEND_SUM_ROWS ", MIN(id), MAX(id)\n" \
    "FROM (" SL_SPEND_ROW_VALUES(where) ")\n" \
    "GROUP BY 1, 2, 3, 4, 5"
#define SL_SPEND_FOLD_IDS "id > ?1 AND id <= ?2 AND +epoch >= ?3"
inline const QString kFoldIds = QStringLiteral(SL_SPEND_FOLD(SL_SPEND_FOLD_IDS));
inline const QString kSplitFold = QStringLiteral(
    "INSERT INTO temp.spend_fold_models\n"
    "SELECT day_start, vendor, request_model, " SL_SPEND_SUM_GROUPS ", MIN(first_id), MAX(last_id)\n"
    "FROM temp.spend_fold GROUP BY 1, 2, 3;\n"
    "INSERT INTO temp.spend_fold_keys\n"
    "SELECT day_start, key_class, CASE key_class WHEN 1 THEN key_prefix ELSE request_model END, " SL_SPEND_SUM_GROUPS "\n"
    "FROM temp.spend_fold WHERE key_class IN (1, 2) GROUP BY 1, 2, 3");

// Round trips with id up to ?3 and ?1 <= epoch < ?2 (a day), read from idx_rtr_epoch_spend and
// idx_rtr_key_type_spend. The values are the indexes' expressions, which the plain statements
// read too; "LIMIT -1" keeps them from being computed again from the rows after grouping, and
// "+id" keeps the planner on the epoch ranges.
#define SL_SPEND_DAY_MODELS(where) \
    "INSERT INTO temp.spend_fold_models\n" \
    "SELECT spendlark_local_day(epoch), vendor, request_model, " SL_SPEND_SUM_ROWS ", MIN(id), MAX(id)\n" \
    "FROM (SELECT id, epoch, COALESCE(" SL_EXTRAS_VALUE("vendor") ", '') AS vendor, request_model,\n" \
    "             CAST(" SL_USAGE_VALUE("input_tokens") " AS INTEGER) AS in_tokens,\n" \
    "             CAST(" SL_USAGE_VALUE("output_tokens") " AS INTEGER) AS out_tokens,\n" \
    "             CAST(" SL_USAGE_VALUE("cache_read_tokens") " AS INTEGER) AS cache_tokens,\n" \
    "             CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL) AS cost_usd\n" \
    "      FROM round_trip_records\n" \
    "      WHERE " where "\n" \
    "      LIMIT -1)\n" \
    "GROUP BY 1, 2, 3"
#define SL_SPEND_DAY_KEYS(where) \
    "INSERT INTO temp.spend_fold_keys\n" \
    "SELECT spendlark_local_day(epoch), key_class, key, " SL_SPEND_SUM_ROWS "\n" \
    "FROM (SELECT epoch, CASE key_type WHEN 'api_key' THEN 1 ELSE 2 END AS key_class,\n" \
    "             CASE WHEN key_type = 'api_key' THEN COALESCE(key_prefix, 'unknown') ELSE request_model END AS key,\n" \
    "             in_tokens, out_tokens, cache_tokens, cost_usd\n" \
    "      FROM (SELECT epoch, " SL_EXTRAS_VALUE("api_key_type") " AS key_type,\n" \
    "                   " SL_EXTRAS_VALUE("api_key_prefix") " AS key_prefix, request_model,\n" \
    "                   CAST(" SL_USAGE_VALUE("input_tokens") " AS INTEGER) AS in_tokens,\n" \
    "                   CAST(" SL_USAGE_VALUE("output_tokens") " AS INTEGER) AS out_tokens,\n" \
    "                   CAST(" SL_USAGE_VALUE("cache_read_tokens") " AS INTEGER) AS cache_tokens,\n" \
    "                   CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL) AS cost_usd\n" \
    "            FROM round_trip_records\n" \
    "            WHERE " SL_EXTRAS_VALUE("api_key_type") " IN ('api_key', 'oauth', 'session') AND " where "\n" \
    "            LIMIT -1)\n" \
    "      LIMIT -1)\n" \
    "GROUP BY 1, 2, 3"
// The day of epochs beyond any calendar has no end.
#define SL_SPEND_DAY "epoch >= ?1 AND epoch < ?2 AND +id <= ?3"
#define SL_SPEND_DAY_FROM "epoch >= ?1 AND +id <= ?3"
inline const QString kFoldDayModels = QStringLiteral(SL_SPEND_DAY_MODELS(SL_SPEND_DAY));
inline const QString kFoldDayKeys = QStringLiteral(SL_SPEND_DAY_KEYS(SL_SPEND_DAY));
inline const QString kFoldOpenDayModels = QStringLiteral(SL_SPEND_DAY_MODELS(SL_SPEND_DAY_FROM));
inline const QString kFoldOpenDayKeys = QStringLiteral(SL_SPEND_DAY_KEYS(SL_SPEND_DAY_FROM));
inline const QString kCountDay = QStringLiteral("SELECT COUNT(*) AS n FROM round_trip_records WHERE " SL_SPEND_DAY);
inline const QString kCountOpenDay = QStringLiteral("SELECT COUNT(*) AS n FROM round_trip_records WHERE " SL_SPEND_DAY_FROM);

#define SL_SPEND_ADD(column) \
    #column " = CASE WHEN excluded." #column " IS NULL THEN " #column " WHEN " #column " IS NULL THEN excluded." #column \
    " ELSE " #column " + excluded." #column " END"
#define SL_SPEND_ADD_ALL \
    "    requests = requests + excluded.requests,\n" \
    "    " SL_SPEND_ADD(input_tokens) ",\n" \
    "    " SL_SPEND_ADD(output_tokens) ",\n" \
    "    " SL_SPEND_ADD(cache_read_tokens) ",\n" \
    "    " SL_SPEND_ADD(cost)
// Adds the folded groups to the day totals.
inline const QString kMergeFoldModels = QStringLiteral(
    "INSERT INTO spend_day_models (day_start, vendor, request_model, requests, input_tokens, output_tokens, cache_read_tokens, cost)\n"
    "SELECT day_start, vendor, request_model, " SL_SPEND_SUM_GROUPS "\n"
    "FROM temp.spend_fold_models\n"
    "WHERE true\n"
    "GROUP BY 1, 2, 3\n"
    "ON CONFLICT (day_start, vendor, ifnull(request_model, x'00')) DO UPDATE SET\n"
    SL_SPEND_ADD_ALL);
inline const QString kMergeFoldKeys = QStringLiteral(
    "INSERT INTO spend_day_keys (day_start, key_class, key, requests, input_tokens, output_tokens, cache_read_tokens, cost)\n"
    "SELECT day_start, key_class, key, " SL_SPEND_SUM_GROUPS "\n"
    "FROM temp.spend_fold_keys\n"
    "WHERE true\n"
    "GROUP BY 1, 2, 3\n"
    "ON CONFLICT (day_start, key_class, ifnull(key, x'00')) DO UPDATE SET\n"
    SL_SPEND_ADD_ALL);

// Adds the folded days' bounds and ends to spend_days, then names their first and last round trips.
inline const QString kMergeFoldDays = QStringLiteral(
    "INSERT INTO spend_days (day_start, day_end, first_id, last_id)\n"
    "SELECT f.day_start, d.day_end, MIN(f.first_id), MAX(f.last_id)\n"
    "FROM temp.spend_fold_models f JOIN temp.spend_fold_days d ON d.day_start = f.day_start\n"
    "WHERE true GROUP BY f.day_start\n"
    "ON CONFLICT (day_start) DO UPDATE SET\n"
    "    first_id = MIN(first_id, excluded.first_id),\n"
    "    last_id = MAX(last_id, excluded.last_id)");
inline const QString kNameFoldDays = QStringLiteral(
    "UPDATE spend_days SET\n"
    "    first_event_id = (SELECT event_id FROM round_trip_records WHERE id = spend_days.first_id),\n"
    "    last_event_id = (SELECT event_id FROM round_trip_records WHERE id = spend_days.last_id)\n"
    "WHERE day_start IN (SELECT day_start FROM temp.spend_fold_days)");

// A summarised day from ?1 on whose first or last round trip is gone: it has lost round trips.
#define SL_SPEND_DAY_LOST \
    "(NOT EXISTS (SELECT 1 FROM round_trip_records r WHERE r.id = d.first_id AND r.event_id = d.first_event_id)\n" \
    " OR NOT EXISTS (SELECT 1 FROM round_trip_records r WHERE r.id = d.last_id AND r.event_id = d.last_event_id))"
inline const QString kDayLost = QStringLiteral("SELECT 1 AS lost FROM spend_days d WHERE d.day_start >= ?1 AND " SL_SPEND_DAY_LOST " LIMIT 1");

// Each summarised day: its bounds, how many round trips its totals hold, and whether its first or
// last round trip is gone.
inline const QString kDays = QStringLiteral(
    "SELECT d.day_start, d.day_end,\n"
    "       (SELECT SUM(requests) FROM spend_day_models t WHERE t.day_start = d.day_start) AS summed,\n"
    "       " SL_SPEND_DAY_LOST " AS lost\n"
    "FROM spend_days d");

inline const QString kState = QStringLiteral(
    "SELECT time_zone, first_day, watermark, watermark_event_id, build_cursor, outbox_mark, outbox_mark_event_id, outbox_first,"
    " outbox_first_event_id, outbox_count FROM spend_summary_state WHERE id = 1");

// A summarised day that starts before ?1 and ends after it: ?1 is no day start of the totals.
inline const QString kStraddles = QStringLiteral("SELECT 1 AS straddles FROM spend_days WHERE day_start < ?1 AND day_end > ?1 LIMIT 1");

} // namespace LocalSpendSummaryStatements
