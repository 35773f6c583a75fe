#include "SettingToggle.h"

#include "DesignTokens.h"
#include "ToggleSwitch.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

QString SettingToggle::badgeText(BadgeType badge)
{
    switch (badge) {
    case BadgeType::beta: return QStringLiteral("BETA");
    case BadgeType::pro: return QStringLiteral("PRO");
    case BadgeType::new_: return QStringLiteral("NEW");
    }
    return {};
}

QColor SettingToggle::badgeColor(BadgeType badge)
{
    switch (badge) {
    case BadgeType::beta: return SettingsColors::betaBadge();
    case BadgeType::pro: return SettingsColors::proBadge();
    case BadgeType::new_: return SettingsColors::info();
    }
    return {};
}

QString SettingToggle::accessibilityLabelText(const QString& title, const std::optional<QString>& description,
                                              const std::optional<BadgeType>& badge)
{
    QString text = title;
    if (badge)
        text += QStringLiteral(", ") + badgeText(*badge);
    if (description)
        text += QStringLiteral(". ") + *description;
    return text;
}

SettingToggle::SettingToggle(const QString& title, const std::optional<QString>& description,
                             const std::optional<BadgeType>& badge, Binding<bool> isOn, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(8);
    auto* titleLabel = new TokenLabel(title, DesignTokens::Typography::body(), SystemColors::label, TokenLabel::Role::primary, this);
    titleLabel->setObjectName(QStringLiteral("toggleTitle"));
    titleLabel->setWordWrap(true);
    titleLine->addWidget(titleLabel, 0);
    if (badge) {
        auto* b = new BadgeView(*badge, this);
        titleLine->addWidget(b, 0, Qt::AlignVCenter);
    }
    titleLine->addStretch(1);
    column->addLayout(titleLine);
    if (description) {
        auto* d = new TokenLabel(*description, DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                 TokenLabel::Role::secondary, this);
        d->setObjectName(QStringLiteral("toggleDescription"));
        d->setWordWrap(true);
        column->addWidget(d);
    }
    row->addLayout(column, 1);
    row->addSpacing(16);
    m_switch = new ToggleSwitch(std::move(isOn), this);
    m_switch->setObjectName(QStringLiteral("toggleSwitch"));
    m_switch->setAccessibleName(accessibilityLabelText(title, description, badge));
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
}

BadgeView::BadgeView(SettingToggle::BadgeType badge, QWidget* parent)
    : QWidget(parent)
    , m_badge(badge)
{
    setFont(kitFont(9, QFont::Bold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize BadgeView::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(SettingToggle::badgeText(m_badge)) + 12, fm.height() + 4};
}

void BadgeView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF r = rect();
    fillRounded(p, r, r.height() / 2, SettingToggle::badgeColor(m_badge));
    p.setPen(Qt::white);
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter, SettingToggle::badgeText(m_badge));
}

namespace {
class Dot : public QWidget
{
public:
    Dot(QColor color, double size, QWidget* parent)
        : QWidget(parent)
        , m_color(std::move(color))
    {
        setFixedSize(int(size), int(size));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawEllipse(QRectF(rect()));
    }

private:
    QColor m_color;
};
} // namespace

ThresholdIndicator::ThresholdIndicator(const QString& level, const QColor& color, const QString& label, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new Dot(color, 8, this), 0, Qt::AlignVCenter);
    QFont levelFont = DesignTokens::Typography::caption();
    levelFont.setWeight(QFont::Medium);
    auto* l = new TokenLabel(level, levelFont, SystemColors::label, TokenLabel::Role::primary, this);
    l->setObjectName(QStringLiteral("thresholdLevel"));
    // The level column is 32 wide so the labels line up; a larger font may widen it.
    l->setMinimumWidth(32);
    l->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    row->addWidget(l);
    auto* m = new TokenLabel(label, DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                             TokenLabel::Role::secondary, this);
    m->setObjectName(QStringLiteral("thresholdLabel"));
    row->addWidget(m);
    row->addStretch(1);
}
