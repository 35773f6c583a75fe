#include "DesignTokens.h"

#include "DateTexts.h"
#include "Theme.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>

namespace {

QColor pick(const QColor& light, const QColor& dark) { return Theme::isDark() ? dark : light; }

} // namespace

namespace SystemColors {

QColor withAlpha(const QColor& color, double opacity)
{
    QColor c = color;
    c.setAlphaF(float(color.alphaF() * opacity));
    return c;
}

QColor over(const QColor& top, const QColor& under)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + under.redF() * (1 - a)), float(top.greenF() * a + under.greenF() * (1 - a)),
                            float(top.blueF() * a + under.blueF() * (1 - a)));
}

QColor label() { return pick(QColor(0, 0, 0, 217), QColor(255, 255, 255, 217)); }
QColor secondaryLabel() { return pick(QColor(0, 0, 0, 128), QColor(255, 255, 255, 140)); }
QColor red() { return pick(QColor(255, 59, 48), QColor(255, 69, 58)); }
QColor blue() { return pick(QColor(0, 122, 255), QColor(10, 132, 255)); }
QColor orange() { return pick(QColor(255, 149, 0), QColor(255, 159, 10)); }
QColor yellow() { return pick(QColor(255, 204, 0), QColor(255, 214, 10)); }
QColor purple() { return pick(QColor(175, 82, 222), QColor(191, 90, 242)); }
QColor green() { return pick(QColor(52, 199, 89), QColor(48, 209, 88)); }
QColor gray() { return pick(QColor(142, 142, 147), QColor(152, 152, 157)); }
QColor windowBackground() { return pick(QColor(236, 236, 236), QColor(50, 50, 50)); }
QColor textBackground() { return pick(QColor(255, 255, 255), QColor(30, 30, 30)); }

QColor accent()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QColor(0, 122, 255);
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

} // namespace SystemColors

QFont kitFont(double points, QFont::Weight weight, bool monospaced)
{
    QFont f = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QGuiApplication::font();
    f.setPointSizeF(points * 0.75);
    f.setWeight(weight);
    return f;
}

namespace DesignTokens {
namespace Typography {
QFont pageTitle() { return kitFont(18, QFont::DemiBold); }
QFont pageSubtitle() { return kitFont(13); }
QFont sectionTitle() { return kitFont(13, QFont::Medium); }
QFont sectionSubtitle() { return kitFont(12); }
QFont body() { return kitFont(12); }
QFont bodyMedium() { return kitFont(13, QFont::Medium); }
QFont caption() { return kitFont(11); }
QFont tiny() { return kitFont(10); }
QFont monospaced() { return kitFont(12, QFont::Normal, true); }
QFont captionMono() { return kitFont(11, QFont::Normal, true); }
} // namespace Typography

namespace Colors {
QColor cardBackground() { return SystemColors::withAlpha(SystemColors::label(), 0.04 / 0.85); }
QColor cardBorder() { return SystemColors::withAlpha(SystemColors::label(), 0.08 / 0.85); }
QColor inputBackground() { return SystemColors::withAlpha(SystemColors::label(), 0.06 / 0.85); }
QColor success() { return adaptiveGreen(Theme::isDark()); }
QColor error() { return SystemColors::red(); }
QColor accent() { return SystemColors::accent(); }
} // namespace Colors
} // namespace DesignTokens

namespace SettingsColors {
QColor success() { return adaptiveGreen(Theme::isDark()); }
QColor error() { return SystemColors::red(); }
QColor info() { return SystemColors::blue(); }
QColor primary() { return SystemColors::accent(); }
QColor cardBackground() { return DesignTokens::Colors::cardBackground(); }
QColor border() { return DesignTokens::Colors::cardBorder(); }
QColor betaBadge() { return SystemColors::orange(); }
QColor proBadge() { return SystemColors::purple(); }
QColor usageLow() { return adaptiveGreen(Theme::isDark()); }
QColor usageMedium() { return SystemColors::yellow(); }
QColor usageHigh() { return SystemColors::orange(); }
QColor usageCritical() { return SystemColors::red(); }
QColor lightOverlay(const QColor& color, double opacity)
{
    QColor c = color;
    c.setAlphaF(float(opacity));
    return c;
}
} // namespace SettingsColors

namespace Typography {
QFont sectionHeader() { return kitFont(13, QFont::Medium); }
QFont body() { return kitFont(13); }
} // namespace Typography

namespace Materials {
QColor settingsBackground()
{
    return Theme::isDark() ? SystemColors::over(QColor(0, 0, 0, 89), SystemColors::windowBackground())
                           : SystemColors::over(QColor(255, 255, 255, 102), SystemColors::windowBackground());
}
QColor sidebar()
{
    return Theme::isDark() ? SystemColors::over(QColor(0, 0, 0, 140), SystemColors::windowBackground())
                           : SystemColors::over(QColor(255, 255, 255, 128), SystemColors::windowBackground());
}
QColor detailTint() { return Theme::isDark() ? QColor(0, 0, 0, 38) : QColor(255, 255, 255, 77); }
QColor detail() { return SystemColors::over(detailTint(), settingsBackground()); }
} // namespace Materials
