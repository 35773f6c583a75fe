#include "DashboardModels.h"

#include "ChatGPTUsageState.h"
#include "Clock.h"
#include "ConfigFlag.h"
#include "MoneyText.h"
#include "PreferenceStore.h"
#include "SharedDataStore.h"
#include "TranslatedFormat.h"
#include "UsageStatusCalculator.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

const QString kDash = QStringLiteral("\u2013");
const QString kBullet = QStringLiteral(" \u2022 ");

bool usable(double v) { return std::isfinite(v) && v >= 0; }

QString percentText(double displayPercentage)
{
    //% "%1%"
    return translatedFormat(qtTrId("popover.percent"), {QString::number(qint64(std::trunc(displayPercentage)))});
}

QString levelWord(UsageStatusLevel level)
{
    switch (level) {
    case UsageStatusLevel::safe:
        //% "on track"
        return qtTrId("popover.a11y.level_safe");
    case UsageStatusLevel::moderate:
        //% "running high"
        return qtTrId("popover.a11y.level_moderate");
    case UsageStatusLevel::critical:
        //% "critical"
        return qtTrId("popover.a11y.level_critical");
    }
    return {};
}

// "Session usage, 40% used, on track" and the reset line when there is one.
QString figureWords(const QString& title, const BarFigure& f, bool showRemaining, const std::optional<QString>& reset)
{
    QString text;
    if (!f.valid) {
        //% "%1, no figure"
        text = translatedFormat(qtTrId("popover.a11y.no_figure"), {title});
    } else if (showRemaining) {
        //% "%1, %2% left"
        text = translatedFormat(qtTrId("popover.a11y.left"), {title, QString::number(qint64(std::trunc(f.displayPercentage)))});
    } else {
        //% "%1, %2% used"
        text = translatedFormat(qtTrId("popover.a11y.used"), {title, QString::number(qint64(std::trunc(f.displayPercentage)))});
    }
    if (f.valid)
        text += QStringLiteral(", ") + levelWord(f.level);
    if (reset)
        text += QStringLiteral(", ") + reset->toLower();
    return text;
}

QString joinWords(const QStringList& parts)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.isEmpty())
            kept << p;
    return kept.join(QStringLiteral(", "));
}

QString headerWords(const SpendHeaderView& h)
{
    return joinWords({h.title, h.pill, h.subtitle.value_or(QString()), h.value.value_or(QString())});
}

QString money(double amount, const QString& currency, const QLocale& locale)
{
    if (!std::isfinite(amount))
        return kDash;
    if (auto text = MoneyText::currency(amount, currency, locale))
        return *text;
    return currency + QLatin1Char(' ') + MoneyText::fixed2(amount);
}

QString usd(double amount, const QLocale& locale)
{
    if (!std::isfinite(amount))
        return kDash;
    return LocalSpendUsage::formatCurrency(amount, locale);
}

QString requestsSubtitle(const QString& period, qint64 requests)
{
    //% "%n request(s)"
    return period + kBullet + qtTrId("popover.spend.requests", int(requests));
}

QString thisMonth()
{
    //% "This month"
    return qtTrId("popover.spend.this_month");
}

QString countText(qint64 count)
{
    //% "%1x"
    return translatedFormat(qtTrId("popover.spend.count"), {QString::number(count)});
}

std::vector<TokenGroupView> tokenGroups(qint64 in, qint64 out, qint64 cache)
{
    //% "In:"
    const QString inLabel = qtTrId("popover.spend.in");
    //% "Out:"
    const QString outLabel = qtTrId("popover.spend.out");
    std::vector<TokenGroupView> groups{{inLabel, LocalSpendUsage::formatTokenCount(in)},
                                       {outLabel, LocalSpendUsage::formatTokenCount(out)}};
    if (cache >= 1)
        //% "Cache:"
        groups.push_back({qtTrId("popover.spend.cache"), LocalSpendUsage::formatTokenCount(cache)});
    return groups;
}

std::vector<ModelSpendRowView> modelRows(const std::vector<SubscriptionModelSpend>& models, const QLocale& locale)
{
    std::vector<ModelSpendRowView> rows;
    rows.reserve(models.size());
    for (const SubscriptionModelSpend& m : models)
        rows.push_back({m.model, countText(m.requests), LocalSpendUsage::formatTokenCount(m.totalTokens()),
                        usd(m.costUsd, locale)});
    return rows;
}

