#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// The symbol names the views use, each mapped to a freedesktop "-symbolic" icon of the
// desktop's theme, with a bundled SVG of ours (resources/icons/<symbol>.svg) as fallback.
// Icons are always drawn tinted with the colour the view asks for.
class SymbolIcons
{
public:
    // Every symbol name in the table, in table order.
    static QStringList names();
    // The freedesktop icon name for a symbol ("" for a name not in the table).
    static QString themeName(const QString& symbol);
    // The bundled fallback file (a Qt resource path).
    static QString fallbackPath(const QString& symbol);

    // The theme's icon when the theme has it, else the bundled one.
    static QIcon icon(const QString& symbol);
    // The icon at `points` (square), tinted with `color`, for a device pixel ratio.
    static QPixmap pixmap(const QString& symbol, double points, const QColor& color, qreal devicePixelRatio = 1.0);
    // Draws the tinted icon centred in `rect`, `points` big.
    static void paint(QPainter& painter, const QRectF& rect, const QString& symbol, double points, const QColor& color);
};
