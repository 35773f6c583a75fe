#include "LogTap.h"

#include "logging/LogTapCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct PlainLog : LogTap<PlainLog> {};

struct DescribingLog : LogTap<DescribingLog> {
    static QString describe(const std::exception& error) { return QStringLiteral("described: ") + error.what(); }
};

} // namespace

TEST(LogTap, EachLayerHasItsOwnSinkAndDescriber)
{
    LogTapCapture<PlainLog> plain;
    {
        LogTapCapture<DescribingLog> describing;
        PlainLog::logError(QStringLiteral("plain"), std::runtime_error("boom"));
        DescribingLog::logError(QStringLiteral("described"), std::runtime_error("boom"));
        DescribingLog::logStorageError(QStringLiteral("save"), QStringLiteral("disk full"));

        ASSERT_EQ(describing.lines().size(), 2u);
        EXPECT_EQ(describing.lines()[0].error, QStringLiteral("described: boom"));
        EXPECT_EQ(describing.lines()[1].kind, LogTapLine::Kind::StorageError);
        EXPECT_EQ(describing.lines()[1].operation, QStringLiteral("save"));
    }
    ASSERT_EQ(plain.lines().size(), 1u);
    EXPECT_EQ(plain.lines()[0].kind, LogTapLine::Kind::Error);
    EXPECT_EQ(plain.lines()[0].message, QStringLiteral("plain"));
    EXPECT_EQ(plain.lines()[0].error, QStringLiteral("boom"));
}
