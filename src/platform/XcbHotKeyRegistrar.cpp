#include "XcbHotKeyRegistrar.h"

#include <QCoreApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

namespace {

constexpr std::uint64_t kShift = 1u << 17;
constexpr std::uint64_t kControl = 1u << 18;
constexpr std::uint64_t kOption = 1u << 19;
constexpr std::uint64_t kCommand = 1u << 20;

constexpr std::uint16_t kRelevantMods = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
// Caps Lock and Num Lock must not change whether a hot key works.
const std::vector<std::uint16_t> kLockVariants{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

std::uint16_t xModifiers(std::uint64_t flags)
{
    std::uint16_t mods = 0;
    if (flags & kControl)
        mods |= XCB_MOD_MASK_CONTROL;
    if (flags & kShift)
        mods |= XCB_MOD_MASK_SHIFT;
    if (flags & kOption)
        mods |= XCB_MOD_MASK_1;
    if (flags & kCommand)
        mods |= XCB_MOD_MASK_4;
    return mods;
}

} // namespace

XcbHotKeyRegistrar::XcbHotKeyRegistrar(xcb_connection_t* connection, std::uint32_t rootWindow, QObject* parent)
    : HotKeyRegistrar(parent)
    , m_connection(connection)
    , m_root(rootWindow)
{
    if (m_connection)
        m_symbols = xcb_key_symbols_alloc(m_connection);
}

XcbHotKeyRegistrar::~XcbHotKeyRegistrar()
{
    removeHandler();
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
}

void XcbHotKeyRegistrar::installHandler()
{
    if (m_handlerInstalled || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_handlerInstalled = true;
}

void XcbHotKeyRegistrar::removeHandler()
{
    if (!m_handlerInstalled)
        return;
    if (auto* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
    m_handlerInstalled = false;
}

int XcbHotKeyRegistrar::registerHotKey(std::uint32_t id, std::uint16_t keyCode, std::uint64_t modifierFlags)
{
    return registerHotKeys({{keyCode, modifierFlags}}, id).front();
}

std::vector<int> XcbHotKeyRegistrar::registerHotKeys(const std::vector<Binding>& bindings, std::uint32_t firstId)
{
    std::vector<int> statuses(bindings.size(), 0);
    std::vector<Grab> grabs(bindings.size());
    std::vector<xcb_void_cookie_t> cookies; // kLockVariants.size() for each binding that has a key
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (!m_connection || !m_symbols) {
            statuses[i] = noDisplayStatus;
            continue;
        }
        const std::uint32_t keysym = keysymForKeyCode(bindings[i].keyCode);
        const xcb_keycode_t keycode = keysym ? keycodeFor(keysym) : XCB_NO_SYMBOL;
        if (keycode == XCB_NO_SYMBOL) {
            statuses[i] = unknownKeyStatus;
            continue;
        }
        grabs[i] = Grab{keycode, xModifiers(bindings[i].modifierFlags)};
        for (std::uint16_t extra : kLockVariants)
            cookies.push_back(xcb_grab_key_checked(m_connection, 1, m_root, grabs[i].modifiers | extra, grabs[i].keycode,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (statuses[i] != 0)
            continue;
        std::vector<std::uint16_t> held;
        for (std::uint16_t extra : kLockVariants) {
            if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookies[next++])) {
                if (!statuses[i])
                    statuses[i] = error->error_code;
                std::free(error);
            } else {
                held.push_back(extra);
            }
        }
        if (statuses[i])
            ungrab(grabs[i], held);
        else
            m_grabs[firstId++] = grabs[i];
    }
    return statuses;
}

std::uint8_t XcbHotKeyRegistrar::keycodeFor(std::uint32_t keysym)
{
    const auto known = m_keycodes.find(keysym);
    if (known != m_keycodes.end())
        return known->second;
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
    const xcb_keycode_t keycode = codes ? codes[0] : XCB_NO_SYMBOL;
    std::free(codes);
    m_keycodes.emplace(keysym, keycode);
    return keycode;
}

void XcbHotKeyRegistrar::unregisterHotKey(std::uint32_t id)
{
    auto it = m_grabs.find(id);
    if (it == m_grabs.end())
        return;
    ungrab(it->second, kLockVariants);
    m_grabs.erase(it);
}

void XcbHotKeyRegistrar::ungrab(const Grab& grab, const std::vector<std::uint16_t>& extras)
{
    for (std::uint16_t extra : extras)
        xcb_ungrab_key(m_connection, grab.keycode, m_root, grab.modifiers | extra);
    xcb_flush(m_connection);
}

bool XcbHotKeyRegistrar::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    auto* press = static_cast<xcb_key_press_event_t*>(message);
    const std::uint16_t mods = press->state & kRelevantMods;
    for (const auto& [id, grab] : m_grabs) {
        if (grab.keycode == press->detail && grab.modifiers == mods) {
            Q_EMIT hotKeyPressed(id);
            return true;
        }
    }
    return false;
}
