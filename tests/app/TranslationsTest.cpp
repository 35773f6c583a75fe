#include "AppTestSupport.h"
#include "Translations.h"

#include "InMemoryPreferenceStore.h"
#include "InterfaceLanguage.h"
#include "LanguageManager.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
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

// Qt's own texts (the context menu of every text field) follow the language; European
// Portuguese takes Portugal's words where Qt has them and Brazil's for the rest.
TEST(Translations, QtsOwnTextsFollowTheChosenLanguage)
{
    const auto menuTexts = [](QWidget& field) {
        std::unique_ptr<QMenu> menu(qobject_cast<QLineEdit*>(&field) ? static_cast<QLineEdit&>(field).createStandardContextMenu()
                                                                   : static_cast<QPlainTextEdit&>(field).createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
        return texts;
    };
    struct Case {
        const char* code;
        QString undo; // the line edit's first entry
        QString cut;
    };
    const std::vector<Case> cases{
        {"de", QStringLiteral("&Rückgängig"), QStringLiteral("&Ausschneiden")},
        {"ja", QStringLiteral("元に戻す(&U)"), QStringLiteral("切り取り(&T)")},
        {"zh-cn", QStringLiteral("撤消(&U)"), QStringLiteral("剪切(&T)")},
        {"pt", QStringLiteral("&Desfazer"), QStringLiteral("Cor&tar")},
        {"en", QStringLiteral("&Undo"), QStringLiteral("Cu&t")},
    };
    InMemoryPreferenceStore prefs;
    prefs.set(LanguageManager::appleLanguagesKey, QStringList{QStringLiteral("fr")});
    Translations translations(Translations::defaultDirectory(), prefs);
    translations.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        translations.apply(QString::fromLatin1(c.code));
        QLineEdit line;
        const QStringList lineTexts = menuTexts(line);
        ASSERT_GE(lineTexts.size(), 3);
        EXPECT_EQ(lineTexts[0], c.undo);
        EXPECT_EQ(lineTexts[2], c.cut);
        QPlainTextEdit text;
        const QStringList textTexts = menuTexts(text);
        ASSERT_FALSE(textTexts.isEmpty());
        EXPECT_EQ(textTexts[0] == QStringLiteral("&Undo"), c.undo == QStringLiteral("&Undo")) << textTexts[0].toStdString();
    }
}

// Counting texts follow each language's rule: in Portugal (not Brazil) zero takes the plural.
TEST(Translations, EuropeanPortugueseCountsZeroInThePlural)
{
    InMemoryPreferenceStore prefs;
    prefs.set(LanguageManager::appleLanguagesKey, QStringList{QStringLiteral("pt")});
    Translations translations(Translations::defaultDirectory(), prefs);
    translations.start();
    EXPECT_EQ(qtTrId("date.relative.minutes_ago", 0), QStringLiteral("há 0 minutos"));
    EXPECT_EQ(qtTrId("date.relative.minutes_ago", 1), QStringLiteral("há 1 minuto"));
    EXPECT_EQ(qtTrId("date.relative.minutes_ago", 2), QStringLiteral("há 2 minutos"));
    translations.apply(QStringLiteral("fr"));
    EXPECT_EQ(qtTrId("date.relative.minutes_ago", 0), QStringLiteral("il y a 0 minute")) << "French keeps zero singular";
}

namespace {

QImage drawn(const QFont& font, const QString& text)
{
    QImage image(160, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

} // namespace

// The chosen language reaches QLocale (month and day names) and the fonts: Han characters that
// Chinese and Japanese write differently take the chosen language's forms whatever the system's
// locale is (the suite runs under C).
TEST(Translations, TheChosenLanguageReachesTheLocaleAndTheGlyphForms)
{
    const QString han = QStringLiteral("将说门骨直");
    for (const char* family : {"Noto Sans CJK SC", "Noto Sans CJK JP"})
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family)))
            GTEST_SKIP() << family << " is not installed (fonts-noto-cjk)";
    const QLocale systemDefault;
    const QFont systemFont = QApplication::font();
    const auto inFamily = [&](const char* family) {
        QFont font(QString::fromLatin1(family));
        font.setPointSizeF(systemFont.pointSizeF());
        return drawn(font, han);
    };
    const QImage simplified = inFamily("Noto Sans CJK SC");
    const QImage japanese = inFamily("Noto Sans CJK JP");
    ASSERT_NE(simplified, japanese) << "the two forms differ";

    InMemoryPreferenceStore prefs;
    prefs.set(LanguageManager::appleLanguagesKey, QStringList{QStringLiteral("zh-cn")});
    {
        Translations translations(Translations::defaultDirectory(), prefs);
        translations.start();
        EXPECT_EQ(QLocale().language(), QLocale::Chinese);
        EXPECT_EQ(QLocale().script(), QLocale::SimplifiedHanScript);
        EXPECT_EQ(QLocale().monthName(3), QStringLiteral("三月"));
        EXPECT_EQ(QLocale().dayName(1), QStringLiteral("星期一"));
        EXPECT_EQ(drawn(QApplication::font(), han), simplified);
        EXPECT_EQ(drawn(QFont(), han), simplified) << "a widget's own font starts from the application's";

        translations.apply(QStringLiteral("ja"));
        EXPECT_EQ(QLocale().monthName(3), QStringLiteral("3月"));
        EXPECT_EQ(drawn(QApplication::font(), han), japanese);

        translations.apply(QStringLiteral("de"));
        EXPECT_EQ(QLocale().dayName(1), QStringLiteral("Montag"));
        EXPECT_EQ(QApplication::font(), systemFont) << "German needs no other font";
    }
    EXPECT_EQ(QLocale(), systemDefault) << "the process's own again";
    EXPECT_EQ(QApplication::font(), systemFont);
}

// The language's region is the system's where Qt knows the pair, so only the language changes.
TEST(Translations, TheLocaleKeepsTheSystemsRegionWhereItCan)
{
    struct Case {
        const char* code;
        const char* system;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{{"en", "C", "C"},
                                           {"en", "de_CH", "en_CH"},
                                           {"de", "en_CH", "de_CH"},
                                           {"de", "ja_JP", "de_DE"},
                                           {"fr", "fr_CA", "fr_CA"},
                                           {"pt", "C", "pt_PT"},
                                           {"pt", "en_US", "pt_PT"},
                                           {"pt", "pt_BR", "pt_BR"},
                                           {"zh-cn", "zh_TW", "zh_CN"},
                                           {"zh-cn", "en_SG", "zh_SG"},
                                           {"ja", "C", "ja_JP"}}) {
        SCOPED_TRACE(std::string(c.code) + " on " + c.system);
        const QLocale locale = InterfaceLanguage::locale(QString::fromLatin1(c.code), QLocale(QString::fromLatin1(c.system)));
        EXPECT_EQ(locale.name(), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(InterfaceLanguage::locale(QStringLiteral("zh-cn"), QLocale(QStringLiteral("zh_TW"))).script(), QLocale::SimplifiedHanScript);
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
