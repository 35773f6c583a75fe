#pragma once

#include <QWidget>

class QLabel;

// The label/value line of the debug tabs: the label in 11-point medium secondary text, then
// the value in 11-point monospaced text that the user can select and copy. Both are shown
// exactly as given; the row draws no divider.
class DebugRow : public QWidget
{
    Q_OBJECT
public:
    DebugRow(const QString& label, const QString& value, QWidget* parent = nullptr);

    void setValue(const QString& value);
    QString value() const;
    QLabel* valueLabel() const { return m_value; }

private:
    QLabel* m_value = nullptr;
};

DebugRow* debugRow(const QString& label, const QString& value, QWidget* parent = nullptr);
