#include "DebugAlerts.h"

#include "ErrorPresenter.h"

#include <QPointer>

QString DebugAlerts::okButton()
{
    //% "OK"
    return qtTrId("common.ok");
}

QString DebugAlerts::cancelButton()
{
    //% "Cancel"
    return qtTrId("common.cancel");
}

void DebugAlerts::presentError(ErrorAlertDisplay& display, QObject* owner, QObject* window, const QString& title,
                               const QString& message, std::function<void()> clear)
{
    QPointer<QObject> guard(owner);
    display.present(ErrorAlert{title, message, ErrorAlertStyle::warning, {okButton()}}, window,
                    [guard, clear = std::move(clear)](const QString&) {
                        if (guard)
                            clear();
                    });
}

void DebugAlerts::confirm(ErrorAlertDisplay& display, QObject* owner, QObject* window, const QString& title,
                          const QString& message, const QStringList& buttons, std::function<void(const QString&)> done)
{
    QPointer<QObject> guard(owner);
    display.present(ErrorAlert{title, message, ErrorAlertStyle::warning, buttons}, window,
                    [guard, done = std::move(done)](const QString& button) {
                        if (guard)
                            done(button);
                    });
}
