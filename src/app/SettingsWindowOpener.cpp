#include "SettingsWindowOpener.h"

#include "AppEvents.h"

SettingsWindowOpener::SettingsWindowOpener(QObject* parent)
    : QObject(parent)
{
    AppEvents::shared().observe(AppEvents::openSettings, this, [this] { m_controller.open(); });
}
