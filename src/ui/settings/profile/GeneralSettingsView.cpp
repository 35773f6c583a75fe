#include "GeneralSettingsView.h"

#include "BudgetService.h"
#include "DailyBudgetCard.h"
#include "DesignTokens.h"
#include "ProfilePageWidgets.h"
#include "NotificationControls.h"
#include "NotificationManager.h"
#include "ProfileManager.h"
#include "SettingToggle.h"
#include "SettingsComponents.h"
#include "ToggleSwitch.h"
#include "AppPageSupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHBoxLayout>
#include <QPointer>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

void BusNotificationPermission::checkAuthorised(QObject* context, std::function<void(bool)> done)
{
    if (!m_bus.isConnected()) {
        QPointer<QObject> guard(context);
        QMetaObject::invokeMethod(
            context, [guard, done] { if (guard) done(false); }, Qt::QueuedConnection);
        return;
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                             QStringLiteral("/org/freedesktop/Notifications"),
                                                             QStringLiteral("org.freedesktop.Notifications"),
                                                             QStringLiteral("GetServerInformation"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 5000), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, done] {
        watcher->deleteLater();
        done(!watcher->isError());
    });
}

NotificationPermission& NotificationPermission::shared()
{
    static BusNotificationPermission permission(QDBusConnection::sessionBus());
    return permission;
}

