#include "BillingCycleChart.h"

#include "DesignTokens.h"
#include "KitWidgets.h"
#include "SymbolIcons.h"

#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

QString rawValue(ChartStyle style) { return style == ChartStyle::line ? QStringLiteral("Line") : QStringLiteral("Bars"); }

BillingCycleChartModel::BillingCycleChartModel(const std::vector<UsageSnapshot>& snapshots, ChartStyle style, int maxItems)
    : m_style(style)
{
    const size_t n = std::min(snapshots.size(), size_t(std::max(0, maxItems)));
    m_data.assign(snapshots.begin(), snapshots.begin() + long(n));
    std::reverse(m_data.begin(), m_data.end());
    double largest = 0;
    for (const auto& s : m_data)
        if (s.apiSpendCents)
            largest = std::max(largest, double(*s.apiSpendCents) / 100.0);
    m_maxSpend = std::max(10.0, largest);
    if (!m_data.empty()) {
        auto [lo, hi] = std::minmax_element(m_data.begin(), m_data.end(),
                                            [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; });
        const qint64 span = lo->timestamp.secsTo(hi->timestamp);
        const qint64 pad = m_data.size() > 1 ? std::max<qint64>(3600, span / qint64(m_data.size() * 2)) : 12 * 3600;
        m_xStart = lo->timestamp.addSecs(-pad);
        m_xEnd = hi->timestamp.addSecs(pad);
    }
}

double BillingCycleChartModel::spend(const UsageSnapshot& s) { return s.apiSpendCents ? double(*s.apiSpendCents) / 100.0 : 0.0; }

QList<double> BillingCycleChartModel::yTicks() const
{
    const double top = yMax();
    const double raw = top / 6; // about six ticks, as a chart would choose
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * magnitude >= raw) {
            step = m * magnitude;
            break;
        }
    QList<double> ticks;
    for (int i = 0; i * step <= top + 1e-9; ++i)
        ticks << i * step;
    return ticks;
}

QString BillingCycleChartModel::yLabel(double value)
{
    //% "$%1"
    return qtTrId("history.chart.dollars").arg(qint64(std::trunc(value)));
}

QList<QDateTime> BillingCycleChartModel::xTicks() const
{
    if (m_data.empty())
        return {};
    const qint64 span = std::max<qint64>(1, m_xStart.secsTo(m_xEnd));
    const qint64 steps[] = {3600, 3 * 3600, 6 * 3600, 12 * 3600, 86400, 2 * 86400, 7 * 86400, 14 * 86400, 30 * 86400, 91 * 86400};
    qint64 step = steps[std::size(steps) - 1];
    for (qint64 s : steps)
        if (span / s <= 5) {
            step = s;
            break;
        }
    const QDateTime startLocal = m_xStart.toLocalTime();
    QDateTime tick(startLocal.date(), QTime(0, 0));
    while (tick < m_xStart)
        tick = tick.addSecs(step);
    QList<QDateTime> ticks;
    for (; tick <= m_xEnd && ticks.size() < 12; tick = tick.addSecs(step))
        ticks << tick;
    return ticks;
}

QString BillingCycleChartModel::xLabel(const QDateTime& date)
{
    const QLocale locale;
    const bool twelveHour = locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
    return locale.toString(date.toLocalTime(), twelveHour ? QStringLiteral("MM/d, h") : QStringLiteral("MM/d, H"));
}

double BillingCycleChartModel::xFor(const QDateTime& date, const QRectF& plot) const
{
    const double span = std::max<qint64>(1, m_xStart.msecsTo(m_xEnd));
    return plot.left() + plot.width() * double(m_xStart.msecsTo(date)) / span;
}

double BillingCycleChartModel::yFor(double dollars, const QRectF& plot) const
{
    return plot.bottom() - plot.height() * std::clamp(dollars / yMax(), 0.0, 1.0);
}

QList<QPointF> BillingCycleChartModel::points(const QRectF& plot) const
{
    QList<QPointF> list;
    for (const auto& s : m_data)
        list << QPointF(xFor(s.timestamp, plot), yFor(spend(s), plot));
    return list;
}

QList<QRectF> BillingCycleChartModel::bars(const QRectF& plot) const
{
    QList<QRectF> list;
    const double width = std::clamp(plot.width() / std::max<size_t>(1, m_data.size()) * 0.6, 2.0, 24.0);
    for (const QPointF& p : points(plot))
        list << QRectF(p.x() - width / 2, p.y(), width, plot.bottom() - p.y());
    return list;
}

