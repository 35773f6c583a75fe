#include "JSONFileLogHandler.h"
#include "LoggingService.h"
#include "logging/RecordingSystemLog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QByteArray> lines(const QString& path)
{
    QList<QByteArray> out;
    for (const QByteArray& line : readFile(path).split('\n'))
        if (!line.isEmpty())
            out << line;
    return out;
}

struct ServiceTest : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("logs/spendlark-app.log"));
    std::shared_ptr<RecordingSystemLog> systemLog = std::make_shared<RecordingSystemLog>();
    std::unique_ptr<LoggingService> service;

    void SetUp() override { service = makeService(path); }

    std::unique_ptr<LoggingService> makeService(const QString& logPath,
                                                LoggingService::Delivery delivery = LoggingService::Delivery::immediate)
    {
        auto writer = std::make_shared<RotatingLogFileWriter>(logPath, 10485760, 5, systemLog);
        auto handler = std::make_shared<JSONFileLogHandler>("spendlark-app", writer, LogLevel::Info);
        return std::make_unique<LoggingService>(systemLog, Logger("com.spendlark.Proxy", handler),
                                                QStringLiteral("com.spendlark.Proxy"), delivery);
    }

    // The line as written, with its time stamp checked and cut out.
    QByteArray withoutTimestamp(const QByteArray& line) const
    {
        static const QRegularExpression ts(R"(,"ts":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z")");
        QString text = QString::fromUtf8(line);
        EXPECT_TRUE(ts.match(text).hasMatch()) << line.toStdString();
        return text.remove(ts).toUtf8();
    }

    QByteArray expectedLine(const char* component, const char* level, const QString& msg, const QByteArray& more = {}) const
    {
        return R"({"component":")" + QByteArray(component) + R"(","level":")" + level + R"(","msg":")" + msg.toUtf8() +
               R"(","pid":)" + QByteArray::number(qint64(::getpid())) + R"(,"process":"spendlark-app")" + more + "}";
    }
};

struct Case {
    const char* name;
    std::function<void(LoggingService&)> call;
    const char* category;
    SystemLogType type;
    QString systemText;
    const char* fileLevel; // nullptr: nothing reaches the file
    const char* component;
};

} // namespace

