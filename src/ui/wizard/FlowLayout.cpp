#include "FlowLayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

FlowLayout::FlowLayout(double spacing, QWidget* parent)
    : QLayout(parent)
    , m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

QSizeF FlowLayout::sizeThatFits(const QList<QSizeF>& sizes, std::optional<double> width, double s)
{
    const double available = width.value_or(std::numeric_limits<double>::infinity());
    double x = 0, y = 0, rowHeight = 0, widest = 0;
    for (const QSizeF& size : sizes) {
        if (x + size.width() > available && x > 0) {
            y += rowHeight + s;
            x = 0;
            rowHeight = 0;
        }
        x += size.width() + s;
        rowHeight = std::max(rowHeight, size.height());
        widest = std::max(widest, x);
    }
    return {widest, y + rowHeight};
}

QList<QPointF> FlowLayout::place(const QList<QSizeF>& sizes, const QRectF& bounds, double s)
{
    QList<QPointF> origins;
    double x = bounds.left(), y = bounds.top(), rowHeight = 0;
    for (const QSizeF& size : sizes) {
        if (x + size.width() > bounds.right() && x > bounds.left()) {
            x = bounds.left();
            y += rowHeight + s;
            rowHeight = 0;
        }
        origins << QPointF(x, y);
        x += size.width() + s;
        rowHeight = std::max(rowHeight, size.height());
    }
    return origins;
}

void FlowLayout::addItem(QLayoutItem* item) { m_items << item; }

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

QList<QSizeF> FlowLayout::itemSizes() const
{
    QList<QSizeF> sizes;
    for (QLayoutItem* item : m_items)
        sizes << QSizeF(item->sizeHint());
    return sizes;
}

QSize FlowLayout::sizeHint() const
{
    return sizeThatFits(itemSizes(), m_wrapWidth ? std::optional<double>(*m_wrapWidth) : std::nullopt, m_spacing).toSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize widest;
    for (QLayoutItem* item : m_items)
        widest = widest.expandedTo(item->sizeHint());
    return widest;
}

int FlowLayout::heightForWidth(int width) const { return int(std::ceil(sizeThatFits(itemSizes(), double(wrapped(width)), m_spacing).height())); }

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // QRect's right() is one short of the edge; the bounds end at the edge.
    const QRectF bounds(rect.x(), rect.y(), wrapped(rect.width()), rect.height());
    const QList<QSizeF> sizes = itemSizes();
    const QList<QPointF> origins = place(sizes, bounds, m_spacing);
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->setGeometry(QRect(origins[i].toPoint(), sizes[i].toSize()));
}
