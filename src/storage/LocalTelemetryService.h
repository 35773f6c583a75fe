#pragma once

#include "DatabaseManager.h"

#include "Clock.h"
#include "LocalSpendUsage.h"

#include <QTimeZone>

#include <functional>
#include <optional>
#include <vector>

class BudgetService;

// Spend figures read from the monitor's round trips. Main thread only; reads only. Never
// throws: a failed statement is logged and its part of the result falls back to empty, and
// lastFailure() tells the caller that the figures are not a reading of the database.
class LocalTelemetryService
{
public:
    using TimeZoneSource = std::function<QTimeZone()>;

    LocalTelemetryService(DatabaseManager& db, BudgetService& budgets, const Clock& clock = Clock::system(),
                          TimeZoneSource timeZone = [] { return QTimeZone::systemTimeZone(); });

    static LocalTelemetryService& shared();

    LocalSpendUsage fetchUsage(qint64 sinceEpoch, const QString& periodLabel);
    std::vector<VendorSpend> fetchUsageByVendor(qint64 sinceEpoch, const QString& periodLabel);
    ApiKeyMonthlySpend fetchMonthApiKeySpend();
    SubscriptionMonthlySpend fetchMonthSubscriptionSpend();
    LocalSpendUsage fetchTodayUsage();
    std::vector<VendorSpend> fetchTodayUsageByVendor();

    // The first database error met by the most recent fetch call, or none when every statement
    // of that call succeeded (its figures, zeros included, are a real reading).
    const std::optional<QString>& lastFailure() const { return m_lastFailure; }

    // Start of the current local day / month (Gregorian, in the time zone at the time of the
    // call), as Unix seconds.
    qint64 startOfDayEpoch() const;
    qint64 startOfMonthEpoch() const;

private:
    std::optional<std::vector<DatabaseRow>> run(const QString& sql, const DatabaseManager::Params& params,
                                                const char* failureMessage);

    DatabaseManager& m_db;
    BudgetService& m_budgets;
    const Clock& m_clock;
    TimeZoneSource m_timeZone;
    std::optional<QString> m_lastFailure;
};
