#include "DebugWidgets.h"

#include "DebugFormat.h"
#include "DesignTokens.h"
#include "SettingsComponents.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

DebugDot::DebugDot(int diameter, ColorToken color, QWidget* parent)
    : QWidget(parent)
    , m_color(std::move(color))
{
    setFixedSize(diameter, diameter);
}

void DebugDot::setColor(ColorToken color)
{
    m_color = std::move(color);
    update();
}

void DebugDot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color());
    p.drawEllipse(QRectF(rect()));
}

DebugStatusLine::DebugStatusLine(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_dot = new DebugDot(8, SystemColors::red, this);
    m_text = new TokenLabel(QString(), DesignTokens::Typography::bodyMedium(), SystemColors::red, TokenLabel::Role::other, this);
    m_text->setObjectName(QStringLiteral("statusText"));
    row->addWidget(m_dot, 0, Qt::AlignVCenter);
    row->addWidget(m_text, 0, Qt::AlignVCenter);
    row->addStretch(1);
}

void DebugStatusLine::set(const QString& text, ColorToken color)
{
    m_dot->setColor(color);
    m_text->setColor(color);
    m_text->setText(text);
}

QString DebugStatusLine::text() const { return m_text->text(); }

DebugIndicatorRow::DebugIndicatorRow(const QString& label, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new TokenLabel(label, kitFont(11, QFont::Medium), SystemColors::secondaryLabel, TokenLabel::Role::secondary, this));
    row->addStretch(1);
    m_dot = new DebugDot(6, SystemColors::red, this);
    row->addWidget(m_dot, 0, Qt::AlignVCenter);
    m_value = new TokenLabel(QString(), kitFont(11, QFont::Normal, true), SystemColors::label, TokenLabel::Role::primary, this);
    m_value->setObjectName(QStringLiteral("indicatorValue"));
    row->addWidget(m_value);
}

void DebugIndicatorRow::set(const QString& value, ColorToken dotColor)
{
    m_dot->setColor(std::move(dotColor));
    m_value->setText(value);
}

QString DebugIndicatorRow::value() const { return m_value->text(); }

class DebugBarRow::Track : public QWidget
{
public:
    Track(ColorToken color, QWidget* parent)
        : QWidget(parent)
        , m_color(std::move(color))
    {
        setFixedSize(100, 12);
    }
    double width = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (width <= 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        fillRounded(p, QRectF(0, 0, width, 12), 2, SystemColors::withAlpha(m_color(), 0.3));
    }

private:
    ColorToken m_color;
};

DebugBarRow::DebugBarRow(const QString& label, ColorToken color, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new DebugDot(8, color, this), 0, Qt::AlignVCenter);
    row->addWidget(new TokenLabel(label, kitFont(11), SystemColors::label, TokenLabel::Role::primary, this));
    row->addStretch(1);
    m_track = new Track(color, this);
    row->addWidget(m_track, 0, Qt::AlignVCenter);
    m_count = new TokenLabel(QStringLiteral("0"), kitFont(11, QFont::Medium, true), SystemColors::secondaryLabel,
                             TokenLabel::Role::secondary, this);
    m_count->setObjectName(QStringLiteral("barCount"));
    m_count->setFixedWidth(50);
    m_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_count);
}

void DebugBarRow::set(std::int64_t count, std::int64_t total)
{
    m_barWidth = DebugFormat::barWidth(count, total, m_track->QWidget::width());
    m_track->width = m_barWidth;
    m_track->update();
    m_count->setText(QString::number(count));
}

QString DebugBarRow::countText() const { return m_count->text(); }

TokenLabel* makeEmptyLine(const QString& text, QWidget* parent)
{
    auto* line = new TokenLabel(text, DesignTokens::Typography::body(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, parent);
    line->setAlignment(Qt::AlignCenter);
    line->setContentsMargins(0, 16, 0, 16);
    line->setWordWrap(true);
    return line;
}

QWidget* makeColumn(int spacing, QVBoxLayout** layout, QWidget* parent)
{
    auto* column = new QWidget(parent);
    auto* l = new QVBoxLayout(column);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    if (layout)
        *layout = l;
    return column;
}

void setCardTitle(SettingsSectionCard* card, const QString& title)
{
    if (auto* label = card->findChild<QLabel*>(QStringLiteral("cardTitle")))
        label->setText(title);
}

void setCardSubtitle(SettingsSectionCard* card, const QString& subtitle)
{
    if (auto* label = card->findChild<QLabel*>(QStringLiteral("cardSubtitle")))
        label->setText(subtitle);
}

QString cardSubtitle(SettingsSectionCard* card)
{
    auto* label = card->findChild<QLabel*>(QStringLiteral("cardSubtitle"));
    return label ? label->text() : QString();
}

QVBoxLayout* makeTabColumn(QWidget* tab)
{
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->setAlignment(Qt::AlignTop);
    return column;
}

QWidget* makeTableRow(bool header, int spacing, QHBoxLayout** layout, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    const int pad = header ? 4 : 3;
    h->setContentsMargins(0, pad, 0, pad);
    h->setSpacing(spacing);
    *layout = h;
    return row;
}

TokenLabel* makeTableCell(const QString& text, bool header, ColorToken color, int width, Qt::Alignment align,
                          QWidget* parent)
{
    const QFont font = kitFont(10, header ? QFont::DemiBold : QFont::Normal, true);
    auto* label = new TokenLabel(text, font, header ? ColorToken(SystemColors::secondaryLabel) : std::move(color),
                                 TokenLabel::Role::other, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignVCenter);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}
