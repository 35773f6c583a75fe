#pragma once

#include "ErrorPresenter.h"

#include <QWidget>

class Sheet;

// The body of an error alert: symbol, title, informative text and the buttons in order.
class AlertSheetView : public QWidget
{
    Q_OBJECT
public:
    explicit AlertSheetView(const ErrorAlert& alert, QWidget* parent = nullptr);

Q_SIGNALS:
    void buttonClicked(const QString& title);
};

// Shows error alerts as sheets on their window (application-modal without one).
class AlertSheetDisplay : public ErrorAlertDisplay
{
public:
    void present(const ErrorAlert& alert, QObject* window, std::function<void(const QString& button)> done) override;
    // The sheet shown last, while it is open (tests answer it).
    static Sheet* currentSheet();
};
