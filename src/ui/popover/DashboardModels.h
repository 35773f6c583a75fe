#pragma once

#include "DateTexts.h"
#include "DisplayPreferences.h"
#include "MenuBarIconConfiguration.h"
#include "UsageDashboardData.h"
#include "UsageStatusLevel.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class Clock;
class PreferenceStore;

// Everything the dashboard's views read besides their records: the clock, the zone and locale
// of the texts, the time-format and time-display preferences and the store holding the managed
// flags. system() reads the real ones; tests pass fixed ones.
struct DashboardContext
{
    const Clock* clock = nullptr;
    QTimeZone timeZone = QTimeZone::utc();
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    std::function<bool()> uses24HourTime;
    const PreferenceStore* preferences = nullptr;
    std::function<PopoverTimeDisplay()> timeDisplay;

    static DashboardContext system();

    QDateTime now() const;
    DateTextEnvironment dateEnvironment() const;
    PopoverTimeDisplay popoverTimeDisplay() const;
    // The managed feature flag for the day's spend cards and the daily chart, read afresh.
    bool dailySpendEnabled() const;
    // True unless a managed configuration forces the enterprise key; then its negation.
    bool isEnterpriseSpendSuppressed() const;
};

// The row options the dashboard takes from the profile settings.
struct DashboardOptions
{
    bool showRemainingPercentage = false;
    bool showTimeMarker = true;
    bool usePaceColoring = true;

    // activeIconConfig: the active profile's icon configuration, none without an active profile.
    static DashboardOptions from(const MenuBarIconConfiguration* activeIconConfig, ProfileDisplayMode mode,
                                 const MultiProfileDisplayConfig& multi);
    bool operator==(const DashboardOptions&) const = default;
};

// Colours a view asks for; the widgets resolve them against the current appearance. green is
// the adaptive green; systemGreen, yellow, gray, blue and accent are the system colours.
enum class PopoverColor { primary, secondary, green, orange, red, systemGreen, yellow, gray, blue, accent };
PopoverColor levelColor(UsageStatusLevel level);

// A percentage with its bar: the text, the share of the track filled and the level. A figure
// that is not a finite, non-negative number reads "–" over an empty bar.
struct BarFigure
{
    bool valid = true;
    double displayPercentage = 0;
    QString percentText;
    double fillFraction = 0;
    UsageStatusLevel level = UsageStatusLevel::safe;

    bool operator==(const BarFigure&) const = default;
};

// The figure of a used share: shown as used, or as left (floored at 0) in remaining mode.
BarFigure barFigure(double usedPercentage, bool showRemaining, std::optional<double> elapsedFraction);

// ---- Usage row ---------------------------------------------------------------------------

struct UsageRowSpec
{
    QString title;
    std::optional<QString> tag;
    std::optional<QString> subtitle;
    double usedPercentage = 0;
    bool showRemaining = false;
    std::optional<QDateTime> resetTime;
    std::optional<double> periodDuration;
    bool showTimeMarker = true;
    bool usePaceColoring = true;
    PopoverTimeDisplay timeDisplay = PopoverTimeDisplay::resetTime;
};

struct UsageRowView
{
    QString title;
    std::optional<QString> tag;
    std::optional<QString> subtitle;
    BarFigure figure;
    PopoverColor color = PopoverColor::green;
    std::optional<double> markerFraction;
    std::optional<QString> resetText;
    QString accessibleText;

    bool operator==(const UsageRowView&) const = default;
};

UsageRowView usageRowView(const UsageRowSpec& spec, const DashboardContext& context);
// The reset line: "menubar.resets_time", "menubar.resets_in" or "menubar.resets_both".
QString resetTimeText(const QDateTime& reset, PopoverTimeDisplay display, const DashboardContext& context);

// ---- Console credits and cost --------------------------------------------------------------

struct APIUsageCardView
{
    QString title;
    QString subtitle;
    BarFigure figure;
    PopoverColor color = PopoverColor::green;
    QString usedText;
    QString remainingText;
    std::optional<QString> resetText;
    QString accessibleText;

