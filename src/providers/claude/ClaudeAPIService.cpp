#include "ClaudeAPIService.h"

#include "AppError.h"
#include "ClaudeLog.h"
#include "ClaudeUsageParser.h"
#include "Clock.h"
#include "Constants.h"
#include "DatabaseManager.h"
#include "ErrorLogger.h"
#include "ErrorRecovery.h"
#include "HTTPTransport.h"
#include "JsonSupport.h"
#include "LegacySettings.h"
#include "CaptureMasking.h"
#include "NetworkLoggerService.h"
#include "ProfileManager.h"
#include "ProfileServices.h"
#include "Settled.h"
#include "URLBuilder.h"


namespace {

using json = nlohmann::json;

constexpr const char* kProbeModel = "claude-haiku-4-5-20251001";

// The first `count` characters of a UTF-8 body, or none when it is not UTF-8.
std::optional<QString> utf8Prefix(const QByteArray& bytes, qsizetype count)
{
    if (!QUtf8StringView(bytes).isValidUtf8())
        return std::nullopt;
    const QString text = QString::fromUtf8(bytes);
    qsizetype end = 0;
    for (qsizetype taken = 0; end < text.size() && taken < count; ++taken)
        end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    return text.left(end);
}

QString statusDetails(const QString& endpoint, int status, const QByteArray& body)
{
    return QStringLiteral("Endpoint: ") + endpoint + QStringLiteral("\nStatus: ") + QString::number(status)
        + QStringLiteral("\nResponse: ") + utf8Prefix(body, 200).value_or(QStringLiteral("Unable to read response"));
}

QString describe(std::exception_ptr error) { return localizedDescription(error); }

double secondsSince(std::chrono::steady_clock::time_point start, const Clock& clock)
{
    return std::chrono::duration<double>(clock.steadyNow() - start).count();
}

} // namespace

// --- APIError ------------------------------------------------------------------------------

ClaudeAPIError::ClaudeAPIError(Kind kind, int statusCode, QString underlying)
    : m_kind(kind)
    , m_statusCode(statusCode)
    , m_underlying(std::move(underlying))
    , m_what(errorDescription().toStdString())
{
}

QString ClaudeAPIError::errorDescription() const
{
    switch (m_kind) {
    case Kind::networkError:
        //% "Network error: %1"
        return qtTrId("claude.error.network").arg(m_underlying);
    case Kind::serverError:
        //% "Server error: HTTP %1"
        return qtTrId("claude.error.server").arg(m_statusCode);
    case Kind::noSessionKey:
        //% "No session key found. Please configure your Claude session key."
        return qtTrId("claude.error.no_session_key");
    case Kind::invalidSessionKey:
        //% "Invalid session key format."
        return qtTrId("claude.error.invalid_session_key");
    case Kind::invalidResponse:
        //% "Invalid response from Claude API."
        return qtTrId("claude.error.invalid_response");
    case Kind::unauthorized:
        //% "Unauthorized. Your session key may have expired."
        return qtTrId("claude.error.unauthorized");
    }
    return {};
}

// --- the client ------------------------------------------------------------------------------

struct ClaudeAPIService::Impl {
    struct AuthenticationType {
        enum class Kind { webSessionKey, cliOAuthToken };
        Kind kind;
        QString value;
    };

    explicit Impl(Collaborators collaborators);

    Collaborators c;
    ClaudeUsageParser usageParser;

    HTTPTransport& transport() const { return c.transport ? *c.transport : HTTPTransport::shared(); }
    ProfileManager& profiles() const { return c.profileManager ? *c.profileManager : ProfileManager::shared(); }
    ClaudeCodeCredentialSync& cliSync() const { return c.cliSync ? *c.cliSync : ClaudeCodeCredentialSync::shared(); }
    NetworkLoggerService& networkLogger() const { return c.networkLogger ? *c.networkLogger : NetworkLoggerService::shared(); }
    ErrorRecovery& recovery() const { return c.errorRecovery ? *c.errorRecovery : ErrorRecovery::shared(); }
    ErrorLogger& errorLogger() const { return c.errorLogger ? *c.errorLogger : ErrorLogger::shared(); }
    const Clock& clock() const { return c.clock ? *c.clock : Clock::system(); }
    QTimeZone zone() const { return c.timeZone ? c.timeZone() : currentUserTimeZone(); }

    void record(const QUrl& url, const QByteArray& method, const std::optional<QByteArray>& requestBody,
                const std::optional<QByteArray>& responseBody, std::optional<int> status, double seconds,
                const std::optional<QString>& error)
    {
        networkLogger().logRequest(url.toString(QUrl::FullyEncoded), QString::fromLatin1(method), requestBody, responseBody,
                                   status ? std::optional<qint64>(*status) : std::nullopt, seconds, error);
    }

    HTTPRequest webRequest(const QUrl& url, const QString& sessionKey, std::chrono::milliseconds timeout) const
    {
        HTTPRequest request;
        request.url = url;
        request.timeout = timeout;
        request.setHeader("Cookie", "sessionKey=" + sessionKey.toUtf8());
        request.setHeader("Accept", "application/json");
        return request;
    }

