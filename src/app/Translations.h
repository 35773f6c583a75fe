#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class PreferenceStore;
class QTranslator;

// The language in force. English, built from the sources, is always loaded underneath, so a
// text a language does not translate reads in English; Qt's own texts (the context menu of a
// text field, the file dialog) come from Qt's catalogues of the same language, and the locale
// and the fonts follow it too (InterfaceLanguage). At start the language is the first
// "AppleLanguages" entry (else the system's); every "LanguageChanged" swaps it at once, and
// open widgets retranslate on QEvent::LanguageChange. Main thread.
class Translations : public QObject
{
    Q_OBJECT
public:
    // dir: the folder of spendlark_<code>.qm files. Qt's own come from Qt's translations folder.
    Translations(QString dir, PreferenceStore& defaults, QObject* parent = nullptr);
    ~Translations() override;

    // Loads the start-up language and follows later changes.
    void start();
    // Puts the given language in force ("en", "fr", "zh-cn", …).
    void apply(const QString& code);
    QString currentCode() const { return m_code; }

    static QString defaultDirectory();

private:
    void loadQtTexts(const QString& code);

    QString m_dir;
    QString m_qtDir;
    PreferenceStore& m_defaults;
    std::unique_ptr<QTranslator> m_english;
    std::unique_ptr<QTranslator> m_language;
    std::vector<std::unique_ptr<QTranslator>> m_qt;
    QString m_code;
};
