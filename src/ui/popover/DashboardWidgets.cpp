#include "DashboardWidgets.h"

#include "DesignTokens.h"
#include "ProfileManager.h"
#include "SymbolIcons.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

ColorToken token(PopoverColor color)
{
    return [color] { return resolveColor(color); };
}

ColorToken secondaryAt(double opacity)
{
    return [opacity] { return SystemColors::withAlpha(SystemColors::secondaryLabel(), opacity); };
}

TokenLabel* label(const QFont& font, ColorToken color, QWidget* parent, bool elide = false)
{
    auto* l = new TokenLabel(QString(), font, std::move(color), TokenLabel::Role::other, parent);
    if (elide) {
        l->setElide(Qt::ElideRight);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->setMinimumWidth(l->minimumSizeHint().width());
    }
    return l;
}

QHBoxLayout* hbox(QWidget* parent, int spacing)
{
    auto* l = new QHBoxLayout(parent);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return l;
}

QVBoxLayout* vbox(QWidget* parent, int spacing)
{
    auto* l = new QVBoxLayout(parent);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return l;
}

void clear(QWidget* container)
{
    const auto children = container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : children)
        delete w;
}

void setOptionalText(QWidget* label, const std::optional<QString>& text)
{
    if (auto* t = qobject_cast<TokenLabel*>(label))
        t->setText(text.value_or(QString()));
    showOrHide(label, text.has_value());
}

QFont pt(double points, QFont::Weight weight = QFont::Normal, bool mono = false)
{
    return kitFont(points, weight, mono);
}

// A model's name, then its figures to the right: the model rows of the cost and spend cards.
QWidget* figureRow(QWidget* parent, const QString& name, const QFont& nameFont,
                   const std::vector<std::pair<QString, QFont>>& figures, const std::vector<ColorToken>& colors)
{
    auto* row = new QWidget(parent);
    auto* l = hbox(row, 6);
    auto* n = label(nameFont, secondaryAt(1.0), row, true);
    n->setText(name);
    n->setObjectName(QStringLiteral("name"));
    l->addWidget(n, 1);
    for (size_t i = 0; i < figures.size(); ++i) {
        auto* f = label(figures[i].second, colors[i], row);
        f->setText(figures[i].first);
        l->addWidget(f);
    }
    return row;
}

} // namespace

QColor resolveColor(PopoverColor color)
{
    switch (color) {
    case PopoverColor::primary:
        return SystemColors::label();
    case PopoverColor::secondary:
        return SystemColors::secondaryLabel();
    case PopoverColor::green:
        return adaptiveGreen();
    case PopoverColor::orange:
        return SystemColors::orange();
    case PopoverColor::red:
        return SystemColors::red();
    case PopoverColor::systemGreen:
        return SystemColors::green();
    case PopoverColor::yellow:
        return SystemColors::yellow();
    case PopoverColor::gray:
        return SystemColors::gray();
    case PopoverColor::blue:
        return SystemColors::blue();
    case PopoverColor::accent:
        return SystemColors::accent();
    }
    return SystemColors::label();
}

// ---- UsageBar ------------------------------------------------------------------------------

UsageBar::UsageBar(double height, double radius, double trackOpacity, QWidget* parent)
    : QProgressBar(parent)
    , m_radius(radius)
    , m_trackOpacity(trackOpacity)
{
    setFixedHeight(int(height));
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    m_animation.setDuration(fillDurationMs);
    m_animation.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_painted = v.toDouble();
        update();
    });
}

void UsageBar::setFigure(double fillFraction, PopoverColor color, std::optional<double> markerFraction, bool animate)
{
    const double target = std::isfinite(fillFraction) ? std::clamp(fillFraction, 0.0, 1.0) : 0.0;
    m_color = color;
    m_marker = markerFraction;
    setValue(int(std::trunc(target * 100.0)));
    m_animation.stop();
    if (animate && target != m_painted) {
        m_animation.setStartValue(m_painted);
        m_animation.setEndValue(target);
        m_target = target;
        m_animation.start();
    } else {
        m_target = target;
        m_painted = target;
    }
    update();
}

std::optional<double> UsageBar::markerX() const
{
    if (!m_marker)
        return std::nullopt;
    // Whole points, halves away from zero.
    return std::round(width() * std::clamp(*m_marker, 0.0, 1.0));
}

void UsageBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0, 0, width(), height());
    fillRounded(p, track, m_radius, SystemColors::withAlpha(SystemColors::label(), m_trackOpacity));
    if (m_painted > 0)
        fillRounded(p, QRectF(0, 0, width() * m_painted, height()), m_radius, resolveColor(m_color));
    if (auto x = markerX())
        p.fillRect(QRectF(std::min(*x, width() - 1.5), 0, 1.5, height()), SystemColors::label());
}

// ---- Frames, pills, header -----------------------------------------------------------------

CardFrame::CardFrame(Style style, QWidget* parent)
    : QWidget(parent)
    , m_style(style)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(5);
    if (style == Style::outlined)
        m_layout->setContentsMargins(10, 8, 10, 8);
    else
        m_layout->setContentsMargins(10, 6, 10, 6);
}

void CardFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_style == Style::outlined)
        strokeRoundedInside(p, rect(), 8, SystemColors::withAlpha(SystemColors::label(), 0.1), 0.5);
    else
        fillRounded(p, rect(), 8, SystemColors::withAlpha(SystemColors::label(), 0.04));
}

PillLabel::PillLabel(const QFont& font, double fillOpacity, QWidget* parent)
    : QWidget(parent)
    , m_font(font)
    , m_fillOpacity(fillOpacity)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PillLabel::setText(const QString& text)
{
    m_text = text;
    updateGeometry();
    update();
}

QSize PillLabel::sizeHint() const
{
    const QFontMetrics fm(m_font);
    return {fm.horizontalAdvance(m_text) + 10, fm.height() + 2};
}

void PillLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    fillRounded(p, r, r.height() / 2, SystemColors::withAlpha(SystemColors::label(), m_fillOpacity));
    p.setFont(m_font);
    p.setPen(SystemColors::secondaryLabel());
    p.drawText(r, Qt::AlignCenter, m_text);
}

CardHeader::CardHeader(const QFont& pillFont, double pillOpacity, QWidget* parent)
    : QWidget(parent)
{
    auto* row = hbox(this, 6);
    auto* left = new QWidget(this);
    auto* column = vbox(left, 1);
    auto* titleLine = new QWidget(left);
    auto* tl = hbox(titleLine, 5);
    m_title = label(pt(13, QFont::Medium), token(PopoverColor::primary), titleLine, true);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pill = new PillLabel(pillFont, pillOpacity, titleLine);
    m_pill->setObjectName(QStringLiteral("pill"));
    tl->addWidget(m_title, 0);
    tl->addWidget(m_pill);
    tl->addStretch(1);
    m_subtitle = label(pt(10), token(PopoverColor::secondary), left, true);
    m_subtitle->setObjectName(QStringLiteral("subtitle"));
    column->addWidget(titleLine);
    column->addWidget(m_subtitle);
    m_value = label(pt(13, QFont::DemiBold), token(PopoverColor::primary), this);
    m_value->setObjectName(QStringLiteral("value"));
    row->addWidget(left, 1);
    row->addWidget(m_value, 0, Qt::AlignTop);
}

void CardHeader::set(const QString& title, const std::optional<QString>& pill, const std::optional<QString>& subtitle,
                     const std::optional<QString>& value, PopoverColor valueColor)
{
    m_title->setText(title);
    // The title takes what it needs, up to what the pill and the figure leave free.
    m_title->setMinimumWidth(std::min(m_title->fontMetrics().horizontalAdvance(title) + 1, 150));
    m_pill->setText(pill.value_or(QString()));
    showOrHide(m_pill, pill.has_value());
    setOptionalText(m_subtitle, subtitle);
    setOptionalText(m_value, value);
    m_value->setColor(token(valueColor));
}

SpendCardHeader::SpendCardHeader(QWidget* parent)
    : CardHeader(pt(9, QFont::DemiBold), 0.07, parent)
{
}

void SpendCardHeader::setView(const SpendHeaderView& v) { set(v.title, v.pill, v.subtitle, v.value, v.valueColor); }

// ---- UsageRow ------------------------------------------------------------------------------

UsageRow::UsageRow(QWidget* parent)
    : DashboardItemWidget(Style::outlined, parent)
{
    m_header = new CardHeader(pt(9, QFont::Medium), 0.08, this);
    m_header->setObjectName(QStringLiteral("header"));
    m_bar = new UsageBar(4, 2.5, 0.08, this);
    m_bar->setObjectName(QStringLiteral("bar"));
    m_reset = label(pt(9), token(PopoverColor::secondary), this, true);
    m_reset->setObjectName(QStringLiteral("reset"));
    content()->addWidget(m_header);
    content()->addWidget(m_bar);
    content()->addWidget(m_reset);
}

