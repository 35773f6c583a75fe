#include "LocalTelemetryService.h"

#include "BudgetService.h"
#include "StorageLog.h"
#include "StorageValues.h"
#include "LocalSpendStatements.h"

#include <QHash>
#include <QMap>

using namespace StorageValues;
using namespace LocalSpendStatements;

namespace {

const QString kUnknown = QStringLiteral("unknown");

std::optional<SubscriptionModelSpend> modelSpend(const DatabaseRow& row)
{
    const QString model = text(row, "model", kUnknown);
    if (model == kUnknown)
        return std::nullopt;
    return SubscriptionModelSpend{model,
                                  integer(row, "requests", 0),
                                  integer(row, "input_tokens", 0),
                                  integer(row, "output_tokens", 0),
                                  integer(row, "cache_read_tokens", 0),
                                  real(row, "cost", 0)};
}

} // namespace

LocalTelemetryService::LocalTelemetryService(DatabaseManager& db, BudgetService& budgets, const Clock& clock,
                                             TimeZoneSource timeZone)
    : m_db(db)
    , m_budgets(budgets)
    , m_clock(clock)
    , m_timeZone(std::move(timeZone))
{
}

LocalTelemetryService& LocalTelemetryService::shared()
{
    static LocalTelemetryService instance(DatabaseManager::shared(), BudgetService::shared());
    return instance;
}

// Runs one statement; a failure is logged, remembered for lastFailure() and read as no rows.
std::optional<std::vector<DatabaseRow>> LocalTelemetryService::run(const QString& sql, const DatabaseManager::Params& params,
                                                                   const char* failureMessage)
{
    try {
        return m_db.query(sql, params);
    } catch (const std::exception& e) {
        const QString description = StorageLog::describe(e);
        StorageLog::logError(QString::fromUtf8(failureMessage), description);
        if (!m_lastFailure)
            m_lastFailure = description;
        return std::nullopt;
    }
}

qint64 LocalTelemetryService::startOfDayEpoch() const
{
    const QTimeZone zone = m_timeZone();
    const QDate today = m_clock.now().toTimeZone(zone).date();
    return today.startOfDay(zone).toSecsSinceEpoch();
}

qint64 LocalTelemetryService::startOfMonthEpoch() const
{
    const QTimeZone zone = m_timeZone();
    const QDateTime now = m_clock.now();
    const QDate today = now.toTimeZone(zone).date();
    const QDateTime start = QDate(today.year(), today.month(), 1).startOfDay(zone);
    return (start.isValid() ? start : now).toSecsSinceEpoch();
}

LocalSpendUsage LocalTelemetryService::fetchUsage(qint64 sinceEpoch, const QString& periodLabel)
{
    m_lastFailure.reset();
    const auto summary = run(kSummary, {sinceEpoch}, "LocalTelemetryService: summary query failed");
    if (!summary)
        return LocalSpendUsage::empty();

    LocalSpendUsage usage;
    const DatabaseRow first = summary->empty() ? DatabaseRow() : summary->front();
    usage.totalRequests = integer(first, "requests", 0);
    usage.totalInputTokens = integer(first, "input_tokens", 0);
    usage.totalOutputTokens = integer(first, "output_tokens", 0);
    usage.totalCacheReadTokens = integer(first, "cache_read_tokens", 0);
    usage.totalCostUsd = real(first, "total_cost", 0);

    for (const DatabaseRow& row : run(kModels, {sinceEpoch}, "LocalTelemetryService: model query failed").value_or(std::vector<DatabaseRow>())) {
        const QString model = text(row, "model", kUnknown);
        if (model == kUnknown)
            continue;
        usage.modelBreakdown.push_back({model, integer(row, "requests", 0), integer(row, "input_tokens", 0),
                                        integer(row, "output_tokens", 0), real(row, "cost", 0)});
    }

    QHash<QString, qint64> counts;
    for (const DatabaseRow& row : run(kDelivery, {}, "LocalTelemetryService: delivery query failed").value_or(std::vector<DatabaseRow>())) {
        const auto status = optionalText(row, "delivery_status");
        const auto count = optionalInteger(row, "count");
        if (status && count)
            counts.insert(*status, *count);
    }
    usage.deliveryHealth = {counts.value(QStringLiteral("pending")), counts.value(QStringLiteral("shipped")),
                            counts.value(QStringLiteral("failed"))};

    for (const DatabaseRow& row : run(kActiveKeys, {}, "LocalTelemetryService: active keys query failed").value_or(std::vector<DatabaseRow>())) {
        const auto prefix = optionalText(row, "api_key_prefix");
        if (!prefix)
            continue;
        usage.activeKeys.push_back({*prefix, text(row, "provider", kUnknown)});
    }

    usage.dailyBudgetUsd = m_budgets.globalBudget();
    usage.periodLabel = periodLabel;
    return usage;
}

