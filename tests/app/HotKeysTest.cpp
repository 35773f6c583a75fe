#include "AppTestSupport.h"
#include "ui/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The probe's output so far, collected as it comes.
struct Probe {
    QProcess process;
    QByteArray out;

    Probe(const VirtualDisplay& x, const QString& bindings = {})
    {
        auto env = x.environment();
        if (!bindings.isEmpty())
            env.insert(QStringLiteral("SL_HOTKEY_BINDINGS"), bindings);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(SL_HOTKEY_PROBE), {});
    }
    ~Probe()
    {
        process.kill();
        process.waitForFinished();
    }
    QStringList lines()
    {
        out += process.readAllStandardOutput();
        return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool waitFor(const QString& line, int count = 1)
    {
        return waitUntil([&] { return lines().count(line) >= count; }, 10000);
    }
};

} // namespace

TEST(HotKeys, TheSeededPopoverShortcutFiresOnceAPressAlsoWithCapsLockOn)
{
    VirtualDisplay x;
    ASSERT_FALSE(x.display.isEmpty());
    Probe probe(x);
    ASSERT_TRUE(probe.waitFor(QStringLiteral("listening"))) << probe.lines().join(QLatin1Char('\n')).toStdString()
                                                          << probe.process.readAllStandardError().constData();
    const QStringList setup = probe.lines();
    EXPECT_TRUE(setup.contains(QString::fromUtf8("ShortcutManager: Registered hotkey ⌃⇧/ for togglePopover (id=1)")));
    EXPECT_TRUE(setup.contains(QString::fromUtf8("ShortcutManager: Registered hotkey ⌃⇧] for openSettings (id=2)")));
    EXPECT_TRUE(setup.contains(QString::fromUtf8("ShortcutManager: Started listening for 2 shortcut(s): togglePopover=⌃⇧/, openSettings=⌃⇧]")));

    x.key(QStringLiteral("ctrl+shift+slash"));
    ASSERT_TRUE(probe.waitFor(QStringLiteral("toggle")));
    EXPECT_TRUE(probe.lines().contains(QStringLiteral("ShortcutManager: Executing togglePopover")));

    x.key(QStringLiteral("Caps_Lock"));
    x.key(QStringLiteral("ctrl+shift+slash"));
    ASSERT_TRUE(probe.waitFor(QStringLiteral("toggle"), 2));
    x.key(QStringLiteral("Caps_Lock"));

    // Keys that are not bound, or bound with other modifiers, are not taken.
    x.key(QStringLiteral("ctrl+slash"));
    x.key(QStringLiteral("ctrl+shift+bracketright"));
    ASSERT_TRUE(probe.waitFor(QStringLiteral("settings")));
    EXPECT_EQ(probe.lines().count(QStringLiteral("toggle")), 2);
}

TEST(HotKeys, AKeyHeldByAnotherClientFailsWithTheXErrorAndTheNextBindingTakesId1)
{
    VirtualDisplay x;
    ASSERT_FALSE(x.display.isEmpty());
    Probe holder(x, QStringLiteral("togglePopover=44:393216"));
    ASSERT_TRUE(holder.waitFor(QStringLiteral("listening")));

    Probe ours(x);
    ASSERT_TRUE(ours.waitFor(QStringLiteral("listening")));
    const QStringList lines = ours.lines();
    EXPECT_TRUE(lines.contains(QString::fromUtf8("ShortcutManager: Failed to register hotkey ⌃⇧/, status=10"))) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QString::fromUtf8("ShortcutManager: Registered hotkey ⌃⇧] for openSettings (id=1)")));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("ShortcutManager: Started listening for 2 shortcut(s): togglePopover=⌃⇧/, openSettings=⌃⇧]")));

    // The key still works for the client that holds it.
    x.key(QStringLiteral("ctrl+shift+slash"));
    ASSERT_TRUE(holder.waitFor(QStringLiteral("toggle")));
    EXPECT_FALSE(ours.lines().contains(QStringLiteral("toggle")));
}

TEST(HotKeys, WithoutADesktopToHoldKeysOneLineSaysSoAndNoKeyFails)
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(SL_HOTKEY_PROBE), {});
    ASSERT_TRUE(waitUntil([&] { return process.canReadLine() && process.peek(1 << 16).contains("listening"); }));
    const QByteArray out = process.readAllStandardOutput();
    process.kill();
    process.waitForFinished();
    EXPECT_TRUE(out.contains("ShortcutManager: Global shortcuts are not available in this session; 2 shortcut(s) kept for when they are"))
        << out.constData();
    EXPECT_FALSE(out.contains("Failed to register hotkey")) << "no error per key";
}
