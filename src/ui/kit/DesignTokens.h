#pragma once

#include <QColor>
#include <QFont>

// The named fonts and colours of the settings window. Every token is a function resolved when
// it is called, normally at paint time, so a live light/dark switch needs no code of its own.
// Sizes are in points; one point is one logical pixel, so a font of p points is set with
// setPointSizeF(p * 0.75).

// The platform's semantic colours: one light/dark pair each; the accent is the palette's
// Highlight.
namespace SystemColors {
QColor label();          // primary text
QColor secondaryLabel(); // secondary text
QColor red();
QColor blue();
QColor orange();
QColor yellow();
QColor purple();
QColor green();
QColor gray();
QColor accent();
QColor windowBackground();
QColor textBackground();
// The colour at an opacity (a lighter fill is the same colour at a lower opacity).
QColor withAlpha(const QColor& color, double opacity);
// An opaque colour: `over` at its own alpha over `under`.
QColor over(const QColor& over, const QColor& under);
} // namespace SystemColors

// The system font at a size in points, with a weight; monospaced when asked.
QFont kitFont(double points, QFont::Weight weight = QFont::Normal, bool monospaced = false);

namespace DesignTokens {
namespace Typography {
QFont pageTitle();
QFont pageSubtitle();
QFont sectionTitle();
QFont sectionSubtitle();
QFont body();
QFont bodyMedium();
QFont caption();
QFont tiny();
QFont monospaced();
QFont captionMono();
} // namespace Typography

namespace Colors {
QColor cardBackground();
QColor cardBorder();
QColor inputBackground();
QColor success();
QColor error();
QColor accent();
} // namespace Colors
} // namespace DesignTokens

namespace SettingsColors {
QColor success();
QColor error();
QColor info();
QColor primary();
QColor cardBackground();
QColor border();
QColor betaBadge();
QColor proBadge();
QColor usageLow();
QColor usageMedium();
QColor usageHigh();
QColor usageCritical();
QColor lightOverlay(const QColor& color, double opacity);
} // namespace SettingsColors

namespace Typography {
QFont sectionHeader();
QFont body();
} // namespace Typography

// The materials behind the window and the sidebar: the tint over the opaque window colour.
namespace Materials {
QColor settingsBackground(); // black 0.35 / white 0.4
QColor sidebar();            // black 0.55 / white 0.5
QColor detailTint();         // black 0.15 / white 0.3, over settingsBackground()
QColor detail();             // detailTint() over settingsBackground(), opaque
} // namespace Materials
