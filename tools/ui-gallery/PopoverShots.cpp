// The popover's usage dashboard, its rows and its cards in their states.

#include "GalleryShots.h"

#include "DashboardWidgets.h"
#include "DesignTokens.h"
#include "InMemoryPreferenceStore.h"

#include "Clock.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

// The popover's background at its width.
class PopoverStage : public QWidget
{
public:
    PopoverStage(QWidget* content, int width, int margin)
    {
        setFixedWidth(width);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(margin, margin, margin, margin);
        content->setParent(this);
        l->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), SystemColors::windowBackground());
    }
};

QWidget* card(QWidget* content) { return new PopoverStage(content, 280, 14); }

const ManualClock& galleryClock()
{
    static const ManualClock clock(QDateTime(QDate(2026, 3, 31), QTime(12, 0), Qt::UTC));
    return clock;
}

InMemoryPreferenceStore& flags(bool dailySpend)
{
    static InMemoryPreferenceStore* on = [] {
        auto* p = new InMemoryPreferenceStore;
        p->setForced(QStringLiteral("app.ui.dailySpend.enabled"), true);
        p->setForced(QStringLiteral("SpendlarkShowEnterpriseSpend"), true);
        return p;
    }();
    static InMemoryPreferenceStore* off = new InMemoryPreferenceStore;
    return dailySpend ? *on : *off;
}

DashboardContext context(bool dailySpend = true, PopoverTimeDisplay display = PopoverTimeDisplay::resetTime)
{
    DashboardContext c;
    c.clock = &galleryClock();
    c.timeZone = QTimeZone::utc();
    c.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    c.uses24HourTime = [] { return true; };
    c.preferences = &flags(dailySpend);
    c.timeDisplay = [display] { return display; };
    return c;
}

QDateTime in(double seconds) { return galleryClock().now().addSecs(qint64(seconds)); }

APIUsage console(int days)
{
    APIUsage u{2500, in(5 * 86400), 7500, QStringLiteral("USD"), 184233.0};
    u.costBySource = std::vector<APICostSource>{
        {"k1", "claude-code-laptop", APICostSourceType::cli, 120000, {{"claude-sonnet-4", 90000}, {"claude-haiku", 30000}}},
        {"k2", "backend-prod", APICostSourceType::api, 50000, {{"claude-opus-4", 50000}}},
        {"k3", "a very long key name that the card must cut short", APICostSourceType::unknown, 14233, {}}};
    std::map<QString, double> daily;
    for (int d = 1; d <= days; ++d)
        daily[QStringLiteral("2026-03-%1").arg(d, 2, 10, QLatin1Char('0'))] = 1000.0 + 900.0 * ((d * 7) % 11);
    u.dailyCostCents = daily;
    return u;
}

UsageDashboardData fullest()
{
    UsageDashboardData d;
    d.usage.hasSessionLimits = true;
    d.usage.sessionPercentage = 62;
    d.usage.sessionTokensUsed = 1;
    d.usage.sessionResetTime = in(2 * 3600);
    d.usage.hasWeeklyLimits = true;
    d.usage.weeklyPercentage = 35;
    d.usage.weeklyResetTime = in(4 * 86400);
    d.usage.opusWeeklyTokensUsed = 10;
    d.usage.opusWeeklyPercentage = 12;
    d.usage.sonnetWeeklyTokensUsed = 10;
    d.usage.sonnetWeeklyPercentage = 81;
    d.usage.sonnetWeeklyResetTime = in(4 * 86400);
    d.usage.orgCostUsed = 123456.0;
    d.usage.orgCostLimit = 200000.0;
    d.usage.overageBalance = 1250.0;
    d.usage.overageBalanceCurrency = QStringLiteral("usd");
    d.usage.costUsed = 4500.0;
    d.usage.costLimit = 10000.0;
    d.apiUsage = console(31);
    OpenAIUsage ai;
    ai.planType = QStringLiteral("plus");
    ai.credits = OpenAIUsage::Credits{12.34, true, false, false};
    ai.rateLimit = OpenAIUsage::RateLimit{};
    ai.rateLimit->primaryWindow = OpenAIUsage::Window{44, 18000, std::nullopt, double(in(3600).toSecsSinceEpoch())};
    ai.rateLimit->secondaryWindow = OpenAIUsage::Window{17, 604800, std::nullopt, double(in(5 * 86400).toSecsSinceEpoch())};
    d.openAIUsage = ai;
    d.localSpend = LocalSpendUsage::empty();
    d.localSpend->totalRequests = 3;
    d.localSpend->activeKeys = {{"sk-ant-api03-abcdefghijklmnop", "anthropic"}, {"AIzaSyD", "google"}};
    SubscriptionMonthlySpend month{48.2, 1312, 1500000, 240000, 9000000};
    month.models = {{"claude-sonnet-4", 1100, 1200000, 200000, 8000000, 40.1}, {"claude-haiku", 212, 300000, 40000, 1000000, 8.1}};
    d.subscriptionSpend = month;
    ApiKeyMonthlySpend keys{31.5, 240, {{"sk-ant-api03-prod", 20.0, 200}, {"sk-ant-api03-dev", 11.5, 40}}};
    d.apiKeySpend = keys;
    VendorSpend google{Vendor::google(), QStringLiteral("Today"), 2.25, 5, 40000, 9000, 0, {{"gemini-2.5-pro", 5, 40000, 9000, 0, 2.25}}};
    VendorSpend other{Vendor::fromRawValue(QStringLiteral("openai")), QStringLiteral("Today"), 0.4, 1, 1200, 300, 0, {}};
    d.vendorSpends = {google, other};
    return d;
}

