#include "CredentialWidgets.h"

#include "AppPageSupport.h"
#include "DesignTokens.h"
#include "StepIndicator.h"
#include "SymbolIcons.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTimerEvent>
#include <QVBoxLayout>

// --- CredentialButton ----------------------------------------------------------------------

CredentialButton::CredentialButton(const QString& text, const QString& symbol, bool prominent, QWidget* parent)
    : QPushButton(text, parent)
    , m_symbol(symbol)
    , m_prominent(prominent)
{
    setFont(kitFont(12));
    setCursor(Qt::PointingHandCursor);
}

void CredentialButton::setSymbol(const QString& symbol)
{
    m_symbol = symbol;
    update();
}

void CredentialButton::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    if (busy && !m_timer)
        m_timer = startTimer(60);
    if (!busy && m_timer) {
        killTimer(m_timer);
        m_timer = 0;
    }
    updateGeometry();
    update();
}

void CredentialButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer)
        return QPushButton::timerEvent(event);
    m_angle = (m_angle + 30) % 360;
    update();
}

QSize CredentialButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const int icon = (m_busy || !m_symbol.isEmpty()) ? 18 : 0;
    return {fm.horizontalAdvance(text()) + icon + 24, std::max(26, fm.height() + 12)};
}

void CredentialButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double dim = isEnabled() ? 1.0 : 0.45;
    QColor ink;
    if (m_prominent) {
        QColor fill = DesignTokens::Colors::accent();
        if (isDown())
            fill = fill.darker(115);
        fillRounded(p, r, 6, SystemColors::withAlpha(fill, dim));
        ink = QColor(Qt::white);
    } else {
        fillRounded(p, r, 6, SystemColors::withAlpha(SystemColors::label(), isDown() ? 0.12 : 0.06));
        strokeRoundedInside(p, r, 6, DesignTokens::Colors::cardBorder(), 1);
        ink = m_tint ? m_tint() : SystemColors::label();
    }
    ink = SystemColors::withAlpha(ink, dim * ink.alphaF());
    const QFontMetrics fm(font());
    const int textWidth = fm.horizontalAdvance(text());
    const bool hasIcon = m_busy || !m_symbol.isEmpty();
    const double total = textWidth + (hasIcon ? 18 : 0);
    double x = (width() - total) / 2.0;
    if (hasIcon) {
        const QRectF iconRect(x, (height() - 12) / 2.0, 12, 12);
        if (m_busy) {
            p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(iconRect.adjusted(1, 1, -1, -1), -m_angle * 16, 270 * 16);
        } else {
            SymbolIcons::paint(p, iconRect, m_symbol, 12, ink);
        }
        x += 18;
    }
    p.setPen(ink);
    p.setFont(font());
    p.drawText(QRectF(x, 0, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (hasFocus()) {
        p.setPen(QPen(SystemColors::withAlpha(DesignTokens::Colors::accent(), 0.6), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 5, 5);
    }
}

// --- BusyMark ------------------------------------------------------------------------------

BusyMark::BusyMark(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("busyMark"));
    setFixedSize(12, 12);
    startTimer(60);
}

void BusyMark::timerEvent(QTimerEvent*)
{
    m_angle = (m_angle + 30) % 360;
    update();
}

void BusyMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(SystemColors::secondaryLabel(), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(rect()).adjusted(1, 1, -1, -1), -m_angle * 16, 270 * 16);
}

// --- StatusDot -----------------------------------------------------------------------------

StatusDot::StatusDot(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("statusDot"));
    setFixedSize(8, 8);
}

void StatusDot::setOn(bool on)
{
    m_on = on;
    update();
}

void StatusDot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_on ? SystemColors::green() : SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.4));
    p.drawEllipse(QRectF(rect()));
}

// --- ResultBox -----------------------------------------------------------------------------

