#include "MessageBoxAlertDisplay.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

void MessageBoxAlertDisplay::present(const ErrorAlert& alert, QObject* window, std::function<void(const QString& button)> done)
{
    auto* parent = qobject_cast<QWidget*>(window);
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("errorAlert"));
    box->setIcon(alert.style == ErrorAlertStyle::critical ? QMessageBox::Critical : QMessageBox::Warning);
    box->setText(alert.messageText);
    box->setInformativeText(alert.informativeText);
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < alert.buttons.size(); ++i) {
        // The first button answers Return, the last one Escape.
        const auto role = i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole;
        QPushButton* button = box->addButton(alert.buttons[i], role);
        buttons << button;
        if (i == 0)
            box->setDefaultButton(button);
    }
    QObject::connect(box, &QMessageBox::finished, box, [box, buttons, titles = alert.buttons, done = std::move(done)](int) {
        const int index = int(buttons.indexOf(box->clickedButton()));
        if (done)
            done(index >= 0 ? titles[index] : titles.value(titles.size() - 1));
    });
    box->open();
}
