#pragma once

#include "KitWidgets.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;
class SettingsSectionCard;

// Small pieces the debug tabs share.

// A filled circle in a colour resolved at paint time.
class DebugDot : public QWidget
{
    Q_OBJECT
public:
    DebugDot(int diameter, ColorToken color, QWidget* parent = nullptr);
    void setColor(ColorToken color);
    QColor color() const { return m_color ? m_color() : QColor(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorToken m_color;
};

// An 8-point dot and a text in the medium body font, both in one colour ("Running"/"Stopped").
class DebugStatusLine : public QWidget
{
    Q_OBJECT
public:
    explicit DebugStatusLine(QWidget* parent = nullptr);
    void set(const QString& text, ColorToken color);
    QString text() const;
    DebugDot* dot() const { return m_dot; }

private:
    DebugDot* m_dot;
    TokenLabel* m_text;
};

// A label, flexible space, a 6-point dot and a monospaced value ("Watchdog", "NE Process").
class DebugIndicatorRow : public QWidget
{
    Q_OBJECT
public:
    DebugIndicatorRow(const QString& label, QWidget* parent = nullptr);
    void set(const QString& value, ColorToken dotColor);
    QString value() const;
    DebugDot* dot() const { return m_dot; }

private:
    DebugDot* m_dot;
    TokenLabel* m_value;
};

// A dot, a label, flexible space, a 100 × 12 bar track and a count in a 50-point slot.
class DebugBarRow : public QWidget
{
    Q_OBJECT
public:
    DebugBarRow(const QString& label, ColorToken color, QWidget* parent = nullptr);
    void set(std::int64_t count, std::int64_t total);
    double barWidth() const { return m_barWidth; }
    QString countText() const;

private:
    class Track;
    Track* m_track;
    TokenLabel* m_count;
    double m_barWidth = 0;
};

// A centred secondary line with 16 points above and below ("No log output").
TokenLabel* makeEmptyLine(const QString& text, QWidget* parent = nullptr);

// A column for a card's content with the given spacing.
QWidget* makeColumn(int spacing, QVBoxLayout** layout, QWidget* parent = nullptr);

// The card's title and subtitle labels, for texts that change while it is shown.
void setCardTitle(SettingsSectionCard* card, const QString& title);
void setCardSubtitle(SettingsSectionCard* card, const QString& subtitle);
QString cardSubtitle(SettingsSectionCard* card);

// The column every tab view is: blocks 16 points apart, aligned to the top.
QVBoxLayout* makeTabColumn(QWidget* tab);

// A row of a card's small table, its cells `spacing` apart; the header row has a little more
// room above and below.
QWidget* makeTableRow(bool header, int spacing, QHBoxLayout** layout, QWidget* parent);

// A monospaced plain-text cell of such a row: bold and secondary in the header, in `color`
// below it. A width of 0 leaves the cell free to take the rest of the row.
TokenLabel* makeTableCell(const QString& text, bool header, ColorToken color, int width, Qt::Alignment align,
                          QWidget* parent);
