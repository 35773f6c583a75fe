#include "StorageServices.h"

#include "ApplicationRepositories.h"
#include "DatabaseManager.h"
#include "UsageHistoryService.h"

#include "ProfileServices.h"

void installStorageServices()
{
    IdentityDatabase::installActiveIdentityWriterFactory(
        [] { return std::make_unique<ActiveProfileIdentityRepository>(DatabaseManager::shared()); });
    UsageHistoryEraser::install(&UsageHistoryService::shared());
}