QString localSpendWords(const LocalSpendCardView& v)
{
    QStringList parts{headerWords(v.header)};
    for (const TokenGroupView& t : v.tokens)
        parts << t.label + QLatin1Char(' ') + t.figure;
    for (const ModelSpendRowView& m : v.models)
        parts << joinWords({m.model, m.count, m.tokens, m.cost});
    return joinWords(parts);
}

LimitBarView limitBar(double ratio, QString line)
{
    LimitBarView bar;
    bar.fillFraction = usable(ratio) ? std::min(ratio, 1.0) : 0.0;
    bar.color = usable(ratio) ? limitBarColor(ratio) : PopoverColor::green;
    bar.line = std::move(line);
    return bar;
}

QString percentOf(double ratio, const QString& limitText)
{
    //% "%1% of %2"
    return translatedFormat(qtTrId("popover.spend.percent_of"),
                            {usable(ratio) ? MoneyText::fixed1(std::min(ratio, 1.0) * 100.0) : kDash, limitText});
}

} // namespace

// ---- Context and options -------------------------------------------------------------------

DashboardContext DashboardContext::system()
{
    DashboardContext c;
    c.clock = &Clock::system();
    c.timeZone = QTimeZone::systemTimeZone();
    c.locale = QLocale();
    c.uses24HourTime = [] { return SharedDataStore::shared().uses24HourTime(); };
    c.preferences = &PreferenceStore::shared();
    c.timeDisplay = [] { return SharedDataStore::shared().loadPopoverTimeDisplay(); };
    return c;
}

QDateTime DashboardContext::now() const { return clock ? clock->now() : QDateTime::currentDateTimeUtc(); }

DateTextEnvironment DashboardContext::dateEnvironment() const
{
    return {now(), timeZone, locale, uses24HourTime ? uses24HourTime() : true};
}

PopoverTimeDisplay DashboardContext::popoverTimeDisplay() const
{
    return timeDisplay ? timeDisplay() : PopoverTimeDisplay::resetTime;
}

bool DashboardContext::dailySpendEnabled() const
{
    return preferences ? ConfigFlag(ConfigFlag::dailySpend).isEnabled(*preferences) : false;
}

bool DashboardContext::isEnterpriseSpendSuppressed() const
{
    static const QString key = QStringLiteral("SpendlarkShowEnterpriseSpend");
    if (!preferences || !preferences->isForced(key))
        return true;
    return !preferences->boolean(key);
}

DashboardOptions DashboardOptions::from(const MenuBarIconConfiguration* icon, ProfileDisplayMode mode,
                                        const MultiProfileDisplayConfig& multi)
{
    DashboardOptions o;
    o.showRemainingPercentage = icon ? icon->showRemainingPercentage : false;
    if (mode == ProfileDisplayMode::multi) {
        o.showTimeMarker = multi.showTimeMarker;
        o.usePaceColoring = multi.usePaceColoring;
    } else {
        o.showTimeMarker = icon ? icon->showTimeMarker : true;
        o.usePaceColoring = icon ? icon->usePaceColoring : true;
    }
    return o;
}

PopoverColor levelColor(UsageStatusLevel level)
{
    switch (level) {
    case UsageStatusLevel::safe:
        return PopoverColor::green;
    case UsageStatusLevel::moderate:
        return PopoverColor::orange;
    case UsageStatusLevel::critical:
        return PopoverColor::red;
    }
    return PopoverColor::green;
}

BarFigure barFigure(double used, bool showRemaining, std::optional<double> elapsed)
{
    BarFigure f;
    if (!usable(used)) {
        f.valid = false;
        f.percentText = kDash;
        f.level = UsageStatusLevel::critical;
        return f;
    }
    f.displayPercentage = showRemaining ? std::max(0.0, 100.0 - used) : used;
    f.percentText = percentText(f.displayPercentage);
    f.fillFraction = std::clamp(f.displayPercentage / 100.0, 0.0, 1.0);
    f.level = UsageStatusCalculator::calculateStatus(used, showRemaining, elapsed);
    return f;
}

// ---- Usage row -----------------------------------------------------------------------------

