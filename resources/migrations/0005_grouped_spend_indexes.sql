-- Indexes that hand the monthly per-key and per-model spend over already in group order. The
-- statements list the groups first (one index seek per distinct value), then read each group's
-- rows of the month as one index range, so nothing is sorted row by row.
-- Each index adds one entry per round trip the monitor records. Values are read through
-- json_valid, as in the first spend indexes, so no insert can fail on them.
BEGIN;

-- This month's subscription spend per model: model, key type, then epoch.
CREATE INDEX IF NOT EXISTS idx_rtr_key_type_spend_by_model ON round_trip_records (
    request_model,
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.api_key_type'),
    epoch,
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.input_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.output_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.cache_read_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.estimated_cost_usd')
);

-- This month's spend per API key: key prefix, key type, then epoch.
CREATE INDEX IF NOT EXISTS idx_rtr_key_type_spend_by_prefix ON round_trip_records (
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.api_key_prefix'),
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.api_key_type'),
    epoch,
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.estimated_cost_usd')
);

PRAGMA user_version = 5;
COMMIT;
