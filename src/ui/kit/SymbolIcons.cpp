#include "SymbolIcons.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <cmath>
#include <utility>

namespace {

// Symbol name -> freedesktop icon name. Page issues extend the table.
constexpr std::array<std::pair<const char*, const char*>, 83> kTable{{
    {"key.fill", "dialog-password-symbolic"},
    {"dollarsign.circle.fill", "money-symbolic"},
    {"terminal.fill", "utilities-terminal-symbolic"},
    {"bubble.left.and.text.bubble.right.fill", "user-available-symbolic"},
    {"bubble.left.and.text.bubble.right", "user-available-symbolic"},
    {"cloud.fill", "weather-overcast-symbolic"},
    {"paintbrush.fill", "applications-graphics-symbolic"},
    {"gearshape.fill", "emblem-system-symbolic"},
    {"gearshape.2.fill", "preferences-system-symbolic"},
    {"person.text.rectangle", "contact-new-symbolic"},
    {"lock.shield", "security-high-symbolic"},
    {"chart.bar.xaxis", "x-office-spreadsheet-symbolic"},
    {"arrow.triangle.swap", "media-playlist-repeat-symbolic"},
    {"person.2.fill", "system-users-symbolic"},
    {"globe", "preferences-desktop-locale-symbolic"},
    {"chevron.left.forwardslash.chevron.right", "text-x-script-symbolic"},
    {"keyboard", "input-keyboard-symbolic"},
    {"arrow.down.circle.fill", "software-update-available-symbolic"},
    {"iphone", "phone-symbolic"},
    {"rectangle.topthird.inset.filled", "view-app-grid-symbolic"},
    {"ladybug.fill", "applications-engineering-symbolic"},
    {"info.circle.fill", "help-about-symbolic"},
    {"xmark", "window-close-symbolic"},
    {"minus", "window-minimize-symbolic"},
    {"plus", "list-add-symbolic"},
    {"power", "system-shutdown-symbolic"},
    {"checkmark.seal.fill", "emblem-ok-symbolic"},
    {"xmark.circle.fill", "edit-clear-symbolic"},
    {"clock.fill", "alarm-symbolic"},
    {"calendar.badge.clock", "x-office-calendar-symbolic"},
    {"chart.bar.fill", "power-profile-performance-symbolic"},
    {"checkmark.square.fill", "checkbox-checked-symbolic"},
    {"square", "checkbox-symbolic"},
    {"clock.arrow.circlepath", "document-open-recent-symbolic"},
    {"chart.bar", "org.gnome.Settings-about-symbolic"},
    {"chart.line.uptrend.xyaxis", "utilities-system-monitor-symbolic"},
    {"paperplane.fill", "mail-send-symbolic"},
    {"heart.fill", "emblem-favorite-symbolic"},
    {"star.fill", "starred-symbolic"},
    {"exclamationmark.triangle.fill", "dialog-warning-symbolic"},
    {"xmark.octagon.fill", "dialog-error-symbolic"},
    {"sparkles", "starred-symbolic"},
    {"chevron.right", "go-next-symbolic"},
    // The credential pages.
    {"checkmark", "object-select-symbolic"},
    {"checkmark.circle", "emblem-ok-symbolic"},
    {"checkmark.circle.fill", "emblem-ok-symbolic"},
    {"checkmark.shield", "security-high-symbolic"},
    {"key", "dialog-password-symbolic"},
    {"building.2", "network-workgroup-symbolic"},
    {"trash", "user-trash-symbolic"},
    {"clock", "appointment-soon-symbolic"},
    {"exclamationmark.circle.fill", "dialog-error-symbolic"},
    {"exclamationmark.triangle", "dialog-warning-symbolic"},
    {"chevron.left", "go-previous-symbolic"},
    {"person.crop.circle", "avatar-default-symbolic"},
    {"info.circle", "dialog-information-symbolic"},
    {"arrow.up.forward.app", "send-to-symbolic"},
    {"rectangle.portrait.and.arrow.right", "system-log-out-symbolic"},
    {"arrow.triangle.2.circlepath", "view-refresh-symbolic"},
    {"person.badge.key", "system-users-symbolic"},
    // The uninstaller window.
    {"network", "network-workgroup-symbolic"},
    {"folder", "folder-symbolic"},
    {"minus.circle", "list-remove-symbolic"},
    {"circle", "radio-symbolic"},
    // The popover.
    {"arrow.clockwise", "view-refresh-symbolic"},
    {"person.circle.fill", "avatar-default-symbolic"},
    {"plus.circle.fill", "list-add-symbolic"},
    {"exclamationmark.octagon.fill", "dialog-error-symbolic"},
    {"exclamationmark.icloud.fill", "network-error-symbolic"},
    {"key.slash", "dialog-password-symbolic"},
    {"pause.circle.fill", "media-playback-pause-symbolic"},
    {"ellipsis.circle", "view-more-horizontal-symbolic"},
    {"bell.fill", "preferences-system-notifications-symbolic"},
    // The debug page.
    {"archivebox", "package-x-generic-symbolic"},
    {"internaldrive", "drive-harddisk-symbolic"},
    {"arrow.uturn.up", "edit-redo-symbolic"},
    {"doc.text", "text-x-generic-symbolic"},
    {"lock.slash", "changes-allow-symbolic"},
    {"doc.text.magnifyingglass", "edit-find-symbolic"},
    {"link.circle", "insert-link-symbolic"},
    {"minus.circle.fill", "list-remove-symbolic"},
    {"play.fill", "media-playback-start-symbolic"},
    {"stop.fill", "media-playback-stop-symbolic"},
}};

QHash<QString, QString> themeNames()
{
    QHash<QString, QString> map;
    for (const auto& [symbol, name] : kTable)
        map.insert(QString::fromLatin1(symbol), QString::fromLatin1(name));
    return map;
}

const QHash<QString, QString>& table()
{
    static const QHash<QString, QString> map = themeNames();
    return map;
}

QImage render(const QString& symbol, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QString theme = SymbolIcons::themeName(symbol);
    QPainter p(&image);
    if (!theme.isEmpty() && QIcon::hasThemeIcon(theme)) {
        QIcon::fromTheme(theme).paint(&p, QRect(0, 0, pixels, pixels));
    } else {
        QSvgRenderer svg(SymbolIcons::fallbackPath(symbol));
        if (svg.isValid()) {
            QSizeF size = svg.defaultSize();
            size.scale(pixels, pixels, Qt::KeepAspectRatio);
            svg.render(&p, QRectF((pixels - size.width()) / 2, (pixels - size.height()) / 2, size.width(), size.height()));
        }
    }
    return image;
}

} // namespace

