#include "BudgetService.h"

#include "StorageLog.h"
#include "StorageValues.h"
#include "LocalSpendStatements.h"

#include "LocalSpendUsage.h"

BudgetService& BudgetService::shared()
{
    static BudgetService instance(DatabaseManager::shared());
    return instance;
}

std::vector<BudgetEntry> BudgetService::fetchAll()
{
    std::vector<DatabaseRow> rows;
    try {
        rows = m_db.query(QStringLiteral("SELECT id, key_pattern, budget_amount, period_type, hidden\n"
                                         "FROM budget_config\n"
                                         "WHERE hidden = 0\n"
                                         "ORDER BY CASE WHEN key_pattern = '*' THEN 0 ELSE 1 END, key_pattern"));
    } catch (const std::exception& e) {
        StorageLog::logError(QStringLiteral("BudgetService: fetchAll failed"), e);
        return {};
    }
    std::vector<BudgetEntry> entries;
    entries.reserve(rows.size());
    for (const DatabaseRow& row : rows) {
        BudgetEntry entry;
        entry.id = StorageValues::integer(row, "id", 0);
        entry.keyPattern = StorageValues::text(row, "key_pattern", QStringLiteral("*"));
        entry.budgetAmount = StorageValues::real(row, "budget_amount", 0);
        entry.periodType = StorageValues::text(row, "period_type", QStringLiteral("daily"));
        entry.hidden = StorageValues::integer(row, "hidden", 0) != 0;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<double> BudgetService::globalBudget()
{
    try {
        const auto rows = m_db.query(LocalSpendStatements::kGlobalBudget);
        if (rows.empty())
            return std::nullopt;
        return StorageValues::optionalReal(rows.front(), "budget_amount");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

namespace {

const QString kUpsertTail = QStringLiteral("ON CONFLICT(key_pattern) DO UPDATE SET\n"
                                           "    budget_amount = excluded.budget_amount,\n"
                                           "    updated_at = excluded.updated_at");

} // namespace

bool BudgetService::setGlobalBudget(double amount)
{
    const qint64 now = m_clock.now().toSecsSinceEpoch();
    try {
        m_db.execute(QStringLiteral("INSERT INTO budget_config (key_pattern, budget_amount, period_type, hidden, created_at, updated_at)\n"
                                    "VALUES ('*', ?, 'daily', 0, ?, ?)\n")
                         + kUpsertTail,
                     {amount, now, now});
        StorageLog::log(QStringLiteral("BudgetService: global budget set to ") + LocalSpendUsage::formatCurrency(amount));
        return true;
    } catch (const std::exception& e) {
        StorageLog::logError(QStringLiteral("BudgetService: setGlobalBudget failed"), e);
        return false;
    }
}

bool BudgetService::setKeyBudget(double amount, const QString& keyPrefix)
{
    const qint64 now = m_clock.now().toSecsSinceEpoch();
    try {
        m_db.execute(QStringLiteral("INSERT INTO budget_config (key_pattern, budget_amount, period_type, hidden, created_at, updated_at)\n"
                                    "VALUES (?, ?, 'daily', 0, ?, ?)\n")
                         + kUpsertTail,
                     {keyPrefix, amount, now, now});
        StorageLog::log(QStringLiteral("BudgetService: budget for ") + keyPrefix + QStringLiteral(" set to ")
                        + LocalSpendUsage::formatCurrency(amount));
        return true;
    } catch (const std::exception& e) {
        StorageLog::logError(QStringLiteral("BudgetService: setKeyBudget failed"), e);
        return false;
    }
}

bool BudgetService::deleteBudget(const QString& keyPattern)
{
    try {
        m_db.execute(QStringLiteral("DELETE FROM budget_config WHERE key_pattern = ?"), {keyPattern});
        return true;
    } catch (const std::exception& e) {
        StorageLog::logError(QStringLiteral("BudgetService: deleteBudget failed"), e);
        return false;
    }
}

std::vector<DiscoveredKeyPrefix> BudgetService::discoveredKeyPrefixes()
{
    std::vector<DatabaseRow> rows;
    try {
        rows = m_db.query(QStringLiteral(
            "SELECT\n"
            "    " SL_EXTRAS_VALUE("api_key_prefix") " as api_key_prefix,\n"
            "    provider,\n"
            "    COUNT(*) as reqs,\n"
            "    COALESCE(SUM(CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL)), 0.0) as cost\n"
            "FROM round_trip_records\n"
            "WHERE " SL_EXTRAS_VALUE("api_key_prefix") " IS NOT NULL\n"
            "  AND " SL_EXTRAS_VALUE("api_key_prefix") " != ''\n"
            "GROUP BY api_key_prefix, provider\n"
            "ORDER BY cost DESC"));
    } catch (const std::exception& e) {
        StorageLog::logError(QStringLiteral("BudgetService: discoveredKeyPrefixes failed"), e);
        return {};
    }
    std::vector<DiscoveredKeyPrefix> found;
    for (const DatabaseRow& row : rows) {
        const auto prefix = StorageValues::optionalText(row, "api_key_prefix");
        if (!prefix)
            continue;
        found.push_back({*prefix, StorageValues::text(row, "provider", QStringLiteral("unknown")),
                         StorageValues::integer(row, "reqs", 0), StorageValues::real(row, "cost", 0)});
    }
    return found;
}
