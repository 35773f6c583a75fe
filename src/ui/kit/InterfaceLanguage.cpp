#include "InterfaceLanguage.h"

#include <QFont>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

namespace {

QLocale languageLocale(const QString& code)
{
    // Our Portuguese is Portugal's and our Chinese is Simplified; Qt would pick Brazil and
    // guess the script from the region.
    if (code == QLatin1String("zh-cn"))
        return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    if (code == QLatin1String("pt"))
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    return QLocale(code);
}

struct FontChoice {
    QString family;
    bool coversLanguage = false;
};

// The font configuration's first choice for a family (a name or an alias such as "sans-serif"),
// for the given language or, with none, for the system's; and whether that font covers `covered`.
FontChoice choose(const QString& family, const QByteArray& language, const QByteArray& covered)
{
    FontChoice choice;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return choice;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    if (!language.isEmpty()) {
        FcLangSet* languages = FcLangSetCreate();
        FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(language.constData()));
        FcPatternAddLangSet(pattern, FC_LANG, languages);
        FcLangSetDestroy(languages);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
            choice.family = QString::fromUtf8(reinterpret_cast<const char*>(name));
        FcLangSet* languages = nullptr;
        if (FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch)
            choice.coversLanguage = FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(covered.constData())) == FcLangEqual;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return choice;
}

} // namespace

namespace InterfaceLanguage {

QLocale locale(const QString& code, const QLocale& system)
{
    const QLocale own = languageLocale(code);
    if (system.language() == QLocale::C)
        return own.language() == QLocale::English ? system : own;
    if (system.language() == own.language() && system.script() == own.script())
        return system;
    // Qt falls back to the language's own region for a pair it has no data for.
    const QLocale regional(own.language(), own.script(), system.territory());
    if (regional.language() == own.language() && regional.script() == own.script() && regional.territory() == system.territory())
        return regional;
    return own;
}

QStringList fontFamilies(const QString& code, const QString& applicationFamily)
{
    if (code == QLatin1String("en"))
        return {};
    const QByteArray language = code.toLatin1(); // our codes are the font configuration's too
    const FontChoice preferred = choose(QStringLiteral("sans-serif"), language, language);
    const FontChoice current = choose(applicationFamily, {}, language);
    if (preferred.family.isEmpty() || !preferred.coversLanguage || preferred.family == current.family)
        return {};
    if (current.coversLanguage)
        return {preferred.family, applicationFamily};
    return {applicationFamily, preferred.family};
}

void apply(const QString& code)
{
    // The application's font as the desktop set it, before any language changed it.
    static const QFont systemFont = QGuiApplication::font();
    static bool changed = false;
    QLocale::setDefault(locale(code, QLocale::system()));
    const QStringList families = fontFamilies(code, systemFont.family());
    if (families.isEmpty()) {
        if (changed)
            QGuiApplication::setFont(systemFont);
        changed = false;
        return;
    }
    QFont font = systemFont;
    font.setFamilies(families);
    QGuiApplication::setFont(font);
    changed = true;
}

} // namespace InterfaceLanguage