TEST_F(ServiceTest, EveryOperationWritesItsCategoryTypeAndTextAndFromInfoUpOneLine)
{
    const std::runtime_error boom("disk on fire");
    const std::vector<Case> cases = {
        {"log default", [](auto& s) { s.log("m"); }, "General", SystemLogType::Default, "m", "info", "General"},
        {"log info", [](auto& s) { s.log("m", SystemLogType::Info); }, "General", SystemLogType::Info, "m", "info", "General"},
        {"log error", [](auto& s) { s.log("m", SystemLogType::Error); }, "General", SystemLogType::Error, "m", "error", "General"},
        {"log fault", [](auto& s) { s.log("m", SystemLogType::Fault); }, "General", SystemLogType::Fault, "m", "fatal", "General"},
        {"log debug", [](auto& s) { s.log("m", SystemLogType::Debug); }, "General", SystemLogType::Debug, "m", nullptr, "General"},
        {"logError", [](auto& s) { s.logError("m"); }, "General", SystemLogType::Error, "❌ m", "error", "General"},
        {"logError with error", [&](auto& s) { s.logError("m", boom); }, "General", SystemLogType::Error,
         "❌ m: disk on fire", "error", "General"},
        {"logError with text", [](auto& s) { s.logError("m", QStringLiteral("gone")); }, "General",
         SystemLogType::Error, "❌ m: gone", "error", "General"},
        {"logWarning", [](auto& s) { s.logWarning("m"); }, "General", SystemLogType::Default, "⚠️ m", "warn", "General"},
        {"logInfo", [](auto& s) { s.logInfo("m"); }, "General", SystemLogType::Info, "ℹ️ m", "info", "General"},
        {"logDebug", [](auto& s) { s.logDebug("m"); }, "General", SystemLogType::Debug, "🐛 m", nullptr, "General"},
        {"logUIEvent", [](auto& s) { s.logUIEvent("m"); }, "UI", SystemLogType::Debug, "🖱️ UI Event: m", nullptr, "UI"},
        {"logAPIRequest", [](auto& s) { s.logAPIRequest("/api/x"); }, "API", SystemLogType::Info,
         "📤 API Request: /api/x", "info", "API"},
        {"logAPIResponse", [](auto& s) { s.logAPIResponse("/api/x", 404); }, "API", SystemLogType::Info,
         "📥 API Response: /api/x [404]", "info", "API"},
        {"logAPIError", [&](auto& s) { s.logAPIError("usage", boom); }, "API", SystemLogType::Error,
         "❌ API Error: usage - disk on fire", "error", "API"},
        {"logStorageSave", [](auto& s) { s.logStorageSave("m"); }, "Storage", SystemLogType::Debug,
         "💾 Storage Save: m", nullptr, "Storage"},
        {"logStorageError", [&](auto& s) { s.logStorageError("saveProfiles", boom); }, "Storage",
         SystemLogType::Error, "❌ Storage Error [saveProfiles]: disk on fire", "error", "Storage"},
        {"component trace", [](auto& s) { s.log(LogLevel::Trace, "foreign-proxy", "m"); }, "foreign-proxy",
         SystemLogType::Debug, "m", nullptr, "foreign-proxy"},
        {"component notice", [](auto& s) { s.log(LogLevel::Notice, "foreign-proxy", "m"); }, "foreign-proxy",
         SystemLogType::Info, "m", "info", "foreign-proxy"},
        {"component warning", [](auto& s) { s.log(LogLevel::Warning, "foreign-proxy", "m"); }, "foreign-proxy",
         SystemLogType::Default, "m", "warn", "foreign-proxy"},
        {"component error", [](auto& s) { s.log(LogLevel::Error, "foreign-proxy", "m"); }, "foreign-proxy",
         SystemLogType::Error, "m", "error", "foreign-proxy"},
        {"component critical", [](auto& s) { s.log(LogLevel::Critical, "foreign-proxy", "m"); }, "foreign-proxy",
         SystemLogType::Fault, "m", "fatal", "foreign-proxy"},
        {"error handler warning", [](auto& s) { s.logErrorHandlerRecord("m", LogLevel::Warning); }, "error-handler",
         SystemLogType::Default, "m", "warn", "error-handler"},
        {"error handler debug", [](auto& s) { s.logErrorHandlerRecord("m", LogLevel::Debug); }, "error-handler",
         SystemLogType::Debug, "m", nullptr, "error-handler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        systemLog->clear();
        const auto before = lines(path).size();
        c.call(*service);

        const auto entries = systemLog->entries();
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries[0].subsystem, QStringLiteral("com.spendlark.Proxy"));
        EXPECT_EQ(entries[0].category, QString::fromUtf8(c.category));
        EXPECT_EQ(entries[0].type, c.type);
        EXPECT_EQ(entries[0].message, c.systemText);

        const auto after = lines(path);
        if (!c.fileLevel) {
            EXPECT_EQ(after.size(), before);
            continue;
        }
        ASSERT_EQ(after.size(), before + 1);
        EXPECT_EQ(withoutTimestamp(after.last()), expectedLine(c.component, c.fileLevel, c.systemText));
    }
}

TEST_F(ServiceTest, FieldsReachTheFileOnlyAndCannotReplaceTheComponent)
{
    service->log("synced", {{"component", "spoof"}, {"user", "ann"}, {"zone", "a/b \"c\""}});
    const auto entries = systemLog->entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].message, QStringLiteral("synced"));
    const auto written = lines(path);
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(withoutTimestamp(written[0]),
              expectedLine("General", "info", "synced", R"(,"user":"ann","zone":"a/b \"c\"")"));
}

