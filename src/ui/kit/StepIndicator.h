#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// The step indicator of the settings wizards: one numbered marker per step, the current step's
// title beside its marker, and a line between neighbours. Steps before the current one are done
// (green, a check mark, a green line after them); the current one is in the accent colour; the
// ones after it are faint.
class StepIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit StepIndicator(int count, QWidget* parent = nullptr);

    int count() const { return m_count; }
    int currentIndex() const { return m_current; }
    QString currentTitle() const { return m_title; }
    // Zero-based index of the current step, and the title shown beside it.
    void setCurrent(int index, const QString& title);

    bool isCompleted(int index) const { return index < m_current; }
    bool isCurrent(int index) const { return index == m_current; }
    QColor markerColor(int index) const;
    // The line after step `index` (there is none after the last step).
    QColor connectorColor(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_count;
    int m_current = 0;
    QString m_title;
};
