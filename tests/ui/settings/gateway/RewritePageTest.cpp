#include "GatewayRewriteCredentialsModel.h"
#include "GatewayRewriteCredentialsView.h"
#include "GatewayRewriteRulesView.h"
#include "GatewayRewriteView.h"
#include "SettingsPages.h"

#include "GatewayTestSupport.h"

#include <QAccessible>

#include <gtest/gtest.h>

TEST(GatewayRewritePage, OpensOnRulesAndBuildsOnlyTheSelectedTab)
{
    GatewayWorld world;
    ASSERT_TRUE(writeFileBytes(world.bridge->overridePath(), R"({"h":"${secret:API_KEY}"})"));
    GatewayRewriteView page(world.services());
    page.resize(600, 700);
    page.show();
    EXPECT_EQ(labelText(&page, QStringLiteral("pageTitle")), QStringLiteral("Rewrite"));
    EXPECT_EQ(page.selectedTab(), GatewayRewriteTab::rules);
    EXPECT_TRUE(qobject_cast<GatewayRewriteRulesView*>(page.tabContent()));
    EXPECT_FALSE(page.findChild<GatewayRewriteCredentialsView*>());

    GatewayRewriteTabBarItem* rules = page.tabBar()->item(GatewayRewriteTab::rules);
    GatewayRewriteTabBarItem* secrets = page.tabBar()->item(GatewayRewriteTab::namedSecrets);
    EXPECT_EQ(secrets->toolTip(), QStringLiteral("Named Secrets"));
    click(secrets);
    EXPECT_EQ(page.selectedTab(), GatewayRewriteTab::namedSecrets);
    EXPECT_FALSE(page.findChild<GatewayRewriteRulesView*>());
    auto* credentials = qobject_cast<GatewayRewriteCredentialsView*>(page.tabContent());
    ASSERT_TRUE(credentials);
    EXPECT_EQ(secrets->itemBackground(), SettingsColors::primary());
    EXPECT_EQ(rules->itemBackground(), QColor(Qt::transparent));
    rules->setHovered(true);
    EXPECT_NE(rules->itemBackground(), QColor(Qt::transparent));
    rules->setHovered(false);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(secrets);
    ASSERT_TRUE(a11y);
    EXPECT_TRUE(a11y->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(rules)->state().selected);

    // Clicking the selected item changes nothing.
    click(secrets);
    EXPECT_EQ(page.tabContent(), credentials);

    // A draft typed and left behind is gone when the tab is shown again.
    ASSERT_TRUE(credentials->row(QStringLiteral("API_KEY")));
    typeInto(child<QLineEdit>(credentials->row(QStringLiteral("API_KEY")), QStringLiteral("secretField")), QStringLiteral("unsaved"));
    click(rules);
    ASSERT_TRUE(qobject_cast<GatewayRewriteRulesView*>(page.tabContent()));
    click(secrets);
    auto* again = qobject_cast<GatewayRewriteCredentialsView*>(page.tabContent());
    ASSERT_TRUE(again);
    EXPECT_EQ(child<QLineEdit>(again->row(QStringLiteral("API_KEY")), QStringLiteral("secretField"))->text(), QString());
    EXPECT_EQ(again->model()->draft(QStringLiteral("API_KEY")), QString());
}

TEST(GatewayRewritePage, TabItemsShareTheBarsWidthEqually)
{
    GatewayWorld world;
    GatewayRewriteView page(world.services());
    page.show();
    for (const int width : {600, 900}) {
        SCOPED_TRACE(width);
        page.resize(width, 600);
        ASSERT_TRUE(waitUntil([&] { return page.tabBar()->width() > width / 2; }));
        const QRect a = page.tabBar()->item(GatewayRewriteTab::rules)->geometry();
        const QRect b = page.tabBar()->item(GatewayRewriteTab::namedSecrets)->geometry();
        EXPECT_EQ(a.width(), b.width());
        EXPECT_GT(a.width(), page.tabBar()->width() / 2 - 10);
        EXPECT_LT(a.right(), b.left());
    }
}

TEST(GatewayRewritePage, TheSettingsWindowShowsItForItsSection)
{
    std::unique_ptr<QWidget> page(SettingsPages::makePage(SettingsSection::gatewayRewrite));
    EXPECT_TRUE(qobject_cast<GatewayRewriteView*>(page.get()));
}
