#pragma once

#include "ClaudeAPIService.h"
#include "ClaudeLog.h"
#include "ErrorLogger.h"
#include "ErrorRecovery.h"
#include "HTTPTransport.h"
#include "NetworkLoggerService.h"

#include "coro/AwaitTask.h"
#include "http/FakeHTTPServer.h"
#include "logging/LogTapCapture.h"
#include "settings/ProfileManagerFixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace std::chrono_literals;

// A valid web session key and a second one, as the validator wants them.
inline const QString kWebKey = QStringLiteral("sk-ant-sid01-") + QString(40, QLatin1Char('a'));
inline const QString kOrg = QStringLiteral("org-1111");

// The usage document the web and OAuth usage endpoints answer with.
inline const QByteArray kUsageBody = R"({"five_hour":{"utilization":42,"resets_at":"2025-01-31T17:00:00.000000+00:00"},)"
                                     R"("seven_day":{"utilization":"45%","resets_at":"2025-02-03T12:59:00.5Z"},)"
                                     R"("seven_day_opus":null,"seven_day_sonnet":{"utilization":33.3,"resets_at":null},)"
                                     R"("extra_usage":{"is_enabled":true,"used_credits":1250,"monthly_limit":5000,"currency":"USD"}})";

inline QString errorCode(const std::exception_ptr& e)
{
    try {
        std::rethrow_exception(e);
    } catch (const AppError& a) {
        return a.code.rawValue();
    } catch (...) {
        return QStringLiteral("(not an AppError)");
    }
}

// A client wired to a loopback server, a fixture profile manager, a running request capture,
// a retry policy that records its waits instead of sleeping, and a fixed clock and zone.
struct ClaudeClientFixture {
    FakeHTTPServer server;
    ProfileManagerFixture profiles;
    QTemporaryDir captureDir;
    NetworkLoggerService networkLogger{NetworkLoggerService::Collaborators{
        captureDir.filePath(QStringLiteral("network_logs.json")), nullptr, [](const QString&) {}, [](const QString&) {},
        [](const QString&, const QString&) {}}};
    ErrorLogger errorLogger{[](const QString&, LogLevel) {}};
    QList<double> sleeps;
    ErrorRecovery recovery{ErrorRecovery::Collaborators{&errorLogger, [](const QString&) {}, [](const QString&) {},
                                                       [this](std::chrono::nanoseconds d) -> QCoro::Task<void> {
                                                           sleeps << d.count() / 1e9;
                                                           co_return;
                                                       }}};
    HTTPTransport transport;
    ManualClock clock{QDateTime(QDate(2025, 1, 31), QTime(12, 0), QTimeZone::utc())};
    QTimeZone zone = QTimeZone("Europe/Berlin");
    bool debugLogging = false;
    QList<std::vector<AccountInfo>> stored;
    LogTapCapture<ClaudeLog> log;
    ClaudeAPIService::Timeouts timeouts;

    ClaudeClientFixture() { networkLogger.startLogging(3600); }

    ClaudeAPIService::Collaborators collaborators()
    {
        ClaudeAPIService::Collaborators c;
        const QString base = server.baseURL();
        c.endpoints = ClaudeEndpoints{base + QStringLiteral("/api"), base + QStringLiteral("/console/api"), base};
        c.timeouts = timeouts;
        c.transport = &transport;
        c.profileManager = profiles.manager.get();
        c.cliSync = &profiles.cli;
        c.networkLogger = &networkLogger;
        c.errorRecovery = &recovery;
        c.errorLogger = &errorLogger;
        c.clock = &clock;
        c.timeZone = [this] { return zone; };
        c.debugAPILogging = [this] { return debugLogging; };
        c.storeOrganizations = [this](const std::vector<AccountInfo>& list, const QByteArray&) { stored << list; };
        return c;
    }

    ClaudeAPIService client() { return ClaudeAPIService(collaborators()); }

    // Makes the one active profile, with whatever the test puts in it.
    Profile activate(const std::function<void(Profile&)>& setup)
    {
        Profile p(QStringLiteral("Work"), clock.now());
        setup(p);
        profiles.seed({p}, p.id);
        profiles.manager->loadProfiles();
        return p;
    }

    QList<NetworkRequestLog> captured() const { return networkLogger.session().logs; }
};
