#include "GatewayRewriteView.h"

#include "DesignTokens.h"
#include "GatewayRewriteCredentialsView.h"
#include "GatewayRewriteRulesView.h"
#include "SettingsComponents.h"
#include "AppPageSupport.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kBarPadding = 3;
constexpr int kItemSpacing = 3;
constexpr double kBarRadius = 8;
constexpr double kItemRadius = 6;

} // namespace

QList<GatewayRewriteTab> GatewayRewriteTabs::allCases() { return {GatewayRewriteTab::rules, GatewayRewriteTab::namedSecrets}; }

QString GatewayRewriteTabs::rawValue(GatewayRewriteTab tab)
{
    switch (tab) {
    case GatewayRewriteTab::rules: return QStringLiteral("rules");
    case GatewayRewriteTab::namedSecrets: return QStringLiteral("namedSecrets");
    }
    return {};
}

std::optional<GatewayRewriteTab> GatewayRewriteTabs::fromRawValue(const QString& raw)
{
    for (const GatewayRewriteTab tab : allCases())
        if (rawValue(tab) == raw)
            return tab;
    return std::nullopt;
}

QString GatewayRewriteTabs::title(GatewayRewriteTab tab)
{
    switch (tab) {
    //% "Rules"
    case GatewayRewriteTab::rules: return qtTrId("gateway.tab.rules");
    //% "Named Secrets"
    case GatewayRewriteTab::namedSecrets: return qtTrId("gateway.secrets.title");
    }
    return {};
}

GatewayRewriteTabBarItem::GatewayRewriteTabBarItem(GatewayRewriteTab tab, bool isSelected, std::function<void()> action, QWidget* parent)
    : KitButton(parent)
    , m_tab(tab)
{
    setObjectName(QStringLiteral("tab_") + GatewayRewriteTabs::rawValue(tab));
    setText(GatewayRewriteTabs::title(tab));
    setToolTip(text());
    setCheckable(true);
    setChecked(isSelected);
    setAccessibleRole(QAccessible::PageTab);
    setFont(DesignTokens::Typography::body());
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
    connect(this, &KitButton::hoveredChanged, this, [this] { update(); });
}

void GatewayRewriteTabBarItem::setSelected(bool selected)
{
    if (selected == isChecked())
        return;
    setChecked(selected);
    update();
}

QColor GatewayRewriteTabBarItem::itemBackground() const
{
    if (isSelected())
        return SettingsColors::primary();
    if (isHovered())
        return SystemColors::withAlpha(SystemColors::label(), 0.10);
    return Qt::transparent;
}

QSize GatewayRewriteTabBarItem::sizeHint() const
{
    QFont f = font();
    f.setWeight(QFont::DemiBold);
    const QFontMetrics fm(f);
    return {fm.horizontalAdvance(text()) + 24, fm.height() + 12};
}

QSize GatewayRewriteTabBarItem::minimumSizeHint() const { return {24, sizeHint().height()}; }

void GatewayRewriteTabBarItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect());
    fillRounded(p, face, kItemRadius, itemBackground());
    QFont f = font();
    f.setWeight(isSelected() ? QFont::DemiBold : QFont::Normal);
    const QRectF textRect = face.adjusted(8, 0, -8, 0);
    // Shrinks a little before it is cut.
    QFontMetricsF fm(f);
    if (fm.horizontalAdvance(text()) > textRect.width()) {
        f.setPointSizeF(f.pointSizeF() * 0.9);
        fm = QFontMetricsF(f);
    }
    p.setFont(f);
    p.setPen(isSelected() ? QColor(Qt::white) : SystemColors::label());
    p.drawText(textRect, Qt::AlignCenter, fm.elidedText(text(), Qt::ElideRight, textRect.width()));
    paintFocusRing(p, face, kItemRadius);
}

