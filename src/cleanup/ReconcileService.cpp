#include "ReconcileService.h"

#include "LegacyArtifactSweeps.h"
#include "LoggingService.h"
#include "PrototypeJSCollectorSweep.h"

#include <QHash>

namespace {

const QString kDash = QStringLiteral(" \u2014 ");
const QString kSweepTag = QStringLiteral("[SWEEP]     ");

QCoro::Task<ReconcilePlan> makePlan(ReconcileSweeps sweeps)
{
    QList<ReconcilePlanItem> items;
    for (const auto& sweep : sweeps) {
        const QString sweepID = sweep->id();
        const QList<PendingReconcileAction> found = co_await sweep->detect();
        for (const auto& pending : found)
            items << ReconcilePlanItem{QUuid::createUuid(), sweepID, pending};
    }
    co_return ReconcilePlan(std::move(items));
}

QCoro::Task<QList<ReconcileResult>> runPlan(ReconcileSweeps sweeps, ReconcileLogger logger, ReconcilePlan plan,
                                            std::optional<ReconcileSelection> chosen, ReconcileProgress onProgress)
{
    const ReconcileSelection selection = chosen ? *chosen : plan.allSelected();
    const auto write = [&logger](const QString& line) {
        if (logger)
            logger(line);
    };
    QList<ReconcileResult> results;
    for (const auto& sweep : sweeps) {
        const QString sweepID = sweep->id();
        QList<ReconcilePlanItem> items;
        for (const auto& item : plan.items())
            if (item.sweepID == sweepID)
                items << item;

        ReconcileResult result{sweepID, !items.isEmpty(), {}};
        if (items.isEmpty()) {
            write(kSweepTag + sweep->displayName() + kDash + QStringLiteral("nothing detected"));
        } else {
            QHash<QString, ReconcileActionStatus> outcomes;
            for (const auto& item : ReconcilePlan::executionOrder(items)) {
                ReconcileActionStatus status;
                if (!selection.contains(item.id)) {
                    status = ReconcileActionStatus::skipped(ReconcileActionStatus::kUserDeclined);
                } else {
                    int heldBack = 0;
                    if (item.isGate()) {
                        for (const auto& gated : item.gatedDescriptions()) {
                            const auto found = outcomes.constFind(gated);
                            if (found != outcomes.cend()
                                && (found->kind == ReconcileActionStatus::Case::skipped
                                    || found->kind == ReconcileActionStatus::Case::failed))
                                ++heldBack;
                        }
                    }
                    if (heldBack > 0)
                        status = ReconcileActionStatus::skipped(ReconcileService::gateKeptReason(heldBack));
                    else
                        status = co_await item.pending.resolve();
                }
                outcomes.insert(item.description(), status);
                result.actions << ReconcileAction{item.description(), status};
            }
            write(kSweepTag + sweep->displayName() + kDash + QString::number(result.actions.size())
                  + QStringLiteral(" item(s)"));
            for (const auto& action : result.actions)
                write(ReconcileService::formatLine(sweepID, action));
        }
        if (onProgress)
            onProgress(result);
        results << result;
    }
    co_return results;
}

QCoro::Task<QList<ReconcileResult>> planAndRun(ReconcileSweeps sweeps, ReconcileLogger logger, ReconcileProgress onProgress)
{
    ReconcilePlan plan = co_await makePlan(sweeps);
    co_return co_await runPlan(std::move(sweeps), std::move(logger), std::move(plan), std::nullopt, std::move(onProgress));
}

} // namespace

ReconcileService::ReconcileService(ReconcileSweeps sweeps, ReconcileLogger logger)
    : m_sweeps(std::move(sweeps))
    , m_logger(std::move(logger))
{
}

ReconcileLogger ReconcileService::defaultLogger()
{
    return [](const QString& line) { LoggingService::shared().log(line); };
}

QCoro::Task<ReconcilePlan> ReconcileService::plan() const { return makePlan(m_sweeps); }

QCoro::Task<QList<ReconcileResult>> ReconcileService::run(ReconcilePlan plan, std::optional<ReconcileSelection> selection,
                                                          ReconcileProgress onProgress) const
{
    return runPlan(m_sweeps, m_logger, std::move(plan), std::move(selection), std::move(onProgress));
}

QCoro::Task<QList<ReconcileResult>> ReconcileService::run(ReconcileProgress onProgress) const
{
    return planAndRun(m_sweeps, m_logger, std::move(onProgress));
}

QString ReconcileService::gateKeptReason(int count)
{
    return QStringLiteral("kept \u2014 ") + QString::number(count) + QStringLiteral(" item(s) it identifies were not removed");
}

QString ReconcileService::formatLine(const QString& sweepID, const ReconcileAction& action)
{
    QString tag;
    QString detail;
    const auto& s = action.status;
    switch (s.kind) {
    case ReconcileActionStatus::Case::removed:
        tag = QStringLiteral("SUCCEEDED");
        detail = QStringLiteral("removed");
        break;
    case ReconcileActionStatus::Case::backedUp:
        tag = QStringLiteral("SUCCEEDED");
        detail = QStringLiteral("edited (backup: ") + s.backup.fileName() + u')';
        break;
    case ReconcileActionStatus::Case::skipped:
        tag = s.isDeclined() ? QStringLiteral("DECLINED") : QStringLiteral("SKIPPED");
        detail = s.reason;
        break;
    case ReconcileActionStatus::Case::failed:
        tag = QStringLiteral("FAILED");
        detail = s.message;
        break;
    }
    return u'[' + tag + QStringLiteral("] ") + sweepID + QStringLiteral(": ") + detail + kDash + action.description;
}

ReconcileSweeps ReconcileService::defaultSweeps()
{
    ReconcileSweeps sweeps = LegacyArtifactSweeps::all();
    sweeps.push_back(std::make_shared<PrototypeJSCollectorSweep>());
    return sweeps;
}