TEST_F(ServiceTest, OneHandlePerCategoryEvenWhenThreadsRaceForANewComponent)
{
    constexpr int kThreads = 8;
    constexpr int kCalls = 50;
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (ready < kThreads) {
            }
            for (int i = 0; i < kCalls; ++i) {
                service->log(LogLevel::Info, QStringLiteral("race"), QStringLiteral("t%1 i%2").arg(t).arg(i));
                service->logInfo(QStringLiteral("general %1").arg(i));
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(systemLog->handlesMade(QStringLiteral("race")), 1);
    EXPECT_EQ(systemLog->handlesMade(QStringLiteral("General")), 1);
    EXPECT_EQ(systemLog->entries().size(), kThreads * kCalls * 2);

    const auto written = lines(path);
    ASSERT_EQ(written.size(), kThreads * kCalls * 2);
    for (const QByteArray& line : written) {
        const auto parsed = nlohmann::json::parse(line.toStdString(), nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << line.toStdString();
        EXPECT_EQ(parsed.size(), 6u);
    }
}

TEST_F(ServiceTest, SystemLogKeepsWorkingWhenTheLogFolderCannotBeMade)
{
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    systemLog->clear();
    auto blocked = makeService(blocker.fileName() + QStringLiteral("/logs/spendlark-app.log"));
    blocked->logInfo("still here");
    blocked->logError("and here");

    QStringList messages;
    for (const auto& e : systemLog->entries())
        messages << e.category + QLatin1Char(':') + e.message;
    EXPECT_EQ(messages, (QStringList{
        QStringLiteral("logging:sl log file sink unavailable at %1/logs/spendlark-app.log; "
                       "file logging disabled until it recovers").arg(blocker.fileName()),
        QStringLiteral("General:ℹ️ still here"),
        QStringLiteral("General:❌ and here"),
    }));
}

// Lines below warning are written later by a thread of the service; a warning or worse is
// written, after every line before it, by the time the call returns, and flush() writes the rest.
// Each line keeps its order and the time of its call.
TEST_F(ServiceTest, BackgroundDeliveryKeepsTheOrderAndWritesAWarningAndWhatCameBeforeAtOnce)
{
    service = makeService(path, LoggingService::Delivery::background);
    const auto messages = [&] {
        QStringList out;
        for (const auto& e : systemLog->entries())
            out << e.message;
        return out;
    };
    const auto fileMessages = [&] {
        QStringList out;
        for (const QByteArray& line : lines(path))
            out << QString::fromStdString(nlohmann::json::parse(line.toStdString())["msg"].get<std::string>());
        return out;
    };

    service->logInfo("one");
    service->logDebug("two");
    service->log(LogLevel::Info, QStringLiteral("race"), QStringLiteral("three"));
    service->logWarning("four");
    const QStringList first = {QStringLiteral("ℹ️ one"), QStringLiteral("🐛 two"), QStringLiteral("three"), QStringLiteral("⚠️ four")};
    EXPECT_EQ(messages(), first);
    EXPECT_EQ(fileMessages(), (QStringList{first[0], first[2], first[3]}));

    constexpr int kThreads = 4;
    constexpr int kCalls = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCalls; ++i)
                service->logInfo(QStringLiteral("t%1 %2").arg(t).arg(i));
        });
    for (auto& thread : threads)
        thread.join();
    const QDateTime handedOver = QDateTime::currentDateTimeUtc();
    service->flush();
    const QStringList all = messages();
    ASSERT_EQ(all.size(), first.size() + kThreads * kCalls);
    EXPECT_EQ(fileMessages(), all.mid(0, 1) + all.mid(2));
    int next[kThreads] = {};
    for (const QString& m : all.mid(first.size())) {
        const QStringList parts = m.mid(QStringLiteral("ℹ️ t").size()).split(QLatin1Char(' '));
        ASSERT_EQ(parts.size(), 2) << m.toStdString();
        EXPECT_EQ(parts[1].toInt(), next[parts[0].toInt()]++) << m.toStdString();
    }
    const auto last = nlohmann::json::parse(lines(path).last().toStdString());
    EXPECT_LE(QDateTime::fromString(QString::fromStdString(last["ts"].get<std::string>()), Qt::ISODateWithMs), handedOver);
}

TEST(LoggingServiceLevels, SystemLogTypesAndLevelsMapBothWays)
{
    EXPECT_EQ(LoggingService::level(SystemLogType::Debug), LogLevel::Debug);
    EXPECT_EQ(LoggingService::level(SystemLogType::Info), LogLevel::Info);
    EXPECT_EQ(LoggingService::level(SystemLogType::Default), LogLevel::Info);
    EXPECT_EQ(LoggingService::level(SystemLogType::Error), LogLevel::Error);
    EXPECT_EQ(LoggingService::level(SystemLogType::Fault), LogLevel::Critical);
}
