#include "WebSignInChannel.h"

#include <QJsonDocument>
#include <QLocalSocket>

#include <unistd.h>

WebSignInChannel::WebSignInChannel(int fd, QObject* parent)
    : QObject(parent)
    , m_socket(new QLocalSocket(this))
{
    if (fd < 0 || !m_socket->setSocketDescriptor(fd, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
        if (fd >= 0)
            ::close(fd);
        m_closed = true;
        return;
    }
    connect(m_socket, &QLocalSocket::readyRead, this, &WebSignInChannel::readLines);
    connect(m_socket, &QLocalSocket::disconnected, this, [this] {
        if (!std::exchange(m_closed, true))
            Q_EMIT closed();
    });
}

WebSignInChannel::~WebSignInChannel()
{
    // No signal from a channel that is going away.
    m_closed = true;
    m_socket->disconnect(this);
    m_socket->abort();
}

bool WebSignInChannel::isOpen() const { return !m_closed && m_socket->state() == QLocalSocket::ConnectedState; }

bool WebSignInChannel::send(const QJsonObject& message)
{
    if (!isOpen())
        return false;
    const QByteArray line = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
    return m_socket->write(line) == line.size();
}

bool WebSignInChannel::flush(int ms)
{
    while (isOpen() && m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(ms))
            return false;
    }
    return m_socket->bytesToWrite() == 0;
}

void WebSignInChannel::close()
{
    if (std::exchange(m_closed, true))
        return;
    m_socket->disconnect(this);
    m_socket->abort();
}

void WebSignInChannel::drain()
{
    if (m_closed)
        return;
    if (m_socket->bytesAvailable() == 0)
        m_socket->waitForReadyRead(0);
    readLines();
}

void WebSignInChannel::readLines()
{
    m_pending += m_socket->readAll();
    qsizetype end;
    while (!m_closed && (end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (document.isObject())
            Q_EMIT received(document.object());
    }
    if (m_pending.size() > maxMessageBytes) {
        m_pending.clear();
        close();
        Q_EMIT closed();
    }
}

namespace WebSignInMessage {

namespace {
const QString kType = QStringLiteral("type");
} // namespace

QString typeOf(const QJsonObject& message) { return message.value(kType).toString(); }

QJsonObject encode(const Open& open)
{
    return {{kType, QStringLiteral("open")},
            {QStringLiteral("title"), open.title},
            {QStringLiteral("url"), open.loginURL.toString(QUrl::FullyEncoded)},
            {QStringLiteral("cookieDomain"), open.cookieDomain},
            {QStringLiteral("cancelText"), open.cancelText},
            // Window ids as text: a JSON number need not hold 64 bits.
            {QStringLiteral("embedInto"), QString::number(open.embedInto)},
            {QStringLiteral("width"), open.size.width()},
            {QStringLiteral("height"), open.size.height()}};
}

std::optional<Open> decodeOpen(const QJsonObject& message)
{
    if (typeOf(message) != QLatin1String("open"))
        return std::nullopt;
    Open open;
    open.title = message.value(QStringLiteral("title")).toString();
    open.loginURL = QUrl(message.value(QStringLiteral("url")).toString(), QUrl::StrictMode);
    open.cookieDomain = message.value(QStringLiteral("cookieDomain")).toString();
    open.cancelText = message.value(QStringLiteral("cancelText")).toString();
    bool ok = false;
    open.embedInto = message.value(QStringLiteral("embedInto")).toString().toULongLong(&ok);
    if (!ok)
        open.embedInto = 0;
    open.size = QSize(message.value(QStringLiteral("width")).toInt(), message.value(QStringLiteral("height")).toInt());
    const QString scheme = open.loginURL.scheme();
    if (!open.loginURL.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) || open.cookieDomain.isEmpty())
        return std::nullopt;
    return open;
}

QJsonObject encode(const Cookie& cookie)
{
    QJsonObject message{{kType, QStringLiteral("cookie")},
                        {QStringLiteral("value"), cookie.result.sessionKey},
                        {QStringLiteral("domain"), cookie.domain}};
    // Milliseconds since 1970 fit a JSON number exactly.
    message.insert(QStringLiteral("expires"),
                   cookie.result.expiryDate ? QJsonValue(double(cookie.result.expiryDate->toMSecsSinceEpoch())) : QJsonValue());
    return message;
}

std::optional<Cookie> decodeCookie(const QJsonObject& message)
{
    if (typeOf(message) != QLatin1String("cookie") || !message.value(QStringLiteral("value")).isString())
        return std::nullopt;
    Cookie cookie;
    cookie.result.sessionKey = message.value(QStringLiteral("value")).toString();
    cookie.domain = message.value(QStringLiteral("domain")).toString();
    const QJsonValue expires = message.value(QStringLiteral("expires"));
    if (expires.isDouble())
        cookie.result.expiryDate = QDateTime::fromMSecsSinceEpoch(qint64(expires.toDouble()), Qt::UTC);
    return cookie;
}

QJsonObject encode(const Shown& shown)
{
    return {{kType, QStringLiteral("shown")},
            {QStringLiteral("embedded"), shown.embedded},
            {QStringLiteral("window"), QString::number(shown.window)}};
}

std::optional<Shown> decodeShown(const QJsonObject& message)
{
    if (typeOf(message) != QLatin1String("shown"))
        return std::nullopt;
    Shown shown;
    shown.embedded = message.value(QStringLiteral("embedded")).toBool();
    shown.window = message.value(QStringLiteral("window")).toString().toULongLong();
    return shown;
}
QJsonObject cancel() { return {{kType, QStringLiteral("cancel")}}; }
QJsonObject failed(const QString& message) { return {{kType, QStringLiteral("failed")}, {QStringLiteral("message"), message}}; }

} // namespace WebSignInMessage
