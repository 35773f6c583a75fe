#include "Translations.h"

#include "AppEvents.h"
#include "AppLog.h"
#include "AppPaths.h"
#include "InterfaceLanguage.h"
#include "LanguageManager.h"
#include "PreferenceStore.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace {
QString fileName(const QString& code) { return QStringLiteral("spendlark_") + code + QStringLiteral(".qm"); }

// Qt's catalogues for a language, the one asked first first.
QStringList qtCatalogues(const QString& code)
{
    if (code == QLatin1String("en"))
        return {};
    // Qt ships no European Portuguese qtbase: its older full catalogue goes first and the
    // Brazilian one fills in what that lacks.
    if (code == QLatin1String("pt"))
        return {QStringLiteral("qt_pt_PT"), QStringLiteral("qtbase_pt_BR")};
    if (code == QLatin1String("zh-cn"))
        return {QStringLiteral("qtbase_zh_CN")};
    return {QStringLiteral("qtbase_") + code};
}
} // namespace

Translations::Translations(QString dir, PreferenceStore& defaults, QObject* parent)
    : QObject(parent)
    , m_dir(std::move(dir))
    , m_qtDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
    , m_defaults(defaults)
{
}

Translations::~Translations()
{
    if (!m_code.isEmpty() && m_code != QLatin1String("en"))
        InterfaceLanguage::apply(QStringLiteral("en"));
    for (const auto& translator : m_qt)
        QCoreApplication::removeTranslator(translator.get());
    if (m_language)
        QCoreApplication::removeTranslator(m_language.get());
    if (m_english)
        QCoreApplication::removeTranslator(m_english.get());
}

QString Translations::defaultDirectory() { return AppPaths::shareDir() + QStringLiteral("/i18n"); }

void Translations::loadQtTexts(const QString& code)
{
    for (const auto& translator : m_qt)
        QCoreApplication::removeTranslator(translator.get());
    m_qt.clear();
    const QStringList catalogues = qtCatalogues(code);
    // The last installed is asked first.
    for (auto it = catalogues.crbegin(); it != catalogues.crend(); ++it) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(*it, m_qtDir))
            continue;
        QCoreApplication::installTranslator(translator.get());
        m_qt.push_back(std::move(translator));
    }
    if (!catalogues.isEmpty() && m_qt.empty())
        AppLog::logWarning(QStringLiteral("Translations: none of Qt's own texts for ") + code + QStringLiteral(" in ") + m_qtDir);
}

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
    InterfaceLanguage::apply(code);
    loadQtTexts(code);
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
