#include "CleanupSummaryViewModel.h"

#include "TranslatedFormat.h"

#include <QCoreApplication>

CleanupSummaryViewModel::CleanupSummaryViewModel(const QList<ReconcileResult>& results)
{
    //% "Spendlark edited your Claude Code config and kept a backup of each file it changed. If Claude Code was running at the same time and may have edited settings.json, .mcp.json, .claude.json, or CLAUDE.md concurrently, check the .bak-sl-reconcile files to confirm no data was lost."
    backupNotice = qtTrId("cleanup.summary.backupNotice");

    int areas = 0, removed = 0, failed = 0, declined = 0;
    for (const auto& result : results) {
        if (!result.detected)
            continue;
        ++areas;
        for (const auto& action : result.actions) {
            const auto& s = action.status;
            if (s.kind == ReconcileActionStatus::Case::removed || s.kind == ReconcileActionStatus::Case::backedUp)
                ++removed;
            else if (s.isFailure())
                ++failed;
            else if (s.isDeclined())
                ++declined;
            if (s.createdBackup())
                showBackupNotice = true;
        }
    }

    if (areas == 0) {
        //% "Nothing to clean up — no legacy artifacts found"
        summary = qtTrId("cleanup.summary.nothingFound");
        showResultsAffordance = false;
        return;
    }
    showResultsAffordance = true;
    if (removed == 0 && declined > 0 && failed == 0) {
        //% "Nothing removed — %n item(s) skipped at your request"
        summary = qtTrId("cleanup.summary.allDeclined", declined);
        return;
    }
    if (failed > 0) {
        //% "Removed %n item(s), %1 failed"
        summary = translatedFormat(qtTrId("cleanup.summary.removedFailed", removed), {QString::number(failed)});
    } else {
        //: %1 is the number of areas, as "%n area(s)".
        //% "Removed %n item(s) across %1"
        const QString across = qtTrId("cleanup.summary.removedAcross", removed);
        //% "%n area(s)"
        summary = translatedFormat(across, {qtTrId("cleanup.summary.areas", areas)});
    }
    if (declined > 0) {
        //% ", %1 skipped at your request"
        summary += translatedFormat(qtTrId("cleanup.summary.declinedSuffix"), {QString::number(declined)});
    }
}