GatewayRewriteTabBar::GatewayRewriteTabBar(Binding<GatewayRewriteTab> selection, QWidget* parent)
    : QWidget(parent)
    , m_selection(std::move(selection))
{
    setObjectName(QStringLiteral("GatewayRewriteTabBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const GatewayRewriteTab tab : GatewayRewriteTabs::allCases()) {
        auto* item = new GatewayRewriteTabBarItem(tab, m_selection() == tab, [this, tab] {
            if (m_selection() != tab)
                m_selection.set(tab);
            refresh();
        }, this);
        m_items << item;
    }
}

GatewayRewriteTabBarItem* GatewayRewriteTabBar::item(GatewayRewriteTab tab) const
{
    for (GatewayRewriteTabBarItem* i : m_items)
        if (i->tab() == tab)
            return i;
    return nullptr;
}

void GatewayRewriteTabBar::refresh()
{
    for (GatewayRewriteTabBarItem* i : m_items)
        i->setSelected(i->tab() == m_selection());
}

QSize GatewayRewriteTabBar::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const GatewayRewriteTabBarItem* i : m_items) {
        width = std::max(width, i->sizeHint().width());
        height = std::max(height, i->sizeHint().height());
    }
    return {int(m_items.size()) * width + (int(m_items.size()) - 1) * kItemSpacing + 2 * kBarPadding, height + 2 * kBarPadding};
}

QSize GatewayRewriteTabBar::minimumSizeHint() const
{
    return {int(m_items.size()) * 24 + 2 * kBarPadding, sizeHint().height()};
}

void GatewayRewriteTabBar::layoutItems()
{
    // Equal shares, whatever the titles: the bar reads as one segmented control.
    const int count = int(m_items.size());
    const int inner = width() - 2 * kBarPadding - (count - 1) * kItemSpacing;
    const int itemWidth = std::max(0, inner / count);
    const int itemHeight = height() - 2 * kBarPadding;
    for (int i = 0; i < count; ++i)
        m_items[i]->setGeometry(kBarPadding + i * (itemWidth + kItemSpacing), kBarPadding, itemWidth, itemHeight);
}

void GatewayRewriteTabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutItems();
}

void GatewayRewriteTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, QRectF(rect()), kBarRadius, SystemColors::withAlpha(SystemColors::label(), 0.05));
}

GatewayRewriteView::GatewayRewriteView(QWidget* parent)
    : GatewayRewriteView(GatewayRewriteServices::live(), parent)
{
}

GatewayRewriteView::GatewayRewriteView(GatewayRewriteServices services, QWidget* parent)
    : QWidget(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("GatewayRewriteView"));
    AppPageScaffold page(this);
    QWidget* column = page.columnWidget();
    page.column()->addWidget(new SettingsPageHeader(
        //% "Rewrite"
        qtTrId("gateway.title"),
        //% "Redirect matching AI provider traffic to a gateway you control, and manage the named secrets your rules reference."
        qtTrId("gateway.subtitle"),
        column));
    m_tabBar = new GatewayRewriteTabBar(
        Binding<GatewayRewriteTab>{[this] { return m_selectedTab; }, [this](const GatewayRewriteTab& tab) { setSelectedTab(tab); }}, column);
    page.column()->addWidget(m_tabBar);
    m_holder = new QWidget(column);
    auto* holderLayout = new QVBoxLayout(m_holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    page.column()->addWidget(m_holder);
    page.finish();
    showTab();
}

void GatewayRewriteView::setSelectedTab(GatewayRewriteTab tab)
{
    if (tab == m_selectedTab)
        return;
    m_selectedTab = tab;
    m_tabBar->refresh();
    showTab();
}

void GatewayRewriteView::showTab()
{
    if (m_content) {
        // Gone at once: its observers stop and a stale callback finds nothing.
        m_holder->layout()->removeWidget(m_content);
        delete m_content;
        m_content = nullptr;
    }
    switch (m_selectedTab) {
    case GatewayRewriteTab::rules: m_content = new GatewayRewriteRulesView(m_services, m_holder); break;
    case GatewayRewriteTab::namedSecrets: m_content = new GatewayRewriteCredentialsView(m_services, m_holder); break;
    }
    m_holder->layout()->addWidget(m_content);
    if (m_holder->isVisible())
        m_content->show();
}