QString resetTimeText(const QDateTime& reset, PopoverTimeDisplay display, const DashboardContext& context)
{
    const DateTextEnvironment env = context.dateEnvironment();
    switch (display) {
    case PopoverTimeDisplay::resetTime:
        //% "Resets %1"
        return translatedFormat(qtTrId("menubar.resets_time"),
                                {DateTexts::resetTimeString(reset, context.timeZone, env)});
    case PopoverTimeDisplay::remainingTime:
        //% "Resets in %1"
        return translatedFormat(qtTrId("menubar.resets_in"), {DateTexts::timeRemainingString(reset, env.now)});
    case PopoverTimeDisplay::both:
        //% "Resets in %1 (%2)"
        return translatedFormat(qtTrId("menubar.resets_both"), {DateTexts::timeRemainingString(reset, env.now),
                                                                DateTexts::resetTimeString(reset, context.timeZone, env)});
    }
    return {};
}

UsageRowView usageRowView(const UsageRowSpec& s, const DashboardContext& context)
{
    const QDateTime now = context.now();
    const double duration = s.periodDuration.value_or(0.0);
    std::optional<double> pace;
    if (s.usePaceColoring)
        pace = UsageStatusCalculator::elapsedFraction(s.resetTime, duration, false, now);

    UsageRowView v;
    v.title = s.title;
    v.tag = s.tag;
    v.subtitle = s.subtitle;
    v.figure = barFigure(s.usedPercentage, s.showRemaining, pace);
    v.color = v.figure.valid ? levelColor(v.figure.level) : PopoverColor::secondary;
    if (s.showTimeMarker) {
        if (auto elapsed = UsageStatusCalculator::elapsedFraction(s.resetTime, duration, false, now))
            v.markerFraction = s.showRemaining ? 1.0 - *elapsed : *elapsed;
    }
    if (s.resetTime && s.resetTime->isValid())
        v.resetText = resetTimeText(*s.resetTime, s.timeDisplay, context);
    v.accessibleText = figureWords(s.title, v.figure, s.showRemaining, v.resetText);
    return v;
}

// ---- Console credits -----------------------------------------------------------------------

APIUsageCardView apiUsageCardView(const APIUsage& usage, bool showRemaining, PopoverTimeDisplay display,
                                  const DashboardContext& context)
{
    APIUsageCardView v;
    //% "API Credits"
    v.title = qtTrId("menubar.api_credits");
    //% "Anthropic Console"
    v.subtitle = qtTrId("menubar.anthropic_console");
    const bool figuresUsable = usage.currentSpendCents >= 0 && usage.prepaidCreditsCents >= 0;
    v.figure = barFigure(figuresUsable ? usage.usagePercentage() : std::nan(""), showRemaining, std::nullopt);
    v.color = v.figure.valid ? levelColor(v.figure.level) : PopoverColor::secondary;
    v.usedText = money(usage.usedAmount(), usage.currency, context.locale);
    v.remainingText = money(usage.remainingAmount(), usage.currency, context.locale);
    if (usage.resetsAt.isValid() && usage.resetsAt > context.now())
        v.resetText = resetTimeText(usage.resetsAt, display, context);
    v.accessibleText = figureWords(v.title, v.figure, showRemaining, v.resetText) + QStringLiteral(", ")
                       + v.usedText + QStringLiteral(", ") + v.remainingText;
    return v;
}

// ---- Console cost and chart ----------------------------------------------------------------

DailyCostChartModel::DailyCostChartModel(const std::vector<std::pair<QDateTime, double>>& dailyCosts,
                                         QString currency, const QDateTime& now, const QTimeZone& zone)
    : m_currency(std::move(currency))
{
    for (const auto& [date, cents] : dailyCosts) {
        const double dollars = std::isfinite(cents) ? cents / 100.0 : 0.0;
        m_days.push_back({date.toTimeZone(zone).date(), dollars});
        m_max = std::max(m_max, dollars);
    }
    const QDate today = now.toTimeZone(zone).date();
    m_xStart = QDate(today.year(), today.month(), 1);
    m_xEnd = today.addDays(1);
}

double DailyCostChartModel::yMax() const { return std::max(1.15 * m_max, 0.01); }

