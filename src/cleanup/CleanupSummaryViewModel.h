#pragma once

#include "ReconcileAction.h"

#include <QString>

// The one-line outcome of a cleanup run and the backup notice, as the debug page shows them
// under its cleanup controls. A pure function of the results.
struct CleanupSummaryViewModel {
    QString summary;
    bool showResultsAffordance = false; // false only when nothing was found
    bool showBackupNotice = false;      // some action edited a file and kept a backup
    QString backupNotice;

    explicit CleanupSummaryViewModel(const QList<ReconcileResult>& results = {});
    bool operator==(const CleanupSummaryViewModel&) const = default;
};
