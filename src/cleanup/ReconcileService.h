#pragma once

#include "ReconcileAction.h"
#include "ReconcilePlan.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using ReconcileSweeps = std::vector<std::shared_ptr<ReconcileSweep>>;
using ReconcileLogger = std::function<void(const QString& line)>;
using ReconcileProgress = std::function<void(const ReconcileResult&)>;

// Makes a cleanup plan from its sweeps and runs it: selected items sweep by sweep, ordinary
// items before gates, one at a time on the main thread, one line per sweep and per item to
// the logger. A running plan holds its own copies of the sweeps and logger, so the service may
// go before its run ends.
class ReconcileService
{
public:
    explicit ReconcileService(ReconcileSweeps sweeps, ReconcileLogger logger = defaultLogger());

    // The standard nine: the eight legacy sweeps, then the prototype-collector sweep. Fresh on
    // every call.
    static ReconcileSweeps defaultSweeps();
    // Each line to LoggingService::shared() with the default type.
    static ReconcileLogger defaultLogger();

    // Asks every sweep in turn; writes no line.
    QCoro::Task<ReconcilePlan> plan() const;
    // One result per sweep, in sweep order. No selection = every item selected.
    QCoro::Task<QList<ReconcileResult>> run(ReconcilePlan plan, std::optional<ReconcileSelection> selection = std::nullopt,
                                            ReconcileProgress onProgress = {}) const;
    // Plans and runs with every item selected.
    QCoro::Task<QList<ReconcileResult>> run(ReconcileProgress onProgress = {}) const;

    // "[TAG] <sweepID>: <detail> — <description>".
    static QString formatLine(const QString& sweepID, const ReconcileAction& action);
    // "kept — N item(s) it identifies were not removed".
    static QString gateKeptReason(int count);

    const ReconcileSweeps& sweeps() const { return m_sweeps; }

private:
    ReconcileSweeps m_sweeps;
    ReconcileLogger m_logger;
};
