#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QPainter;

// A status-item image: a size in points and a drawing, rendered at whatever pixel ratio the
// panel uses. Drawings paint in points on a painter whose origin is the top-left corner.
class StatusImage
{
public:
    using Draw = std::function<void(QPainter&)>;

    // Draws the item into a square of `side` points: the tray's own slot.
    using SquareDraw = std::function<void(QPainter&, double side)>;

    StatusImage() = default;
    StatusImage(QSizeF size, Draw draw);

    bool isNull() const { return !m_draw; }
    QSizeF size() const { return m_size; }

    void draw(QPainter& painter) const;
    // Transparent background; points are pixels at ratio 1 (72 dpi), so text sizes are points.
    QImage render(qreal devicePixelRatio) const;
    // With a square drawing: one pixmap per tray slot size and ratio, each drawn for its size;
    // else the wide drawing at each ratio, for the tray to scale.
    QIcon icon(const QList<qreal>& devicePixelRatios) const;

    // Trays give square slots (XEmbed ones always): a wide picture scaled into one cannot be
    // read, so an item says how it looks in a square of any size.
    StatusImage withSquare(SquareDraw square) const;
    bool hasSquare() const { return bool(m_square); }
    void drawSquare(QPainter& painter, double side) const;
    QImage renderSquare(double side, qreal devicePixelRatio) const;
    // The slot sizes in points a tray asks for.
    static const QList<int>& traySizes();

    // The full figures the image stands for (the item's tooltip); empty when it has none.
    QString figures() const { return m_figures; }
    StatusImage withFigures(const QString& figures) const;

    // A 72-dpi image of the given size in points, for drawing and measuring text.
    static QImage canvas(QSizeF size, qreal devicePixelRatio);

private:
    QSizeF m_size;
    std::shared_ptr<const Draw> m_draw;
    std::shared_ptr<const SquareDraw> m_square;
    QString m_figures;
};

// A figure made to be read in a square tray slot: the text as large as the slot allows (the
// first of `texts` that fits at a readable size, else the last one shrunk to fit), and under
// it a gauge filled to `gauge` percent when there is one and room for it.
struct SquareFigure {
    QStringList texts;
    QColor textColor;
    std::optional<double> gauge;
    QColor gaugeColor;
    QColor trackColor;

    void draw(QPainter& painter, double side) const;
    // The text drawn and its size in points, for a slot of `side` points.
    std::pair<QString, double> fit(double side, bool withGauge) const;
    static constexpr double readablePoints = 8;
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
