-- Indexes for the spend aggregates. Each holds the JSON values the statements extract, so a
-- time-bounded aggregate reads them from the index instead of parsing every record's JSON.
-- SQLite computes index expressions on every insert, and json_extract raises on text that is not
-- JSON: each value is read through json_valid, so a malformed usage or request_extras reads as a
-- document without that key instead of failing the monitor's insert. The spend statements use
-- exactly these expressions, so they read from the indexes.
BEGIN;

-- Today's totals, per model and per vendor: range on epoch.
CREATE INDEX IF NOT EXISTS idx_rtr_epoch_spend ON round_trip_records (
    epoch,
    request_model,
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.vendor'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.input_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.output_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.cache_read_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.estimated_cost_usd')
);

-- This month's spend per API key and through subscriptions: key type, then epoch.
CREATE INDEX IF NOT EXISTS idx_rtr_key_type_spend ON round_trip_records (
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
CREATE INDEX IF NOT EXISTS idx_rtr_key_prefix ON round_trip_records (
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.api_key_prefix'),
    provider
);

PRAGMA user_version = 4;
COMMIT;
