#include "AppRoot.h"
#include "AppTestSupport.h"

#include "UpdateManager.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QWidget* updateWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("updateWindow"))
            return window;
    return nullptr;
}

} // namespace

// An idle start holds no update window; the first session that has something to show builds
// it, and it shows at once.
TEST(AppRootHub, TheUpdateWindowIsBuiltWhenTheUpdaterFirstHasSomethingToShow)
{
    TempHome home;
    home.useForThisProcess();
    AppRoot root;
    root.startUpdateWindow();
    root.startUpdateWindow();
    EXPECT_EQ(updateWindow(), nullptr);

    // This build has no update feed: a check the person asks for ends in a failure they see.
    UpdateManager::shared().checkForUpdates();
    QWidget* window = updateWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += w->objectName() == QStringLiteral("updateWindow");
    EXPECT_EQ(windows, 1);
}
