#include "WizardChrome.h"

#include "SymbolIcons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace SystemColors;

namespace {

// Symbols the kit has no picture for, shown with the nearest one it has.
QString kitSymbol(const QString& symbol)
{
    static const QHash<QString, QString> nearest {
        {QStringLiteral("sparkle"), QStringLiteral("sparkles")},
        {QStringLiteral("terminal"), QStringLiteral("terminal.fill")},
        {QStringLiteral("lock.fill"), QStringLiteral("lock.shield")},
        {QStringLiteral("lock.shield.fill"), QStringLiteral("lock.shield")},
        {QStringLiteral("info.circle"), QStringLiteral("info.circle.fill")},
        {QStringLiteral("arrow.down.doc"), QStringLiteral("arrow.down.circle.fill")},
        {QStringLiteral("safari"), QStringLiteral("globe")},
        {QStringLiteral("arrow.up.forward.app"), QStringLiteral("paperplane.fill")},
    };
    return nearest.value(symbol, symbol);
}

void drawCheck(QPainter& p, const QRectF& r, const QColor& color, double width)
{
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.52);
    path.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.72);
    path.lineTo(r.left() + r.width() * 0.78, r.top() + r.height() * 0.30);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

} // namespace

// MARK: glyph and spinner

WizardGlyph::WizardGlyph(const QString& symbol, double points, ColorToken color, QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_points(points)
    , m_color(std::move(color))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void WizardGlyph::setSymbol(const QString& symbol, ColorToken color)
{
    m_symbol = symbol;
    m_color = std::move(color);
    update();
}

QSize WizardGlyph::sizeHint() const
{
    const int side = int(std::ceil(m_points * 1.2));
    return {side, side};
}

void WizardGlyph::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    paintWizardSymbol(p, box, m_symbol, m_points, m_color ? m_color() : label(), palette().color(QPalette::Base));
}

void paintWizardSymbol(QPainter& p, const QRectF& box, const QString& symbol, double points, const QColor& color, const QColor& knockout)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min({box.width(), box.height(), points});
    const QRectF r(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    if (symbol == QLatin1String("circle")) {
        p.setPen(QPen(color, std::max(1.0, side / 12)));
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
    } else if (symbol == QLatin1String("circle.fill")) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(r);
    } else if (symbol == QLatin1String("checkmark.circle.fill")) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(r);
        drawCheck(p, r, knockout, std::max(1.5, side / 9));
    } else if (symbol == QLatin1String("checkmark")) {
        drawCheck(p, r, color, std::max(1.5, side / 7));
    } else if (symbol == QLatin1String("chevron.up") || symbol == QLatin1String("chevron.down")) {
        const bool up = symbol == QLatin1String("chevron.up");
        QPainterPath path;
        const double y0 = r.top() + r.height() * (up ? 0.65 : 0.35);
        const double y1 = r.top() + r.height() * (up ? 0.35 : 0.65);
        path.moveTo(r.left() + r.width() * 0.2, y0);
        path.lineTo(r.center().x(), y1);
        path.lineTo(r.right() - r.width() * 0.2, y0);
        p.setPen(QPen(color, std::max(1.5, side / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    } else {
        SymbolIcons::paint(p, r, kitSymbol(symbol), side, color);
    }
    p.restore();
}

QPixmap wizardSymbolPixmap(const QString& symbol, double points, const QColor& color, const QColor& knockout)
{
    const int side = int(std::ceil(points));
    QPixmap pm(side * 2, side * 2);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paintWizardSymbol(p, QRectF(0, 0, side, side), symbol, points, color, knockout);
    return pm;
}

WizardSpinner::WizardSpinner(double scale, QWidget* parent)
    : QWidget(parent)
    , m_scale(scale)
    , m_timer(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 30) % 360;
        update();
    });
}

QSize WizardSpinner::sizeHint() const
{
    const int side = std::max(8, int(std::lround(20 * m_scale)));
    return {side, side};
}

void WizardSpinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height()) - 2;
    const QRectF r((width() - side) / 2, (height() - side) / 2, side, side);
    p.setPen(QPen(withAlpha(secondaryLabel(), 0.25), std::max(1.5, side / 8)));
    p.drawEllipse(r);
    p.setPen(QPen(secondaryLabel(), std::max(1.5, side / 8), Qt::SolidLine, Qt::RoundCap));
    p.drawArc(r, -m_angle * 16, 100 * 16);
}

