#include "LocalTelemetryService.h"

#include "BudgetService.h"
#include "StorageLog.h"
#include "StorageValues.h"
#include "LocalSpendStatements.h"
#include "LocalSpendSummaryStatements.h"

#include <QHash>
#include <QMap>

using namespace StorageValues;
using LocalSpendStatements::StatementSet;

namespace {

const QString kUnknown = QStringLiteral("unknown");

qint64 dayStart(const QDateTime& now, const QTimeZone& zone)
{
    return now.toTimeZone(zone).date().startOfDay(zone).toSecsSinceEpoch();
}

qint64 monthStart(const QDateTime& now, const QTimeZone& zone)
{
    const QDate today = now.toTimeZone(zone).date();
    const QDateTime start = QDate(today.year(), today.month(), 1).startOfDay(zone);
    return (start.isValid() ? start : now).toSecsSinceEpoch();
}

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
                                             TimeZoneSource timeZone, LocalSpendSummaries* summaries)
    : m_db(db)
    , m_budgets(budgets)
    , m_clock(clock)
    , m_timeZone(std::move(timeZone))
    , m_summaries(summaries)
{
}

// Runs one statement; a failure is logged, remembered for lastFailure() and read as no rows.
std::optional<std::vector<DatabaseRow>> LocalTelemetryService::run(const QString& sql, const DatabaseManager::Params& params,
                                                                   const char* failureMessage)
{
    std::optional<QString> failure = std::exchange(m_pendingFailure, std::nullopt);
    if (!failure) {
        try {
            return m_db.query(sql, params);
        } catch (const std::exception& e) {
            failure = StorageLog::describe(e);
        }
    }
    StorageLog::logError(QString::fromUtf8(failureMessage), *failure);
    if (!m_lastFailure)
        m_lastFailure = failure;
    return std::nullopt;
}

template <typename Read>
auto LocalTelemetryService::reading(qint64 since, Read&& read) -> decltype(read(LocalSpendStatements::kStatements))
{
    m_lastFailure.reset();
    m_pendingFailure.reset();
    m_lastReadFromSummaries = false;
    m_lastNotCovered = false;
    if (!m_summaries || !m_db.isOpen())
        return read(LocalSpendStatements::kStatements);

    const LocalSpendSummaries::Period period = this->period();
    m_summaries->refresh(period);
    std::optional<decltype(read(LocalSpendStatements::kStatements))> result;
    auto coverage = LocalSpendSummaries::Coverage::notCovered;
    {
        auto hold = m_db.lock();
        try {
            // The check and the statements see one state of the database.
            m_db.inTransaction([&] {
                coverage = m_summaries->coverage(since, period);
                if (coverage == LocalSpendSummaries::Coverage::covered) {
                    m_lastReadFromSummaries = true;
                    const StatementSet& s = LocalSpendSummaryStatements::kStatements;
                    result = read(m_summaries->outboxCounted()
                                      ? s
                                      : StatementSet{s.summary, s.models, s.vendorSummary, s.vendorModels, s.apiKeys,
                                                     s.subscriptionSummary, s.subscriptionModels, LocalSpendStatements::kDelivery});
                }
            });
        } catch (const std::exception& e) {
            // Nothing could be read: the operation fails as its first statement would.
            if (!result)
                m_pendingFailure = StorageLog::describe(e);
        }
    }
    if (coverage == LocalSpendSummaries::Coverage::needsUpdate)
        m_summaries->requestUpdate(period);
    else if (result)
        m_summaries->afterRead(period);
    if (result)
        return std::move(*result);
    if (m_reading == Reading::summariesOnly && !m_pendingFailure) {
        m_lastNotCovered = true;
        return {};
    }
    return read(LocalSpendStatements::kStatements);
}

LocalSpendSummaries::Period LocalTelemetryService::period() const
{
    const QTimeZone zone = m_timeZone();
    const QDateTime now = m_clock.now();
    return {zone, monthStart(now, zone), dayStart(now, zone)};
}

qint64 LocalTelemetryService::startOfDayEpoch() const
{
    return dayStart(m_clock.now(), m_timeZone());
}

qint64 LocalTelemetryService::startOfMonthEpoch() const
{
    return monthStart(m_clock.now(), m_timeZone());
}

LocalSpendUsage LocalTelemetryService::fetchUsage(qint64 sinceEpoch, const QString& periodLabel)
{
    return reading(sinceEpoch, [&](const StatementSet& statements) { return usage(statements, sinceEpoch, periodLabel); });
}

