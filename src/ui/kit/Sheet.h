#pragma once

#include <QDialog>
#include <QPointer>

// A sheet: a dialog modal to the window it belongs to (modal to the whole application when
// it belongs to none), placed at the top centre of that window, hosting one content widget.
class Sheet : public QDialog
{
    Q_OBJECT
public:
    // Takes ownership of content.
    Sheet(QWidget* window, QWidget* content);

    QWidget* content() const { return m_content; }
    // Shows it and returns at once; finished() tells when it closes.
    void present();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_content;
};
