// A shortcut change on the shortcuts page (the row's field, the manager's table, the stored
// preference, listening stopped and started: 4 keys x 4 lock variants ungrabbed, then grabbed
// and each grab checked) against a bare xcb client making the same ungrabs and checked grabs.
// Blocks of 50 alternate between the two in one run on the same X server; medians of each and
// their ratio (goals: at most 1.5x, and under 5 ms). Needs an X display (run.sh starts Xvfb).

#include "Clock.h"
#include "HotKeyRegistrar.h"
#include "InMemoryPreferenceStore.h"
#include "SharedDataStore.h"
#include "ShortcutManager.h"
#include "ShortcutsSettingsView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

const std::uint16_t kLocks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

struct Grab {
    xcb_keycode_t keycode;
    std::uint16_t modifiers;
};

// The same four bindings as the page's, made by a client of its own.
class BareClient
{
public:
    BareClient()
    {
        m_c = xcb_connect(nullptr, nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_symbols = xcb_key_symbols_alloc(m_c);
    }
    ~BareClient()
    {
        xcb_key_symbols_free(m_symbols);
        xcb_disconnect(m_c);
    }
    bool ok() const { return !xcb_connection_has_error(m_c); }
    Grab grab(std::uint32_t keysym, std::uint16_t modifiers)
    {
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
        const Grab g{codes ? codes[0] : xcb_keycode_t(0), modifiers};
        std::free(codes);
        return g;
    }
    // A round trip: the server has handled every request sent before it.
    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }
    void release(const std::vector<Grab>& grabs)
    {
        for (const Grab& g : grabs)
            for (std::uint16_t lock : kLocks)
                xcb_ungrab_key(m_c, g.keycode, m_root, g.modifiers | lock);
        xcb_flush(m_c);
    }
    // Every grab sent, then all checked, as the page's registrar does; false on any refusal.
    bool take(const std::vector<Grab>& grabs)
    {
        std::vector<xcb_void_cookie_t> cookies;
        for (const Grab& g : grabs)
            for (std::uint16_t lock : kLocks)
                cookies.push_back(xcb_grab_key_checked(m_c, 1, m_root, g.modifiers | lock, g.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        bool all = true;
        for (auto cookie : cookies)
            if (xcb_generic_error_t* e = xcb_request_check(m_c, cookie)) {
                all = false;
                std::free(e);
            }
        return all;
    }

private:
    xcb_connection_t* m_c;
    xcb_window_t m_root;
    xcb_key_symbols_t* m_symbols;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs an X display (QT_QPA_PLATFORM=xcb)\n");
        return 2;
    }
    constexpr std::uint64_t shift = KeyCombo::shiftFlag, control = KeyCombo::controlFlag, command = KeyCombo::commandFlag;
    const KeyCombo k{40, command | shift}, j{38, command | shift};

    InMemoryPreferenceStore prefs;
    SharedDataStore store(prefs, Clock::system());
    store.markShortcutDefaultsSeeded();
    store.saveShortcut(KeyCombo{44, control | shift}, ShortcutAction::togglePopover);
    store.saveShortcut(k, ShortcutAction::refresh);
    store.saveShortcut(KeyCombo{30, control | shift}, ShortcutAction::openSettings);
    store.saveShortcut(KeyCombo{45, control | shift}, ShortcutAction::nextProfile);
    ShortcutManager manager(store, HotKeyRegistrar::createDefault());
    ShortcutsSettingsModel page(manager, store);

    BareClient bare;
    if (!bare.ok())
        return 2;
    // Requests of two clients are not ordered against each other: before the other client grabs
    // a key, the one letting it go waits until the server has handled its ungrabs.
    xcb_connection_t* qt = app.nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto syncQt = [qt] { std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr)); };
    const std::uint16_t cs = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT, ms = XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT;
    const std::vector<Grab> withK{bare.grab('/', cs), bare.grab('k', ms), bare.grab(']', cs), bare.grab('n', cs)};
    const std::vector<Grab> withJ{bare.grab('/', cs), bare.grab('j', ms), bare.grab(']', cs), bare.grab('n', cs)};

    std::vector<double> ours, theirs;
    int failures = 0;
    bool useJ = true;
    for (int block = 0; block < 10; ++block) {
        manager.startListening();
        for (int i = 0; i < 50; ++i, useJ = !useJ) {
            QElapsedTimer t;
            t.start();
            page.setCombo(ShortcutAction::refresh, useJ ? j : k);
            ours.push_back(t.nsecsElapsed() / 1e6);
            failures += int(manager.failedActions().size());
        }
        manager.stopListening();
        syncQt();
        bool holdsJ = false;
        failures += !bare.take(withK);
        for (int i = 0; i < 50; ++i) {
            QElapsedTimer t;
            t.start();
            bare.release(holdsJ ? withJ : withK);
            failures += !bare.take(holdsJ ? withK : withJ);
            theirs.push_back(t.nsecsElapsed() / 1e6);
            holdsJ = !holdsJ;
        }
        bare.release(holdsJ ? withJ : withK);
        bare.sync();
    }
    const double a = median(ours), b = median(theirs);
    std::printf("shortcut change on the page: median %.3f ms over %zu changes\n", a, ours.size());
    std::printf("bare xcb client, same grabs: median %.3f ms over %zu changes\n", b, theirs.size());
    std::printf("ratio %.2fx (goal <= 1.5x); page under 5 ms: %s; refused grabs: %d\n", b > 0 ? a / b : 0.0, a < 5 ? "yes" : "no", failures);
    return failures ? 1 : 0;
}
