#include "CombinedUsageChart.h"

#include "Clock.h"
#include "DesignTokens.h"
#include "ProfilePageWidgets.h"
#include "SharedDataStore.h"
#include "AppPageSupport.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <array>
#include <cmath>

double ChartTimeScales::hours(ChartTimeScale scale)
{
    switch (scale) {
    case ChartTimeScale::hours5: return 5;
    case ChartTimeScale::hours24: return 24;
    case ChartTimeScale::days7: return 168;
    case ChartTimeScale::days30: return 720;
    }
    return 24;
}

std::optional<ChartTimeScale> ChartTimeScales::fromHours(double hours)
{
    for (ChartTimeScale s : allCases())
        if (ChartTimeScales::hours(s) == hours)
            return s;
    return std::nullopt;
}

const std::array<ChartTimeScale, 4>& ChartTimeScales::allCases()
{
    static const std::array<ChartTimeScale, 4> cases{ChartTimeScale::hours5, ChartTimeScale::hours24, ChartTimeScale::days7,
                                                     ChartTimeScale::days30};
    return cases;
}

CombinedUsageChartModel::Environment CombinedUsageChartModel::Environment::standard()
{
    Environment e;
    e.clock = &Clock::system();
    e.uses24HourTime = [] { return SharedDataStore::shared().uses24HourTime(); };
    return e;
}

CombinedUsageChartModel::CombinedUsageChartModel(Environment environment)
    : m_env(std::move(environment))
{
}

void CombinedUsageChartModel::setSnapshots(std::vector<UsageSnapshot> session, std::vector<UsageSnapshot> weekly)
{
    m_session = std::move(session);
    m_weekly = std::move(weekly);
}

void CombinedUsageChartModel::setTimeScale(ChartTimeScale scale)
{
    m_scale = scale;
    m_offset = 0;
}

std::pair<QDateTime, QDateTime> CombinedUsageChartModel::visibleRange() const
{
    const QDateTime now = m_env.clock->now();
    const QDateTime end = now.addMSecs(qint64(std::llround(m_offset * 3600.0 * 1000.0)));
    const QDateTime start = end.addMSecs(-qint64(std::llround(ChartTimeScales::hours(m_scale) * 3600.0 * 1000.0)));
    return {start, end};
}

std::vector<ChartDataPoint> CombinedUsageChartModel::chartDataPoints() const
{
    const auto [start, end] = visibleRange();
    std::vector<ChartDataPoint> points;
    const auto add = [&](const std::vector<UsageSnapshot>& list, UsageSeries series) {
        for (const UsageSnapshot& s : list) {
            const auto& value = series == UsageSeries::session ? s.sessionPercentage : s.weeklyPercentage;
            if (!value || s.timestamp < start || s.timestamp > end)
                continue;
            const double v = std::isnan(*value) ? 0.0 : std::clamp(*value, 0.0, 100.0);
            points.push_back({QUuid::createUuid(), s.timestamp, v, series});
        }
    };
    add(m_session, UsageSeries::session);
    add(m_weekly, UsageSeries::weekly);
    return points;
}

bool CombinedUsageChartModel::canGoBack() const
{
    std::optional<QDateTime> earliest;
    for (const auto* list : {&m_session, &m_weekly})
        for (const UsageSnapshot& s : *list)
            if (!earliest || s.timestamp < *earliest)
                earliest = s.timestamp;
    return earliest && *earliest < visibleRange().first;
}

QString CombinedUsageChartModel::timeRangeLabel() const
{
    QString pattern = QStringLiteral("MMM d");
    if (m_scale == ChartTimeScale::hours5 || m_scale == ChartTimeScale::hours24)
        pattern = m_env.uses24HourTime && m_env.uses24HourTime() ? QStringLiteral("MMM d, HH:mm") : QStringLiteral("MMM d, h:mmAP");
    const auto [start, end] = visibleRange();
    return m_env.locale.toString(start.toTimeZone(m_env.timeZone), pattern) + QStringLiteral(" \u2013 ")
        + m_env.locale.toString(end.toTimeZone(m_env.timeZone), pattern);
}

QString CombinedUsageChartModel::axisLabel(const QDateTime& moment) const
{
    const QDateTime local = moment.toTimeZone(m_env.timeZone);
    switch (m_scale) {
    case ChartTimeScale::hours5:
    case ChartTimeScale::hours24: return m_env.locale.toString(local.time(), QLocale::ShortFormat);
    case ChartTimeScale::days7: {
        const QString hour = m_env.locale.timeFormat(QLocale::ShortFormat).contains(QLatin1String("AP"), Qt::CaseInsensitive)
            ? m_env.locale.toString(local, QStringLiteral("hAP"))
            : m_env.locale.toString(local, QStringLiteral("HH"));
        return m_env.locale.toString(local, QStringLiteral("ddd ")) + hour;
    }
    case ChartTimeScale::days30: return m_env.locale.toString(local, QStringLiteral("MMM d"));
    }
    return QString();
}

