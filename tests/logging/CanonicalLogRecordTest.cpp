#include "CanonicalLogRecord.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cmath>
#include <limits>

namespace {

CanonicalLogRecord sampleRecord(std::string msg = "hello")
{
    CanonicalLogRecord r;
    r.ts = "2025-01-15T10:00:00.123Z";
    r.level = "info";
    r.msg = std::move(msg);
    r.process = "spendlark-app";
    r.component = "General";
    r.pid = 4242;
    return r;
}

const QByteArray kTail = R"("pid":4242,"process":"spendlark-app","ts":"2025-01-15T10:00:00.123Z")";

} // namespace

TEST(CanonicalLogRecord, PlainRecordHasSixSortedMembersAndOneNewline)
{
    EXPECT_EQ(sampleRecord().jsonLineData(),
              R"({"component":"General","level":"info","msg":"hello",)" + kTail + "}\n");
}

TEST(CanonicalLogRecord, FurtherMembersTakeTheirSortedPlaceAndNeverReplaceReservedOnes)
{
    auto r = sampleRecord();
    r.fields = {{"error", "boom"}, {"zeta", 1}, {"pid", 7}, {"level", "debug"}, {"ts", "x"}, {"component", "other"},
                {"flag", false}, {"big", std::numeric_limits<std::uint64_t>::max()}, {"list", {1, "a/b"}}};
    EXPECT_EQ(r.jsonLineData(),
              R"({"big":18446744073709551615,"component":"General","error":"boom","flag":false,"level":"info",)"
              R"("list":[1,"a/b"],"msg":"hello",)" +
                  kTail + R"(,"zeta":1})" + "\n");
}

TEST(CanonicalLogRecord, StringsAreEscapedOnlyAsJsonRequires)
{
    auto r = sampleRecord("a/b \"q\" back\\slash\nnext\tline \x01 caf\xC3\xA9 \xE2\x9D\x8C");
    const QByteArray line = r.jsonLineData();
    EXPECT_EQ(line, R"({"component":"General","level":"info","msg":"a/b \"q\" back\\slash\nnext\tline \u0001 café ❌",)" +
                        kTail + "}\n");
    EXPECT_EQ(line.count('\n'), 1);
}

TEST(CanonicalLogRecord, UnwritableFieldsFallBackToTheReplacementRecord)
{
    const std::string badUtf8 = "\xC3\x28";
    const std::vector<std::pair<const char*, nlohmann::json>> cases = {
        {"nan", std::nan("")},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"null", nullptr},
        {"binary", nlohmann::json::binary({1, 2, 3})},
        {"nested non-finite", {{"outer", {1, {{"inner", -std::numeric_limits<double>::infinity()}}}}}},
        {"text that is not UTF-8", badUtf8},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        auto r = sampleRecord("path a/b");
        r.fields = {{"x", value}, {"kept", "no"}};
        // The replacement escapes "/" as the JSON writer does by default.
        EXPECT_EQ(r.jsonLineData(),
                  R"({"component":"General","level":"info","log_encode_error":true,"msg":"path a\/b",)" + kTail + "}\n");
    }

    auto badKey = sampleRecord();
    badKey.fields = nlohmann::json::object();
    badKey.fields[badUtf8] = 1;
    EXPECT_TRUE(badKey.jsonLineData().contains(R"("log_encode_error":true)"));
}

TEST(CanonicalLogRecord, RecordThatCannotBeWrittenAtAllBecomesTheFixedLine)
{
    const QByteArray fixed = R"({"level":"error","msg":"log encode failed"})";
    ASSERT_EQ(fixed.size(), 43);
    EXPECT_EQ(sampleRecord("bad \xFF byte").jsonLineData(), fixed + "\n");

    auto badComponent = sampleRecord();
    badComponent.component = "\xED\xA0\x80"; // an encoded surrogate is not UTF-8
    badComponent.fields = {{"x", std::nan("")}};
    EXPECT_EQ(badComponent.jsonLineData(), fixed + "\n");
}

TEST(CanonicalLogRecord, TimestampIsUtcWithMillisecondsAndZ)
{
    const QDateTime berlin(QDate(2025, 1, 15), QTime(11, 0, 0, 123), QTimeZone(3600));
    EXPECT_EQ(CanonicalLogRecord::timestamp(berlin), "2025-01-15T10:00:00.123Z");
    const QDateTime late(QDate(1999, 12, 31), QTime(23, 59, 59, 7), QTimeZone::utc());
    EXPECT_EQ(CanonicalLogRecord::timestamp(late), "1999-12-31T23:59:59.007Z");
    const QDateTime whole(QDate(2026, 3, 1), QTime(0, 0), QTimeZone(-5 * 3600));
    EXPECT_EQ(CanonicalLogRecord::timestamp(whole), "2026-03-01T05:00:00.000Z");
}

TEST(CanonicalLogRecord, LevelsFromFrontEndLevels)
{
    const std::vector<std::pair<LogLevel, std::string>> table = {
        {LogLevel::Trace, "trace"}, {LogLevel::Debug, "debug"},  {LogLevel::Info, "info"},      {LogLevel::Notice, "info"},
        {LogLevel::Warning, "warn"}, {LogLevel::Error, "error"}, {LogLevel::Critical, "fatal"},
    };
    for (const auto& [level, text] : table)
        EXPECT_EQ(canonicalLevelText(toCanonicalLevel(level)), text);
}
