#pragma once

#include "SettingsSection.h"

class QWidget;

// The page switch of the settings window: one page per section, each built with no
// arguments. The caller owns the page.
namespace SettingsPages {
QWidget* makePage(SettingsSection section);
}
