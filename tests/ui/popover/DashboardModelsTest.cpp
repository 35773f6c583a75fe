#include "PopoverFixture.h"

#include "IniPreferenceStore.h"
#include "settings/TestPolicyFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using K = DashboardItem::Kind;

namespace {

std::vector<K> kinds(const std::vector<DashboardItem>& items)
{
    std::vector<K> out;
    for (const auto& i : items)
        out.push_back(i.kind);
    return out;
}

const DashboardItem* find(const std::vector<DashboardItem>& items, K kind)
{
    for (const auto& i : items)
        if (i.kind == kind)
            return &i;
    return nullptr;
}

OpenAIUsage::Window window(std::optional<double> used, double length = 18000, std::optional<double> resetAt = {})
{
    OpenAIUsage::Window w;
    w.usedPercent = used;
    w.limitWindowSeconds = length;
    w.resetAt = resetAt;
    return w;
}

} // namespace

// ---- The bundle's emptiness ----------------------------------------------------------------

TEST(UsageDashboardData, isEmptyCountsTokensCostsAndRequestsOnly)
{
    struct Case {
        const char* name;
        std::function<void(UsageDashboardData&)> change;
        bool empty;
    };
    const std::vector<Case> cases{
        {"nothing", [](UsageDashboardData&) {}, true},
        {"session percentage without tokens", [](UsageDashboardData& d) { d.usage.sessionPercentage = 40; }, true},
        {"session tokens", [](UsageDashboardData& d) { d.usage.sessionTokensUsed = 1; }, false},
        {"weekly tokens", [](UsageDashboardData& d) { d.usage.weeklyTokensUsed = 1; }, false},
        {"extra usage cost", [](UsageDashboardData& d) { d.usage.costUsed = 0.0; }, false},
        {"org cost of zero", [](UsageDashboardData& d) { d.usage.orgCostUsed = 0.0; }, false},
        {"Console billing with nothing spent", [](UsageDashboardData& d) { d.apiUsage = APIUsage{}; }, false},
        {"ChatGPT without anything to show",
         [](UsageDashboardData& d) {
             OpenAIUsage u;
             u.credits = OpenAIUsage::Credits{};
             u.credits->hasCredits = false;
             u.credits->unlimited = false;
             u.rateLimit = OpenAIUsage::RateLimit{};
             u.rateLimit->primaryWindow = window(std::nullopt);
             d.openAIUsage = u;
         },
         true},
        {"ChatGPT with a window's share",
         [](UsageDashboardData& d) {
             OpenAIUsage u;
             u.rateLimit = OpenAIUsage::RateLimit{};
             u.rateLimit->secondaryWindow = window(3);
             d.openAIUsage = u;
         },
         false},
        {"local spend without requests but with cost",
         [](UsageDashboardData& d) {
             d.localSpend = LocalSpendUsage::empty();
             d.localSpend->totalCostUsd = 3.5;
         },
         true},
        {"local spend with a request",
         [](UsageDashboardData& d) {
             d.localSpend = LocalSpendUsage::empty();
             d.localSpend->totalRequests = 1;
         },
         false},
        {"subscription spend with requests", [](UsageDashboardData& d) { d.subscriptionSpend = SubscriptionMonthlySpend{0, 2}; }, false},
        {"key spend with no requests", [](UsageDashboardData& d) { d.apiKeySpend = ApiKeyMonthlySpend{5, 0, {}}; }, true},
        {"three vendors without requests",
         [](UsageDashboardData& d) {
             d.vendorSpends = {{Vendor::anthropic(), "Today"}, {Vendor::google(), "Today"}, {Vendor::unknown("x"), "Today"}};
         },
         true},
        {"one vendor with a request",
         [](UsageDashboardData& d) {
             d.vendorSpends = {{Vendor::anthropic(), "Today"}, {Vendor::google(), "Today", 0, 1}};
         },
         false},
    };
    for (const Case& c : cases) {
        UsageDashboardData d;
        c.change(d);
        EXPECT_EQ(d.isEmpty(), c.empty) << c.name;
    }
}