    QString readSessionKey();
    AuthenticationType getAuthentication(const Profile& profile);
    HTTPRequest buildAuthenticatedRequest(const QUrl& url, const AuthenticationType& auth) const;
    QCoro::Task<QByteArray> performRequest(QString endpoint, QString sessionKey, std::shared_ptr<HTTPCancellation> cancellation);

    QCoro::Task<std::vector<AccountInfo>> organizationsAttempt(std::optional<QString> givenKey);
    QCoro::Task<std::vector<AccountInfo>> fetchAllOrganizations(std::optional<QString> sessionKey);
    QCoro::Task<std::vector<AccountInfo>> testSessionKey(QString sessionKey);
    QCoro::Task<QString> fetchOrganizationId(std::optional<QString> sessionKey);
    // The stored organization, else the account's first, then stored for `owner`.
    QCoro::Task<QString> organizationIdFor(std::optional<QString> stored, QString sessionKey, std::optional<QUuid> owner);
    QCoro::Task<ClaudeUsage> fetchWebUsage(QString sessionKey, QString organizationId, bool overage);
    QCoro::Task<ClaudeUsage> fetchUsageData(Profile profile);
    QCoro::Task<ClaudeUsage> fetchUsageDataWithProbe(AuthenticationType auth);
    QCoro::Task<ClaudeUsage> fetchOAuthUsage(QString token);

    QCoro::Task<HTTPResponse> consoleRequest(QUrl url, QString apiSessionKey, std::shared_ptr<HTTPCancellation> cancellation);
    QUrl consoleURL(const QStringList& pieces, const QList<QPair<QString, QString>>& query = {}) const;
    QCoro::Task<CurrentSpendResponse> fetchCurrentSpend(QString organizationId, QString key, std::shared_ptr<HTTPCancellation> cancellation);
    QCoro::Task<PrepaidCreditsResponse> fetchPrepaidCredits(QString organizationId, QString key, std::shared_ptr<HTTPCancellation> cancellation);
    QCoro::Task<UsageCostResponse> fetchUsageCost(QString organizationId, QString key);
    QCoro::Task<std::map<QString, QString>> fetchAPIKeys(QString organizationId, QString key);
    QCoro::Task<APIUsage> fetchAPIUsageData(QString organizationId, QString key);
    QCoro::Task<QList<APIOrganization>> fetchConsoleOrganizations(QString key);
};

namespace {

ClaudeAPIService::Collaborators withDefaults(ClaudeAPIService::Collaborators c)
{
    if (!c.debugAPILogging)
        c.debugAPILogging = [] { return DataStore::shared().loadDebugAPILoggingEnabled(); };
    if (!c.storeOrganizations)
        c.storeOrganizations = [](const std::vector<AccountInfo>& organizations, const QByteArray& raw) {
            DatabaseManager& db = DatabaseManager::shared();
            db.open();
            AnthropicOrganizationRepository(db).upsert(organizations, raw);
        };
    return c;
}

} // namespace

ClaudeAPIService::Impl::Impl(Collaborators collaborators)
    : c(withDefaults(std::move(collaborators)))
    , usageParser(ClaudeUsageParser::Variant::usageEndpoint, ClaudeUsageParser::Environment{c.clock, c.timeZone, c.debugAPILogging})
{
}

QString ClaudeAPIService::Impl::readSessionKey()
{
    const auto& active = profiles().activeProfile();
    if (!active) {
        ClaudeLog::logError(QStringLiteral("ClaudeAPIService.readSessionKey: No active profile"));
        throw AppError::sessionKeyNotFound();
    }
    ClaudeLog::log(QStringLiteral("ClaudeAPIService.readSessionKey: Profile '") + active->name + QStringLiteral("'"));
    ClaudeLog::log(QStringLiteral("  - claudeSessionKey: ")
                   + (active->claudeSessionKey
                          ? QStringLiteral("EXISTS (len: %1)").arg(active->claudeSessionKey->size())
                          : QStringLiteral("NIL")));
    if (!active->claudeSessionKey) {
        ClaudeLog::logError(QStringLiteral("ClaudeAPIService.readSessionKey: Profile has NIL claudeSessionKey - throwing sessionKeyNotFound"));
        throw AppError::sessionKeyNotFound();
    }
    try {
        const QString key = c.sessionKeyValidator.validate(*active->claudeSessionKey);
        ClaudeLog::log(QStringLiteral("ClaudeAPIService.readSessionKey: Key validated successfully"));
        return key;
    } catch (const SessionKeyValidationError& e) {
        throw AppError::fromSessionKeyValidationError(e);
    }
}

