#pragma once

#include "WebSignInCookie.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <optional>

class QLocalSocket;

// The line between the program and its web sign-in helper: one end of a private socket pair
// that the program hands to the helper as a file descriptor, never a name anyone else can
// open. Each message is one compact JSON object on a line. The key travels only here: never
// on a command line, in the environment or in a file.
class WebSignInChannel : public QObject
{
    Q_OBJECT
public:
    // Takes `fd`, a connected stream socket; the channel closes it.
    explicit WebSignInChannel(int fd, QObject* parent = nullptr);
    ~WebSignInChannel() override;

    bool isOpen() const;
    // Queues one message; false when the channel is closed.
    bool send(const QJsonObject& message);
    // Writes what is queued, waiting at most `ms`.
    bool flush(int ms);
    void close();
    // Takes in at once what the peer already wrote (before deciding that it ended without a word).
    void drain();

    // A longer line is no message of ours: the channel closes.
    static constexpr qsizetype maxMessageBytes = 64 * 1024;

Q_SIGNALS:
    void received(const QJsonObject& message);
    void closed();

private:
    void readLines();

    QLocalSocket* m_socket = nullptr;
    QByteArray m_pending;
    bool m_closed = false;
};

// The messages. The program asks for one sign-in; the helper says when its window shows (in
// the program's sheet or on its own), hands back the first matching cookie, asks to cancel
// (Escape, or its own window closed) or reports that it could not start.
namespace WebSignInMessage {

struct Open {
    QString title;
    QUrl loginURL;
    QString cookieDomain;
    QString cancelText;
    // The native window to show the page in; 0: a window of the helper's own.
    quint64 embedInto = 0;
    QSize size;
};
QJsonObject encode(const Open& open);
std::optional<Open> decodeOpen(const QJsonObject& message);

// A cookie as the helper found it: its value, expiry and the domain it was set for.
struct Cookie {
    ConsoleCookieResult result;
    QString domain;
};
QJsonObject encode(const Cookie& cookie);
std::optional<Cookie> decodeCookie(const QJsonObject& message);

// The page shows: inside the program's window (embedded, with the page's own native window),
// or in a window of the helper's own.
struct Shown {
    bool embedded = false;
    quint64 window = 0;
};
QJsonObject encode(const Shown& shown);
std::optional<Shown> decodeShown(const QJsonObject& message);
QJsonObject cancel();
QJsonObject failed(const QString& message);

QString typeOf(const QJsonObject& message);

} // namespace WebSignInMessage
