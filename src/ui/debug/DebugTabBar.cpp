#include "DebugTabBar.h"

#include "DesignTokens.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

namespace {
constexpr double kTitlePoints = 11;
constexpr double kMinimumScale = 0.7;
constexpr int kPadH = 6;
constexpr int kPadV = 4;
} // namespace

DebugTabBarItem::DebugTabBarItem(DebugTab tab, bool isSelected, std::function<void()> action, QWidget* parent)
    : KitButton(parent)
    , m_tab(tab)
    , m_isSelected(isSelected)
{
    // The role first: an assistive technology may ask for the item as soon as it has a text.
    setAccessibleRole(QAccessible::PageTab);
    setObjectName(QStringLiteral("debugTab_") + DebugTabs::rawValue(tab));
    setCheckable(true);
    setChecked(isSelected);
    setText(DebugTabs::title(tab));
    setToolTip(DebugTabs::title(tab));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
        // The cell is a plain button: it shows the binding, never a toggled state of its own.
        setChecked(m_isSelected);
        if (action)
            action();
    });
    connect(this, &KitButton::hoveredChanged, this, qOverload<>(&QWidget::update));
}

void DebugTabBarItem::setSelected(bool selected)
{
    m_isSelected = selected;
    setChecked(selected);
    update();
}

QColor DebugTabBarItem::itemBackground(bool isSelected, bool isHovered)
{
    if (isSelected)
        return SettingsColors::primary();
    if (isHovered)
        return SystemColors::withAlpha(SystemColors::label(), 0.08);
    return Qt::transparent;
}

QFont DebugTabBarItem::titleFont(double points) const
{
    return kitFont(points, m_isSelected ? QFont::DemiBold : QFont::Normal);
}

double DebugTabBarItem::titlePointSize(int width) const
{
    const double room = width - 2 * kPadH;
    const double full = QFontMetricsF(titleFont(kTitlePoints)).horizontalAdvance(text());
    if (full <= room || full <= 0)
        return kTitlePoints;
    return kTitlePoints * std::max(kMinimumScale, room / full);
}

QSize DebugTabBarItem::sizeHint() const
{
    const QFontMetricsF fm(titleFont(kTitlePoints));
    return QSize(int(std::ceil(fm.horizontalAdvance(text()))) + 2 * kPadH, int(std::ceil(fm.height())) + 2 * kPadV);
}

QSize DebugTabBarItem::minimumSizeHint() const { return QSize(2 * kPadH, sizeHint().height()); }

void DebugTabBarItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cell = rect();
    const QColor fill = itemBackground(m_isSelected, isHovered());
    if (fill.alpha() > 0)
        fillRounded(p, cell, 4, fill);
    const QFont font = titleFont(titlePointSize(width()));
    p.setFont(font);
    p.setPen(m_isSelected ? QColor(Qt::white) : SystemColors::label());
    const QRectF textRect = cell.adjusted(kPadH, kPadV, -kPadH, -kPadV);
    const QString shown = QFontMetricsF(font).elidedText(text(), Qt::ElideRight, textRect.width());
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, shown);
    if (hasFocus())
        paintFocusRing(p, cell, 4);
}

DebugTabBar::DebugTabBar(Binding<DebugTab> selection, QWidget* parent)
    : QWidget(parent)
    , m_selection(std::move(selection))
{
    setObjectName(QStringLiteral("debugTabBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(2);
    for (DebugTab tab : DebugTabs::allCases()) {
        auto* item = new DebugTabBarItem(tab, m_selection() == tab, [this, tab] {
            if (m_selection() != tab)
                m_selection.set(tab);
        }, this);
        m_items.append(item);
        row->addWidget(item, 1);
    }
}

DebugTabBarItem* DebugTabBar::item(DebugTab tab) const
{
    for (DebugTabBarItem* item : m_items)
        if (item->tab() == tab)
            return item;
    return nullptr;
}

void DebugTabBar::sync()
{
    const DebugTab selected = m_selection();
    for (DebugTabBarItem* item : m_items)
        item->setSelected(item->tab() == selected);
}

void DebugTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, rect(), 6, SystemColors::withAlpha(SystemColors::label(), 0.06));
}