void UsageRow::setView(const UsageRowView& v, bool animate)
{
    m_header->set(v.title, v.tag, v.subtitle, v.figure.percentText, v.color);
    m_bar->setFigure(v.figure.fillFraction, v.color, v.markerFraction, animate);
    m_bar->setAccessibleName(v.title);
    setOptionalText(m_reset, v.resetText);
    setAccessibleName(v.accessibleText);
}

// ---- APIUsageCard --------------------------------------------------------------------------

APIUsageCard::APIUsageCard(QWidget* parent)
    : DashboardItemWidget(Style::outlined, parent)
{
    m_header = new CardHeader(pt(9, QFont::Medium), 0.08, this);
    m_header->setObjectName(QStringLiteral("header"));
    m_bar = new UsageBar(4, 2.5, 0.08, this);
    m_bar->setObjectName(QStringLiteral("bar"));
    auto* amounts = new QWidget(this);
    auto* al = hbox(amounts, 6);
    m_used = label(pt(10), token(PopoverColor::secondary), amounts);
    m_used->setObjectName(QStringLiteral("used"));
    m_remaining = label(pt(10), token(PopoverColor::secondary), amounts);
    m_remaining->setObjectName(QStringLiteral("remaining"));
    al->addWidget(m_used);
    al->addStretch(1);
    al->addWidget(m_remaining);
    m_reset = label(pt(9), token(PopoverColor::secondary), this, true);
    m_reset->setObjectName(QStringLiteral("reset"));
    content()->addWidget(m_header);
    content()->addWidget(m_bar);
    content()->addWidget(amounts);
    content()->addWidget(m_reset);
}

void APIUsageCard::setView(const APIUsageCardView& v, bool animate)
{
    m_header->set(v.title, std::nullopt, v.subtitle, v.figure.percentText, v.color);
    m_bar->setFigure(v.figure.fillFraction, v.color, std::nullopt, animate);
    m_bar->setAccessibleName(v.title);
    m_used->setText(v.usedText);
    m_remaining->setText(v.remainingText);
    setOptionalText(m_reset, v.resetText);
    setAccessibleName(v.accessibleText);
}

// ---- DailyCostChart ------------------------------------------------------------------------

namespace {
constexpr double kChartHeight = 80;
constexpr double kAxisLabelPoints = 7;
} // namespace

DailyCostChart::DailyCostChart(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    showOrHide(this, false);
}

void DailyCostChart::setModel(std::optional<DailyCostChartModel> model)
{
    if (model && model->isEmpty())
        model.reset();
    m_model = std::move(model);
    setFixedHeight(m_model ? int(kChartHeight) : 0);
    showOrHide(this, m_model.has_value());
    if (m_model) {
        QStringList words;
        for (const auto& d : m_model->days())
            words << QStringLiteral("%1 %2").arg(QString::number(d.id.day()), DailyCostChartModel::formatDollars(d.dollars, m_model->maxDollars(), m_model->currency()));
        //% "Cost per day"
        setAccessibleName(qtTrId("popover.api_cost.chart"));
        setAccessibleDescription(words.join(QStringLiteral(", ")));
    }
    updateGeometry();
    update();
}

QSize DailyCostChart::sizeHint() const { return {200, m_model ? int(kChartHeight) : 0}; }

QRectF DailyCostChart::plotRect() const
{
    if (!m_model)
        return {};
    const QFontMetricsF fm(kitFont(kAxisLabelPoints));
    double labelWidth = 0;
    for (double t : m_model->yTicks())
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(m_model->yLabel(t)));
    const double left = labelWidth + 4;
    const double bottom = fm.height() + 2;
    return QRectF(left, fm.height() / 2, width() - left, height() - bottom - fm.height() / 2);
}

QList<QRectF> DailyCostChart::barRects() const
{
    QList<QRectF> bars;
    if (!m_model)
        return bars;
    const QRectF plot = plotRect();
    const int days = std::max(1, m_model->dayCount());
    const double slot = plot.width() / days;
    const double barWidth = std::min(12.0, slot * 0.75);
    for (const auto& d : m_model->days()) {
        const double index = m_model->xStart().daysTo(d.id);
        const double x = plot.left() + slot * (index + 0.5) - barWidth / 2;
        const double h = plot.height() * std::clamp(d.dollars / m_model->yMax(), 0.0, 1.0);
        bars << QRectF(x, plot.bottom() - h, barWidth, h);
    }
    return bars;
}