std::vector<double> DailyCostChartModel::yTicks() const
{
    const double top = yMax();
    const double rough = top / 3.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    const double residual = rough / magnitude;
    const double step = (residual < 1.5 ? 1.0 : residual < 3.0 ? 2.0 : residual < 7.0 ? 5.0 : 10.0) * magnitude;
    std::vector<double> ticks;
    for (int i = 0; i * step <= top * (1 + 1e-9); ++i)
        ticks.push_back(i * step);
    return ticks;
}

QStringList DailyCostChartModel::dayLabels() const
{
    QStringList labels;
    for (QDate d = m_xStart; d < m_xEnd; d = d.addDays(1))
        labels << QString::number(d.day());
    return labels;
}

QString DailyCostChartModel::formatDollars(double value, double max, const QString& currency)
{
    if (!std::isfinite(value))
        return kDash;
    const QString sign = currencySign(currency);
    if (max >= 100)
        return sign + QString::number(qint64(std::trunc(value)));
    if (max >= 1)
        return sign + MoneyText::fixed1(value);
    return sign + MoneyText::fixed2(value);
}

APICostCardView apiCostCardView(const APIUsage& usage, const DashboardContext& context)
{
    APICostCardView v;
    //% "API Cost"
    v.title = qtTrId("popover.api_cost.title");
    //% "This Month"
    v.subtitle = qtTrId("popover.api_cost.subtitle");
    if (usage.apiTokenCostCents && std::isfinite(*usage.apiTokenCostCents))
        v.total = usage.formattedAPICost(context.locale);
    if (context.dailySpendEnabled()) {
        DailyCostChartModel chart(usage.sortedDailyCosts(context.timeZone), usage.currency, context.now(),
                                  context.timeZone);
        if (!chart.isEmpty())
            v.chart = std::move(chart);
    }
    QStringList words{v.title, v.subtitle, v.total.value_or(QString())};
    if (usage.hasMultipleSources()) {
        for (const APICostSource& s : usage.sortedCostSources()) {
            CostSourceRowView row{s.keyId, s.keyName, apiCostSourceTypeIcon(s.sourceType),
                                  s.formattedTotal(usage.currency, context.locale),
                                  s.sortedModelCosts(usage.currency, context.locale), {}};
            row.accessibleText = joinWords({row.keyName, row.totalText});
            words << row.accessibleText;
            v.sources.push_back(std::move(row));
        }
    } else {
        v.models = usage.sortedModelCosts(context.locale);
        for (const auto& [model, cost] : v.models)
            words << model + QLatin1Char(' ') + cost;
    }
    v.accessibleText = joinWords(words);
    return v;
}

// ---- Spend cards ---------------------------------------------------------------------------

QString SpendProvider::label() const
{
    switch (kind) {
    case Kind::chatGPT:
        return QStringLiteral("ChatGPT");
    case Kind::claude:
        return QStringLiteral("Claude");
    case Kind::vendor:
        return vendor.displayName();
    }
    return {};
}

QString shownKeyPrefix(const QString& prefix)
{
    constexpr int kMax = 16;
    return prefix.size() <= kMax ? prefix : prefix.left(kMax) + QStringLiteral("\u2026");
}

QString currencySign(const QString& code)
{
    const QString upper = code.trimmed().toUpper();
    if (upper.isEmpty() || upper == QLatin1String("USD"))
        return QStringLiteral("$");
    static QHash<QString, QString> cache;
    if (auto it = cache.constFind(upper); it != cache.constEnd())
        return *it;
    QString sign = upper + QLatin1Char(' ');
    const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // The locale that the currency is at home in gives its usual sign.
    for (const QLocale& l : locales) {
        if (l.currencySymbol(QLocale::CurrencyIsoCode) == upper) {
            const QString s = l.currencySymbol(QLocale::CurrencySymbol);
            if (!s.isEmpty() && s != upper) {
                sign = s;
                break;
            }
        }
    }
    cache.insert(upper, sign);
    return sign;
}

