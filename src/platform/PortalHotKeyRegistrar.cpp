#include "PortalHotKeyRegistrar.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>
#include <QRandomGenerator>

#include <optional>
#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");

// One element of BindShortcuts' a(sa{sv}) and of its answer.
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

namespace {

void registerTypes()
{
    static const bool done = [] {
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
        return true;
    }();
    Q_UNUSED(done);
}

// A session handle or request path, whichever way the portal wrote it.
QString pathText(const QVariant& value)
{
    if (value.canConvert<QDBusObjectPath>() && value.userType() == qMetaTypeId<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

} // namespace

PortalHotKeyRegistrar::PortalHotKeyRegistrar(QDBusConnection bus, QObject* parent)
    : HotKeyRegistrar(parent)
    , m_bus(std::move(bus))
{
    registerTypes();
    if (m_bus.isConnected())
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
    probe();
}

PortalHotKeyRegistrar::~PortalHotKeyRegistrar()
{
    removeHandler();
    if (m_bus.isConnected())
        m_bus.disconnect(kService, kPath, kInterface, QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
}

void PortalHotKeyRegistrar::probe()
{
    if (!m_bus.isConnected()) {
        m_availability = Availability::unavailable;
        return;
    }
    // The portal without the interface answers this with an error, like a bus without a portal.
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get.setArguments({kInterface, QStringLiteral("version")});
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get, 10000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        setAvailability(w->isError() ? Availability::unavailable : Availability::available);
    });
}

void PortalHotKeyRegistrar::setAvailability(Availability availability)
{
    if (availability == m_availability)
        return;
    m_availability = availability;
    if (availability == Availability::unavailable) {
        // Nothing can be bound: waiting registrations are dropped without an answer each.
        m_bindings.clear();
        m_pending.clear();
    }
    Q_EMIT availabilityChanged();
    if (availability == Availability::available)
        bindPending();
}

int PortalHotKeyRegistrar::registerHotKey(std::uint32_t id, std::uint16_t keyCode, std::uint64_t modifierFlags)
{
    return registerHotKeys({{keyCode, modifierFlags}}, id).front();
}

std::vector<int> PortalHotKeyRegistrar::registerHotKeys(const std::vector<Binding>& bindings, std::uint32_t firstId)
{
    if (m_availability == Availability::unavailable)
        return std::vector<int>(bindings.size(), noDisplayStatus);
    for (const Binding& binding : bindings) {
        Binding named = binding;
        if (named.name.isEmpty())
            named.name = QStringLiteral("shortcut-") + QString::number(firstId);
        m_bindings[firstId] = named;
        m_pending.insert(firstId);
        ++firstId;
    }
    bindPending();
    return std::vector<int>(bindings.size(), pendingStatus);
}

void PortalHotKeyRegistrar::unregisterHotKey(std::uint32_t id)
{
    m_bindings.erase(id);
    m_pending.erase(id);
    m_bound.erase(id);
}

void PortalHotKeyRegistrar::removeHandler()
{
    if (!m_session.isEmpty() && m_bus.isConnected()) {
        const QDBusMessage close = QDBusMessage::createMethodCall(kService, m_session, kSession, QStringLiteral("Close"));
        m_bus.call(close, QDBus::NoBlock);
    }
    m_session.clear();
    ++m_generation;
    m_creating = m_binding = m_rebind = false;
    m_bindings.clear();
    m_pending.clear();
    m_bound.clear();
}

void PortalHotKeyRegistrar::bindPending()
{
    if (m_availability != Availability::available || m_pending.empty())
        return;
    if (m_creating || m_binding) {
        m_rebind = true;
        return;
    }
    if (m_session.isEmpty())
        createSession();
    else
        bindShortcuts();
}

void PortalHotKeyRegistrar::createSession()
{
    m_creating = true;
    const QString token = nextToken();
    const QVariantMap options{{QStringLiteral("handle_token"), token}, {QStringLiteral("session_handle_token"), nextToken()}};
    const quint64 generation = m_generation;
    request(QStringLiteral("CreateSession"), {options}, token, [this, generation](uint response, const QVariantMap& results) {
        const QString session = pathText(results.value(QStringLiteral("session_handle")));
        if (generation != m_generation) {
            // Listening ended meanwhile: the late session is not wanted.
            if (response == 0 && !session.isEmpty())
                m_bus.call(QDBusMessage::createMethodCall(kService, session, kSession, QStringLiteral("Close")), QDBus::NoBlock);
            return;
        }
        m_creating = false;
        if (response != 0 || session.isEmpty()) {
            refuseAll(response == 0 ? 2 : int(response));
            return;
        }
        m_session = session;
        m_rebind = false;
        bindShortcuts();
    });
}

void PortalHotKeyRegistrar::bindShortcuts()
{
    if (m_pending.empty())
        return;
    m_binding = true;
    m_rebind = false;
    // The whole table: a session's bindings are what its last BindShortcuts named.
    QList<PortalShortcut> shortcuts;
    for (const auto& [id, binding] : m_bindings) {
        QVariantMap properties{{QStringLiteral("description"), binding.description.isEmpty() ? binding.name : binding.description}};
        const QString trigger = portalTrigger(binding.keyCode, binding.modifierFlags);
        if (!trigger.isEmpty())
            properties.insert(QStringLiteral("preferred_trigger"), trigger);
        shortcuts.push_back({binding.name, properties});
    }
    const QString token = nextToken();
    const QVariantMap options{{QStringLiteral("handle_token"), token}};
    const quint64 generation = m_generation;
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts), QString(), options}, token,
            [this, generation](uint response, const QVariantMap& results) {
                if (generation != m_generation)
                    return;
                m_binding = false;
                if (response != 0)
                    refuseAll(int(response));
                else
                    settle(results);
                if (m_rebind)
                    bindPending();
            });
}

