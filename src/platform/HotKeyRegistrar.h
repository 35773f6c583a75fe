#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// System-wide hot keys. A binding is given as stored: a virtual key code of the US ANSI layout
// and the modifier bits shift 1<<17, control 1<<18, option 1<<19, command 1<<20; the
// registrar translates them for the display server. Presses of a registered key are reported
// on the main thread. Main thread only.
class HotKeyRegistrar : public QObject
{
    Q_OBJECT
public:
    // Registration status when there is no display server connection to register with.
    static constexpr int noDisplayStatus = -1;
    // Registration status for a key the display server has no key for (X's BadValue).
    static constexpr int unknownKeyStatus = 2;
    // Registration status of a key that was asked for and whose answer comes later, through
    // hotKeyBound or hotKeyRefused (the desktop portal asks the user). It holds its identifier.
    static constexpr int pendingStatus = -2;

    // Whether this session can have global hot keys at all. `unknown` while the registrar is
    // still finding out; availabilityChanged reports the answer.
    enum class Availability { available, unavailable, unknown };

    using QObject::QObject;
    ~HotKeyRegistrar() override = default;

    // The X11 registrar in an X11 session; in a Wayland session (or without X) the desktop
    // portal's GlobalShortcuts on the session bus, which finds out whether the portal offers
    // it; without a session bus, one that is unavailable.
    static std::unique_ptr<HotKeyRegistrar> createDefault();

    virtual Availability availability() const { return Availability::available; }

    // Starts and stops delivering key presses.
    virtual void installHandler() = 0;
    virtual void removeHandler() = 0;
    // 0 when the key is now held for this application, else the failure status (the display
    // server's error code).
    virtual int registerHotKey(std::uint32_t id, std::uint16_t keyCode, std::uint64_t modifierFlags) = 0;
    virtual void unregisterHotKey(std::uint32_t id) = 0;

    struct Binding {
        std::uint16_t keyCode;
        std::uint64_t modifierFlags;
        // A stable name for the binding and what it does, for registrars that show them to the
        // user (the portal keeps the user's choice of key under the name).
        QString name = {};
        QString description = {};
    };
    // Registers the bindings in order: one that is held takes the next identifier from firstId
    // up, one that fails takes none. One status per binding, as registerHotKey gives it.
    virtual std::vector<int> registerHotKeys(const std::vector<Binding>& bindings, std::uint32_t firstId)
    {
        std::vector<int> statuses;
        for (const Binding& b : bindings) {
            statuses.push_back(registerHotKey(firstId, b.keyCode, b.modifierFlags));
            firstId += statuses.back() == 0;
        }
        return statuses;
    }

Q_SIGNALS:
    void hotKeyPressed(std::uint32_t id);
    // The answer for a registration that was pending.
    void hotKeyBound(std::uint32_t id);
    void hotKeyRefused(std::uint32_t id, int status);
    void availabilityChanged();
};

// The X11 keysym of a stored key code, or 0 when the key has none.
std::uint32_t keysymForKeyCode(std::uint16_t keyCode);

// A stored binding as the shortcuts specification writes a trigger ("CTRL+SHIFT+slash": the
// modifiers CTRL, ALT, SHIFT, LOGO, then the key's keysym name); empty for a key without one.
QString portalTrigger(std::uint16_t keyCode, std::uint64_t modifierFlags);