QWidget* row(UsageRowSpec spec, PopoverTimeDisplay display = PopoverTimeDisplay::resetTime)
{
    auto* r = new UsageRow;
    spec.timeDisplay = display;
    r->setView(usageRowView(spec, context()), false);
    return card(r);
}

template <typename W, typename V>
QWidget* item(V view)
{
    auto* w = new W;
    w->apply(DashboardItemView(std::move(view)), false);
    return card(w);
}

} // namespace

UsageDashboardData galleryFullestDashboard() { return fullest(); }

void addPopoverShots(std::vector<GalleryShot>& shots)
{
    auto add = [&](const char* name, const char* state, std::function<QWidget*()> make) {
        shots.push_back({QString::fromLatin1(name), QString::fromLatin1(state), std::move(make)});
    };
    add("usage-dashboard", "fullest", [] {
        auto* dash = new SmartUsageDashboard(fullest(), context());
        return new PopoverStage(dash, 280, 0);
    });
    add("usage-dashboard", "flag-off", [] {
        auto* dash = new SmartUsageDashboard(fullest(), context(false));
        return new PopoverStage(dash, 280, 0);
    });
    add("usage-dashboard", "key-row-open", [] {
        auto* dash = new SmartUsageDashboard(fullest(), context());
        auto* cost = qobject_cast<APICostCard*>(dash->itemWidget(QStringLiteral("console.cost")));
        if (cost && cost->sourceRow(QStringLiteral("k1")))
            cost->sourceRow(QStringLiteral("k1"))->setExpanded(true);
        return new PopoverStage(dash, 280, 0);
    });

    const QString session = QStringLiteral("Session Usage");
    const QString window = QStringLiteral("5-hour window");
    add("usage-row", "used", [=] { return row({session, std::nullopt, window, 40, false, in(3 * 3600), 18000}); });
    add("usage-row", "remaining", [=] { return row({session, std::nullopt, window, 85, true, in(13500), 18000}); });
    add("usage-row", "over-limit", [=] { return row({session, std::nullopt, window, 110, true, std::nullopt, std::nullopt}); });
    add("usage-row", "tag-both", [] {
        return row({"All Models", QStringLiteral("Weekly"), std::nullopt, 63, false, in(2 * 86400 + 3600), 604800},
                   PopoverTimeDisplay::both);
    });
    add("usage-row", "reset-passed", [=] {
        return row({session, std::nullopt, window, 0, true, in(-60), 18000}, PopoverTimeDisplay::remainingTime);
    });
    add("usage-row", "no-figure", [=] { return row({session, std::nullopt, window, std::nan(""), false}); });

    add("api-usage-card", "quarter", [] {
        return item<APIUsageCard>(apiUsageCardView(APIUsage{2500, in(86400), 7500, "USD"}, false, PopoverTimeDisplay::both, context()));
    });
    add("api-usage-card", "spent", [] {
        return item<APIUsageCard>(apiUsageCardView(APIUsage{100, in(-1), 0, "EUR"}, true, PopoverTimeDisplay::resetTime, context()));
    });
    add("api-cost-card", "month-chart", [] { return item<APICostCard>(apiCostCardView(console(31), context())); });
    add("api-cost-card", "models-only", [] {
        APIUsage u{0, in(0), 0, "USD", 4200.0};
        u.apiCostByModel = std::map<QString, double>{{"claude-sonnet-4", 3000}, {"claude-haiku", 1200}};
        return item<APICostCard>(apiCostCardView(u, context(false)));
    });
    add("chatgpt-credits-card", "balance", [] { return item<OpenAICreditsCard>(openAICreditsCardView(12.34, false, false, false, "plus")); });
    add("chatgpt-credits-card", "unlimited", [] { return item<OpenAICreditsCard>(openAICreditsCardView(5, true, false, false, "team")); });
    add("chatgpt-credits-card", "warning", [] { return item<OpenAICreditsCard>(openAICreditsCardView(0, false, true, true, std::nullopt)); });
    add("days-spend-card", "keys", [] {
        const auto d = fullest();
        return item<DaysSpendCard>(daysSpendCardView(*d.subscriptionSpend, d.localSpend->activeKeys, context().locale));
    });
    add("vendor-spend-card", "unknown", [] {
        return item<VendorDaysSpendCard>(vendorDaysSpendCardView(VendorSpend{Vendor::fromRawValue(""), "Today", 0.5, 5}, context().locale));
    });
    add("api-key-spend-card", "fifty-keys", [] {
        ApiKeyMonthlySpend s{75, 350, {}};
        for (int i = 0; i < 50; ++i)
            s.keys.push_back({QStringLiteral("sk-ant-api03-%1-and-the-rest-of-the-key").arg(i), 50.0 - i, 7});
        return item<ApiKeySpendCard>(apiKeySpendCardView(s, context().locale));
    });
    add("api-key-spend-card", "one-key", [] {
        return item<ApiKeySpendCard>(apiKeySpendCardView(ApiKeyMonthlySpend{3, 1, {{"sk-1", 3, 1}}}, context().locale));
    });
    add("monthly-spend-card", "green", [] { return item<MonthlySpendCard>(monthlySpendCardView(4500, 10000, "USD")); });
    add("monthly-spend-card", "over", [] { return item<MonthlySpendCard>(monthlySpendCardView(12000, 10000, "EUR")); });
    add("org-overage-card", "limit-credit", [] {
        return item<OrgOverageCard>(orgOverageCardView(7000, 10000.0, "USD", 1250.0, QStringLiteral("usd"), context().locale));
    });
    add("org-overage-card", "no-limit", [] {
        return item<OrgOverageCard>(orgOverageCardView(0, std::nullopt, "USD", std::nullopt, std::nullopt, context().locale));
    });
}
