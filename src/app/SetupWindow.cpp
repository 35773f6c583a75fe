#include "SetupWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

SetupWindow::SetupWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("setupWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    retranslate();
}

void SetupWindow::retranslate()
{
    //% "Spendlark Setup"
    setWindowTitle(qtTrId("setup.window.title"));
}

void SetupWindow::setContent(QWidget* content)
{
    if (!content)
        return;
    content->setParent(this);
    layout()->addWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
}

void SetupWindow::showCentered()
{
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
    activateWindow();
}

void SetupWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    Q_EMIT willClose();
}

void SetupWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
