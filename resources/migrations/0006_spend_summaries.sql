-- The application's own summaries of the monitor's round trips: per local day, the sums of
-- every group the spend statements tell apart, so a refresh reads a few rows per day instead of
-- every round trip of the month. Only the application writes these tables; nothing is added to
-- the monitor's tables (no trigger, no index), so its inserts cost what they did.
BEGIN;

-- One row per local day and group. vendor, request_model and key_prefix keep the values exactly
-- as the statements read them (text, number or NULL; no column type, so nothing is converted).
-- key_class: 1 when "$.api_key_type" is "api_key", 2 when it is "oauth" or "session", else 0;
-- key_prefix is kept for class 1 only, with a missing prefix as "unknown". The sums are NULL
-- when none of the day's round trips in the group carried the value.
CREATE TABLE IF NOT EXISTS spend_day_totals (
    day_start          INTEGER NOT NULL,
    vendor             NOT NULL,
    request_model,
    key_class          INTEGER NOT NULL,
    key_prefix,
    requests           INTEGER NOT NULL,
    input_tokens       INTEGER,
    output_tokens      INTEGER,
    cache_read_tokens  INTEGER,
    cost               REAL
);
-- The group's identity; NULL never equals NULL in a unique index, so NULLs are given a value no
-- model or prefix can have (a blob).
CREATE UNIQUE INDEX IF NOT EXISTS idx_spend_day_totals_group ON spend_day_totals (
    day_start, vendor, ifnull(request_model, x'00'), key_class, ifnull(key_prefix, x'00')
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
-- it change, the monitor's ids were reused and the totals are made anew.
-- The outbox (shipping_state) is counted the same way: outbox_count rows up to the row
-- outbox_mark, the first of them outbox_first; each named by its event, so that a purge or a
-- renumbering shows. A count of 0 with a mark of 0 counts nothing yet.
CREATE TABLE IF NOT EXISTS spend_summary_state (
    id                    INTEGER PRIMARY KEY CHECK (id = 1),
    time_zone             TEXT    NOT NULL,
    first_day             INTEGER NOT NULL,
    watermark             INTEGER NOT NULL,
    watermark_event_id    TEXT,
    outbox_mark           INTEGER NOT NULL DEFAULT 0,
    outbox_mark_event_id  TEXT,
    outbox_first          INTEGER NOT NULL DEFAULT 0,
    outbox_first_event_id TEXT,
    outbox_count          INTEGER NOT NULL DEFAULT 0
);

PRAGMA user_version = 6;
COMMIT;
