#include "MenuBarAttentionBadge.h"

#include "SymbolIcons.h"

#include <QPainter>

StatusImage MenuBarAttentionBadge::apply(MenuBarBadgeState badge, const StatusImage& image)
{
    const QSizeF size(image.size().width() + extraWidth, image.size().height());
    return StatusImage(size, [badge, image, size](QPainter& p) {
        image.draw(p);
        if (badge == MenuBarBadgeState::none)
            return;
        const FlippedCanvas f{size.height()};
        const QRectF rect = f.rect(size.width() - badgeSize, 0, badgeSize, badgeSize);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(badge == MenuBarBadgeState::attention ? attentionColor() : resolvedColor());
        p.drawEllipse(rect);
        if (badge == MenuBarBadgeState::attention) {
            const QFont font = statusFont(7, QFont::Black);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(rect, Qt::AlignCenter | Qt::TextDontClip, QStringLiteral("!"));
        } else if (!SymbolIcons::themeName(QStringLiteral("bell.fill")).isEmpty()) {
            // Where the icon set has no bell, the resolved badge is the circle alone.
            const double inset = 0.2 * badgeSize;
            SymbolIcons::paint(p, rect.adjusted(inset, inset, -inset, -inset), QStringLiteral("bell.fill"), 0.62 * badgeSize,
                               Qt::white);
        }
        p.restore();
    });
}

StatusImage MenuBarAttentionBadge::tinted(const StatusImage& image, const QColor& color)
{
    return StatusImage(image.size(), [image, color](QPainter& p) {
        const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        QImage layer = StatusImage::canvas(image.size(), ratio);
        {
            QPainter lp(&layer);
            lp.setRenderHint(QPainter::Antialiasing);
            lp.setRenderHint(QPainter::TextAntialiasing);
            image.draw(lp);
            lp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            QColor opaque = color;
            opaque.setAlphaF(1);
            lp.fillRect(QRectF(QPointF(0, 0), image.size()), opaque);
        }
        p.drawImage(QRectF(QPointF(0, 0), image.size()), layer);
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
