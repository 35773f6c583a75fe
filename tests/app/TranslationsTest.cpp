#include "AppTestSupport.h"
#include "Translations.h"

#include "InMemoryPreferenceStore.h"
#include "LanguageManager.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>

#include <gtest/gtest.h>

namespace {

// A widget that sets its texts again when the language changes, as every view does.
class GreetingLabel : public QLabel
{
public:
    GreetingLabel() { retranslate(); }
    QString extra;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            retranslate();
        QLabel::changeEvent(event);
    }

private:
    void retranslate()
    {
        setText(qtTrId("test.greeting"));
        extra = qtTrId("test.only_english");
    }
};

} // namespace

TEST(Translations, ALanguageChangeSwapsTheTranslationAndOpenWidgetsRetranslate)
{
    InMemoryPreferenceStore prefs;
    prefs.set(LanguageManager::appleLanguagesKey, QStringList{QStringLiteral("en")});
    Translations translations(QStringLiteral(SL_TEST_I18N), prefs);
    translations.start();
    GreetingLabel label;
    label.show();
    EXPECT_EQ(label.text(), QStringLiteral("Hello"));

    LanguageManager manager(prefs, QLocale(QLocale::English));
    manager.setCurrentLanguage(SupportedLanguage::french);
    ASSERT_TRUE(waitUntil([&] { return label.text() == QStringLiteral("Bonjour"); }));
    EXPECT_EQ(translations.currentCode(), QStringLiteral("fr"));
    EXPECT_EQ(label.extra, QStringLiteral("Only English")) << "what French lacks reads in English";

    // A language without translations shows English, not the identifiers.
    manager.setCurrentLanguage(SupportedLanguage::korean);
    ASSERT_TRUE(waitUntil([&] { return label.text() == QStringLiteral("Hello"); }));
}

TEST(Translations, TheProgramsEnglishComesFromTheSourcesAndTheInstalledGermanIsLoaded)
{
    InMemoryPreferenceStore prefs;
    prefs.set(LanguageManager::appleLanguagesKey, QStringList{QStringLiteral("de")});
    Translations translations(Translations::defaultDirectory(), prefs);
    ASSERT_EQ(Translations::defaultDirectory(), QStringLiteral(SL_BUILD_DIR "/share/spendlark/i18n"));
    translations.start();
    EXPECT_EQ(qtTrId("menubar.quit"), QStringLiteral("Spendlark beenden"));
    EXPECT_EQ(qtTrId("error.api_rate_limited"), QStringLiteral("Zu viele Anfragen"));
    translations.apply(QStringLiteral("en"));
    EXPECT_EQ(qtTrId("menubar.quit"), QStringLiteral("Quit Spendlark"));
    EXPECT_EQ(qtTrId("error.session_key_not_found.suggestion"), QStringLiteral("Add your session key in Settings."));
}

namespace {

struct CatalogueEntry {
    QString source;
    QStringList forms; // the translation, or its numerus forms
    bool unfinished = false;
};

// id → entry, as a .ts file holds them.
std::map<QString, CatalogueEntry> readCatalogue(const QString& path)
{
    std::map<QString, CatalogueEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString id;
    CatalogueEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("message")) {
                id = xml.attributes().value(QLatin1String("id")).toString();
                entry = {};
            } else if (xml.name() == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QStringView type = xml.attributes().value(QLatin1String("type"));
                entry.unfinished = !type.isEmpty();
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (entry.forms.isEmpty())
                    entry.forms << text;
            } else if (xml.name() == QLatin1String("numerusform")) {
                entry.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            entries[id] = entry;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%(n|\\d+)"));
    QStringList found;
    for (const auto& match : pattern.globalMatch(text))
        found << match.captured(0);
    found.removeDuplicates();
    found.sort();
    return found;
}

} // namespace

TEST(Translations, EveryTextHasAFinishedTranslationInEveryLanguageWithItsPlaceholders)
{
    // The English catalogue is what the build collected from the sources: every id the code uses.
    const auto english = readCatalogue(QStringLiteral(SL_BUILD_DIR "/resources/i18n/spendlark_en.ts"));
    ASSERT_GT(english.size(), 500u);
    const QStringList languages{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("it"),
                                QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("pt"), QStringLiteral("zh-cn")};
    for (const QString& code : languages) {
        SCOPED_TRACE(code.toStdString());
        const QString path = QStringLiteral(SL_TEST_SOURCE_DIR "/../../resources/i18n/spendlark_%1.ts").arg(code);
        const auto translated = readCatalogue(path);
        QStringList missing, stale, unfinished, mismatched, unused;
        for (const auto& [id, en] : english) {
            const auto it = translated.find(id);
            if (it == translated.end()) {
                missing << id;
                continue;
            }
            const CatalogueEntry& entry = it->second;
            if (entry.source != en.source)
                stale << id; // translated from an older English text
            if (entry.unfinished || entry.forms.isEmpty() || entry.forms.contains(QString()))
                unfinished << id;
            for (const QString& form : entry.forms) {
                if (placeholders(form) != placeholders(en.source))
                    mismatched << id + QStringLiteral(": ") + form;
            }
        }
        for (const auto& [id, entry] : translated) {
            if (!english.count(id))
                unused << id;
        }
        EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(stale.isEmpty()) << "English changed since: " << stale.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(unfinished.isEmpty()) << "unfinished: " << unfinished.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(mismatched.isEmpty()) << "placeholders differ: " << mismatched.join(QStringLiteral("\n")).toStdString();
        EXPECT_TRUE(unused.isEmpty()) << "no longer in the code: " << unused.join(QStringLiteral(", ")).toStdString();

        // lrelease, as the build runs it, counts nothing unfinished.
        QProcess lrelease;
        lrelease.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"), {QStringLiteral("-idbased"), path, QStringLiteral("-qm"), QStringLiteral("/dev/null")});
        ASSERT_TRUE(lrelease.waitForFinished(60000));
        const QString report = QString::fromUtf8(lrelease.readAllStandardOutput() + lrelease.readAllStandardError());
        EXPECT_EQ(lrelease.exitCode(), 0) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral(" 0 unfinished"))) << report.toStdString();
    }
}