    bool operator==(const APIUsageCardView&) const = default;
};
APIUsageCardView apiUsageCardView(const APIUsage& usage, bool showRemaining, PopoverTimeDisplay display,
                                  const DashboardContext& context);

// The daily cost chart's geometry-free plan: bars in dollars, the axis domains and labels.
class DailyCostChartModel
{
public:
    struct DayCost
    {
        QDate id;
        double dollars = 0;
        bool operator==(const DayCost&) const = default;
    };
    // dailyCosts: days (local midnight in `zone`) with their cost in cents, oldest first.
    DailyCostChartModel(const std::vector<std::pair<QDateTime, double>>& dailyCosts, QString currency,
                        const QDateTime& now, const QTimeZone& zone);

    bool isEmpty() const { return m_days.empty(); }
    const std::vector<DayCost>& days() const { return m_days; }
    double maxDollars() const { return m_max; }
    double yMax() const;
    // About three round marks from 0 to the top of the scale.
    std::vector<double> yTicks() const;
    QString yLabel(double value) const { return formatDollars(value, m_max, m_currency); }
    // First day of the month and the first day after today, in the chart's zone.
    QDate xStart() const { return m_xStart; }
    QDate xEnd() const { return m_xEnd; }
    int dayCount() const { return int(m_xStart.daysTo(m_xEnd)); }
    // The day-of-month labels, one per calendar day of the scale.
    QStringList dayLabels() const;
    const QString& currency() const { return m_currency; }

    // "$250" from a maximum of 100, "$20.0" from 1, "$0.01" below; the record's own currency
    // sign, "$" for US dollars.
    static QString formatDollars(double value, double max, const QString& currency = QStringLiteral("USD"));

    bool operator==(const DailyCostChartModel&) const = default;

private:
    std::vector<DayCost> m_days;
    QString m_currency;
    double m_max = 0;
    QDate m_xStart;
    QDate m_xEnd;
};

struct CostSourceRowView
{
    QString keyId;
    QString keyName;
    QString icon;
    QString totalText;
    ModelCostTexts models;
    QString accessibleText;

    bool operator==(const CostSourceRowView&) const = default;
};

struct APICostCardView
{
    QString title;
    QString subtitle;
    std::optional<QString> total;
    std::optional<DailyCostChartModel> chart; // only while the daily-spend flag is on
    std::vector<CostSourceRowView> sources;   // two keys or more
    ModelCostTexts models;                    // otherwise
    QString accessibleText;

    bool operator==(const APICostCardView&) const = default;
};
APICostCardView apiCostCardView(const APIUsage& usage, const DashboardContext& context);

// ---- Spend cards -------------------------------------------------------------------------

struct SpendProvider
{
    enum class Kind { vendor, claude, chatGPT };
    Kind kind = Kind::claude;
    Vendor vendor;

    static SpendProvider claude() { return {Kind::claude, {}}; }
    static SpendProvider chatGPT() { return {Kind::chatGPT, {}}; }
    static SpendProvider of(const Vendor& v) { return {Kind::vendor, v}; }
    QString label() const;
    bool operator==(const SpendProvider& o) const { return kind == o.kind && (kind != Kind::vendor || vendor == o.vendor); }
};

struct SpendHeaderView
{
    QString pill;
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> value;
    PopoverColor valueColor = PopoverColor::primary;

    bool operator==(const SpendHeaderView&) const = default;
};

struct OpenAICreditsCardView
{
    SpendHeaderView header;
    std::optional<QString> warning;
    QString accessibleText;

    bool operator==(const OpenAICreditsCardView&) const = default;
};
OpenAICreditsCardView openAICreditsCardView(std::optional<double> balance, bool unlimited, bool overageReached,
                                            bool spendControlReached, const std::optional<QString>& planType);

struct TokenGroupView
{
    QString label;
    QString figure;

