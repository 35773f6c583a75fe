#pragma once

#include "DebugServices.h"
#include "InfrastructureStatus.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;
class SettingsButton;
class SettingsSectionCard;
class TokenLabel;

// The Init tab's state: the start-up board it observes and the machine-wide trust store
// registration of the local CA. The legacy cleanup section keeps its own state.
class DebugInitStatusModel : public QObject
{
    Q_OBJECT
public:
    using Step = InfrastructureStatus::Step;
    using State = InfrastructureStatus::State;
    using Steps = QHash<Step, InfrastructureStatus::StepStatus>;

    explicit DebugInitStatusModel(const DebugServices& services, QObject* parent = nullptr);

    InfrastructureStatus& status() const { return m_s.infrastructure(); }
    bool certInSystemKeychain() const { return m_certInSystemKeychain; }
    bool isBusy() const { return m_isBusy; }
    const std::optional<QString>& certError() const { return m_certError; }

    // "Not started", "In progress..." or "4/5 OK, 0 failed, 1 skipped — completed 3 min. ago".
    static QString completionSummary(const Steps& steps, const std::optional<QDateTime>& completedAt, const QDateTime& now);
    // The system symbol of a step's state; no status reads as pending.
    static QString stateIcon(const std::optional<State>& state);
    QString completionSummary() const;

    void refreshSystemKeychainState();
    void registerCA();
    void unregisterCA();
    void clearCertError();

Q_SIGNALS:
    void changed();
    void certErrorChanged();

private:
    void runCertOp(std::function<void()> operation);

    DebugServices m_s;
    bool m_certInSystemKeychain = false;
    bool m_isBusy = false;
    std::optional<QString> m_certError;
};

class DebugInitStatusView : public QWidget
{
    Q_OBJECT
public:
    explicit DebugInitStatusView(const DebugServices& services, QWidget* parent = nullptr);

    DebugInitStatusModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void presentErrorIfSet();

    struct StepRow {
        QLabel* icon = nullptr;
        TokenLabel* detail = nullptr;
        TokenLabel* time = nullptr;
    };

    DebugServices m_s;
    DebugInitStatusModel* m_model;
    bool m_shownOnce = false;
    bool m_alertShown = false;
    SettingsSectionCard* m_boardCard = nullptr;
    QHash<InfrastructureStatus::Step, StepRow> m_rows;
    SettingsSectionCard* m_keychainCard = nullptr;
    SettingsButton* m_register = nullptr;
    SettingsButton* m_unregister = nullptr;
    QWidget* m_cleanupCard = nullptr;
    SettingsSectionCard* m_failuresCard = nullptr;
    QVBoxLayout* m_failureLines = nullptr;
};