ResultBox::ResultBox(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("resultBox"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(8);
    m_symbol = new SymbolView(QString(), 14, SystemColors::green, 16, this);
    row->addWidget(m_symbol, 0, Qt::AlignTop);
    m_text = new TokenLabel(QString(), kitFont(12), SystemColors::secondaryLabel, TokenLabel::Role::other, this);
    m_text->setObjectName(QStringLiteral("resultText"));
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(m_text, 1);
    setVisible(false);
}

void ResultBox::display(const ValidationState& state)
{
    const bool visible = state.isSuccess() || state.isError();
    setVisible(visible);
    if (!visible)
        return;
    m_error = state.isError();
    m_symbol->setSymbol(m_error ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("checkmark.circle.fill"));
    m_symbol->setColor(m_error ? ColorToken(SystemColors::red) : ColorToken(SystemColors::green));
    m_text->setColor(m_error ? ColorToken(SystemColors::red) : ColorToken(SystemColors::secondaryLabel));
    m_text->setText(state.message);
    update();
}

QString ResultBox::text() const { return isHidden() ? QString() : m_text->text(); }

void ResultBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, QRectF(rect()), 6, SystemColors::withAlpha(m_error ? SystemColors::red() : SystemColors::green(), 0.08));
}

// --- OrganizationRow -----------------------------------------------------------------------

OrganizationRow::OrganizationRow(const QString& name, const QString& id, const std::optional<QString>& badge, bool selected,
                                 QWidget* parent)
    : KitButton(parent)
    , m_name(name)
    , m_id(id)
    , m_badge(badge)
    , m_selected(selected)
{
    setObjectName(QStringLiteral("organizationRow"));
    setAccessibleRole(QAccessible::RadioButton);
    setAccessibleName(name);
    setCheckable(true);
    setChecked(selected);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize OrganizationRow::sizeHint() const
{
    const int h = QFontMetrics(kitFont(13, QFont::Medium)).height() + 3 + QFontMetrics(kitFont(11, QFont::Normal, true)).height() + 20;
    return {320, h};
}

void OrganizationRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor accent = DesignTokens::Colors::accent();
    fillRounded(p, r, 6, m_selected ? SystemColors::withAlpha(accent, 0.06) : SystemColors::withAlpha(SystemColors::label(), 0.04));
    strokeRoundedInside(p, r, 6, m_selected ? SystemColors::withAlpha(accent, 0.3) : SystemColors::withAlpha(SystemColors::label(), 0.08), 1);

    const double cy = height() / 2.0;
    const QRectF radio(10, cy - 8, 16, 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(m_selected ? accent : SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.3), 1.5));
    p.drawEllipse(radio.adjusted(0.75, 0.75, -0.75, -0.75));
    if (m_selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QRectF(radio.center().x() - 4, cy - 4, 8, 8));
    }

    double x = radio.right() + 10;
    const double right = width() - 10 - (m_selected ? 22 : 0);
    const QFont nameFont = kitFont(13, QFont::Medium);
    const QFont idFont = kitFont(11, QFont::Normal, true);
    const QFontMetrics nm(nameFont), im(idFont);
    const double top = (height() - nm.height() - 3 - im.height()) / 2.0;
    p.setFont(nameFont);
    p.setPen(SystemColors::label());
    const QString name = nm.elidedText(m_name, Qt::ElideRight, int(right - x - (m_badge ? 60 : 0)));
    p.drawText(QPointF(x, top + nm.ascent()), name);
    if (m_badge) {
        const QFont badgeFont = kitFont(10, QFont::Medium);
        const QFontMetrics bm(badgeFont);
        const QRectF badge(x + nm.horizontalAdvance(name) + 8, top + (nm.height() - bm.height() - 4) / 2.0,
                           bm.horizontalAdvance(*m_badge) + 12, bm.height() + 4);
        p.setPen(Qt::NoPen);
        p.setBrush(SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.15));
        p.drawRoundedRect(badge, badge.height() / 2, badge.height() / 2);
        p.setFont(badgeFont);
        p.setPen(SystemColors::secondaryLabel());
        p.drawText(badge, Qt::AlignCenter, *m_badge);
    }
    p.setFont(idFont);
    p.setPen(SystemColors::secondaryLabel());
    p.drawText(QPointF(x, top + nm.height() + 3 + im.ascent()), im.elidedText(m_id, Qt::ElideRight, int(right - x)));
    if (m_selected)
        SymbolIcons::paint(p, QRectF(width() - 28, cy - 6, 12, 12), QStringLiteral("checkmark"), 12, accent);
    if (hasFocus())
        paintFocusRing(p, r, 6);
}

// --- DisclosureGroup -----------------------------------------------------------------------

