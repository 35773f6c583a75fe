#pragma once

#include "NotificationSettings.h"
#include "Profile.h"

#include <QDBusConnection>
#include <QObject>
#include <QWidget>

#include <functional>
#include <optional>

class BudgetCardModel;
class BudgetService;
class CustomThresholdsEditor;
class NotificationSoundPicker;
class ProfileManager;
class QSlider;
class SettingToggle;
class SoundLibrary;
class ThresholdToggleRow;
class TokenLabel;

// Whether the desktop shows notifications. On Linux there is no permission to ask for: a
// notification server that answers GetServerInformation counts as authorised.
class NotificationPermission
{
public:
    virtual ~NotificationPermission() = default;
    // Calls `done` on the main thread, at most once, while `context` lives.
    virtual void checkAuthorised(QObject* context, std::function<void(bool authorised)> done) = 0;
    static NotificationPermission& shared(); // the session bus
};

class BusNotificationPermission final : public NotificationPermission
{
public:
    explicit BusNotificationPermission(QDBusConnection bus) : m_bus(std::move(bus)) {}
    void checkAuthorised(QObject* context, std::function<void(bool authorised)> done) override;

private:
    QDBusConnection m_bus;
};

// The active profile's refresh, auto-start and notification settings. Each control changes its
// one field of the stored profile by id, so nothing else the copy held is written back.
class GeneralSettingsModel : public QObject
{
    Q_OBJECT
public:
    GeneralSettingsModel(ProfileManager& manager, NotificationPermission& permission, std::function<void()> sendEnabledAlert,
                         QObject* parent = nullptr);

    const std::optional<Profile>& activeProfile() const;
    // Whole seconds of the stored interval (fraction dropped).
    static int refreshSeconds(double interval);
    // The slider's position for a stored interval: the nearest multiple of 10 in 10-300.
    static int sliderSeconds(double interval);

    void setRefreshInterval(double seconds);
    void setAutoStartSessionEnabled(bool on);
    void setNotificationsEnabled(bool on);
    void setThreshold75Enabled(bool on);
    void setThreshold90Enabled(bool on);
    void setThreshold95Enabled(bool on);
    void setCustomThresholds(const QList<int>& thresholds);
    void setSoundName(const QString& name);

private:
    void changeNotifications(const std::function<void(NotificationSettings&)>& change);

    ProfileManager& m_manager;
    NotificationPermission& m_permission;
    std::function<void()> m_sendEnabledAlert;
};

class GeneralSettingsView : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralSettingsView(QWidget* parent = nullptr);
    struct Services {
        ProfileManager* manager = nullptr;
        BudgetService* budgets = nullptr;
        NotificationPermission* permission = nullptr;
        std::function<void()> sendEnabledAlert;
        SoundLibrary* sounds = nullptr;
        static Services standard();
    };
    explicit GeneralSettingsView(const Services& services, QWidget* parent = nullptr);

    GeneralSettingsModel* model() const { return m_model; }
    BudgetCardModel* budgetModel() const { return m_budget; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    ProfileManager& m_manager;
    GeneralSettingsModel* m_model;
    BudgetCardModel* m_budget;
    QWidget* m_profileCards = nullptr;
    TokenLabel* m_refreshLabel = nullptr;
    QSlider* m_slider = nullptr;
    SettingToggle* m_autoStart = nullptr;
    SettingToggle* m_notifications = nullptr;
    QWidget* m_notificationDetails = nullptr;
    QList<ThresholdToggleRow*> m_thresholds;
    CustomThresholdsEditor* m_custom = nullptr;
    NotificationSoundPicker* m_sound = nullptr;
};
