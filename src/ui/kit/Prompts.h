#pragma once

#include "KitWidgets.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QStackedLayout;

enum class FeedbackRole { developer, designer, manager, student, researcher, other };

namespace FeedbackRoles {
QList<FeedbackRole> allCases();
QString rawValue(FeedbackRole role);
std::optional<FeedbackRole> fromRawValue(const QString& text);
QString localized(FeedbackRole role);
} // namespace FeedbackRoles

// Where feedback goes and how long an answer may take.
struct FeedbackEndpoint {
    static constexpr const char* preferenceKey = "feedbackEndpoint";
    static constexpr const char* defaultAddress = "https://feedback.spendlark.com/v1/feedback";
    static constexpr int defaultTimeoutMs = 15000;

    QUrl url;
    int timeoutMs = defaultTimeoutMs;

    // The address from the preferences ("feedbackEndpoint"), else the default.
    static FeedbackEndpoint standard();
    // https anywhere; plain http only to a loopback host. Anything else is never sent to.
    bool isAllowed() const;
};

// The feedback form's state and its one submission. The request runs in a coroutine that
// touches only its own copies; its outcome reaches the model only while the model lives.
class FeedbackPromptModel : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { accepted, rejected, failed, notSent };

    explicit FeedbackPromptModel(FeedbackEndpoint endpoint = FeedbackEndpoint::standard(), QObject* parent = nullptr);

    QString name;
    FeedbackRole selectedRole = FeedbackRole::developer;
    QString email;
    QString message;

    bool isSubmitting() const { return m_submitting; }
    bool showThanks() const { return m_thanks; }
    // Why the last submission did not go through, shown in the form; none after a new press.
    const std::optional<QString>& errorMessage() const { return m_error; }
    static std::optional<QString> errorText(Outcome outcome);
    // Name and contact each keep a character once spaces and tabs are trimmed off.
    bool canSubmit() const;
    static bool hasVisibleText(const QString& text);

    // Sends the form as one JSON POST; a 2xx answer switches to the thanks state and emits
    // submitted() with the values of that moment. Any other answer, a transport error or the
    // time-out leaves the form as it is, with errorMessage() saying so.
    void submit();

Q_SIGNALS:
    void stateChanged();
    void submitted(const QString& name, const QString& role, const QString& email, const QString& message);
    void finished(FeedbackPromptModel::Outcome outcome);

private:
    void finish(Outcome outcome);

    FeedbackEndpoint m_endpoint;
    bool m_submitting = false;
    bool m_thanks = false;
    std::optional<QString> m_error;
};

// The feedback form, then a short thanks. The host decides what the callbacks record and
// closes its window; the view never closes itself.
class FeedbackPromptView : public QWidget
{
    Q_OBJECT
public:
    FeedbackPromptView(std::function<void(const QString&, const QString&, const QString&, const QString&)> onSubmit,
                       std::function<void()> onRemindLater, std::function<void()> onDontAskAgain,
                       FeedbackEndpoint endpoint = FeedbackEndpoint::standard(), QWidget* parent = nullptr);

    FeedbackPromptModel& model() { return *m_model; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void sync();
    void announceError();

    FeedbackPromptModel* m_model;
    QStackedLayout* m_stack = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_role = nullptr;
    QLineEdit* m_email = nullptr;
    QPlainTextEdit* m_message = nullptr;
    KitButton* m_submit = nullptr;
    TokenLabel* m_error = nullptr;
};

// The request to star the project's repository: logo, heading, two buttons and a link.
class GitHubStarPromptView : public QWidget
{
    Q_OBJECT
public:
    GitHubStarPromptView(std::function<void()> onStar, std::function<void()> onMaybeLater, std::function<void()> onDontAskAgain,
                         QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
