#include "NetworkLoggerService.h"

#include "AppPaths.h"
#include "CaptureMasking.h"
#include "JsonSupport.h"
#include "LoggingService.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <sys/stat.h>

namespace {

using json = nlohmann::json;

std::optional<QString> decodeUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString firstCharacters(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    qsizetype position = 0;
    while (seen < count) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            return text;
        position = next;
        ++seen;
    }
    return text.left(position);
}

bool sameTexts(const NetworkRequestLog& a, const NetworkRequestLog& b)
{
    return a.url == b.url && a.requestBody == b.requestBody && a.responsePreview == b.responsePreview
        && a.errorMessage == b.errorMessage;
}

} // namespace

NetworkLoggerService::NetworkLoggerService(Collaborators collaborators, QObject* parent)
    : QObject(parent), m_c(std::move(collaborators))
{
    if (!m_c.clock)
        m_c.clock = &Clock::system();
    if (!m_c.logDebug)
        m_c.logDebug = [](const QString& m) { LoggingService::shared().logDebug(m); };
    if (!m_c.logWarning)
        m_c.logWarning = [](const QString& m) { LoggingService::shared().logWarning(m); };
    if (!m_c.logStorageError)
        m_c.logStorageError = [](const QString& op, const QString& e) { LoggingService::shared().logStorageError(op, e); };

    if (auto loaded = loadSession()) {
        m_session = std::move(*loaded);
        bool changed = false;
        for (NetworkRequestLog& entry : m_session.logs) {
            NetworkRequestLog masked = maskEntry(entry);
            if (!sameTexts(masked, entry)) {
                entry = std::move(masked);
                changed = true;
            }
        }
        if (changed)
            saveSession();
    }
    if (m_session.isActive && m_session.endTime && *m_session.endTime > now())
        scheduleAutoStop(*m_session.endTime);
    else if (m_session.isActive)
        stopLogging();
}

NetworkLoggerService& NetworkLoggerService::shared()
{
    static NetworkLoggerService* service = new NetworkLoggerService();
    return *service;
}

QDateTime NetworkLoggerService::now() const { return m_c.clock->now(); }

QString NetworkLoggerService::storagePath() const
{
    return m_c.storagePath.isEmpty() ? AppPaths::appSupportDir() + QStringLiteral("/network_logs.json") : m_c.storagePath;
}

