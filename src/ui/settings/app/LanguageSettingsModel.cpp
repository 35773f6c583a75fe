#include "LanguageSettingsModel.h"

#include "AppRestarter.h"

LanguageSettingsModel::LanguageSettingsModel(LanguageManager& manager, std::function<void()> restart, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_restart(std::move(restart))
{
    connect(&m_manager, &LanguageManager::currentLanguageChanged, this, &LanguageSettingsModel::currentLanguageChanged);
}

LanguageSettingsModel* LanguageSettingsModel::create(LanguageManager* manager, std::function<void()> restart, QObject* parent)
{
    if (!manager)
        manager = &LanguageManager::shared();
    if (!restart)
        restart = [] { AppRestarter().restart(); };
    return new LanguageSettingsModel(*manager, std::move(restart), parent);
}

void LanguageSettingsModel::selectLanguage(SupportedLanguage language)
{
    if (language == m_manager.currentLanguage() || isLocked())
        return;
    m_manager.setCurrentLanguage(language);
    Q_EMIT restartAlertRequested();
}

void LanguageSettingsModel::restartApp()
{
    m_manager.syncPreferences();
    if (m_restart)
        m_restart();
}