ClaudeAPIService::Impl::AuthenticationType ClaudeAPIService::Impl::getAuthentication(const Profile& profile)
{
    if (profile.claudeSessionKey) {
        try {
            const QString key = c.sessionKeyValidator.validate(*profile.claudeSessionKey);
            ClaudeLog::log(QStringLiteral("ClaudeAPIService: Using web session key for usage data"));
            return {AuthenticationType::Kind::webSessionKey, key};
        } catch (const SessionKeyValidationError& e) {
            ClaudeLog::logError(QStringLiteral("ClaudeAPIService: Web session key failed validation: ") + e.errorDescription());
        }
    }
    ClaudeCodeCredentialSync& sync = cliSync();
    if (profile.cliCredentialsJSON) {
        const QString& saved = *profile.cliCredentialsJSON;
        const std::optional<QString> token = sync.isTokenExpired(saved) ? std::nullopt : sync.extractAccessToken(saved);
        if (!token) {
            ClaudeLog::log(QStringLiteral("ClaudeAPIService: Saved CLI OAuth token is expired or invalid"));
        } else {
            ClaudeLog::log(QStringLiteral("ClaudeAPIService: Falling back to saved CLI OAuth token"));
            return {AuthenticationType::Kind::cliOAuthToken, *token};
        }
    }
    std::optional<QString> system;
    try {
        system = sync.readSystemCredentials();
        if (!system)
            ClaudeLog::log(QStringLiteral("ClaudeAPIService: No CLI credentials found in system Keychain"));
    } catch (...) {
        ClaudeLog::log(QStringLiteral("ClaudeAPIService: Could not read system CLI credentials: ") + describe(std::current_exception()));
    }
    if (system) {
        ClaudeLog::log(QStringLiteral("ClaudeAPIService: Found CLI credentials in system Keychain"));
        if (sync.isTokenExpired(*system)) {
            ClaudeLog::log(QStringLiteral("ClaudeAPIService: System Keychain CLI token is expired"));
        } else if (const auto token = sync.extractAccessToken(*system)) {
            ClaudeLog::log(QStringLiteral("ClaudeAPIService: Using CLI credentials from system Keychain"));
            return {AuthenticationType::Kind::cliOAuthToken, *token};
        } else {
            ClaudeLog::log(QStringLiteral("ClaudeAPIService: Could not extract access token from system Keychain credentials"));
        }
    }
    ClaudeLog::logError(QStringLiteral("ClaudeAPIService.getAuthentication: No valid credentials for usage data"));
    throw AppError::sessionKeyNotFound();
}

HTTPRequest ClaudeAPIService::Impl::buildAuthenticatedRequest(const QUrl& url, const AuthenticationType& auth) const
{
    HTTPRequest request;
    request.url = url;
    request.timeout = std::chrono::seconds(60);
    if (auth.kind == AuthenticationType::Kind::webSessionKey) {
        request.setHeader("Cookie", "sessionKey=" + auth.value.toUtf8());
        request.setHeader("Accept", "application/json");
    } else {
        request.setHeader("Authorization", "Bearer " + auth.value.toUtf8());
        request.setHeader("Content-Type", "application/json");
        request.setHeader("User-Agent", "claude-code/2.1.5");
        request.setHeader("anthropic-beta", "oauth-2025-04-20");
    }
    return request;
}

QCoro::Task<QByteArray> ClaudeAPIService::Impl::performRequest(QString endpoint, QString sessionKey,
                                                               std::shared_ptr<HTTPCancellation> cancellation)
{
    const QUrl url = URLBuilder(c.endpoints.baseURL).appendingPath(endpoint).build();
    HTTPRequest request = webRequest(url, sessionKey, c.timeouts.web);
    request.cancellation = std::move(cancellation);
    ClaudeLog::logAPIRequest(endpoint);
    const auto start = clock().steadyNow();

    std::optional<HTTPResponse> response;
    std::optional<HTTPTransportError> failure;
    try {
        response = co_await transport().send(request);
    } catch (const HTTPTransportError& e) {
        failure = e;
    }
    const double elapsed = secondsSince(start, clock());
    if (failure) {
        record(url, "GET", std::nullopt, std::nullopt, std::nullopt, elapsed, failure->errorDescription());
        ClaudeLog::logAPIError(endpoint, failure->errorDescription());
        throw AppError(ErrorCode::networkGenericError, //% "Failed to connect to Claude API"
                                                       qtTrId("claude.error.connect"),
                       QStringLiteral("Endpoint: ") + endpoint + QStringLiteral("\nError: ") + failure->errorDescription(),
                       std::make_exception_ptr(*failure), true, //% "Please check your internet connection and try again"
                                                                qtTrId("claude.error.connect.suggestion"));
    }

    const int status = response->statusCode;
    const QByteArray& body = response->body;
    ClaudeLog::logAPIResponse(endpoint, status);
    record(url, "GET", std::nullopt, body, status, elapsed, std::nullopt);
    if (c.debugAPILogging()) {
        if (const auto text = utf8Prefix(body, 500))
            ClaudeLog::logDebug(QStringLiteral("API Response [") + endpoint + QStringLiteral("]: ")
                                + CaptureMasking::maskText(*text) + QStringLiteral("..."));
    }

    if (status == 200)
        co_return body;
    if (status == 401 || status == 403)
        throw AppError(ErrorCode::apiUnauthorized, //% "Unauthorized. Your session key may have expired."
                                                   qtTrId("claude.error.unauthorized"),
                       statusDetails(endpoint, status, body), nullptr, true, //% "Please update your session key in Settings"
                                                                             qtTrId("claude.error.unauthorized.suggestion"));
    if (status == 429)
        throw AppError(ErrorCode::apiRateLimited, //% "Rate limited by Claude API"
                                                  qtTrId("claude.error.rate_limited"), QStringLiteral("Endpoint: ") + endpoint,
                       nullptr, true, //% "Please wait a few minutes before trying again"
                                      qtTrId("claude.error.rate_limited.suggestion"));
    if (status >= 500 && status <= 599)
        throw AppError(ErrorCode::apiServerError, //% "Claude API server error"
                                                  qtTrId("claude.error.server_error"), statusDetails(endpoint, status, body),
                       nullptr, true, //% "Please try again later"
                                      qtTrId("claude.error.server_error.suggestion"));
    throw AppError(ErrorCode::apiGenericError, //% "Unexpected API response"
                                               qtTrId("claude.error.unexpected"), statusDetails(endpoint, status, body));
}