void DailyCostChart::paintEvent(QPaintEvent*)
{
    if (!m_model)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotRect();
    const QFont axisFont = kitFont(kAxisLabelPoints);
    const QFontMetricsF fm(axisFont);
    p.setFont(axisFont);
    const QColor labelColor = SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.6);
    const QColor gridColor = SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.15);
    for (double t : m_model->yTicks()) {
        const double y = plot.bottom() - plot.height() * t / m_model->yMax();
        p.setPen(QPen(gridColor, 0.3));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(labelColor);
        p.drawText(QRectF(0, y - fm.height() / 2, plot.left() - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   m_model->yLabel(t));
    }
    const QColor barColor = SystemColors::withAlpha(SystemColors::orange(), 0.75);
    for (const QRectF& r : barRects())
        fillRounded(p, r, 2, barColor);
    // One label per day; where the days are too narrow for every label, every other one.
    const QStringList labels = m_model->dayLabels();
    const double slot = plot.width() / std::max<qsizetype>(1, labels.size());
    const int every = fm.horizontalAdvance(QStringLiteral("30")) + 1 > slot ? 2 : 1;
    p.setPen(labelColor);
    for (int i = 0; i < labels.size(); ++i) {
        if (i % every != 0)
            continue;
        const double cx = plot.left() + slot * (i + 0.5);
        p.drawText(QRectF(cx - 10, plot.bottom() + 2, 20, fm.height()), Qt::AlignHCenter | Qt::AlignTop, labels[i]);
    }
}

// ---- Key rows ------------------------------------------------------------------------------

CostSourceButton::CostSourceButton(QWidget* parent)
    : KitButton(parent)
{
    setCheckable(true);
    setProperty("slExpandable", true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_animation.setDuration(chevronDurationMs);
    m_animation.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_angle = v.toDouble();
        update();
    });
    connect(this, &QAbstractButton::toggled, this, &CostSourceButton::turn);
}

void CostSourceButton::setView(const CostSourceRowView& view)
{
    m_view = view;
    updateGeometry();
    update();
}

void CostSourceButton::turn(bool expanded)
{
    m_animation.stop();
    if (!isVisible()) {
        m_angle = expanded ? 90.0 : 0.0;
        return;
    }
    m_animation.setStartValue(m_angle);
    m_animation.setEndValue(expanded ? 90.0 : 0.0);
    m_animation.start();
}

QSize CostSourceButton::sizeHint() const
{
    const QFontMetrics fm(kitFont(10, QFont::DemiBold));
    return {120, fm.height() + 8};
}

void CostSourceButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    fillRounded(p, r, 6, SystemColors::withAlpha(SystemColors::secondaryLabel(), isHovered() ? 0.12 : 0.06));
    const QRectF inner = r.adjusted(6, 4, -6, -4);
    double x = inner.left();
    SymbolIcons::paint(p, QRectF(x, inner.top(), 12, inner.height()), m_view.icon, 9, SystemColors::secondaryLabel());
    x += 12 + 6;
    const QFont strong = kitFont(10, QFont::DemiBold);
    const QFont mono = kitFont(10, QFont::DemiBold, true);
    const double chevron = 8;
    const double totalWidth = QFontMetricsF(mono).horizontalAdvance(m_view.totalText);
    const double right = inner.right() - chevron - 6;
    p.setPen(SystemColors::label());
    p.setFont(mono);
    p.drawText(QRectF(right - totalWidth, inner.top(), totalWidth + 1, inner.height()), Qt::AlignRight | Qt::AlignVCenter,
               m_view.totalText);
    p.setFont(strong);
    const double nameWidth = std::max(0.0, right - totalWidth - 6 - x);
    p.drawText(QRectF(x, inner.top(), nameWidth, inner.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(strong).elidedText(m_view.keyName, Qt::ElideRight, nameWidth));
    p.save();
    const QPointF centre(inner.right() - chevron / 2, inner.center().y());
    p.translate(centre);
    p.rotate(m_angle);
    SymbolIcons::paint(p, QRectF(-chevron / 2, -chevron / 2, chevron, chevron), QStringLiteral("chevron.right"), chevron,
                       SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.6));
    p.restore();
    paintFocusRing(p, r, 6);
}