QStringList SymbolIcons::names()
{
    QStringList list;
    for (const auto& entry : kTable)
        list << QString::fromLatin1(entry.first);
    return list;
}

QString SymbolIcons::themeName(const QString& symbol) { return table().value(symbol); }

QString SymbolIcons::fallbackPath(const QString& symbol) { return QStringLiteral(":/icons/") + symbol + QStringLiteral(".svg"); }

QIcon SymbolIcons::icon(const QString& symbol)
{
    const QString theme = themeName(symbol);
    return QIcon::fromTheme(theme, QIcon(fallbackPath(symbol)));
}

QPixmap SymbolIcons::pixmap(const QString& symbol, double points, const QColor& color, qreal devicePixelRatio)
{
    const int pixels = std::max(1, int(std::ceil(points * devicePixelRatio)));
    // Views draw the same few icons on every paint: keep the tinted results.
    static QHash<QString, QPixmap> cache;
    const QString key = symbol + QLatin1Char('|') + QString::number(pixels) + QLatin1Char('|')
        + QString::number(color.rgba(), 16) + QLatin1Char('|') + QString::number(devicePixelRatio)
        + QLatin1Char('|') + QIcon::themeName();
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    if (cache.size() > 512)
        cache.clear();
    QImage image = render(symbol, pixels);
    {
        QPainter tint(&image);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(image.rect(), color);
    }
    QPixmap pm = QPixmap::fromImage(image);
    pm.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, pm);
    return pm;
}

void SymbolIcons::paint(QPainter& painter, const QRectF& rect, const QString& symbol, double points, const QColor& color)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap pm = pixmap(symbol, points, color, dpr);
    const QRectF target(rect.center().x() - points / 2, rect.center().y() - points / 2, points, points);
    painter.drawPixmap(target, pm, QRectF(0, 0, pm.width(), pm.height()));
}
