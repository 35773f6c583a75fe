-- Daily spend budgets: "*" is the global budget, any other pattern an API-key prefix as the
-- monitor records it in request_extras.api_key_prefix. Amounts are US dollars, kept as REAL.
BEGIN;

CREATE TABLE IF NOT EXISTS budget_config (
    id             INTEGER PRIMARY KEY,
    key_pattern    TEXT    NOT NULL UNIQUE,
    budget_amount  REAL    NOT NULL,
    period_type    TEXT    NOT NULL DEFAULT 'daily',
    hidden         INTEGER NOT NULL DEFAULT 0,
    created_at     INTEGER NOT NULL,
    updated_at     INTEGER NOT NULL
);

PRAGMA user_version = 3;
COMMIT;
