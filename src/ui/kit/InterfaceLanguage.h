#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// What the chosen language changes beside the texts, as the platform does for a language chosen
// for one application: the default QLocale (month and day names, date and number formats) and
// the fonts that draw text, so Han characters take the forms of the chosen language (Simplified
// Chinese, Japanese, Korean) and not those of the system's locale.
namespace InterfaceLanguage {

// The language's locale with the system's region when Qt has data for that pair, else with the
// language's own region (Portugal for "pt", China for "zh-cn"). The system locale itself when
// it already is of that language; the "C" locale counts as English.
QLocale locale(const QString& code, const QLocale& system);

// The families the application font takes for the language: the family the font configuration
// prefers for the language after the application's own, or ahead of it when the application's
// font would draw the language itself in other forms (a Japanese face for Chinese). Empty when
// the language changes nothing.
QStringList fontFamilies(const QString& code, const QString& applicationFamily);

// Puts both in force for the process ("en", "de", "zh-cn", …); "en" restores the system's.
// Main thread, with a QGuiApplication.
void apply(const QString& code);

} // namespace InterfaceLanguage
