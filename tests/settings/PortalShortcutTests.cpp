#include "Clock.h"
#include "HotKeyRegistrar.h"
#include "InMemoryPreferenceStore.h"
#include "PortalHotKeyRegistrar.h"
#include "SharedDataStore.h"
#include "ShortcutManager.h"

#include "hub/PrivateBus.h"
#include "settings/LogCapture.h"
#include "support/WaitUntil.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

struct Shortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Shortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Shortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Shortcut)

namespace {

// The desktop portal as far as global shortcuts go: sessions, BindShortcuts answered through a
// Request object as the real one does, and Activated on demand. It binds every shortcut to its
// preferred trigger, except those named in `refuse`, which it leaves without a key.
class FakePortal final : public QDBusVirtualObject
{
public:
    explicit FakePortal(QDBusConnection bus)
        : m_bus(std::move(bus))
    {
        qDBusRegisterMetaType<Shortcut>();
        qDBusRegisterMetaType<QList<Shortcut>>();
        m_bus.registerVirtualObject(kPath, this, QDBusConnection::SubPath);
        m_bus.registerService(kService);
    }

    bool offersShortcuts = true;
    QStringList refuse;
    QStringList calls;                // "CreateSession", "BindShortcuts <session>", "Close <session>"
    std::map<QString, QVariantMap> bound; // by shortcut id, as the last BindShortcuts gave them
    QString session;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") && member == QLatin1String("Get")) {
            if (message.arguments().value(0).toString() == kShortcuts && offersShortcuts)
                connection.send(message.createReply(QVariant::fromValue(QDBusVariant(1u))));
            else
                connection.send(message.createErrorReply(QDBusError::UnknownInterface, QStringLiteral("no such interface")));
            return true;
        }
        if (message.interface() == QLatin1String("org.freedesktop.portal.Session") && member == QLatin1String("Close")) {
            calls << QStringLiteral("Close ") + message.path();
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() != kShortcuts || !offersShortcuts) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no such method")));
            return true;
        }
        const QVariantList args = message.arguments();
        if (member == QLatin1String("CreateSession")) {
            const QVariantMap options = qdbus_cast<QVariantMap>(args.value(0));
            calls << QStringLiteral("CreateSession");
            session = kPath + QStringLiteral("/session/") + senderPart(message) + QLatin1Char('/')
                + options.value(QStringLiteral("session_handle_token")).toString();
            answer(message, options, {{QStringLiteral("session_handle"), session}});
            return true;
        }
        if (member == QLatin1String("BindShortcuts")) {
            const QString path = qdbus_cast<QDBusObjectPath>(args.value(0)).path();
            calls << QStringLiteral("BindShortcuts ") + path;
            const auto requested = qdbus_cast<QList<Shortcut>>(args.value(1));
            QList<Shortcut> given;
            bound.clear();
            for (const Shortcut& s : requested) {
                bound[s.id] = s.properties;
                if (!refuse.contains(s.id))
                    given.push_back({s.id, {{QStringLiteral("description"), s.properties.value(QStringLiteral("description"))},
                                            {QStringLiteral("trigger_description"), s.properties.value(QStringLiteral("preferred_trigger"))}}});
            }
            answer(message, qdbus_cast<QVariantMap>(args.value(3)), {{QStringLiteral("shortcuts"), QVariant::fromValue(given)}});
            return true;
        }
        connection.send(message.createErrorReply(QDBusError::UnknownMethod, member));
        return true;
    }

    void activate(const QString& id, const QString& sessionPath)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kShortcuts, QStringLiteral("Activated"));
        signal.setArguments({QVariant::fromValue(QDBusObjectPath(sessionPath)), id, QVariant::fromValue(quint64(1)), QVariantMap()});
        m_bus.send(signal);
    }

private:
    static QString senderPart(const QDBusMessage& message)
    {
        QString sender = message.service().mid(1);
        return sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    }

    // Replies with the Request object's path, then answers on it, as the portal does.
    void answer(const QDBusMessage& message, const QVariantMap& options, const QVariantMap& results)
    {
        const QString request = kPath + QStringLiteral("/request/") + senderPart(message) + QLatin1Char('/')
            + options.value(QStringLiteral("handle_token")).toString();
        m_bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QTimer::singleShot(0, [bus = m_bus, request, results]() mutable {
            QDBusMessage response = QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            response.setArguments({QVariant::fromValue(0u), results});
            bus.send(response);
        });
    }

    QDBusConnection m_bus;
};

struct PortalFixture {
    PrivateBus bus;
    std::unique_ptr<QDBusConnection> portalConnection;
    std::unique_ptr<FakePortal> portal;
    InMemoryPreferenceStore prefs;
    SharedDataStore store{prefs, Clock::system()};
    LogCapture log;

    PortalFixture()
    {
        portalConnection = std::make_unique<QDBusConnection>(bus.otherConnection(QStringLiteral("fake-portal")));
        portal = std::make_unique<FakePortal>(*portalConnection);
    }
    ~PortalFixture() { QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal")); }

    // The shortcut manager with its two default bindings (⌃⇧/ and ⌃⇧]), through the portal.
    std::unique_ptr<ShortcutManager> make()
    {
        return std::make_unique<ShortcutManager>(store, std::make_unique<PortalHotKeyRegistrar>(bus.connection()));
    }
};

} // namespace

