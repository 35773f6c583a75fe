#include "FreedesktopNotificationCenter.h"

#include "HubLog.h"
#include "PreferenceStore.h"
#include "Scheduler.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr auto path = "/org/freedesktop/Notifications";
constexpr auto interfaceName = "org.freedesktop.Notifications";
// Long waits are cut into steps and checked against the clock again, so a machine that slept
// through the minute still delivers soon after it wakes.
constexpr std::chrono::milliseconds calendarStep = 5min;

QString soundKindText(NotificationSound::Kind kind)
{
    switch (kind) {
    case NotificationSound::Kind::none:
        return QStringLiteral("none");
    case NotificationSound::Kind::systemDefault:
        return QStringLiteral("default");
    case NotificationSound::Kind::named:
        return QStringLiteral("named");
    }
    return QStringLiteral("none");
}

NotificationSound::Kind soundKindFrom(const std::string& text)
{
    if (text == "default")
        return NotificationSound::Kind::systemDefault;
    if (text == "named")
        return NotificationSound::Kind::named;
    return NotificationSound::Kind::none;
}

QVariantMap hintsFor(const NotificationContent& content)
{
    QVariantMap hints;
    switch (content.sound.kind) {
    case NotificationSound::Kind::none:
        hints.insert(QStringLiteral("suppress-sound"), true);
        break;
    case NotificationSound::Kind::systemDefault:
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
        break;
    case NotificationSound::Kind::named:
        hints.insert(QStringLiteral("sound-name"), content.sound.name);
        break;
    }
    if (!content.categoryIdentifier.isEmpty())
        hints.insert(QStringLiteral("x-spendlark-category"), content.categoryIdentifier);
    return hints;
}

} // namespace

FreedesktopNotificationCenter::FreedesktopNotificationCenter(QDBusConnection bus, PreferenceStore& defaults,
                                                             const Clock& clock, Scheduler& scheduler, QObject* parent)
    : UserNotificationCenter(parent), m_bus(std::move(bus)), m_defaults(defaults), m_clock(clock), m_scheduler(scheduler)
{
    if (m_bus.isConnected()) {
        // Naming the service makes the bus library deliver only its owner's signals; the
        // handlers check the sender again, since a signal may also be sent straight to us.
        m_bus.connect(QLatin1String(serviceName), QLatin1String(path), QLatin1String(interfaceName),
                      QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString, QDBusMessage)));
        m_bus.connect(QLatin1String(serviceName), QLatin1String(path), QLatin1String(interfaceName),
                      QStringLiteral("NotificationClosed"), this,
                      SLOT(onNotificationClosed(uint, uint, QDBusMessage)));
        auto* watcher = new QDBusServiceWatcher(QLatin1String(serviceName), m_bus,
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& newOwner) {
                    // A new server knows nothing of the old one's numbers or abilities.
                    m_serverOwner = newOwner;
                    m_serverIds.clear();
                    m_identifiers.clear();
                    if (m_capabilitiesState == Capabilities::known)
                        m_capabilitiesState = Capabilities::unknown;
                });
    }
    restoreScheduled();
}

FreedesktopNotificationCenter::~FreedesktopNotificationCenter() = default;

void FreedesktopNotificationCenter::add(const QString& identifier, const NotificationContent& content,
                                        const NotificationTrigger& trigger, Completion completion)
{
    if (!completion)
        completion = [](std::optional<QString>) {};
    // A new request replaces a pending one of the same identifier.
    removePendingNotificationRequests({identifier});
    switch (trigger.kind) {
    case NotificationTrigger::Kind::immediate:
        deliver(identifier, content, std::move(completion));
        return;
    case NotificationTrigger::Kind::timeInterval:
        armTimer(identifier, trigger.interval, [this, identifier, content, completion] {
            deliver(identifier, content, completion);
        });
        return;
    case NotificationTrigger::Kind::calendar: {
        Scheduled request{identifier, content, trigger.fireDate};
        auto stored = loadScheduled();
        stored.push_back(request);
        saveScheduled(stored);
        armCalendar(request);
        completion(std::nullopt);
        return;
    }
    }
}

