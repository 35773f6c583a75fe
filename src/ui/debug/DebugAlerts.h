#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class ErrorAlertDisplay;

// The page's alerts and confirmations, all through the one display seam. `done` runs only
// while `owner` still exists.
namespace DebugAlerts {
QString okButton();
QString cancelButton();

// An alert bound to an error text: its only button, "OK", and any other dismissal clear it.
void presentError(ErrorAlertDisplay& display, QObject* owner, QObject* window, const QString& title,
                  const QString& message, std::function<void()> clear);
// A confirmation whose buttons are given in order; `done` gets the title pressed.
void confirm(ErrorAlertDisplay& display, QObject* owner, QObject* window, const QString& title, const QString& message,
             const QStringList& buttons, std::function<void(const QString&)> done);
} // namespace DebugAlerts
