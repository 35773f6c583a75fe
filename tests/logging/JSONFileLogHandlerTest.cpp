#include "JSONFileLogHandler.h"
#include "JsonSupport.h"
#include "logging/RecordingSystemLog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace {

std::string json(const LogMetadataValue& v) { return Json::dump(JSONFileLogHandler::jsonValue(v)); }

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct HandlerFixture : ::testing::Test {
    QTemporaryDir dir;
    std::shared_ptr<RecordingSystemLog> systemLog = std::make_shared<RecordingSystemLog>();
    std::shared_ptr<RotatingLogFileWriter> writer =
        std::make_shared<RotatingLogFileWriter>(dir.filePath("logs/app.log"), 1 << 20, 5, systemLog);
    JSONFileLogHandler handler{"spendlark-app", writer, LogLevel::Info};
    const QDateTime now{QDate(2025, 1, 15), QTime(10, 0, 0, 123), QTimeZone::utc()};

    QByteArray line(const LogEvent& event) const { return handler.makeRecord(event, now).jsonLineData(); }
    QByteArray tail() const
    {
        return R"("pid":)" + QByteArray::number(handler.pid()) +
               R"(,"process":"spendlark-app","ts":"2025-01-15T10:00:00.123Z"})" + "\n";
    }
};

LogEvent event(LogLevel level, std::string message, std::optional<LogMetadata> metadata = std::nullopt)
{
    LogEvent e;
    e.level = level;
    e.message = std::move(message);
    e.metadata = std::move(metadata);
    e.file = "Spendlark/LoggingService.cpp";
    return e;
}

} // namespace

TEST(JSONFileLogHandler, JsonValueKeepsTypesWhereJsonCanAndTextElsewhere)
{
    const __int128 huge = static_cast<__int128>(1) << 100;
    const std::vector<std::pair<LogMetadataValue, std::string>> table = {
        {"text", R"("text")"},
        {true, "true"},
        {false, "false"},
        {-1, "-1"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {huge, R"("1267650600228229401496703205376")"},
        {-huge, R"("-1267650600228229401496703205376")"},
        {static_cast<unsigned __int128>(std::numeric_limits<std::uint64_t>::max()) + 1, R"("18446744073709551616")"},
        {1.5, "1.5"},
        {0.5f, "0.5"},
        {std::nan(""), R"("nan")"},
        {std::numeric_limits<double>::infinity(), R"("inf")"},
        {-std::numeric_limits<float>::infinity(), R"("-inf")"},
        {1e400L, R"("1e+400")"}, // finite, but no double can hold it
        {LogScalar::described("2025-01-15 10:00:00"), R"("2025-01-15 10:00:00")"},
        {LogMetadataValue::List{1, "a", LogMetadataValue::List{true, std::nan("")}}, R"([1,"a",[true,"nan"]])"},
        {LogMetadataValue::Map{{"k", LogMetadataValue::Map{{"n", 2}, {"u", std::numeric_limits<double>::infinity()}}}},
         R"({"k":{"n":2,"u":"inf"}})"},
    };
    for (const auto& [value, expected] : table)
        EXPECT_EQ(json(value), expected) << expected;
}

TEST_F(HandlerFixture, RecordWithoutMetadataHasTheSixMembersAndTheModuleAsComponent)
{
    EXPECT_EQ(line(event(LogLevel::Notice, "hi")), R"({"component":"Spendlark","level":"info","msg":"hi",)" + tail());
}

TEST_F(HandlerFixture, EventMetadataWinsOverHandlerMetadataWithoutChangingIt)
{
    handler.setMetadata({{"a", 1}, {"b", 2}});
    EXPECT_EQ(line(event(LogLevel::Warning, "m", LogMetadata{{"b", 3}})),
              R"({"a":1,"b":3,"component":"Spendlark","level":"warn","msg":"m",)" + tail());
    EXPECT_EQ(handler.metadataValue("b"), LogMetadataValue(2));
    EXPECT_EQ(line(event(LogLevel::Error, "m")), R"({"a":1,"b":2,"component":"Spendlark","level":"error","msg":"m",)" + tail());

    handler.setMetadataValue("a", std::nullopt);
    EXPECT_FALSE(handler.metadataValue("a").has_value());
    EXPECT_FALSE(handler.metadataValue("never").has_value());
}

TEST_F(HandlerFixture, ComponentComesFromMetadataThenSourceThenModule)
{
    handler.setMetadataValue("component", "fromHandler");
    EXPECT_EQ(line(event(LogLevel::Info, "m")), R"({"component":"fromHandler","level":"info","msg":"m",)" + tail());
    EXPECT_EQ(line(event(LogLevel::Info, "m", LogMetadata{{"component", 42}})),
              R"({"component":"42","level":"info","msg":"m",)" + tail());

    handler.setMetadataValue("component", std::nullopt);
    auto withSource = event(LogLevel::Info, "m");
    withSource.source = "src";
    EXPECT_EQ(line(withSource), R"({"component":"src","level":"info","msg":"m",)" + tail());

    auto bareFile = event(LogLevel::Info, "m");
    bareFile.file = "NoModule.cpp";
    EXPECT_EQ(line(bareFile), R"({"component":"n/a","level":"info","msg":"m",)" + tail());
}

TEST_F(HandlerFixture, EventErrorReplacesMetadataError)
{
    auto e = event(LogLevel::Critical, "m", LogMetadata{{"error", "from metadata"}, {"component", "c"}});
    e.error = "disk full";
    EXPECT_EQ(line(e), R"({"component":"c","error":"disk full","level":"fatal","msg":"m",)" + tail());
}

TEST_F(HandlerFixture, LoggerHandsOnlyEventsAtOrAboveTheLevelAndTheLineReachesTheFile)
{
    auto shared = std::make_shared<JSONFileLogHandler>(handler);
    Logger logger("com.spendlark", shared);
    logger.log(LogLevel::Debug, "dropped");
    logger.log(LogLevel::Trace, "dropped");
    logger.log(LogLevel::Notice, "kept", LogMetadata{{"component", "General"}});

    const QByteArray content = readFile(writer->path());
    static const QRegularExpression form(
        R"(^\{"component":"General","level":"info","msg":"kept","pid":\d+,"process":"spendlark-app",)"
        R"("ts":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z"\}\n$)");
    EXPECT_TRUE(form.match(QString::fromUtf8(content)).hasMatch()) << content.toStdString();
    EXPECT_TRUE(systemLog->entries().isEmpty());
}
