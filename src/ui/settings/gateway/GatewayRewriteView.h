#pragma once

#include "Binding.h"
#include "GatewayRewriteServices.h"
#include "KitWidgets.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

// The tabs of the Rewrite page, in bar order.
enum class GatewayRewriteTab { rules, namedSecrets };

namespace GatewayRewriteTabs {
QList<GatewayRewriteTab> allCases();
QString rawValue(GatewayRewriteTab tab); // also its id
std::optional<GatewayRewriteTab> fromRawValue(const QString& raw);
QString title(GatewayRewriteTab tab);
} // namespace GatewayRewriteTabs

// One item of the tab bar: the title on a rounded face, accent-filled while selected.
class GatewayRewriteTabBarItem : public KitButton
{
    Q_OBJECT
public:
    GatewayRewriteTabBarItem(GatewayRewriteTab tab, bool isSelected, std::function<void()> action, QWidget* parent = nullptr);

    GatewayRewriteTab tab() const { return m_tab; }
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);
    // The fill behind the title.
    QColor itemBackground() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}

private:
    GatewayRewriteTab m_tab;
};

// The two-item bar, one segmented control whose items share its width equally.
class GatewayRewriteTabBar : public QWidget
{
    Q_OBJECT
public:
    explicit GatewayRewriteTabBar(Binding<GatewayRewriteTab> selection, QWidget* parent = nullptr);

    GatewayRewriteTabBarItem* item(GatewayRewriteTab tab) const;
    // Shows the bound selection again.
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutItems();

    Binding<GatewayRewriteTab> m_selection;
    QList<GatewayRewriteTabBarItem*> m_items;
};

// The Rewrite page: header, tab bar and the selected tab, the only one that exists.
class GatewayRewriteView : public QWidget
{
    Q_OBJECT
public:
    explicit GatewayRewriteView(QWidget* parent = nullptr);
    explicit GatewayRewriteView(GatewayRewriteServices services, QWidget* parent = nullptr);

    GatewayRewriteTab selectedTab() const { return m_selectedTab; }
    void setSelectedTab(GatewayRewriteTab tab);
    GatewayRewriteTabBar* tabBar() const { return m_tabBar; }
    QWidget* tabContent() const { return m_content; }

private:
    void showTab();

    GatewayRewriteServices m_services;
    GatewayRewriteTab m_selectedTab = GatewayRewriteTab::rules;
    GatewayRewriteTabBar* m_tabBar = nullptr;
    QWidget* m_holder = nullptr;
    QWidget* m_content = nullptr;
};
