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
        .arg(noVersion ? QStringLiteral("Unknown") : m_inputs.version, noBuild ? QStringLiteral("1") : m_inputs.buildNumber);
}

QString UpdatesSettingsModel::relativeAgo(const QDateTime& then, const QDateTime& now)
{
    const qint64 s = std::max<qint64>(0, then.secsTo(now));
    struct Unit {
        qint64 seconds;
        QString one;
        QString many;
    };
    // Largest unit first; each text is one whole form, so no translation has to guess a plural.
    const Unit units[] = {
        //% "1 year ago"
        {365 * 86400, qtTrId("updates.ago_year"),
         //% "%1 years ago"
         qtTrId("updates.ago_years")},
        //% "1 month ago"
        {30 * 86400, qtTrId("updates.ago_month"),
         //% "%1 months ago"
         qtTrId("updates.ago_months")},
        //% "1 week ago"
        {7 * 86400, qtTrId("updates.ago_week"),
         //% "%1 weeks ago"
         qtTrId("updates.ago_weeks")},
        //% "1 day ago"
        {86400, qtTrId("updates.ago_day"),
         //% "%1 days ago"
         qtTrId("updates.ago_days")},
        //% "1 hour ago"
        {3600, qtTrId("updates.ago_hour"),
         //% "%1 hours ago"
         qtTrId("updates.ago_hours")},
        //% "1 minute ago"
        {60, qtTrId("updates.ago_minute"),
         //% "%1 minutes ago"
         qtTrId("updates.ago_minutes")},
    };
    for (const Unit& u : units) {
        const qint64 n = s / u.seconds;
        if (n >= 1)
            return n == 1 ? u.one : u.many.arg(n);
    }
    if (s == 1)
        //% "1 second ago"
        return qtTrId("updates.ago_second");
    //% "%1 seconds ago"
    return qtTrId("updates.ago_seconds").arg(s);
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
    return checksAllowed() ? QString() : QStringLiteral("Updates are managed by your organization.");
}

QString UpdatesSettingsModel::explanation() const
{
    if (checksAllowed())
        //% "Periodically check for new versions in the background. You can still use \"Check for Updates\" below to check manually at any time."
        return qtTrId("updates.auto_check_explanation");
    //% "Your organization has turned off update checks. Updates are installed centrally by IT."
    return qtTrId("updates.checks_off_explanation");
}

