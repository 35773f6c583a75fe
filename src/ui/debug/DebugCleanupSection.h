#pragma once

#include "DebugServices.h"

class QWidget;

// The Init tab's "Legacy Artifact Cleanup" card: plan, preview sheet, run with its log, and the
// summary.
QWidget* makeLegacyCleanupSection(const DebugServices& services, QWidget* parent);