APICostSourceRow::APICostSourceRow(QWidget* parent)
    : QWidget(parent)
{
    auto* l = vbox(this, 4);
    m_button = new CostSourceButton(this);
    m_button->setObjectName(QStringLiteral("keyButton"));
    m_details = new QWidget(this);
    m_details->setObjectName(QStringLiteral("keyModels"));
    auto* dl = vbox(m_details, 3);
    dl->setContentsMargins(24, 0, 6, 0);
    showOrHide(m_details, false);
    l->addWidget(m_button);
    l->addWidget(m_details);
    connect(m_button, &QAbstractButton::toggled, this, [this](bool on) {
        if (on && !m_detailsBuilt)
            buildDetails();
        showOrHide(m_details, on);
        if (on && isVisible()) {
            // The list fades in with the chevron's turn.
            auto* fade = new QGraphicsOpacityEffect(m_details);
            m_details->setGraphicsEffect(fade);
            auto* animation = new QPropertyAnimation(fade, "opacity", m_details);
            animation->setDuration(CostSourceButton::chevronDurationMs);
            animation->setStartValue(0.0);
            animation->setEndValue(1.0);
            animation->setEasingCurve(QEasingCurve::InOutQuad);
            connect(animation, &QPropertyAnimation::finished, m_details, [d = m_details, fade] {
                if (d->graphicsEffect() == fade)
                    d->setGraphicsEffect(nullptr);
            });
            animation->start(QAbstractAnimation::DeleteWhenStopped);
        }
        updateWords();
    });
}

void APICostSourceRow::setView(const CostSourceRowView& v)
{
    m_view = v;
    m_button->setView(v);
    // A closed row's model list is made when it first opens: most rows are never opened.
    m_detailsBuilt = false;
    if (isExpanded())
        buildDetails();
    else
        clear(m_details);
    updateWords();
}

void APICostSourceRow::buildDetails()
{
    clear(m_details);
    for (const auto& [model, cost] : m_view.models)
        m_details->layout()->addWidget(figureRow(m_details, model, pt(9, QFont::Medium), {{cost, pt(9, QFont::DemiBold, true)}},
                                                 {secondaryAt(1.0)}));
    m_detailsBuilt = true;
}

bool APICostSourceRow::isExpanded() const { return m_button->isChecked(); }
void APICostSourceRow::setExpanded(bool expanded) { m_button->setChecked(expanded); }

void APICostSourceRow::updateWords()
{
    QString state;
    if (isExpanded())
        //% "expanded"
        state = qtTrId("popover.a11y.expanded");
    else
        //% "collapsed"
        state = qtTrId("popover.a11y.collapsed");
    m_button->setAccessibleName(m_view.accessibleText + QStringLiteral(", ") + state);
}

// ---- APICostCard ---------------------------------------------------------------------------

APICostCard::APICostCard(QWidget* parent)
    : DashboardItemWidget(Style::outlined, parent)
{
    m_header = new CardHeader(pt(9, QFont::Medium), 0.08, this);
    m_header->setObjectName(QStringLiteral("header"));
    m_chart = new DailyCostChart(this);
    m_chart->setObjectName(QStringLiteral("chart"));
    auto* sources = new QWidget(this);
    sources->setObjectName(QStringLiteral("sources"));
    m_sources = vbox(sources, 6);
    m_models = new QWidget(this);
    m_models->setObjectName(QStringLiteral("models"));
    vbox(m_models, 4);
    content()->addWidget(m_header);
    content()->addWidget(m_chart);
    content()->addWidget(sources);
    content()->addWidget(m_models);
}

void APICostCard::setView(const APICostCardView& v)
{
    m_header->set(v.title, std::nullopt, v.subtitle, v.total, PopoverColor::primary);
    m_chart->setModel(v.chart);

    // Key rows keep their expansion while the same key stays listed.
    QHash<QString, APICostSourceRow*> kept;
    for (const CostSourceRowView& s : v.sources) {
        APICostSourceRow* row = m_rows.take(s.keyId);
        if (!row) {
            row = new APICostSourceRow(m_sources->parentWidget());
            row->setObjectName(QStringLiteral("keyRow:") + s.keyId);
        }
        row->setView(s);
        kept.insert(s.keyId, row);
        m_sources->removeWidget(row);
        m_sources->addWidget(row);
    }
    for (APICostSourceRow* gone : std::as_const(m_rows))
        delete gone;
    m_rows = kept;
    showOrHide(m_sources->parentWidget(), !v.sources.empty());

    clear(m_models);
    for (const auto& [model, cost] : v.models)
        m_models->layout()->addWidget(
            figureRow(m_models, model, pt(10, QFont::Medium), {{cost, pt(10, QFont::DemiBold, true)}}, {secondaryAt(1.0)}));
    showOrHide(m_models, !v.models.empty());
    setAccessibleName(v.accessibleText);
}

