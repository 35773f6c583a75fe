// The settings window's Debug section builds the Debug Tools page on its Init tab.
#include "DebugDashboardView.h"
#include "DebugInitStatusView.h"
#include "DebugNetworkLogView.h"
#include "DebugTabBar.h"
#include "SettingsPages.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

TEST(DebugReachTest, TheDebugSectionOpensTheDebugToolsPageOnInit)
{
    std::unique_ptr<QWidget> page(SettingsPages::makePage(SettingsSection::debug));
    auto* dashboard = qobject_cast<DebugDashboardView*>(page.get());
    ASSERT_TRUE(dashboard);
    EXPECT_EQ(dashboard->model()->selectedTab(), DebugTab::initStatus);
    EXPECT_TRUE(qobject_cast<DebugInitStatusView*>(dashboard->currentTabView()));
}

TEST(DebugReachTest, TheNetworkLogTabIsOneClickAwayOnTheDebugPage)
{
    std::unique_ptr<QWidget> page(SettingsPages::makePage(SettingsSection::debug));
    auto* dashboard = qobject_cast<DebugDashboardView*>(page.get());
    ASSERT_TRUE(dashboard);
    auto* item = dashboard->findChild<QWidget*>(QStringLiteral("debugTab_networkLog"));
    ASSERT_TRUE(item);
    QTest::mouseClick(item, Qt::LeftButton);
    EXPECT_EQ(dashboard->model()->selectedTab(), DebugTab::networkLog);
    EXPECT_TRUE(qobject_cast<DebugNetworkLogView*>(dashboard->currentTabView()));
}