QString CombinedUsageChartModel::label(UsageSeries series)
{
    return series == UsageSeries::session ?
                                          //% "Session"
               qtTrId("history.chart.session_usage")
                                          :
                                          //% "Weekly"
               qtTrId("history.chart.weekly_usage");
}

QColor CombinedUsageChartModel::color(UsageSeries series)
{
    return series == UsageSeries::session ? SystemColors::accent() : QColor(0x58, 0x56, 0xd6); // indigo
}

// --- plot --------------------------------------------------------------------------------

CombinedUsagePlot::CombinedUsagePlot(const CombinedUsageChartModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("usagePlot"));
    setFixedHeight(160);
}

void CombinedUsagePlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont axisFont = kitFont(9);
    p.setFont(axisFont);
    const QFontMetrics fm(axisFont);
    const QRectF plot = QRectF(rect()).adjusted(12 + fm.horizontalAdvance(QStringLiteral("100%")) + 4, 12, -12, -12 - fm.height() - 4);
    const auto [start, end] = m_model.visibleRange();
    const double span = std::max<qint64>(1, start.msecsTo(end));
    const auto xFor = [&](const QDateTime& t) { return plot.left() + plot.width() * double(start.msecsTo(t)) / span; };
    const auto yFor = [&](double v) { return plot.bottom() - plot.height() * v / 100.0; };

    const QColor secondary = SystemColors::secondaryLabel();
    for (int v = 0; v <= 100; v += 25) {
        QPen grid(SystemColors::withAlpha(secondary, 0.3), 0.5, Qt::CustomDashLine);
        grid.setDashPattern({8, 8}); // 4 on, 4 off at a width of 0.5
        p.setPen(grid);
        p.drawLine(QPointF(plot.left(), yFor(v)), QPointF(plot.right(), yFor(v)));
        p.setPen(secondary);
        p.drawText(QRectF(0, yFor(v) - fm.height() / 2.0, plot.left() - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v) + QLatin1Char('%'));
    }
    constexpr int ticks = 4;
    p.setPen(secondary);
    for (int i = 0; i <= ticks; ++i) {
        const QDateTime t = start.addMSecs(qint64(span * i / ticks));
        const double x = xFor(t);
        const QString text = m_model.axisLabel(t);
        const double w = fm.horizontalAdvance(text);
        p.drawText(QPointF(std::clamp(x - w / 2, 0.0, width() - w), plot.bottom() + 4 + fm.ascent()), text);
    }

    const auto points = m_model.chartDataPoints();
    for (UsageSeries series : {UsageSeries::session, UsageSeries::weekly}) {
        std::vector<ChartDataPoint> own;
        for (const auto& pt : points)
            if (pt.series == series)
                own.push_back(pt);
        std::stable_sort(own.begin(), own.end(), [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; });
        if (own.empty())
            continue;
        QPainterPath line;
        line.moveTo(xFor(own.front().timestamp), yFor(own.front().percentage));
        for (size_t i = 1; i < own.size(); ++i)
            line.lineTo(xFor(own[i].timestamp), yFor(own[i].percentage));
        const QColor color = CombinedUsageChartModel::color(series);
        if (series == UsageSeries::session) {
            QPainterPath area = line;
            area.lineTo(xFor(own.back().timestamp), plot.bottom());
            area.lineTo(xFor(own.front().timestamp), plot.bottom());
            area.closeSubpath();
            QLinearGradient fill(0, plot.top(), 0, plot.bottom());
            fill.setColorAt(0, SystemColors::withAlpha(color, 0.3));
            fill.setColorAt(1, SystemColors::withAlpha(color, 0.05));
            p.fillPath(area, fill);
        }
        QPen pen(color, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        if (series == UsageSeries::weekly)
            pen.setDashPattern({3, 2}); // 6 on, 4 off at a width of 2
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (own.size() == 1)
            p.drawPoint(QPointF(xFor(own.front().timestamp), yFor(own.front().percentage)));
        else
            p.drawPath(line);
    }
}

// --- card --------------------------------------------------------------------------------

