#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QLabel>

#include <functional>
#include <optional>
#include <utility>

class QPainter;

using ColorToken = std::function<QColor()>;

// A text shown in a token font and colour. The colour is resolved again whenever the
// application palette changes (a light/dark switch). Texts wrap or elide; they never clip.
class TokenLabel : public QLabel
{
    Q_OBJECT
public:
    enum class Role { primary, secondary, other };

    TokenLabel(const QString& text, const QFont& font, ColorToken color, Role role = Role::other, QWidget* parent = nullptr);

    void setColor(ColorToken color);
    // A fill drawn behind the text (resolved at paint time).
    void setBackground(ColorToken background);
    // One line, cut with an ellipsis at the given end when the width is too small.
    void setElide(Qt::TextElideMode mode);
    Qt::TextElideMode elide() const { return m_elide; }
    Role role() const { return m_role; }
    QColor resolvedColor() const { return m_color ? m_color() : QColor(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColor();
    QSize ownMinimumSizeHint() const;
    // Size and minimum size of a one-line plain text, measured once per text, font and geometry.
    std::optional<std::pair<QSize, QSize>> cachedHints() const;

    ColorToken m_color;
    ColorToken m_background;
    Role m_role;
    Qt::TextElideMode m_elide = Qt::ElideNone;
    bool m_applying = false;
};

// The base of the kit's clickable faces: a button that draws itself, keeps a hover flag that
// a view-model (or the gallery) may also set, clicks on Return and Enter as well as Space,
// draws a visible focus ring and tells assistive technologies its role.
class KitButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit KitButton(QWidget* parent = nullptr);

    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);

    QAccessible::Role accessibleRole() const { return m_role; }
    void setAccessibleRole(QAccessible::Role role) { m_role = role; }

Q_SIGNALS:
    void hoveredChanged(bool hovered);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The ring shown while the button has keyboard focus.
    void paintFocusRing(QPainter& painter, const QRectF& rect, double radius) const;

private:
    bool m_hovered = false;
    QAccessible::Role m_role = QAccessible::Button;
};

// Fills a rounded rectangle (the views' "continuous corners" are drawn as plain rounded ones).
void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& color);
// Strokes a rounded rectangle inside its edge.
void strokeRoundedInside(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width);
// A thin horizontal separator line widget, in the card-border colour.
QWidget* makeDivider(QWidget* parent = nullptr);
