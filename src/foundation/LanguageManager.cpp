#include "LanguageManager.h"

#include "AppEvents.h"
#include "PreferenceStore.h"

namespace {

struct LanguageInfo {
    SupportedLanguage language;
    const char* code;
    const char16_t* displayName;
    const char* englishName;
    const char16_t* flag;
};

constexpr std::array<LanguageInfo, 9> kLanguages{{
    {SupportedLanguage::english, "en", u"English", "English", u"\U0001F1EC\U0001F1E7"},
    {SupportedLanguage::spanish, "es", u"Espa\u00F1ol", "Spanish", u"\U0001F1EA\U0001F1F8"},
    {SupportedLanguage::french, "fr", u"Fran\u00E7ais", "French", u"\U0001F1EB\U0001F1F7"},
    {SupportedLanguage::german, "de", u"Deutsch", "German", u"\U0001F1E9\U0001F1EA"},
    {SupportedLanguage::italian, "it", u"Italiano", "Italian", u"\U0001F1EE\U0001F1F9"},
    {SupportedLanguage::portuguese, "pt", u"Portugu\u00EAs", "Portuguese", u"\U0001F1F5\U0001F1F9"},
    {SupportedLanguage::japanese, "ja", u"\u65E5\u672C\u8A9E", "Japanese", u"\U0001F1EF\U0001F1F5"},
    {SupportedLanguage::korean, "ko", u"\uD55C\uAD6D\uC5B4", "Korean", u"\U0001F1F0\U0001F1F7"},
    {SupportedLanguage::zhCn, "zh-cn", u"\u7B80\u4F53\u4E2D\u6587", "Simplified Chinese", u"\U0001F1E8\U0001F1F3"},
}};

const LanguageInfo& info(SupportedLanguage language)
{
    for (const auto& entry : kLanguages)
        if (entry.language == language)
            return entry;
    return kLanguages[0];
}

} // namespace

namespace SupportedLanguages {

const std::array<SupportedLanguage, 9>& allCases()
{
    static const std::array<SupportedLanguage, 9> cases = [] {
        std::array<SupportedLanguage, 9> out{};
        for (std::size_t i = 0; i < kLanguages.size(); ++i)
            out[i] = kLanguages[i].language;
        return out;
    }();
    return cases;
}

QString rawValue(SupportedLanguage language) { return QString::fromLatin1(info(language).code); }

std::optional<SupportedLanguage> fromRawValue(const QString& code)
{
    for (const auto& entry : kLanguages)
        if (code == QLatin1String(entry.code))
            return entry.language;
    return std::nullopt;
}

QString displayName(SupportedLanguage language) { return QString::fromUtf16(info(language).displayName); }
QString englishName(SupportedLanguage language) { return QString::fromLatin1(info(language).englishName); }
QString flag(SupportedLanguage language) { return QString::fromUtf16(info(language).flag); }

} // namespace SupportedLanguages

LanguageManager& LanguageManager::shared()
{
    static LanguageManager* manager = new LanguageManager(PreferenceStore::shared(), QLocale::system());
    return *manager;
}

LanguageManager::LanguageManager(PreferenceStore& defaults, const QLocale& systemLocale, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    const auto stored = defaults.string(appLanguageKey);
    const auto chosen = stored ? SupportedLanguages::fromRawValue(*stored) : std::nullopt;
    m_current = chosen ? *chosen : systemLanguage(systemLocale);
    apply();
}

void LanguageManager::setCurrentLanguage(SupportedLanguage language)
{
    m_current = language;
    m_defaults.set(appLanguageKey, SupportedLanguages::rawValue(language));
    Q_EMIT currentLanguageChanged();
    apply();
}

SupportedLanguage LanguageManager::systemLanguage(const QLocale& locale)
{
    const QLocale::Language language = locale.language();
    QString code = QStringLiteral("en");
    if (language != QLocale::C && language != QLocale::AnyLanguage)
        code = QLocale::languageToCode(language);
    if (code.isEmpty())
        code = QStringLiteral("en");
    for (SupportedLanguage candidate : SupportedLanguages::allCases())
        if (SupportedLanguages::rawValue(candidate) == code)
            return candidate;
    return SupportedLanguage::english;
}

SupportedLanguage LanguageManager::startupLanguage(const PreferenceStore& defaults, const QLocale& systemLocale)
{
    const auto list = defaults.stringList(appleLanguagesKey);
    if (list && !list->isEmpty())
        if (auto language = SupportedLanguages::fromRawValue(list->first()))
            return *language;
    return systemLanguage(systemLocale);
}

void LanguageManager::apply()
{
    m_defaults.set(appleLanguagesKey, QStringList{SupportedLanguages::rawValue(m_current)});
    m_defaults.sync();
    AppEvents::shared().post(AppEvents::languageChanged);
}

bool LanguageManager::isLanguageForced() const { return m_defaults.isForced(appLanguageKey); }

void LanguageManager::syncPreferences() { m_defaults.sync(); }
