#include "SettingsButton.h"

#include "DesignTokens.h"
#include "SymbolIcons.h"

#include <QPainter>
#include <QVariantAnimation>

namespace {
constexpr double kIcon = 12;
constexpr double kGap = 8;

QColor blend(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}
} // namespace

SettingsButton::SettingsButton(const QString& title, const std::optional<QString>& icon, SettingsButtonVariant style,
                               std::function<void()> action, QWidget* parent)
    : KitButton(parent)
    , m_icon(icon)
    , m_style(style)
{
    setText(title);
    //: What a screen reader says for a button that shows an icon beside its title.
    //% "%1 button"
    setAccessibleName(icon ? qtTrId("kit.button.accessible").arg(title) : title);
    setFont(Typography::body());
    setSizePolicy(style == SettingsButtonVariant::primary ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action] { action(); });

    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(150);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_hoverProgress = v.toDouble();
        update();
    });
    connect(this, &KitButton::hoveredChanged, this, [this](bool hovered) {
        const double target = hovered ? 1.0 : 0.0;
        m_animation->stop();
        if (!isVisible()) {
            m_hoverProgress = target;
            update();
            return;
        }
        m_animation->setStartValue(m_hoverProgress);
        m_animation->setEndValue(target);
        m_animation->start();
    });
}

SettingsButton* SettingsButton::primary(const QString& title, const std::optional<QString>& icon, std::function<void()> action,
                                        QWidget* parent)
{
    return new SettingsButton(title, icon, SettingsButtonVariant::primary, std::move(action), parent);
}

QColor SettingsButton::backgroundColor(SettingsButtonVariant v)
{
    switch (v) {
    case SettingsButtonVariant::primary: return SettingsColors::primary();
    case SettingsButtonVariant::secondary: return SettingsColors::cardBackground();
    case SettingsButtonVariant::destructive: return SettingsColors::error();
    case SettingsButtonVariant::subtle: return Qt::transparent;
    }
    return Qt::transparent;
}

QColor SettingsButton::hoverBackgroundColor(SettingsButtonVariant v, bool isHovered)
{
    if (!isHovered)
        return backgroundColor(v);
    switch (v) {
    case SettingsButtonVariant::primary: return SystemColors::withAlpha(SettingsColors::primary(), 0.85);
    case SettingsButtonVariant::secondary: return DesignTokens::Colors::cardBorder();
    case SettingsButtonVariant::destructive: return SystemColors::withAlpha(SettingsColors::error(), 0.85);
    case SettingsButtonVariant::subtle: return SystemColors::withAlpha(SystemColors::gray(), 0.1);
    }
    return Qt::transparent;
}

QColor SettingsButton::borderColor(SettingsButtonVariant v)
{
    return v == SettingsButtonVariant::secondary ? SettingsColors::border() : QColor(Qt::transparent);
}

QColor SettingsButton::foregroundColor(SettingsButtonVariant v)
{
    switch (v) {
    case SettingsButtonVariant::primary:
    case SettingsButtonVariant::destructive:
        return Qt::white;
    case SettingsButtonVariant::secondary:
    case SettingsButtonVariant::subtle:
        return SystemColors::label();
    }
    return SystemColors::label();
}

QSize SettingsButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const int textWidth = fm.horizontalAdvance(text());
    const int label = textWidth + (m_icon ? int(kIcon + kGap) : 0);
    return {label + 24, std::max(fm.height(), int(kIcon)) + 16};
}

QSize SettingsButton::minimumSizeHint() const { return sizeHint(); }

void SettingsButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    fillRounded(p, r, 6, blend(backgroundColor(m_style), hoverBackgroundColor(m_style, true), m_hoverProgress));
    strokeRoundedInside(p, r, 6, borderColor(m_style), 0.5);

    const QColor fg = foregroundColor(m_style);
    const QFontMetrics fm(font());
    const double textWidth = fm.horizontalAdvance(text());
    const double label = textWidth + (m_icon ? kIcon + kGap : 0);
    double x = (width() - label) / 2;
    if (m_icon) {
        SymbolIcons::paint(p, QRectF(x, 0, kIcon, height()), *m_icon, kIcon, fg);
        x += kIcon + kGap;
    }
    p.setPen(fg);
    p.setFont(font());
    p.drawText(QRectF(x, 0, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    paintFocusRing(p, r, 6);
}
