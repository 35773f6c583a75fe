// The shortcuts page and a real shortcut manager on a virtual X server: recording a key, the
// grab that follows, clearing it and handing the key back to other clients.
#include "ui/VirtualDisplay.h"

#include <gtest/gtest.h>

namespace {

QProcessEnvironment holderBindings()
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("SL_HOTKEY_BINDINGS"), QStringLiteral("togglePopover=44:393216")); // ⌃⇧/
    return env;
}

// Whether another X client can grab ⌃⇧/ now: its registration line tells.
bool anotherClientGetsTheKey(const VirtualDisplay& x)
{
    DisplayClient other(x, QStringLiteral(SL_HOTKEY_PROBE), holderBindings());
    EXPECT_TRUE(other.waitFor(QStringLiteral("listening"))) << other.dump();
    const QStringList lines = other.lines();
    if (lines.contains(QString::fromUtf8("ShortcutManager: Failed to register hotkey ⌃⇧/, status=10")))
        return false;
    EXPECT_TRUE(lines.contains(QString::fromUtf8("ShortcutManager: Registered hotkey ⌃⇧/ for togglePopover (id=1)"))) << other.dump();
    return true;
}

} // namespace

TEST(ShortcutsOnX11, RecordGrabClearAndHandBack)
{
    VirtualDisplay x;
    ASSERT_FALSE(x.display.isEmpty());
    DisplayClient page(x, QStringLiteral(SL_SHORTCUTS_PAGE_PROBE));
    ASSERT_TRUE(page.waitFor(QStringLiteral("ready"))) << page.dump();
    {
        SCOPED_TRACE("the seeded rows");
        const QStringList lines = page.lines();
        EXPECT_TRUE(lines.contains(QString::fromUtf8("row togglePopover ⌃⇧/"))) << page.dump();
        EXPECT_TRUE(lines.contains(QString::fromUtf8("row openSettings ⌃⇧]")));
        EXPECT_TRUE(lines.contains(QStringLiteral("row refresh none")));
        EXPECT_FALSE(anotherClientGetsTheKey(x)) << "the page's manager holds ⌃⇧/";
    }
    {
        SCOPED_TRACE("Super+Shift+K recorded on refresh is stored and grabbed");
        page.send("record refresh");
        ASSERT_TRUE(page.waitFor(QStringLiteral("recording"))) << page.dump();
        // No window manager: the pointer over the window gives it the keyboard.
        ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("20"), QStringLiteral("20")}));
        ASSERT_TRUE(x.xdotool({QStringLiteral("key"), QStringLiteral("super+shift+k")}));
        ASSERT_TRUE(page.waitFor(QStringLiteral("changed refresh"))) << page.dump();
        page.send("stored refresh");
        ASSERT_TRUE(page.waitFor(QStringLiteral(R"(stored refresh {"keyCode":40,"modifierFlags":1179648})"))) << page.dump();

        ASSERT_TRUE(x.xdotool({QStringLiteral("key"), QStringLiteral("super+shift+k")}));
        ASSERT_TRUE(page.waitFor(QStringLiteral("refresh"))) << page.dump();
        // A later key that arrives proves nothing else came in between.
        ASSERT_TRUE(x.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+bracketright")}));
        ASSERT_TRUE(page.waitFor(QStringLiteral("openSettings")));
        EXPECT_EQ(page.lines().count(QStringLiteral("refresh")), 1);
    }
    {
        SCOPED_TRACE("a cleared key is let go");
        page.send("clear togglePopover");
        ASSERT_TRUE(page.waitFor(QStringLiteral("cleared togglePopover")));
        ASSERT_TRUE(x.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+slash")}));
        ASSERT_TRUE(x.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+bracketright")}));
        ASSERT_TRUE(page.waitFor(QStringLiteral("openSettings"), 2));
        EXPECT_EQ(page.lines().count(QStringLiteral("togglePopover")), 0);
        EXPECT_TRUE(anotherClientGetsTheKey(x));
    }
    {
        SCOPED_TRACE("all cleared");
        for (const QByteArray action : {"refresh", "openSettings", "nextProfile"}) {
            page.send("clear " + action);
            ASSERT_TRUE(page.waitFor(QStringLiteral("cleared ") + QString::fromLatin1(action)));
        }
        EXPECT_TRUE(page.waitFor(QStringLiteral("ShortcutManager: No shortcuts configured, skipping"))) << page.dump();
    }
}
