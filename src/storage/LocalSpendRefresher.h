#pragma once

#include "DatabaseManager.h"
#include "LocalSpendSummaries.h"
#include "LocalTelemetryService.h"

#include "Clock.h"
#include "LocalSpendUsage.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the menu bar shows of the local spend: today's usage, this month's spend per API key and
// through subscriptions, and today's spend per vendor.
struct LocalSpendFigures {
    LocalSpendUsage today;
    ApiKeyMonthlySpend apiKeys;
    SubscriptionMonthlySpend subscriptions;
    std::vector<VendorSpend> vendors;

    // As the records compare: their totals (and each vendor's name).
    bool operator==(const LocalSpendFigures& other) const;
};

// Reads the local spend figures away from the main thread. refresh() returns at once; the work
// runs on a worker (by default the database's serial queue, where the summaries' background work
// also runs), and the main thread only receives finished figures (figuresChanged()).
//
// A read that the day summaries cover takes a few milliseconds. When they must first be built
// (after an upgrade, a change of time zone, a new month) or brought up to date over a long
// backlog, the refresher says it is updating, keeps what it published last (the plain statements'
// figures, read on the worker, when it has published nothing yet), builds the summaries on the
// worker and then publishes their figures. Before the database is open it reads nothing and
// reports nothing; a refresh asked for meanwhile runs once it opens.
class LocalSpendRefresher : public QObject
{
    Q_OBJECT
public:
    using Executor = std::function<void(std::function<void()>)>;
    using TimeZoneSource = LocalTelemetryService::TimeZoneSource;

    LocalSpendRefresher(DatabaseManager& db, LocalSpendSummaries* summaries, const Clock& clock = Clock::system(),
                        TimeZoneSource timeZone = [] { return QTimeZone::systemTimeZone(); }, Executor executor = {},
                        QObject* parent = nullptr);
    // Waits for a read that is running; one that is only queued does nothing.
    ~LocalSpendRefresher() override;

    static LocalSpendRefresher& shared();

    // Main thread. Asks for fresh figures; requests made while a read waits to run join it.
    void refresh();
    bool isUpdating() const { return m_updating; }
    const std::optional<LocalSpendFigures>& figures() const { return m_figures; }

Q_SIGNALS:
    void figuresChanged(const LocalSpendFigures& figures);
    void updatingChanged(bool updating);

private:
    struct Worker;

    void schedule();
    void publish(const LocalSpendFigures& figures);
    void setUpdating(bool updating);

    DatabaseManager& m_db;
    Executor m_executor;
    std::shared_ptr<Worker> m_worker;
    int m_openObserver = 0;
    bool m_updating = false;
    std::optional<LocalSpendFigures> m_figures;
};
