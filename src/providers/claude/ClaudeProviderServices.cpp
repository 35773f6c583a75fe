#include "ClaudeProviderServices.h"

#include "ClaudeCodeSyncService.h"
#include "StatuslineService.h"

void installClaudeProviderServices()
{
    ClaudeCodeCredentialSync::install(&ClaudeCodeSyncService::shared());
    StatuslineControl::install(&StatuslineService::shared());
}