// ---- Usage rows ----------------------------------------------------------------------------

TEST(UsageRowView, percentageColourAndMarker)
{
    PopoverFixture fx;
    struct Case {
        const char* name;
        double used;
        bool remaining;
        std::optional<double> elapsed; // share of an 18000 s window, none for no reset time
        bool pace;
        QString text;
        PopoverColor color;
        std::optional<double> marker;
    };
    const std::vector<Case> cases{
        {"40 used", 40, false, std::nullopt, true, "40%", PopoverColor::green, std::nullopt},
        {"85 in remaining mode", 85, true, std::nullopt, true, "15%", PopoverColor::orange, std::nullopt},
        {"110 in remaining mode", 110, true, std::nullopt, true, "0%", PopoverColor::red, std::nullopt},
        {"99.9 truncates", 99.9, false, std::nullopt, true, "99%", PopoverColor::red, std::nullopt},
        {"60 at half with pace", 60, false, 0.5, true, "60%", PopoverColor::red, 0.5},
        {"60 at half without pace", 60, false, 0.5, false, "60%", PopoverColor::orange, 0.5},
        {"45 at half", 45, false, 0.5, true, "45%", PopoverColor::orange, 0.5},
        {"20 at half", 20, false, 0.5, true, "20%", PopoverColor::green, 0.5},
        {"25 % elapsed in remaining mode", 10, true, 0.25, true, "90%", PopoverColor::green, 0.75},
    };
    for (const Case& c : cases) {
        UsageRowSpec s{"Session", std::nullopt, std::nullopt, c.used, c.remaining};
        if (c.elapsed) {
            s.resetTime = fx.in(18000 * (1 - *c.elapsed));
            s.periodDuration = 18000;
        }
        s.usePaceColoring = c.pace;
        const UsageRowView v = usageRowView(s, fx.context());
        EXPECT_EQ(v.figure.percentText, c.text) << c.name;
        EXPECT_EQ(v.color, c.color) << c.name;
        ASSERT_EQ(v.markerFraction.has_value(), c.marker.has_value()) << c.name;
        if (c.marker)
            EXPECT_NEAR(*v.markerFraction, *c.marker, 1e-9) << c.name;
        EXPECT_LE(v.figure.fillFraction, 1.0) << c.name;
        EXPECT_EQ(v.resetText.has_value(), c.elapsed.has_value()) << c.name;
    }
}

TEST(UsageRowView, resetLineFollowsTheTimeDisplay)
{
    PopoverFixture fx;
    UsageRowSpec s{"Session", std::nullopt, std::nullopt, 40, false, fx.in(2 * 3600 + 5 * 60), 18000};
    s.timeDisplay = PopoverTimeDisplay::resetTime;
    EXPECT_EQ(usageRowView(s, fx.context()).resetText, QStringLiteral("Resets Today 14:05"));
    s.timeDisplay = PopoverTimeDisplay::remainingTime;
    EXPECT_EQ(usageRowView(s, fx.context()).resetText, QStringLiteral("Resets in 2h 5m"));
    s.timeDisplay = PopoverTimeDisplay::both;
    const UsageRowView both = usageRowView(s, fx.context());
    EXPECT_EQ(both.resetText, QStringLiteral("Resets in 2h 5m (Today 14:05)"));
    EXPECT_EQ(both.accessibleText, QStringLiteral("Session, 40% used, on track, resets in 2h 5m (today 14:05)"));
}

TEST(UsageRowView, figuresThatAreNoNumberReadAsADash)
{
    PopoverFixture fx;
    for (double bad : {std::nan(""), double(INFINITY), -5.0}) {
        const UsageRowView v = usageRowView({"Session", std::nullopt, std::nullopt, bad, false}, fx.context());
        EXPECT_EQ(v.figure.percentText, QStringLiteral("\u2013")) << bad;
        EXPECT_EQ(v.figure.fillFraction, 0.0) << bad;
        EXPECT_EQ(v.color, PopoverColor::secondary) << "no level is claimed for no figure";
        EXPECT_FALSE(v.accessibleText.contains(QLatin1String("nan")));
    }
}

