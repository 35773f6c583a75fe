#include "MenuBarIconRenderer.h"

#include "Clock.h"
#include "DateTexts.h"
#include "UsageStatusCalculator.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSessionWindow = 18000;
constexpr double kWeekWindow = 604800;

// Fills, bars and arcs never leave their track; texts keep the figures as they are.
double clampPercent(double p)
{
    if (!std::isfinite(p))
        return 0;
    return std::clamp(p, 0.0, 100.0);
}

QColor alpha(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}

QString truncatedPercent(double p)
{
    if (!std::isfinite(p))
        return QStringLiteral("0%");
    return QString::number(qint64(std::trunc(p))) + QStringLiteral("%");
}

QString singleTokenCount(qint64 n)
{
    auto scaled = [n](double unit, const QString& suffix) {
        const double v = double(n) / unit;
        if (std::floor(v) == v)
            return QString::number(qint64(v)) + suffix;
        return QString::asprintf("%.1f", v) + suffix;
    };
    if (n >= 1000000)
        return scaled(1000000, QStringLiteral("M"));
    if (n >= 1000)
        return scaled(1000, QStringLiteral("K"));
    return QString::number(n);
}

void drawTick(QPainter& p, const QPointF& from, const QPointF& to, bool dark)
{
    QPen pen(MenuBarIconRenderer::menuBarForegroundColor(dark), 1.5);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(from, to);
}

void fillRounded(QPainter& p, const QRectF& r, double radius, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(r, radius, radius);
}

