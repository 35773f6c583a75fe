#include "HubSeam.h"

#include "InstalledService.h"
#include "MenuBarStandIn.h"

namespace {

class HubStandIn final : public HubSeam
{
public:
    std::unique_ptr<MenuBarManaging> makeMenuBarManager() override { return std::make_unique<MenuBarStandIn>(); }
    void ensureUpdateManager() override {}
    void requestNotificationPermissions(std::function<void(const QString&)>) override {}
};

} // namespace

HubSeam& HubSeam::shared() { return installedServiceOrStandIn<HubSeam, HubStandIn>(); }

void HubSeam::install(HubSeam* seam) { installedService<HubSeam>().store(seam); }
