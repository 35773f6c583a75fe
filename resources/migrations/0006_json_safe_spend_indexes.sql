-- The spend indexes again, over expressions that cannot fail. SQLite computes index expressions
-- on every insert, and json_extract raises on text that is not JSON: one malformed usage or
-- request_extras made the monitor's insert fail and lose that round trip. Each value now reads
-- as NULL when its document is not valid JSON, the same as a document without that key. The
-- spend statements use exactly these expressions, so they still read from the indexes.
BEGIN;

DROP INDEX IF EXISTS idx_rtr_epoch_spend;
DROP INDEX IF EXISTS idx_rtr_key_type_spend;
DROP INDEX IF EXISTS idx_rtr_key_prefix;
DROP INDEX IF EXISTS idx_rtr_key_type_spend_by_model;
DROP INDEX IF EXISTS idx_rtr_key_type_spend_by_prefix;

-- Today's totals, per model and per vendor: range on epoch.
CREATE INDEX idx_rtr_epoch_spend ON round_trip_records (
    epoch,
    request_model,
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.vendor'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.input_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.output_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.cache_read_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.estimated_cost_usd')
);

-- This month's spend per API key and through subscriptions: key type, then epoch.
CREATE INDEX idx_rtr_key_type_spend ON round_trip_records (
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.api_key_type'),
    epoch,
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.api_key_prefix'),
    request_model,
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.input_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.output_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.cache_read_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.estimated_cost_usd')
);

-- Key prefixes seen in traffic (active keys, discovered prefixes).
CREATE INDEX idx_rtr_key_prefix ON round_trip_records (
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.api_key_prefix'),
    provider
);

-- This month's subscription spend per model: model, key type, then epoch.
CREATE INDEX idx_rtr_key_type_spend_by_model ON round_trip_records (
    request_model,
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.api_key_type'),
    epoch,
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.input_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.output_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.cache_read_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.estimated_cost_usd')
);

-- This month's spend per API key: key prefix, key type, then epoch.
CREATE INDEX idx_rtr_key_type_spend_by_prefix ON round_trip_records (
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.api_key_prefix'),
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.api_key_type'),
    epoch,
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.estimated_cost_usd')
);

PRAGMA user_version = 6;
COMMIT;
