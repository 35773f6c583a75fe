#include "UpdatesSettingsModel.h"

#include "BuildInfo.h"
#include "Clock.h"
#include "UpdateManager.h"

UpdatesSettingsModel::UpdatesSettingsModel(QObject* parent)
    : UpdatesSettingsModel(UpdateManager::shared(), {BuildInfo::version(), BuildInfo::buildNumber(), {}}, parent)
{
}

UpdatesSettingsModel::UpdatesSettingsModel(UpdateManager& manager, Inputs inputs, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_inputs(std::move(inputs))
{
    if (!m_inputs.now)
        m_inputs.now = [] { return Clock::system().now(); };
    connect(&m_manager, &UpdateManager::canCheckForUpdatesChanged, this, &UpdatesSettingsModel::changed);
}

QString UpdatesSettingsModel::versionText() const
{
    const bool noVersion = m_inputs.version.isEmpty() || m_inputs.version == QLatin1String("unknown");
    const bool noBuild = m_inputs.buildNumber.isEmpty() || m_inputs.buildNumber == QLatin1String("unknown");
    //% "v%1 (%2)"
    return qtTrId("updates.version_value")
        .arg(noVersion ? //% "Unknown"
                         qtTrId("updates.version_unknown") : m_inputs.version, noBuild ? QStringLiteral("1") : m_inputs.buildNumber);
}

QString UpdatesSettingsModel::relativeAgo(const QDateTime& then, const QDateTime& now)
{
    const qint64 s = std::max<qint64>(0, then.secsTo(now));
    if (s >= 365 * 86400)
        //% "%n year(s) ago"
        return qtTrId("updates.ago_years", int(s / (365 * 86400)));
    if (s >= 30 * 86400)
        //% "%n month(s) ago"
        return qtTrId("updates.ago_months", int(s / (30 * 86400)));
    if (s >= 7 * 86400)
        //% "%n week(s) ago"
        return qtTrId("updates.ago_weeks", int(s / (7 * 86400)));
    if (s >= 86400)
        //% "%n day(s) ago"
        return qtTrId("updates.ago_days", int(s / 86400));
    if (s >= 3600)
        //% "%n hour(s) ago"
        return qtTrId("updates.ago_hours", int(s / 3600));
    if (s >= 60)
        //% "%n minute(s) ago"
        return qtTrId("updates.ago_minutes", int(s / 60));
    //% "%n second(s) ago"
    return qtTrId("updates.ago_seconds", int(s));
}

QString UpdatesSettingsModel::lastCheckDescription() const
{
    if (const auto last = m_manager.lastUpdateCheckDate())
        return relativeAgo(*last, m_inputs.now());
    //% "Never"
    return qtTrId("settings.updates.never_checked");
}

bool UpdatesSettingsModel::checksAllowed() const { return m_manager.policyAllowsChecks(); }

bool UpdatesSettingsModel::isAutoCheckLocked() const { return m_manager.isAutomaticCheckForced() || !checksAllowed(); }

void UpdatesSettingsModel::setAutoCheckEnabled(bool enabled)
{
    if (enabled == m_autoCheckEnabled)
        return;
    m_autoCheckEnabled = enabled;
    m_manager.setAutomaticallyChecksForUpdates(enabled);
    Q_EMIT changed();
}

void UpdatesSettingsModel::appear() { setAutoCheckEnabled(m_manager.automaticallyChecksForUpdates()); }

bool UpdatesSettingsModel::canCheckNow() const { return checksAllowed() && m_manager.canCheckForUpdates(); }

void UpdatesSettingsModel::checkNow()
{
    if (canCheckNow())
        m_manager.checkForUpdates();
}

QString UpdatesSettingsModel::tooltip() const
{
    return checksAllowed() ? QString() : //% "Updates are managed by your organization."
                                         qtTrId("updates.managed_tooltip");
}

QString UpdatesSettingsModel::explanation() const
{
    if (checksAllowed())
        //% "Periodically check for new versions in the background. You can still use \"Check for Updates\" below to check manually at any time."
        return qtTrId("updates.auto_check_explanation");
    //% "Your organization has turned off update checks. Updates are installed centrally by IT."
    return qtTrId("updates.checks_off_explanation");
}

