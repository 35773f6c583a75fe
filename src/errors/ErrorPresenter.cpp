#include "ErrorPresenter.h"

#include "AppEvents.h"
#include "LoggingService.h"
#include "MainThread.h"

#include <QClipboard>
#include <QGuiApplication>

ErrorPresenter::ErrorPresenter(Collaborators collaborators, QObject* parent)
    : QObject(parent), m_c(std::move(collaborators))
{
    if (!m_c.logDebug)
        m_c.logDebug = [](const QString& m) { LoggingService::shared().log(m, SystemLogType::Debug); };
    if (!m_c.postOpenSettings)
        m_c.postOpenSettings = [] { AppEvents::shared().post(AppEvents::openSettings); };
}

ErrorPresenter& ErrorPresenter::shared()
{
    static ErrorPresenter* presenter = new ErrorPresenter();
    return *presenter;
}

QString ErrorPresenter::okButton()
{
    //% "OK"
    return qtTrId("common.ok");
}

QString ErrorPresenter::openSettingsButton()
{
    //% "Open Settings"
    return qtTrId("error.alert.open_settings");
}

QString ErrorPresenter::copyErrorCodeButton()
{
    //% "Copy Error Code"
    return qtTrId("error.alert.copy_code");
}

void ErrorPresenter::setDisplay(std::shared_ptr<ErrorAlertDisplay> display) { m_c.display = std::move(display); }

ErrorAlert ErrorPresenter::buildAlert(const AppError& error)
{
    ErrorAlert alert;
    alert.messageText = error.message;
    alert.informativeText = buildInformativeText(error);
    alert.style = error.isRecoverable ? ErrorAlertStyle::warning : ErrorAlertStyle::critical;
    alert.buttons << okButton();
    const ErrorCategory category = error.code.category();
    if (category == ErrorCategory::sessionKey || category == ErrorCategory::api)
        alert.buttons << openSettingsButton();
    alert.buttons << copyErrorCodeButton();
    return alert;
}

QString ErrorPresenter::buildInformativeText(const AppError& error)
{
    QString text;
    if (error.recoverySuggestion)
        text += *error.recoverySuggestion + QStringLiteral("\n\n");
    //% "Error Code: %1"
    text += qtTrId("error.alert.code").arg(error.copyableErrorCode());
    if (error.technicalDetails)
        //% "Details: %1"
        text += QStringLiteral("\n\n") + qtTrId("error.alert.details").arg(*error.technicalDetails);
    return text;
}

void ErrorPresenter::showAlert(const AppError& error, QObject* window)
{
    QPointer<QObject> guardedWindow(window);
    const bool hadWindow = window != nullptr;
    MainThread::post(this, [this, error, guardedWindow, hadWindow] {
        if (hadWindow && !guardedWindow)
            return; // the window went away before the alert could be shown on it
        const ErrorAlert alert = buildAlert(error);
        if (!m_c.display)
            return;
        QPointer<ErrorPresenter> self(this);
        m_c.display->present(alert, guardedWindow.data(), [self, error](const QString& button) {
            if (self)
                self->handleAlertResponse(button, error);
        });
    });
}

void ErrorPresenter::handleAlertResponse(const QString& button, const AppError& error)
{
    if (button == copyErrorCodeButton()) {
        const QString code = error.copyableErrorCode();
        if (m_c.writeClipboard) {
            m_c.writeClipboard(code);
        } else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(code);
        }
        showTooltip(QStringLiteral("Error code copied to clipboard"));
    } else if (button == openSettingsButton()) {
        if (m_c.postOpenSettings)
            m_c.postOpenSettings();
        Q_EMIT openSettingsRequested();
    }
}

void ErrorPresenter::showTooltip(const QString& message)
{
    auto log = m_c.logDebug;
    MainThread::post(this, [log, message] {
        if (log)
            log(QStringLiteral("toast: ") + message);
    });
}
