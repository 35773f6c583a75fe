#include "HotKeyRegistrar.h"

#include "PortalHotKeyRegistrar.h"
#include "XcbHotKeyRegistrar.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QStringList>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <unordered_map>

namespace {

// Registers nothing: this session has no way to hold a global key.
class NoDisplayRegistrar final : public HotKeyRegistrar
{
public:
    Availability availability() const override { return Availability::unavailable; }
    void installHandler() override {}
    void removeHandler() override {}
    int registerHotKey(std::uint32_t, std::uint16_t, std::uint64_t) override { return noDisplayStatus; }
    void unregisterHotKey(std::uint32_t) override {}
};

// The keysym names of the keys a binding can have (xkbcommon's names).
QString keysymName(std::uint32_t keysym)
{
    if ((keysym >= 'a' && keysym <= 'z') || (keysym >= '0' && keysym <= '9'))
        return QString(QChar(char16_t(keysym)));
    static const std::unordered_map<std::uint32_t, const char*> names{
        {'=', "equal"}, {'-', "minus"}, {']', "bracketright"}, {'[', "bracketleft"}, {'\'', "apostrophe"},
        {';', "semicolon"}, {'\\', "backslash"}, {',', "comma"}, {'/', "slash"}, {'.', "period"}, {'`', "grave"},
        {' ', "space"}, {0xff0d, "Return"}, {0xff09, "Tab"}, {0xff08, "BackSpace"}, {0xff1b, "Escape"},
        {0xffff, "Delete"}, {0xff50, "Home"}, {0xff57, "End"}, {0xff55, "Prior"}, {0xff56, "Next"}, {0xff63, "Insert"},
        {0xff51, "Left"}, {0xff53, "Right"}, {0xff54, "Down"}, {0xff52, "Up"},
        {0xffae, "KP_Decimal"}, {0xffaa, "KP_Multiply"}, {0xffab, "KP_Add"}, {0xff7f, "Num_Lock"}, {0xffaf, "KP_Divide"},
        {0xff8d, "KP_Enter"}, {0xffad, "KP_Subtract"}, {0xffbd, "KP_Equal"},
    };
    if (keysym >= 0xffbe && keysym <= 0xffd1) // F1 … F20
        return QStringLiteral("F") + QString::number(keysym - 0xffbe + 1);
    if (keysym >= 0xffb0 && keysym <= 0xffb9) // keypad digits
        return QStringLiteral("KP_") + QString::number(keysym - 0xffb0);
    const auto it = names.find(keysym);
    return it == names.end() ? QString() : QString::fromLatin1(it->second);
}

} // namespace

std::uint32_t keysymForKeyCode(std::uint16_t keyCode)
{
    // Stored key codes (US ANSI positions) to the keysym of that key's unshifted symbol.
    static const std::unordered_map<std::uint16_t, std::uint32_t> table{
        {0, 'a'}, {1, 's'}, {2, 'd'}, {3, 'f'}, {4, 'h'}, {5, 'g'}, {6, 'z'}, {7, 'x'},
        {8, 'c'}, {9, 'v'}, {11, 'b'}, {12, 'q'}, {13, 'w'}, {14, 'e'}, {15, 'r'}, {16, 'y'},
        {17, 't'}, {31, 'o'}, {32, 'u'}, {34, 'i'}, {35, 'p'}, {37, 'l'}, {38, 'j'}, {40, 'k'},
        {45, 'n'}, {46, 'm'},
        {18, '1'}, {19, '2'}, {20, '3'}, {21, '4'}, {22, '6'}, {23, '5'}, {25, '9'}, {26, '7'},
        {28, '8'}, {29, '0'},
        {24, '='}, {27, '-'}, {30, ']'}, {33, '['}, {39, '\''}, {41, ';'}, {42, '\\'}, {43, ','},
        {44, '/'}, {47, '.'}, {50, '`'},
        {36, 0xff0d},  // Return
        {48, 0xff09},  // Tab
        {49, ' '},     // space
        {51, 0xff08},  // BackSpace (the Delete key)
        {53, 0xff1b},  // Escape
        {117, 0xffff}, // Delete (forward delete)
        {115, 0xff50}, {119, 0xff57}, {116, 0xff55}, {121, 0xff56}, // Home, End, Prior, Next
        {114, 0xff63}, // Insert (the Help key's position)
        {123, 0xff51}, {124, 0xff53}, {125, 0xff54}, {126, 0xff52}, // Left, Right, Down, Up
        {122, 0xffbe}, {120, 0xffbf}, {99, 0xffc0}, {118, 0xffc1}, {96, 0xffc2}, {97, 0xffc3},
        {98, 0xffc4}, {100, 0xffc5}, {101, 0xffc6}, {109, 0xffc7}, {103, 0xffc8}, {111, 0xffc9},
        {105, 0xffca}, {107, 0xffcb}, {113, 0xffcc}, {106, 0xffcd}, {64, 0xffce}, {79, 0xffcf},
        {80, 0xffd0}, {90, 0xffd1}, // F1 … F20
        {65, 0xffae}, {67, 0xffaa}, {69, 0xffab}, {71, 0xff7f}, {75, 0xffaf}, {76, 0xff8d},
        {78, 0xffad}, {81, 0xffbd}, {82, 0xffb0}, {83, 0xffb1}, {84, 0xffb2}, {85, 0xffb3},
        {86, 0xffb4}, {87, 0xffb5}, {88, 0xffb6}, {89, 0xffb7}, {91, 0xffb8}, {92, 0xffb9}, // keypad
    };
    auto it = table.find(keyCode);
    return it == table.end() ? 0 : it->second;
}

QString portalTrigger(std::uint16_t keyCode, std::uint64_t modifierFlags)
{
    const QString key = keysymName(keysymForKeyCode(keyCode));
    if (key.isEmpty())
        return {};
    QStringList parts;
    if (modifierFlags & (1u << 18))
        parts << QStringLiteral("CTRL");
    if (modifierFlags & (1u << 19))
        parts << QStringLiteral("ALT");
    if (modifierFlags & (1u << 17))
        parts << QStringLiteral("SHIFT");
    if (modifierFlags & (1u << 20))
        parts << QStringLiteral("LOGO");
    parts << key;
    return parts.join(QLatin1Char('+'));
}

std::unique_ptr<HotKeyRegistrar> HotKeyRegistrar::createDefault()
{
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const QString platform = gui ? QGuiApplication::platformName() : QString();
    // Offscreen and minimal runs have no desktop to bind keys with.
    if (!gui || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return std::make_unique<NoDisplayRegistrar>();
    auto* x11 = gui->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    std::uint32_t root = 0;
    if (connection) {
        const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        if (screens.rem)
            root = screens.data->root;
        else
            connection = nullptr;
    }
    // Under Wayland an X11 grab (through XWayland) only sees keys while an X11 window has the
    // focus, so the portal comes first there.
    const bool wayland = platform.startsWith(QLatin1String("wayland")) || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    if (connection && !wayland)
        return std::make_unique<XcbHotKeyRegistrar>(connection, root);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        return std::make_unique<PortalHotKeyRegistrar>(bus);
    if (connection)
        return std::make_unique<XcbHotKeyRegistrar>(connection, root);
    return std::make_unique<NoDisplayRegistrar>();
}