// ---- OpenAICreditsCard ---------------------------------------------------------------------

SymbolGlyph::SymbolGlyph(QString symbol, double points, ColorToken color, QWidget* parent)
    : QWidget(parent)
    , m_symbol(std::move(symbol))
    , m_points(points)
    , m_color(std::move(color))
{
    setFixedSize(int(std::ceil(points)) + 2, int(std::ceil(points)) + 2);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolGlyph::set(const QString& symbol, ColorToken color)
{
    m_symbol = symbol;
    m_color = std::move(color);
    update();
}

void SymbolGlyph::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    SymbolIcons::paint(p, rect(), m_symbol, m_points, m_color());
}

OpenAICreditsCard::OpenAICreditsCard(QWidget* parent)
    : DashboardItemWidget(Style::tinted, parent)
{
    m_header = new SpendCardHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_warningRow = new QWidget(this);
    m_warningRow->setObjectName(QStringLiteral("warningRow"));
    auto* wl = hbox(m_warningRow, 4);
    wl->addWidget(new SymbolGlyph(QStringLiteral("exclamationmark.triangle.fill"), 9, token(PopoverColor::orange), m_warningRow));
    m_warning = label(pt(9, QFont::Medium), token(PopoverColor::orange), m_warningRow, true);
    m_warning->setObjectName(QStringLiteral("warning"));
    wl->addWidget(m_warning, 1);
    content()->addWidget(m_header);
    content()->addWidget(m_warningRow);
}

void OpenAICreditsCard::setView(const OpenAICreditsCardView& v)
{
    m_header->setView(v.header);
    m_warning->setText(v.warning.value_or(QString()));
    showOrHide(m_warningRow, v.warning.has_value());
    setAccessibleName(v.accessibleText);
}

// ---- Local spend cards ---------------------------------------------------------------------

LocalSpendCard::LocalSpendCard(QWidget* parent)
    : DashboardItemWidget(Style::tinted, parent)
{
    m_header = new SpendCardHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_tokens = new QWidget(this);
    m_tokens->setObjectName(QStringLiteral("tokens"));
    hbox(m_tokens, 12);
    m_models = new QWidget(this);
    m_models->setObjectName(QStringLiteral("models"));
    vbox(m_models, 3);
    m_keys = new QWidget(this);
    m_keys->setObjectName(QStringLiteral("activeKeys"));
    vbox(m_keys, 3);
    content()->addWidget(m_header);
    content()->addWidget(m_tokens);
    content()->addWidget(m_models);
    content()->addWidget(m_keys);
}

void LocalSpendCard::setView(const LocalSpendCardView& v)
{
    m_header->setView(v.header);
    delete m_tokens->layout();
    clear(m_tokens);
    auto* tl = hbox(m_tokens, 12);
    for (const TokenGroupView& g : v.tokens) {
        auto* group = new QWidget(m_tokens);
        auto* gl = hbox(group, 4);
        auto* name = label(pt(10, QFont::Medium), secondaryAt(1.0), group);
        name->setText(g.label);
        auto* figure = label(pt(10, QFont::DemiBold, true), secondaryAt(1.0), group);
        figure->setText(g.figure);
        gl->addWidget(name);
        gl->addWidget(figure);
        tl->addWidget(group);
    }
    tl->addStretch(1);

    clear(m_models);
    for (const ModelSpendRowView& m : v.models)
        m_models->layout()->addWidget(figureRow(m_models, m.model, pt(10, QFont::Medium),
                                                {{m.count, pt(9, QFont::Medium, true)},
                                                 {m.tokens, pt(10, QFont::Normal, true)},
                                                 {m.cost, pt(10, QFont::DemiBold, true)}},
                                                {secondaryAt(0.7), secondaryAt(1.0), secondaryAt(1.0)}));
    showOrHide(m_models, !v.models.empty());

    clear(m_keys);
    if (!v.activeKeys.empty()) {
        auto* heading = label(pt(10, QFont::Medium), secondaryAt(1.0), m_keys);
        //% "Active Keys"
        heading->setText(qtTrId("popover.spend.active_keys"));
        m_keys->layout()->addWidget(heading);
        for (const ActiveKeyView& k : v.activeKeys) {
            auto* row = new QWidget(m_keys);
            auto* rl = hbox(row, 4);
            auto* prefix = label(pt(9, QFont::Medium, true), token(PopoverColor::primary), row, true);
            prefix->setText(k.prefix);
            prefix->setMinimumWidth(std::min(prefix->fontMetrics().horizontalAdvance(k.prefix) + 1, 150));
            prefix->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            auto* provider = label(pt(9), secondaryAt(0.7), row, true);
            provider->setText(k.provider);
            rl->addWidget(prefix);
            rl->addWidget(provider, 1);
            m_keys->layout()->addWidget(row);
        }
    }
    showOrHide(m_keys, !v.activeKeys.empty());
    setAccessibleName(v.accessibleText);
}

