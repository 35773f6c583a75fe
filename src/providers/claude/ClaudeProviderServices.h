#pragma once

// Hands the settings layer the Claude provider's services it reaches through its seams: the
// Claude Code credential sync and the status-line control, so profile switches re-sync the
// tool's login and refresh the status line. Call at start, before ProfileManager::shared()
// is first used.
void installClaudeProviderServices();
