#pragma once

#include "ErrorPresenter.h"

#include <QList>
#include <QString>

#include <functional>

// Records the alerts a page presents and answers each with the button it is told to press
// (none: the alert stays open and is never answered).
class RecordingAlerts : public ErrorAlertDisplay
{
public:
    void present(const ErrorAlert& alert, QObject*, std::function<void(const QString&)> done) override
    {
        shown << alert;
        if (answer >= 0 && answer < alert.buttons.size())
            done(alert.buttons.at(answer));
    }
    QList<ErrorAlert> shown;
    int answer = -1;
};
