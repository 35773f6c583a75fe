#include "WebSignInSession.h"

#include "AppPaths.h"
#include "LoggingService.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kChildChannelFd = 3;
// How long a helper whose channel was closed may take to end by itself.
constexpr int kEndGraceMs = 3000;

// Takes a helper whose sheet is gone and waits for it to end without holding the main thread:
// it ends by itself once its channel closes; one that does not is killed. What is left at the
// application's end goes with it (a killed process is waited for).
void retire(QProcess* process)
{
    process->disconnect();
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        process->setParent(app);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QTimer::singleShot(kEndGraceMs, process, [process] {
        if (process->state() != QProcess::NotRunning)
            process->kill();
    });
}

} // namespace

WebSignInSession::WebSignInSession(QString helperPath, QObject* parent)
    : QObject(parent)
    , m_helperPath(std::move(helperPath))
{
}

WebSignInSession::~WebSignInSession()
{
    // Closing the channel ends the helper.
    delete m_channel;
    m_channel = nullptr;
    if (m_process) {
        // A session that is going reports nothing, however its helper ends.
        m_process->disconnect(this);
        if (m_process->state() == QProcess::NotRunning || !QCoreApplication::instance()) {
            if (m_process->state() != QProcess::NotRunning) {
                m_process->kill();
                m_process->waitForFinished(kEndGraceMs);
            }
            delete m_process;
        } else {
            retire(m_process);
        }
        m_process = nullptr;
    }
}

QString WebSignInSession::defaultHelperPath() { return AppPaths::libexecDir() + QStringLiteral("/spendlark-web-signin"); }

qint64 WebSignInSession::processId() const { return m_process ? m_process->processId() : 0; }

bool WebSignInSession::isRunning() const { return m_process && m_process->state() != QProcess::NotRunning; }

void WebSignInSession::fail(const QString& reason)
{
    if (m_delivered || std::exchange(m_failed, true))
        return;
    LoggingService::shared().logError(QStringLiteral("WebSignIn: ") + reason);
    Q_EMIT failed(reason);
}

void WebSignInSession::start(const WebSignInMessage::Open& request)
{
    if (m_process || m_failed)
        return;
    m_request = request;
    QPointer<WebSignInSession> self(this);
    const auto failLater = [self](const QString& reason) {
        QMetaObject::invokeMethod(
            self, [self, reason] { if (self) self->fail(reason); }, Qt::QueuedConnection);
    };
    const QFileInfo helper(m_helperPath);
    if (!helper.isFile() || !helper.isExecutable()) {
        failLater(QStringLiteral("the sign-in helper is missing (") + m_helperPath + QStringLiteral(")"));
        return;
    }
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        failLater(QStringLiteral("no channel to the sign-in helper: ") + QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    const int childEnd = fds[1];
    m_process = new QProcess;
    m_process->setProgram(m_helperPath);
    m_process->setArguments({QStringLiteral("--channel-fd"), QString::number(kChildChannelFd)});
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setChildProcessModifier([childEnd] {
        // Only async-signal-safe calls between fork and exec.
        if (childEnd == kChildChannelFd)
            ::fcntl(childEnd, F_SETFD, 0);
        else
            ::dup2(childEnd, kChildChannelFd);
        // The helper ends with the program, even one that could not close the channel.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(QStringLiteral("the sign-in helper could not start: ") + m_process->errorString());
    });
    connect(m_process, &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus status) { processEnded(code, status == QProcess::CrashExit); });
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        static bool told = false;
        if (!std::exchange(told, true))
            LoggingService::shared().log(QStringLiteral("WebSignIn: running as root, so the sign-in helper's browser runs without "
                                                        "its sandbox"));
    }
    m_process->start();
    ::close(childEnd);
    m_channel = new WebSignInChannel(fds[0], this);
    connect(m_channel, &WebSignInChannel::received, this, &WebSignInSession::received);
    m_channel->send(WebSignInMessage::encode(request));
}

void WebSignInSession::received(const QJsonObject& message)
{
    const QString type = WebSignInMessage::typeOf(message);
    if (const auto shown = WebSignInMessage::decodeShown(message)) {
        Q_EMIT this->shown(*shown);
    } else if (const auto cookie = WebSignInMessage::decodeCookie(message)) {
        // The helper checks the host too; a cookie for any other host is never taken.
        if (!cookieDomainMatches(cookie->domain, m_request.cookieDomain)) {
            LoggingService::shared().logError(QStringLiteral("WebSignIn: refused a sign-in cookie set for another host"));
            return;
        }
        if (!std::exchange(m_delivered, true))
            Q_EMIT cookieFound(cookie->result);
    } else if (type == QLatin1String("cancel")) {
        Q_EMIT cancelRequested();
    } else if (type == QLatin1String("failed")) {
        fail(message.value(QStringLiteral("message")).toString());
    }
}

void WebSignInSession::processEnded(int exitCode, bool crashed)
{
    // What it wrote before it ended counts, whichever of the two the program heard of first.
    if (m_channel)
        m_channel->drain();
    if (m_delivered)
        return;
    fail(crashed ? QStringLiteral("the sign-in helper stopped unexpectedly")
                 : QStringLiteral("the sign-in helper ended (status %1) before a sign-in").arg(exitCode));
}