void PortalHotKeyRegistrar::settle(const QVariantMap& results)
{
    // What the portal bound, by name, with the key it gave each (empty: none).
    std::map<QString, std::optional<QString>> bound;
    const QVariant answer = results.value(QStringLiteral("shortcuts"));
    if (answer.userType() == qMetaTypeId<QDBusArgument>()) {
        const auto list = qdbus_cast<QList<PortalShortcut>>(answer.value<QDBusArgument>());
        for (const PortalShortcut& s : list) {
            const auto trigger = s.properties.find(QStringLiteral("trigger_description"));
            bound[s.id] = trigger == s.properties.end() ? std::nullopt : std::optional<QString>(trigger->toString());
        }
    }
    const std::set<std::uint32_t> answered = std::exchange(m_pending, {});
    for (std::uint32_t id : answered) {
        const auto binding = m_bindings.find(id);
        if (binding == m_bindings.end())
            continue;
        const auto found = bound.find(binding->second.name);
        if (found != bound.end() && (!found->second || !found->second->isEmpty())) {
            m_bound.insert(id);
            Q_EMIT hotKeyBound(id);
        } else {
            m_bindings.erase(binding);
            Q_EMIT hotKeyRefused(id, refusedStatus);
        }
    }
}

void PortalHotKeyRegistrar::refuseAll(int status)
{
    const std::set<std::uint32_t> refused = std::exchange(m_pending, {});
    for (std::uint32_t id : refused) {
        m_bindings.erase(id);
        Q_EMIT hotKeyRefused(id, status);
    }
}

void PortalHotKeyRegistrar::request(const QString& method, const QVariantList& arguments, const QString& token,
                                    ResponseHandler handler)
{
    // The answer may come before the call returns: listen on the path the portal will use.
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString expected = kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    listen(expected, handler);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 30000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, expected, handler](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            if (m_requests.count(expected)) {
                forget(expected);
                // A portal without the method has no GlobalShortcuts after all.
                if (reply.error().type() == QDBusError::UnknownMethod || reply.error().type() == QDBusError::UnknownInterface)
                    setAvailability(Availability::unavailable);
                handler(2, {});
            }
            return;
        }
        const QString path = reply.value().path();
        if (path != expected && m_requests.count(expected)) {
            // An older portal names the request itself.
            forget(expected);
            listen(path, handler);
        }
    });
}

void PortalHotKeyRegistrar::listen(const QString& path, ResponseHandler handler)
{
    m_requests[path] = std::move(handler);
    m_bus.connect(kService, path, kRequest, QStringLiteral("Response"), this, SLOT(onResponse(QDBusMessage)));
}

void PortalHotKeyRegistrar::forget(const QString& path)
{
    m_requests.erase(path);
    m_bus.disconnect(kService, path, kRequest, QStringLiteral("Response"), this, SLOT(onResponse(QDBusMessage)));
}

void PortalHotKeyRegistrar::onResponse(const QDBusMessage& message)
{
    const auto it = m_requests.find(message.path());
    if (it == m_requests.end())
        return;
    const ResponseHandler handler = it->second;
    forget(message.path());
    const QVariantList args = message.arguments();
    const uint response = args.value(0).toUInt();
    QVariantMap results;
    if (args.size() > 1) {
        const QVariant value = args.at(1);
        if (value.userType() == qMetaTypeId<QDBusArgument>())
            value.value<QDBusArgument>() >> results;
        else
            results = value.toMap();
    }
    handler(response, results);
}

void PortalHotKeyRegistrar::onActivated(const QDBusMessage& message)
{
    const QVariantList args = message.arguments();
    if (args.size() < 2 || m_session.isEmpty() || pathText(args.at(0)) != m_session)
        return;
    const QString name = args.at(1).toString();
    for (std::uint32_t id : m_bound) {
        const auto binding = m_bindings.find(id);
        if (binding != m_bindings.end() && binding->second.name == name) {
            Q_EMIT hotKeyPressed(id);
            return;
        }
    }
}

QString PortalHotKeyRegistrar::nextToken()
{
    return QStringLiteral("spendlark%1_%2").arg(++m_tokens).arg(QRandomGenerator::global()->generate() & 0xffffff);
}
