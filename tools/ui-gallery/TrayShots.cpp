#include "TrayShots.h"

#include "Clock.h"
#include "MenuBarAttentionBadge.h"
#include "MenuBarIconRenderer.h"

#include <QPainter>

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'760'000'000, Qt::UTC);

struct TrayCase {
    QString label;
    StatusImage (*make)(const MenuBarIconRenderer&, bool dark);
};

ClaudeUsage usageAt(double session, double week)
{
    ClaudeUsage u = ClaudeUsage::empty(kNow, QTimeZone::utc());
    u.sessionPercentage = session;
    u.sessionResetTime = kNow.addSecs(2 * 3600);
    u.weeklyPercentage = week;
    u.weeklyResetTime = kNow.addDays(3);
    u.weeklyTokensUsed = 1'200'000;
    u.weeklyLimit = 5'000'000;
    u.hasSessionLimits = true;
    u.hasWeeklyLimits = true;
    return u;
}

StatusImage metric(const MenuBarIconRenderer& r, bool dark, MenuBarMetricType type, MenuBarIconStyle style, const ClaudeUsage& usage,
                   const std::optional<LocalSpendUsage>& local = std::nullopt, const std::optional<ApiKeyMonthlySpend>& api = std::nullopt,
                   WeekDisplayMode week = WeekDisplayMode::percentage)
{
    MetricIconConfig c;
    c.metricType = type;
    c.isEnabled = true;
    c.iconStyle = style;
    c.weekDisplayMode = week;
    MenuBarIconConfiguration global = MenuBarIconConfiguration::defaultValue();
    return r.createImage(type, c, global, usage, std::nullopt, local, api, dark, false, true, false);
}

const std::vector<TrayCase>& cases()
{
    static const std::vector<TrayCase> list{
        {QStringLiteral("session battery 42%"),
         [](const MenuBarIconRenderer& r, bool d) { return metric(r, d, MenuBarMetricType::session, MenuBarIconStyle::battery, usageAt(42, 10)); }},
        {QStringLiteral("session bar 87%"),
         [](const MenuBarIconRenderer& r, bool d) { return metric(r, d, MenuBarMetricType::session, MenuBarIconStyle::progressBar, usageAt(87, 10)); }},
        {QStringLiteral("week percentage 100%"),
         [](const MenuBarIconRenderer& r, bool d) { return metric(r, d, MenuBarMetricType::week, MenuBarIconStyle::percentageOnly, usageAt(5, 100)); }},
        {QStringLiteral("session ring 7%"),
         [](const MenuBarIconRenderer& r, bool d) { return metric(r, d, MenuBarMetricType::session, MenuBarIconStyle::icon, usageAt(7, 10)); }},
        {QStringLiteral("session compact 64%"),
         [](const MenuBarIconRenderer& r, bool d) { return metric(r, d, MenuBarMetricType::session, MenuBarIconStyle::compact, usageAt(64, 10)); }},
        {QStringLiteral("week tokens 1.2M/5M"),
         [](const MenuBarIconRenderer& r, bool d) {
             return metric(r, d, MenuBarMetricType::week, MenuBarIconStyle::battery, usageAt(5, 24), std::nullopt, std::nullopt,
                           WeekDisplayMode::tokens);
         }},
        {QStringLiteral("API $3.50"),
         [](const MenuBarIconRenderer& r, bool d) {
             ApiKeyMonthlySpend spend;
             spend.totalCostUsd = 3.5;
             spend.totalRequests = 12;
             return metric(r, d, MenuBarMetricType::api, MenuBarIconStyle::battery, usageAt(0, 0), std::nullopt, spend);
         }},
        {QStringLiteral("local spend $123.45 of $200"),
         [](const MenuBarIconRenderer& r, bool d) {
             LocalSpendUsage local;
             local.totalCostUsd = 123.45;
             local.totalRequests = 40;
             local.dailyBudgetUsd = 200;
             return metric(r, d, MenuBarMetricType::localSpend, MenuBarIconStyle::battery, usageAt(0, 0), local);
         }},
        {QStringLiteral("extra usage $1,234 of $1,500"),
         [](const MenuBarIconRenderer& r, bool d) {
             ClaudeUsage u = usageAt(0, 0);
             u.costUsed = 123400;
             u.costLimit = 150000;
             return metric(r, d, MenuBarMetricType::localSpend, MenuBarIconStyle::battery, u);
         }},
        {QStringLiteral("profile Work, percentage"),
         [](const MenuBarIconRenderer& r, bool d) {
             Profile p(QStringLiteral("Work"), kNow);
             p.claudeUsage = usageAt(55, 30);
             MultiProfileDisplayConfig c;
             c.iconStyle = MultiProfileIconStyle::percentage;
             return r.createMultiProfileImage(p, c, d);
         }},
        {QStringLiteral("profile Home, rings, badge"),
         [](const MenuBarIconRenderer& r, bool d) {
             Profile p(QStringLiteral("Home"), kNow);
             p.claudeUsage = usageAt(93, 30);
             MultiProfileDisplayConfig c;
             c.iconStyle = MultiProfileIconStyle::concentric;
             return MenuBarAttentionBadge::apply(MenuBarBadgeState::attention, r.createMultiProfileImage(p, c, d));
         }},
    };
    return list;
}

// One row per item: its 22-point square on a dark panel and on a light one, and its name.
class TrayStrip : public QWidget
{
public:
    TrayStrip()
    {
        setFixedSize(kPanel * 2 + 260, int(cases().size()) * kRow + 8);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        static ManualClock clock(kNow);
        const MenuBarIconRenderer renderer(clock);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRect(0, 0, kPanel, height()), QColor(0x2b, 0x2b, 0x2b));
        p.fillRect(QRect(kPanel, 0, kPanel, height()), QColor(0xf0, 0xf0, 0xf0));
        const qreal ratio = p.device()->devicePixelRatioF();
        int y = 4;
        for (const TrayCase& c : cases()) {
            for (const bool dark : {true, false}) {
                const QImage square = c.make(renderer, dark).renderSquare(kSide, ratio);
                p.drawImage(QRectF((dark ? 0 : kPanel) + (kPanel - kSide) / 2.0, y + (kRow - kSide) / 2.0, kSide, kSide), square);
            }
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(QRect(kPanel * 2 + 8, y, 250, kRow), Qt::AlignVCenter | Qt::AlignLeft, c.label);
            y += kRow;
        }
    }

private:
    static constexpr int kSide = 22;
    static constexpr int kPanel = 40;
    static constexpr int kRow = 30;
};

} // namespace

std::vector<GalleryShot> trayShots()
{
    return {{QStringLiteral("tray-items"), QStringLiteral("22px"), [] { return static_cast<QWidget*>(new TrayStrip); }}};
}
