#pragma once

#include "MenuBarSeams.h"
#include "StatusImage.h"

#include <QColor>

#include <optional>
#include <utility>

// Lays the certificate-health badge over a finished status-item image. Every image passed
// through comes out 3 points wider, so an item keeps its width with and without a badge.
class MenuBarAttentionBadge
{
public:
    static constexpr double extraWidth = 3;
    static constexpr double badgeSize = 9;
    static QColor attentionColor() { return QColor::fromRgbF(0.92f, 0.42f, 0.10f); }
    static QColor resolvedColor() { return QColor::fromRgbF(0.85f, 0.65f, 0.10f); }

    static StatusImage apply(MenuBarBadgeState badge, const StatusImage& image);
    // Every drawn pixel takes the colour, keeping its coverage.
    static StatusImage tinted(const StatusImage& image, const QColor& color);
    // What a button shows: the image and whether it is still a template image.
    static std::pair<std::optional<StatusImage>, bool> presentation(const std::optional<StatusImage>& image, bool isTemplate,
                                                                    MenuBarBadgeState badge, const QColor& badgeTint);
};
