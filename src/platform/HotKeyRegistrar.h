#pragma once

#include <QObject>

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

    using QObject::QObject;
    ~HotKeyRegistrar() override = default;

    // The X11 registrar when the application runs on X11, else one whose every registration
    // fails with noDisplayStatus.
    static std::unique_ptr<HotKeyRegistrar> createDefault();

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
};

// The X11 keysym of a stored key code, or 0 when the key has none.
std::uint32_t keysymForKeyCode(std::uint16_t keyCode);
