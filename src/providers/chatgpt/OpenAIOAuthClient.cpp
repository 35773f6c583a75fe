#include "OpenAIOAuthClient.h"

#include "Constants.h"
#include "HTTPTransport.h"
#include "JsonSupport.h"
#include "LoopbackCallbackServer.h"
#include "OpenAIConstants.h"
#include "PKCE.h"

#include <QTextBoundaryFinder>

namespace {

constexpr int kDetailCharacters = 512;

QString httpDetail(int status, const QString& detail)
{
    return QStringLiteral("HTTP ") + QString::number(status) + QStringLiteral(": ") + detail;
}

OpenAIAuthError authError(const LoopbackCallbackServerError& e)
{
    using K = LoopbackCallbackServerError::Kind;
    switch (e.kind()) {
    case K::providerError:
        return OpenAIAuthError::declined(e.code(), e.description());
    case K::portsUnavailable:
        return OpenAIAuthError::portsUnavailable();
    case K::timedOut:
        return OpenAIAuthError::timedOut();
    case K::stateMismatch:
        return OpenAIAuthError::stateMismatch();
    case K::cancelled:
        break;
    }
    return OpenAIAuthError::cancelled();
}

// Stops the listener however the sign-in leaves its frame.
struct ListenerStop {
    std::shared_ptr<LoopbackCallbackServer> server;
    ~ListenerStop()
    {
        if (server)
            server->stop();
    }
};

} // namespace

QString OpenAITokenEndpointFailure::detail(const QByteArray& body)
{
    const QString text = QString::fromUtf8(body);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype end = 0;
    while (count < kDetailCharacters) {
        const qsizetype next = graphemes.toNextBoundary();
        if (next < 0)
            return text;
        end = next;
        ++count;
    }
    return text.left(end);
}

OpenAIAuthError OpenAITokenEndpointFailure::exchange(int status, const QString& detail)
{
    if (status < 400 || status > 499)
        return OpenAIAuthError::transient(httpDetail(status, detail));
    const QString lower = detail.toLower();
    if (lower.contains(QLatin1String("workspace")) || lower.contains(QLatin1String("no eligible")))
        return OpenAIAuthError::noEligibleWorkspace(detail);
    return OpenAIAuthError::exchangeFailed(status, detail);
}

OpenAIAuthError OpenAITokenEndpointFailure::refresh(int status, const QString& detail)
{
    if (status < 400 || status > 499)
        return OpenAIAuthError::transient(httpDetail(status, detail));
    return OpenAIAuthError::refreshRejected(detail);
}

OpenAIOAuthClient::OpenAIOAuthClient(HTTPTransport& transport, OpenAIEndpoints endpoints)
    : m_transport(&transport)
    , m_endpoints(std::move(endpoints))
{
}

QByteArray OpenAIOAuthClient::formEncode(QList<std::pair<QString, QString>> pairs)
{
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QByteArray body;
    for (const auto& [key, value] : std::as_const(pairs)) {
        if (!body.isEmpty())
            body.append('&');
        body.append(key.toUtf8()).append('=').append(value.toUtf8().toPercentEncoding("-._~"));
    }
    return body;
}

