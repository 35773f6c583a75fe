#include "MenuBarComposition.h"

#include "LegacySettings.h"
#include "ProfileManager.h"
#include "StatusBarUIManager.h"
#include "TrayHost.h"

std::unique_ptr<MenuBarManager> makeMenuBarManager(MenuBarManager::Services services, PopoverContentFactory content, TrayHost* trayHost)
{
    TrayHost* host = trayHost ? trayHost : &TrayHost::system();
    ProfileManager* profiles = services.profileManager;
    const Clock* clock = services.clock;
    Scheduler* scheduler = services.scheduler;
    services.makeStatusBarUI = [host, profiles, clock, scheduler] {
        StatusBarUIManager::Collaborators c;
        c.host = host;
        c.clock = clock;
        c.scheduler = scheduler;
        c.globalIconConfiguration = [] { return DataStore::shared().loadMenuBarIconConfiguration(); };
        c.activeProfile = [profiles] { return profiles->activeProfile(); };
        return std::make_unique<StatusBarUIManager>(std::move(c));
    };
    services.makeWindows = [content = std::move(content)](MenuBarManager& manager) { return std::make_unique<PopoverHost>(manager, content); };
    if (!services.screenCount)
        services.screenCount = [host] { return host->screenCount(); };
    return std::make_unique<MenuBarManager>(std::move(services));
}
