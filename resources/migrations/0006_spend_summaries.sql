-- The application's own summaries of the monitor's round trips: per local day, the sums of
-- every group the spend statements tell apart, so a refresh reads a few rows per day instead of
-- every round trip of the month. Only the application writes these tables; nothing is added to
-- the monitor's tables (no trigger, no index), so its inserts cost what they did.
BEGIN;

-- Per local day, the sums of the round trips by vendor and model (today's figures read these) and
-- by kind of key (the month's figures). Values are kept exactly as the statements read them (text,
-- number or NULL; the columns have no type, so nothing is converted). The sums are NULL when none
-- of the round trips in the group carried the value.
CREATE TABLE IF NOT EXISTS spend_day_models (
    day_start          INTEGER NOT NULL,
    vendor             NOT NULL,
    request_model,
    requests           INTEGER NOT NULL,
    input_tokens       INTEGER,
    output_tokens      INTEGER,
    cache_read_tokens  INTEGER,
    cost               REAL
);
-- key_class 1: "$.api_key_type" is "api_key", and key is "$.api_key_prefix" ("unknown" when
-- missing); key_class 2: it is "oauth" or "session", and key is request_model.
CREATE TABLE IF NOT EXISTS spend_day_keys (
    day_start          INTEGER NOT NULL,
    key_class          INTEGER NOT NULL,
    key,
    requests           INTEGER NOT NULL,
    input_tokens       INTEGER,
    output_tokens      INTEGER,
    cache_read_tokens  INTEGER,
    cost               REAL
);
-- Each group's identity; NULL never equals NULL in a unique index, so NULLs are given a value no
-- model or key can have (a blob).
CREATE UNIQUE INDEX IF NOT EXISTS idx_spend_day_models_group ON spend_day_models (
    day_start, vendor, ifnull(request_model, x'00')
);
CREATE UNIQUE INDEX IF NOT EXISTS idx_spend_day_keys_group ON spend_day_keys (
    day_start, key_class, ifnull(key, x'00')
);

-- Every day that has totals: its bounds, as the time zone gave them when it was summarised, and
-- the first and last round trip folded into it. Should either of those disappear, the day has
-- lost round trips.
CREATE TABLE IF NOT EXISTS spend_days (
    day_start       INTEGER PRIMARY KEY,
    day_end         INTEGER NOT NULL,
    first_id        INTEGER NOT NULL,
    first_event_id  TEXT,
    last_id         INTEGER NOT NULL,
    last_event_id   TEXT
);

-- What the totals cover: every round trip with an id up to the watermark, from first_day on,
-- with days cut in time_zone. watermark_event_id names the round trip at the watermark; should
-- it change, the monitor's ids were reused and the totals are made anew. While they are first
-- made, build_cursor is the start of the next day to sum (days before it are done).
-- The outbox (shipping_state) is counted the same way: outbox_count rows up to the row
-- outbox_mark, the first of them outbox_first; each named by its event, so that a purge or a
-- renumbering shows. A count of 0 with a mark of 0 counts nothing yet.
CREATE TABLE IF NOT EXISTS spend_summary_state (
    id                    INTEGER PRIMARY KEY CHECK (id = 1),
    time_zone             TEXT    NOT NULL,
    first_day             INTEGER NOT NULL,
    watermark             INTEGER NOT NULL,
    watermark_event_id    TEXT,
    build_cursor          INTEGER,
    outbox_mark           INTEGER NOT NULL DEFAULT 0,
    outbox_mark_event_id  TEXT,
    outbox_first          INTEGER NOT NULL DEFAULT 0,
    outbox_first_event_id TEXT,
    outbox_count          INTEGER NOT NULL DEFAULT 0
);

PRAGMA user_version = 6;
COMMIT;
