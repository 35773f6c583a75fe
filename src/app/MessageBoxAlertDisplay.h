#pragma once

#include "ErrorPresenter.h"

// Error alerts as message boxes: window-modal on the given window when it is a widget, else
// application-modal; the buttons in the alert's order, the first one the default.
class MessageBoxAlertDisplay final : public ErrorAlertDisplay
{
public:
    void present(const ErrorAlert& alert, QObject* window, std::function<void(const QString& button)> done) override;
};
