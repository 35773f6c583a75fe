#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <stdexcept>

class QNetworkAccessManager;

// A failed status-page read, as the caller gets it: the transfer failed, went quiet for the
// whole time limit, or its body is not the expected document.
class StatusPageError : public std::runtime_error
{
public:
    enum class Kind { transport, timeout, decoding };

    StatusPageError(Kind kind, const QString& description,
                    QNetworkReply::NetworkError networkError = QNetworkReply::NoError);

    Kind kind() const { return m_kind; }
    QString description() const { return QString::fromUtf8(what()); }
    // The network layer's code for transport and timeout failures.
    QNetworkReply::NetworkError networkError() const { return m_networkError; }

private:
    Kind m_kind;
    QNetworkReply::NetworkError m_networkError;
};

namespace StatusPageFetch {

constexpr std::chrono::milliseconds defaultTimeout{10'000};

// One status page's address and time limit, over a network manager of its own or a shared one.
class Client
{
public:
    Client(QNetworkAccessManager* network, QUrl url, std::chrono::milliseconds timeout);
    ~Client();
    const QUrl& url() const { return m_url; }
    // get() on the page's address.
    QCoro::Task<QByteArray> fetch();

private:
    std::unique_ptr<QNetworkAccessManager> m_ownNetwork;
    QNetworkAccessManager* m_network;
    const QUrl m_url;
    const std::chrono::milliseconds m_timeout;
};

// GET without any header of ours, cookie or stored credential; the time limit counts while no
// data moves. The body is returned whatever the HTTP status. Throws StatusPageError
// (transport or timeout).
QCoro::Task<QByteArray> get(QNetworkAccessManager& network, QUrl url, std::chrono::milliseconds timeout);

// Strict reading of the JSON document: each throws StatusPageError (decoding) naming the key.
nlohmann::json parseObject(const QByteArray& body);
const nlohmann::json& requiredObject(const nlohmann::json& object, const char* key);
QString requiredString(const nlohmann::json& object, const char* key);

} // namespace StatusPageFetch