// ---- The dashboard's table -----------------------------------------------------------------

TEST(SmartUsageDashboard, rowsAndCardsInOrderUnderTheirConditions)
{
    PopoverFixture fx;
    fx.setDailySpend(true);
    fx.prefs.setForced(QStringLiteral("SpendlarkShowEnterpriseSpend"), true);
    UsageDashboardData d;
    d.usage.hasSessionLimits = true;
    d.usage.hasWeeklyLimits = true;
    d.usage.opusWeeklyTokensUsed = 0;
    d.usage.sonnetWeeklyTokensUsed = 5;
    d.usage.orgCostUsed = 100.0;
    d.usage.costUsed = 100.0;
    d.usage.costLimit = 1000.0;
    d.apiUsage = APIUsage{100, fx.in(3600), 900, "USD", 250.0};
    OpenAIUsage ai;
    ai.credits = OpenAIUsage::Credits{std::nullopt, false, false, std::nullopt};
    ai.rateLimit = OpenAIUsage::RateLimit{};
    ai.rateLimit->primaryWindow = window(std::nullopt);
    ai.rateLimit->secondaryWindow = window(30, 604800);
    d.openAIUsage = ai;
    d.subscriptionSpend = SubscriptionMonthlySpend{1, 1};
    d.apiKeySpend = ApiKeyMonthlySpend{1, 1, {}};
    d.vendorSpends = {{Vendor::anthropic(), "Today", 1, 1}, {Vendor::google(), "Today", 1, 1}};

    // No Opus row, no credits card (no balance, not unlimited, no credits), no ChatGPT session
    // row (its window has no share).
    EXPECT_EQ(kinds(dashboardItems(d, {}, fx.context())),
              (std::vector<K>{K::sessionRow, K::weeklyRow, K::sonnetRow, K::apiUsageCard, K::apiCostCard, K::orgOverageCard,
                              K::monthlySpendCard, K::chatGPTWeeklyRow, K::daysSpendCard, K::apiKeySpendCard,
                              K::vendorDaysSpendCard, K::vendorDaysSpendCard}));

    // The flag off hides the day's card and the vendor cards, not the key card.
    fx.setDailySpend(false);
    const auto flagOff = kinds(dashboardItems(d, {}, fx.context()));
    EXPECT_EQ(std::count(flagOff.begin(), flagOff.end(), K::daysSpendCard), 0);
    EXPECT_EQ(std::count(flagOff.begin(), flagOff.end(), K::vendorDaysSpendCard), 0);
    EXPECT_EQ(std::count(flagOff.begin(), flagOff.end(), K::apiKeySpendCard), 1);

    // Without weekly limits the Opus tokens show nothing; a zero limit hides the monthly card.
    d.usage.hasWeeklyLimits = false;
    d.usage.opusWeeklyTokensUsed = 10;
    d.usage.costLimit = 0.0;
    d.apiUsage->apiTokenCostCents.reset();
    const auto fewer = kinds(dashboardItems(d, {}, fx.context()));
    for (K gone : {K::weeklyRow, K::opusRow, K::sonnetRow, K::monthlySpendCard, K::apiCostCard})
        EXPECT_EQ(std::count(fewer.begin(), fewer.end(), gone), 0);

    // Only Console billing: the Console group alone.
    UsageDashboardData console;
    console.apiUsage = APIUsage{};
    EXPECT_EQ(kinds(dashboardItems(console, {}, fx.context())), (std::vector<K>{K::apiUsageCard}));
}

