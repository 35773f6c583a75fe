#include "AutoStartSessionService.h"

#include "AppError.h"
#include "ClaudeAPIService.h"
#include "ClaudeLog.h"
#include "Clock.h"
#include "DecimalText.h"
#include "HTTPTransport.h"
#include "JsonSupport.h"
#include "ProfileManager.h"
#include "SleepWakeMonitor.h"
#include "URLBuilder.h"

#include <QTimer>

#include <cmath>

namespace {

using json = nlohmann::json;

constexpr const char* kStartModel = "claude-haiku-4-5-20251001";
constexpr qint64 kThrottleSeconds = 10;

QString describe(std::exception_ptr error) { return localizedDescription(error); }

} // namespace

AutoStartSessionService& AutoStartSessionService::shared()
{
    static AutoStartSessionService* service = new AutoStartSessionService();
    return *service;
}

AutoStartSessionService::AutoStartSessionService() : AutoStartSessionService(Collaborators{}) {}

AutoStartSessionService::AutoStartSessionService(Collaborators collaborators, QObject* parent)
    : QObject(parent)
    , m_c(std::move(collaborators))
    , m_parser(ClaudeUsageParser::Variant::autoStart, ClaudeUsageParser::Environment{m_c.clock, m_c.timeZone, {}})
{
    if (m_c.baseURL.isEmpty())
        m_c.baseURL = ClaudeEndpoints{}.baseURL;
}

ProfileManager& AutoStartSessionService::profiles() const { return m_c.profileManager ? *m_c.profileManager : ProfileManager::shared(); }
HTTPTransport& AutoStartSessionService::transport() const { return m_c.transport ? *m_c.transport : HTTPTransport::shared(); }
QDateTime AutoStartSessionService::now() const { return (m_c.clock ? *m_c.clock : Clock::system()).now(); }

void AutoStartSessionService::start()
{
    if (isStarted())
        return;
    auto* timer = new QTimer(this);
    timer->setInterval(m_c.checkInterval);
    timer->setTimerType(Qt::CoarseTimer);
    connect(timer, &QTimer::timeout, this, [this] { trigger(QStringLiteral("timer")); });
    timer->start();
    m_checkTimer = timer;

    SleepWakeMonitor& monitor = m_c.sleepWake ? *m_c.sleepWake : SleepWakeMonitor::shared();
    m_wakeObserver = connect(&monitor, &SleepWakeMonitor::didWake, this, [this] {
        ClaudeLog::logInfo(QStringLiteral("Mac woke from sleep - checking for session resets"));
        trigger(QStringLiteral("wake"));
    });
    m_sleepObserver = connect(&monitor, &SleepWakeMonitor::willSleep, this,
                              [] { ClaudeLog::logDebug(QStringLiteral("Mac going to sleep")); });
    ClaudeLog::logInfo(QStringLiteral("AutoStartSessionService started (5-minute cycle + wake detection)"));
    QTimer::singleShot(0, this, [this] { trigger(QStringLiteral("startup")); });
}

void AutoStartSessionService::stop()
{
    if (m_checkTimer) {
        m_checkTimer->stop();
        delete m_checkTimer.data();
    }
    if (m_wakeObserver)
        disconnect(m_wakeObserver);
    if (m_sleepObserver)
        disconnect(m_sleepObserver);
    m_wakeObserver = {};
    m_sleepObserver = {};
    ClaudeLog::logInfo(QStringLiteral("AutoStartSessionService stopped"));
}

void AutoStartSessionService::trigger(const QString& source)
{
    // The check holds itself to this object: it stops at its next wait if the object is gone.
    QCoro::connect(performCheckIfNeeded(source), this, [] {});
}

QCoro::Task<void> AutoStartSessionService::performCheckIfNeeded(QString source)
{
    const QDateTime at = now();
    const double since = m_lastCheckTime.isValid() ? double(m_lastCheckTime.msecsTo(at)) / 1000.0 : HUGE_VAL;
    if (m_checking || since < kThrottleSeconds) {
        ClaudeLog::logDebug(QStringLiteral("Skipping check from %1 - checked %2s ago").arg(source).arg(qint64(since)));
        co_return;
    }
    m_lastCheckTime = at;
    m_checking = true;
    QPointer<AutoStartSessionService> self(this);
    try {
        co_await checkAllProfiles(source);
    } catch (...) {
        // Nothing of a check reaches the user; the next trigger tries again.
    }
    if (self)
        m_checking = false;
}

