#pragma once

#include "KitWidgets.h"
#include "ValidationState.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;
class SymbolView;
class RoundedBox;
class StepIndicator;

// Building blocks of the credential pages.

// A push button with an optional leading kit symbol; `prominent` fills it with the accent colour.
class CredentialButton : public QPushButton
{
    Q_OBJECT
public:
    CredentialButton(const QString& text, const QString& symbol, bool prominent, QWidget* parent = nullptr);
    void setSymbol(const QString& symbol);
    // Shows a turning progress mark in place of the symbol.
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    void setTint(ColorToken tint) { m_tint = std::move(tint); update(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QString m_symbol;
    bool m_prominent;
    bool m_busy = false;
    int m_angle = 0;
    int m_timer = 0;
    ColorToken m_tint;
};

// A small turning progress mark, 12 × 12.
class BusyMark : public QWidget
{
    Q_OBJECT
public:
    explicit BusyMark(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int m_angle = 0;
};

// A filled dot of 8 × 8: green when on, the secondary colour at 40 % otherwise.
class StatusDot : public QWidget
{
    Q_OBJECT
public:
    explicit StatusDot(QWidget* parent = nullptr);
    void setOn(bool on);
    bool isOn() const { return m_on; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_on = false;
};

// The outcome of a check or save under a form: a green box for success, a red one (whose text
// wraps and is never cut) for an error, nothing otherwise.
class ResultBox : public QWidget
{
    Q_OBJECT
public:
    explicit ResultBox(QWidget* parent = nullptr);
    void display(const ValidationState& state);
    QString text() const;
    bool isError() const { return m_error; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SymbolView* m_symbol = nullptr;
    TokenLabel* m_text = nullptr;
    bool m_error = false;
};

// One organisation to choose: a radio mark, the name (and an optional badge), the id in one
// line, and a check mark when chosen.
class OrganizationRow : public KitButton
{
    Q_OBJECT
public:
    OrganizationRow(const QString& name, const QString& id, const std::optional<QString>& badge, bool selected,
                    QWidget* parent = nullptr);
    bool isSelectedRow() const { return m_selected; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    QString m_id;
    std::optional<QString> m_badge;
    bool m_selected;
};

// A collapsible group: a title with a disclosure arrow over content that starts hidden.
class DisclosureGroup : public QWidget
{
    Q_OBJECT
public:
    DisclosureGroup(const QString& title, QWidget* content, QWidget* parent = nullptr);
    bool isExpanded() const;
    void setExpanded(bool expanded);

private:
    QPushButton* m_header = nullptr;
    QWidget* m_content = nullptr;
};

// The wizard card: its title, the step indicator, a divider and the place of the current step.
QWidget* makeWizardCard(QWidget* parent, StepIndicator*& indicator, QVBoxLayout*& stepHost, int steps);
// Puts the next step's view where the current one was (which goes once the event loop returns).
void replaceStep(QVBoxLayout* host, QWidget*& current, QWidget* next);
// The row of one symbol and a label/value column used by review cards and account details.
QWidget* makeDetailRow(const QString& symbol, const QString& label, QWidget* value, QWidget* parent);
// A step's title and subtitle.
QWidget* makeStepHeader(const QString& title, const QString& subtitle, QWidget* parent);
// A text in a font and colour that wraps.
TokenLabel* makeText(const QString& text, const QFont& font, ColorToken color, QWidget* parent);
// The page's status card: the dot, a column of lines, space, and an optional trailing widget.
class StatusCard : public QWidget
{
    Q_OBJECT
public:
    explicit StatusCard(QWidget* parent = nullptr);
    StatusDot* dot() const { return m_dot; }
    QVBoxLayout* lines() const { return m_lines; }
    void setTrailing(QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatusDot* m_dot = nullptr;
    QVBoxLayout* m_lines = nullptr;
    class QHBoxLayout* m_row = nullptr;
};
