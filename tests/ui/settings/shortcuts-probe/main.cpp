// The shortcuts page over a real shortcut manager on the display in DISPLAY, driven line by
// line from standard input, for the X11 tests:
//   record <action>   starts recording on the row's field ("recording" once it listens)
//   clear <action>    presses the row's clear button ("cleared <action>")
//   stored <action>   prints "stored <action> <the stored bytes, or none>"
// It prints every log line of the manager, "row <action> <the shown key, or none>" for each row, then
// "ready"; "changed <action>" after each change, and the action's name at each hot-key press.

#include "Clock.h"
#include "HotKeyRegistrar.h"
#include "InMemoryPreferenceStore.h"
#include "SettingsLog.h"
#include "SharedDataStore.h"
#include "ShortcutManager.h"
#include "ShortcutRecorderView.h"
#include "ShortcutsSettingsView.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {
void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SettingsLog::setSink([](const LogTapLine& line) { say(line.message); });

    InMemoryPreferenceStore prefs;
    SharedDataStore store(prefs, Clock::system());
    ShortcutManager manager(store, HotKeyRegistrar::createDefault());
    manager.onTogglePopover = [] { say(QStringLiteral("togglePopover")); };
    manager.onRefresh = [] { say(QStringLiteral("refresh")); };
    manager.onOpenSettings = [] { say(QStringLiteral("openSettings")); };
    manager.onNextProfile = [] { say(QStringLiteral("nextProfile")); };
    manager.startListening();

    ShortcutsSettingsView view(manager, store);
    QObject::connect(view.model(), &ShortcutsSettingsModel::comboChanged, [](ShortcutAction a) { say(QStringLiteral("changed ") + rawValue(a)); });
    view.resize(530, 700);
    view.show();
    view.activateWindow();
    const auto recorder = [&view](const QString& action) {
        QWidget* row = view.findChild<QWidget*>(QStringLiteral("shortcut_") + action);
        return row ? row->findChild<ShortcutRecorderView*>(QStringLiteral("recorder")) : nullptr;
    };
    for (const ShortcutAction a : ShortcutsSettingsModel::rows) {
        const auto combo = view.model()->combo(a); // what the row's field draws
        say(QStringLiteral("row %1 %2").arg(rawValue(a), combo ? combo->displayString() : QStringLiteral("none")));
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, n);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QStringList words = QString::fromUtf8(pending.left(end)).split(QLatin1Char(' '));
            pending.remove(0, end + 1);
            const QString command = words.value(0);
            const QString action = words.value(1);
            ShortcutRecorderView* r = recorder(action);
            if (!r) {
                say(QStringLiteral("unknown ") + action);
            } else if (command == QLatin1String("record")) {
                view.activateWindow();
                r->recordField()->click();
                say(r->isRecording() ? QStringLiteral("recording") : QStringLiteral("not recording"));
            } else if (command == QLatin1String("clear")) {
                r->clearButton()->click();
                say(QStringLiteral("cleared ") + action);
            } else if (command == QLatin1String("stored")) {
                const auto a = shortcutActionFromRawValue(action);
                const std::optional<QByteArray> bytes = prefs.data(SharedDataStore::shortcutKey(*a));
                say(QStringLiteral("stored %1 %2").arg(action, bytes ? QString::fromUtf8(*bytes) : QStringLiteral("none")));
            }
        }
    });
    say(QStringLiteral("ready"));
    return app.exec();
}
