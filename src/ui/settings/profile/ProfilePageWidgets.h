#pragma once

#include "KitWidgets.h"

#include <QString>

#include <functional>

class QLineEdit;

// Small faces shared by the profile pages.

// A button without chrome showing one symbol (and optionally a text after it) in a colour
// resolved at paint time; faded while disabled.
class SymbolButton : public KitButton
{
    Q_OBJECT
public:
    SymbolButton(const QString& symbol, double points, ColorToken color, QWidget* parent = nullptr);
    void setLabel(const QString& text, const QFont& font);
    void setColor(ColorToken color);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    double m_points;
    ColorToken m_color;
    QString m_label;
    QFont m_font;
};

SymbolButton* makeSymbolButton(const QString& objectName, const QString& symbol, double points, ColorToken color,
                               const QString& tooltip, std::function<void()> action, QWidget* parent);

// A plain push button (the platform's bordered style), small when asked.
class QPushButton;
QPushButton* makeBorderedButton(const QString& objectName, const QString& title, std::function<void()> action,
                                QWidget* parent, bool prominent = false);

// A rounded single-line field in the body font.
QLineEdit* makeTextField(const QString& objectName, const QString& placeholder, QWidget* parent, const QFont& font);

// The small capsule of the active profile: bold white text on the accent colour.
QWidget* makeAccentBadge(const QString& objectName, const QString& text, QWidget* parent);

// Empties a layout whose items are rebuilt; their widgets go at the next turn of the loop.
class QLayout;
void clearLayout(QLayout* layout);

// The inside of a settings card: a widget with a column at the cards' margins.
class QVBoxLayout;
QVBoxLayout* makeCardColumn(QWidget* body, int spacing);

// A filled dot of 8 by 8 points.
class DotView : public QWidget
{
    Q_OBJECT
public:
    explicit DotView(ColorToken color, QWidget* parent = nullptr);
    QColor color() const { return m_color ? m_color() : QColor(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorToken m_color;
};
