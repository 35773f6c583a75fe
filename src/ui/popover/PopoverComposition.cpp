#include "PopoverComposition.h"

#include "MenuBarManager.h"
#include "PopoverContentView.h"
#include "PopoverHost.h"

void installPopoverContent()
{
    PopoverHost::setContentFactory([](MenuBarManager& hub, std::function<void()> onRefresh, std::function<void()> onPreferences) {
        auto* model = new PopoverViewModel(PopoverViewModel::Sources::standard(hub), std::move(onRefresh), std::move(onPreferences));
        return new PopoverContentView(model);
    });
}
