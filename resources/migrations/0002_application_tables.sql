-- Tables the application writes: the active profile's identity, the managed identity taxonomy
-- and the Claude organisations the web session can see. Times are Unix seconds.
BEGIN;

CREATE TABLE IF NOT EXISTS active_profile_identity (
    attribute   TEXT    PRIMARY KEY,
    value       TEXT    NOT NULL,
    updated_at  INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS identity_taxonomy_rules (
    id               INTEGER PRIMARY KEY,
    match_attribute  TEXT    NOT NULL,
    match_value      TEXT    NOT NULL,
    categories       TEXT    NOT NULL,
    updated_at       INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_identity_taxonomy_match
    ON identity_taxonomy_rules (match_attribute, match_value);

CREATE TABLE IF NOT EXISTS anthropic_organizations (
    id                        INTEGER PRIMARY KEY,
    uuid                      TEXT    NOT NULL UNIQUE,
    api_id                    INTEGER,
    name                      TEXT    NOT NULL,
    user_email                TEXT,
    is_personal               INTEGER NOT NULL DEFAULT 0,
    capabilities              TEXT,
    raven_type                TEXT,
    parent_organization_uuid  TEXT,
    billing_type              TEXT,
    rate_limit_tier           TEXT,
    api_disabled_reason       TEXT,
    account_type              TEXT    NOT NULL DEFAULT 'other',
    raw_json                  TEXT,
    first_seen_at             INTEGER NOT NULL,
    last_seen_at              INTEGER NOT NULL,
    is_active                 INTEGER NOT NULL DEFAULT 0,
    session_key_prefix        TEXT,
    active_selected_at        INTEGER
);

PRAGMA user_version = 2;
COMMIT;