// ---- ApiKeySpendCard -----------------------------------------------------------------------

ApiKeySpendCard::ApiKeySpendCard(QWidget* parent)
    : DashboardItemWidget(Style::tinted, parent)
{
    m_header = new SpendCardHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_rows = new QWidget(this);
    m_rows->setObjectName(QStringLiteral("keys"));
    vbox(m_rows, 3);
    content()->addWidget(m_header);
    content()->addWidget(m_rows);
}

void ApiKeySpendCard::setView(const ApiKeySpendCardView& v)
{
    m_header->setView(v.header);
    clear(m_rows);
    for (const KeySpendRowView& r : v.rows)
        m_rows->layout()->addWidget(figureRow(m_rows, r.prefix, pt(10, QFont::Medium, true),
                                              {{r.count, pt(9, QFont::Medium, true)}, {r.cost, pt(10, QFont::DemiBold, true)}},
                                              {secondaryAt(0.7), secondaryAt(1.0)}));
    showOrHide(m_rows, !v.rows.empty());
    setAccessibleName(v.accessibleText);
}

// ---- Monthly and enterprise cards ----------------------------------------------------------

MonthlySpendCard::MonthlySpendCard(QWidget* parent)
    : DashboardItemWidget(Style::tinted, parent)
{
    m_header = new SpendCardHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    auto* limit = new QWidget(this);
    auto* ll = vbox(limit, 3);
    m_bar = new UsageBar(6, 3, 0.1, limit);
    m_bar->setObjectName(QStringLiteral("bar"));
    m_line = label(pt(9, QFont::Medium), token(PopoverColor::secondary), limit, true);
    m_line->setObjectName(QStringLiteral("line"));
    ll->addWidget(m_bar);
    ll->addWidget(m_line);
    content()->addWidget(m_header);
    content()->addWidget(limit);
}

void MonthlySpendCard::setView(const MonthlySpendCardView& v, bool animate)
{
    m_header->setView(v.header);
    m_bar->setFigure(v.bar.fillFraction, v.bar.color, std::nullopt, animate);
    m_bar->setAccessibleName(v.header.title);
    m_line->setText(v.bar.line);
    setAccessibleName(v.accessibleText);
}

OrgOverageCard::OrgOverageCard(QWidget* parent)
    : DashboardItemWidget(Style::tinted, parent)
{
    m_header = new SpendCardHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_bar = new UsageBar(6, 3, 0.1, this);
    m_bar->setObjectName(QStringLiteral("bar"));
    m_line = label(pt(9, QFont::Medium), token(PopoverColor::secondary), this, true);
    m_line->setObjectName(QStringLiteral("line"));
    auto* limit = new QWidget(this);
    limit->setObjectName(QStringLiteral("limit"));
    auto* ll = vbox(limit, 3);
    m_bar->setParent(limit);
    m_line->setParent(limit);
    ll->addWidget(m_bar);
    ll->addWidget(m_line);
    m_creditRow = new QWidget(this);
    m_creditRow->setObjectName(QStringLiteral("creditRow"));
    auto* cl = hbox(m_creditRow, 6);
    auto* creditLabel = label(pt(10, QFont::Medium), token(PopoverColor::secondary), m_creditRow);
    creditLabel->setText(qtTrId("popover.spend.credit_balance"));
    m_credit = label(pt(10, QFont::DemiBold), token(PopoverColor::green), m_creditRow);
    m_credit->setObjectName(QStringLiteral("credit"));
    cl->addWidget(creditLabel);
    cl->addStretch(1);
    cl->addWidget(m_credit);
    content()->addWidget(m_header);
    content()->addWidget(limit);
    content()->addWidget(m_creditRow);
}

void OrgOverageCard::setView(const OrgOverageCardView& v, bool animate)
{
    m_header->setView(v.header);
    showOrHide(m_bar->parentWidget(), v.bar.has_value());
    if (v.bar) {
        m_bar->setFigure(v.bar->fillFraction, v.bar->color, std::nullopt, animate);
        m_bar->setAccessibleName(v.header.title);
        m_line->setText(v.bar->line);
    }
    m_credit->setText(v.creditText.value_or(QString()));
    showOrHide(m_creditRow, v.creditText.has_value());
    setAccessibleName(v.accessibleText);
}