QCoro::Task<void> AutoStartSessionService::checkAllProfiles(QString source)
{
    ClaudeLog::logDebug(QStringLiteral("AutoStartSessionService: Checking all profiles for auto-start (source: ") + source + QLatin1Char(')'));
    QList<Profile> enabled;
    for (const Profile& p : profiles().profiles())
        if (p.autoStartSessionEnabled)
            enabled.append(p);
    if (enabled.isEmpty()) {
        ClaudeLog::logDebug(QStringLiteral("No profiles with auto-start enabled"));
        co_return;
    }
    ClaudeLog::logInfo(QStringLiteral("Checking %1 profile(s) with auto-start enabled").arg(enabled.size()));
    QPointer<AutoStartSessionService> self(this);
    for (const Profile& profile : enabled) {
        co_await checkProfile(profile);
        if (!self)
            co_return;
    }
}

QCoro::Task<void> AutoStartSessionService::checkProfile(Profile profile)
{
    if (!profile.claudeSessionKey || !profile.organizationId) {
        ClaudeLog::logDebug(QStringLiteral("Skipping profile '") + profile.name + QStringLiteral("' - no Claude.ai credentials"));
        co_return;
    }
    QPointer<AutoStartSessionService> self(this);
    std::optional<ClaudeUsage> usage;
    std::exception_ptr failure;
    try {
        usage = co_await fetchUsageData(profile);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        ClaudeLog::logError(QStringLiteral("Failed to check profile '") + profile.name + QStringLiteral("': ") + describe(failure));
        co_return;
    }
    profiles().saveClaudeUsage(*usage, profile.id);

    const QDateTime at = now();
    const bool active = !(usage->sessionResetTime < at) && usage->sessionPercentage != 0;
    if (active) {
        m_lastCapturedResetTime.remove(profile.id);
        ClaudeLog::logDebug(QStringLiteral("Profile '") + profile.name + QStringLiteral("': session at ")
                            + shortestDecimalText(usage->sessionPercentage) + QStringLiteral("% (active)"));
        co_return;
    }
    if (auto captured = m_lastCapturedResetTime.constFind(profile.id);
        captured != m_lastCapturedResetTime.cend() && at < *captured) {
        ClaudeLog::logDebug(QStringLiteral("Profile '") + profile.name + QStringLiteral("': skipping auto-start - ")
                            + QString::number(at.secsTo(*captured) / 60) + QStringLiteral("m until session reset"));
        co_return;
    }
    ClaudeLog::logInfo(QStringLiteral("Session at 0% for profile '") + profile.name + QStringLiteral("' - triggering auto-start"));
    co_await autoStartSession(profile);
}

QCoro::Task<void> AutoStartSessionService::autoStartSession(Profile profile)
{
    QPointer<AutoStartSessionService> self(this);
    std::optional<QByteArray> reply;
    std::exception_ptr failure;
    try {
        reply = co_await sendInitializationMessage(profile);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        ClaudeLog::logError(QStringLiteral("Failed to auto-start session for profile '") + profile.name + QStringLiteral("': ")
                            + describe(failure));
        co_return;
    }
    if (const auto reset = parseCompletionResponseForResetTime(*reply)) {
        m_lastCapturedResetTime.insert(profile.id, *reset);
        ClaudeLog::logInfo(QStringLiteral("Captured session reset time for '") + profile.name + QStringLiteral("': ")
                           + Json::formatIso8601(*reset));
    }
    ClaudeLog::logInfo(QStringLiteral("Successfully auto-started session for profile '") + profile.name + QLatin1Char('\''));
}

