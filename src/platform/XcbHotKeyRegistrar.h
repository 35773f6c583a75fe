#pragma once

#include "HotKeyRegistrar.h"

#include <QAbstractNativeEventFilter>

#include <map>
#include <vector>

struct xcb_connection_t;
struct _XCBKeySymbols;

// Hot keys as passive key grabs on the root window. Each binding is grabbed four times, also
// with Caps Lock, Num Lock and both, so that those locks do not stop the key from working.
// Every grab is checked; a refused grab (BadAccess, 10, when another client holds the key)
// releases the others and reports the X error code.
class XcbHotKeyRegistrar final : public HotKeyRegistrar, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // connection null: every registration fails with noDisplayStatus.
    XcbHotKeyRegistrar(xcb_connection_t* connection, std::uint32_t rootWindow, QObject* parent = nullptr);
    ~XcbHotKeyRegistrar() override;

    void installHandler() override;
    void removeHandler() override;
    int registerHotKey(std::uint32_t id, std::uint16_t keyCode, std::uint64_t modifierFlags) override;
    // Every grab of every binding is sent before any is checked: one round trip for them all.
    std::vector<int> registerHotKeys(const std::vector<Binding>& bindings, std::uint32_t firstId) override;
    void unregisterHotKey(std::uint32_t id) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Grab {
        std::uint8_t keycode;
        std::uint16_t modifiers;
    };
    void ungrab(const Grab& grab, const std::vector<std::uint16_t>& extras);
    // The key that carries a keysym; 0 when none does.
    std::uint8_t keycodeFor(std::uint32_t keysym);

    xcb_connection_t* m_connection;
    std::uint32_t m_root;
    _XCBKeySymbols* m_symbols = nullptr;
    bool m_handlerInstalled = false;
    std::map<std::uint32_t, Grab> m_grabs;
    // Finding a keysym's key scans the whole keyboard map, and every change of a shortcut grabs
    // all of them again. The map itself is read once, so this keeps nothing it would not.
    std::map<std::uint32_t, std::uint8_t> m_keycodes;
};