QCoro::Task<OpenAITokenResponse> OpenAIOAuthClient::perform(QUrl url, QByteArray contentType, QByteArray body, Classifier classify,
                                                            std::shared_ptr<HTTPCancellation> cancellation) const
{
    HTTPRequest request;
    request.method = "POST";
    request.url = url;
    request.setHeader("Content-Type", contentType);
    request.setHeader("Accept", "application/json");
    request.setHeader("originator", OpenAIConstants::originator);
    request.body = body;
    request.timeout = OpenAIConstants::requestTimeout;
    request.cancellation = std::move(cancellation);

    HTTPResponse response;
    std::optional<QString> failure;
    try {
        response = co_await m_transport->send(std::move(request));
    } catch (const HTTPTransportError& e) {
        failure = e.errorDescription();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (failure)
        throw OpenAIAuthError::transient(*failure);
    if (response.statusCode < 200 || response.statusCode > 299)
        throw classify(response.statusCode, OpenAITokenEndpointFailure::detail(response.body));
    auto decoded = OpenAITokenResponse::decode(response.body);
    if (!decoded) {
        const QString detail = OpenAITokenEndpointFailure::detail(response.body);
        // A renewal whose reply cannot be read says nothing about the refresh token: it is tried
        // again later, and the owner stays signed in.
        if (classify == &OpenAITokenEndpointFailure::refresh)
            throw OpenAIAuthError::transient(httpDetail(response.statusCode, detail));
        throw OpenAIAuthError::exchangeFailed(response.statusCode, detail);
    }
    co_return *decoded;
}

QCoro::Task<OpenAISignInResult> OpenAIOAuthClient::exchange(QString code, QString verifier, QString redirectURI, QDateTime now,
                                                            std::shared_ptr<HTTPCancellation> cancellation) const
{
    const QByteArray body = formEncode({{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                                        {QStringLiteral("code"), code},
                                        {QStringLiteral("redirect_uri"), redirectURI},
                                        {QStringLiteral("client_id"), m_endpoints.clientId},
                                        {QStringLiteral("code_verifier"), verifier}});
    const OpenAITokenResponse response = co_await perform(m_endpoints.tokenURL(), "application/x-www-form-urlencoded", body,
                                                          &OpenAITokenEndpointFailure::exchange, std::move(cancellation));
    OpenAISignInResult result;
    if (response.idToken)
        result.identity = identityFromIDToken(*response.idToken, m_endpoints.namespaceClaim());
    result.tokens = OpenAITokenSet::fromResponse(response, result.identity ? result.identity->accountId : std::nullopt, now);
    co_return result;
}

QCoro::Task<OpenAITokenSet> OpenAIOAuthClient::refresh(OpenAITokenSet tokens, QDateTime now) const
{
    nlohmann::json body;
    body["client_id"] = m_endpoints.clientId;
    body["grant_type"] = "refresh_token";
    body["refresh_token"] = tokens.refreshToken;
    const OpenAITokenResponse response =
        co_await perform(m_endpoints.tokenURL(), "application/json", Json::dumpBytes(body), &OpenAITokenEndpointFailure::refresh, {});
    co_return tokens.refreshed(response, now);
}

QCoro::Task<> OpenAIOAuthClient::revoke(QString refreshToken) const
{
    HTTPRequest request;
    request.method = "POST";
    request.url = m_endpoints.revokeURL();
    request.setHeader("Content-Type", "application/x-www-form-urlencoded");
    request.setHeader("originator", OpenAIConstants::originator);
    request.body = formEncode({{QStringLiteral("client_id"), m_endpoints.clientId},
                               {QStringLiteral("token"), refreshToken},
                               {QStringLiteral("token_type_hint"), QStringLiteral("refresh_token")}});
    request.timeout = OpenAIConstants::requestTimeout;
    try {
        co_await m_transport->send(std::move(request));
    } catch (...) {
        // The caller learns nothing of the outcome.
    }
}

QCoro::Task<OpenAISignInResult> OpenAIOAuthClient::signIn(std::function<void(const QUrl&)> openURL, quint16 preferredPort,
                                                          quint16 fallbackPort, std::chrono::milliseconds timeout, QDateTime now,
                                                          std::shared_ptr<HTTPCancellation> cancellation) const
{
    const QString verifier = PKCE::makeVerifier();
    const QString state = PKCE::makeState();
    ListenerStop listener;
    try {
        listener.server = LoopbackCallbackServer::start(state, preferredPort, fallbackPort);
    } catch (...) {
        throw OpenAIAuthError::portsUnavailable();
    }
    const QString redirectURI = Constants::OpenAI::redirectURI(listener.server->port());
    openURL(OpenAIAuthorizeURL::build(m_endpoints, redirectURI, PKCE::challenge(verifier), state));

    std::optional<OpenAIAuthError> waitFailure;
    QString code;
    try {
        code = co_await listener.server->awaitCode(timeout, cancellation);
    } catch (const LoopbackCallbackServerError& e) {
        waitFailure = authError(e);
    }
    if (waitFailure)
        throw *waitFailure;
    listener.server->stop();
    co_return co_await exchange(code, verifier, redirectURI, now, std::move(cancellation));
}
