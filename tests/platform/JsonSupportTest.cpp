#include "JsonSupport.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cmath>
#include <limits>

TEST(JsonSupport, SortedAndOrderedOutput)
{
    nlohmann::json sorted;
    sorted["zeta"] = 1;
    sorted["alpha"] = "a/b";
    EXPECT_EQ(Json::dump(sorted), R"({"alpha":"a/b","zeta":1})");
    EXPECT_EQ(Json::dump(sorted, {.escapeSlashes = true}), R"({"alpha":"a\/b","zeta":1})");

    nlohmann::ordered_json ordered;
    ordered["zeta"] = 1;
    ordered["alpha"] = 2;
    EXPECT_EQ(Json::dump(ordered), R"({"zeta":1,"alpha":2})");
}

TEST(JsonSupport, DoublesAreShortestRoundTripWithPointZero)
{
    struct Case { double value; const char* text; };
    for (const Case& c : {Case{25.0, "25.0"}, Case{0.1, "0.1"}, Case{12.5, "12.5"}, Case{1.0 / 3.0, "0.3333333333333333"}}) {
        EXPECT_EQ(Json::dump(nlohmann::json(c.value)), c.text);
    }
}

TEST(JsonSupport, UuidsAreUpperCaseWithoutBraces)
{
    const QUuid u = QUuid::fromString(QStringLiteral("{e621e1f8-c36c-495a-93fc-0c247a3e6e5f}"));
    EXPECT_EQ(Json::dump(nlohmann::json(u)), R"("E621E1F8-C36C-495A-93FC-0C247A3E6E5F")");
    EXPECT_EQ(nlohmann::json("e621e1f8-c36c-495a-93fc-0c247a3e6e5f").get<QUuid>(), u);
    EXPECT_THROW(nlohmann::json("nope").get<QUuid>(), nlohmann::json::exception);
}

TEST(JsonSupport, ReferenceDateSeconds)
{
    const QDateTime ref(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(Json::toReferenceSeconds(ref), 0.0);
    EXPECT_EQ(Json::toReferenceSeconds(ref.addSecs(90).addMSecs(500)), 90.5);
    EXPECT_EQ(Json::fromReferenceSeconds(-1.0), ref.addSecs(-1));
    EXPECT_EQ(Json::fromReferenceSeconds(760000000.25).toMSecsSinceEpoch(), (978307200LL + 760000000) * 1000 + 250);
    for (double far : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(Json::fromReferenceSeconds(far).isValid()) << far;
}

TEST(JsonSupport, StrictIso8601)
{
    const QDateTime base(QDate(2025, 1, 15), QTime(10, 0, 0), Qt::UTC);
    struct Case { const char* text; Json::Fraction fraction; std::optional<QDateTime> expected; };
    const Case cases[] = {
        {"2025-01-15T10:00:00Z", Json::Fraction::Optional, base},
        {"2025-01-15T10:00:00.123Z", Json::Fraction::Optional, base.addMSecs(123)},
        {"2025-01-15T10:00:00.123456Z", Json::Fraction::Optional, base.addMSecs(123)},
        {"2025-01-15T12:00:00+02:00", Json::Fraction::Optional, base},
        {"2025-01-15T10:00:00.5Z", Json::Fraction::Forbidden, std::nullopt},
        {"2025-01-15T10:00:00Z", Json::Fraction::Required, std::nullopt},
        {"2025-01-15T10:00:00.5Z", Json::Fraction::Required, base.addMSecs(500)},
        {"2025-01-15 10:00:00Z", Json::Fraction::Optional, std::nullopt},
        {"2025-01-15T10:00:00", Json::Fraction::Optional, std::nullopt},
        {"2025-02-30T10:00:00Z", Json::Fraction::Optional, std::nullopt},
        {"2025-01-15T10:00:00Zx", Json::Fraction::Optional, std::nullopt},
        {"2025-01-15T10:00:00Z\n", Json::Fraction::Optional, std::nullopt},
        {"2025-01-15T10:00:00+02:00\n", Json::Fraction::Optional, std::nullopt},
        {"", Json::Fraction::Optional, std::nullopt},
        {"2025-01-15T10:00:00.123456789Z", Json::Fraction::Optional, base.addMSecs(123)},
        {"2025-01-15T10:00:00.1234567890Z", Json::Fraction::Optional, std::nullopt},
        {"2025-01-15T10:00:00.Z", Json::Fraction::Optional, std::nullopt},
        {"2025-01-15T09:30:00-00:30", Json::Fraction::Optional, base},
        {"2025-01-15T10:00:00+2:00", Json::Fraction::Optional, std::nullopt},
        {"2025-01-15T10:00:00+24:00", Json::Fraction::Optional, std::nullopt},
        {"2025-01-15T24:00:00Z", Json::Fraction::Optional, std::nullopt},
        {"2025-01-15T10:00:00z", Json::Fraction::Optional, std::nullopt},
        {"2025-01-15T10:00", Json::Fraction::Optional, std::nullopt},
        {"+025-01-15T10:00:00Z", Json::Fraction::Optional, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Json::parseIso8601(QString::fromLatin1(c.text), c.fraction), c.expected);
    }
    // Digits are ASCII digits only.
    EXPECT_EQ(Json::parseIso8601(QStringLiteral("2025-01-15T10:00:0\u0661Z")), std::nullopt);
    EXPECT_EQ(Json::formatIso8601(base.addMSecs(7), true), QStringLiteral("2025-01-15T10:00:00.007Z"));
    EXPECT_EQ(Json::formatIso8601(base.addMSecs(7)), QStringLiteral("2025-01-15T10:00:00Z"));
}

TEST(JsonSupport, WritersRefuseNumbersThatAreNotFinite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {nan, inf, -inf}) {
        nlohmann::ordered_json record = {{"name", "p"}, {"usage", {{"session", {1.0, bad}}}}};
        EXPECT_THROW(Json::dump(record), nlohmann::json::type_error) << bad;
        EXPECT_THROW(Json::dumpBytes(nlohmann::json(record)), nlohmann::json::type_error) << bad;

        EXPECT_TRUE(Json::clampNonFinite(record));
        const double clamped = record["usage"]["session"][1].get<double>();
        EXPECT_TRUE(std::isfinite(clamped));
        EXPECT_EQ(clamped, std::isnan(bad) ? 0.0 : std::copysign(std::numeric_limits<double>::max(), bad));
        EXPECT_NO_THROW(Json::dump(record));
        EXPECT_FALSE(Json::clampNonFinite(record));
    }
}
