#pragma once

#include <QWidget>

// The "Spendlark Setup" window that hosts the setup wizard: titled and closable, not
// minimisable or resizable (its size is the content's), above normal windows, centred.
// Closing it only hides it; whoever holds it deletes it.
class SetupWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SetupWindow(QWidget* parent = nullptr);

    void setContent(QWidget* content);
    // Centres it on the screen, shows it and gives it the focus.
    void showCentered();

Q_SIGNALS:
    void willClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
