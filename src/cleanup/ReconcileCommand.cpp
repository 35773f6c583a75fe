#include "ReconcileCommand.h"

#include "StandardError.h"

namespace {

void logLine(const QString& text) { writeStandardErrorLine(QStringLiteral("sl: ") + text); }

} // namespace

namespace ReconcileCommand {

QString line(const QString& sweepID, const ReconcileAction& action)
{
    return sweepID + QStringLiteral(": ") + action.description + QStringLiteral(" \u2014 ") + action.status.caseText();
}

QCoro::Task<int> run(ReconcileSweeps sweeps, std::function<void(const QString&)> writeLine)
{
    const ReconcileService service(std::move(sweeps));
    const QList<ReconcileResult> results = co_await service.run();
    bool anyFailed = false;
    bool anyDetected = false;
    for (const auto& result : results) {
        if (!result.detected)
            continue;
        anyDetected = true;
        for (const auto& action : result.actions) {
            writeLine(line(result.sweepID, action));
            anyFailed = anyFailed || action.status.isFailure();
        }
    }
    if (!anyDetected) {
        writeLine(QStringLiteral("nothing to clean up"));
        co_return 0;
    }
    co_return anyFailed ? 1 : 0;
}

QCoro::Task<int> run() { return run(ReconcileService::defaultSweeps(), logLine); }

} // namespace ReconcileCommand