TEST(SmartUsageDashboard, passedSessionResetShowsNothingUsed)
{
    PopoverFixture fx;
    fx.display = PopoverTimeDisplay::remainingTime;
    UsageDashboardData d;
    d.usage.hasSessionLimits = true;
    d.usage.sessionPercentage = 70;
    d.usage.sessionResetTime = fx.in(-60);
    DashboardOptions remaining;
    remaining.showRemainingPercentage = true;
    const auto v = std::get<UsageRowView>(dashboardItems(d, remaining, fx.context()).front().view);
    EXPECT_EQ(v.figure.percentText, QStringLiteral("100%"));
    EXPECT_EQ(v.resetText, QStringLiteral("Resets in Reset now"));
    EXPECT_EQ(v.markerFraction, 0.0);
}

TEST(SmartUsageDashboard, enterpriseCardOnlyWhenManagementForcesTheKey)
{
    QTemporaryDir dir;
    const QString policy = dir.filePath(QStringLiteral("managed.json"));
    const TestPolicyFile named(policy);
    auto writePolicy = [&](const QByteArray& json) {
        QFile f(policy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    };
    UsageDashboardData d;
    d.usage.orgCostUsed = 500.0;
    struct Case {
        const char* name;
        QByteArray policy; // empty: no policy file
        std::optional<bool> userValue;
        bool shown;
    };
    const std::vector<Case> cases{
        {"forced true", R"({"SpendlarkShowEnterpriseSpend": true})", std::nullopt, true},
        {"forced false over a user true", R"({"SpendlarkShowEnterpriseSpend": false})", true, false},
        {"user set true", "", true, false},
        {"nothing set", "", std::nullopt, false},
    };
    for (const Case& c : cases) {
        QFile::remove(policy);
        if (!c.policy.isEmpty())
            writePolicy(c.policy);
        IniPreferenceStore store(dir.filePath(QStringLiteral("%1.ini").arg(QString::fromLatin1(c.name).replace(' ', '_'))), policy);
        if (c.userValue)
            store.set(QStringLiteral("SpendlarkShowEnterpriseSpend"), *c.userValue);
        PopoverFixture fx;
        DashboardContext ctx = fx.context();
        ctx.preferences = &store;
        EXPECT_EQ(find(dashboardItems(d, {}, ctx), K::orgOverageCard) != nullptr, c.shown) << c.name;
    }
}

TEST(SmartUsageDashboard, rowOptionsFromTheProfileSettings)
{
    MenuBarIconConfiguration icon;
    icon.showRemainingPercentage = true;
    icon.showTimeMarker = false;
    icon.usePaceColoring = false;
    MultiProfileDisplayConfig multi;
    multi.showTimeMarker = true;
    multi.usePaceColoring = true;
    EXPECT_EQ(DashboardOptions::from(&icon, ProfileDisplayMode::single, multi), (DashboardOptions{true, false, false}));
    // Multi mode: marker and pace from the multi-profile configuration, the switch from the icon.
    EXPECT_EQ(DashboardOptions::from(&icon, ProfileDisplayMode::multi, multi), (DashboardOptions{true, true, true}));
    multi.showTimeMarker = false;
    EXPECT_EQ(DashboardOptions::from(nullptr, ProfileDisplayMode::multi, multi), (DashboardOptions{false, false, true}));
    // No active profile: used share, marker and pace on.
    EXPECT_EQ(DashboardOptions::from(nullptr, ProfileDisplayMode::single, multi), (DashboardOptions{false, true, true}));
}

TEST(SmartUsageDashboard, chatGPTRowsTakeTheirWindows)
{
    PopoverFixture fx;
    UsageDashboardData d;
    OpenAIUsage ai;
    ai.rateLimit = OpenAIUsage::RateLimit{};
    ai.rateLimit->primaryWindow = window(std::nullopt);
    ai.rateLimit->secondaryWindow = window(42.5, 604800, double(fx.in(3 * 86400).toSecsSinceEpoch()));
    d.openAIUsage = ai;
    const auto items = dashboardItems(d, {}, fx.context());
    ASSERT_EQ(kinds(items), (std::vector<K>{K::chatGPTWeeklyRow}));
    const auto& v = std::get<UsageRowView>(items.front().view);
    EXPECT_EQ(v.title, QStringLiteral("ChatGPT Weekly"));
    EXPECT_EQ(v.subtitle, QStringLiteral("7-day window"));
    EXPECT_EQ(v.figure.percentText, QStringLiteral("42%"));
    EXPECT_NEAR(*v.markerFraction, 4.0 / 7.0, 1e-6);
}

// ---- Console cards -------------------------------------------------------------------------

TEST(APIUsageCardView, sharesAmountsAndResetLine)
{
    PopoverFixture fx;
    struct Case {
        qint64 spent, credit;
        bool remaining;
        QString text;
        PopoverColor color;
    };
    const std::vector<Case> cases{
        {2500, 7500, false, "25%", PopoverColor::green}, {2500, 7500, true, "75%", PopoverColor::green},
        {8000, 2000, false, "80%", PopoverColor::red},   {8000, 2000, true, "20%", PopoverColor::green},
        {5000, 5000, false, "50%", PopoverColor::orange}, {0, 0, false, "0%", PopoverColor::green},
        {0, 0, true, "100%", PopoverColor::green},       {100, 0, true, "0%", PopoverColor::red},
        {339, 661, false, "33%", PopoverColor::green},
    };
    for (const Case& c : cases) {
        const auto v = apiUsageCardView(APIUsage{c.spent, fx.in(-1), c.credit, "USD"}, c.remaining,
                                        PopoverTimeDisplay::resetTime, fx.context());
        EXPECT_EQ(v.figure.percentText, c.text) << c.spent << "/" << c.credit;
        EXPECT_EQ(v.color, c.color) << c.spent << "/" << c.credit;
        EXPECT_FALSE(v.resetText) << "a passed reset has no line";
    }
    const auto v = apiUsageCardView(APIUsage{2500, fx.in(86400), 7500, "USD"}, false, PopoverTimeDisplay::both, fx.context());
    EXPECT_EQ(v.usedText, QStringLiteral("$25.00"));
    EXPECT_EQ(v.remainingText, QStringLiteral("$75.00"));
    EXPECT_NEAR(v.figure.fillFraction, 0.25, 1e-9);
    EXPECT_EQ(v.resetText, QStringLiteral("Resets in 1 day (Tomorrow 12:00)"));
}

TEST(APICostCardView, keysByCostThenModelsAndTheChart)
{
    PopoverFixture fx;
    APIUsage u{0, fx.now(), 0, "USD", 2200.0};
    u.costBySource = std::vector<APICostSource>{{"a", "Alpha", APICostSourceType::api, 500, {{"m1", 300}, {"m2", 200}}},
                                                {"b", "Beta", APICostSourceType::cli, 1200, {}},
                                                {"c", "Gamma", APICostSourceType::unknown, 500, {}}};
    APICostCardView v = apiCostCardView(u, fx.context());
    ASSERT_EQ(v.sources.size(), 3u);
    EXPECT_EQ(v.sources[0].keyId, "b");
    EXPECT_EQ(v.sources[1].keyId, "a");
    EXPECT_EQ(v.sources[2].keyId, "c");
    EXPECT_EQ(v.sources[0].icon, "terminal.fill");
    EXPECT_EQ(v.sources[1].icon, "chevron.left.forwardslash.chevron.right");
    EXPECT_EQ(v.sources[2].icon, "key.fill");
    EXPECT_EQ(v.sources[1].totalText, "$5.00");
    EXPECT_EQ(v.total, QStringLiteral("$22.00"));
    EXPECT_FALSE(v.chart) << "the flag is off";

    // One key: the record's model costs instead.
    u.costBySource->resize(1);
    u.apiCostByModel = std::map<QString, double>{{"haiku", 100}, {"opus", 900}};
    v = apiCostCardView(u, fx.context());
    EXPECT_TRUE(v.sources.empty());
    ASSERT_EQ(v.models.size(), 2u);
    EXPECT_EQ(v.models[0], (std::pair<QString, QString>{"opus", "$9.00"}));

    // The flag on: bad day keys dropped; no parsable day leaves no chart.
    fx.setDailySpend(true);
    u.dailyCostCents = std::map<QString, double>{{"2026-03-02", 150}, {"03/04/2026", 99}, {"2026-13-01", 5}, {"2026-03-09", 50}};
    v = apiCostCardView(u, fx.context());
    ASSERT_TRUE(v.chart);
    ASSERT_EQ(v.chart->days().size(), 2u);
    EXPECT_EQ(v.chart->days()[0].id, QDate(2026, 3, 2));
    EXPECT_EQ(v.chart->xStart(), QDate(2026, 3, 1));
    EXPECT_EQ(v.chart->xEnd(), QDate(2026, 3, 11));
    EXPECT_EQ(v.chart->dayLabels().size(), 10);
    u.dailyCostCents = std::map<QString, double>{{"nope", 1}};
    EXPECT_FALSE(apiCostCardView(u, fx.context()).chart);
}

TEST(DailyCostChartModel, domainAndDollarLabels)
{
    PopoverFixture fx;
    auto model = [&](double cents) {
        return DailyCostChartModel({{QDateTime(QDate(2026, 3, 3), QTime(0, 0), Qt::UTC), cents}}, "USD", fx.now(), QTimeZone::utc());
    };
    const auto tiny = model(0.4);
    EXPECT_DOUBLE_EQ(tiny.yMax(), 0.01);
    EXPECT_EQ(tiny.yLabel(0.01), QStringLiteral("$0.01"));
    const auto forty = model(4000);
    EXPECT_DOUBLE_EQ(forty.yMax(), 46);
    EXPECT_EQ(forty.yTicks(), (std::vector<double>{0, 20, 40}));
    EXPECT_EQ(forty.yLabel(20), QStringLiteral("$20.0"));
    const auto big = model(25000);
    EXPECT_EQ(big.yLabel(100), QStringLiteral("$100"));
    EXPECT_EQ(DailyCostChartModel::formatDollars(250.7, 250.7), QStringLiteral("$250"));
    EXPECT_EQ(DailyCostChartModel::formatDollars(20, 40, "EUR"), QStringLiteral("\u20AC20.0"));
    // A day of the previous month lies before the scale's start.
    const DailyCostChartModel early({{QDateTime(QDate(2026, 2, 27), QTime(0, 0), Qt::UTC), 100}}, "USD", fx.now(),
                                    QTimeZone::utc());
    EXPECT_LT(early.days().front().id, early.xStart());
}

// ---- ChatGPT credits -----------------------------------------------------------------------

TEST(OpenAICreditsCardView, valueSubtitleAndWarning)
{
    struct Case {
        std::optional<double> balance;
        bool unlimited, overage, spend;
        std::optional<QString> plan;
        QString value, subtitle;
        std::optional<QString> warning;
    };
    const QString inf = QStringLiteral("\u221E");
    const std::vector<Case> cases{
        {12.34, false, false, false, "plus", "12.3", "Plus \u2022 credits remaining", std::nullopt},
        {1, false, false, false, "team", "1.0", "Business \u2022 credits remaining", std::nullopt},
        {1, false, false, false, "business", "1.0", "Enterprise \u2022 credits remaining", std::nullopt},
        {5, true, false, false, std::nullopt, inf, "no spending limit set", std::nullopt},
        {std::nullopt, false, false, false, "  ", inf, "credits remaining", std::nullopt},
        {0, false, false, false, std::nullopt, "0.0", "credits remaining", std::nullopt},
        {0, false, true, true, std::nullopt, "0.0", "credits remaining", "Workspace spend limit reached"},
        {0, false, true, false, std::nullopt, "0.0", "credits remaining", "Overage limit reached"},
    };
    for (const Case& c : cases) {
        const auto v = openAICreditsCardView(c.balance, c.unlimited, c.overage, c.spend, c.plan);
        EXPECT_EQ(v.header.value, c.value);
        EXPECT_EQ(v.header.subtitle, c.subtitle);
        EXPECT_EQ(v.warning, c.warning);
        EXPECT_EQ(v.header.pill, "ChatGPT");
        EXPECT_EQ(v.header.title, "Credits");
    }
}

// ---- Local spend cards ---------------------------------------------------------------------

TEST(SpendCards, headerPillsSubtitlesAndRows)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(SpendProvider::of(Vendor::fromRawValue("openai")).label(), "Openai");
    EXPECT_EQ(SpendProvider::of(Vendor::fromRawValue("")).label(), "Unknown");
    EXPECT_EQ(SpendProvider::of(Vendor::fromRawValue("GOOGLE")).label(), "Google Cloud");
    EXPECT_EQ(SpendProvider::chatGPT().label(), "ChatGPT");

    SubscriptionMonthlySpend month{12.5, 42, 999, 12345, 0};
    month.models = {{"claude-sonnet", 12, 100, 50, 1000, 1.25}};
    auto days = daysSpendCardView(month, {}, us);
    EXPECT_EQ(days.header.title, "Day's Spend");
    EXPECT_EQ(days.header.subtitle, "This month \u2022 42 requests");
    EXPECT_EQ(days.header.value, "$12.50");
    ASSERT_EQ(days.tokens.size(), 2u) << "no cache group without cache reads";
    EXPECT_EQ(days.tokens[0].figure, "999");
    EXPECT_EQ(days.tokens[1].figure, "12.3K");
    ASSERT_EQ(days.models.size(), 1u);
    EXPECT_EQ(days.models[0].tokens, "150");
    EXPECT_EQ(days.models[0].count, "12x");
    EXPECT_TRUE(days.activeKeys.empty());

    month.totalCacheReadTokens = 1;
    month.totalInputTokens = 1500000;
    days = daysSpendCardView(month, {{"sk-ant-api03-AAAAAAAAAAAAAAAAAAAAAAAAAAAA", "anthropic"}}, us);
    ASSERT_EQ(days.tokens.size(), 3u);
    EXPECT_EQ(days.tokens[0].figure, "1.5M");
    EXPECT_EQ(days.tokens[2].label, "Cache:");
    EXPECT_EQ(days.tokens[2].figure, "1");
    ASSERT_EQ(days.activeKeys.size(), 1u);
    EXPECT_EQ(days.activeKeys[0].prefix, "sk-ant-api03-AAA\u2026") << "a whole key never reaches the screen";

    VendorSpend vendor{Vendor::fromRawValue(""), "Today", 0.5, 5};
    const auto vc = vendorDaysSpendCardView(vendor, us);
    EXPECT_EQ(vc.header.title, "Unknown");
    EXPECT_EQ(vc.header.pill, "Unknown");
    EXPECT_EQ(vc.header.subtitle, "Today \u2022 5 requests");
    EXPECT_TRUE(vc.models.empty());
}