QPainterPath BillingCycleChartModel::catmullRom(const QList<QPointF>& pts, double alpha)
{
    QPainterPath path;
    if (pts.isEmpty())
        return path;
    path.moveTo(pts.first());
    if (pts.size() == 1)
        return path;
    auto dist = [alpha](const QPointF& a, const QPointF& b) {
        return std::pow(std::hypot(b.x() - a.x(), b.y() - a.y()), alpha);
    };
    for (qsizetype i = 0; i + 1 < pts.size(); ++i) {
        const QPointF p0 = i > 0 ? pts[i - 1] : pts[i];
        const QPointF p1 = pts[i];
        const QPointF p2 = pts[i + 1];
        const QPointF p3 = i + 2 < pts.size() ? pts[i + 2] : pts[i + 1];
        const double d1 = dist(p0, p1), d2 = dist(p1, p2), d3 = dist(p2, p3);
        QPointF c1 = p1, c2 = p2;
        if (d1 > 1e-9 && d2 > 1e-9)
            c1 = (d1 * d1 * p2 - d2 * d2 * p0 + (2 * d1 * d1 + 3 * d1 * d2 + d2 * d2) * p1) / (3 * d1 * (d1 + d2));
        else if (d2 > 1e-9)
            c1 = p1 + (p2 - p1) / 3;
        if (d3 > 1e-9 && d2 > 1e-9)
            c2 = (d3 * d3 * p1 - d2 * d2 * p3 + (2 * d3 * d3 + 3 * d3 * d2 + d2 * d2) * p2) / (3 * d3 * (d3 + d2));
        else if (d2 > 1e-9)
            c2 = p2 - (p2 - p1) / 3;
        path.cubicTo(c1, c2, p2);
    }
    return path;
}

QPainterPath BillingCycleChartModel::linePath(const QRectF& plot) const { return catmullRom(points(plot)); }

QPainterPath BillingCycleChartModel::areaPath(const QRectF& plot) const
{
    const QList<QPointF> pts = points(plot);
    QPainterPath area = catmullRom(pts);
    if (pts.isEmpty())
        return area;
    area.lineTo(pts.last().x(), plot.bottom());
    area.lineTo(pts.first().x(), plot.bottom());
    area.closeSubpath();
    return area;
}

// ---------------------------------------------------------------------------------------

QString EmptyHistoryView::icon(HistoryType type)
{
    switch (type) {
    case HistoryType::session: return QStringLiteral("clock.arrow.circlepath");
    case HistoryType::weekly: return QStringLiteral("chart.bar");
    case HistoryType::billing: return QStringLiteral("chart.line.uptrend.xyaxis");
    }
    return {};
}

namespace {
QString emptyTitle(EmptyHistoryView::HistoryType type)
{
    switch (type) {
    //% "No session history yet"
    case EmptyHistoryView::HistoryType::session: return qtTrId("history.empty.session_title");
    //% "No weekly history yet"
    case EmptyHistoryView::HistoryType::weekly: return qtTrId("history.empty.weekly_title");
    //% "No billing history yet"
    case EmptyHistoryView::HistoryType::billing: return qtTrId("history.empty.billing_title");
    }
    return {};
}

QString emptyDescription(EmptyHistoryView::HistoryType type)
{
    switch (type) {
    //% "A sample is kept each time a five-hour session resets."
    case EmptyHistoryView::HistoryType::session: return qtTrId("history.empty.session_description");
    //% "A sample is kept each time the weekly window resets."
    case EmptyHistoryView::HistoryType::weekly: return qtTrId("history.empty.weekly_description");
    //% "A sample is kept each time an API billing cycle ends."
    case EmptyHistoryView::HistoryType::billing: return qtTrId("history.empty.billing_description");
    }
    return {};
}

void paintCard(QPainter& p, const QRectF& r)
{
    fillRounded(p, r, 8, DesignTokens::Colors::cardBackground());
    strokeRoundedInside(p, r, 8, DesignTokens::Colors::cardBorder(), 1);
}
} // namespace

