#pragma once

#include "OpenAIAuthError.h"
#include "OpenAIEndpoints.h"
#include "OpenAITokenSet.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class HTTPCancellation;
class HTTPTransport;

// What a sign-in or a code exchange yields: the new token set and the account it names.
struct OpenAISignInResult {
    OpenAITokenSet tokens;
    std::optional<OpenAIIdentity> identity;
};

// Turns an unsuccessful token-endpoint reply into an OpenAIAuthError.
namespace OpenAITokenEndpointFailure {

// The body as UTF-8 (invalid sequences as U+FFFD), cut to its first 512 characters.
QString detail(const QByteArray& body);
// Outside 400-499: transient("HTTP <status>: <detail>"). Else noEligibleWorkspace when the
// detail mentions a workspace or "no eligible" (any case), otherwise exchangeFailed.
OpenAIAuthError exchange(int status, const QString& detail);
// Outside 400-499: transient as above; else refreshRejected.
OpenAIAuthError refresh(int status, const QString& detail);

} // namespace OpenAITokenEndpointFailure

// The one speaker of the OpenAI OAuth protocol: the browser sign-in, the code exchange, the
// refresh-token grant and the revocation. A public client: no request carries an Authorization
// header. Holds no state; copies are interchangeable. Main thread (the transport's).
class OpenAIOAuthClient
{
public:
    explicit OpenAIOAuthClient(HTTPTransport& transport, OpenAIEndpoints endpoints = OpenAIEndpoints::standard());

    const OpenAIEndpoints& endpoints() const { return m_endpoints; }

    // Listens on the loopback (preferred port, else the fallback one), calls `openURL` once with
    // the authorize URL (it must return at once), waits up to `timeout` for the browser's
    // callback and exchanges its code. The listener is stopped on every way out. Throws only
    // OpenAIAuthError. Tripping `cancellation` ends the wait with `cancelled`, and aborts the
    // exchange if it is already running (then `transient`).
    QCoro::Task<OpenAISignInResult> signIn(std::function<void(const QUrl&)> openURL, quint16 preferredPort, quint16 fallbackPort,
                                           std::chrono::milliseconds timeout, QDateTime now,
                                           std::shared_ptr<HTTPCancellation> cancellation = {}) const;
    QCoro::Task<OpenAISignInResult> exchange(QString code, QString verifier, QString redirectURI, QDateTime now,
                                             std::shared_ptr<HTTPCancellation> cancellation = {}) const;
    // A 2xx reply that is no token reply is `transient` here (the set is kept), where the
    // exchange calls it `exchangeFailed`.
    QCoro::Task<OpenAITokenSet> refresh(OpenAITokenSet tokens, QDateTime now) const;
    // Never fails: the outcome is not looked at.
    QCoro::Task<> revoke(QString refreshToken) const;

    // Pairs sorted by key, keys as they are, values percent-encoded (all but letters, digits and
    // "-._~"; a space as %20), joined with "&".
    static QByteArray formEncode(QList<std::pair<QString, QString>> pairs);

private:
    using Classifier = OpenAIAuthError (*)(int, const QString&);
    QCoro::Task<OpenAITokenResponse> perform(QUrl url, QByteArray contentType, QByteArray body, Classifier classify,
                                             std::shared_ptr<HTTPCancellation> cancellation) const;

    HTTPTransport* m_transport;
    OpenAIEndpoints m_endpoints;
};
