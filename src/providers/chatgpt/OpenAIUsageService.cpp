#include "OpenAIUsageService.h"

#include "BuildInfo.h"
#include "Clock.h"
#include "HTTPTransport.h"
#include "JsonSupport.h"
#include "OpenAIConstants.h"
#include "OpenAIOAuthClient.h"
#include "OpenAITokenManager.h"

namespace {

// The token manager's failures as a usage read reports them; errors of other kinds pass unchanged.
[[noreturn]] void throwMapped(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const OpenAITokenManagerError& e) {
        if (e.kind() == OpenAITokenManagerError::Kind::persistenceFailed)
            throw OpenAIUsageError::transient(QStringLiteral("could not store the refreshed token"));
        throw OpenAIUsageError::signedOut();
    } catch (const OpenAIAuthError& e) {
        if (e.kind() == OpenAIAuthError::Kind::transient)
            throw OpenAIUsageError::transient(e.detail().value_or(QString()));
        throw OpenAIUsageError::signedOut();
    }
}

} // namespace

namespace OpenAIUsageResponseClassifier {

bool isHTML(const std::optional<QByteArray>& contentType, const QByteArray& body)
{
    if (contentType && contentType->toLower().contains("text/html"))
        return true;
    const QString start = QString::fromUtf8(body.left(64)).trimmed().toLower();
    return start.startsWith(QLatin1String("<!doctype html")) || start.startsWith(QLatin1String("<html"));
}

Outcome classify(int status, const std::optional<QByteArray>& contentType, const QByteArray& body)
{
    using K = Outcome::Kind;
    if (isHTML(contentType, body))
        return {K::transient, QStringLiteral("HTML body on HTTP ") + QString::number(status)};
    if (status >= 200 && status <= 299)
        return {K::decodable, {}};
    if (status == 401)
        return {K::unauthorized, {}};
    if (status == 403)
        return {K::forbidden, {}};
    if (status == 429)
        return {K::rateLimited, {}};
    if (status < 500)
        return {K::unavailable, {}};
    return {K::transient, QStringLiteral("HTTP ") + QString::number(status)};
}

} // namespace OpenAIUsageResponseClassifier

OpenAIUsageService::OpenAIUsageService(HTTPTransport& transport, OpenAITokenManager& tokenManager, OpenAIEndpoints endpoints,
                                       const Clock* clock)
    : m_transport(&transport)
    , m_tokenManager(&tokenManager)
    , m_endpoints(std::move(endpoints))
    , m_clock(clock ? clock : &Clock::system())
{
}

QByteArray OpenAIUsageService::userAgent() { return "Spendlark/" + BuildInfo::version().toUtf8() + " (Linux)"; }

QCoro::Task<OpenAIUsageService::Response> OpenAIUsageService::send(QString accessToken, std::optional<QString> accountId) const
{
    HTTPRequest request;
    request.method = "GET";
    request.url = m_endpoints.usageURL();
    request.timeout = OpenAIConstants::requestTimeout;
    request.setHeader("Authorization", "Bearer " + accessToken.toUtf8());
    request.setHeader("Accept", "application/json");
    request.setHeader("originator", OpenAIConstants::originator);
    request.setHeader("User-Agent", userAgent());
    if (accountId)
        request.setHeader("ChatGPT-Account-Id", accountId->toUtf8());

    HTTPResponse reply;
    std::optional<QString> failure;
    try {
        reply = co_await m_transport->send(std::move(request));
    } catch (const HTTPTransportError& e) {
        failure = e.errorDescription();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (failure)
        throw OpenAIUsageError::transient(*failure);
    Response response;
    response.outcome = OpenAIUsageResponseClassifier::classify(reply.statusCode, reply.header("Content-Type"), reply.body);
    response.body = reply.body;
    response.status = reply.statusCode;
    co_return response;
}

QString OpenAIUsageService::detail(const Response& response)
{
    return QStringLiteral("HTTP ") + QString::number(response.status) + QStringLiteral(": ") + OpenAITokenEndpointFailure::detail(response.body);
}

OpenAIUsage OpenAIUsageService::decode(const Response& response) const
{
    using K = OpenAIUsageResponseClassifier::Outcome::Kind;
    switch (response.outcome.kind) {
    case K::decodable:
        if (const auto json = Json::parse(response.body)) {
            try {
                return OpenAIUsage::fromJson(*json, *m_clock);
            } catch (const nlohmann::json::exception&) {
            }
        }
        throw OpenAIUsageError::undecodable(detail(response));
    case K::unauthorized:
        throw OpenAIUsageError::signedOut();
    case K::forbidden:
        throw OpenAIUsageError::forbidden(detail(response));
    case K::unavailable:
        throw OpenAIUsageError::unavailable(detail(response));
    case K::rateLimited:
        throw OpenAIUsageError::rateLimited();
    case K::transient:
        break;
    }
    throw OpenAIUsageError::transient(response.outcome.detail);
}

QCoro::Task<OpenAIUsage> OpenAIUsageService::fetchUsage(QDateTime now) const
{
    // Copies, so the read does not depend on this object outliving it.
    const OpenAIUsageService self = *this;
    QString token;
    std::exception_ptr tokenFailure;
    try {
        token = co_await self.m_tokenManager->validAccessToken(now);
    } catch (...) {
        tokenFailure = std::current_exception();
    }
    if (tokenFailure)
        throwMapped(tokenFailure);

    const auto set = co_await self.m_tokenManager->currentTokenSet();
    const std::optional<QString> accountId = set ? set->accountId : std::nullopt;
    const Response first = co_await self.send(token, accountId);
    if (first.outcome.kind != OpenAIUsageResponseClassifier::Outcome::Kind::unauthorized)
        co_return self.decode(first);

    QString renewed;
    try {
        renewed = co_await self.m_tokenManager->forceRefresh(now);
    } catch (...) {
        tokenFailure = std::current_exception();
    }
    if (tokenFailure)
        throwMapped(tokenFailure);
    const Response second = co_await self.send(renewed, accountId);
    if (second.outcome.kind == OpenAIUsageResponseClassifier::Outcome::Kind::unauthorized)
        throw OpenAIUsageError::signedOut();
    co_return self.decode(second);
}
