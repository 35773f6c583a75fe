#pragma once

#include "DatabaseManager.h"

#include "Clock.h"

#include <QString>

#include <optional>
#include <vector>

struct BudgetEntry {
    qint64 id = 0;
    QString keyPattern = QStringLiteral("*"); // "*" is the global budget, else an API-key prefix
    double budgetAmount = 0;                  // US dollars per period
    QString periodType = QStringLiteral("daily");
    bool hidden = false;

    bool operator==(const BudgetEntry&) const = default;
};

// A key prefix seen in the monitor's round trips, with its traffic over all time.
struct DiscoveredKeyPrefix {
    QString prefix;
    QString provider;
    qint64 requestCount = 0;
    double totalCost = 0;

    bool operator==(const DiscoveredKeyPrefix&) const = default;
};

// Daily spend budgets in budget_config. Main thread only. Never throws: a failed read gives an
// empty result, a failed write is logged.
class BudgetService
{
public:
    explicit BudgetService(DatabaseManager& db, const Clock& clock = Clock::system()) : m_db(db), m_clock(clock) {}

    static BudgetService& shared();

    std::vector<BudgetEntry> fetchAll();
    std::optional<double> globalBudget();
    // The writes return whether the database took them (a failure is also logged).
    bool setGlobalBudget(double amount);
    bool setKeyBudget(double amount, const QString& keyPrefix);
    bool deleteBudget(const QString& keyPattern);
    std::vector<DiscoveredKeyPrefix> discoveredKeyPrefixes();

private:
    DatabaseManager& m_db;
    const Clock& m_clock;
};