void WizardSpinner::showEvent(QShowEvent*) { m_timer->start(); }
void WizardSpinner::hideEvent(QHideEvent*) { m_timer->stop(); }

TokenLabel* wizardText(const QString& text, double points, QFont::Weight weight, ColorToken color, bool wraps, QWidget* parent)
{
    auto* l = new TokenLabel(text, kitFont(points, weight), std::move(color), TokenLabel::Role::other, parent);
    l->setWordWrap(wraps);
    if (wraps)
        l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return l;
}

// MARK: buttons

WizardButton::WizardButton(const QString& text, Style style, QWidget* parent)
    : QPushButton(text, parent)
    , m_style(style)
    , m_idleText(text)
{
    setFont(kitFont(12));
    setCursor(Qt::PointingHandCursor);
    applyStyle();
}

void WizardButton::setLabelFont(const QFont& font)
{
    setFont(font);
    applyStyle();
}

void WizardButton::setLabelColor(ColorToken color)
{
    m_labelColor = std::move(color);
    applyStyle();
}

void WizardButton::setIconSymbol(const QString& symbol)
{
    m_symbol = symbol;
    applyStyle();
}

void WizardButton::setBusy(bool busy, const QString& busyText)
{
    if (!m_busy)
        m_idleText = text();
    m_busy = busy;
    if (busy) {
        if (!m_spinner) {
            m_spinner = new WizardSpinner(0.6, this);
        }
        setText(busyText.isEmpty() ? QString() : QStringLiteral("      ") + busyText);
        const QSize s = m_spinner->sizeHint();
        const int x = busyText.isEmpty() ? (width() - s.width()) / 2 : 10;
        m_spinner->setGeometry(std::max(4, x), (height() - s.height()) / 2, s.width(), s.height());
        m_spinner->show();
    } else {
        if (m_spinner)
            m_spinner->hide();
        setText(m_idleText);
    }
}

void WizardButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        applyStyle();
}

void WizardButton::applyStyle()
{
    // Setting the style sheet changes the palette, which comes back here.
    if (m_applying)
        return;
    m_applying = true;
    const QColor fg = m_labelColor ? m_labelColor() : label();
    if (!m_symbol.isEmpty()) {
        const QColor tint = m_style == Style::prominent ? QColor(Qt::white) : fg;
        setIcon(QIcon(wizardSymbolPixmap(m_symbol, 12, tint, m_style == Style::prominent ? accent() : windowBackground())));
        setIconSize({12, 12});
    }
    QString sheet;
    const double fade = isEnabled() ? 1.0 : 0.45;
    switch (m_style) {
    case Style::prominent: {
        QColor bg = withAlpha(accent(), fade);
        sheet = QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:6px;padding:5px 14px;}")
                    .arg(bg.name(QColor::HexArgb), withAlpha(QColor(Qt::white), fade).name(QColor::HexArgb));
        break;
    }
    case Style::bordered:
        sheet = QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:6px;padding:5px 14px;}")
                    .arg(withAlpha(label(), 0.05).name(QColor::HexArgb), withAlpha(fg, fade).name(QColor::HexArgb),
                         withAlpha(label(), 0.18).name(QColor::HexArgb));
        break;
    case Style::plain:
        sheet = QStringLiteral("QPushButton{background:transparent;color:%1;border:none;padding:4px 6px;}")
                    .arg(withAlpha(m_labelColor ? fg : secondaryLabel(), fade).name(QColor::HexArgb));
        break;
    }
    setStyleSheet(sheet);
    m_applying = false;
}

// MARK: chrome

SetupStepHeader::SetupStepHeader(int stepNumber, const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_stepNumber(stepNumber)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* badge = new TokenLabel(QString::number(stepNumber), kitFont(16, QFont::DemiBold), [] { return QColor(Qt::white); },
                                 TokenLabel::Role::other, this);
    badge->setObjectName(QStringLiteral("stepBadge"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(28, 28);
    badge->setStyleSheet(QStringLiteral("background:%1;border-radius:14px;").arg(accent().name()));
    m_title = wizardText(title, 16, QFont::DemiBold, [] { return label(); }, true, this);
    m_title->setObjectName(QStringLiteral("stepTitle"));
    row->addWidget(badge, 0, Qt::AlignVCenter);
    row->addWidget(m_title, 1, Qt::AlignVCenter);
}

QString SetupStepHeader::title() const { return m_title->text(); }

SetupStepCircle::SetupStepCircle(int number, bool isCurrent, bool isCompleted, QWidget* parent)
    : QWidget(parent)
    , m_number(number)
    , m_isCurrent(isCurrent)
    , m_isCompleted(isCompleted)
{
    setFixedSize(24, 24);
}

QString SetupStepCircle::mark() const { return m_isCompleted ? QStringLiteral("check") : QString::number(m_number); }

QColor SetupStepCircle::fillColor() const
{
    if (m_isCompleted)
        return green();
    if (m_isCurrent)
        return accent();
    return withAlpha(gray(), 0.3);
}

void SetupStepCircle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fillColor());
    p.drawEllipse(QRectF(0, 0, 24, 24));
    if (m_isCompleted) {
        drawCheck(p, QRectF(5, 5, 14, 14), Qt::white, 2.0);
        return;
    }
    p.setFont(kitFont(11, QFont::DemiBold));
    p.setPen(m_isCurrent ? QColor(Qt::white) : secondaryLabel());
    p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QString::number(m_number));
}

