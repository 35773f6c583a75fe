#pragma once

#include "DebugServices.h"

class QWidget;

// The Init tab's "Legacy Artifact Cleanup" card: plan, preview sheet, run with its log, and the
// summary. Builds without the cleanup service get a card that says cleanup is unavailable.
QWidget* makeLegacyCleanupSection(const DebugServices& services, QWidget* parent);
