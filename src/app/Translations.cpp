#include "Translations.h"

#include "AppEvents.h"
#include "AppLog.h"
#include "AppPaths.h"
#include "LanguageManager.h"
#include "PreferenceStore.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {
QString fileName(const QString& code) { return QStringLiteral("spendlark_") + code + QStringLiteral(".qm"); }
} // namespace

Translations::Translations(QString dir, PreferenceStore& defaults, QObject* parent)
    : QObject(parent)
    , m_dir(std::move(dir))
    , m_defaults(defaults)
{
}

Translations::~Translations()
{
    if (m_language)
        QCoreApplication::removeTranslator(m_language.get());
    if (m_english)
        QCoreApplication::removeTranslator(m_english.get());
}

QString Translations::defaultDirectory() { return AppPaths::shareDir() + QStringLiteral("/i18n"); }

void Translations::start()
{
    apply(SupportedLanguages::rawValue(LanguageManager::startupLanguage(m_defaults, QLocale::system())));
    AppEvents::shared().observe(AppEvents::languageChanged, this, [this] {
        const auto list = m_defaults.stringList(LanguageManager::appleLanguagesKey);
        if (list && !list->isEmpty() && SupportedLanguages::fromRawValue(list->first()))
            apply(list->first());
    });
}

void Translations::apply(const QString& code)
{
    if (!m_english) {
        m_english = std::make_unique<QTranslator>();
        if (m_english->load(fileName(QStringLiteral("en")), m_dir))
            QCoreApplication::installTranslator(m_english.get());
        else
            AppLog::logWarning(QStringLiteral("Translations: no English texts in ") + m_dir);
    }
    if (code == m_code)
        return;
    if (m_language) {
        QCoreApplication::removeTranslator(m_language.get());
        m_language.reset();
    }
    m_code = code;
    if (code == QLatin1String("en"))
        return;
    auto translator = std::make_unique<QTranslator>();
    // Installed after English, so it is asked first; what it lacks falls through to English.
    if (translator->load(fileName(code), m_dir)) {
        QCoreApplication::installTranslator(translator.get());
        m_language = std::move(translator);
    } else {
        // Removing the previous language alone already told the widgets to retranslate.
        AppLog::logWarning(QStringLiteral("Translations: no texts for ") + code + QStringLiteral("; showing English"));
    }
}