EmptyHistoryView::EmptyHistoryView(HistoryType type, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("emptyHistory"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    auto* inner = new QWidget(this);
    inner->setMinimumHeight(160);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addStretch(1);
    auto* symbol = new QLabel(inner);
    symbol->setObjectName(QStringLiteral("emptySymbol"));
    symbol->setProperty("symbol", icon(type));
    symbol->setAlignment(Qt::AlignCenter);
    symbol->setPixmap(SymbolIcons::pixmap(icon(type), 32, SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.5),
                                          devicePixelRatioF()));
    column->addWidget(symbol);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* title = new TokenLabel(emptyTitle(type), kitFont(13, QFont::Medium), SystemColors::label, TokenLabel::Role::primary, inner);
    title->setObjectName(QStringLiteral("emptyTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    auto* desc = new TokenLabel(emptyDescription(type), kitFont(11), SystemColors::secondaryLabel, TokenLabel::Role::secondary, inner);
    desc->setObjectName(QStringLiteral("emptyDescription"));
    desc->setAlignment(Qt::AlignCenter);
    desc->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(desc);
    column->addLayout(texts);
    column->addStretch(1);
    outer->addWidget(inner);
}

void EmptyHistoryView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintCard(p, rect());
}

namespace {

class ChartCanvas : public QWidget
{
public:
    ChartCanvas(const BillingCycleChartModel& model, QWidget* parent)
        : QWidget(parent)
        , m_model(model)
    {
        setObjectName(QStringLiteral("chartCanvas"));
        setFixedHeight(160);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QFont yFont = kitFont(10);
        const QFont xFont = kitFont(9);
        const QFontMetricsF yfm(yFont), xfm(xFont);
        double labelWidth = 0;
        const QList<double> ticks = m_model.yTicks();
        for (double t : ticks)
            labelWidth = std::max(labelWidth, yfm.horizontalAdvance(BillingCycleChartModel::yLabel(t)));
        const QRectF plot(0, yfm.height() / 2, width() - labelWidth - 6, height() - xfm.height() - 6 - yfm.height() / 2);

        QPen grid(SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.3), 0.5);
        grid.setDashPattern({8, 8}); // 4-point dashes and gaps at 0.5 width
        for (double t : ticks) {
            const double y = m_model.yFor(t, plot);
            p.setPen(grid);
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            p.setPen(SystemColors::secondaryLabel());
            p.setFont(yFont);
            p.drawText(QRectF(plot.right() + 6, y - yfm.height() / 2, labelWidth, yfm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       BillingCycleChartModel::yLabel(t));
        }
        p.setFont(xFont);
        p.setPen(SystemColors::secondaryLabel());
        for (const QDateTime& t : m_model.xTicks()) {
            const QString label = BillingCycleChartModel::xLabel(t);
            const double w = xfm.horizontalAdvance(label);
            const double x = std::clamp(m_model.xFor(t, plot) - w / 2, 0.0, plot.right() - w);
            p.drawText(QRectF(x, plot.bottom() + 6, w + 1, xfm.height()), Qt::AlignLeft | Qt::AlignTop, label);
        }

        const QColor accent = SystemColors::accent();
        if (m_model.style() == ChartStyle::bar) {
            p.setPen(Qt::NoPen);
            p.setBrush(accent);
            for (const QRectF& bar : m_model.bars(plot))
                p.drawRect(bar);
            return;
        }
        QLinearGradient gradient(0, plot.top(), 0, plot.bottom());
        gradient.setColorAt(0, SystemColors::withAlpha(accent, 0.3));
        gradient.setColorAt(1, SystemColors::withAlpha(accent, 0.05));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawPath(m_model.areaPath(plot));
        p.setPen(QPen(accent, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(m_model.linePath(plot));
        // Symbol size 30 is an area of 30 square points.
        const double r = std::sqrt(30.0) / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        for (const QPointF& pt : m_model.points(plot))
            p.drawEllipse(pt, r, r);
    }

private:
    const BillingCycleChartModel& m_model;
};

} // namespace

BillingCycleChart::BillingCycleChart(const std::vector<UsageSnapshot>& snapshots, ChartStyle chartStyle, int maxItems, QWidget* parent)
    : QWidget(parent)
    , m_model(snapshots, chartStyle, maxItems)
{
    setObjectName(QStringLiteral("billingCycleChart"));
    auto* layout = new QVBoxLayout(this);
    if (isEmpty()) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new EmptyHistoryView(EmptyHistoryView::HistoryType::billing, this));
        return;
    }
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    //% "API spend per billing cycle"
    auto* title = new TokenLabel(qtTrId("history.chart.billing_title"), kitFont(13, QFont::Medium), SystemColors::secondaryLabel,
                                 TokenLabel::Role::secondary, this);
    title->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(new ChartCanvas(m_model, this));
}

void BillingCycleChart::paintEvent(QPaintEvent*)
{
    if (isEmpty())
        return;
    QPainter p(this);
    paintCard(p, rect());
}