TEST(PortalShortcuts, BindsInASessionOfItsOwnAndAnActivationRunsTheAction)
{
    PortalFixture f;
    ASSERT_TRUE(f.bus.isUp());
    auto manager = f.make();
    int toggles = 0, settings = 0;
    manager->onTogglePopover = [&] { ++toggles; };
    manager->onOpenSettings = [&] { ++settings; };
    manager->startListening();
    ASSERT_TRUE(waitUntil([&] { return f.log.contains(QString::fromUtf8("ShortcutManager: Registered hotkey ⌃⇧] for openSettings (id=2)")); }));
    EXPECT_TRUE(f.log.contains(QString::fromUtf8("ShortcutManager: Registered hotkey ⌃⇧/ for togglePopover (id=1)")));
    EXPECT_TRUE(manager->shortcutsAvailable());
    ASSERT_EQ(f.portal->calls, (QStringList{QStringLiteral("CreateSession"), QStringLiteral("BindShortcuts ") + f.portal->session}));
    ASSERT_EQ(f.portal->bound.size(), 2u);
    EXPECT_EQ(f.portal->bound["togglePopover"].value("preferred_trigger").toString(), QStringLiteral("CTRL+SHIFT+slash"));
    EXPECT_EQ(f.portal->bound["openSettings"].value("preferred_trigger").toString(), QStringLiteral("CTRL+SHIFT+bracketright"));
    // The desktop lists each with what it does.
    EXPECT_EQ(f.portal->bound["togglePopover"].value("description").toString(), QStringLiteral("Open popover"));

    // Another session's activation is not ours; ours runs the action.
    f.portal->activate(QStringLiteral("openSettings"), QStringLiteral("/org/freedesktop/portal/desktop/session/other/x"));
    f.portal->activate(QStringLiteral("togglePopover"), f.portal->session);
    ASSERT_TRUE(waitUntil([&] { return toggles == 1; }));
    EXPECT_EQ(settings, 0);

    // Stopping ends the session, and with it the portal's keys.
    const QString session = f.portal->session;
    manager->stopListening();
    EXPECT_TRUE(waitUntil([&] { return f.portal->calls.contains(QStringLiteral("Close ") + session); }));
}

TEST(PortalShortcuts, ABindingThePortalLeavesWithoutAKeyIsRefusedAndTheOtherWorks)
{
    PortalFixture f;
    ASSERT_TRUE(f.bus.isUp());
    f.portal->refuse = {QStringLiteral("openSettings")};
    auto manager = f.make();
    int toggles = 0;
    manager->onTogglePopover = [&] { ++toggles; };
    manager->startListening();
    ASSERT_TRUE(waitUntil([&] { return f.log.contains(QString::fromUtf8("ShortcutManager: Failed to register hotkey ⌃⇧], status=3")); }));
    EXPECT_TRUE(f.log.contains(QString::fromUtf8("ShortcutManager: Registered hotkey ⌃⇧/ for togglePopover (id=1)")));
    EXPECT_EQ(manager->registeredHotKeys().size(), 1u);
    f.portal->activate(QStringLiteral("togglePopover"), f.portal->session);
    EXPECT_TRUE(waitUntil([&] { return toggles == 1; }));
}

TEST(PortalShortcuts, WithoutTheInterfaceOneLineSaysSoAndTheBindingsAreKept)
{
    PortalFixture f;
    ASSERT_TRUE(f.bus.isUp());
    f.portal->offersShortcuts = false;
    auto manager = f.make();
    manager->startListening();
    ASSERT_TRUE(waitUntil([&] {
        return f.log.contains(QStringLiteral("ShortcutManager: Global shortcuts are not available in this session; 2 shortcut(s) kept for when they are"));
    }));
    EXPECT_FALSE(manager->shortcutsAvailable());
    EXPECT_TRUE(manager->registeredHotKeys().empty());
    EXPECT_EQ(manager->shortcuts().size(), 2u) << "the recorded keys stay for a session that has them";
    EXPECT_FALSE(f.log.anyContains(QStringLiteral("Failed to register"))) << "no error per key";
    EXPECT_TRUE(f.portal->calls.isEmpty());
}

TEST(PortalShortcuts, StoredKeysBecomeThePortalsTriggerDescriptions)
{
    const std::uint64_t shift = 1u << 17, control = 1u << 18, option = 1u << 19, command = 1u << 20;
    const struct {
        std::uint16_t keyCode;
        std::uint64_t modifiers;
        const char* trigger;
    } cases[] = {
        {44, control | shift, "CTRL+SHIFT+slash"},
        {0, command, "LOGO+a"},
        {122, option | command, "ALT+LOGO+F1"},
        {49, control | option | shift | command, "CTRL+ALT+SHIFT+LOGO+space"},
        {83, 0, "KP_1"},
        {126, control, "CTRL+Up"},
        {10, control, ""}, // a key without a symbol of its own
    };
    for (const auto& c : cases)
        EXPECT_EQ(portalTrigger(c.keyCode, c.modifiers), QString::fromLatin1(c.trigger)) << c.keyCode;
}
