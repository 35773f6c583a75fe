#pragma once

#include "MenuBarIconConfiguration.h"

#include <QObject>
#include <QUuid>
#include <QWidget>

class ProfileManager;
class SharedDataStore;
class QVBoxLayout;
class SegmentedPicker;
class SettingToggle;

// The multi-profile display and auto-switch cards' actions. The cards keep no state: each
// reads the manager (or the preference) when drawn, and every change is the manager call
// followed by "displayModeChanged" in the same step.
class MultiProfileSettingsModel : public QObject
{
    Q_OBJECT
public:
    enum class Option { showWeek, showProfileLabel, useSystemColor, showTimeMarker, usePaceColoring };

    MultiProfileSettingsModel(ProfileManager& manager, SharedDataStore& store, QObject* parent = nullptr);

    ProfileManager& manager() const { return m_manager; }
    bool isMultiMode() const;
    void setMultiMode(bool on);
    int selectedCount() const;
    // Exactly one profile selected: the warning line shows.
    bool showsAtLeastOneWarning() const { return selectedCount() == 1; }
    // The last selected profile cannot be deselected; false when refused.
    bool toggleSelection(const QUuid& id);
    void setIconStyle(MultiProfileIconStyle style);
    static bool option(const MultiProfileDisplayConfig& config, Option option);
    void setOption(Option option, bool value);

    bool autoSwitchEnabled() const;
    void setAutoSwitchEnabled(bool on);

private:
    void postDisplayModeChanged();

    ProfileManager& m_manager;
    SharedDataStore& m_store;
};

class MultiProfileDisplayCard : public QWidget
{
    Q_OBJECT
public:
    MultiProfileDisplayCard(MultiProfileSettingsModel* model, QWidget* parent = nullptr);
    void refresh();

private:
    void rebuildSelection();

    MultiProfileSettingsModel* m_model;
    SettingToggle* m_modeToggle = nullptr;
    QWidget* m_multiPart = nullptr;
    QVBoxLayout* m_selectionRows = nullptr;
    QWidget* m_warning = nullptr;
    SegmentedPicker* m_style = nullptr;
    QList<SettingToggle*> m_options;
};

class AutoSwitchCard : public QWidget
{
    Q_OBJECT
public:
    AutoSwitchCard(MultiProfileSettingsModel* model, QWidget* parent = nullptr);
};
