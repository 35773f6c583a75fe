// The shortcut manager on the display in DISPLAY, for the hot-key tests. Its bindings come from
// SL_HOTKEY_BINDINGS ("action=keyCode:modifierFlags,…"), else the seeded defaults. Every
// log line of the manager goes to standard output, then "listening"; each press of the popover
// shortcut prints "toggle", of the settings shortcut "settings".

#include "Clock.h"
#include "HotKeyRegistrar.h"
#include "InMemoryPreferenceStore.h"
#include "SettingsLog.h"
#include "SharedDataStore.h"
#include "ShortcutManager.h"

#include <QGuiApplication>

#include <cstdio>

namespace {
void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    SettingsLog::setSink([](const LogTapLine& line) { say(line.message); });

    InMemoryPreferenceStore prefs;
    SharedDataStore store(prefs, Clock::system());
    if (qEnvironmentVariableIsSet("SL_HOTKEY_BINDINGS")) {
        store.markShortcutDefaultsSeeded();
        for (const QString& binding : qEnvironmentVariable("SL_HOTKEY_BINDINGS").split(QLatin1Char(','))) {
            const auto parts = binding.split(QLatin1Char('='));
            const auto combo = parts.value(1).split(QLatin1Char(':'));
            if (auto action = shortcutActionFromRawValue(parts.value(0)))
                store.saveShortcut(KeyCombo{std::uint16_t(combo.value(0).toUInt()), combo.value(1).toULongLong()}, *action);
        }
    }
    ShortcutManager manager(store, HotKeyRegistrar::createDefault());
    manager.onTogglePopover = [] { say(QStringLiteral("toggle")); };
    manager.onOpenSettings = [] { say(QStringLiteral("settings")); };
    manager.startListening();
    say(QStringLiteral("listening"));
    return app.exec();
}
