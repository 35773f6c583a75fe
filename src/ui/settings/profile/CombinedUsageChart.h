#pragma once

#include "UsageHistory.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class Clock;
class QPushButton;
class SymbolButton;
class TokenLabel;

// The window of the usage charts; the raw value is its length in hours.
enum class ChartTimeScale { hours5, hours24, days7, days30 };

namespace ChartTimeScales {
double hours(ChartTimeScale scale);
std::optional<ChartTimeScale> fromHours(double hours);
const std::array<ChartTimeScale, 4>& allCases();
} // namespace ChartTimeScales

enum class UsageSeries { session, weekly };

struct ChartDataPoint {
    QUuid id;
    QDateTime timestamp;
    double percentage = 0;
    UsageSeries series = UsageSeries::session;
};

// What the combined chart shows, recomputed from the clock on every call.
class CombinedUsageChartModel
{
public:
    struct Environment {
        const Clock* clock = nullptr;
        std::function<bool()> uses24HourTime;
        QLocale locale;
        QTimeZone timeZone = QTimeZone::systemTimeZone();
        static Environment standard();
    };

    explicit CombinedUsageChartModel(Environment environment);

    void setSnapshots(std::vector<UsageSnapshot> session, std::vector<UsageSnapshot> weekly);
    ChartTimeScale timeScale() const { return m_scale; }
    // A new scale returns the window to the present.
    void setTimeScale(ChartTimeScale scale);
    double timeOffset() const { return m_offset; }
    double stepHours() const { return ChartTimeScales::hours(m_scale) / 2; }

    std::pair<QDateTime, QDateTime> visibleRange() const;
    std::vector<ChartDataPoint> chartDataPoints() const;
    bool hasAnyData() const { return !chartDataPoints().empty(); }
    bool canGoBack() const;
    bool canGoForward() const { return m_offset < 0; }
    bool canGoNow() const { return m_offset != 0; }
    void goBack() { m_offset -= stepHours(); }
    void goForward() { m_offset = std::min(0.0, m_offset + stepHours()); }
    void goNow() { m_offset = 0; }
    QString timeRangeLabel() const;
    // The x-axis label of one moment: time of day, weekday and hour, or month and day.
    QString axisLabel(const QDateTime& moment) const;

    static QString label(UsageSeries series);
    static QColor color(UsageSeries series);

private:
    Environment m_env;
    std::vector<UsageSnapshot> m_session;
    std::vector<UsageSnapshot> m_weekly;
    ChartTimeScale m_scale = ChartTimeScale::hours24;
    double m_offset = 0;
};

// The plot of the two series: straight segments, the session series over a filled area.
class CombinedUsagePlot : public QWidget
{
    Q_OBJECT
public:
    explicit CombinedUsagePlot(const CombinedUsageChartModel& model, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {400, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CombinedUsageChartModel& m_model;
};

class CombinedUsageChart : public QWidget
{
    Q_OBJECT
public:
    explicit CombinedUsageChart(CombinedUsageChartModel::Environment environment, QWidget* parent = nullptr);

    CombinedUsageChartModel& model() { return m_model; }
    void setSnapshots(std::vector<UsageSnapshot> session, std::vector<UsageSnapshot> weekly);
    void setTimeScale(ChartTimeScale scale);
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CombinedUsageChartModel m_model;
    CombinedUsagePlot* m_plot = nullptr;
    TokenLabel* m_noData = nullptr;
    TokenLabel* m_range = nullptr;
    SymbolButton* m_back = nullptr;
    QPushButton* m_now = nullptr;
    SymbolButton* m_forward = nullptr;
};
