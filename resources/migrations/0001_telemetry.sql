-- Tables the monitor fills: captured telemetry events, one record per intercepted round trip,
-- and the delivery state of each event in the outbox. Times are Unix seconds.
BEGIN;

CREATE TABLE IF NOT EXISTS telemetry_events (
    id             INTEGER PRIMARY KEY,
    event_id       TEXT    NOT NULL UNIQUE,
    trace_id       TEXT,
    span_id        TEXT,
    epoch          INTEGER NOT NULL,
    event_name     TEXT,
    payload        BLOB,
    payload_bytes  INTEGER NOT NULL DEFAULT 0,
    created_at     INTEGER NOT NULL DEFAULT (CAST(strftime('%s', 'now') AS INTEGER))
);
CREATE INDEX IF NOT EXISTS idx_telemetry_events_epoch ON telemetry_events (epoch);

-- usage: JSON with input_tokens, output_tokens, cache_read_tokens, estimated_cost_usd, ...
-- request_extras: JSON with vendor, api_key_type, api_key_prefix, ...
CREATE TABLE IF NOT EXISTS round_trip_records (
    id              INTEGER PRIMARY KEY,
    event_id        TEXT    NOT NULL UNIQUE,
    trace_id        TEXT,
    epoch           INTEGER NOT NULL,
    provider        TEXT    NOT NULL DEFAULT '',
    method          TEXT,
    host            TEXT,
    path            TEXT,
    status_code     INTEGER,
    duration_ms     INTEGER,
    request_model   TEXT,
    response_model  TEXT,
    usage           TEXT,
    request_extras  TEXT,
    created_at      INTEGER NOT NULL DEFAULT (CAST(strftime('%s', 'now') AS INTEGER))
);

CREATE TABLE IF NOT EXISTS shipping_state (
    event_id         TEXT    PRIMARY KEY,
    delivery_status  TEXT    NOT NULL DEFAULT 'pending',
    attempts         INTEGER NOT NULL DEFAULT 0,
    last_attempt_at  INTEGER,
    delivered_at     INTEGER,
    last_error       TEXT,
    updated_at       INTEGER NOT NULL DEFAULT (CAST(strftime('%s', 'now') AS INTEGER))
);
CREATE INDEX IF NOT EXISTS idx_shipping_state_status ON shipping_state (delivery_status);

PRAGMA user_version = 1;
COMMIT;
