#pragma once

#include "HotKeyRegistrar.h"

#include <QDBusConnection>
#include <QVariantMap>

#include <functional>
#include <map>
#include <set>

class QDBusMessage;

// Global hot keys through the desktop portal's org.freedesktop.portal.GlobalShortcuts on the
// session bus: one session per round of listening, every binding given to BindShortcuts by
// its name with the stored key as the preferred trigger, the user's answer arriving later
// (each binding then reports hotKeyBound or hotKeyRefused), presses through Activated.
// On creation it asks the portal whether it offers the interface (without starting a portal
// that is not running); until the answer, registrations wait.
class PortalHotKeyRegistrar final : public HotKeyRegistrar
{
    Q_OBJECT
public:
    // The status of a binding the portal answered without a key: the user left it unassigned
    // or the desktop gave its key to something else.
    static constexpr int refusedStatus = 3;

    explicit PortalHotKeyRegistrar(QDBusConnection bus, QObject* parent = nullptr);
    ~PortalHotKeyRegistrar() override;

    Availability availability() const override { return m_availability; }
    void installHandler() override {}
    // Ends the session: the portal lets the keys go.
    void removeHandler() override;
    int registerHotKey(std::uint32_t id, std::uint16_t keyCode, std::uint64_t modifierFlags) override;
    // All bindings go to the portal in one BindShortcuts; every one starts as pendingStatus.
    std::vector<int> registerHotKeys(const std::vector<Binding>& bindings, std::uint32_t firstId) override;
    void unregisterHotKey(std::uint32_t id) override;

private Q_SLOTS:
    void onResponse(const QDBusMessage& message);
    void onActivated(const QDBusMessage& message);

private:
    using ResponseHandler = std::function<void(uint response, const QVariantMap& results)>;

    void probe();
    void setAvailability(Availability availability);
    void bindPending();
    void createSession();
    void bindShortcuts();
    void settle(const QVariantMap& results);
    void refuseAll(int status);
    // Calls a portal method that answers through a Request object, whose Response goes to
    // `handler` (unless the registrar has moved on to another session by then).
    void request(const QString& method, const QVariantList& arguments, const QString& token, ResponseHandler handler);
    void listen(const QString& path, ResponseHandler handler);
    void forget(const QString& path);
    QString nextToken();

    QDBusConnection m_bus;
    Availability m_availability = Availability::unknown;
    std::map<std::uint32_t, Binding> m_bindings; // registered: identifier → binding
    std::set<std::uint32_t> m_pending;            // registered, not yet answered
    std::set<std::uint32_t> m_bound;
    QString m_session;          // the session's object path, once created
    bool m_creating = false;    // CreateSession asked, not answered
    bool m_binding = false;     // BindShortcuts asked, not answered
    bool m_rebind = false;      // bindings changed while a request was out
    quint64 m_generation = 0;   // sessions ended so far; answers for an earlier one are dropped
    std::map<QString, ResponseHandler> m_requests;
    int m_tokens = 0;
};
