#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <nlohmann/json.hpp>

#include <chrono>
#include <stdexcept>

class HTTPTransport;

// A failed status-page read, as the caller gets it: the transfer failed, did not finish
// within the time limit, or its body is not the expected document. The description is the
// transport's or the decoder's own.
class StatusPageError : public std::runtime_error
{
public:
    enum class Kind { transport, timeout, decoding };

    StatusPageError(Kind kind, const QString& description);

    Kind kind() const { return m_kind; }
    QString description() const { return QString::fromUtf8(what()); }

private:
    Kind m_kind;
};

namespace StatusPageFetch {

constexpr std::chrono::milliseconds defaultTimeout{10'000};

// One status page: a GET of its address with no header of ours, read whatever its HTTP status.
class Client
{
public:
    Client(HTTPTransport* transport, QUrl url, std::chrono::milliseconds timeout);
    const QUrl& url() const { return m_url; }
    // The body; throws StatusPageError (transport or timeout).
    QCoro::Task<QByteArray> fetch();

private:
    HTTPTransport& m_transport;
    const QUrl m_url;
    const std::chrono::milliseconds m_timeout;
};

// Strict reading of the JSON document: each throws StatusPageError (decoding) naming the key.
nlohmann::json parseObject(const QByteArray& body);
const nlohmann::json& requiredObject(const nlohmann::json& object, const char* key);
QString requiredString(const nlohmann::json& object, const char* key);

} // namespace StatusPageFetch
