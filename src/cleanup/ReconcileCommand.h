#pragma once

#include "ReconcileService.h"

#include <QCoroTask>

// The headless cleanup behind "--clean-stale-artifacts": finds everything, acts on all of it,
// then writes one "sl: " line per item to standard error. 1 when an item failed, else 0.
namespace ReconcileCommand {

QCoro::Task<int> run();
// The same over given sweeps and a given line sink (tests).
QCoro::Task<int> run(ReconcileSweeps sweeps, std::function<void(const QString&)> writeLine);

// "<sweepID>: <description> — <case text>"
QString line(const QString& sweepID, const ReconcileAction& action);

} // namespace ReconcileCommand
