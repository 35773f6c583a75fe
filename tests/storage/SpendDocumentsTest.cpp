#include "StorageTestSupport.h"

#include "LocalSpendSummaryStatements.h"
#include "SpendDocuments.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <random>

// The fold reads round trips' documents itself: whatever it reads must be exactly what SQLite's
// json_valid, json_extract and CASTs give for the same round trip, value for value and type for
// type, or it must leave the round trip to SQLite.

namespace {

using SpendDocuments::Value;

// A value as text with its type; reals by their bits, so -0.0 and a last-place difference show.
std::string describe(const QVariant& v)
{
    if (!v.isValid())
        return "NULL";
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return "integer:" + std::to_string(v.toLongLong());
    case QMetaType::Double:
        return "real:" + std::to_string(std::bit_cast<quint64>(v.toDouble())) + ":" + QString::number(v.toDouble(), 'g', 17).toStdString();
    case QMetaType::QString:
        return "text:" + v.toString().toStdString();
    default:
        return std::string("other:") + v.typeName();
    }
}

QVariant variant(const Value& v)
{
    switch (v.kind) {
    case Value::Kind::null:
        return {};
    case Value::Kind::integer:
        return QVariant(v.integer);
    case Value::Kind::real:
        return QVariant(v.real);
    case Value::Kind::text:
        return QString::fromUtf8(v.text.data(), qsizetype(v.text.size()));
    }
    return {};
}

template<typename T>
QVariant variant(const std::optional<T>& v)
{
    return v ? QVariant(*v) : QVariant();
}

std::string describe(const DatabaseRow& row, const char* column)
{
    return describe(row.value(QString::fromLatin1(column)));
}

struct DocumentsFixture : ::testing::Test {
    TempDatabase t;
    int next = 0;

    // Records round trips with these documents (nullptr: NULL) and returns, for each, whether
    // SpendDocuments read it; every one it read must give SQLite's values.
    std::vector<bool> expectSqliteValues(const std::vector<std::pair<const char*, const char*>>& documents)
    {
        const int first = next + 1;
        t.db.inTransaction([&] {
            for (const auto& [extras, usage] : documents) {
                t.db.execute(QStringLiteral("INSERT INTO round_trip_records (id, event_id, epoch, usage, request_extras) VALUES (?1, ?1, 0, ?2, ?3)"),
                             {++next, usage ? QVariant(QString::fromUtf8(usage)) : QVariant(), extras ? QVariant(QString::fromUtf8(extras)) : QVariant()});
            }
        });
        std::map<qint64, DatabaseRow> rows;
        for (auto& row : t.db.query(QStringLiteral(SL_SPEND_ROW_VALUES("id >= ?1")), {first}))
            rows.emplace(row.value("id").toLongLong(), std::move(row));
        EXPECT_EQ(rows.size(), documents.size());
        std::vector<bool> read;
        for (size_t i = 0; i < documents.size(); ++i) {
            const auto& [extras, usage] = documents[i];
            const auto text = [](const char* s) { return s ? std::optional<std::string_view>(s) : std::nullopt; };
            const auto values = SpendDocuments::read(text(extras), text(usage));
            read.push_back(values.has_value());
            if (!values)
                continue;
            const DatabaseRow& row = rows[first + qint64(i)];
            SCOPED_TRACE(std::string("extras ") + (extras ? extras : "NULL") + " usage " + (usage ? usage : "NULL"));
            EXPECT_EQ(describe(variant(values->vendor)), describe(row, "vendor"));
            EXPECT_EQ(describe(QVariant(qint64(values->keyClass))), describe(row, "key_class"));
            EXPECT_EQ(describe(variant(values->keyPrefix)), describe(row, "key_prefix"));
            EXPECT_EQ(describe(variant(values->inTokens)), describe(row, "in_tokens"));
            EXPECT_EQ(describe(variant(values->outTokens)), describe(row, "out_tokens"));
            EXPECT_EQ(describe(variant(values->cacheTokens)), describe(row, "cache_tokens"));
            EXPECT_EQ(describe(variant(values->costUsd)), describe(row, "cost_usd"));
        }
        return read;
    }
};

} // namespace

