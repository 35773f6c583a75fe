#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

// A status-item image: a size in points and a drawing, rendered at whatever pixel ratio the
// panel uses. Drawings paint in points on a painter whose origin is the top-left corner.
class StatusImage
{
public:
    using Draw = std::function<void(QPainter&)>;

    StatusImage() = default;
    StatusImage(QSizeF size, Draw draw);

    bool isNull() const { return !m_draw; }
    QSizeF size() const { return m_size; }

    void draw(QPainter& painter) const;
    // Transparent background; points are pixels at ratio 1 (72 dpi), so text sizes are points.
    QImage render(qreal devicePixelRatio) const;
    QIcon icon(const QList<qreal>& devicePixelRatios) const;

    // A 72-dpi image of the given size in points, for drawing and measuring text.
    static QImage canvas(QSizeF size, qreal devicePixelRatio);

private:
    QSizeF m_size;
    std::shared_ptr<const Draw> m_draw;
};

// Coordinates as the images are specified: points, origin at the lower-left corner, y up.
struct FlippedCanvas {
    double height;

    QPointF pt(double x, double y) const { return {x, height - y}; }
    QRectF rect(double x, double y, double w, double h) const { return {x, height - y - h, w, h}; }
};

// The system font at a point size and weight, and text measured at 72 dpi.
QFont statusFont(double points, QFont::Weight weight);
QSizeF measureText(const QString& text, const QFont& font);
// Draws text whose bounding box has its lower-left corner at (x, y) in flipped coordinates.
void drawTextAt(QPainter& painter, const FlippedCanvas& canvas, double x, double y, const QString& text, const QFont& font,
                const QColor& color);