std::optional<NetworkLoggingSession> NetworkLoggerService::loadSession() const
{
    QFile file(storagePath());
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto parsed = Json::parse(file.readAll());
    if (!parsed)
        return std::nullopt;
    try {
        return parsed->get<NetworkLoggingSession>();
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

void NetworkLoggerService::startLogging(double duration)
{
    const QDateTime start = now();
    m_session.isActive = true;
    m_session.startTime = start;
    m_session.endTime = start.addMSecs(static_cast<qint64>(duration * 1000.0));
    m_session.duration = duration;
    scheduleAutoStop(*m_session.endTime);
    saveSession();
    m_c.logDebug(QStringLiteral("Network logging started for ") + QString::fromStdString(json(duration).dump())
                 + QLatin1Char('s'));
}

void NetworkLoggerService::scheduleAutoStop(const QDateTime& until)
{
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
    }
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(static_cast<int>(std::clamp<qint64>(now().msecsTo(until), 0, std::numeric_limits<int>::max())));
    connect(m_timer, &QTimer::timeout, this, [this] {
        QMetaObject::invokeMethod(this, [this] { stopLogging(); }, Qt::QueuedConnection);
    });
    m_timer->start();
}

void NetworkLoggerService::stopLogging()
{
    m_session.isActive = false;
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    saveSession();
    m_c.logDebug(QStringLiteral("Network logging stopped"));
}

void NetworkLoggerService::clearLogs()
{
    m_session.logs.clear();
    saveSession();
    m_c.logDebug(QStringLiteral("Network logs cleared"));
}

void NetworkLoggerService::logRequest(const QString& url, const QString& method,
                                      const std::optional<QByteArray>& requestBody,
                                      const std::optional<QByteArray>& responseData, std::optional<qint64> statusCode,
                                      std::optional<double> duration, const std::optional<QString>& errorDescription)
{
    if (!m_session.isActive)
        return;
    const QDateTime at = now();
    if (m_session.endTime && at > *m_session.endTime) {
        stopLogging();
        return;
    }

    NetworkRequestLog entry;
    entry.id = QUuid::createUuid();
    entry.timestamp = at;
    entry.url = CaptureMasking::maskURL(url);
    entry.method = method;
    entry.statusCode = statusCode;
    entry.duration = duration;
    // Masked whole before it is cut, so a cut never separates a name from its value.
    if (requestBody) {
        if (auto text = decodeUtf8(*requestBody))
            entry.requestBody = firstCharacters(maskBody(*text), requestBodyMaxLength);
    }
    if (responseData) {
        if (auto text = decodeUtf8(*responseData))
            entry.responsePreview = firstCharacters(maskBody(*text), responsePreviewMaxLength);
        entry.fullResponseSize = responseData->size();
    }
    if (errorDescription)
        entry.errorMessage = maskBody(*errorDescription);

    m_session.logs.append(entry);
    if (m_session.logs.size() > maxLogs)
        m_session.logs.remove(0, m_session.logs.size() - maxLogs);
    saveSession();
}

QString NetworkLoggerService::maskBody(const QString& text)
{
    return CaptureMasking::maskBody(text).value_or(CaptureMasking::withheld());
}

NetworkRequestLog NetworkLoggerService::maskEntry(const NetworkRequestLog& entry)
{
    NetworkRequestLog out = entry;
    out.url = CaptureMasking::maskURL(entry.url);
    const auto masked = [](const std::optional<QString>& text) -> std::optional<QString> {
        if (!text)
            return std::nullopt;
        // A stand-in stays as it is: it holds nothing, and masking it again must change nothing.
        if (*text == CaptureMasking::withheld())
            return text;
        return maskBody(*text);
    };
    out.requestBody = masked(entry.requestBody);
    out.responsePreview = masked(entry.responsePreview);
    out.errorMessage = masked(entry.errorMessage);
    return out;
}

std::optional<double> NetworkLoggerService::remainingTime() const
{
    if (!m_session.isActive || !m_session.endTime)
        return std::nullopt;
    const double left = static_cast<double>(now().msecsTo(*m_session.endTime)) / 1000.0;
    return left > 0 ? left : 0.0;
}

void NetworkLoggerService::saveSession()
{
    QByteArray bytes;
    try {
        bytes = Json::dumpBytes(json(m_session));
        if (bytes.size() > maxFileSizeBytes) {
            m_c.logWarning(QStringLiteral("Network logs exceed max size, truncating..."));
            // Drop the oldest entries by their encoded sizes, then check the real encoding.
            qint64 size = bytes.size();
            qsizetype drop = 0;
            while (size > maxFileSizeBytes && drop < m_session.logs.size())
                size -= Json::dumpBytes(json(m_session.logs.at(drop++))).size() + 1;
            m_session.logs.remove(0, drop);
            bytes = Json::dumpBytes(json(m_session));
            while (bytes.size() > maxFileSizeBytes && !m_session.logs.isEmpty()) {
                m_session.logs.removeFirst();
                bytes = Json::dumpBytes(json(m_session));
            }
        }
    } catch (const std::exception& e) {
        m_c.logStorageError(QStringLiteral("saveNetworkLogs"), QString::fromUtf8(e.what()));
        Q_EMIT sessionChanged();
        return;
    }

    const QString path = storagePath();
    const QString folder = QFileInfo(path).absolutePath();
    AppPaths::ensurePrivateDir(folder);
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ok = file.write(bytes) == bytes.size() && file.commit();
    }
    if (!ok) {
        const QString error = file.errorString();
        file.cancelWriting();
        m_c.logStorageError(QStringLiteral("saveNetworkLogs"), error);
    } else {
        ::chmod(QFile::encodeName(path).constData(), 0600);
    }
    Q_EMIT sessionChanged();
}