LocalSpendUsage LocalTelemetryService::usage(const StatementSet& statements, qint64 sinceEpoch, const QString& periodLabel)
{
    const auto summary = run(statements.summary, {sinceEpoch}, "LocalTelemetryService: summary query failed");
    if (!summary)
        return LocalSpendUsage::empty();

    LocalSpendUsage usage;
    const DatabaseRow first = summary->empty() ? DatabaseRow() : summary->front();
    usage.totalRequests = integer(first, "requests", 0);
    usage.totalInputTokens = integer(first, "input_tokens", 0);
    usage.totalOutputTokens = integer(first, "output_tokens", 0);
    usage.totalCacheReadTokens = integer(first, "cache_read_tokens", 0);
    usage.totalCostUsd = real(first, "total_cost", 0);

    for (const DatabaseRow& row : run(statements.models, {sinceEpoch}, "LocalTelemetryService: model query failed").value_or(std::vector<DatabaseRow>())) {
        const QString model = text(row, "model", kUnknown);
        if (model == kUnknown)
            continue;
        usage.modelBreakdown.push_back({model, integer(row, "requests", 0), integer(row, "input_tokens", 0),
                                        integer(row, "output_tokens", 0), real(row, "cost", 0)});
    }

    QHash<QString, qint64> counts;
    for (const DatabaseRow& row : run(statements.delivery, {}, "LocalTelemetryService: delivery query failed").value_or(std::vector<DatabaseRow>())) {
        const auto status = optionalText(row, "delivery_status");
        const auto count = optionalInteger(row, "count");
        if (status && count)
            counts.insert(*status, *count);
    }
    usage.deliveryHealth = {counts.value(QStringLiteral("pending")), counts.value(QStringLiteral("shipped")),
                            counts.value(QStringLiteral("failed"))};

    for (const DatabaseRow& row : run(LocalSpendStatements::kActiveKeys, {}, "LocalTelemetryService: active keys query failed").value_or(std::vector<DatabaseRow>())) {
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
    return reading(sinceEpoch, [&](const StatementSet& statements) { return vendorSpends(statements, sinceEpoch, periodLabel); });
}

std::vector<VendorSpend> LocalTelemetryService::vendorSpends(const StatementSet& statements, qint64 sinceEpoch,
                                                             const QString& periodLabel)
{
    const auto summary = run(statements.vendorSummary, {sinceEpoch}, "LocalTelemetryService: vendor summary query failed");
    if (!summary)
        return {};

    QHash<QString, std::vector<SubscriptionModelSpend>> modelsByVendor;
    for (const DatabaseRow& row : run(statements.vendorModels, {sinceEpoch}, "LocalTelemetryService: vendor model query failed").value_or(std::vector<DatabaseRow>())) {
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
    const qint64 since = startOfMonthEpoch();
    return reading(since, [&](const StatementSet& statements) { return apiKeySpend(statements, since); });
}

ApiKeyMonthlySpend LocalTelemetryService::apiKeySpend(const StatementSet& statements, qint64 since)
{
    const auto rows = run(statements.apiKeys, {since}, "LocalTelemetryService: API key monthly query failed");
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
    const qint64 since = startOfMonthEpoch();
    return reading(since, [&](const StatementSet& statements) { return subscriptionSpend(statements, since); });
}

SubscriptionMonthlySpend LocalTelemetryService::subscriptionSpend(const StatementSet& statements, qint64 since)
{
    const auto summary = run(statements.subscriptionSummary, {since}, "LocalTelemetryService: subscription monthly query failed");
    if (!summary)
        return SubscriptionMonthlySpend::empty();
    SubscriptionMonthlySpend spend;
    const DatabaseRow first = summary->empty() ? DatabaseRow() : summary->front();
    spend.totalRequests = integer(first, "requests", 0);
    spend.totalInputTokens = integer(first, "input_tokens", 0);
    spend.totalOutputTokens = integer(first, "output_tokens", 0);
    spend.totalCacheReadTokens = integer(first, "cache_read_tokens", 0);
    spend.totalCostUsd = real(first, "total_cost", 0);
    for (const DatabaseRow& row : run(statements.subscriptionModels, {since}, "LocalTelemetryService: subscription model query failed").value_or(std::vector<DatabaseRow>())) {
        if (auto model = modelSpend(row))
            spend.models.push_back(std::move(*model));
    }
    return spend;
}

namespace {
QString todayLabel()
{
    //: The period of the day's spend, shown beside its number of requests.
    //% "Today"
    return qtTrId("popover.spend.today");
}
} // namespace

LocalSpendUsage LocalTelemetryService::fetchTodayUsage()
{
    return fetchUsage(startOfDayEpoch(), todayLabel());
}

std::vector<VendorSpend> LocalTelemetryService::fetchTodayUsageByVendor()
{
    return fetchUsageByVendor(startOfDayEpoch(), todayLabel());
}
