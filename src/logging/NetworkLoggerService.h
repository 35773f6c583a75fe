#pragma once

#include "Clock.h"
#include "NetworkRequestLog.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

// Records the provider clients' HTTP exchanges for a limited time, for the debug dashboard.
// The capture and its entries live in network_logs.json (owner-only, replaced atomically on
// every change), so a restart resumes a running capture. Credentials never reach the file:
// callers pass no headers, and URLs, bodies and error texts are masked (CaptureMasking); a
// body that cannot be masked with confidence is not stored. A file written by an earlier build
// may hold entries that were never masked: they are masked on load and the file rewritten.
// Main thread only.
class NetworkLoggerService : public QObject
{
    Q_OBJECT
public:
    struct Collaborators {
        QString storagePath;   // empty: network_logs.json in the application-support folder
        const Clock* clock = nullptr;
        std::function<void(const QString&)> logDebug;   // empty: LoggingService
        std::function<void(const QString&)> logWarning; // empty: LoggingService
        std::function<void(const QString& operation, const QString& error)> logStorageError; // empty: LoggingService
    };

    NetworkLoggerService() : NetworkLoggerService(Collaborators{}) {}
    explicit NetworkLoggerService(Collaborators collaborators, QObject* parent = nullptr);
    static NetworkLoggerService& shared();

    int maxLogs = 500;
    qint64 maxFileSizeBytes = 10485760;
    int requestBodyMaxLength = 2000;
    int responsePreviewMaxLength = 1000;

    const NetworkLoggingSession& session() const { return m_session; }
    QString storagePath() const;

    void startLogging(double duration);
    void stopLogging();
    void clearLogs();
    void logRequest(const QString& url, const QString& method, const std::optional<QByteArray>& requestBody,
                    const std::optional<QByteArray>& responseData, std::optional<qint64> statusCode,
                    std::optional<double> duration, const std::optional<QString>& errorDescription);
    std::optional<double> remainingTime() const;

    // The entry with its URL, bodies and error text masked as recording masks them. Masking
    // masked text changes nothing, so entries recorded by this build come back unchanged.
    static NetworkRequestLog maskEntry(const NetworkRequestLog& entry);
    // A body, preview or error text masked; the stand-in text when it cannot be masked safely.
    static QString maskBody(const QString& text);

Q_SIGNALS:
    void sessionChanged();

private:
    std::optional<NetworkLoggingSession> loadSession() const;
    void saveSession();
    void scheduleAutoStop(const QDateTime& until);
    QDateTime now() const;

    Collaborators m_c;
    NetworkLoggingSession m_session;
    QPointer<QTimer> m_timer;
};
