#include "DebugTabBar.h"

#include "DesignTokens.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTitlePoints = 11;
constexpr double kMinimumScale = 0.7;
constexpr int kPadH = 6;
constexpr int kPadV = 4;
constexpr int kInset = 3;
constexpr int kSpacing = 2;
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
    // Hinted text does not shrink in proportion to its size: step down from the proportional
    // size until the title really fits.
    const double smallest = kTitlePoints * kMinimumScale;
    for (double points = std::max(smallest, kTitlePoints * room / full); points > smallest; points -= 0.25)
        if (QFontMetricsF(titleFont(points)).horizontalAdvance(text()) <= room)
            return points;
    return smallest;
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
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (DebugTab tab : DebugTabs::allCases()) {
        auto* item = new DebugTabBarItem(tab, m_selection() == tab, [this, tab] {
            if (m_selection() != tab)
                m_selection.set(tab);
        }, this);
        m_items.append(item);
    }
    layoutItems();
}

QSize DebugTabBar::sizeHint() const
{
    int width = 2 * kInset + kSpacing * int(m_items.size() - 1);
    int height = 0;
    for (const DebugTabBarItem* item : m_items) {
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    return QSize(width, height + 2 * kInset);
}

QSize DebugTabBar::minimumSizeHint() const
{
    int width = 2 * kInset + kSpacing * int(m_items.size() - 1);
    for (const DebugTabBarItem* item : m_items)
        width += item->minimumSizeHint().width();
    return QSize(width, sizeHint().height());
}

void DebugTabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutItems();
}

void DebugTabBar::layoutItems()
{
    const qsizetype n = m_items.size();
    if (n == 0)
        return;
    const double inner = std::max(0, width() - 2 * kInset - kSpacing * int(n - 1));
    QList<double> natural;
    double total = 0;
    for (const DebugTabBarItem* item : m_items) {
        natural << item->sizeHint().width();
        total += natural.last();
    }
    QList<double> widths(n, 0);
    if (inner >= total) {
        // Equal shares, except that an item whose title needs more keeps its natural width.
        QList<bool> fixed(n, false);
        double left = inner;
        qsizetype free = n;
        for (bool changed = true; changed && free > 0;) {
            changed = false;
            for (qsizetype i = 0; i < n; ++i) {
                if (!fixed[i] && natural[i] > left / double(free)) {
                    fixed[i] = true;
                    widths[i] = natural[i];
                    left -= natural[i];
                    --free;
                    changed = true;
                }
            }
        }
        for (qsizetype i = 0; i < n; ++i)
            if (!fixed[i])
                widths[i] = left / double(free);
    } else {
        const double pads = 2.0 * kPadH * double(n);
        const double scale = total > pads ? std::max(0.0, inner - pads) / (total - pads) : 0;
        for (qsizetype i = 0; i < n; ++i)
            widths[i] = 2 * kPadH + (natural[i] - 2 * kPadH) * scale;
    }
    // Whole pixels, the rounding carried along so the row ends where it should.
    const int height = sizeHint().height() - 2 * kInset;
    double x = kInset;
    for (qsizetype i = 0; i < n; ++i) {
        const int left = int(std::lround(x));
        const int right = int(std::lround(x + widths[i]));
        m_items[i]->setGeometry(left, kInset, right - left, height);
        x += widths[i] + kSpacing;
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
    // A selected title is semibold, and needs a little more room.
    layoutItems();
}

void DebugTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, rect(), 6, SystemColors::withAlpha(SystemColors::label(), 0.06));
}
