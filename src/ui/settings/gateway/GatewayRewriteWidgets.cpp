#include "GatewayRewriteWidgets.h"

#include "DesignTokens.h"
#include "SymbolIcons.h"

#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr double kSymbolPoints = 14;

} // namespace

GatewayRewriteIconButton::GatewayRewriteIconButton(const QString& symbol, const QString& title, ColorToken color,
                                                   std::function<void()> action, QWidget* parent)
    : KitButton(parent)
    , m_symbol(symbol)
    , m_color(std::move(color))
{
    setText(title);
    setFont(DesignTokens::Typography::body());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

QSize GatewayRewriteIconButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const int textWidth = text().isEmpty() ? 0 : 6 + fm.horizontalAdvance(text());
    return {4 + int(kSymbolPoints) + textWidth + 4, std::max(fm.height(), int(kSymbolPoints)) + 8};
}

void GatewayRewriteIconButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor color = m_color ? m_color() : SystemColors::label();
    if (isHovered())
        color = color.lighter(120);
    const QRectF icon(4, (height() - kSymbolPoints) / 2, kSymbolPoints, kSymbolPoints);
    SymbolIcons::paint(p, icon, m_symbol, kSymbolPoints, color);
    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(color);
        p.drawText(QRectF(icon.right() + 6, 0, width() - icon.right() - 6, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
    paintFocusRing(p, QRectF(rect()).adjusted(1, 1, -1, -1), 4);
}

void setEnabledFaded(QWidget* widget, bool enabled)
{
    widget->setEnabled(enabled);
    if (enabled) {
        widget->setGraphicsEffect(nullptr);
    } else if (!widget->graphicsEffect()) {
        auto* faded = new QGraphicsOpacityEffect(widget);
        faded->setOpacity(0.4);
        widget->setGraphicsEffect(faded);
    }
}

QLineEdit* makeGatewayField(const QString& placeholder, const QString& objectName, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setPlaceholderText(placeholder);
    field->setFont(DesignTokens::Typography::body());
    field->setFrame(true);
    return field;
}

void setFieldText(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}
