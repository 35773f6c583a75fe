#include "MenuBarAttentionBadge.h"

#include "SymbolIcons.h"

#include <QPainter>

namespace {

void drawBadge(QPainter& p, MenuBarBadgeState badge, const QRectF& rect)
{
    if (badge == MenuBarBadgeState::none)
        return;
    const double size = rect.width();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(badge == MenuBarBadgeState::attention ? MenuBarAttentionBadge::attentionColor() : MenuBarAttentionBadge::resolvedColor());
    p.drawEllipse(rect);
    if (badge == MenuBarBadgeState::attention) {
        const QFont font = statusFont(7 * size / MenuBarAttentionBadge::badgeSize, QFont::Black);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(rect, Qt::AlignCenter | Qt::TextDontClip, QStringLiteral("!"));
    } else if (!SymbolIcons::themeName(QStringLiteral("bell.fill")).isEmpty()) {
        // Where the icon set has no bell, the resolved badge is the circle alone.
        const double inset = 0.2 * size;
        SymbolIcons::paint(p, rect.adjusted(inset, inset, -inset, -inset), QStringLiteral("bell.fill"), 0.62 * size, Qt::white);
    }
    p.restore();
}

} // namespace

StatusImage MenuBarAttentionBadge::apply(MenuBarBadgeState badge, const StatusImage& image)
{
    const QSizeF size(image.size().width() + extraWidth, image.size().height());
    StatusImage result = StatusImage(size, [badge, image, size](QPainter& p) {
        image.draw(p);
        const FlippedCanvas f{size.height()};
        drawBadge(p, badge, f.rect(size.width() - badgeSize, 0, badgeSize, badgeSize));
    }).withFigures(image.figures());
    if (!image.hasSquare())
        return result;
    // In a square slot the badge keeps its share of a 22-point slot, in the same corner.
    return result.withSquare([badge, image](QPainter& p, double side) {
        image.drawSquare(p, side);
        const double b = badgeSize * side / 22;
        drawBadge(p, badge, QRectF(side - b, side - b, b, b));
    });
}

namespace {

void drawTinted(QPainter& p, QSizeF size, const QColor& color, const std::function<void(QPainter&)>& draw)
{
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    QImage layer = StatusImage::canvas(size, ratio);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.setRenderHint(QPainter::TextAntialiasing);
        draw(lp);
        lp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QColor opaque = color;
        opaque.setAlphaF(1);
        lp.fillRect(QRectF(QPointF(0, 0), size), opaque);
    }
    p.drawImage(QRectF(QPointF(0, 0), size), layer);
}

} // namespace

StatusImage MenuBarAttentionBadge::tinted(const StatusImage& image, const QColor& color)
{
    StatusImage result = StatusImage(image.size(), [image, color](QPainter& p) {
        drawTinted(p, image.size(), color, [&image](QPainter& lp) { image.draw(lp); });
    }).withFigures(image.figures());
    if (!image.hasSquare())
        return result;
    return result.withSquare([image, color](QPainter& p, double side) {
        drawTinted(p, QSizeF(side, side), color, [&image, side](QPainter& lp) { image.drawSquare(lp, side); });
    });
}

std::pair<std::optional<StatusImage>, bool> MenuBarAttentionBadge::presentation(const std::optional<StatusImage>& image, bool isTemplate,
                                                                                 MenuBarBadgeState badge, const QColor& badgeTint)
{
    if (!image)
        return {std::nullopt, isTemplate};
    if (badge == MenuBarBadgeState::none)
        return {apply(MenuBarBadgeState::none, *image), isTemplate};
    const StatusImage base = isTemplate ? tinted(*image, badgeTint) : *image;
    return {apply(badge, base), false};
}
