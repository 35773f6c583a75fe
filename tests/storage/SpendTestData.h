#pragma once

#include "StorageTestSupport.h"

#include <QString>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

// Round trips of every awkward shape the monitor can write, and ways to compare statement results:
// NULL and "unknown" models, missing and JSON-null keys, numeric and empty prefixes, vendor texts
// differing in case, documents that are not JSON, statuses beyond the three counted ones.

// A row as text with each value's type, so 1 and "1" or 2 and 2.0 stay apart.
inline std::string describe(const DatabaseRow& row)
{
    std::string out;
    for (auto it = row.begin(); it != row.end(); ++it)
        out += it.key().toStdString() + "=" + it.value().typeName() + ":" + it.value().toString().toStdString() + " ";
    return out;
}

// Rows that tie on the sort key may come in any order: compare as sorted lists, and check the
// order of the key separately.
inline std::vector<std::string> sorted(const std::vector<DatabaseRow>& rows)
{
    std::vector<std::string> out;
    for (const auto& row : rows)
        out.push_back(describe(row));
    std::sort(out.begin(), out.end());
    return out;
}

inline bool descending(const std::vector<DatabaseRow>& rows, const char* column)
{
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i - 1].value(column).toDouble() < rows[i].value(column).toDouble())
            return false;
    }
    return true;
}

// Text the monitor may store in usage or request_extras that is not JSON, among it documents
// cut short that would otherwise name tokens, a cost, a vendor, a key type and a prefix.
inline const char* const kNotJson[] = {
    "{bad",
    "",
    "not json",
    R"({"input_tokens":7,"output_tokens":3,"cache_read_tokens":1,"estimated_cost_usd":4)",
    R"({"vendor":"anthropic","api_key_type":"api_key","api_key_prefix":"sk-a")",
    R"({"vendor":"openai","api_key_type":"oauth")",
};

struct RoundTrips {
    TempDatabase t;
    MonitorConnection monitor{t.path};
    int nextId = 0;
    // Write NULL where fill() would write a document that is not JSON.
    bool notJsonAsNull = false;

    // Sums are binary fractions, so they are exact whatever order the rows are added in.
    void record(qint64 epoch, const char* provider, const char* model, const char* usage, const char* extras)
    {
        const auto quoted = [this](const char* s) {
            const bool notJson = std::find(std::begin(kNotJson), std::end(kNotJson), s) != std::end(kNotJson);
            return s && !(notJson && notJsonAsNull) ? "'" + QString::fromUtf8(s) + "'" : QStringLiteral("NULL");
        };
        monitor.exec(QStringLiteral("INSERT INTO round_trip_records (event_id, epoch, provider, request_model, usage, request_extras) "
                                    "VALUES ('e%1', %2, '%3', %4, %5, %6)")
                         .arg(++nextId).arg(epoch).arg(provider, quoted(model), quoted(usage), quoted(extras)));
    }

    // Every shape at each epoch of `epochs`, and documents that are not JSON at each of
    // `notJsonEpochs`.
    void fill(std::initializer_list<qint64> epochs = {100, 200, 300, 300, 400},
              std::initializer_list<qint64> notJsonEpochs = {100, 300, 400})
    {
        const char* models[] = {"a", "b", "unknown", nullptr};
        const char* usages[] = {
            R"({"input_tokens":10,"output_tokens":5,"cache_read_tokens":2,"estimated_cost_usd":0.5})",
            R"({"input_tokens":"20","estimated_cost_usd":2})",
            R"({"output_tokens":1,"estimated_cost_usd":null})",
            nullptr,
            R"({"input_tokens":1,"output_tokens":1,"cache_read_tokens":1,"estimated_cost_usd":0.25})",
        };
        const char* extras[] = {
            R"({"vendor":"anthropic","api_key_type":"api_key","api_key_prefix":"sk-a"})",
            R"({"vendor":"Anthropic","api_key_type":"api_key","api_key_prefix":"sk-b"})",
            R"({"vendor":"google","api_key_type":"api_key"})",
            R"({"api_key_type":"api_key","api_key_prefix":"unknown"})",
            R"({"vendor":null,"api_key_type":"api_key","api_key_prefix":null})",
            R"({"vendor":"","api_key_type":"api_key","api_key_prefix":7})",
            R"({"api_key_type":"api_key","api_key_prefix":""})",
            R"({"vendor":"openai","api_key_type":"oauth","api_key_prefix":"oat-1"})",
            R"({"vendor":"openai","api_key_type":"session"})",
            R"({"api_key_type":"other","api_key_prefix":"sk-a"})",
            R"({"api_key_type":null})",
            "{}",
            nullptr,
        };
        const char* providers[] = {"anthropic", "openai", ""};
        int i = 0;
        for (qint64 epoch : epochs) {
            for (const char* extra : extras) {
                for (const char* model : models) {
                    ++i;
                    record(epoch, providers[i % 3], model, usages[i % 5], extra);
                }
            }
        }
        // The monitor's insert of a document that is not JSON must go through (record() throws
        // if it fails), alongside good rows of the same model, vendor and key.
        for (qint64 epoch : notJsonEpochs) {
            for (const char* notJson : kNotJson) {
                record(epoch, "anthropic", "a", notJson, extras[0]);
                record(epoch, "openai", nullptr, notJson, extras[7]);
                record(epoch, "openai", "b", usages[0], notJson);
                record(epoch, "", "a", notJson, notJson);
            }
        }
        for (const char* status : {"pending", "pending", "shipped", "shipped", "shipped", "failed", "retrying", "Shipped", "a", "zzz"})
            monitor.exec(QStringLiteral("INSERT INTO shipping_state (event_id, delivery_status) VALUES ('s%1', '%2')").arg(++nextId).arg(status));
    }
};

