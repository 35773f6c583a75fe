#include "LocalSpendRefresher.h"

#include "BudgetService.h"
#include "StorageLog.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <mutex>

bool LocalSpendFigures::operator==(const LocalSpendFigures& other) const
{
    const auto sameVendor = [](const VendorSpend& a, const VendorSpend& b) {
        return a.vendor == b.vendor && a.periodLabel == b.periodLabel && a.totalCostUsd == b.totalCostUsd
               && a.totalRequests == b.totalRequests && a.totalInputTokens == b.totalInputTokens
               && a.totalOutputTokens == b.totalOutputTokens && a.totalCacheReadTokens == b.totalCacheReadTokens
               && a.models.size() == b.models.size();
    };
    return today == other.today && apiKeys == other.apiKeys && subscriptions == other.subscriptions
           && std::equal(vendors.begin(), vendors.end(), other.vendors.begin(), other.vendors.end(), sameVendor);
}

// The worker's side: its own services (used by one job at a time) and the state it shares with
// the main thread.
struct LocalSpendRefresher::Worker {
    Worker(DatabaseManager& db, LocalSpendSummaries* summaries, const Clock& clock, const TimeZoneSource& timeZone)
        : db(db)
        , summaries(summaries)
        , budgets(db, clock)
        , fromSummaries(db, budgets, clock, timeZone, summaries)
        , fromStatements(db, budgets, clock, timeZone, nullptr)
    {
        fromSummaries.setReading(LocalTelemetryService::Reading::summariesOnly);
    }

    DatabaseManager& db;
    LocalSpendSummaries* summaries;
    BudgetService budgets;
    LocalTelemetryService fromSummaries;
    LocalTelemetryService fromStatements;
    bool published = false; // worker only

    std::mutex mutex;
    std::condition_variable done;
    bool queued = false;
    bool running = false;
    bool stopping = false;
    bool waitingForOpen = false;

    // The four figures in the menu bar's order; `notCovered` is set (and the rest skipped) when
    // the summaries do not serve a bound.
    static LocalSpendFigures read(LocalTelemetryService& service, bool* notCovered)
    {
        LocalSpendFigures figures;
        const auto skip = [&] { return notCovered && (*notCovered = *notCovered || service.lastNotCovered()); };
        figures.today = service.fetchTodayUsage();
        if (skip())
            return figures;
        figures.apiKeys = service.fetchMonthApiKeySpend();
        if (skip())
            return figures;
        figures.subscriptions = service.fetchMonthSubscriptionSpend();
        if (skip())
            return figures;
        figures.vendors = service.fetchTodayUsageByVendor();
        skip();
        return figures;
    }
};

LocalSpendRefresher::LocalSpendRefresher(DatabaseManager& db, LocalSpendSummaries* summaries, const Clock& clock,
                                         TimeZoneSource timeZone, Executor executor, QObject* parent)
    : QObject(parent)
    , m_db(db)
    , m_executor(std::move(executor))
    , m_worker(std::make_shared<Worker>(db, summaries, clock, timeZone))
{
    m_openObserver = m_db.addOpenObserver([worker = m_worker, self = this] {
        bool wanted = false;
        {
            std::lock_guard guard(worker->mutex);
            wanted = std::exchange(worker->waitingForOpen, false) && !worker->stopping;
        }
        if (wanted)
            QMetaObject::invokeMethod(self, [self] { self->refresh(); }, Qt::QueuedConnection);
    });
}

LocalSpendRefresher::~LocalSpendRefresher()
{
    m_db.removeOpenObserver(m_openObserver);
    std::unique_lock guard(m_worker->mutex);
    m_worker->stopping = true;
    m_worker->done.wait(guard, [this] { return !m_worker->running; });
}

LocalSpendRefresher& LocalSpendRefresher::shared()
{
    static LocalSpendRefresher* instance = [] {
        auto* refresher = new LocalSpendRefresher(DatabaseManager::shared(), &LocalSpendSummaries::shared());
        // Queued reads do nothing once the program is ending.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, refresher, [worker = refresher->m_worker] {
                std::lock_guard guard(worker->mutex);
                worker->stopping = true;
            });
        return refresher;
    }();
    return *instance;
}

void LocalSpendRefresher::refresh()
{
    {
        std::lock_guard guard(m_worker->mutex);
        if (m_worker->stopping || m_worker->queued)
            return;
        m_worker->queued = true;
    }
    schedule();
}

void LocalSpendRefresher::schedule()
{
    LocalSpendRefresher* self = this; // alive while a job runs: the destructor waits for it
    auto job = [worker = m_worker, self] {
        {
            std::lock_guard guard(worker->mutex);
            worker->queued = false;
            if (worker->stopping)
                return;
            worker->running = true;
        }
        const auto post = [self](auto work) { QMetaObject::invokeMethod(self, std::move(work), Qt::QueuedConnection); };
        try {
            if (!worker->db.isOpen()) {
                // Nothing to read yet, and nothing to report: the open brings the refresh back.
                std::lock_guard guard(worker->mutex);
                worker->waitingForOpen = true;
            } else {
                bool notCovered = false;
                LocalSpendFigures figures = Worker::read(worker->fromSummaries, &notCovered);
                if (notCovered) {
                    post([self] { self->setUpdating(true); });
                    if (!worker->published) {
                        const LocalSpendFigures meanwhile = Worker::read(worker->fromStatements, nullptr);
                        post([self, meanwhile] { self->publish(meanwhile); });
                        worker->published = true;
                    }
                    if (worker->summaries)
                        worker->summaries->update(worker->fromSummaries.summaryPeriod());
                    notCovered = false;
                    figures = Worker::read(worker->fromSummaries, &notCovered);
                    if (notCovered)
                        figures = Worker::read(worker->fromStatements, nullptr);
                }
                post([self, figures] { self->publish(figures); });
                worker->published = true;
            }
        } catch (const std::exception& e) {
            StorageLog::logError(QStringLiteral("LocalSpendRefresher: refresh failed"), e);
        } catch (...) {
            StorageLog::logError(QStringLiteral("LocalSpendRefresher: refresh failed"), QStringLiteral("unknown error"));
        }
        post([self] { self->setUpdating(false); });
        std::lock_guard guard(worker->mutex);
        worker->running = false;
        worker->done.notify_all();
    };
    if (m_executor)
        m_executor(std::move(job));
    else
        m_db.queue().start(std::move(job));
}

void LocalSpendRefresher::publish(const LocalSpendFigures& figures)
{
    m_figures = figures;
    Q_EMIT figuresChanged(figures);
}

void LocalSpendRefresher::setUpdating(bool updating)
{
    if (m_updating == updating)
        return;
    m_updating = updating;
    Q_EMIT updatingChanged(updating);
}