namespace {

QWidget* legendItem(UsageSeries series, QWidget* parent)
{
    auto* item = new QWidget(parent);
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    class Sample : public QWidget
    {
    public:
        Sample(UsageSeries s, QWidget* parent)
            : QWidget(parent)
            , m_series(s)
        {
            setFixedSize(16, 10);
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            const QColor c = CombinedUsageChartModel::color(m_series);
            if (m_series == UsageSeries::session) {
                p.fillRect(QRectF(0, 1, 16, 8), SystemColors::withAlpha(c, 0.2));
                p.fillRect(QRectF(0, 4, 16, 2), c);
            } else {
                p.fillRect(QRectF(0, 4.25, 16, 1.5), c);
                for (int i = 0; i < 3; ++i)
                    p.fillRect(QRectF(3 + i * 4, 3, 2, 4), palette().color(QPalette::Base));
            }
        }

    private:
        UsageSeries m_series;
    };
    row->addWidget(new Sample(series, item));
    row->addWidget(new TokenLabel(CombinedUsageChartModel::label(series), kitFont(9), SystemColors::secondaryLabel, TokenLabel::Role::secondary, item));
    return item;
}

} // namespace

CombinedUsageChart::CombinedUsageChart(CombinedUsageChartModel::Environment environment, QWidget* parent)
    : QWidget(parent)
    , m_model(std::move(environment))
{
    setObjectName(QStringLiteral("CombinedUsageChart"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 10, 12, 4);
    header->setSpacing(6);
    header->addWidget(new SymbolView(QStringLiteral("chart.xyaxis.line"), 12, SystemColors::secondaryLabel, 0, this));
    //% "Usage Overview"
    header->addWidget(new TokenLabel(qtTrId("history.chart.usage_overview"), kitFont(12, QFont::Medium), SystemColors::secondaryLabel,
                                     TokenLabel::Role::secondary, this));
    header->addStretch(1);
    header->addWidget(legendItem(UsageSeries::session, this));
    header->addWidget(legendItem(UsageSeries::weekly, this));
    column->addLayout(header);

    auto* stack = new QWidget(this);
    auto* stacked = new QVBoxLayout(stack);
    stacked->setContentsMargins(12, 12, 12, 12);
    m_plot = new CombinedUsagePlot(m_model, stack);
    stacked->addWidget(m_plot);
    //% "No data for this period"
    m_noData = new TokenLabel(qtTrId("history.chart.no_data"), kitFont(12), SystemColors::secondaryLabel, TokenLabel::Role::secondary, stack);
    m_noData->setObjectName(QStringLiteral("chartNoData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setFixedHeight(160);
    stacked->addWidget(m_noData);
    column->addWidget(stack);

    auto* nav = new QHBoxLayout;
    nav->setContentsMargins(12, 0, 12, 10);
    nav->setSpacing(12);
    m_back = makeSymbolButton(QStringLiteral("chartBackButton"), QStringLiteral("chevron.left"), 11, SystemColors::label, QString(), [this] {
        m_model.goBack();
        refresh();
    }, this);
    nav->addWidget(m_back);
    nav->addStretch(1);
    m_range = new TokenLabel(QString(), kitFont(10), SystemColors::secondaryLabel, TokenLabel::Role::secondary, this);
    m_range->setObjectName(QStringLiteral("chartRangeLabel"));
    nav->addWidget(m_range);
    nav->addStretch(1);
    //% "Now"
    m_now = new QPushButton(qtTrId("history.chart.now"), this);
    m_now->setObjectName(QStringLiteral("chartNowButton"));
    m_now->setFlat(true);
    m_now->setFont(kitFont(10, QFont::Medium));
    connect(m_now, &QPushButton::clicked, this, [this] {
        m_model.goNow();
        refresh();
    });
    nav->addWidget(m_now);
    m_forward = makeSymbolButton(QStringLiteral("chartForwardButton"), QStringLiteral("chevron.right"), 11, SystemColors::label, QString(), [this] {
        m_model.goForward();
        refresh();
    }, this);
    nav->addWidget(m_forward);
    column->addLayout(nav);
    refresh();
}

void CombinedUsageChart::setSnapshots(std::vector<UsageSnapshot> session, std::vector<UsageSnapshot> weekly)
{
    m_model.setSnapshots(std::move(session), std::move(weekly));
    refresh();
}

void CombinedUsageChart::setTimeScale(ChartTimeScale scale)
{
    m_model.setTimeScale(scale);
    refresh();
}

void CombinedUsageChart::refresh()
{
    const bool any = m_model.hasAnyData();
    m_plot->setVisible(any);
    m_noData->setVisible(!any);
    m_range->setText(m_model.timeRangeLabel());
    m_back->setEnabled(m_model.canGoBack());
    m_now->setEnabled(m_model.canGoNow());
    m_forward->setEnabled(m_model.canGoForward());
    m_plot->update();
}

void CombinedUsageChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, QRectF(rect()), 8, DesignTokens::Colors::cardBackground());
}