void FreedesktopNotificationCenter::removeDeliveredNotifications(const QStringList& identifiers)
{
    for (const QString& identifier : identifiers) {
        if (m_inFlight.contains(identifier))
            m_closeOnDelivery.insert(identifier);
        const auto it = m_serverIds.find(identifier);
        if (it == m_serverIds.end())
            continue;
        const uint serverId = it.value();
        forgetServerId(serverId);
        QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(serviceName), QLatin1String(path),
                                                          QLatin1String(interfaceName),
                                                          QStringLiteral("CloseNotification"));
        call << serverId;
        m_bus.asyncCall(call);
    }
}

void FreedesktopNotificationCenter::removePendingNotificationRequests(const QStringList& identifiers)
{
    bool storedChanged = false;
    auto stored = loadScheduled();
    for (const QString& identifier : identifiers) {
        m_pending.remove(identifier);
        const auto before = stored.size();
        std::erase_if(stored, [&](const Scheduled& s) { return s.identifier == identifier; });
        storedChanged = storedChanged || stored.size() != before;
    }
    if (storedChanged)
        saveScheduled(stored);
}

QStringList FreedesktopNotificationCenter::pendingIdentifiers() const { return m_pending.keys(); }

void FreedesktopNotificationCenter::armTimer(const QString& identifier, std::chrono::milliseconds delay,
                                             std::function<void()> fire)
{
    const quint64 generation = ++m_generation;
    m_pending.insert(identifier, generation);
    m_scheduler.schedule(delay, this, [this, identifier, generation, fire = std::move(fire)] {
        if (m_pending.value(identifier) != generation)
            return; // removed or replaced meanwhile
        m_pending.remove(identifier);
        fire();
    });
}

void FreedesktopNotificationCenter::armCalendar(const Scheduled& request)
{
    const qint64 wait = m_clock.now().msecsTo(request.fireDate);
    if (wait <= 0) {
        m_pending.remove(request.identifier);
        auto stored = loadScheduled();
        std::erase_if(stored, [&](const Scheduled& s) { return s.identifier == request.identifier; });
        saveScheduled(stored);
        deliver(request.identifier, request.content, [identifier = request.identifier](std::optional<QString> error) {
            if (error)
                HubLog::logError(QStringLiteral("Failed to deliver scheduled notification ") + identifier,
                                 *error);
        });
        return;
    }
    const auto step = std::min<std::chrono::milliseconds>(std::chrono::milliseconds(wait), calendarStep);
    armTimer(request.identifier, step, [this, request] { armCalendar(request); });
}

void FreedesktopNotificationCenter::restoreScheduled()
{
    for (const Scheduled& request : loadScheduled())
        armCalendar(request);
}

std::vector<FreedesktopNotificationCenter::Scheduled> FreedesktopNotificationCenter::loadScheduled() const
{
    std::vector<Scheduled> out;
    const auto text = m_defaults.string(QLatin1String(scheduledKey));
    if (!text)
        return out;
    const auto document = nlohmann::json::parse(text->toStdString(), nullptr, false);
    if (!document.is_array())
        return out;
    for (const auto& item : document) {
        if (!item.is_object())
            continue;
        const auto str = [&](const char* key) {
            const auto it = item.find(key);
            return it != item.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
        };
        Scheduled s;
        s.identifier = str("identifier");
        s.content.title = str("title");
        s.content.body = str("body");
        s.content.categoryIdentifier = str("category");
        s.content.sound.kind = soundKindFrom(str("sound").toStdString());
        s.content.sound.name = str("soundName");
        s.fireDate = QDateTime::fromString(str("fireDate"), Qt::ISODateWithMs);
        if (!s.identifier.isEmpty() && s.fireDate.isValid())
            out.push_back(std::move(s));
    }
    return out;
}

void FreedesktopNotificationCenter::saveScheduled(const std::vector<Scheduled>& requests)
{
    if (requests.empty()) {
        m_defaults.remove(QLatin1String(scheduledKey));
        return;
    }
    nlohmann::json array = nlohmann::json::array();
    for (const Scheduled& s : requests) {
        array.push_back({{"identifier", s.identifier.toStdString()},
                         {"title", s.content.title.toStdString()},
                         {"body", s.content.body.toStdString()},
                         {"category", s.content.categoryIdentifier.toStdString()},
                         {"sound", soundKindText(s.content.sound.kind).toStdString()},
                         {"soundName", s.content.sound.name.toStdString()},
                         {"fireDate", s.fireDate.toUTC().toString(Qt::ISODateWithMs).toStdString()}});
    }
    m_defaults.set(QLatin1String(scheduledKey), QString::fromStdString(array.dump()));
}

