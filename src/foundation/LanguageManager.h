#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

class PreferenceStore;

// The nine languages of the user interface, in the order of the language page and of matching
// against the system language.
enum class SupportedLanguage { english, spanish, french, german, italian, portuguese, japanese, korean, zhCn };

namespace SupportedLanguages {
const std::array<SupportedLanguage, 9>& allCases();
QString rawValue(SupportedLanguage language);                // "en", …, "zh-cn"
std::optional<SupportedLanguage> fromRawValue(const QString& code); // exact, case-sensitive
QString displayName(SupportedLanguage language);             // the language's own name
QString englishName(SupportedLanguage language);
QString flag(SupportedLanguage language);                    // a regional-indicator pair
} // namespace SupportedLanguages

// Remembers the chosen language ("appLanguage") and applies it: "AppleLanguages" holds exactly
// the code in force, which picks the translation at the next start, and "LanguageChanged" is
// posted so the running application can switch too. Main thread.
class LanguageManager : public QObject
{
    Q_OBJECT
public:
    static inline const QString appLanguageKey = QStringLiteral("appLanguage");
    static inline const QString appleLanguagesKey = QStringLiteral("AppleLanguages");

    // Made on first use over the standard preferences and the system locale.
    static LanguageManager& shared();
    // Takes the stored choice, else the system language; applies it at once.
    LanguageManager(PreferenceStore& defaults, const QLocale& systemLocale, QObject* parent = nullptr);

    SupportedLanguage currentLanguage() const { return m_current; }
    // Every set, also to the language in force, stores the code and applies it.
    void setCurrentLanguage(SupportedLanguage language);
    // The organisation's policy forces "appLanguage": a choice made here would not hold.
    bool isLanguageForced() const;
    // Writes pending preference changes to disk (before the process ends).
    void syncPreferences();

    // The first case whose code equals the locale's language code ("en" for a locale without
    // one), else english.
    static SupportedLanguage systemLanguage(const QLocale& locale);
    // The language the translation is loaded for at start: the first "AppleLanguages" entry
    // when it names one of the nine, else the system language.
    static SupportedLanguage startupLanguage(const PreferenceStore& defaults, const QLocale& systemLocale);

Q_SIGNALS:
    void currentLanguageChanged();

private:
    void apply();

    PreferenceStore& m_defaults;
    SupportedLanguage m_current = SupportedLanguage::english;
};
