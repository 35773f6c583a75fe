#include "AppGroupStore.h"

#include "AppPaths.h"
#include "IniPreferenceStore.h"

#include <QMutex>

#include <map>
#include <memory>

PreferenceStore* AppGroupStore::shared()
{
    // One store per file, so tests that move the XDG folders get their own.
    static QMutex mutex;
    static std::map<QString, std::unique_ptr<IniPreferenceStore>> stores;
    const QString path = AppPaths::appGroupFile();
    QMutexLocker lock(&mutex);
    auto& slot = stores[path];
    if (!slot)
        slot = std::make_unique<IniPreferenceStore>(path);
    return slot->isUsable() ? slot.get() : nullptr;
}
