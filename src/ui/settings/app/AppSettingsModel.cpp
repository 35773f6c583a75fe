#include "AppSettingsModel.h"

#include "DesignTokens.h"
#include "LaunchAtLoginManager.h"
#include "MonitorWatchdog.h"
#include "NetworkExtensionManager.h"
#include "ProxyManager.h"
#include "UpdatesSettingsModel.h"

#include <QCoroCore>

AppSettingsModel::Services AppSettingsModel::Services::standard()
{
    Services s;
    s.launchAtLogin = &LaunchAtLoginManager::shared();
    s.extension = &NetworkExtensionManager::shared();
    s.watchdog = &MonitorWatchdog::shared();
    s.proxyPort = [] { return ProxyManager::shared().proxyPort(); };
    s.now = [] { return QDateTime::currentDateTimeUtc(); };
    return s;
}

AppSettingsModel::AppSettingsModel(Services services, QObject* parent)
    : QObject(parent)
    , m_s(std::move(services))
{
    if (!m_s.now)
        m_s.now = [] { return QDateTime::currentDateTimeUtc(); };
    m_launchAtLogin = m_s.launchAtLogin->isEnabled();
    m_s.extension->subscribeChanges(this, [this] { Q_EMIT changed(); });
    connect(m_s.watchdog, &MonitorWatchdog::lastSeenChanged, this, &AppSettingsModel::changed);
    connect(m_s.watchdog, &MonitorWatchdog::isWatchingChanged, this, &AppSettingsModel::changed);
    m_s.watchdog->subscribeHealth(this, [this](bool) { Q_EMIT changed(); });
    m_s.watchdog->subscribeFailCount(this, [this](qint64) { Q_EMIT changed(); });
}

bool AppSettingsModel::isEnabledByInstaller() const { return m_s.launchAtLogin->isManagedByInstaller(); }

void AppSettingsModel::setLaunchAtLogin(bool enabled)
{
    if (enabled == m_launchAtLogin)
        return;
    m_launchFailed = !m_s.launchAtLogin->setEnabled(enabled);
    m_launchAtLogin = m_launchFailed ? m_s.launchAtLogin->isEnabled() : enabled;
    Q_EMIT changed();
}

ExtensionControl::State AppSettingsModel::extensionState() const { return m_s.extension->state(); }

QString AppSettingsModel::stateName(ExtensionControl::State state)
{
    using State = ExtensionControl::State;
    switch (state) {
    //% "Unknown"
    case State::unknown: return qtTrId("extension.state.unknown");
    //% "Not Installed"
    case State::notInstalled: return qtTrId("extension.state.not_installed");
    //% "Pending Approval"
    case State::pendingApproval: return qtTrId("extension.state.pending_approval");
    //% "Installed"
    case State::installed: return qtTrId("extension.state.installed");
    //% "Activating..."
    case State::activating: return qtTrId("extension.state.activating");
    //% "Active"
    case State::active: return qtTrId("extension.state.active");
    //% "Deactivating..."
    case State::deactivating: return qtTrId("extension.state.deactivating");
    //% "Error"
    case State::error: return qtTrId("extension.state.error");
    }
    return {};
}

AppSettingsModel::ExtensionControls AppSettingsModel::controlsFor(ExtensionControl::State state)
{
    using S = ExtensionControl::State;
    switch (state) {
    case S::unknown:
    case S::notInstalled: return ExtensionControls::install;
    case S::pendingApproval: return ExtensionControls::approvalHint;
    case S::installed:
    case S::active: return ExtensionControls::proxySwitch;
    case S::activating:
    case S::deactivating: return ExtensionControls::none;
    case S::error: return ExtensionControls::failure;
    }
    return ExtensionControls::none;
}

QColor AppSettingsModel::dotColor(ExtensionControl::State state)
{
    using S = ExtensionControl::State;
    switch (state) {
    case S::unknown:
    case S::notInstalled: return SystemColors::gray();
    case S::pendingApproval:
    case S::activating:
    case S::deactivating: return SystemColors::orange();
    case S::installed: return SystemColors::blue();
    case S::active: return SystemColors::green();
    case S::error: return SystemColors::red();
    }
    return SystemColors::gray();
}

bool AppSettingsModel::proxyEnabled() const { return m_s.extension->isEnabled(); }

namespace {

// The outcome is what the manager publishes; a failure here has nothing more to say.
template <typename T>
QCoro::Task<void> ignoringErrors(QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (const std::exception&) {
    }
}

} // namespace

void AppSettingsModel::setProxyEnabled(bool enabled)
{
    ExtensionControl* ext = m_s.extension;
    QCoro::connect(ignoringErrors(enabled ? ext->enableProxy() : ext->disableProxy()), this, [] {});
    Q_EMIT changed();
}

void AppSettingsModel::activateExtension() { m_s.extension->activate(); }

QString AppSettingsModel::monitorSubtitle() const
{
    //% "Status of the local API monitor (sl-monitor on port %1)."
    return qtTrId("appsettings.monitor_subtitle").arg(m_s.proxyPort ? m_s.proxyPort() : 9090);
}

bool AppSettingsModel::isHealthy() const { return m_s.watchdog->isHealthy(); }

QString AppSettingsModel::healthText() const
{
    if (isHealthy())
        //% "Healthy"
        return qtTrId("appsettings.healthy");
    //% "Unhealthy (%n failure(s))"
    return qtTrId("appsettings.unhealthy", int(m_s.watchdog->failCount()));
}

QString AppSettingsModel::lastSeenText() const
{
    const auto last = m_s.watchdog->lastSeen();
    if (!last)
        return {};
    //% "Last seen: %1"
    return qtTrId("appsettings.last_seen").arg(UpdatesSettingsModel::relativeAgo(*last, m_s.now()));
}

bool AppSettingsModel::isWatching() const { return m_s.watchdog->isWatching(); }

void AppSettingsModel::appear()
{
    m_launchAtLogin = m_s.launchAtLogin->isEnabled();
    m_launchFailed = false;
    QCoro::connect(ignoringErrors(m_s.extension->loadProviderManager(false)), this, [] {});
    Q_EMIT changed();
}

