#include "AppTestSupport.h"
#include "MenuBarStandIn.h"

#include "QuitReason.h"
#include "ShortcutManager.h"

#include <QAction>

#include <gtest/gtest.h>

TEST(MenuBarStandIn, OneTrayIconWhoseQuitRecordsTheUserAsTheReason)
{
    TempHome home;
    home.useForThisProcess();
    ASSERT_TRUE(installEnglishTexts());
    QuitReason::clearPending();
    MenuBarStandIn menuBar;
    menuBar.setup();
    ASSERT_TRUE(menuBar.trayIcon());
    EXPECT_FALSE(menuBar.trayIcon()->icon().isNull()) << "the logo";
    EXPECT_TRUE(ShortcutManager::shared().isListening()) << "the set-up registers the shortcuts";
    auto* quit = menuBar.menu()->findChild<QAction*>(QStringLiteral("quitAction"));
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->text(), QStringLiteral("Quit Spendlark"));

    menuBar.setup(); // a retry reuses the icon
    EXPECT_EQ(menuBar.menu()->actions().size(), 1);

    quit->trigger();
    EXPECT_EQ(QuitReason::pending(), QuitReason::user);
    QuitReason::clearPending();

    menuBar.cleanup();
    EXPECT_FALSE(menuBar.trayIcon());
    EXPECT_FALSE(ShortcutManager::shared().isListening());
}
