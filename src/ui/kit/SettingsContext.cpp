#include "SettingsContext.h"

#include "PreferenceStore.h"
#include "ProfileManager.h"
#include "SecretService.h"

#include <QCoreApplication>
#include <QMetaObject>

SettingsContext SettingsContext::standard()
{
    SettingsContext c;
    c.profileManager = &ProfileManager::shared();
    c.secretStore = &SecretService::store();
    c.preferences = &PreferenceStore::shared();
    c.quit = [] { QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection); };
    return c;
}
