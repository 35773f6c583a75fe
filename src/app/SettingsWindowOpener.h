#pragma once

#include "SettingsWindow.h"

#include <QObject>

// Opens the settings window on each "openSettings" notification (an alert's "Open Settings",
// the menu bar). Until the menu-bar hub owns the window, this is the one caller.
class SettingsWindowOpener : public QObject
{
    Q_OBJECT
public:
    explicit SettingsWindowOpener(QObject* parent = nullptr);
    SettingsWindowController& controller() { return m_controller; }

private:
    SettingsWindowController m_controller;
};
