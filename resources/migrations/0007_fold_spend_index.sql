-- The spend values of each round trip in id order, for folding the round trips recorded since the
-- last fold into the day summaries: the rows after the summaries' watermark are one range of this
-- index, read without parsing a JSON document. Every other spend index is ordered by time or by
-- group, where a fold would have to seek each new round trip on its own.
-- The expressions are those of the other spend indexes, so SQLite parses each document once per
-- insert for all of them; the entry goes at the end of the index. Values are read through
-- json_valid, as in the other spend indexes, so no insert can fail on them.
BEGIN;

CREATE INDEX IF NOT EXISTS idx_rtr_id_spend ON round_trip_records (
    id,
    epoch,
    request_model,
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.vendor'),
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.api_key_type'),
    json_extract(CASE WHEN json_valid(request_extras) THEN request_extras END, '$.api_key_prefix'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.input_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.output_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.cache_read_tokens'),
    json_extract(CASE WHEN json_valid(usage) THEN usage END, '$.estimated_cost_usd')
);

PRAGMA user_version = 7;
COMMIT;
