#include "StatusImage.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// 72 dots per inch: one point is one pixel at ratio 1.
constexpr int kDotsPerMeter = 2835;

} // namespace

StatusImage::StatusImage(QSizeF size, Draw draw)
    : m_size(size), m_draw(std::make_shared<const Draw>(std::move(draw)))
{
}

void StatusImage::draw(QPainter& painter) const
{
    if (m_draw)
        (*m_draw)(painter);
}

QImage StatusImage::canvas(QSizeF size, qreal devicePixelRatio)
{
    const QSize pixels(std::max(1, int(std::ceil(size.width() * devicePixelRatio - 1e-6))),
                       std::max(1, int(std::ceil(size.height() * devicePixelRatio - 1e-6))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

QImage StatusImage::render(qreal devicePixelRatio) const
{
    QImage image = canvas(m_size, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter);
    return image;
}

QIcon StatusImage::icon(const QList<qreal>& devicePixelRatios) const
{
    QIcon icon;
    if (m_square) {
        for (int side : traySizes())
            for (qreal ratio : devicePixelRatios)
                icon.addPixmap(QPixmap::fromImage(renderSquare(side, ratio)));
        return icon;
    }
    for (qreal ratio : devicePixelRatios)
        icon.addPixmap(QPixmap::fromImage(render(ratio)));
    return icon;
}

StatusImage StatusImage::withSquare(SquareDraw square) const
{
    StatusImage copy = *this;
    copy.m_square = square ? std::make_shared<const SquareDraw>(std::move(square)) : nullptr;
    return copy;
}

void StatusImage::drawSquare(QPainter& painter, double side) const
{
    if (m_square) {
        (*m_square)(painter, side);
        return;
    }
    // The wide drawing, scaled to the width and centred.
    if (!m_draw || m_size.isEmpty())
        return;
    const double scale = std::min(side / m_size.width(), side / m_size.height());
    painter.save();
    painter.translate((side - m_size.width() * scale) / 2, (side - m_size.height() * scale) / 2);
    painter.scale(scale, scale);
    (*m_draw)(painter);
    painter.restore();
}

QImage StatusImage::renderSquare(double side, qreal devicePixelRatio) const
{
    QImage image = canvas(QSizeF(side, side), devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawSquare(painter, side);
    return image;
}

const QList<int>& StatusImage::traySizes()
{
    static const QList<int> sizes{16, 22, 24, 32, 48};
    return sizes;
}

StatusImage StatusImage::withFigures(const QString& figures) const
{
    StatusImage copy = *this;
    copy.m_figures = figures;
    return copy;
}

namespace {

// The largest bold size at which the text is at most `width` wide and `height` high.
double fittingPoints(const QString& text, double width, double height)
{
    const QSizeF at10 = measureText(text, statusFont(10, QFont::Bold));
    if (at10.width() <= 0 || at10.height() <= 0)
        return 0;
    return std::min(10 * width / at10.width(), 10 * height / at10.height());
}

double gaugeHeight(double side) { return std::max(2.0, std::round(side * 0.14)); }

} // namespace

std::pair<QString, double> SquareFigure::fit(double side, bool withGauge) const
{
    if (texts.isEmpty())
        return {QString(), 0};
    const double width = side - 1;
    const double height = withGauge ? side - gaugeHeight(side) - 1 : side;
    // Text no taller than about two thirds of the slot: the figure, not a block of ink.
    const double cap = side * 0.62;
    for (const QString& text : texts) {
        const double points = std::min(cap, fittingPoints(text, width, height));
        if (points >= std::min(readablePoints, cap))
            return {text, points};
    }
    return {texts.last(), std::min(cap, fittingPoints(texts.last(), width, height))};
}

void SquareFigure::draw(QPainter& painter, double side) const
{
    // The gauge only where the figure stays readable beside it.
    bool withGauge = gauge.has_value();
    auto [text, points] = fit(side, withGauge);
    if (withGauge && points < std::min(readablePoints, side * 0.62)) {
        withGauge = false;
        std::tie(text, points) = fit(side, false);
    }
    const double barHeight = withGauge ? gaugeHeight(side) : 0;
    const double textArea = side - (withGauge ? barHeight + 1 : 0);
    painter.save();
    if (points > 0) {
        const QFont font = statusFont(points, QFont::Bold);
        painter.setFont(font);
        painter.setPen(textColor);
        painter.drawText(QRectF(0, 0, side, textArea), Qt::AlignCenter | Qt::TextDontClip, text);
    }
    if (withGauge) {
        const QRectF track(0.5, side - barHeight, side - 1, barHeight);
        const double radius = barHeight / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(trackColor);
        painter.drawRoundedRect(track, radius, radius);
        const double fill = std::clamp(std::isfinite(*gauge) ? *gauge : 0.0, 0.0, 100.0) / 100 * track.width();
        if (fill > 0.5) {
            painter.setBrush(gaugeColor);
            painter.drawRoundedRect(QRectF(track.left(), track.top(), fill, barHeight), radius, radius);
        }
    }
    painter.restore();
}

QFont statusFont(double points, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QSizeF measureText(const QString& text, const QFont& font)
{
    static const QImage device = StatusImage::canvas(QSizeF(1, 1), 1);
    const QFontMetricsF metrics(font, &device);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void drawTextAt(QPainter& painter, const FlippedCanvas& canvas, double x, double y, const QString& text, const QFont& font,
                const QColor& color)
{
    const QSizeF size = measureText(text, font);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(canvas.rect(x, y, size.width() + 1, size.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    painter.restore();
}
