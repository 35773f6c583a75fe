#pragma once

#include <QLayout>
#include <QList>
#include <QSizeF>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <optional>

// Lays its items out in rows, left to right, wrapping to a new row when the next item would
// pass the width; items keep their own (ideal) size and share the top edge of their row.
class FlowLayout : public QLayout
{
    Q_OBJECT
public:
    explicit FlowLayout(double spacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    double flowSpacing() const { return m_spacing; }
    // Rows wrap at this width even when the layout is given more; the items keep to its left.
    void setWrapWidth(int width) { m_wrapWidth = width; }

    // The measure: the size the items need when `width` is available (none: unlimited). The
    // reported width includes one spacing after the last item of the widest row.
    static QSizeF sizeThatFits(const QList<QSizeF>& itemSizes, std::optional<double> width, double spacing);
    // The top-left corners of the items placed inside `bounds`.
    static QList<QPointF> place(const QList<QSizeF>& itemSizes, const QRectF& bounds, double spacing);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& rect) override;

private:
    QList<QSizeF> itemSizes() const;

    int wrapped(int width) const { return m_wrapWidth ? std::min(width, *m_wrapWidth) : width; }

    QList<QLayoutItem*> m_items;
    double m_spacing;
    std::optional<int> m_wrapWidth;
};
