#pragma once

#include <QString>

// The fixed texts of the Claude Code status line, built into the program from
// resources/statusline/ so an installation can never miss them.
namespace StatuslineScripts {

const QString& statuslineCommand();   // statusline-command.sh
const QString& fetcherTemplate();     // fetch-claude-usage.sh with @SESSION_KEY@, @ORGANIZATION_ID@, @BASE_URL@
const QString& placeholderFetcher();  // the fetcher without a key

} // namespace StatuslineScripts
