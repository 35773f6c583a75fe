#pragma once

#include "APIUsage.h"
#include "ClaudeResponses.h"
#include "ClaudeUsage.h"
#include "Profile.h"
#include "SessionKeyValidator.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Clock;
class ClaudeCodeCredentialSync;
class ErrorLogger;
class ErrorRecovery;
class HTTPTransport;
class NetworkLoggerService;
class ProfileManager;

// Where the three services live. The defaults are the production hosts; tests and the
// status-line fetcher take them from here.
struct ClaudeEndpoints {
    QString baseURL = QStringLiteral("https://claude.ai/api");                  // Claude web API
    QString consoleBaseURL = QStringLiteral("https://console.anthropic.com/api"); // Anthropic Console API
    QString anthropicAPIBaseURL = QStringLiteral("https://api.anthropic.com");    // OAuth usage and Messages
};

// The failures of the Console client.
class ClaudeAPIError : public std::exception
{
public:
    enum class Kind { networkError, serverError, noSessionKey, invalidSessionKey, invalidResponse, unauthorized };

    static ClaudeAPIError networkError(QString underlyingDescription) { return {Kind::networkError, 0, std::move(underlyingDescription)}; }
    static ClaudeAPIError serverError(int statusCode) { return {Kind::serverError, statusCode, {}}; }
    static ClaudeAPIError noSessionKey() { return {Kind::noSessionKey, 0, {}}; }
    static ClaudeAPIError invalidSessionKey() { return {Kind::invalidSessionKey, 0, {}}; }
    static ClaudeAPIError invalidResponse() { return {Kind::invalidResponse, 0, {}}; }
    static ClaudeAPIError unauthorized() { return {Kind::unauthorized, 0, {}}; }

    Kind kind() const { return m_kind; }
    int statusCode() const { return m_statusCode; }
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    ClaudeAPIError(Kind kind, int statusCode, QString underlying);
    Kind m_kind;
    int m_statusCode;
    QString m_underlying;
    std::string m_what;
};

// The one client for Anthropic's usage and billing services: the Claude web API with a
// profile's session key, the OAuth usage endpoints with the Claude Code tool's token, and the
// Console API with a Console session key. Each owner makes its own; instances keep no state
// between calls and read the active profile afresh on each. Use on the main thread; network
// waits suspend. A call still pending when its client is destroyed runs to its end.
class ClaudeAPIService
{
public:
    using AccountInfo = ::AccountInfo;
    using APIError = ClaudeAPIError;

    struct Timeouts {
        std::chrono::milliseconds web{30000};
        std::chrono::milliseconds console{60000};
        std::chrono::milliseconds oauth{30000};
    };

    // Null pointers and empty functions take the shared or default ones.
    struct Collaborators {
        ClaudeEndpoints endpoints;
        Timeouts timeouts;
        HTTPTransport* transport = nullptr;
        ProfileManager* profileManager = nullptr;
        ClaudeCodeCredentialSync* cliSync = nullptr;
        NetworkLoggerService* networkLogger = nullptr;
        ErrorRecovery* errorRecovery = nullptr;
        ErrorLogger* errorLogger = nullptr;
        const Clock* clock = nullptr;
        std::function<QTimeZone()> timeZone;
        std::function<bool()> debugAPILogging; // the "debugAPILoggingEnabled" preference
        // Keeps the listed organizations in the database; throws on failure.
        std::function<void(const std::vector<AccountInfo>&, const QByteArray& rawResponse)> storeOrganizations;
        std::optional<QString> sessionKeyPath;
        SessionKeyValidator sessionKeyValidator;
    };

    ClaudeAPIService();
    explicit ClaudeAPIService(Collaborators collaborators);
    ~ClaudeAPIService();

    // A legacy key file's location; nothing reads or writes it.
    QString sessionKeyPath() const;
    const ClaudeEndpoints& endpoints() const;

    // Organizations of the Claude web account, retried by the error policy; stored in the database.
    QCoro::Task<std::vector<AccountInfo>> fetchAllOrganizations(std::optional<QString> sessionKey = std::nullopt);
    // Throws SessionKeyValidationError for a malformed key, else as fetchAllOrganizations.
    QCoro::Task<std::vector<AccountInfo>> testSessionKey(QString sessionKey);
    // The active profile's stored organization, else the account's first (then stored).
    QCoro::Task<QString> fetchOrganizationId(std::optional<QString> sessionKey = std::nullopt);

    // One organization's windows and overage figures with a web session key.
    QCoro::Task<ClaudeUsage> fetchUsageData(QString sessionKey, QString organizationId);
    // The OAuth usage endpoint with a Claude Code token the caller chose.
    QCoro::Task<ClaudeUsage> fetchUsageData(QString oauthAccessToken);
    // The profile's usage with its best credential: its web session key, else its saved Claude
    // Code token, else the tool's own login. An organization found for it is stored for it.
    QCoro::Task<ClaudeUsage> fetchUsageData(Profile profile);
    // The same for the active profile.
    QCoro::Task<ClaudeUsage> fetchUsageData();

    // Console billing of one organization.
    QCoro::Task<APIUsage> fetchAPIUsageData(QString organizationId, QString apiSessionKey);
    QCoro::Task<QList<APIOrganization>> fetchConsoleOrganizations(QString apiSessionKey);

    struct Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

// The Console's breakdown folded into one record. `usageCost` absent: the usage-cost read
// failed, and the four breakdown fields stay absent. Key ids without a name keep their id.
APIUsage aggregateConsoleUsage(const CurrentSpendResponse& spend, const QDateTime& resetsAt,
                               const PrepaidCreditsResponse& credits, const UsageCostResponse* usageCost,
                               const std::map<QString, QString>& keyNames);
