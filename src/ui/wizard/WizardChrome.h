#pragma once

#include "DesignTokens.h"
#include "KitWidgets.h"

#include <QPushButton>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QPainter;
class QScrollArea;
class QTimer;
class QVBoxLayout;

// A symbol drawn at a size in a colour. Names the kit lacks are drawn here (circles, check
// marks, chevrons) or shown with the nearest kit symbol.
class WizardGlyph : public QWidget
{
    Q_OBJECT
public:
    WizardGlyph(const QString& symbol, double points, ColorToken color, QWidget* parent = nullptr);
    void setSymbol(const QString& symbol, ColorToken color);
    QString symbol() const { return m_symbol; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    double m_points;
    ColorToken m_color;
};

// Draws a symbol centred in `box`, `points` big; `knockout` is the colour of marks cut into a
// filled symbol (the check of a filled check circle).
void paintWizardSymbol(QPainter& painter, const QRectF& box, const QString& symbol, double points, const QColor& color,
                       const QColor& knockout);
QPixmap wizardSymbolPixmap(const QString& symbol, double points, const QColor& color, const QColor& knockout);

// An indeterminate progress indicator at a scale of the regular 20-point one.
class WizardSpinner : public QWidget
{
    Q_OBJECT
public:
    explicit WizardSpinner(double scale = 1.0, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    double m_scale;
    int m_angle = 0;
    QTimer* m_timer;
};

// A text in the system font at a size and weight, in a colour; wrapping when asked.
TokenLabel* wizardText(const QString& text, double points, QFont::Weight weight, ColorToken color, bool wraps = false,
                       QWidget* parent = nullptr);

// The wizard's buttons: prominent (filled in the accent colour), bordered, or plain. A busy
// button shows a small spinner beside (or instead of) its text.
class WizardButton : public QPushButton
{
    Q_OBJECT
public:
    enum class Style { prominent, bordered, plain };
    WizardButton(const QString& text, Style style, QWidget* parent = nullptr);
    Style buttonStyle() const { return m_style; }
    void setBusy(bool busy, const QString& busyText = {});
    bool isBusy() const { return m_busy; }
    void setLabelFont(const QFont& font);
    void setLabelColor(ColorToken color);
    void setIconSymbol(const QString& symbol);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyStyle();
    Style m_style;
    bool m_busy = false;
    bool m_applying = false;
    QString m_idleText;
    WizardSpinner* m_spinner = nullptr;
    ColorToken m_labelColor;
    QString m_symbol;
};

// A numbered title: the number on a circle in the accent colour beside the title.
class SetupStepHeader : public QWidget
{
    Q_OBJECT
public:
    SetupStepHeader(int stepNumber, const QString& title, QWidget* parent = nullptr);
    int stepNumber() const { return m_stepNumber; }
    QString title() const;

private:
    int m_stepNumber;
    QLabel* m_title;
};

// One circle of the step indicator.
class SetupStepCircle : public QWidget
{
    Q_OBJECT
public:
    SetupStepCircle(int number, bool isCurrent, bool isCompleted, QWidget* parent = nullptr);
    int number() const { return m_number; }
    bool isCurrent() const { return m_isCurrent; }
    bool isCompleted() const { return m_isCompleted; }
    // What it shows: "check" or the number.
    QString mark() const;
    QColor fillColor() const;
    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_number;
    bool m_isCurrent;
    bool m_isCompleted;
};

// The line between two circles of the step indicator.
class SetupStepLine : public QWidget
{
    Q_OBJECT
public:
    explicit SetupStepLine(bool isCompleted, QWidget* parent = nullptr);
    bool isCompleted() const { return m_isCompleted; }
    QColor fillColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_isCompleted;
};

// A bulleted instruction line that wraps beside its bullet.
class InstructionRow : public QWidget
{
    Q_OBJECT
public:
    explicit InstructionRow(const QString& text, QWidget* parent = nullptr);
    QString text() const;

private:
    QLabel* m_text;
};

// A green success or red error message on a tinted rounded box spanning the width.
class WizardStatusBox : public QWidget
{
    Q_OBJECT
public:
    enum class StatusType { success, error };
    static QString icon(StatusType type);
    static QColor color(StatusType type);

    WizardStatusBox(const QString& message, StatusType type, QWidget* parent = nullptr);
    void set(const QString& message, StatusType type);
    QString message() const;
    StatusType type() const { return m_type; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatusType m_type;
    WizardGlyph* m_glyph;
    TokenLabel* m_message;
};

// The frame every step page shares: a scrolling, leading-aligned column 20 apart inset 32, a
// divider, and a footer row inset 20.
struct WizardStepFrame {
    QVBoxLayout* content = nullptr;
    QHBoxLayout* footer = nullptr;
    QScrollArea* scroll = nullptr;

    static WizardStepFrame make(QWidget* page);
};

// A widget painting a rounded fill and an optional outline behind its children.
class WizardPanel : public QWidget
{
    Q_OBJECT
public:
    WizardPanel(ColorToken fill, double radius, QWidget* parent = nullptr);
    void setFill(ColorToken fill) { m_fill = std::move(fill); update(); }
    void setOutline(ColorToken outline, double width = 1.0)
    {
        m_outline = std::move(outline);
        m_outlineWidth = width;
        update();
    }
    void setCapsule(bool capsule) { m_capsule = capsule; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorToken m_fill;
    ColorToken m_outline;
    double m_radius;
    double m_outlineWidth = 1.0;
    bool m_capsule = false;
};

// A clickable panel (the provider and organisation rows, the chips).
class WizardClickPanel : public WizardPanel
{
    Q_OBJECT
public:
    using WizardPanel::WizardPanel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The 580 × 680 size of every wizard screen.
inline constexpr int wizardWidth = 580;
inline constexpr int wizardHeight = 680;
