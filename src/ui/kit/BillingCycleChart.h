#pragma once

#include "UsageHistory.h"

#include <QDateTime>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

enum class ChartStyle { line, bar };
QString rawValue(ChartStyle style); // "Line", "Bars"

// What the billing-cycle chart plots, and where: the domain, the ticks and the marks'
// geometry for a plot rectangle. Holds no widget; tests drive it directly.
class BillingCycleChartModel
{
public:
    BillingCycleChartModel(const std::vector<UsageSnapshot>& snapshots, ChartStyle style, int maxItems);

    // The first maxItems snapshots, reversed (newest-first input gives oldest first).
    const std::vector<UsageSnapshot>& chartData() const { return m_data; }
    ChartStyle style() const { return m_style; }
    // max(10, largest known spend in dollars).
    double maxSpend() const { return m_maxSpend; }
    double yMax() const { return m_maxSpend * 1.1; }
    static double spend(const UsageSnapshot& snapshot); // dollars, 0 when missing

    // Round values from 0 up to the top of the domain.
    QList<double> yTicks() const;
    // "$" and the value truncated towards zero.
    static QString yLabel(double value);
    QList<QDateTime> xTicks() const;
    static QString xLabel(const QDateTime& date);

    QDateTime xStart() const { return m_xStart; }
    QDateTime xEnd() const { return m_xEnd; }
    double xFor(const QDateTime& date, const QRectF& plot) const;
    double yFor(double dollars, const QRectF& plot) const;
    QList<QPointF> points(const QRectF& plot) const;
    QList<QRectF> bars(const QRectF& plot) const;
    // The line through the points and the area under it share one centripetal Catmull–Rom
    // curve (alpha 0.5).
    QPainterPath linePath(const QRectF& plot) const;
    QPainterPath areaPath(const QRectF& plot) const;
    static QPainterPath catmullRom(const QList<QPointF>& points, double alpha = 0.5);

private:
    std::vector<UsageSnapshot> m_data;
    ChartStyle m_style;
    double m_maxSpend = 10;
    QDateTime m_xStart;
    QDateTime m_xEnd;
};

// The placeholder card of a history with nothing to show.
class EmptyHistoryView : public QWidget
{
    Q_OBJECT
public:
    enum class HistoryType { session, weekly, billing };
    static QString icon(HistoryType type);
    explicit EmptyHistoryView(HistoryType type, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The API spend of billing-cycle snapshots as bars or as a line over an area, on a dollar scale.
class BillingCycleChart : public QWidget
{
    Q_OBJECT
public:
    BillingCycleChart(const std::vector<UsageSnapshot>& snapshots, ChartStyle chartStyle, int maxItems, QWidget* parent = nullptr);
    const BillingCycleChartModel& model() const { return m_model; }
    bool isEmpty() const { return m_model.chartData().empty(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BillingCycleChartModel m_model;
};