TEST(SpendCards, keyRowsOnlyWithTwoKeysOrMore)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    ApiKeyMonthlySpend one{3, 1, {{"sk-1", 3, 1}}};
    auto v = apiKeySpendCardView(one, us);
    EXPECT_TRUE(v.rows.empty());
    EXPECT_EQ(v.header.subtitle, "This month \u2022 1 request");
    ApiKeyMonthlySpend fifty{0, 0, {}};
    for (int i = 0; i < 50; ++i)
        fifty.keys.push_back({QStringLiteral("sk-%1").arg(i), double(50 - i), 7});
    v = apiKeySpendCardView(fifty, us);
    ASSERT_EQ(v.rows.size(), 50u);
    EXPECT_EQ(v.rows[0].prefix, "sk-0");
    EXPECT_EQ(v.rows[0].count, "7x");
    EXPECT_EQ(v.rows[0].cost, "$50.00");
}

// ---- Monthly and enterprise cards ----------------------------------------------------------

TEST(LimitCards, moneyInTheCardsCurrencyAndTheLimitBar)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    auto m = monthlySpendCardView(4500, 10000, "USD");
    EXPECT_EQ(m.header.value, "$45.00");
    EXPECT_EQ(m.bar.line, "45.0% of $100");
    EXPECT_EQ(m.bar.color, PopoverColor::green);
    EXPECT_EQ(m.header.subtitle, "USD \u2022 resets monthly");
    EXPECT_EQ(monthlySpendCardView(123456, 200000, "USD").header.value, "$1234.56");
    m = monthlySpendCardView(4500, 10000, "EUR");
    EXPECT_EQ(m.header.value, "\u20AC45.00");
    EXPECT_EQ(m.bar.line, "45.0% of \u20AC100");
    m = monthlySpendCardView(20000, 10000, "USD");
    EXPECT_EQ(m.bar.line, "100.0% of $100");
    EXPECT_EQ(m.bar.fillFraction, 1.0);
    EXPECT_EQ(m.bar.color, PopoverColor::red);

    const std::vector<std::pair<double, PopoverColor>> ratios{
        {0.6, PopoverColor::green}, {0.61, PopoverColor::orange}, {0.8, PopoverColor::orange}, {0.81, PopoverColor::red}};
    for (const auto& [r, c] : ratios)
        EXPECT_EQ(limitBarColor(r), c) << r;

    auto o = orgOverageCardView(123456, std::nullopt, "USD", 1250.0, QStringLiteral("usd"), us);
    EXPECT_EQ(o.header.value, "$1,234.56");
    EXPECT_EQ(o.header.valueColor, PopoverColor::orange);
    EXPECT_FALSE(o.bar);
    EXPECT_EQ(o.creditText, "12.50 USD");
    o = orgOverageCardView(0, 0.0, "USD", 1250.0, std::nullopt, us);
    EXPECT_EQ(o.header.valueColor, PopoverColor::primary);
    EXPECT_FALSE(o.bar) << "a zero limit draws no bar";
    EXPECT_FALSE(o.creditText) << "a balance without a currency";
    o = orgOverageCardView(30000, 10000.0, "USD", std::nullopt, QStringLiteral("USD"), us);
    ASSERT_TRUE(o.bar);
    EXPECT_EQ(o.bar->line, "100.0% of $100.00");
    EXPECT_FALSE(o.creditText);
    EXPECT_EQ(orgOverageCardView(4500, std::nullopt, "EUR", std::nullopt, std::nullopt, us).header.value, "\u20AC45.00");
    EXPECT_EQ(monthlySpendCardView(std::nan(""), 100, "USD").header.value, "\u2013");
}

