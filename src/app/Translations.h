#pragma once

#include <QObject>
#include <QString>

#include <memory>

class PreferenceStore;
class QTranslator;

// The translation in force. English, built from the sources, is always loaded underneath, so a
// text a language does not translate reads in English. At start the language is the first
// "AppleLanguages" entry (else the system's); every "LanguageChanged" swaps it at once, and
// open widgets retranslate on QEvent::LanguageChange. Main thread.
class Translations : public QObject
{
    Q_OBJECT
public:
    // dir: the folder of spendlark_<code>.qm files.
    Translations(QString dir, PreferenceStore& defaults, QObject* parent = nullptr);
    ~Translations() override;

    // Loads the start-up language and follows later changes.
    void start();
    // Puts the given language's translation in force ("en", "fr", "zh-cn", …).
    void apply(const QString& code);
    QString currentCode() const { return m_code; }

    static QString defaultDirectory();

private:
    QString m_dir;
    PreferenceStore& m_defaults;
    std::unique_ptr<QTranslator> m_english;
    std::unique_ptr<QTranslator> m_language;
    QString m_code;
};