SetupStepLine::SetupStepLine(bool isCompleted, QWidget* parent)
    : QWidget(parent)
    , m_isCompleted(isCompleted)
{
    setFixedSize(40, 2);
}

QColor SetupStepLine::fillColor() const { return m_isCompleted ? green() : withAlpha(gray(), 0.3); }

void SetupStepLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), fillColor());
}

InstructionRow::InstructionRow(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* bullet = wizardText(QStringLiteral("\u2022"), 11, QFont::Normal, [] { return secondaryLabel(); }, false, this);
    bullet->setObjectName(QStringLiteral("instructionBullet"));
    row->addWidget(bullet, 0, Qt::AlignTop);
    m_text = wizardText(text, 11, QFont::Normal, [] { return secondaryLabel(); }, true, this);
    m_text->setObjectName(QStringLiteral("instructionText"));
    // A wrapping label may be given more height than its lines take; centred, its first line
    // would sink below the bullet.
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(m_text, 1, Qt::AlignTop);
}

QString InstructionRow::text() const { return m_text->text(); }

QString WizardStatusBox::icon(StatusType type)
{
    return type == StatusType::success ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.circle.fill");
}

QColor WizardStatusBox::color(StatusType type) { return type == StatusType::success ? green() : red(); }

WizardStatusBox::WizardStatusBox(const QString& message, StatusType type, QWidget* parent)
    : QWidget(parent)
    , m_type(type)
{
    setObjectName(QStringLiteral("wizardStatusBox"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(8);
    m_glyph = new WizardGlyph(icon(type), 12, [this] { return color(m_type); }, this);
    m_message = wizardText(message, 12, QFont::Normal, [this] { return color(m_type); }, true, this);
    m_message->setObjectName(QStringLiteral("statusMessage"));
    row->addWidget(m_glyph, 0, Qt::AlignVCenter);
    row->addWidget(m_message, 1, Qt::AlignVCenter);
}

void WizardStatusBox::set(const QString& message, StatusType type)
{
    m_type = type;
    m_glyph->setSymbol(icon(type), [this] { return color(m_type); });
    m_message->setText(message);
    m_message->setColor([this] { return color(m_type); });
    update();
}

QString WizardStatusBox::message() const { return m_message->text(); }

void WizardStatusBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, QRectF(rect()), 6, withAlpha(color(m_type), 0.10));
}

WizardStepFrame WizardStepFrame::make(QWidget* page)
{
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("stepScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget(scroll);
    inner->setAutoFillBackground(false);
    auto* content = new QVBoxLayout(inner);
    content->setContentsMargins(32, 32, 32, 32);
    content->setSpacing(20);
    content->setAlignment(Qt::AlignTop);
    scroll->setWidget(inner);
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll, 1);
    outer->addWidget(makeDivider(page));
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(20, 20, 20, 20);
    footer->setSpacing(10);
    outer->addLayout(footer);
    return {content, footer, scroll};
}

WizardPanel::WizardPanel(ColorToken fill, double radius, QWidget* parent)
    : QWidget(parent)
    , m_fill(std::move(fill))
    , m_radius(radius)
{
}

void WizardPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    const double radius = m_capsule ? r.height() / 2 : m_radius;
    if (m_fill)
        fillRounded(p, r, radius, m_fill());
    if (m_outline)
        strokeRoundedInside(p, r, radius, m_outline(), m_outlineWidth);
}

void WizardClickPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void WizardClickPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT clicked();
        return;
    }
    WizardPanel::keyPressEvent(event);
}