QCoro::Task<ClaudeUsage> AutoStartSessionService::fetchUsageData(Profile profile)
{
    const QUrl url = URLBuilder(m_c.baseURL)
                         .appendingPath(QStringLiteral("/organizations/") + *profile.organizationId + QStringLiteral("/usage"))
                         .build();
    HTTPRequest request;
    request.url = url;
    request.timeout = m_c.usageTimeout;
    request.setHeader("Cookie", "sessionKey=" + profile.claudeSessionKey->toUtf8());
    request.setHeader("Accept", "application/json");
    const HTTPResponse response = co_await transport().send(request);
    if (response.statusCode != 200)
        throw AppError(ErrorCode::apiGenericError, QStringLiteral("API returned status %1").arg(response.statusCode));
    co_return m_parser.parse(response.body);
}

QCoro::Task<QByteArray> AutoStartSessionService::sendInitializationMessage(Profile profile)
{
    const QString organization = *profile.organizationId;
    const QByteArray cookie = "sessionKey=" + profile.claudeSessionKey->toUtf8();
    auto post = [&](const QStringList& path, const json& body) {
        HTTPRequest request;
        request.method = "POST";
        request.url = URLBuilder(m_c.baseURL).appendingPathComponents(path).build();
        request.timeout = m_c.startTimeout;
        request.setHeader("Cookie", cookie);
        request.setHeader("Content-Type", "application/json");
        request.body = Json::dumpBytes(body);
        return request;
    };

    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    const HTTPRequest create = post({QStringLiteral("/organizations"), organization, QStringLiteral("/chat_conversations")},
                                    json{{"uuid", uuid.toStdString()}, {"name", ""}});
    const HTTPResponse created = co_await transport().send(create);
    if (created.statusCode != 200 && created.statusCode != 201)
        throw AppError(ErrorCode::apiGenericError, QStringLiteral("Failed to create conversation"));
    const auto reply = Json::parse(created.body);
    const json* replyId = nullptr;
    if (reply && reply->is_object())
        if (auto it = reply->find("uuid"); it != reply->end() && it->is_string())
            replyId = &*it;
    if (!replyId)
        throw AppError(ErrorCode::apiParsingFailed, QStringLiteral("Failed to parse conversation"), std::nullopt, nullptr, false);
    const QString conversation = QString::fromStdString(replyId->get<std::string>());

    const HTTPRequest message = post({QStringLiteral("/organizations"), organization, QStringLiteral("/chat_conversations"),
                                      conversation, QStringLiteral("/completion")},
                                     json{{"prompt", "Hi"}, {"model", kStartModel}, {"timezone", "UTC"}});
    const HTTPResponse completion = co_await transport().send(message);
    if (completion.statusCode != 200)
        throw AppError(ErrorCode::apiGenericError, QStringLiteral("Failed to send initialization message"));

    try {
        HTTPRequest remove;
        remove.method = "DELETE";
        remove.url = URLBuilder(m_c.baseURL)
                         .appendingPathComponents({QStringLiteral("/organizations"), organization,
                                                   QStringLiteral("/chat_conversations"), conversation})
                         .build();
        remove.timeout = m_c.startTimeout;
        remove.setHeader("Cookie", cookie);
        co_await transport().send(remove);
    } catch (...) {
        // Whatever became of the delete, the session has started.
    }
    co_return completion.body;
}

std::optional<QDateTime> AutoStartSessionService::parseCompletionResponseForResetTime(const QByteArray& reply)
{
    if (!QUtf8StringView(reply).isValidUtf8())
        return std::nullopt;
    const QList<QByteArray> lines = reply.split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->startsWith("data: "))
            continue;
        const auto event = Json::parse(line->mid(6));
        if (!event || !event->is_object())
            continue;
        const json* node = &*event;
        bool found = true;
        for (const char* key : {"messageLimit", "windows", "5h"}) {
            auto it = node->find(key);
            if (it == node->end() || !it->is_object()) {
                found = false;
                break;
            }
            node = &*it;
        }
        if (!found)
            continue;
        auto reset = node->find("resets_at");
        if (reset == node->end() || !reset->is_number())
            continue;
        const double seconds = reset->get<double>();
        if (!std::isfinite(seconds) || std::abs(seconds) > 253402300799.0)
            continue;
        return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), QTimeZone::utc());
    }
    return std::nullopt;
}
