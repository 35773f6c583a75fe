#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// Spend computed from the application's own telemetry, all amounts in US dollars. These
// records live in memory only and are never stored.

struct LocalModelCost
{
    QString model; // also the identity; "unknown" for round trips without a model
    qint64 requests = 0;
    qint64 inputTokens = 0;
    qint64 outputTokens = 0;
    double costUsd = 0;

    const QString& id() const { return model; }
};

struct DeliveryHealth
{
    qint64 pending = 0;
    qint64 shipped = 0;
    qint64 failed = 0;

    qint64 total() const { return pending + shipped + failed; }
};

struct ActiveKeyInfo
{
    QString prefix; // also the identity
    QString provider;

    const QString& id() const { return prefix; }
};

// The spend of one period with its per-model rows and the telemetry delivery counts.
struct LocalSpendUsage
{
    double totalCostUsd = 0;
    qint64 totalRequests = 0;
    qint64 totalInputTokens = 0;
    qint64 totalOutputTokens = 0;
    qint64 totalCacheReadTokens = 0;
    std::vector<LocalModelCost> modelBreakdown;
    DeliveryHealth deliveryHealth;
    std::optional<double> dailyBudgetUsd;
    QString periodLabel;
    std::vector<ActiveKeyInfo> activeKeys;

    // Every total 0, nothing listed, no budget, labelled "Today".
    static LocalSpendUsage empty();

    // A dollar amount in the locale's currency style with two fraction digits; "$" and the
    // "%.2f" text when the formatter gives nothing.
    static QString formatCurrency(double amountUsd, const QLocale& locale = QLocale());
    // 999 → "999", 1500 → "1.5K", 999999 → "1000.0K", 2345678 → "2.3M".
    static QString formatTokenCount(qint64 count);

    QString formattedCost(const QLocale& locale = QLocale()) const { return formatCurrency(totalCostUsd, locale); }
    // Share of the daily budget spent; none without a positive budget.
    std::optional<double> budgetPercentage() const;

    // Only the cost, request and token totals take part (not the cache reads, rows or label).
    bool operator==(const LocalSpendUsage& other) const
    {
        return totalCostUsd == other.totalCostUsd && totalRequests == other.totalRequests
               && totalInputTokens == other.totalInputTokens && totalOutputTokens == other.totalOutputTokens;
    }
};

struct ApiKeySpendInfo
{
    QString prefix; // also the identity; "unknown" when the key prefix is missing
    double costUsd = 0;
    qint64 requests = 0;

    const QString& id() const { return prefix; }
    QString formattedCost(const QLocale& locale = QLocale()) const
    {
        return LocalSpendUsage::formatCurrency(costUsd, locale);
    }
};

// This month's spend through API keys.
struct ApiKeyMonthlySpend
{
    double totalCostUsd = 0;
    qint64 totalRequests = 0;
    std::vector<ApiKeySpendInfo> keys;

    static ApiKeyMonthlySpend empty() { return {}; }

    bool operator==(const ApiKeyMonthlySpend& other) const
    {
        return totalCostUsd == other.totalCostUsd && totalRequests == other.totalRequests;
    }
};

struct SubscriptionModelSpend
{
    QString model; // also the identity
    qint64 requests = 0;
    qint64 inputTokens = 0;
    qint64 outputTokens = 0;
    qint64 cacheReadTokens = 0;
    double costUsd = 0;

    const QString& id() const { return model; }
    qint64 totalTokens() const { return inputTokens + outputTokens; } // cache reads not counted
    QString formattedCost(const QLocale& locale = QLocale()) const
    {
        return LocalSpendUsage::formatCurrency(costUsd, locale);
    }
};

// This month's spend through subscriptions (OAuth or web-session sign-in).
struct SubscriptionMonthlySpend
{
    double totalCostUsd = 0;
    qint64 totalRequests = 0;
    qint64 totalInputTokens = 0;
    qint64 totalOutputTokens = 0;
    qint64 totalCacheReadTokens = 0;
    std::vector<SubscriptionModelSpend> models;

    static SubscriptionMonthlySpend empty() { return {}; }

    bool operator==(const SubscriptionMonthlySpend& other) const
    {
        return totalCostUsd == other.totalCostUsd && totalRequests == other.totalRequests;
    }
};

// The vendor of a locally recorded request; any other name is kept as recorded.
class Vendor
{
public:
    enum class Kind { unknown, anthropic, google };

    Vendor() = default;
    static Vendor anthropic() { return Vendor(Kind::anthropic, {}); }
    static Vendor google() { return Vendor(Kind::google, {}); }
    static Vendor unknown(QString text) { return Vendor(Kind::unknown, std::move(text)); }
    // Case-blind for the known vendors; never fails.
    static Vendor fromRawValue(const QString& text);

    Kind kind() const { return m_kind; }
    QString rawValue() const;
    QString displayName() const;

    bool operator==(const Vendor& other) const
    {
        return m_kind == other.m_kind && (m_kind != Kind::unknown || m_text == other.m_text);
    }

private:
    Vendor(Kind kind, QString text) : m_kind(kind), m_text(std::move(text)) { }

    Kind m_kind = Kind::unknown;
    QString m_text; // unknown only
};

// One vendor's spend in a period; identified by the vendor's raw text.
struct VendorSpend
{
    Vendor vendor;
    QString periodLabel;
    double totalCostUsd = 0;
    qint64 totalRequests = 0;
    qint64 totalInputTokens = 0;
    qint64 totalOutputTokens = 0;
    qint64 totalCacheReadTokens = 0;
    std::vector<SubscriptionModelSpend> models;

    QString id() const { return vendor.rawValue(); }
};