void FreedesktopNotificationCenter::deliver(const QString& identifier, const NotificationContent& content,
                                            Completion completion)
{
    if (!m_bus.isConnected()) {
        completion(QStringLiteral("No D-Bus session bus"));
        return;
    }
    m_inFlight[identifier] += 1;
    withCapabilities([this, identifier, content, completion = std::move(completion)] {
        notify(identifier, content, completion);
    });
}

void FreedesktopNotificationCenter::withCapabilities(std::function<void()> next)
{
    if (m_capabilitiesState == Capabilities::known) {
        next();
        return;
    }
    m_waitingForCapabilities.push_back(std::move(next));
    if (m_capabilitiesState == Capabilities::asking)
        return;
    m_capabilitiesState = Capabilities::asking;
    const QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(serviceName), QLatin1String(path),
                                                            QLatin1String(interfaceName),
                                                            QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        QDBusPendingReply<QStringList> reply = *w;
        // Without an answer the next request asks again; this one goes out as plain text.
        m_capabilitiesState = reply.isError() ? Capabilities::unknown : Capabilities::known;
        m_bodyMarkup = !reply.isError() && reply.value().contains(QStringLiteral("body-markup"));
        auto waiting = std::move(m_waitingForCapabilities);
        m_waitingForCapabilities.clear();
        for (auto& fn : waiting)
            fn();
    });
}

void FreedesktopNotificationCenter::notify(const QString& identifier, const NotificationContent& content,
                                           Completion completion)
{
    // Profile names and the status page's text reach the body; a server that reads markup
    // must show them as written.
    const QString body = m_bodyMarkup ? content.body.toHtmlEscaped() : content.body;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(serviceName), QLatin1String(path),
                                                      QLatin1String(interfaceName), QStringLiteral("Notify"));
    //% "Open"
    const QStringList actions{QStringLiteral("default"), qtTrId("notification.action.open")};
    call << QStringLiteral("Spendlark") << m_serverIds.value(identifier, 0u) << QString() << content.title << body
         << actions << hintsFor(content) << qint32(-1);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, identifier, completion](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                QDBusPendingReply<uint> reply = *w;
                if (--m_inFlight[identifier] <= 0)
                    m_inFlight.remove(identifier);
                if (reply.isError()) {
                    m_closeOnDelivery.remove(identifier);
                    completion(reply.error().message().isEmpty() ? reply.error().name() : reply.error().message());
                    return;
                }
                const uint serverId = reply.value();
                m_serverOwner = reply.reply().service();
                if (const auto old = m_serverIds.find(identifier); old != m_serverIds.end() && old.value() != serverId)
                    m_identifiers.remove(old.value());
                m_serverIds.insert(identifier, serverId);
                m_identifiers.insert(serverId, identifier);
                completion(std::nullopt);
                if (m_closeOnDelivery.remove(identifier))
                    removeDeliveredNotifications({identifier});
            });
}

bool FreedesktopNotificationCenter::fromServer(const QDBusMessage& message) const
{
    return !m_serverOwner.isEmpty() && message.service() == m_serverOwner;
}

void FreedesktopNotificationCenter::onActionInvoked(uint serverId, const QString& actionKey, const QDBusMessage& message)
{
    if (!fromServer(message) || actionKey != QLatin1String("default"))
        return;
    const auto it = m_identifiers.constFind(serverId);
    if (it == m_identifiers.constEnd())
        return;
    Q_EMIT responded(it.value());
}

void FreedesktopNotificationCenter::onNotificationClosed(uint serverId, uint reason, const QDBusMessage& message)
{
    Q_UNUSED(reason);
    if (fromServer(message))
        forgetServerId(serverId);
}

void FreedesktopNotificationCenter::forgetServerId(uint serverId)
{
    const QString identifier = m_identifiers.take(serverId);
    if (!identifier.isEmpty() && m_serverIds.value(identifier) == serverId)
        m_serverIds.remove(identifier);
}
