#pragma once

#include "AppError.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

enum class ErrorAlertStyle { warning, critical };

// What an error alert shows: title, body, style and buttons in order.
struct ErrorAlert {
    QString messageText;
    QString informativeText;
    ErrorAlertStyle style = ErrorAlertStyle::warning;
    QStringList buttons;
    // The button that Return presses; closing the alert without a button counts as it too.
    int defaultButton = 0;
    bool operator==(const ErrorAlert&) const = default;
};

// Puts an alert on screen (as a sheet on `window` when one is given, else application-modal)
// and reports the pressed button's title. The widget form is supplied by the UI layer.
class ErrorAlertDisplay
{
public:
    virtual ~ErrorAlertDisplay() = default;
    virtual void present(const ErrorAlert& alert, QObject* window, std::function<void(const QString& button)> done) = 0;
};

// Shows application errors to the user with a copyable error code and, for session-key and API
// errors, a way to the settings.
class ErrorPresenter : public QObject
{
    Q_OBJECT
public:
    // The buttons' titles, which also tell which one was pressed (in the language in force).
    static QString okButton();
    static QString openSettingsButton();
    static QString copyErrorCodeButton();

    struct Collaborators {
        std::shared_ptr<ErrorAlertDisplay> display;
        std::function<void(const QString&)> writeClipboard; // empty: the system clipboard
        std::function<void(const QString&)> logDebug;       // the copy confirmation; empty: LoggingService
        std::function<void()> postOpenSettings;             // empty: AppEvents "openSettings"
    };

    explicit ErrorPresenter(Collaborators collaborators = {}, QObject* parent = nullptr);
    static ErrorPresenter& shared();

    void setDisplay(std::shared_ptr<ErrorAlertDisplay> display);

    // Returns at once; the alert appears on a later turn of the main event loop.
    void showAlert(const AppError& error, QObject* window = nullptr);

    static ErrorAlert buildAlert(const AppError& error);
    static QString buildInformativeText(const AppError& error);
    void handleAlertResponse(const QString& button, const AppError& error);
    void showTooltip(const QString& message);

Q_SIGNALS:
    void openSettingsRequested();

private:
    Collaborators m_c;
};