void strokeRounded(QPainter& p, const QRectF& r, double radius, const QColor& c, double width)
{
    p.setPen(QPen(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, radius, radius);
}

// A ring around (cx, cy) in flipped coordinates.
void strokeCircle(QPainter& p, const FlippedCanvas& f, double cx, double cy, double r, const QColor& c, double width)
{
    p.setPen(QPen(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(f.rect(cx - r, cy - r, 2 * r, 2 * r));
}

// An arc from twelve o'clock running clockwise through `percent` of the circle.
void strokeArc(QPainter& p, const FlippedCanvas& f, double cx, double cy, double r, double percent, const QColor& c, double width)
{
    const QRectF bounds = f.rect(cx - r, cy - r, 2 * r, 2 * r);
    QPainterPath path;
    path.arcMoveTo(bounds, 90);
    path.arcTo(bounds, 90, -clampPercent(percent) * 3.6);
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void radialTick(QPainter& p, const FlippedCanvas& f, double cx, double cy, double marker, double inner, double outer, bool dark)
{
    const double a = (90.0 - marker * 360.0) * M_PI / 180.0;
    drawTick(p, f.pt(cx + inner * std::cos(a), cy + inner * std::sin(a)), f.pt(cx + outer * std::cos(a), cy + outer * std::sin(a)),
             dark);
}

// Shorter forms of an amount for a small slot: "$3.5", "$12", "$1.2K".
QString compactMoney(double usd)
{
    const double v = std::isfinite(usd) ? std::max(0.0, usd) : 0.0;
    auto oneDecimal = [](double x) {
        QString t = QString::asprintf("%.1f", x);
        if (t.endsWith(QStringLiteral(".0")))
            t.chop(2);
        return t;
    };
    if (v >= 1'000'000)
        return QStringLiteral("$") + oneDecimal(v / 1'000'000) + QStringLiteral("M");
    if (v >= 1000)
        return QStringLiteral("$") + oneDecimal(v / 1000) + QStringLiteral("K");
    if (v >= 10)
        return QStringLiteral("$") + QString::number(qint64(std::round(v)));
    return QStringLiteral("$") + oneDecimal(v);
}

// What a square slot may show of a metric, longest first: the text as the styles write it,
// then shorter forms (a percentage without its sign, the used side of a token count, a
// rounded amount).
QStringList squareTexts(const MenuBarIconRenderer::MetricData& data)
{
    QStringList texts{data.displayText};
    auto add = [&texts](const QString& t) {
        if (!t.isEmpty() && !texts.contains(t))
            texts << t;
    };
    if (data.amount) {
        const QString compact = compactMoney(*data.amount);
        add(compact);
        // Last resort in the smallest slots: the figure without its currency sign.
        add(compact.mid(1));
    } else if (data.displayText.endsWith(QLatin1Char('%'))) {
        add(data.displayText.chopped(1));
    } else if (data.displayText.contains(QLatin1Char('/'))) {
        add(data.displayText.section(QLatin1Char('/'), 0, 0));
    }
    return texts;
}

QString metricLetter(MenuBarMetricType metric) { return metric == MenuBarMetricType::week ? QStringLiteral("W") : QStringLiteral("S"); }

QString initialOf(const QString& name) { return name.left(1).toUpper(); }

void drawMark(QPainter& p, const QColor& base)
{
    const FlippedCanvas f{20};
    p.setPen(QPen(alpha(base, 0.7), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(f.rect(2, 2, 16, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawEllipse(f.rect(8, 8, 4, 4));
}

} // namespace

MenuBarIconRenderer::MenuBarIconRenderer(const Clock& clock) : m_clock(clock) {}

MenuBarIconRenderer::MenuBarIconRenderer() : m_clock(Clock::system()) {}

QColor MenuBarIconRenderer::menuBarForegroundColor(bool isDarkMode) { return isDarkMode ? QColor(Qt::white) : QColor(Qt::black); }

QColor MenuBarIconRenderer::getColorForStatusLevel(UsageStatusLevel level)
{
    switch (level) {
    case UsageStatusLevel::safe:
        return QColor(52, 199, 89);
    case UsageStatusLevel::moderate:
        return QColor(255, 149, 0);
    case UsageStatusLevel::critical:
        return QColor(255, 59, 48);
    }
    return QColor(52, 199, 89);
}

QColor MenuBarIconRenderer::getColor(UsageStatusLevel level, bool monochromeMode, bool useSystemColor, bool isDarkMode)
{
    return (monochromeMode || useSystemColor) ? menuBarForegroundColor(isDarkMode) : getColorForStatusLevel(level);
}

QString MenuBarIconRenderer::formatTokenCount(qint64 used, qint64 limit)
{
    return singleTokenCount(used) + QStringLiteral("/") + singleTokenCount(limit);
}

// MARK: - Metric data

MenuBarIconRenderer::MetricData MenuBarIconRenderer::getMetricData(MenuBarMetricType metric, const MetricIconConfig& config,
                                                                   const MenuBarIconConfiguration& globalConfig,
                                                                   const ClaudeUsage& usage,
                                                                   const std::optional<LocalSpendUsage>& localSpend,
                                                                   const std::optional<ApiKeyMonthlySpend>& apiKeySpend) const
{
    const QDateTime now = m_clock.now();
    const bool remaining = globalConfig.showRemainingPercentage;
    const bool pace = globalConfig.usePaceColoring;
    MetricData data;
    switch (metric) {
    case MenuBarMetricType::session:
    case MenuBarMetricType::week: {
        const bool session = metric == MenuBarMetricType::session;
        const QDateTime reset = session ? usage.sessionResetTime : usage.weeklyResetTime;
        double used = session ? usage.sessionPercentage : usage.weeklyPercentage;
        if (session && reset.isValid() && reset < now)
            used = 0;
        data.percentage = remaining ? std::max(0.0, 100.0 - used) : used;
        const std::optional<double> elapsed
            = pace ? UsageStatusCalculator::elapsedFraction(reset.isValid() ? std::optional<QDateTime>(reset) : std::nullopt,
                                                            session ? kSessionWindow : kWeekWindow, false, now)
                   : std::nullopt;
        data.statusLevel = UsageStatusCalculator::calculateStatus(used, remaining, elapsed);
        if (!session && config.weekDisplayMode == WeekDisplayMode::tokens)
            data.displayText = formatTokenCount(usage.weeklyTokensUsed, usage.weeklyLimit);
        else
            data.displayText = truncatedPercent(data.percentage);
        if (session && reset.isValid())
            data.sessionResetTime = reset;
        break;
    }
    case MenuBarMetricType::api:
        data.displayText = (apiKeySpend && apiKeySpend->totalRequests >= 1) ? LocalSpendUsage::formatCurrency(apiKeySpend->totalCostUsd)
                                                                             : QStringLiteral("$0.00");
        data.amount = (apiKeySpend && apiKeySpend->totalRequests >= 1) ? apiKeySpend->totalCostUsd : 0.0;
        break;
    case MenuBarMetricType::localSpend:
        if (usage.costUsed && usage.costLimit && *usage.costLimit > 0) {
            data.percentage = *usage.costUsed / *usage.costLimit * 100.0;
            data.displayText = LocalSpendUsage::formatCurrency(*usage.costUsed / 100.0);
            data.amount = *usage.costUsed / 100.0;
            data.statusLevel = data.percentage >= 80   ? UsageStatusLevel::critical
                               : data.percentage >= 60 ? UsageStatusLevel::moderate
                                                       : UsageStatusLevel::safe;
        } else if (localSpend && localSpend->totalRequests >= 1) {
            data.displayText = LocalSpendUsage::formatCurrency(localSpend->totalCostUsd);
            data.amount = localSpend->totalCostUsd;
            if (localSpend->dailyBudgetUsd && *localSpend->dailyBudgetUsd > 0) {
                data.percentage = std::min(100.0, localSpend->totalCostUsd / *localSpend->dailyBudgetUsd * 100.0);
                data.statusLevel = data.percentage >= 80   ? UsageStatusLevel::critical
                                   : data.percentage >= 50 ? UsageStatusLevel::moderate
                                                           : UsageStatusLevel::safe;
            }
        } else {
            data.displayText = QStringLiteral("$0.00");
            data.amount = 0.0;
        }
        break;
    }
    return data;
}

std::optional<double> MenuBarIconRenderer::calculateTimeMarkerFraction(MenuBarMetricType metric,
                                                                       const MenuBarIconConfiguration& globalConfig,
                                                                       const ClaudeUsage& usage) const
{
    if (!globalConfig.showTimeMarker)
        return std::nullopt;
    if (metric != MenuBarMetricType::session && metric != MenuBarMetricType::week)
        return std::nullopt;
    const QDateTime reset = metric == MenuBarMetricType::session ? usage.sessionResetTime : usage.weeklyResetTime;
    if (!reset.isValid())
        return std::nullopt;
    return UsageStatusCalculator::elapsedFraction(reset, metric == MenuBarMetricType::session ? kSessionWindow : kWeekWindow,
                                                  globalConfig.showRemainingPercentage, m_clock.now());
}

StatusImage MenuBarIconRenderer::createImage(MenuBarMetricType metric, const MetricIconConfig& config,
                                             const MenuBarIconConfiguration& globalConfig, const ClaudeUsage& usage,
                                             const std::optional<APIUsage>&, const std::optional<LocalSpendUsage>& localSpend,
                                             const std::optional<ApiKeyMonthlySpend>& apiKeySpend, bool isDarkMode, bool monochromeMode,
                                             bool showIconName, bool showNextSessionTime) const
{
    const MetricData data = getMetricData(metric, config, globalConfig, usage, localSpend, apiKeySpend);
    const std::optional<double> fraction = calculateTimeMarkerFraction(metric, globalConfig, usage);
    const StatusImage wide = createWideImage(metric, config, data, fraction, usage, localSpend, isDarkMode, monochromeMode, showIconName,
                                             showNextSessionTime);

    // In a square slot: the figure, with the style's gauge under it where the style has one.
    const QColor base = menuBarForegroundColor(isDarkMode);
    const QColor status = monochromeMode ? base : getColorForStatusLevel(data.statusLevel);
    SquareFigure figure;
    figure.texts = squareTexts(data);
    figure.gaugeColor = status;
    figure.trackColor = alpha(base, 0.25);
    const bool costBattery = metric == MenuBarMetricType::localSpend && usage.costUsed && usage.costLimit;
    const bool budgetBattery = metric == MenuBarMetricType::localSpend && !costBattery && localSpend && localSpend->dailyBudgetUsd;
    const bool money = metric == MenuBarMetricType::api || metric == MenuBarMetricType::localSpend;
    if (money) {
        if (costBattery || budgetBattery)
            figure.gauge = data.percentage;
        // Spend keeps the base colour until it runs high, as the wide text does.
        figure.textColor = (metric == MenuBarMetricType::localSpend && data.statusLevel != UsageStatusLevel::safe) ? status : base;
    } else {
        const bool gauged = config.iconStyle == MenuBarIconStyle::battery || config.iconStyle == MenuBarIconStyle::progressBar
                            || config.iconStyle == MenuBarIconStyle::icon;
        if (gauged)
            figure.gauge = data.percentage;
        figure.textColor = gauged ? base : status;
    }
    return wide.withSquare([figure](QPainter& p, double side) { figure.draw(p, side); })
        .withFigures(localizedName(metric) + QLatin1Char('\n') + data.displayText);
}

StatusImage MenuBarIconRenderer::createWideImage(MenuBarMetricType metric, const MetricIconConfig& config, const MetricData& data,
                                                 std::optional<double> fraction, const ClaudeUsage& usage,
                                                 const std::optional<LocalSpendUsage>& localSpend, bool isDarkMode,
                                                 bool monochromeMode, bool showIconName, bool showNextSessionTime) const
{
    switch (metric) {
    case MenuBarMetricType::api:
        return createAPITextStyle(metric, data, isDarkMode, monochromeMode, showIconName);
    case MenuBarMetricType::localSpend:
        if (usage.costUsed && usage.costLimit)
            return createCostBatteryStyle(data, isDarkMode, monochromeMode);
        if (localSpend && localSpend->dailyBudgetUsd)
            return createBatteryStyle(metric, data, fraction, isDarkMode, monochromeMode, showIconName, showNextSessionTime);
        return createAPITextStyle(metric, data, isDarkMode, monochromeMode, showIconName);
    case MenuBarMetricType::session:
    case MenuBarMetricType::week:
        break;
    }
    switch (config.iconStyle) {
    case MenuBarIconStyle::battery:
        return createBatteryStyle(metric, data, fraction, isDarkMode, monochromeMode, showIconName, showNextSessionTime);
    case MenuBarIconStyle::progressBar:
        return createProgressBarStyle(metric, data, fraction, isDarkMode, monochromeMode, showIconName, showNextSessionTime);
    case MenuBarIconStyle::percentageOnly:
        return createPercentageOnlyStyle(metric, data, isDarkMode, monochromeMode, showIconName);
    case MenuBarIconStyle::icon:
        return createIconWithBarStyle(metric, data, fraction, isDarkMode, monochromeMode, showIconName);
    case MenuBarIconStyle::compact:
        return createCompactStyle(metric, data, isDarkMode, monochromeMode, showIconName);
    }
    return createBatteryStyle(metric, data, fraction, isDarkMode, monochromeMode, showIconName, showNextSessionTime);
}

StatusImage MenuBarIconRenderer::createBatteryStyle(MenuBarMetricType metric, const MetricData& data, std::optional<double> fraction,
                                                    bool dark, bool mono, bool label, bool nextSession) const
{
    const QColor base = menuBarForegroundColor(dark);
    const QColor drawing = mono ? base : getColorForStatusLevel(data.statusLevel);
    QString caption;
    if (metric == MenuBarMetricType::localSpend) {
        caption = data.displayText;
    } else if (metric == MenuBarMetricType::session && nextSession && data.sessionResetTime) {
        const QString remaining = DateTexts::timeRemainingHoursString(*data.sessionResetTime, m_clock.now());
        caption = label ? QStringLiteral("S (") + remaining + QStringLiteral(")") : remaining;
    } else if (label) {
        caption = metric == MenuBarMetricType::week ? QStringLiteral("Week") : QStringLiteral("Session");
    } else {
        caption = truncatedPercent(data.percentage);
    }
    const double fill = clampPercent(data.percentage) / 100.0 * 36.0;
    return StatusImage(QSizeF(42, 28), [=](QPainter& p) {
        const FlippedCanvas f{28};
        strokeRounded(p, f.rect(1, 14, 40, 10), 2.5, alpha(base, 0.5), 1.2);
        if (fill > 1)
            fillRounded(p, f.rect(3, 16, fill, 6), 1.5, drawing);
        if (fraction) {
            const double x = std::round(*fraction * 36 + 3);
            drawTick(p, f.pt(x, 14), f.pt(x, 24), dark);
        }
        const QFont font = statusFont(9, QFont::Medium);
        const QSizeF size = measureText(caption, font);
        drawTextAt(p, f, (42 - size.width()) / 2, 2, caption, font, alpha(base, 0.85));
    });
}

StatusImage MenuBarIconRenderer::createProgressBarStyle(MenuBarMetricType metric, const MetricData& data, std::optional<double> fraction,
                                                        bool dark, bool mono, bool label, bool nextSession) const
{
    const QColor base = menuBarForegroundColor(dark);
    const QColor drawing = mono ? base : getColorForStatusLevel(data.statusLevel);
    const double width = label ? 54 : 42;
    const double x0 = label ? 13 : 1;
    const double fill = clampPercent(data.percentage) / 100.0 * 40.0;
    QString remaining;
    if (nextSession && metric == MenuBarMetricType::session && data.sessionResetTime)
        remaining = DateTexts::timeRemainingHoursString(*data.sessionResetTime, m_clock.now());
    return StatusImage(QSizeF(width, 18), [=](QPainter& p) {
        const FlippedCanvas f{18};
        if (label) {
            const QFont font = statusFont(10, QFont::DemiBold);
            const QString letter = metricLetter(metric);
            drawTextAt(p, f, 1, (18 - measureText(letter, font).height()) / 2, letter, font, alpha(base, 0.9));
        }
        fillRounded(p, f.rect(x0, 4.5, 40, 9), 4, alpha(base, 0.2));
        if (fill > 1) {
            fillRounded(p, f.rect(x0, 4.5, fill, 9), 4, drawing);
            if (fraction) {
                const double x = std::round(*fraction * 40 + x0);
                drawTick(p, f.pt(x, 4.5), f.pt(x, 13.5), dark);
            }
            if (!remaining.isEmpty()) {
                const QFont font = statusFont(5.5, QFont::Medium);
                const QSizeF size = measureText(remaining, font);
                if (size.width() + 2 < fill)
                    drawTextAt(p, f, x0 + fill - size.width() - 4, (9 - size.height()) / 2 + 4.5, remaining, font, Qt::white);
            }
        }
    });
}

StatusImage MenuBarIconRenderer::createPercentageOnlyStyle(MenuBarMetricType metric, const MetricData& data, bool dark, bool mono,
                                                           bool label) const
{
    const QColor color = mono ? menuBarForegroundColor(dark) : getColorForStatusLevel(data.statusLevel);
    const QString text = label ? metricLetter(metric) + QStringLiteral(": ") + data.displayText : data.displayText;
    const QFont font = statusFont(12, QFont::DemiBold);
    const QSizeF size = measureText(text, font);
    return StatusImage(QSizeF(size.width() + 2, 18), [=](QPainter& p) {
        drawTextAt(p, FlippedCanvas{18}, 2, (18 - size.height()) / 2, text, font, color);
    });
}

StatusImage MenuBarIconRenderer::createIconWithBarStyle(MenuBarMetricType metric, const MetricData& data, std::optional<double> fraction,
                                                        bool dark, bool mono, bool label) const
{
    const QColor base = menuBarForegroundColor(dark);
    const QColor drawing = mono ? base : getColorForStatusLevel(data.statusLevel);
    const double s = label ? 22 : 18;
    const double percent = clampPercent(data.percentage);
    return StatusImage(QSizeF(s + 1, s), [=](QPainter& p) {
        const FlippedCanvas f{s};
        const double cx = s / 2 + 1;
        const double cy = s / 2;
        const double r = (s - 4) / 2;
        QPen track(alpha(base, 0.15), 3);
        track.setCapStyle(Qt::RoundCap);
        p.setPen(track);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(f.rect(cx - r, cy - r, 2 * r, 2 * r));
        if (percent > 0)
            strokeArc(p, f, cx, cy, r, percent, drawing, 3);
        if (fraction)
            radialTick(p, f, cx, cy, *fraction, r - 2, r + 2, dark);
        if (label) {
            const QFont font = statusFont(9, QFont::Bold);
            const QString letter = metricLetter(metric);
            const QSizeF size = measureText(letter, font);
            drawTextAt(p, f, cx - size.width() / 2, cy - size.height() / 2, letter, font, base);
        }
    });
}

StatusImage MenuBarIconRenderer::createCompactStyle(MenuBarMetricType metric, const MetricData& data, bool dark, bool mono,
                                                    bool label) const
{
    const QColor base = menuBarForegroundColor(dark);
    const QColor drawing = mono ? base : getColorForStatusLevel(data.statusLevel);
    const double width = label ? 16 + 1 + 8 + 1 : 9;
    return StatusImage(QSizeF(width, 18), [=](QPainter& p) {
        const FlippedCanvas f{18};
        if (label) {
            const QFont font = statusFont(9, QFont::Medium);
            const QString text = metricLetter(metric) + QStringLiteral(":");
            drawTextAt(p, f, 1, (18 - measureText(text, font).height()) / 2, text, font, alpha(base, 0.85));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(drawing);
        p.drawEllipse(f.rect(label ? 18 : 1, 5, 8, 8));
    });
}

StatusImage MenuBarIconRenderer::createAPITextStyle(MenuBarMetricType metric, const MetricData& data, bool dark, bool mono,
                                                    bool label) const
{
    QColor color = menuBarForegroundColor(dark);
    if (metric == MenuBarMetricType::localSpend && !mono) {
        if (data.statusLevel == UsageStatusLevel::moderate || data.statusLevel == UsageStatusLevel::critical)
            color = getColorForStatusLevel(data.statusLevel);
    }
    const QString prefix = metric == MenuBarMetricType::localSpend ? QStringLiteral("$:") : QStringLiteral("API:");
    const QString text = label ? prefix + QStringLiteral(" ") + data.displayText : data.displayText;
    const QFont font = statusFont(11, QFont::Medium);
    const QSizeF size = measureText(text, font);
    return StatusImage(QSizeF(size.width() + 4, 18), [=](QPainter& p) {
        drawTextAt(p, FlippedCanvas{18}, 2, (18 - size.height()) / 2, text, font, color);
    });
}

StatusImage MenuBarIconRenderer::createCostBatteryStyle(const MetricData& data, bool dark, bool mono) const
{
    const QColor base = menuBarForegroundColor(dark);
    const QColor status = getColorForStatusLevel(data.statusLevel);
    const QColor fillColor = mono ? base : status;
    const QColor textColor = (mono || data.statusLevel == UsageStatusLevel::safe) ? base : status;
    const QFont font = statusFont(11, QFont::Medium);
    const QSizeF size = measureText(data.displayText, font);
    const double height = std::max(size.height() + 2, 14.0);
    const double fill = clampPercent(data.percentage) / 100.0 * 28.0;
    const QString text = data.displayText;
    return StatusImage(QSizeF(size.width() + 38, height), [=](QPainter& p) {
        const FlippedCanvas f{height};
        strokeRounded(p, f.rect(0, (height - 10) / 2, 32, 10), 2.5, alpha(base, 0.5), 1.2);
        if (fill > 1)
            fillRounded(p, f.rect(2, (height - 10) / 2 + 2, fill, 6), 1.5, fillColor);
        drawTextAt(p, f, 36, (height - size.height()) / 2, text, font, textColor);
    });
}

// MARK: - Logo

StatusImage MenuBarIconRenderer::createDefaultAppLogo(bool isDarkMode) const
{
    const QColor base = menuBarForegroundColor(isDarkMode);
    // The header logo ships as a resource where the build has one; else the drawn mark.
    return StatusImage(QSizeF(20, 20), [base](QPainter& p) {
        if (!QFile::exists(QStringLiteral(":/icons/HeaderLogo.svg")))
            return drawMark(p, base);
        QSvgRenderer logo(QStringLiteral(":/icons/HeaderLogo.svg"));
        if (logo.isValid())
            logo.render(&p, QRectF(0, 0, 20, 20));
        else
            drawMark(p, base);
    });
}

// MARK: - Multi-profile

StatusImage MenuBarIconRenderer::createMultiProfilePercentage(double sessionPercentage, std::optional<double> weekPercentage,
                                                              UsageStatusLevel sessionStatus, UsageStatusLevel weekStatus,
                                                              const std::optional<QString>& profileName, bool monochromeMode,
                                                              bool isDarkMode, bool useSystemColor) const
{
    const QColor base = menuBarForegroundColor(isDarkMode);
    const QColor sessionColor = getColor(sessionStatus, monochromeMode, useSystemColor, isDarkMode);
    const QColor weekColor = getColor(weekStatus, monochromeMode, useSystemColor, isDarkMode);
    const QFont font = statusFont(9, QFont::DemiBold);
    const QString sessionText = QString::number(qint64(std::trunc(std::isfinite(sessionPercentage) ? sessionPercentage : 0)));
    const QString separator = QStringLiteral(" \u00B7 ");
    const QString weekText = weekPercentage ? QString::number(qint64(std::trunc(std::isfinite(*weekPercentage) ? *weekPercentage : 0)))
                                            : QString();
    const double sw = measureText(sessionText, font).width();
    const double sepw = weekPercentage ? measureText(separator, font).width() : 0;
    const double ww = weekPercentage ? measureText(weekText, font).width() : 0;
    const double tw = sw + sepw + ww;
    const double th = measureText(sessionText, font).height();
    const QString label = profileName ? profileName->left(3) : QString();
    const QFont labelFont = statusFont(8, QFont::Medium);
    const double width = profileName ? std::max(tw + 2, label.size() * 6.0 + 4) : tw + 2;
    const double height = profileName ? th + 1 + 10 : th;
    const bool hasWeek = weekPercentage.has_value();
    const bool hasName = profileName.has_value();
    return StatusImage(QSizeF(width, height), [=](QPainter& p) {
        const FlippedCanvas f{height};
        double x = (width - tw) / 2;
        const double y = height - th;
        drawTextAt(p, f, x, y, sessionText, font, sessionColor);
        if (hasWeek) {
            x += sw;
            drawTextAt(p, f, x, y, separator, font, alpha(base, 0.4));
            x += sepw;
            drawTextAt(p, f, x, y, weekText, font, weekColor);
        }
        if (hasName) {
            const double lw = measureText(label, labelFont).width();
            drawTextAt(p, f, (width - lw) / 2, 0, label, labelFont, alpha(base, 0.85));
        }
    });
}

MenuBarIconRenderer::ProfileWindows MenuBarIconRenderer::profileWindows(const Profile& profile,
                                                                        const MultiProfileDisplayConfig& config) const
{
    const QDateTime now = m_clock.now();
    const ClaudeUsage usage = profile.claudeUsage.value_or(ClaudeUsage::empty(now, QTimeZone::systemTimeZone()));
    const bool remaining = profile.iconConfig.showRemainingPercentage;
    const double sessionUsed = (usage.sessionResetTime.isValid() && usage.sessionResetTime < now) ? 0 : usage.sessionPercentage;
    const double weekUsed = usage.weeklyPercentage;
    auto shown = [remaining](double used) { return remaining ? std::max(0.0, 100.0 - used) : used; };
    auto fractionOf = [&now](const QDateTime& reset, double window) {
        return UsageStatusCalculator::elapsedFraction(reset.isValid() ? std::optional<QDateTime>(reset) : std::nullopt, window, false,
                                                      now);
    };
    const std::optional<double> sessionFraction = fractionOf(usage.sessionResetTime, kSessionWindow);
    const std::optional<double> weekFraction = fractionOf(usage.weeklyResetTime, kWeekWindow);
    ProfileWindows w;
    w.sessionShown = shown(sessionUsed);
    w.weekShown = shown(weekUsed);
    w.sessionStatus
        = UsageStatusCalculator::calculateStatus(sessionUsed, remaining, config.usePaceColoring ? sessionFraction : std::nullopt);
    w.weekStatus = UsageStatusCalculator::calculateStatus(weekUsed, remaining, config.usePaceColoring ? weekFraction : std::nullopt);
    auto marker = [&](const std::optional<double>& fraction) -> std::optional<double> {
        if (!config.showTimeMarker || !fraction)
            return std::nullopt;
        return remaining ? 1 - *fraction : *fraction;
    };
    w.sessionMarker = marker(sessionFraction);
    w.weekMarker = marker(weekFraction);
    return w;
}

StatusImage MenuBarIconRenderer::createMultiProfileImage(const Profile& profile, const MultiProfileDisplayConfig& config,
                                                         bool isDarkMode) const
{
    const ProfileWindows w = profileWindows(profile, config);
    const StatusImage wide = createMultiProfileWideImage(profile, w, config, isDarkMode);
    // In a square slot: the session figure, with its gauge for the ring and bar styles.
    const QColor base = menuBarForegroundColor(isDarkMode);
    SquareFigure figure;
    const QString session = truncatedPercent(w.sessionShown);
    figure.texts = QStringList{session, session.chopped(1)};
    figure.textColor = getColor(w.sessionStatus, false, config.useSystemColor, isDarkMode);
    figure.gaugeColor = figure.textColor;
    figure.trackColor = alpha(base, 0.25);
    if (config.iconStyle == MultiProfileIconStyle::concentric || config.iconStyle == MultiProfileIconStyle::progressBar) {
        figure.gauge = w.sessionShown;
        figure.textColor = base;
    }
    QString figures = profile.name + QLatin1Char('\n') + session;
    if (config.showWeek)
        figures += QStringLiteral(" \u00B7 ") + truncatedPercent(w.weekShown);
    return wide.withSquare([figure](QPainter& p, double side) { figure.draw(p, side); }).withFigures(figures);
}

StatusImage MenuBarIconRenderer::createMultiProfileWideImage(const Profile& profile, const ProfileWindows& w,
                                                             const MultiProfileDisplayConfig& config, bool isDarkMode) const
{
    switch (config.iconStyle) {
    case MultiProfileIconStyle::concentric:
        return config.showProfileLabel ? createConcentricIconWithLabel(w, config, profile.name, isDarkMode)
                                       : createConcentricIcon(w, config, profile.name, isDarkMode);
    case MultiProfileIconStyle::progressBar:
        return createMultiProfileProgressBar(w, config, profile.name, isDarkMode);
    case MultiProfileIconStyle::compact:
        return createCompactDot(w, config, profile.name, isDarkMode);
    case MultiProfileIconStyle::percentage:
        return createMultiProfilePercentage(w.sessionShown, config.showWeek ? std::optional<double>(w.weekShown) : std::nullopt,
                                            w.sessionStatus, w.weekStatus,
                                            config.showProfileLabel ? std::optional<QString>(profile.name) : std::nullopt,
                                            config.useSystemColor, isDarkMode, false);
    }
    return createConcentricIcon(w, config, profile.name, isDarkMode);
}

StatusImage MenuBarIconRenderer::createConcentricIcon(const ProfileWindows& w, const MultiProfileDisplayConfig& config,
                                                      const QString& name, bool isDarkMode) const
{
    const QColor fg = menuBarForegroundColor(isDarkMode);
    const QColor sessionColor = getColor(w.sessionStatus, false, config.useSystemColor, isDarkMode);
    const QColor weekColor = getColor(w.weekStatus, false, config.useSystemColor, isDarkMode);
    const QString initial = initialOf(name);
    return StatusImage(QSizeF(24, 24), [=](QPainter& p) {
        const FlippedCanvas f{24};
        const QColor track = alpha(fg, 0.15);
        strokeCircle(p, f, 12, 12, 10, track, 3);
        if (w.sessionShown > 0)
            strokeArc(p, f, 12, 12, 10, w.sessionShown, sessionColor, 3);
        if (w.sessionMarker)
            radialTick(p, f, 12, 12, *w.sessionMarker, 8, 12, isDarkMode);
        strokeCircle(p, f, 12, 12, 5.5, track, 2);
        const double week = config.showWeek ? w.weekShown : 0;
        if (week > 0)
            strokeArc(p, f, 12, 12, 5.5, week, weekColor, 2);
        if (w.weekMarker && config.showWeek)
            radialTick(p, f, 12, 12, *w.weekMarker, 3.5, 7.5, isDarkMode);
        const QFont font = statusFont(8, QFont::Bold);
        const QSizeF size = measureText(initial, font);
        drawTextAt(p, f, 12 - size.width() / 2, 12 - size.height() / 2, initial, font, fg);
    });
}

StatusImage MenuBarIconRenderer::createConcentricIconWithLabel(const ProfileWindows& w, const MultiProfileDisplayConfig& config,
                                                               const QString& name, bool isDarkMode) const
{
    const QColor fg = menuBarForegroundColor(isDarkMode);
    const QColor sessionColor = getColor(w.sessionStatus, false, config.useSystemColor, isDarkMode);
    const QColor weekColor = getColor(w.weekStatus, false, config.useSystemColor, isDarkMode);
    const QString label = name.left(3);
    const double width = std::max(20.0, 6.0 * label.size() + 4);
    return StatusImage(QSizeF(width, 31), [=](QPainter& p) {
        const FlippedCanvas f{31};
        const double cx = width / 2;
        const double cy = 21;
        const QColor track = alpha(fg, 0.15);
        strokeCircle(p, f, cx, cy, 8, track, 2.5);
        if (w.sessionShown > 0)
            strokeArc(p, f, cx, cy, 8, w.sessionShown, sessionColor, 2.5);
        if (w.sessionMarker)
            radialTick(p, f, cx, cy, *w.sessionMarker, 6, 10, isDarkMode);
        strokeCircle(p, f, cx, cy, 4.5, track, 1.5);
        const double week = config.showWeek ? w.weekShown : 0;
        if (week > 0)
            strokeArc(p, f, cx, cy, 4.5, week, weekColor, 1.5);
        if (w.weekMarker && config.showWeek)
            radialTick(p, f, cx, cy, *w.weekMarker, 2.5, 6.5, isDarkMode);
        const QFont font = statusFont(8, QFont::Medium);
        drawTextAt(p, f, (width - measureText(label, font).width()) / 2, 0, label, font, alpha(fg, 0.85));
    });
}

StatusImage MenuBarIconRenderer::createMultiProfileProgressBar(const ProfileWindows& w, const MultiProfileDisplayConfig& config,
                                                               const QString& name, bool isDarkMode) const
{
    const QColor fg = menuBarForegroundColor(isDarkMode);
    const QColor sessionColor = getColor(w.sessionStatus, false, config.useSystemColor, isDarkMode);
    const QColor weekColor = getColor(w.weekStatus, false, config.useSystemColor, isDarkMode);
    const double height = (config.showWeek ? 10 : 4) + (config.showProfileLabel ? 12 : 0);
    const QString label = name.left(3);
    return StatusImage(QSizeF(24, height), [=](QPainter& p) {
        const FlippedCanvas f{height};
        const QColor track = alpha(fg, 0.2);
        auto bar = [&](double y, double shown, const QColor& color, const std::optional<double>& marker) {
            fillRounded(p, f.rect(0, y, 24, 4), 2, track);
            const double fill = clampPercent(shown) / 100.0 * 24;
            if (fill > 0)
                fillRounded(p, f.rect(0, y, fill, 4), 2, color);
            if (marker) {
                const double x = std::round(*marker * 24);
                drawTick(p, f.pt(x, y), f.pt(x, y + 4), isDarkMode);
            }
        };
        double y = height - 4;
        bar(y, w.sessionShown, sessionColor, w.sessionMarker);
        if (config.showWeek) {
            y -= 6;
            bar(y, w.weekShown, weekColor, w.weekMarker);
        }
        if (config.showProfileLabel) {
            const QFont font = statusFont(8, QFont::Medium);
            drawTextAt(p, f, (24 - measureText(label, font).width()) / 2, 0, label, font, alpha(fg, 0.85));
        }
    });
}

StatusImage MenuBarIconRenderer::createCompactDot(const ProfileWindows& w, const MultiProfileDisplayConfig& config, const QString& name,
                                                  bool isDarkMode) const
{
    const QColor fg = menuBarForegroundColor(isDarkMode);
    const QColor sessionColor = getColor(w.sessionStatus, false, config.useSystemColor, isDarkMode);
    const double height = config.showProfileLabel ? 21 : 10;
    const QString initial = initialOf(name);
    return StatusImage(QSizeF(16, height), [=](QPainter& p) {
        const FlippedCanvas f{height};
        p.setPen(Qt::NoPen);
        p.setBrush(sessionColor);
        p.drawEllipse(f.rect(3, height - 10, 10, 10));
        if (config.showProfileLabel) {
            const QFont font = statusFont(8, QFont::Bold);
            drawTextAt(p, f, (16 - measureText(initial, font).width()) / 2, 0, initial, font, alpha(fg, 0.85));
        }
    });
}