// Documents as the monitor writes them, and plain JSON around the values, are read here: the fold
// only gains when they are.
TEST_F(DocumentsFixture, PlainDocumentsAreReadAsSqliteReadsThem)
{
    const std::vector<std::pair<const char*, const char*>> documents = {
        {R"({"vendor":"anthropic","client":"cli","api_key_type":"api_key","api_key_prefix":"sk-anthropic-3"})",
         R"({"input_tokens":1234,"output_tokens":567,"cache_read_tokens":0,"cache_creation_tokens":0,"estimated_cost_usd":0.012345678901})"},
        {R"({"vendor":"openai","api_key_type":"oauth","api_key_prefix":"oat-openai-1"})", R"({"input_tokens":1,"estimated_cost_usd":3e-6})"},
        {R"({"vendor":"google","api_key_type":"session"})", R"({"output_tokens":-0,"estimated_cost_usd":-0.0})"},
        {R"({"api_key_type":"api_key"})", R"({"estimated_cost_usd":2,"input_tokens":true,"output_tokens":false,"cache_read_tokens":null})"},
        {R"({"api_key_type":"api_key","api_key_prefix":7,"vendor":12})", R"({"input_tokens":2.9,"output_tokens":-2.9,"cache_read_tokens":1E3})"},
        {R"({"api_key_type":"Api_Key","api_key_prefix":"x"})", R"({"estimated_cost_usd":123456789012345678})"},
        {"{}", "{ }"},
        {" \t\r\n{ \"vendor\" : \"v\" ,\n \"api_key_type\":\t\"api_key\" } \n", R"({"estimated_cost_usd": 1.5e-3, "input_tokens": 123456789012345678})"},
        {R"({"nested":{"vendor":"no","list":[1,2.5,-3e4,"x\"y\\z\u00e9",{"a":[[]]},true,false,null]},"vendor":"yes"})",
         R"({"note":"a\nb\t\/c","input_tokens":5,"deep":{"input_tokens":6}})"},
        {"{\"vendor\":\"Müller 名\",\"api_key_type\":\"api_key\",\"api_key_prefix\":\"sk-ö\"}", "{\"other\":\"\xc3\xa9\",\"estimated_cost_usd\":0.1}"},
        {R"({"vendor":"","api_key_type":"api_key","api_key_prefix":""})", R"({"estimated_cost_usd":0.30000000000000004})"},
        {nullptr, R"({"estimated_cost_usd":1e22,"input_tokens":9e18,"output_tokens":-9.3e18})"},
        {R"({"vendor":"a"})", nullptr},
    };
    const auto read = expectSqliteValues(documents);
    for (size_t i = 0; i < read.size(); ++i)
        EXPECT_TRUE(read[i]) << "not read: " << i;
}

// Shapes this reader cannot read for certain go to SQLite; those it does read must agree.
TEST_F(DocumentsFixture, UnusualDocumentsAreLeftToSqliteOrReadAlike)
{
    const char* plain = R"({"vendor":"v","api_key_type":"api_key"})";
    const std::vector<std::pair<const char*, const char*>> documents = {
        {R"({"vendor":"a","vendor":"b"})", nullptr},               // the first wins in SQLite
        {R"({"v\u0065ndor":"a"})", nullptr},                        // SQLite matches keys as written
        {R"({"vendor":"a\"b"})", nullptr},                          // json_extract unescapes
        {R"({"vendor":{"name":"a"}})", nullptr},                    // its JSON text
        {R"({"vendor":["a"]})", nullptr},
        {R"({"vendor":1.5})", nullptr},                              // groups with 1.5 of other kinds
        {R"({"vendor":"a",})", nullptr},                             // no JSON
        {"{\"vendor\":\"a\"}\x0b", nullptr},
        {"{\"vendor\":\"a\tb\"}", nullptr},
        {R"({"vendor":"a"} x)", nullptr},
        {R"(["vendor","a"])", nullptr},
        {R"("vendor")", nullptr},
        {"5", nullptr},
        {"", nullptr},
        {"{bad", nullptr},
        {R"({"vendor":nul})", nullptr},
        {R"({"vendor":truex})", nullptr},
        {R"({"vendor":'a'})", nullptr},
        {plain, R"({"input_tokens":"12"})"},                         // CAST of text
        {plain, R"({"input_tokens":" 12"})"},
        {plain, R"({"estimated_cost_usd":"1.5"})"},
        {plain, R"({"input_tokens":12345678901234567890})"},         // a real in json_extract
        {plain, R"({"input_tokens":1234567890123456789})"},
        {plain, R"({"input_tokens":-9223372036854775808})"},
        {plain, R"({"estimated_cost_usd":0.123456789012345678})"},
        {plain, R"({"estimated_cost_usd":1.5e-300})"},
        {plain, R"({"estimated_cost_usd":123456789012345678e-3})"},
        {plain, R"({"estimated_cost_usd":1e400})"},
        {plain, R"({"estimated_cost_usd":1e-400})"},
        {plain, R"({"estimated_cost_usd":4.9e-324})"},
        {plain, R"({"estimated_cost_usd":1.7976931348623157e308})"},
        {plain, R"({"estimated_cost_usd":01})"},
        {plain, R"({"estimated_cost_usd":1.})"},
        {plain, R"({"estimated_cost_usd":.5})"},
        {plain, R"({"estimated_cost_usd":+1})"},
        {plain, R"({"estimated_cost_usd":-})"},
        {plain, R"({"estimated_cost_usd":1e})"},
        {plain, R"({"estimated_cost_usd":0x10})"},
        {plain, R"({"input_tokens":1,"input_tokens":2})"},
        {plain, R"({"input_tokens":{"n":1}})"},
        {plain, R"({"a":"\x"})"},
        {plain, R"({"a":"\u12"})"},
        {plain, "{\"a\":1}\x01"},
        {plain, R"({"a":[1,]})"},
        {plain, R"({"a":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})"},
    };
    const auto read = expectSqliteValues(documents);
    // Text that is no JSON is never taken for a document without the keys.
    for (size_t i = 6; i < 18; ++i)
        EXPECT_FALSE(read.at(i)) << documents[i].first;
}

