#include "NetworkRequestLog.h"

#include "JsonSupport.h"

#include <gtest/gtest.h>

namespace {

using json = nlohmann::json;

std::set<std::string> keysOf(const json& j)
{
    std::set<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.insert(it.key());
    return keys;
}

NetworkRequestLog failedRequest()
{
    NetworkRequestLog log;
    log.id = QUuid::fromString(QStringLiteral("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
    log.timestamp = QDateTime::fromMSecsSinceEpoch(1'700'000'000'250, Qt::UTC);
    log.url = QStringLiteral("https://claude.ai/api/organizations");
    log.method = QStringLiteral("GET");
    log.duration = 0.25;
    log.errorMessage = QStringLiteral("The request timed out.");
    return log;
}

} // namespace

TEST(NetworkRequestLog, FailedRequestWritesOnlyItsKeys)
{
    const json j = failedRequest();
    EXPECT_EQ(keysOf(j), (std::set<std::string>{"id", "timestamp", "url", "method", "duration", "errorMessage"}));
    EXPECT_EQ(j["id"], "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_DOUBLE_EQ(j["timestamp"].get<double>(), 1'700'000'000.25 - 978307200);

    const auto back = j.get<NetworkRequestLog>();
    EXPECT_EQ(back.id, failedRequest().id);
    EXPECT_EQ(back.timestamp, failedRequest().timestamp);
    EXPECT_EQ(back.errorMessage, failedRequest().errorMessage);
    EXPECT_FALSE(back.statusCode);
}

TEST(NetworkRequestLog, NeverRunSessionAndRoundTrip)
{
    NetworkLoggingSession idle;
    EXPECT_EQ(Json::dump(json(idle)), R"({"duration":900.0,"isActive":false,"logs":[]})");

    NetworkLoggingSession s;
    s.isActive = true;
    s.startTime = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    s.endTime = s.startTime->addSecs(900);
    auto log = failedRequest();
    log.statusCode = 200;
    log.fullResponseSize = 300;
    log.responsePreview = QStringLiteral("{}");
    s.logs = {log};
    const auto back = json::parse(Json::dump(json(s), {.escapeSlashes = true})).get<NetworkLoggingSession>();
    EXPECT_TRUE(back.isActive);
    EXPECT_EQ(back.endTime, s.endTime);
    ASSERT_EQ(back.logs.size(), 1);
    EXPECT_EQ(back.logs[0].url, log.url);
    EXPECT_EQ(back.logs[0].statusCode, 200);
    EXPECT_EQ(back.logs[0].fullResponseSize, 300);
}

TEST(NetworkRequestLog, UnreadableSessions)
{
    const char* bad[] = {
        R"({"isActive":false,"duration":900,"logs":[{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","timestamp":1,"url":"u"}]})",
        R"({"isActive":false,"duration":900})",
        R"({"isActive":0,"duration":900,"logs":[]})",
        R"({"isActive":false,"duration":true,"logs":[]})",
        R"({"isActive":false,"duration":900,"logs":[{"id":"nope","timestamp":1,"url":"u","method":"GET"}]})",
        R"({"isActive":false,"duration":900,"logs":[{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","timestamp":1,"url":"u","method":"GET","statusCode":"200"}]})",
    };
    for (const char* text : bad)
        EXPECT_THROW(json::parse(text).get<NetworkLoggingSession>(), json::exception) << text;

    // optional members may be null; unknown members are ignored
    const auto ok = json::parse(
        R"({"isActive":false,"startTime":null,"duration":900,"extra":1,"logs":[{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","timestamp":1,"url":"u","method":"GET","statusCode":null}]})")
                        .get<NetworkLoggingSession>();
    EXPECT_FALSE(ok.startTime);
    EXPECT_FALSE(ok.logs[0].statusCode);
}

TEST(LoggingDuration, RawValuesAndNames)
{
    EXPECT_EQ(loggingDurationFromRawValue(900), LoggingDuration::fifteenMinutes);
    EXPECT_EQ(loggingDurationFromRawValue(43200), LoggingDuration::twelveHours);
    EXPECT_FALSE(loggingDurationFromRawValue(901));
    EXPECT_FALSE(loggingDurationFromRawValue(0));
    QStringList names;
    for (LoggingDuration d : allLoggingDurations())
        names << loggingDurationDisplayName(d);
    EXPECT_EQ(names, (QStringList{"15 minutes", "30 minutes", "1 hour", "3 hours", "12 hours"}));
}