// While newer local spend figures are being made, the spend cards keep the last ones and say so.
TEST(SpendCards, theLastFiguresSayUpdatingWhileNewerOnesAreMade)
{
    PopoverFixture fx;
    fx.setDailySpend(true);
    UsageDashboardData d;
    d.subscriptionSpend = SubscriptionMonthlySpend{2.5, 3};
    d.apiKeySpend = ApiKeyMonthlySpend{1, 1, {}};
    d.vendorSpends = {{Vendor::anthropic(), "Today", 1, 1, 0, 0, 0, {}}};
    const auto subtitles = [&] {
        std::vector<QString> out;
        for (const DashboardItem& item : dashboardItems(d, {}, fx.context())) {
            if (const auto* card = std::get_if<LocalSpendCardView>(&item.view))
                out.push_back(card->header.subtitle.value_or(QString()));
            else if (const auto* keys = std::get_if<ApiKeySpendCardView>(&item.view))
                out.push_back(keys->header.subtitle.value_or(QString()));
        }
        return out;
    };
    const std::vector<QString> settled = subtitles();
    ASSERT_EQ(settled.size(), 3u);
    for (const QString& s : settled)
        EXPECT_FALSE(s.contains(QStringLiteral("Updating"))) << s.toStdString();

    d.spendUpdating = true;
    const std::vector<QString> updating = subtitles();
    ASSERT_EQ(updating.size(), 3u);
    for (size_t i = 0; i < updating.size(); ++i)
        EXPECT_EQ(updating[i], settled[i] + QStringLiteral(" \u2022 Updating\u2026"));
}