// Numbers of every form, and documents of random shapes, against SQLite.
TEST_F(DocumentsFixture, RandomNumbersAndDocumentsGiveSqlitesValues)
{
    std::mt19937_64 rng(44);
    const auto digits = [&](int n, bool leadingZero) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += char('0' + (i == 0 && !leadingZero && n > 1 ? 1 + rng() % 9 : rng() % 10));
        return s;
    };
    const auto numberText = [&] {
        std::string s = rng() % 3 == 0 ? "-" : "";
        s += rng() % 4 == 0 ? "0" : digits(1 + int(rng() % 19), false);
        if (rng() % 3 != 0)
            s += "." + digits(1 + int(rng() % 17), true);
        if (rng() % 3 == 0)
            s += std::string(rng() % 2 ? "e" : "E") + (rng() % 3 == 0 ? "-" : rng() % 2 ? "+" : "") + std::to_string(rng() % (rng() % 4 ? 30 : 400));
        return s;
    };
    const auto scalar = [&] {
        switch (rng() % 8) {
        case 0:
            return std::string("null");
        case 1:
            return std::string(rng() % 2 ? "true" : "false");
        case 2:
            return "\"" + digits(1 + int(rng() % 3), true) + (rng() % 4 ? "" : "\\n") + "\"";
        default:
            return numberText();
        }
    };
    const char* spaces[] = {"", "", "", " ", "\n", "\t", "\r\n "};
    const auto space = [&] { return std::string(spaces[rng() % std::size(spaces)]); };
    const auto object = [&](std::vector<const char*> keys) {
        std::string doc = space() + "{";
        const int n = int(rng() % 6);
        for (int i = 0; i < n; ++i) {
            const char* key = keys[rng() % keys.size()];
            std::string value = rng() % 6 == 0 ? "[" + scalar() + "," + space() + "{\"k\":" + scalar() + "}]" : scalar();
            doc += (i ? "," : "") + space() + "\"" + key + "\"" + space() + ":" + space() + value + space();
        }
        return doc + "}" + space();
    };
    std::vector<std::string> texts;
    for (int i = 0; i < 3000; ++i) {
        texts.push_back(object({"vendor", "api_key_type", "api_key_prefix", "client"}));
        texts.push_back(object({"input_tokens", "output_tokens", "cache_read_tokens", "estimated_cost_usd", "other"}));
    }
    std::vector<std::pair<const char*, const char*>> documents;
    for (size_t i = 0; i < texts.size(); i += 2)
        documents.emplace_back(texts[i].c_str(), texts[i + 1].c_str());
    const auto read = expectSqliteValues(documents);
    // Most are read here; the rest (long numbers, duplicate keys, nested wanted values) by SQLite.
    EXPECT_GT(std::count(read.begin(), read.end(), true), qsizetype(read.size() / 10));

    // Every number form as a cost and as a token count on its own.
    std::vector<std::string> numbers;
    for (int i = 0; i < 20000; ++i)
        numbers.push_back(R"({"estimated_cost_usd":)" + numberText() + R"(,"input_tokens":)" + numberText() + "}");
    documents.clear();
    for (const auto& usage : numbers)
        documents.emplace_back(nullptr, usage.c_str());
    const auto readNumbers = expectSqliteValues(documents);
    EXPECT_GT(std::count(readNumbers.begin(), readNumbers.end(), true), qsizetype(readNumbers.size() / 4));
}