// --- organizations ------------------------------------------------------------------------------

QCoro::Task<std::vector<AccountInfo>> ClaudeAPIService::Impl::organizationsAttempt(std::optional<QString> givenKey)
{
    const QString key = givenKey ? *givenKey : readSessionKey();
    QUrl url;
    try {
        url = URLBuilder(c.endpoints.baseURL).appendingPath(QStringLiteral("/organizations")).build();
    } catch (...) {
        throw AppError::wrap(std::current_exception());
    }
    const HTTPRequest request = webRequest(url, key, c.timeouts.web);
    const auto start = clock().steadyNow();
    std::optional<HTTPResponse> response;
    std::optional<HTTPTransportError> failure;
    try {
        response = co_await transport().send(request);
    } catch (const HTTPTransportError& e) {
        failure = e;
    }
    const double elapsed = secondsSince(start, clock());
    if (failure) {
        record(url, "GET", std::nullopt, std::nullopt, std::nullopt, elapsed, failure->errorDescription());
        const AppError error(ErrorCode::networkGenericError, //% "Failed to connect to Claude API"
                                                             qtTrId("claude.error.connect"),
                             failure->errorDescription(), std::make_exception_ptr(*failure), true,
                             //% "Please check your internet connection and try again"
                             qtTrId("claude.error.connect.suggestion"));
        errorLogger().log(error, ErrorSeverity::error);
        throw error;
    }
    record(url, "GET", std::nullopt, response->body, response->statusCode, elapsed, std::nullopt);
    const int status = response->statusCode;
    if (status == 401 || status == 403)
        throw AppError::apiUnauthorized();
    if (status == 429)
        throw AppError::apiRateLimited();
    if (status >= 500 && status <= 599)
        throw AppError::apiServerError(status);
    if (status != 200)
        throw AppError(ErrorCode::apiGenericError, //% "Unexpected API response"
                                                   qtTrId("claude.error.unexpected"), QStringLiteral("HTTP ") + QString::number(status));

    std::vector<AccountInfo> organizations;
    std::exception_ptr decodeFailure;
    try {
        organizations = decodeAccountInfoList(parseBody(response->body));
        if (organizations.empty())
            throw AppError(ErrorCode::apiParsingFailed, //% "No organizations found"
                                                        qtTrId("claude.error.no_organizations"), QStringLiteral("Organizations array is empty"),
                           nullptr, false, //% "Please ensure your Claude account has access to organizations"
                                           qtTrId("claude.error.no_organizations.suggestion"));
    } catch (...) {
        decodeFailure = std::current_exception();
    }
    if (decodeFailure) {
        QString details;
        try {
            std::rethrow_exception(decodeFailure);
        } catch (const DecodingError& e) {
            details = e.errorDescription();
        } catch (...) {
            details = describe(decodeFailure);
        }
        const AppError error(ErrorCode::apiParsingFailed, //% "Failed to parse organizations"
                                                          qtTrId("claude.error.parse_organizations"), details, decodeFailure, false);
        errorLogger().log(error, ErrorSeverity::error);
        throw error;
    }

    ClaudeLog::logInfo(QStringLiteral("Found %1 organization(s):").arg(organizations.size()));
    for (size_t i = 0; i < organizations.size(); ++i)
        ClaudeLog::logInfo(QStringLiteral("  [%1] %2 (ID: %3)").arg(QString::number(i), organizations[i].name, organizations[i].uuid));
    try {
        c.storeOrganizations(organizations, response->body);
    } catch (...) {
        ClaudeLog::logInfo(QStringLiteral("AnthropicOrganizationRepository upsert failed (non-fatal): ") + describe(std::current_exception()));
    }
    co_return organizations;
}

QCoro::Task<std::vector<AccountInfo>> ClaudeAPIService::Impl::fetchAllOrganizations(std::optional<QString> sessionKey)
{
    // A named function: GCC 12 destroys a lambda written inside a co_await expression twice.
    const std::function<QCoro::Task<std::vector<AccountInfo>>()> attempt = [this, sessionKey]() {
        return organizationsAttempt(sessionKey);
    };
    co_return co_await recovery().executeWithRetry<std::vector<AccountInfo>>(3, attempt);
}

QCoro::Task<std::vector<AccountInfo>> ClaudeAPIService::Impl::testSessionKey(QString sessionKey)
{
    const QString validated = c.sessionKeyValidator.validate(sessionKey);
    const auto organizations = co_await fetchAllOrganizations(validated);
    ClaudeLog::logInfo(QStringLiteral("Tested session key - found %1 organization(s)").arg(organizations.size()));
    co_return organizations;
}

QCoro::Task<QString> ClaudeAPIService::Impl::fetchOrganizationId(std::optional<QString> sessionKey)
{
    QString key = sessionKey ? *sessionKey : readSessionKey();
    const std::optional<Profile> active = profiles().activeProfile();
    std::optional<QString> stored = active ? active->organizationId : std::nullopt;
    std::optional<QUuid> owner = active ? std::optional<QUuid>(active->id) : std::nullopt;
    QString id = co_await organizationIdFor(std::move(stored), std::move(key), owner);
    co_return id;
}

