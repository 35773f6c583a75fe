#include "KitWidgets.h"

#include "DesignTokens.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

class KitAccessible : public QAccessibleWidget
{
public:
    KitAccessible(QWidget* w, QAccessible::Role role)
        : QAccessibleWidget(w, role)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (auto* b = qobject_cast<QAbstractButton*>(widget()); b && b->isCheckable()) {
            // A disclosure button (property "slExpandable") is expanded rather than checked.
            if (b->property("slExpandable").toBool()) {
                s.expandable = true;
                s.expanded = b->isChecked();
            } else {
                s.checkable = true;
                s.checked = b->isChecked();
                // A checked tab is the selected one.
                if (role() == QAccessible::PageTab)
                    s.selected = b->isChecked();
            }
            // A tab is selected rather than merely checked.
            if (auto* kit = qobject_cast<KitButton*>(b); kit && kit->accessibleRole() == QAccessible::PageTab) {
                s.selectable = true;
                s.selected = b->isChecked();
            }
        }
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        QString value = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && value.isEmpty())
            if (auto* b = qobject_cast<QAbstractButton*>(widget()))
                value = b->text();
        return value;
    }
    QStringList actionNames() const override { return {QAccessibleActionInterface::pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == QAccessibleActionInterface::pressAction())
            if (auto* b = qobject_cast<QAbstractButton*>(widget()))
                b->click();
    }
};

QAccessibleInterface* kitAccessibleFactory(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<KitButton*>(object))
        return new KitAccessible(button, button->accessibleRole());
    return nullptr;
}

} // namespace

TokenLabel::TokenLabel(const QString& text, const QFont& font, ColorToken color, Role role, QWidget* parent)
    : QLabel(text, parent)
    , m_color(std::move(color))
    , m_role(role)
{
    setFont(font);
    setTextFormat(Qt::PlainText);
    applyColor();
}

void TokenLabel::setColor(ColorToken color)
{
    m_color = std::move(color);
    applyColor();
}

void TokenLabel::setBackground(ColorToken background)
{
    m_background = std::move(background);
    update();
}

void TokenLabel::setElide(Qt::TextElideMode mode)
{
    m_elide = mode;
    if (mode != Qt::ElideNone)
        setWordWrap(false);
    setProperty("slElides", mode != Qt::ElideNone);
    updateGeometry();
    update();
}

namespace {

// What a one-line plain text's size depends on.
struct LabelHintKey
{
    QFont font;
    QString text;
    int alignment, margin, indent, frame, minimumWidth, maximumWidth, dpi, elide;
    int left, top, right, bottom;
    bool rightToLeft;
    bool operator==(const LabelHintKey&) const = default;
};

size_t qHash(const LabelHintKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.font, k.text, k.alignment, k.margin, k.minimumWidth, k.maximumWidth, k.elide, k.left, k.right);
}

struct LabelHints
{
    QSize size;
    QSize minimum;
};

// Measuring a text shapes it, three times per label; views built again at each showing (the
// popover) show the same texts in the same fonts over and over.
QHash<LabelHintKey, LabelHints>& labelHintCache()
{
    static QHash<LabelHintKey, LabelHints> cache;
    return cache;
}

} // namespace

QSize TokenLabel::ownMinimumSizeHint() const
{
    if (m_elide == Qt::ElideNone)
        return QLabel::minimumSizeHint();
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QStringLiteral("…")) + contentsMargins().left() + contentsMargins().right(),
            QLabel::minimumSizeHint().height()};
}

std::optional<std::pair<QSize, QSize>> TokenLabel::cachedHints() const
{
    if (wordWrap() || textFormat() != Qt::PlainText || buddy() || !pixmap().isNull())
        return std::nullopt;
    ensurePolished();
    const QMargins m = contentsMargins();
    const LabelHintKey key{font(), text(), int(alignment()), margin(), indent(), frameWidth(), minimumWidth(), maximumWidth(),
                           logicalDpiY(), int(m_elide), m.left(), m.top(), m.right(), m.bottom(),
                           layoutDirection() == Qt::RightToLeft};
    QHash<LabelHintKey, LabelHints>& cache = labelHintCache();
    auto it = cache.constFind(key);
    if (it == cache.cend()) {
        if (cache.size() > 4096)
            cache.clear();
        it = cache.insert(key, {QLabel::sizeHint(), ownMinimumSizeHint()});
    }
    return std::pair{it->size, it->minimum};
}

QSize TokenLabel::sizeHint() const
{
    const auto hints = cachedHints();
    return hints ? hints->first : QLabel::sizeHint();
}

QSize TokenLabel::minimumSizeHint() const
{
    const auto hints = cachedHints();
    return hints ? hints->second : ownMinimumSizeHint();
}

void TokenLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (!m_applying && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange))
        applyColor();
}

void TokenLabel::paintEvent(QPaintEvent* event)
{
    if (m_background) {
        QPainter bg(this);
        bg.fillRect(rect(), m_background());
    }
    if (m_elide == Qt::ElideNone) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QRect r = contentsRect();
    p.drawText(r, int(alignment()) | Qt::TextSingleLine, fontMetrics().elidedText(text(), m_elide, r.width()));
}

void TokenLabel::applyColor()
{
    if (!m_color)
        return;
    m_applying = true;
    QPalette p = palette();
    const QColor c = m_color();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    setPalette(p);
    m_applying = false;
}

KitButton::KitButton(QWidget* parent)
    : QAbstractButton(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(kitAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
}

void KitButton::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    update();
    Q_EMIT hoveredChanged(hovered);
}

void KitButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    setHovered(true);
}

void KitButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    setHovered(false);
}

void KitButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void KitButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        update();
}

void KitButton::paintFocusRing(QPainter& painter, const QRectF& rect, double radius) const
{
    if (!hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ring = SystemColors::accent();
    ring.setAlphaF(0.8f);
    painter.setPen(QPen(ring, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
    painter.restore();
}

void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& color)
{
    if (color.alpha() == 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

void strokeRoundedInside(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width)
{
    if (color.alpha() == 0 || width <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    const double h = width / 2;
    painter.drawRoundedRect(rect.adjusted(h, h, -h, -h), std::max(0.0, radius - h), std::max(0.0, radius - h));
    painter.restore();
}

namespace {
class Divider : public QWidget
{
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {1, 1}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), DesignTokens::Colors::cardBorder());
    }
};
} // namespace

QWidget* makeDivider(QWidget* parent)
{
    auto* d = new Divider(parent);
    d->setFixedHeight(1);
    d->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return d;
}
