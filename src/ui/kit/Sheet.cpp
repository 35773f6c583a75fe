#include "Sheet.h"

#include "DesignTokens.h"

#include <QVBoxLayout>

Sheet::Sheet(QWidget* window, QWidget* content)
    : QDialog(window ? window->window() : nullptr, Qt::Sheet | Qt::Dialog)
    , m_content(content)
{
    setObjectName(QStringLiteral("sheet"));
    setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    content->setParent(this);
    layout->addWidget(content);
}

void Sheet::present() { open(); }

void Sheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* owner = parentWidget()) {
        const QRect area = owner->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + 28);
    }
}
