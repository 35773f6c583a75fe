#include "DebugRow.h"

#include "DesignTokens.h"
#include "KitWidgets.h"

#include <QHBoxLayout>

DebugRow::DebugRow(const QString& label, const QString& value, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* name = new TokenLabel(label, kitFont(11, QFont::Medium), SystemColors::secondaryLabel,
                                TokenLabel::Role::secondary, this);
    name->setObjectName(QStringLiteral("debugRowLabel"));
    name->setTextFormat(Qt::PlainText);
    name->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    row->addWidget(name, 0, Qt::AlignVCenter);
    row->addStretch(1);
    auto* shown = new TokenLabel(value, kitFont(11, QFont::Normal, true), SystemColors::label,
                                 TokenLabel::Role::primary, this);
    shown->setObjectName(QStringLiteral("debugRowValue"));
    shown->setTextFormat(Qt::PlainText);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shown->setWordWrap(true);
    shown->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    row->addWidget(shown, 0, Qt::AlignVCenter);
    m_value = shown;
}

void DebugRow::setValue(const QString& value)
{
    if (m_value->text() != value)
        m_value->setText(value);
}

QString DebugRow::value() const { return m_value->text(); }

DebugRow* debugRow(const QString& label, const QString& value, QWidget* parent)
{
    return new DebugRow(label, value, parent);
}
