#include "StatusImage.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>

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
    for (qreal ratio : devicePixelRatios)
        icon.addPixmap(QPixmap::fromImage(render(ratio)));
    return icon;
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
