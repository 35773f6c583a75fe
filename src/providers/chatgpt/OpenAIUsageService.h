#pragma once

#include "OpenAIEndpoints.h"
#include "OpenAIUsage.h"
#include "OpenAIUsageError.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <QCoroTask>

#include <optional>

class Clock;
class HTTPTransport;
class OpenAITokenManager;

// The pure mapping of a usage reply to what it means; the first matching rule wins, and an HTML
// body (by content type, or by its first bytes) is never usage, whatever the status.
namespace OpenAIUsageResponseClassifier {

struct Outcome {
    enum class Kind { transient, decodable, unauthorized, forbidden, unavailable, rateLimited };
    Kind kind = Kind::transient;
    QString detail; // transient only

    bool operator==(const Outcome&) const = default;
};

Outcome classify(int status, const std::optional<QByteArray>& contentType, const QByteArray& body);
bool isHTML(const std::optional<QByteArray>& contentType, const QByteArray& body);

} // namespace OpenAIUsageResponseClassifier

// One read of the signed-in account's ChatGPT usage: a valid access token from the token
// manager, one GET of the usage endpoint, and after a 401 one forced renewal and one retry.
// Throws OpenAIUsageError; keeps no state, writes no log. Main thread.
class OpenAIUsageService
{
public:
    OpenAIUsageService(HTTPTransport& transport, OpenAITokenManager& tokenManager, OpenAIEndpoints endpoints = OpenAIEndpoints::standard(),
                       const Clock* clock = nullptr);

    QCoro::Task<OpenAIUsage> fetchUsage(QDateTime now) const;

    // "Spendlark/<version> (Linux)".
    static QByteArray userAgent();

private:
    struct Response {
        OpenAIUsageResponseClassifier::Outcome outcome;
        QByteArray body;
        int status = 0;
    };
    QCoro::Task<Response> send(QString accessToken, std::optional<QString> accountId) const;
    OpenAIUsage decode(const Response& response) const;
    static QString detail(const Response& response);

    HTTPTransport* m_transport;
    OpenAITokenManager* m_tokenManager;
    OpenAIEndpoints m_endpoints;
    const Clock* m_clock;
};