DisclosureGroup::DisclosureGroup(const QString& title, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
{
    setObjectName(QStringLiteral("disclosure"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_header = new QPushButton(QStringLiteral("\u25B8  ") + title, this);
    m_header->setObjectName(QStringLiteral("disclosureHeader"));
    m_header->setFlat(true);
    m_header->setCheckable(true);
    m_header->setFont(kitFont(12, QFont::Medium));
    m_header->setStyleSheet(QStringLiteral("text-align: left; padding: 0; border: none;"));
    m_header->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_header, 0, Qt::AlignLeft);
    content->setParent(this);
    column->addWidget(content);
    content->setVisible(false);
    connect(m_header, &QPushButton::toggled, this, [this, title](bool on) {
        m_content->setVisible(on);
        m_header->setText((on ? QStringLiteral("\u25BE  ") : QStringLiteral("\u25B8  ")) + title);
    });
}

bool DisclosureGroup::isExpanded() const { return m_header->isChecked(); }
void DisclosureGroup::setExpanded(bool expanded) { m_header->setChecked(expanded); }

// --- helpers -------------------------------------------------------------------------------

TokenLabel* makeText(const QString& text, const QFont& font, ColorToken color, QWidget* parent)
{
    auto* label = new TokenLabel(text, font, std::move(color), TokenLabel::Role::other, parent);
    label->setWordWrap(true);
    return label;
}

QWidget* makeDetailRow(const QString& symbol, const QString& label, QWidget* value, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    h->addWidget(new SymbolView(symbol, 14, DesignTokens::Colors::accent, 20, row));
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    QFont labelFont = DesignTokens::Typography::caption();
    labelFont.setWeight(QFont::Medium);
    column->addWidget(new TokenLabel(label, labelFont, SystemColors::secondaryLabel, TokenLabel::Role::secondary, row));
    value->setParent(row);
    column->addWidget(value);
    h->addLayout(column, 1);
    return row;
}

QWidget* makeStepHeader(const QString& title, const QString& subtitle, QWidget* parent)
{
    auto* header = new QWidget(parent);
    auto* v = new QVBoxLayout(header);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    v->addWidget(makeText(title, kitFont(13, QFont::Medium), SystemColors::label, header));
    v->addWidget(makeText(subtitle, kitFont(12), SystemColors::secondaryLabel, header));
    return header;
}

StatusCard::StatusCard(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("statusCard"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(12, 12, 12, 12);
    m_row->setSpacing(12);
    m_dot = new StatusDot(this);
    m_row->addWidget(m_dot, 0, Qt::AlignVCenter);
    m_lines = new QVBoxLayout;
    m_lines->setSpacing(4);
    m_row->addLayout(m_lines, 1);
}

void StatusCard::setTrailing(QWidget* widget)
{
    widget->setParent(this);
    m_row->addWidget(widget, 0, Qt::AlignVCenter);
}

void StatusCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    fillRounded(p, r, 8, DesignTokens::Colors::cardBackground());
    strokeRoundedInside(p, r, 8, DesignTokens::Colors::cardBorder(), 1);
}

QWidget* makeWizardCard(QWidget* parent, StepIndicator*& indicator, QVBoxLayout*& stepHost, int steps)
{
    auto* card = new RoundedBox(8, DesignTokens::Colors::cardBackground, DesignTokens::Colors::cardBorder, parent);
    card->setObjectName(QStringLiteral("wizardCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget(card);
    auto* hv = new QVBoxLayout(header);
    hv->setContentsMargins(16, 16, 16, 20);
    hv->setSpacing(12);
    //% "Configuration"
    hv->addWidget(new TokenLabel(qtTrId("personal.configuration_title"), DesignTokens::Typography::sectionTitle(),
                                 SystemColors::secondaryLabel, TokenLabel::Role::secondary, header));
    indicator = new StepIndicator(steps, header);
    hv->addWidget(indicator);
    column->addWidget(header);
    column->addWidget(makeDivider(card));
    auto* host = new QWidget(card);
    stepHost = new QVBoxLayout(host);
    stepHost->setContentsMargins(16, 16, 16, 16);
    column->addWidget(host);
    return card;
}


void replaceStep(QVBoxLayout* host, QWidget*& current, QWidget* next)
{
    if (current) {
        host->removeWidget(current);
        current->hide();
        current->setParent(nullptr);
        current->deleteLater(); // its button may still be inside the click that led here
    }
    current = next;
    host->addWidget(next);
}