// ---- SmartUsageDashboard -------------------------------------------------------------------

namespace {

DashboardItemWidget* makeItemWidget(DashboardItem::Kind kind, QWidget* parent)
{
    using K = DashboardItem::Kind;
    switch (kind) {
    case K::sessionRow:
    case K::weeklyRow:
    case K::opusRow:
    case K::sonnetRow:
    case K::chatGPTSessionRow:
    case K::chatGPTWeeklyRow:
        return new UsageRow(parent);
    case K::apiUsageCard:
        return new APIUsageCard(parent);
    case K::apiCostCard:
        return new APICostCard(parent);
    case K::orgOverageCard:
        return new OrgOverageCard(parent);
    case K::monthlySpendCard:
        return new MonthlySpendCard(parent);
    case K::openAICreditsCard:
        return new OpenAICreditsCard(parent);
    case K::daysSpendCard:
        return new DaysSpendCard(parent);
    case K::apiKeySpendCard:
        return new ApiKeySpendCard(parent);
    case K::vendorDaysSpendCard:
        return new VendorDaysSpendCard(parent);
    }
    return nullptr;
}

} // namespace

SmartUsageDashboard::SmartUsageDashboard(UsageDashboardData data, DashboardContext context, QWidget* parent)
    : QWidget(parent)
    , m_data(std::move(data))
    , m_context(std::move(context))
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(14, 8, 14, 8);
    m_layout->setSpacing(6);
    //% "Usage"
    setAccessibleName(qtTrId("popover.dashboard"));
    rebuild(false);
}

void SmartUsageDashboard::observe(ProfileManager& profiles)
{
    QPointer<ProfileManager> pm(&profiles);
    m_options = [pm] {
        if (!pm)
            return DashboardOptions{};
        const auto& active = pm->activeProfile();
        return DashboardOptions::from(active ? &active->iconConfig : nullptr, pm->displayMode(), pm->multiProfileConfig());
    };
    for (auto signal : {&ProfileManager::activeProfileChanged, &ProfileManager::displayModeChanged,
                        &ProfileManager::multiProfileConfigChanged})
        connect(&profiles, signal, this, &SmartUsageDashboard::refresh);
    // Built a moment ago: only other options call for another pass.
    if (!(m_options() == m_shownOptions))
        refresh();
}

void SmartUsageDashboard::setOptionsSource(std::function<DashboardOptions()> source)
{
    m_options = std::move(source);
    refresh();
}

void SmartUsageDashboard::setData(UsageDashboardData data)
{
    m_data = std::move(data);
    rebuild(true);
}

void SmartUsageDashboard::refresh() { rebuild(true); }

const DashboardItem* SmartUsageDashboard::shownItem(const QString& key) const
{
    for (const DashboardItem& item : m_items)
        if (item.key == key)
            return &item;
    return nullptr;
}

QStringList SmartUsageDashboard::itemKeys() const
{
    QStringList keys;
    for (const DashboardItem& i : m_items)
        keys << i.key;
    return keys;
}

void SmartUsageDashboard::rebuild(bool animate)
{
    const DashboardOptions options = m_options ? m_options() : DashboardOptions{};
    m_shownOptions = options;
    std::vector<DashboardItem> items = dashboardItems(m_data, options, m_context);
    QHash<QString, DashboardItemWidget*> kept;
    for (size_t i = 0; i < items.size(); ++i) {
        const DashboardItem& item = items[i];
        DashboardItemWidget* w = m_widgets.take(item.key);
        const bool fresh = w == nullptr;
        if (fresh) {
            w = makeItemWidget(item.kind, this);
            w->setObjectName(item.key);
        }
        // Re-evaluations mostly repeat what a row already shows: only changed rows are applied.
        const DashboardItem* before = fresh ? nullptr : shownItem(item.key);
        if (!before || !(before->view == item.view))
            w->apply(item.view, animate && !fresh);
        if (m_layout->indexOf(w) != int(i)) {
            m_layout->removeWidget(w);
            m_layout->insertWidget(int(i), w);
        }
        showOrHide(w, true);
        kept.insert(item.key, w);
    }
    for (DashboardItemWidget* gone : std::as_const(m_widgets))
        delete gone;
    m_widgets = kept;
    m_items = std::move(items);
    Q_EMIT itemsChanged();
}
