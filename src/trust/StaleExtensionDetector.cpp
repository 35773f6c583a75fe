#include "StaleExtensionDetector.h"

#include "AppGroupStore.h"
#include "AppPaths.h"
#include "BuildInfo.h"
#include "ExtensionControlLog.h"
#include "ExtensionUnit.h"
#include "MainThread.h"
#include "NetworkExtensionManager.h"
#include "PreferenceStore.h"
#include "ProxyLifecycleLog.h"

#include "extension/SharedStoreKeys.h"

#include <unistd.h>

namespace StoreKeys = slne::SharedStoreKeys;

namespace {

const QString kPrefix = QStringLiteral("StaleExtensionDetector: ");

QString pairText(const StaleExtensionDetector::VersionPair& p) { return p.first + QStringLiteral(" (") + p.second + QLatin1Char(')'); }

std::optional<StaleExtensionDetector::VersionPair> pairOf(const std::optional<ActivatedExtension>& a)
{
    if (!a)
        return std::nullopt;
    return StaleExtensionDetector::VersionPair {a->version, a->build};
}

SystemdExtensionUnit liveUnit() { return SystemdExtensionUnit(AppPaths::systemctlPath(), SystemdExtensionUnit::unitName(::getuid())); }

} // namespace

std::optional<ActivatedExtension> ActivatedExtensionReader::activated(const ExtensionUnitState& unit, PreferenceStore* appGroup)
{
    if (!unit.installed || !unit.enabled || unit.activeState != QLatin1String("active") || !appGroup)
        return std::nullopt;
    appGroup->sync();
    if (!appGroup->boolean(QLatin1StringView(StoreKeys::extensionRunning)))
        return std::nullopt;
    const QVariant version = appGroup->value(QLatin1StringView(StoreKeys::extensionVersion));
    const QVariant build = appGroup->value(QLatin1StringView(StoreKeys::extensionBuild));
    if (version.typeId() != QMetaType::QString || build.typeId() != QMetaType::QString)
        return std::nullopt;
    return ActivatedExtension {version.toString(), build.toString()};
}

std::optional<ActivatedExtension> ActivatedExtensionReader::activated()
{
    return activated(liveUnit().state(), AppGroupStore::shared());
}

std::optional<StaleExtensionDetector::VersionPair> StaleExtensionDetector::defaultBundledInfo() { return BuildInfo::installedInfo(); }

StaleExtensionDetector& StaleExtensionDetector::shared()
{
    static StaleExtensionDetector* detector = [] {
        Options o;
        o.runningInfo = [] { return pairOf(ActivatedExtensionReader::activated()); };
        o.extensionIsLive = [] { return ActivatedExtensionReader::activated().has_value(); };
        o.bundledInfo = [] { return defaultBundledInfo(); };
        o.reactivate = [](std::optional<VersionPair>, VersionPair) {
            NetworkExtensionManager::shared().activate();
            return true;
        };
        return MainThread::adopt(new StaleExtensionDetector(std::move(o)));
    }();
    return *detector;
}

StaleExtensionDetector::StaleExtensionDetector(Options options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    if (!m_options.lifecycle)
        m_options.lifecycle = &ProxyLifecycleLog::shared();
    m_timer.setInterval(m_options.checkInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] { MainThread::post(this, [this] { checkOnce(); }); });
}

void StaleExtensionDetector::start()
{
    if (m_started)
        return;
    m_started = true;
    ExtensionControlLog::log(kPrefix + QStringLiteral("started (every %1s)")
                                           .arg(std::chrono::duration_cast<std::chrono::seconds>(m_options.checkInterval).count()));
    m_timer.start();
}

bool StaleExtensionDetector::checkOnce()
{
    if (m_recovered)
        return false;
    const std::optional<VersionPair> bundled = m_options.bundledInfo();
    if (!bundled) {
        ExtensionControlLog::log(kPrefix + QStringLiteral("bundled extension version unreadable — skipping"));
        m_consecutiveMismatches = 0;
        return false;
    }
    std::optional<VersionPair> running;
    if (m_options.extensionIsLive())
        running = m_options.runningInfo();
    if (!running) {
        ExtensionControlLog::log(kPrefix + QStringLiteral("no activated extension reported yet — skipping"));
        m_consecutiveMismatches = 0;
        return false;
    }
    if (*running == *bundled) {
        m_consecutiveMismatches = 0;
        if (m_requestedActivation) {
            ExtensionControlLog::log(kPrefix + QStringLiteral("extension now ") + pairText(*bundled) + QStringLiteral(" — swap complete"));
            m_recovered = true;
            m_timer.stop();
        }
        return false;
    }
    ++m_consecutiveMismatches;
    ExtensionControlLog::log(kPrefix + QStringLiteral("extension ") + pairText(*running) + QStringLiteral(" != bundled ") + pairText(*bundled)
                             + QStringLiteral(" (%1/%2)").arg(m_consecutiveMismatches).arg(m_options.mismatchThreshold));
    if (m_consecutiveMismatches < m_options.mismatchThreshold)
        return false;
    if (m_cooldownRemaining >= 1) {
        --m_cooldownRemaining;
        return false;
    }
    if (!m_recordedConfirmation) {
        m_recordedConfirmation = true;
        m_options.lifecycle->record(QStringLiteral("stale-extension-reactivate"),
                                    QStringLiteral("extension ") + pairText(*running) + QStringLiteral(", bundled ") + pairText(*bundled));
    }
    ExtensionControlLog::log(kPrefix + QStringLiteral("confirmed stale — re-requesting activation onto ") + pairText(*bundled));
    if (m_options.reactivate(running, *bundled)) {
        m_requestedActivation = true;
        m_cooldownRemaining = m_options.retryAfterTicks;
        return true;
    }
    ExtensionControlLog::log(kPrefix + QStringLiteral("activation request did not take — will retry"));
    return false;
}
