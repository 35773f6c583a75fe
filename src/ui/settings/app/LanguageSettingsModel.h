#pragma once

#include "LanguageManager.h"

#include <QObject>

#include <functional>

// The language page's decisions: a new language is stored through the manager and asks for
// the restart alert; the current one, or any while the policy forces the language, does
// nothing.
class LanguageSettingsModel : public QObject
{
    Q_OBJECT
public:
    LanguageSettingsModel(LanguageManager& manager, std::function<void()> restart, QObject* parent = nullptr);
    // A null manager means the application's shared one; an empty restart relaunches this
    // program.
    static LanguageSettingsModel* create(LanguageManager* manager, std::function<void()> restart, QObject* parent);

    SupportedLanguage currentLanguage() const { return m_manager.currentLanguage(); }
    bool isLocked() const { return m_manager.isLanguageForced(); }
    void selectLanguage(SupportedLanguage language);
    void restartApp();

Q_SIGNALS:
    void currentLanguageChanged();
    void restartAlertRequested();

private:
    LanguageManager& m_manager;
    std::function<void()> m_restart;
};
