-- Indexes for the spend aggregates. Each holds the JSON values the statements extract, so a
-- time-bounded aggregate reads them from the index instead of parsing every record's JSON.
BEGIN;

-- Today's totals, per model and per vendor: range on epoch.
CREATE INDEX IF NOT EXISTS idx_rtr_epoch_spend ON round_trip_records (
    epoch,
    request_model,
    json_extract(request_extras, '$.vendor'),
    json_extract(usage, '$.input_tokens'),
    json_extract(usage, '$.output_tokens'),
    json_extract(usage, '$.cache_read_tokens'),
    json_extract(usage, '$.estimated_cost_usd')
);

-- This month's spend per API key and through subscriptions: key type, then epoch.
CREATE INDEX IF NOT EXISTS idx_rtr_key_type_spend ON round_trip_records (
    json_extract(request_extras, '$.api_key_type'),
    epoch,
    json_extract(request_extras, '$.api_key_prefix'),
    request_model,
    json_extract(usage, '$.input_tokens'),
    json_extract(usage, '$.output_tokens'),
    json_extract(usage, '$.cache_read_tokens'),
    json_extract(usage, '$.estimated_cost_usd')
);

-- Key prefixes seen in traffic (active keys, discovered prefixes).
CREATE INDEX IF NOT EXISTS idx_rtr_key_prefix ON round_trip_records (
    json_extract(request_extras, '$.api_key_prefix'),
    provider
);

PRAGMA user_version = 4;
COMMIT;
