#pragma once

#include "AppRestarter.h"
#include "LanguageManager.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <memory>

class ErrorAlertDisplay;
class QVBoxLayout;

// The language page's decisions: a new language is stored through the manager and asks for
// the restart alert; the current one, or any while the policy forces the language, does
// nothing.
class LanguageSettingsModel : public QObject
{
    Q_OBJECT
public:
    LanguageSettingsModel(LanguageManager& manager, std::function<void()> restart, QObject* parent = nullptr);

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

class LanguageSettingsView : public QWidget
{
    Q_OBJECT
public:
    struct Services {
        LanguageManager* manager = nullptr;         // null: LanguageManager::shared()
        std::function<void()> restart;              // empty: AppRestarter over the live context
        std::shared_ptr<ErrorAlertDisplay> alerts;  // null: sheets on the window
    };

    explicit LanguageSettingsView(QWidget* parent = nullptr);
    explicit LanguageSettingsView(Services services, QWidget* parent = nullptr);

    LanguageSettingsModel* model() const { return m_model; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void presentRestartAlert();

    Services m_services;
    LanguageSettingsModel* m_model = nullptr;
    QWidget* m_content = nullptr;
};
