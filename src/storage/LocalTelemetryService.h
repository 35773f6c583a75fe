#pragma once

#include "DatabaseManager.h"
#include "LocalSpendStatements.h"
#include "LocalSpendSummaries.h"

#include "Clock.h"
#include "LocalSpendUsage.h"

#include <QTimeZone>

#include <functional>
#include <optional>
#include <vector>

class BudgetService;

// Spend figures read from the monitor's round trips. One thread at a time (the menu bar's figures
// are read on the database's queue, see LocalSpendRefresher). Never throws: a failed statement is
// logged and its part of the result falls back to empty, and lastFailure() tells the caller that
// the figures are not a reading of the database.
//
// With summaries, an operation whose bound the day summaries cover reads them plus the round
// trips recorded since, in one transaction with the summaries' check; otherwise, and without
// summaries, it runs the plain statements over the round trips. Both give the same figures.
// A service made to read the summaries only leaves the plain statements to its caller: an
// operation they do not cover returns an empty value and says so through lastNotCovered().
class LocalTelemetryService
{
public:
    using TimeZoneSource = std::function<QTimeZone()>;

    LocalTelemetryService(DatabaseManager& db, BudgetService& budgets, const Clock& clock = Clock::system(),
                          TimeZoneSource timeZone = [] { return QTimeZone::systemTimeZone(); },
                          LocalSpendSummaries* summaries = nullptr);

    enum class Reading { summariesOrStatements, summariesOnly };
    void setReading(Reading reading) { m_reading = reading; }

    LocalSpendUsage fetchUsage(qint64 sinceEpoch, const QString& periodLabel);
    std::vector<VendorSpend> fetchUsageByVendor(qint64 sinceEpoch, const QString& periodLabel);
    ApiKeyMonthlySpend fetchMonthApiKeySpend();
    SubscriptionMonthlySpend fetchMonthSubscriptionSpend();
    LocalSpendUsage fetchTodayUsage();
    std::vector<VendorSpend> fetchTodayUsageByVendor();

    // The first database error met by the most recent fetch call, or none when every statement
    // of that call succeeded (its figures, zeros included, are a real reading).
    const std::optional<QString>& lastFailure() const { return m_lastFailure; }
    // Whether the most recent fetch call read its time-bounded figures from the day summaries.
    bool lastReadFromSummaries() const { return m_lastReadFromSummaries; }
    // Whether the most recent fetch call found its bound not covered by the summaries and, made to
    // read them only, returned nothing.
    bool lastNotCovered() const { return m_lastNotCovered; }
    // The period the summaries serve now (time zone, start of the month and of today).
    LocalSpendSummaries::Period summaryPeriod() const { return period(); }

    // Start of the current local day / month (Gregorian, in the time zone at the time of the
    // call), as Unix seconds.
    qint64 startOfDayEpoch() const;
    qint64 startOfMonthEpoch() const;

private:
    std::optional<std::vector<DatabaseRow>> run(const QString& sql, const DatabaseManager::Params& params,
                                                const char* failureMessage);
    // Runs one operation's reads, `read(statements)`, with the statements that serve `since`.
    template <typename Read>
    auto reading(qint64 since, Read&& read) -> decltype(read(LocalSpendStatements::kStatements));
    LocalSpendSummaries::Period period() const;
    LocalSpendUsage usage(const LocalSpendStatements::StatementSet& statements, qint64 sinceEpoch, const QString& periodLabel);
    std::vector<VendorSpend> vendorSpends(const LocalSpendStatements::StatementSet& statements, qint64 sinceEpoch,
                                          const QString& periodLabel);
    ApiKeyMonthlySpend apiKeySpend(const LocalSpendStatements::StatementSet& statements, qint64 since);
    SubscriptionMonthlySpend subscriptionSpend(const LocalSpendStatements::StatementSet& statements, qint64 since);

    DatabaseManager& m_db;
    BudgetService& m_budgets;
    const Clock& m_clock;
    TimeZoneSource m_timeZone;
    LocalSpendSummaries* m_summaries;
    std::optional<QString> m_lastFailure;
    // A failure met before the statements: the operation's first statement reports it.
    std::optional<QString> m_pendingFailure;
    bool m_lastReadFromSummaries = false;
    bool m_lastNotCovered = false;
    Reading m_reading = Reading::summariesOrStatements;
};