OpenAICreditsCardView openAICreditsCardView(std::optional<double> balance, bool unlimited, bool overageReached,
                                            bool spendControlReached, const std::optional<QString>& planType)
{
    OpenAICreditsCardView v;
    v.header.pill = SpendProvider::chatGPT().label();
    //% "Credits"
    v.header.title = qtTrId("popover.chatgpt.credits");
    if (unlimited || !balance)
        v.header.value = QStringLiteral("\u221E");
    else
        v.header.value = std::isfinite(*balance) ? MoneyText::fixed1(*balance) : kDash;
    QString phrase;
    if (unlimited)
        //% "no spending limit set"
        phrase = qtTrId("popover.chatgpt.no_limit");
    else
        //% "credits remaining"
        phrase = qtTrId("popover.chatgpt.remaining");
    const auto plan = ChatGPTPlanLabel::display(planType);
    v.header.subtitle = plan ? *plan + kBullet + phrase : phrase;
    if (spendControlReached)
        //% "Workspace spend limit reached"
        v.warning = qtTrId("popover.chatgpt.spend_limit_reached");
    else if (overageReached)
        //% "Overage limit reached"
        v.warning = qtTrId("popover.chatgpt.overage_reached");
    v.accessibleText = joinWords({headerWords(v.header), v.warning.value_or(QString())});
    return v;
}

LocalSpendCardView daysSpendCardView(const SubscriptionMonthlySpend& spend, const std::vector<ActiveKeyInfo>& keys,
                                     const QLocale& locale)
{
    LocalSpendCardView v;
    v.header.pill = SpendProvider::claude().label();
    //% "Day's Spend"
    v.header.title = qtTrId("popover.spend.days_title");
    v.header.subtitle = requestsSubtitle(thisMonth(), spend.totalRequests);
    v.header.value = usd(spend.totalCostUsd, locale);
    v.tokens = tokenGroups(spend.totalInputTokens, spend.totalOutputTokens, spend.totalCacheReadTokens);
    v.models = modelRows(spend.models, locale);
    for (const ActiveKeyInfo& k : keys)
        v.activeKeys.push_back({shownKeyPrefix(k.prefix), k.provider});
    v.accessibleText = localSpendWords(v);
    return v;
}

LocalSpendCardView vendorDaysSpendCardView(const VendorSpend& spend, const QLocale& locale)
{
    LocalSpendCardView v;
    v.header.pill = SpendProvider::of(spend.vendor).label();
    v.header.title = spend.vendor.displayName();
    v.header.subtitle = requestsSubtitle(spend.periodLabel, spend.totalRequests);
    v.header.value = usd(spend.totalCostUsd, locale);
    v.tokens = tokenGroups(spend.totalInputTokens, spend.totalOutputTokens, spend.totalCacheReadTokens);
    v.models = modelRows(spend.models, locale);
    v.accessibleText = localSpendWords(v);
    return v;
}

ApiKeySpendCardView apiKeySpendCardView(const ApiKeyMonthlySpend& spend, const QLocale& locale)
{
    ApiKeySpendCardView v;
    v.header.pill = SpendProvider::claude().label();
    //% "API Key Spend"
    v.header.title = qtTrId("popover.spend.api_key_title");
    v.header.subtitle = requestsSubtitle(thisMonth(), spend.totalRequests);
    v.header.value = usd(spend.totalCostUsd, locale);
    QStringList words{headerWords(v.header)};
    if (spend.keys.size() >= 2) {
        for (const ApiKeySpendInfo& k : spend.keys) {
            v.rows.push_back({shownKeyPrefix(k.prefix), countText(k.requests), usd(k.costUsd, locale)});
            words << joinWords({v.rows.back().prefix, v.rows.back().count, v.rows.back().cost});
        }
    }
    v.accessibleText = joinWords(words);
    return v;
}

PopoverColor limitBarColor(double ratio)
{
    if (ratio > 0.8)
        return PopoverColor::red;
    if (ratio > 0.6)
        return PopoverColor::orange;
    return PopoverColor::green;
}

MonthlySpendCardView monthlySpendCardView(double usedCents, double limitCents, const QString& currency)
{
    MonthlySpendCardView v;
    const QString sign = currencySign(currency);
    v.header.pill = SpendProvider::claude().label();
    //% "Monthly Spend"
    v.header.title = qtTrId("popover.spend.monthly_title");
    //% "resets monthly"
    v.header.subtitle = currency + kBullet + qtTrId("popover.spend.resets_monthly");
    v.header.value = std::isfinite(usedCents) ? sign + MoneyText::fixed2(usedCents / 100.0) : kDash;
    const double ratio = limitCents > 0 ? usedCents / limitCents : std::nan("");
    const QString limit = std::isfinite(limitCents) ? sign + QString::number(std::round(limitCents / 100.0), 'f', 0) : kDash;
    v.bar = limitBar(ratio, percentOf(ratio, limit));
    v.accessibleText = joinWords({headerWords(v.header), v.bar.line});
    return v;
}

