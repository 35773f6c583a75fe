#pragma once

#include "WebSignInChannel.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QProcess;

// One run of the web sign-in helper, seen from the program: started with one end of a private
// socket pair as its channel, asked for one sign-in, and ended when this object goes (the
// channel closes; a helper that does not end by itself within a few seconds is killed).
// Signals arrive on the main thread.
class WebSignInSession : public QObject
{
    Q_OBJECT
public:
    explicit WebSignInSession(QString helperPath = defaultHelperPath(), QObject* parent = nullptr);
    ~WebSignInSession() override;

    // libexec/spendlark/spendlark-web-signin beside the running program.
    static QString defaultHelperPath();

    // Starts the helper and asks it for the sign-in; failures arrive through failed().
    void start(const WebSignInMessage::Open& request);
    // The helper's process id while it runs, else 0.
    qint64 processId() const;
    bool isRunning() const;

Q_SIGNALS:
    void shown(const WebSignInMessage::Shown& shown);
    // The first "sessionKey" cookie for the requested host; at most once.
    void cookieFound(const ConsoleCookieResult& result);
    // Escape in the page, or the helper's own window closed.
    void cancelRequested();
    // The helper is missing, could not start, or ended before handing back a key.
    void failed(const QString& reason);

private:
    void received(const QJsonObject& message);
    void fail(const QString& reason);
    void processEnded(int exitCode, bool crashed);

    const QString m_helperPath;
    WebSignInMessage::Open m_request;
    QProcess* m_process = nullptr;
    WebSignInChannel* m_channel = nullptr;
    bool m_delivered = false;
    bool m_failed = false;
};
