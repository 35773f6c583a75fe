#pragma once

#include "LanguageSettingsModel.h"

#include <QWidget>

#include <functional>
#include <memory>

class ErrorAlertDisplay;
class QVBoxLayout;

// The language page: draws LanguageSettingsModel and passes every choice to it.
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
