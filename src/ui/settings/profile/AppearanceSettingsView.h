#pragma once

#include "MenuBarIconConfiguration.h"

#include <QObject>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class MetricIconCard;
class ProfileManager;
class QVBoxLayout;
class SettingToggle;

// The working copy of the active profile's menu-bar icon configuration. Each change saves the
// whole copy into the active profile and announces it once.
class AppearanceSettingsModel : public QObject
{
    Q_OBJECT
public:
    enum class Flag { monochromeMode, showIconNames, showRemainingPercentage, showTimeMarker, usePaceColoring };

    explicit AppearanceSettingsModel(ProfileManager& manager, QObject* parent = nullptr);

    const MenuBarIconConfiguration& configuration() const { return m_configuration; }
    bool isMultiMode() const;
    bool allMetricsOff() const;
    static bool flag(const MenuBarIconConfiguration& c, Flag flag);
    void setFlag(Flag flag, bool value);
    // The first entry of each type, in the order session, week, api, localSpend.
    QList<std::pair<MenuBarMetricType, int>> metricCards() const;
    MetricIconConfig metric(int index) const { return m_configuration.metrics.value(index); }
    void setMetric(int index, const MetricIconConfig& config);

    // Loads the active profile's configuration (none active: the copy stays).
    void load();
    // Saves only into a profile that exists; posts and logs only then.
    void saveConfiguration();
    void disableMultiProfile();

Q_SIGNALS:
    void configurationChanged();

private:
    ProfileManager& m_manager;
    MenuBarIconConfiguration m_configuration;
    std::optional<QUuid> m_loadedId;
};

class MultiProfileModeWarningCard : public QWidget
{
    Q_OBJECT
public:
    explicit MultiProfileModeWarningCard(std::function<void()> onDisableMultiProfile, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class AppearanceSettingsView : public QWidget
{
    Q_OBJECT
public:
    explicit AppearanceSettingsView(QWidget* parent = nullptr);
    explicit AppearanceSettingsView(ProfileManager& manager, QWidget* parent = nullptr);

    AppearanceSettingsModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void rebuildMetricCards();

    ProfileManager& m_manager;
    AppearanceSettingsModel* m_model;
    QWidget* m_warning = nullptr;
    QWidget* m_globalCard = nullptr;
    QWidget* m_metricsCard = nullptr;
    QWidget* m_banner = nullptr;
    QVBoxLayout* m_metricCards = nullptr;
    QList<SettingToggle*> m_toggles;
    QList<MetricIconCard*> m_cards;
    QList<std::pair<MenuBarMetricType, int>> m_cardLayout;
    std::optional<QUuid> m_shownActiveId;
};