std::vector<VendorSpend> LocalTelemetryService::fetchUsageByVendor(qint64 sinceEpoch, const QString& periodLabel)
{
    m_lastFailure.reset();
    const auto summary = run(kVendorSummary, {sinceEpoch}, "LocalTelemetryService: vendor summary query failed");
    if (!summary)
        return {};

    QHash<QString, std::vector<SubscriptionModelSpend>> modelsByVendor;
    for (const DatabaseRow& row : run(kVendorModels, {sinceEpoch}, "LocalTelemetryService: vendor model query failed").value_or(std::vector<DatabaseRow>())) {
        if (auto spend = modelSpend(row))
            modelsByVendor[text(row, "vendor", QString())].push_back(std::move(*spend));
    }

    std::vector<VendorSpend> result;
    for (const DatabaseRow& row : *summary) {
        const QString vendorText = text(row, "vendor", QString());
        VendorSpend spend;
        spend.vendor = Vendor::fromRawValue(vendorText);
        spend.periodLabel = periodLabel;
        spend.totalCostUsd = real(row, "total_cost", 0);
        spend.totalRequests = integer(row, "requests", 0);
        spend.totalInputTokens = integer(row, "input_tokens", 0);
        spend.totalOutputTokens = integer(row, "output_tokens", 0);
        spend.totalCacheReadTokens = integer(row, "cache_read_tokens", 0);
        spend.models = modelsByVendor.value(vendorText);
        result.push_back(std::move(spend));
    }
    return result;
}

ApiKeyMonthlySpend LocalTelemetryService::fetchMonthApiKeySpend()
{
    m_lastFailure.reset();
    const auto rows = run(kApiKeys, {startOfMonthEpoch()}, "LocalTelemetryService: API key monthly query failed");
    if (!rows)
        return ApiKeyMonthlySpend::empty();
    ApiKeyMonthlySpend spend;
    for (const DatabaseRow& row : *rows) {
        ApiKeySpendInfo key{text(row, "key_prefix", kUnknown), real(row, "cost", 0), integer(row, "requests", 0)};
        spend.totalCostUsd += key.costUsd;
        spend.totalRequests += key.requests;
        spend.keys.push_back(std::move(key));
    }
    return spend;
}

SubscriptionMonthlySpend LocalTelemetryService::fetchMonthSubscriptionSpend()
{
    m_lastFailure.reset();
    const qint64 since = startOfMonthEpoch();
    const auto summary = run(kSubscriptionSummary, {since}, "LocalTelemetryService: subscription monthly query failed");
    if (!summary)
        return SubscriptionMonthlySpend::empty();
    SubscriptionMonthlySpend spend;
    const DatabaseRow first = summary->empty() ? DatabaseRow() : summary->front();
    spend.totalRequests = integer(first, "requests", 0);
    spend.totalInputTokens = integer(first, "input_tokens", 0);
    spend.totalOutputTokens = integer(first, "output_tokens", 0);
    spend.totalCacheReadTokens = integer(first, "cache_read_tokens", 0);
    spend.totalCostUsd = real(first, "total_cost", 0);
    for (const DatabaseRow& row : run(kSubscriptionModels, {since}, "LocalTelemetryService: subscription model query failed").value_or(std::vector<DatabaseRow>())) {
        if (auto model = modelSpend(row))
            spend.models.push_back(std::move(*model));
    }
    return spend;
}

LocalSpendUsage LocalTelemetryService::fetchTodayUsage()
{
    return fetchUsage(startOfDayEpoch(), QStringLiteral("Today"));
}

std::vector<VendorSpend> LocalTelemetryService::fetchTodayUsageByVendor()
{
    return fetchUsageByVendor(startOfDayEpoch(), QStringLiteral("Today"));
}