OrgOverageCardView orgOverageCardView(double usedCents, std::optional<double> limitCents, const QString& currency,
                                      std::optional<double> creditBalance, const std::optional<QString>& creditCurrency,
                                      const QLocale& locale)
{
    OrgOverageCardView v;
    v.header.pill = SpendProvider::claude().label();
    //% "Enterprise Spend"
    v.header.title = qtTrId("popover.spend.enterprise_title");
    //% "org-wide"
    v.header.subtitle = currency + kBullet + qtTrId("popover.spend.org_wide") + kBullet + qtTrId("popover.spend.resets_monthly");
    const double usedDollars = usedCents / 100.0;
    v.header.value = money(usedDollars, currency, locale);
    v.header.valueColor = usedDollars > 0 ? PopoverColor::orange : PopoverColor::primary;
    if (limitCents && *limitCents > 0) {
        const double ratio = usedCents / *limitCents;
        v.bar = limitBar(ratio, percentOf(ratio, money(*limitCents / 100.0, currency, locale)));
    }
    if (creditBalance && creditCurrency)
        v.creditText = (std::isfinite(*creditBalance) ? MoneyText::fixed2(*creditBalance / 100.0) : kDash)
                       + QLatin1Char(' ') + creditCurrency->toUpper();
    //% "Credit Balance"
    v.accessibleText = joinWords({headerWords(v.header), v.bar ? v.bar->line : QString(),
                                  v.creditText ? qtTrId("popover.spend.credit_balance") + QLatin1Char(' ') + *v.creditText
                                               : QString()});
    return v;
}

// ---- The dashboard -------------------------------------------------------------------------