GeneralSettingsModel::GeneralSettingsModel(ProfileManager& manager, NotificationPermission& permission,
                                           std::function<void()> sendEnabledAlert, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_permission(permission)
    , m_sendEnabledAlert(std::move(sendEnabledAlert))
{
}

const std::optional<Profile>& GeneralSettingsModel::activeProfile() const { return m_manager.activeProfile(); }

int GeneralSettingsModel::refreshSeconds(double interval)
{
    if (!std::isfinite(interval))
        return 0;
    return int(std::trunc(std::clamp(interval, -2e9, 2e9)));
}

int GeneralSettingsModel::sliderSeconds(double interval)
{
    if (!std::isfinite(interval))
        return 10;
    return int(std::clamp(std::round(interval / 10.0) * 10.0, 10.0, 300.0));
}

void GeneralSettingsModel::setRefreshInterval(double seconds)
{
    if (const auto& p = m_manager.activeProfile())
        m_manager.updateRefreshInterval(seconds, p->id);
}

void GeneralSettingsModel::setAutoStartSessionEnabled(bool on)
{
    if (const auto& p = m_manager.activeProfile())
        m_manager.updateAutoStartSessionEnabled(on, p->id);
}

void GeneralSettingsModel::changeNotifications(const std::function<void(NotificationSettings&)>& change)
{
    if (const auto& p = m_manager.activeProfile())
        m_manager.updateProfile(p->id, [&](Profile& stored) { change(stored.notificationSettings); });
}

void GeneralSettingsModel::setNotificationsEnabled(bool on)
{
    changeNotifications([on](NotificationSettings& s) { s.enabled = on; });
    if (!on)
        return;
    QPointer<GeneralSettingsModel> self(this);
    m_permission.checkAuthorised(this, [self](bool authorised) {
        if (self && authorised && self->m_sendEnabledAlert)
            self->m_sendEnabledAlert();
    });
}

void GeneralSettingsModel::setThreshold75Enabled(bool on)
{
    changeNotifications([on](NotificationSettings& s) { s.threshold75Enabled = on; });
}
void GeneralSettingsModel::setThreshold90Enabled(bool on)
{
    changeNotifications([on](NotificationSettings& s) { s.threshold90Enabled = on; });
}
void GeneralSettingsModel::setThreshold95Enabled(bool on)
{
    changeNotifications([on](NotificationSettings& s) { s.threshold95Enabled = on; });
}
void GeneralSettingsModel::setCustomThresholds(const QList<int>& thresholds)
{
    changeNotifications([&](NotificationSettings& s) { s.customThresholds = thresholds; });
}
void GeneralSettingsModel::setSoundName(const QString& name)
{
    changeNotifications([&](NotificationSettings& s) { s.soundName = name; });
}

// --- the page ----------------------------------------------------------------------------

GeneralSettingsView::Services GeneralSettingsView::Services::standard()
{
    Services s;
    s.manager = &ProfileManager::shared();
    s.budgets = &BudgetService::shared();
    s.permission = &NotificationPermission::shared();
    s.sendEnabledAlert = [] { NotificationManager::shared().sendSimpleAlert(NotificationManager::AlertType::notificationsEnabled); };
    s.sounds = &SoundLibrary::shared();
    return s;
}

GeneralSettingsView::GeneralSettingsView(QWidget* parent)
    : GeneralSettingsView(Services::standard(), parent)
{
}

GeneralSettingsView::GeneralSettingsView(const Services& services, QWidget* parent)
    : QWidget(parent)
    , m_manager(*services.manager)
    , m_model(new GeneralSettingsModel(*services.manager, *services.permission, services.sendEnabledAlert, this))
    , m_budget(new BudgetCardModel(*services.budgets, this))
{
    setObjectName(QStringLiteral("GeneralSettingsView"));
    AppPageScaffold page(this);
    QWidget* host = page.columnWidget();
    page.column()->addWidget(new SettingsPageHeader(//% "General"
                                                    qtTrId("general.title"),
                                                    //% "Refresh, sessions and notifications of the active profile"
                                                    qtTrId("general.subtitle"), host));

    m_profileCards = new QWidget(host);
    m_profileCards->setObjectName(QStringLiteral("profileCards"));
    auto* cards = new QVBoxLayout(m_profileCards);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(24);
    const auto settings = [this]() -> NotificationSettings {
        const auto& p = m_manager.activeProfile();
        return p ? p->notificationSettings : NotificationSettings();
    };

    // Refresh card.
    auto* refreshCard = new QWidget;
    auto* refreshColumn = makeCardColumn(refreshCard, 16);
    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(new SymbolView(QStringLiteral("clock"), 14, SystemColors::accent, 20, refreshCard));
    m_refreshLabel = new TokenLabel(QString(), DesignTokens::Typography::bodyMedium(), SystemColors::label, TokenLabel::Role::primary, refreshCard);
    m_refreshLabel->setObjectName(QStringLiteral("refreshLabel"));
    labelRow->addWidget(m_refreshLabel, 1);
    refreshColumn->addLayout(labelRow);
    m_slider = new QSlider(Qt::Horizontal, refreshCard);
    m_slider->setObjectName(QStringLiteral("refreshSlider"));
    m_slider->setRange(1, 30);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setTickInterval(1);
    connect(m_slider, &QSlider::valueChanged, this, [this](int step) { m_model->setRefreshInterval(step * 10.0); });
    refreshColumn->addWidget(m_slider);
    auto* range = new QHBoxLayout;
    //% "10 sec"
    range->addWidget(new TokenLabel(qtTrId("general.refresh_min"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                    TokenLabel::Role::secondary, refreshCard));
    range->addStretch(1);
    //% "5 min"
    range->addWidget(new TokenLabel(qtTrId("general.refresh_max"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                    TokenLabel::Role::secondary, refreshCard));
    refreshColumn->addLayout(range);
    cards->addWidget(new SettingsSectionCard(//% "Refresh Interval"
                                             qtTrId("general.refresh_title"),
                                             //% "How often this profile's usage is fetched"
                                             qtTrId("general.refresh_subtitle"), refreshCard, m_profileCards));

    // Auto-start card.
    auto* autostart = new QWidget;
    auto* autostartColumn = makeCardColumn(autostart, 12);
    m_autoStart = new SettingToggle(
        //% "Start sessions automatically"
        qtTrId("general.autostart_toggle"),
        //% "When a session window resets, start a new one so the next five hours begin at once."
        qtTrId("general.autostart_description"), std::nullopt,
        Binding<bool>{[this] { return m_manager.activeProfile() && m_manager.activeProfile()->autoStartSessionEnabled; },
                      [this](const bool& on) { m_model->setAutoStartSessionEnabled(on); }},
        autostart);
    m_autoStart->setObjectName(QStringLiteral("autoStartToggle"));
    autostartColumn->addWidget(m_autoStart);
    auto* requirements = new QVBoxLayout;
    requirements->setSpacing(8);
    //% "Requirements:"
    requirements->addWidget(new TokenLabel(qtTrId("Requirements:"), kitFont(11, QFont::Medium), SystemColors::secondaryLabel,
                                           TokenLabel::Role::secondary, autostart));
    //% "Claude web credentials in this profile."
    auto* requirement = new TokenLabel(qtTrId("general.autostart_requirement"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                       TokenLabel::Role::secondary, autostart);
    requirement->setWordWrap(true);
    requirements->addWidget(requirement);
    autostartColumn->addLayout(requirements);
    cards->addWidget(new SettingsSectionCard(//% "Automatic Sessions"
                                             qtTrId("general.autostart_title"),
                                             //% "Keep a session running"
                                             qtTrId("general.autostart_subtitle"), autostart, m_profileCards));

    // Notifications card.
    auto* notifications = new QWidget;
    auto* notificationColumn = makeCardColumn(notifications, 16);
    m_notifications = new SettingToggle(
        //% "Enable notifications"
        qtTrId("notifications.enable"),
        //% "Tell me when usage crosses the levels below."
        qtTrId("notifications.enable.description"), std::nullopt,
        Binding<bool>{[settings] { return settings().enabled; }, [this](const bool& on) { m_model->setNotificationsEnabled(on); }},
        notifications);
    m_notifications->setObjectName(QStringLiteral("notificationsToggle"));
    notificationColumn->addWidget(m_notifications);
    m_notificationDetails = new QWidget(notifications);
    m_notificationDetails->setObjectName(QStringLiteral("notificationDetails"));
    auto* details = new QVBoxLayout(m_notificationDetails);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(16);
    details->addWidget(makeDivider(m_notificationDetails));
    auto* levels = new QVBoxLayout;
    levels->setSpacing(12);
    //% "Alert thresholds"
    levels->addWidget(new TokenLabel(qtTrId("notifications.alert_thresholds"), kitFont(12, QFont::Medium), SystemColors::secondaryLabel,
                                     TokenLabel::Role::secondary, m_notificationDetails));
    auto* rows = new QVBoxLayout;
    rows->setSpacing(8);
    struct Level {
        const char* name;
        const char* level;
        ColorToken color;
        QString label;
        std::function<bool(const NotificationSettings&)> get;
        void (GeneralSettingsModel::*set)(bool);
    };
    const Level fixed[] = {
        {"threshold75Row", "75%", SettingsColors::usageMedium,
         //% "Warning"
         qtTrId("notifications.threshold.warning"), [](const NotificationSettings& s) { return s.threshold75Enabled; },
         &GeneralSettingsModel::setThreshold75Enabled},
        {"threshold90Row", "90%", SettingsColors::usageHigh,
         //% "High usage"
         qtTrId("notifications.threshold.high"), [](const NotificationSettings& s) { return s.threshold90Enabled; },
         &GeneralSettingsModel::setThreshold90Enabled},
        {"threshold95Row", "95%", SettingsColors::usageCritical,
         //% "Critical"
         qtTrId("notifications.threshold.critical"), [](const NotificationSettings& s) { return s.threshold95Enabled; },
         &GeneralSettingsModel::setThreshold95Enabled},
    };
    for (const auto& level : fixed) {
        auto get = level.get;
        auto set = level.set;
        auto* row = new ThresholdToggleRow(QString::fromLatin1(level.level), level.color, level.label,
                                           Binding<bool>{[settings, get] { return get(settings()); },
                                                         [this, set](const bool& on) { (m_model->*set)(on); }},
                                           m_notificationDetails);
        row->setObjectName(QString::fromLatin1(level.name));
        rows->addWidget(row);
        m_thresholds << row;
    }
    rows->addWidget(new ThresholdIndicator(QStringLiteral("0%"), SettingsColors::usageLow(),
                                           //% "Session reset"
                                           qtTrId("notifications.threshold.session_reset"), m_notificationDetails));
    levels->addLayout(rows);
    details->addLayout(levels);
    details->addWidget(makeDivider(m_notificationDetails));
    auto* custom = new QVBoxLayout;
    custom->setSpacing(12);
    //% "Custom thresholds"
    custom->addWidget(new TokenLabel(qtTrId("notifications.custom_thresholds"), kitFont(12, QFont::Medium), SystemColors::secondaryLabel,
                                     TokenLabel::Role::secondary, m_notificationDetails));
    m_custom = new CustomThresholdsEditor(Binding<QList<int>>{[settings] { return settings().customThresholds; },
                                                              [this](const QList<int>& list) { m_model->setCustomThresholds(list); }},
                                          m_notificationDetails);
    custom->addWidget(m_custom);
    details->addLayout(custom);
    details->addWidget(makeDivider(m_notificationDetails));
    m_sound = new NotificationSoundPicker(*services.sounds,
                                          Binding<QString>{[settings] { return settings().soundName; },
                                                           [this](const QString& name) { m_model->setSoundName(name); }},
                                          m_notificationDetails);
    details->addWidget(m_sound);
    notificationColumn->addWidget(m_notificationDetails);
    cards->addWidget(new SettingsSectionCard(//% "Notifications"
                                             qtTrId("general.notifications_title"),
                                             //% "Usage alerts of this profile"
                                             qtTrId("general.notifications_subtitle"), notifications, m_profileCards));
    page.column()->addWidget(m_profileCards);

    page.column()->addWidget(new DailyBudgetCard(m_budget, host));
    page.finish();

    // Every change of the active profile's record republishes it; other entries are not shown.
    connect(&m_manager, &ProfileManager::activeProfileChanged, this, &GeneralSettingsView::refresh);
    refresh();
}

void GeneralSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_budget->refreshBudgetState();
}

void GeneralSettingsView::refresh()
{
    const auto& active = m_manager.activeProfile();
    m_profileCards->setVisible(active.has_value());
    if (!active)
        return;
    //% "Refresh every %n second(s)"
    m_refreshLabel->setText(qtTrId("general.refresh_seconds", int(GeneralSettingsModel::refreshSeconds(active->refreshInterval))));
    if (!m_slider->isSliderDown()) {
        const QSignalBlocker block(m_slider);
        m_slider->setValue(GeneralSettingsModel::sliderSeconds(active->refreshInterval) / 10);
    }
    m_autoStart->toggle()->refresh();
    m_notifications->toggle()->refresh();
    m_notificationDetails->setVisible(active->notificationSettings.enabled);
    for (auto* row : m_thresholds)
        row->toggle()->refresh();
    m_custom->refresh();
    m_sound->refresh();
}