QCoro::Task<QString> ClaudeAPIService::Impl::organizationIdFor(std::optional<QString> stored, QString sessionKey,
                                                               std::optional<QUuid> owner)
{
    if (stored) {
        ClaudeLog::logInfo(QStringLiteral("Using stored organization ID from profile: ") + *stored);
        co_return *stored;
    }
    ClaudeLog::logInfo(QStringLiteral("No stored organization ID - fetching all organizations"));
    std::optional<QString> key = sessionKey;
    const auto organizations = co_await fetchAllOrganizations(std::move(key));
    const AccountInfo& first = organizations.front();
    ClaudeLog::logInfo(QStringLiteral("Auto-selected organization: %1 (ID: %2)").arg(first.name, first.uuid));
    // Stored for the profile whose key found it, even if another became active meanwhile.
    if (owner)
        profiles().updateOrganizationId(first.uuid, *owner);
    co_return first.uuid;
}

// --- web usage --------------------------------------------------------------------------------------

QCoro::Task<ClaudeUsage> ClaudeAPIService::Impl::fetchWebUsage(QString sessionKey, QString organizationId, bool overage)
{
    const QString base = QStringLiteral("/organizations/") + organizationId;
    // The overage requests share one cancellation, so a failed usage request ends both.
    const auto pending = std::make_shared<HTTPCancellation>();
    auto usageRequest = settle(performRequest(base + QStringLiteral("/usage"), sessionKey, nullptr));
    std::optional<QCoro::Task<Settled<QByteArray>>> spendLimit, creditGrant;
    if (overage) {
        spendLimit.emplace(settle(performRequest(base + QStringLiteral("/overage_spend_limit"), sessionKey, pending)));
        creditGrant.emplace(settle(performRequest(base + QStringLiteral("/overage_credit_grant"), sessionKey, pending)));
    }

    const Settled<QByteArray> usageBody = co_await std::move(usageRequest);
    std::exception_ptr failure = usageBody.error;
    ClaudeUsage usage;
    if (!failure) {
        try {
            usage = usageParser.parse(*usageBody.value);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        pending->cancel();
        if (spendLimit)
            co_await std::move(*spendLimit);
        if (creditGrant)
            co_await std::move(*creditGrant);
        std::rethrow_exception(failure);
    }
    if (!overage)
        co_return usage;

    const Settled<QByteArray> limit = co_await std::move(*spendLimit);
    if (limit.value) {
        try {
            const OverageSpendLimitResponse r = decodeOverageSpendLimit(parseBody(*limit.value));
            if (r.isEnabled.value_or(false)) {
                usage.orgCostUsed = r.usedCredits;
                usage.orgCostLimit = r.monthlyCreditLimit;
                usage.orgCostCurrency = r.currency;
            }
        } catch (const DecodingError&) {
        }
    }
    const Settled<QByteArray> grant = co_await std::move(*creditGrant);
    if (grant.value) {
        try {
            const OverageCreditGrantResponse r = decodeOverageCreditGrant(parseBody(*grant.value));
            usage.overageBalance = r.remainingBalance;
            usage.overageBalanceCurrency = r.currency;
        } catch (const DecodingError&) {
        }
    }
    co_return usage;
}

QCoro::Task<ClaudeUsage> ClaudeAPIService::Impl::fetchUsageData(Profile profile)
{
    const AuthenticationType auth = getAuthentication(profile);
    if (auth.kind == AuthenticationType::Kind::cliOAuthToken)
        co_return co_await fetchUsageDataWithProbe(auth);
    std::optional<QString> stored = profile.organizationId;
    std::optional<QUuid> owner = profile.id;
    const QString organizationId = co_await organizationIdFor(std::move(stored), auth.value, owner);
    co_return co_await fetchWebUsage(auth.value, organizationId, profile.checkOverageLimitEnabled);
}

QCoro::Task<ClaudeUsage> ClaudeAPIService::Impl::fetchUsageDataWithProbe(AuthenticationType auth)
{
    ClaudeLog::log(QStringLiteral("ClaudeAPIService: Fetching usage via Messages API headers (OAuth)"));
    QUrl url;
    try {
        url = URLBuilder(c.endpoints.anthropicAPIBaseURL).appendingPath(QStringLiteral("/v1/messages")).build();
    } catch (const URLBuilderError&) {
        throw AppError(ErrorCode::urlMalformed, QStringLiteral("Invalid Messages API endpoint"), std::nullopt, nullptr, false);
    }
    HTTPRequest request = buildAuthenticatedRequest(url, auth);
    request.method = "POST";
    request.setHeader("anthropic-version", "2023-06-01");
    request.timeout = c.timeouts.oauth;
    json probe = {{"model", kProbeModel}, {"max_tokens", 1}, {"messages", json::array({{{"role", "user"}, {"content", "hi"}}})}};
    request.body = Json::dumpBytes(probe);

    const auto start = clock().steadyNow();
    std::optional<HTTPResponse> response;
    std::optional<HTTPTransportError> failure;
    try {
        response = co_await transport().send(request);
    } catch (const HTTPTransportError& e) {
        failure = e;
    }
    const double elapsed = secondsSince(start, clock());
    if (failure) {
        record(url, "POST", request.body, std::nullopt, std::nullopt, elapsed, failure->errorDescription());
        throw *failure;
    }
    record(url, "POST", request.body, response->body, response->statusCode, elapsed, std::nullopt);
    const int status = response->statusCode;
    if (status == 200)
        co_return usageParser.parseRateLimitHeaders(response->headers);

    // The same reading of a status as every other Claude request, so an outage or a rate
    // limit never passes for an expired login.
    const QString details = QStringLiteral("Status: ") + QString::number(status) + QStringLiteral("\nResponse: ")
        + utf8Prefix(response->body, 200).value_or(QStringLiteral("Unable to read response"));
    const QString message = //% "OAuth Messages API request failed"
                            qtTrId("claude.error.oauth");
    if (status == 401 || status == 403)
        throw AppError(ErrorCode::apiUnauthorized, message, details, nullptr, true, //% "Please re-sync your CLI account in Settings"
                                                                                    qtTrId("claude.error.oauth.suggestion"));
    if (status == 429)
        throw AppError(ErrorCode::apiRateLimited, message, details, nullptr, true, //% "Please wait a few minutes before trying again"
                                                                                   qtTrId("claude.error.rate_limited.suggestion"));
    if (status >= 500 && status <= 599)
        throw AppError(ErrorCode::apiServerError, message, details, nullptr, true, //% "Please try again later"
                                                                                   qtTrId("claude.error.server_error.suggestion"));
    throw AppError(ErrorCode::apiGenericError, message, details);
}

QCoro::Task<ClaudeUsage> ClaudeAPIService::Impl::fetchOAuthUsage(QString token)
{
    QUrl url;
    try {
        url = URLBuilder(c.endpoints.anthropicAPIBaseURL).appendingPath(QStringLiteral("/api/oauth/usage")).build();
    } catch (const URLBuilderError&) {
        throw AppError(ErrorCode::urlMalformed, QStringLiteral("Invalid OAuth usage endpoint"), std::nullopt, nullptr, false);
    }
    HTTPRequest request = buildAuthenticatedRequest(url, {AuthenticationType::Kind::cliOAuthToken, token});
    request.timeout = c.timeouts.oauth;
    const HTTPResponse response = co_await transport().send(request);
    const int status = response.statusCode;
    const QString message = QStringLiteral("OAuth fetch failed (status %1)").arg(status);
    if (status == 401 || status == 403)
        throw AppError(ErrorCode::apiUnauthorized, message);
    if (status != 200)
        throw AppError(ErrorCode::apiGenericError, message);
    co_return usageParser.parse(response.body);
}

// --- Console ------------------------------------------------------------------------------------------

QUrl ClaudeAPIService::Impl::consoleURL(const QStringList& pieces, const QList<QPair<QString, QString>>& query) const
{
    URLBuilder builder(c.endpoints.consoleBaseURL);
    builder = pieces.size() == 1 ? builder.appendingPath(pieces.first()) : builder.appendingPathComponents(pieces);
    for (const auto& [name, value] : query)
        builder = builder.addingQueryParameter(name, value);
    return builder.build();
}

QCoro::Task<HTTPResponse> ClaudeAPIService::Impl::consoleRequest(QUrl url, QString apiSessionKey,
                                                                 std::shared_ptr<HTTPCancellation> cancellation)
{
    HTTPRequest request = webRequest(url, apiSessionKey, c.timeouts.console);
    request.cancellation = std::move(cancellation);
    const auto start = clock().steadyNow();
    HTTPResponse response = co_await transport().send(request); // a transport failure passes on, unrecorded
    record(url, "GET", std::nullopt, response.body, response.statusCode, secondsSince(start, clock()), std::nullopt);
    co_return response;
}

namespace {

// The status rule of every Console read: 200 goes on, 401/403 and any other status fail.
void requireConsoleOK(int status)
{
    if (status == 401 || status == 403)
        throw ClaudeAPIError::unauthorized();
    if (status != 200)
        throw ClaudeAPIError::serverError(status);
}

} // namespace

QCoro::Task<CurrentSpendResponse> ClaudeAPIService::Impl::fetchCurrentSpend(QString organizationId, QString key,
                                                                            std::shared_ptr<HTTPCancellation> cancellation)
{
    const QUrl url = consoleURL({QStringLiteral("/organizations"), organizationId, QStringLiteral("/current_spend")});
    const HTTPResponse response = co_await consoleRequest(url, key, std::move(cancellation));
    requireConsoleOK(response.statusCode);
    co_return decodeCurrentSpend(parseBody(response.body));
}

QCoro::Task<PrepaidCreditsResponse> ClaudeAPIService::Impl::fetchPrepaidCredits(QString organizationId, QString key,
                                                                               std::shared_ptr<HTTPCancellation> cancellation)
{
    const QUrl url = consoleURL({QStringLiteral("/organizations"), organizationId, QStringLiteral("/prepaid/credits")});
    const HTTPResponse response = co_await consoleRequest(url, key, std::move(cancellation));
    requireConsoleOK(response.statusCode);
    co_return decodePrepaidCredits(parseBody(response.body));
}

QCoro::Task<UsageCostResponse> ClaudeAPIService::Impl::fetchUsageCost(QString organizationId, QString key)
{
    const QDate today = clock().now().toTimeZone(zone()).date();
    const QDate start(today.year(), today.month(), 1);
    const QDate end = start.addMonths(1);
    const QUrl url = consoleURL({QStringLiteral("/organizations"), organizationId, QStringLiteral("/workspaces/default/usage_cost")},
                                {{QStringLiteral("starting_on"), start.toString(QStringLiteral("yyyy-MM-dd"))},
                                 {QStringLiteral("ending_before"), end.toString(QStringLiteral("yyyy-MM-dd"))},
                                 {QStringLiteral("group_by"), QStringLiteral("api_key_id")}});
    const HTTPResponse response = co_await consoleRequest(url, key, nullptr);
    requireConsoleOK(response.statusCode);
    try {
        co_return decodeUsageCost(parseBody(response.body));
    } catch (const DecodingError& e) {
        ClaudeLog::log(QStringLiteral("fetchUsageCost decode error: ") + e.detail());
        const QByteArray head = response.body.left(2000);
        ClaudeLog::log(QStringLiteral("fetchUsageCost raw response: ")
                       + (QUtf8StringView(head).isValidUtf8() ? CaptureMasking::maskText(QString::fromUtf8(head))
                                                              : QStringLiteral("non-utf8")));
        throw;
    }
}

QCoro::Task<std::map<QString, QString>> ClaudeAPIService::Impl::fetchAPIKeys(QString organizationId, QString key)
{
    const QUrl url = consoleURL({QStringLiteral("/organizations"), organizationId, QStringLiteral("/api_keys")},
                                {{QStringLiteral("status"), QStringLiteral("active")}});
    const HTTPResponse response = co_await consoleRequest(url, key, nullptr);
    if (response.statusCode == 404)
        co_return std::map<QString, QString>{};
    requireConsoleOK(response.statusCode);
    std::vector<APIKeyInfo> keys;
    try {
        const json body = parseBody(response.body);
        try {
            keys = decodeAPIKeysResponse(body);
        } catch (const DecodingError&) {
            keys = decodeAPIKeyArray(body);
        }
    } catch (const DecodingError&) {
        co_return std::map<QString, QString>{};
    }
    std::map<QString, QString> names;
    for (const APIKeyInfo& k : keys)
        names.emplace(k.id, k.name); // a repeated id keeps its first name
    co_return names;
}

QCoro::Task<APIUsage> ClaudeAPIService::Impl::fetchAPIUsageData(QString organizationId, QString key)
{
    const auto pending = std::make_shared<HTTPCancellation>();
    auto spendRequest = settle(fetchCurrentSpend(organizationId, key, pending));
    auto creditsRequest = settle(fetchPrepaidCredits(organizationId, key, pending));
    const Settled<CurrentSpendResponse> spend = co_await std::move(spendRequest);
    if (spend.error) {
        pending->cancel();
        co_await std::move(creditsRequest);
        std::rethrow_exception(spend.error);
    }
    const Settled<PrepaidCreditsResponse> credits = co_await std::move(creditsRequest);
    if (credits.error)
        std::rethrow_exception(credits.error);

    const QDateTime resetsAt = Json::parseIso8601(spend.value->resetsAt, Json::Fraction::Required).value_or(clock().now());

    const Settled<UsageCostResponse> cost = co_await settle(fetchUsageCost(organizationId, key));
    if (cost.error) {
        ClaudeLog::logAPIError(QStringLiteral("fetchUsageCost"), describe(cost.error));
        co_return aggregateConsoleUsage(*spend.value, resetsAt, *credits.value, nullptr, {});
    }
    const Settled<std::map<QString, QString>> names = co_await settle(fetchAPIKeys(organizationId, key));
    if (names.error)
        ClaudeLog::logAPIError(QStringLiteral("fetchAPIKeys"), describe(names.error));
    co_return aggregateConsoleUsage(*spend.value, resetsAt, *credits.value, &*cost.value,
                                    names.value.value_or(std::map<QString, QString>{}));
}

QCoro::Task<QList<APIOrganization>> ClaudeAPIService::Impl::fetchConsoleOrganizations(QString key)
{
    const QUrl url = consoleURL({QStringLiteral("/organizations")});
    const HTTPResponse response = co_await consoleRequest(url, key, nullptr);
    requireConsoleOK(response.statusCode);
    QList<APIOrganization> organizations;
    for (const ConsoleOrganization& o : decodeConsoleOrganizations(parseBody(response.body)))
        organizations.append(APIOrganization{o.uuid, o.name});
    co_return organizations;
}

APIUsage aggregateConsoleUsage(const CurrentSpendResponse& spend, const QDateTime& resetsAt, const PrepaidCreditsResponse& credits,
                               const UsageCostResponse* usageCost, const std::map<QString, QString>& keyNames)
{
    APIUsage usage;
    usage.currentSpendCents = spend.amount;
    usage.resetsAt = resetsAt;
    usage.prepaidCreditsCents = credits.amount;
    usage.currency = credits.currency;
    if (!usageCost)
        return usage;

    double total = 0;
    std::map<QString, double> byModel;
    std::map<QString, double> byKey;
    std::map<QString, std::map<QString, double>> modelByKey;
    std::map<QString, double> daily;
    const QString unknownKey = QStringLiteral("unknown");
    auto walk = [&](const std::optional<UsageCostResponse::DayMap>& group, const std::function<QString(const UsageCostEntry&)>& label) {
        if (!group)
            return;
        for (const auto& [day, entries] : *group) {
            // A day enters the map with its first entry: a day without any stays absent.
            for (const UsageCostEntry& entry : entries) {
                const double cost = entry.total.value_or(0);
                const QString& keyId = entry.keyId ? *entry.keyId : unknownKey;
                const QString model = label(entry);
                total += cost;
                byModel[model] += cost;
                byKey[keyId] += cost;
                modelByKey[keyId][model] += cost;
                daily[day] += cost;
            }
        }
    };
    walk(usageCost->costs, [](const UsageCostEntry& e) {
        QString name = e.safeModelName();
        name.remove(QStringLiteral(" Usage"));
        return name;
    });
    const QString webSearch = QStringLiteral("Web Search"), codeExecution = QStringLiteral("Code Execution");
    walk(usageCost->webSearchCosts, [&](const UsageCostEntry&) { return webSearch; });
    walk(usageCost->codeExecutionCosts, [&](const UsageCostEntry&) { return codeExecution; });

    usage.apiTokenCostCents = total;
    if (!byModel.empty())
        usage.apiCostByModel = std::move(byModel);
    if (!daily.empty())
        usage.dailyCostCents = std::move(daily);
    if (!byKey.empty()) {
        std::vector<APICostSource> sources;
        sources.reserve(byKey.size());
        for (const auto& [keyId, cents] : byKey) {
            APICostSource source;
            source.keyId = keyId;
            auto name = keyNames.find(keyId);
            source.keyName = name != keyNames.end() ? name->second : keyId;
            source.sourceType = detectAPICostSourceType(source.keyName);
            source.totalCents = cents;
            source.costByModel = modelByKey[keyId];
            sources.push_back(std::move(source));
        }
        usage.costBySource = std::move(sources);
    }
    return usage;
}

// --- public face ------------------------------------------------------------------------------------------

ClaudeAPIService::ClaudeAPIService() : ClaudeAPIService(Collaborators{}) {}
ClaudeAPIService::ClaudeAPIService(Collaborators collaborators) : m_impl(std::make_shared<Impl>(std::move(collaborators))) {}
ClaudeAPIService::~ClaudeAPIService() = default;

QString ClaudeAPIService::sessionKeyPath() const
{
    return m_impl->c.sessionKeyPath.value_or(Constants::ClaudePaths::homeDirectory() + QStringLiteral("/.claude-session-key"));
}

const ClaudeEndpoints& ClaudeAPIService::endpoints() const { return m_impl->c.endpoints; }

// Each call keeps the implementation alive until it ends, whatever happens to this object.
QCoro::Task<std::vector<AccountInfo>> ClaudeAPIService::fetchAllOrganizations(std::optional<QString> sessionKey)
{
    const auto impl = m_impl;
    co_return co_await impl->fetchAllOrganizations(std::move(sessionKey));
}

QCoro::Task<std::vector<AccountInfo>> ClaudeAPIService::testSessionKey(QString sessionKey)
{
    const auto impl = m_impl;
    co_return co_await impl->testSessionKey(std::move(sessionKey));
}

QCoro::Task<QString> ClaudeAPIService::fetchOrganizationId(std::optional<QString> sessionKey)
{
    const auto impl = m_impl;
    co_return co_await impl->fetchOrganizationId(std::move(sessionKey));
}

QCoro::Task<ClaudeUsage> ClaudeAPIService::fetchUsageData(QString sessionKey, QString organizationId)
{
    const auto impl = m_impl;
    co_return co_await impl->fetchWebUsage(std::move(sessionKey), std::move(organizationId), true);
}

QCoro::Task<ClaudeUsage> ClaudeAPIService::fetchUsageData(QString oauthAccessToken)
{
    const auto impl = m_impl;
    co_return co_await impl->fetchOAuthUsage(std::move(oauthAccessToken));
}

QCoro::Task<ClaudeUsage> ClaudeAPIService::fetchUsageData(Profile profile)
{
    const auto impl = m_impl;
    co_return co_await impl->fetchUsageData(std::move(profile));
}

QCoro::Task<ClaudeUsage> ClaudeAPIService::fetchUsageData()
{
    const auto impl = m_impl;
    // A copy: the credential reads may change the profile list.
    std::optional<Profile> active = impl->profiles().activeProfile();
    if (!active) {
        ClaudeLog::logError(QStringLiteral("ClaudeAPIService.getAuthentication: No active profile"));
        throw AppError::sessionKeyNotFound();
    }
    co_return co_await impl->fetchUsageData(std::move(*active));
}

QCoro::Task<APIUsage> ClaudeAPIService::fetchAPIUsageData(QString organizationId, QString apiSessionKey)
{
    const auto impl = m_impl;
    co_return co_await impl->fetchAPIUsageData(std::move(organizationId), std::move(apiSessionKey));
}

QCoro::Task<QList<APIOrganization>> ClaudeAPIService::fetchConsoleOrganizations(QString apiSessionKey)
{
    const auto impl = m_impl;
    co_return co_await impl->fetchConsoleOrganizations(std::move(apiSessionKey));
}