std::vector<DashboardItem> dashboardItems(const UsageDashboardData& data, const DashboardOptions& o,
                                          const DashboardContext& context)
{
    using K = DashboardItem::Kind;
    std::vector<DashboardItem> items;
    const ClaudeUsage& u = data.usage;
    const QDateTime now = context.now();
    auto row = [&](K kind, const QString& key, UsageRowSpec spec) {
        items.push_back({kind, key, usageRowView(spec, context)});
    };
    auto optionalDate = [](const QDateTime& d) { return d.isValid() ? std::optional<QDateTime>(d) : std::nullopt; };

    if (u.hasSessionLimits) {
        //% "Session Usage"
        const QString title = qtTrId("menubar.session_usage");
        //% "5-hour window"
        const QString subtitle = qtTrId("menubar.5_hour_window");
        row(K::sessionRow, QStringLiteral("session"),
            {title, std::nullopt, subtitle,
             u.effectiveSessionPercentage(now), o.showRemainingPercentage, optionalDate(u.sessionResetTime), 18000.0,
             o.showTimeMarker, o.usePaceColoring, context.popoverTimeDisplay()});
    }
    if (u.hasWeeklyLimits) {
        //% "Weekly"
        const QString weekly = qtTrId("menubar.weekly");
        //% "All Models"
        row(K::weeklyRow, QStringLiteral("weekly"),
            {qtTrId("menubar.all_models"), weekly, std::nullopt, u.weeklyPercentage, o.showRemainingPercentage,
             optionalDate(u.weeklyResetTime), 604800.0, o.showTimeMarker, o.usePaceColoring, context.popoverTimeDisplay()});
        if (u.opusWeeklyTokensUsed > 0) {
            UsageRowSpec s;
            //% "Opus Usage"
            s.title = qtTrId("menubar.opus_usage");
            s.tag = weekly;
            s.usedPercentage = u.opusWeeklyPercentage;
            s.showRemaining = o.showRemainingPercentage;
            row(K::opusRow, QStringLiteral("weekly.opus"), s);
        }
        if (u.sonnetWeeklyTokensUsed > 0) {
            UsageRowSpec s;
            //% "Sonnet Usage"
            s.title = qtTrId("menubar.sonnet_usage");
            s.usedPercentage = u.sonnetWeeklyPercentage;
            s.showRemaining = o.showRemainingPercentage;
            s.resetTime = u.sonnetWeeklyResetTime;
            s.timeDisplay = context.popoverTimeDisplay();
            row(K::sonnetRow, QStringLiteral("weekly.sonnet"), s);
        }
    }
    if (data.apiUsage) {
        items.push_back({K::apiUsageCard, QStringLiteral("console.credits"),
                         apiUsageCardView(*data.apiUsage, o.showRemainingPercentage, context.popoverTimeDisplay(), context)});
        if (data.apiUsage->apiTokenCostCents && *data.apiUsage->apiTokenCostCents > 0)
            items.push_back({K::apiCostCard, QStringLiteral("console.cost"), apiCostCardView(*data.apiUsage, context)});
    }
    if (!context.isEnterpriseSpendSuppressed() && u.orgCostUsed) {
        items.push_back({K::orgOverageCard, QStringLiteral("org"),
                         orgOverageCardView(*u.orgCostUsed, u.orgCostLimit, u.orgCostCurrency.value_or(QStringLiteral("USD")),
                                            u.overageBalance, u.overageBalanceCurrency, context.locale)});
    }
    if (u.costUsed && u.costLimit && *u.costLimit > 0) {
        items.push_back({K::monthlySpendCard, QStringLiteral("monthly"),
                         monthlySpendCardView(*u.costUsed, *u.costLimit, u.costCurrency.value_or(QStringLiteral("USD")))});
    }
    if (const auto& ai = data.openAIUsage) {
        if (const auto& c = ai->credits; c && (c->balance || c->unlimited.value_or(false) || c->hasCredits.value_or(false))) {
            const bool spendReached = ai->spendControl && ai->spendControl->reached.value_or(false);
            items.push_back({K::openAICreditsCard, QStringLiteral("chatgpt.credits"),
                             openAICreditsCardView(c->balance, c->unlimited.value_or(false),
                                                   c->overageLimitReached.value_or(false), spendReached, ai->planType)});
        }
        auto windowRow = [&](K kind, const QString& key, const QString& title, const std::optional<OpenAIUsage::Window>& w) {
            if (!w || !w->usedPercent)
                return;
            row(kind, key,
                {title, std::nullopt, w->durationLabel(), *w->usedPercent, o.showRemainingPercentage, w->resetDate(),
                 w->windowDuration(), o.showTimeMarker, o.usePaceColoring, context.popoverTimeDisplay()});
        };
        if (ai->rateLimit) {
            //% "ChatGPT Session"
            windowRow(K::chatGPTSessionRow, QStringLiteral("chatgpt.session"), qtTrId("popover.chatgpt.session"),
                      ai->rateLimit->primaryWindow);
            //% "ChatGPT Weekly"
            windowRow(K::chatGPTWeeklyRow, QStringLiteral("chatgpt.weekly"), qtTrId("popover.chatgpt.weekly"),
                      ai->rateLimit->secondaryWindow);
        }
    }
    // The local spend cards show the last figures while newer ones are being made, and say so.
    const auto updating = [&](auto view) {
        if (data.spendUpdating) {
            //% "Updating…"
            const QString word = qtTrId("popover.spend.updating");
            view.header.subtitle = view.header.subtitle ? *view.header.subtitle + kBullet + word : word;
            view.accessibleText = joinWords({view.accessibleText, word});
        }
        return view;
    };
    if (context.dailySpendEnabled() && data.subscriptionSpend && data.subscriptionSpend->totalRequests > 0) {
        const std::vector<ActiveKeyInfo> keys = data.localSpend ? data.localSpend->activeKeys : std::vector<ActiveKeyInfo>{};
        items.push_back({K::daysSpendCard, QStringLiteral("days"),
                         updating(daysSpendCardView(*data.subscriptionSpend, keys, context.locale))});
    }
    if (data.apiKeySpend && data.apiKeySpend->totalRequests > 0)
        items.push_back({K::apiKeySpendCard, QStringLiteral("apikeys"), updating(apiKeySpendCardView(*data.apiKeySpend, context.locale))});
    if (context.dailySpendEnabled()) {
        for (const VendorSpend& v : data.vendorSpends)
            items.push_back({K::vendorDaysSpendCard, QStringLiteral("vendor:") + v.id(),
                             updating(vendorDaysSpendCardView(v, context.locale))});
    }
    return items;
}