    bool operator==(const TokenGroupView&) const = default;
};
struct ModelSpendRowView
{
    QString model;
    QString count;
    QString tokens;
    QString cost;

    bool operator==(const ModelSpendRowView&) const = default;
};
struct ActiveKeyView
{
    QString prefix;
    QString provider;

    bool operator==(const ActiveKeyView&) const = default;
};

// The day's spend card (with active keys) and a vendor's card (without).
struct LocalSpendCardView
{
    SpendHeaderView header;
    std::vector<TokenGroupView> tokens;
    std::vector<ModelSpendRowView> models;
    std::vector<ActiveKeyView> activeKeys;
    QString accessibleText;

    bool operator==(const LocalSpendCardView&) const = default;
};
LocalSpendCardView daysSpendCardView(const SubscriptionMonthlySpend& spend, const std::vector<ActiveKeyInfo>& keys,
                                     const QLocale& locale);
LocalSpendCardView vendorDaysSpendCardView(const VendorSpend& spend, const QLocale& locale);

struct KeySpendRowView
{
    QString prefix;
    QString count;
    QString cost;

    bool operator==(const KeySpendRowView&) const = default;
};
struct ApiKeySpendCardView
{
    SpendHeaderView header;
    std::vector<KeySpendRowView> rows; // two keys or more
    QString accessibleText;

    bool operator==(const ApiKeySpendCardView&) const = default;
};
ApiKeySpendCardView apiKeySpendCardView(const ApiKeyMonthlySpend& spend, const QLocale& locale);

// A spend limit bar: red strictly above 0.8, orange strictly above 0.6, else green.
struct LimitBarView
{
    double fillFraction = 0;
    PopoverColor color = PopoverColor::green;
    QString line;

    bool operator==(const LimitBarView&) const = default;
};
PopoverColor limitBarColor(double ratio);

struct MonthlySpendCardView
{
    SpendHeaderView header;
    LimitBarView bar;
    QString accessibleText;

    bool operator==(const MonthlySpendCardView&) const = default;
};
MonthlySpendCardView monthlySpendCardView(double usedCents, double limitCents, const QString& currency);

struct OrgOverageCardView
{
    SpendHeaderView header;
    std::optional<LimitBarView> bar;
    std::optional<QString> creditText;
    QString accessibleText;

    bool operator==(const OrgOverageCardView&) const = default;
};
OrgOverageCardView orgOverageCardView(double usedCents, std::optional<double> limitCents, const QString& currency,
                                      std::optional<double> creditBalance, const std::optional<QString>& creditCurrency,
                                      const QLocale& locale);

// A recorded key prefix as shown: at most 16 characters, then "…".
QString shownKeyPrefix(const QString& prefix);
// The sign of a currency code: "$" for USD, "€" for EUR; the code and a space when unknown.
QString currencySign(const QString& code);

// ---- The dashboard -----------------------------------------------------------------------

using DashboardItemView = std::variant<UsageRowView, APIUsageCardView, APICostCardView, OrgOverageCardView,
                                       MonthlySpendCardView, OpenAICreditsCardView, LocalSpendCardView,
                                       ApiKeySpendCardView>;

struct DashboardItem
{
    enum class Kind {
        sessionRow,
        weeklyRow,
        opusRow,
        sonnetRow,
        apiUsageCard,
        apiCostCard,
        orgOverageCard,
        monthlySpendCard,
        openAICreditsCard,
        chatGPTSessionRow,
        chatGPTWeeklyRow,
        daysSpendCard,
        apiKeySpendCard,
        vendorDaysSpendCard,
    };
    Kind kind;
    QString key; // identity across updates
    DashboardItemView view;
};

// The rows and cards of the dashboard, in order, for one bundle. Flags, the enterprise key and
// the time display are read from the context at each call.
std::vector<DashboardItem> dashboardItems(const UsageDashboardData& data, const DashboardOptions& options,
                                          const DashboardContext& context);
