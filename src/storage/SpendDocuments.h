#pragma once

#include <QtGlobal>

#include <optional>
#include <string_view>

// Reads what the spend statements take from one round trip's request_extras and usage documents
// (SL_SPEND_ROW_VALUES), so that folding new round trips need not have SQLite parse each
// document once per value.
//
// It gives exactly what SQLite 3.40's json_valid, json_extract, COALESCE and CAST give, and only
// for documents it can read with certainty: a flat or nested object in plain JSON whose wanted
// values are strings without escapes, integers of up to 18 digits, numbers of up to 17 significant digits
// with small exponents, booleans or null. For anything else (text that is no JSON, a document
// that is no object, escapes in a wanted key or value, a wanted key twice, a nested wanted value,
// other numbers) it declines, and the caller lets SQLite read that round trip.
namespace SpendDocuments {

// An SQL value; text points into the document.
struct Value {
    enum class Kind { null, integer, real, text };
    Kind kind = Kind::null;
    qint64 integer = 0;
    double real = 0;
    std::string_view text;

    static Value ofText(std::string_view t) { return {Kind::text, 0, 0, t}; }
    static Value ofInteger(qint64 i) { return {Kind::integer, i, 0, {}}; }
};

// One round trip's columns of SL_SPEND_ROW_VALUES, but the id, epoch and request_model.
struct RoundTripValues {
    Value vendor;
    int keyClass = 0;
    Value keyPrefix;
    std::optional<qint64> inTokens;
    std::optional<qint64> outTokens;
    std::optional<qint64> cacheTokens;
    std::optional<double> costUsd;
};

// A document is its text, or nullopt for SQL NULL. Nullopt when SQLite must read the round trip.
std::optional<RoundTripValues> read(std::optional<std::string_view> extras, std::optional<std::string_view> usage);

// SQLite's value of a JSON number's text, as json_extract returns it: an integer, or a real as
// SQLite converts text to a real. Nullopt for text that is no JSON number and for numbers this
// reader leaves to SQLite.
std::optional<Value> number(std::string_view text);

} // namespace SpendDocuments
