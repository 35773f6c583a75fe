#pragma once

#include "ClaudeUsage.h"
#include "ClaudeUsageParser.h"
#include "Profile.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUuid>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class Clock;
class HTTPTransport;
class ProfileManager;
class SleepWakeMonitor;

// Starts Claude's five-hour session for every profile that asks for it: when a profile's web
// usage shows an idle window (0 %, or a reset time already past), one short message goes out
// through its own web session, the reply's reset time is remembered, and the conversation is
// deleted. Checks run on a five-minute timer, after each wake and once at start; a check is
// skipped within 10 s of the last one and while one is still running, so a trigger never
// sends a second paid message. Main thread.
class AutoStartSessionService : public QObject
{
    Q_OBJECT
public:
    struct Collaborators {
        ProfileManager* profileManager = nullptr; // null: ProfileManager::shared()
        HTTPTransport* transport = nullptr;       // null: HTTPTransport::shared()
        SleepWakeMonitor* sleepWake = nullptr;    // null: SleepWakeMonitor::shared()
        QString baseURL;                          // empty: the Claude web API's production base
        const Clock* clock = nullptr;
        std::function<QTimeZone()> timeZone;
        std::chrono::milliseconds usageTimeout{30000};
        std::chrono::milliseconds startTimeout{60000};
        std::chrono::milliseconds checkInterval{300000};
    };

    static AutoStartSessionService& shared();
    AutoStartSessionService();
    explicit AutoStartSessionService(Collaborators collaborators, QObject* parent = nullptr);

    // A second start() while started changes nothing.
    void start();
    void stop();
    bool isStarted() const { return m_checkTimer != nullptr; }

    // One check from the named trigger ("timer", "wake", "startup"), unless throttled.
    QCoro::Task<void> performCheckIfNeeded(QString source);

    // The five-hour reset time of the last "data: " line of a completion stream that has one.
    static std::optional<QDateTime> parseCompletionResponseForResetTime(const QByteArray& reply);

    // Per profile, the reset time learnt from the last auto-start; memory only.
    const QHash<QUuid, QDateTime>& lastCapturedResetTime() const { return m_lastCapturedResetTime; }

private:
    void trigger(const QString& source);
    QCoro::Task<void> checkAllProfiles(QString source);
    QCoro::Task<void> checkProfile(Profile profile);
    QCoro::Task<void> autoStartSession(Profile profile);
    QCoro::Task<ClaudeUsage> fetchUsageData(Profile profile);
    QCoro::Task<QByteArray> sendInitializationMessage(Profile profile);

    ProfileManager& profiles() const;
    HTTPTransport& transport() const;
    QDateTime now() const;

    Collaborators m_c;
    ClaudeUsageParser m_parser;
    QPointer<QTimer> m_checkTimer;
    QDateTime m_lastCheckTime; // invalid: the distant past
    QMetaObject::Connection m_wakeObserver;
    QMetaObject::Connection m_sleepObserver;
    QHash<QUuid, QDateTime> m_lastCapturedResetTime;
    bool m_checking = false;
};
