#include "StaleBundleDetector.h"

#include "AppPaths.h"
#include "BuildInfo.h"
#include "LaunchServiceInstallCommand.h"
#include "MonitorLog.h"
#include "ProxyLifecycleLog.h"

#include <QCoreApplication>

namespace {

QString describe(const StaleBundleDetector::BuildPair& pair) { return QStringLiteral("%1 (%2)").arg(pair.first, pair.second); }

} // namespace

StaleBundleDetector& StaleBundleDetector::shared()
{
    static StaleBundleDetector* detector = new StaleBundleDetector();
    return *detector;
}

StaleBundleDetector::StaleBundleDetector()
    : StaleBundleDetector(Options())
{
}

StaleBundleDetector::StaleBundleDetector(Options options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    if (!m_options.isEligible)
        m_options.isEligible = defaultIsEligible;
    if (!m_options.runningInfo)
        m_options.runningInfo = [] { return BuildPair(BuildInfo::version(), BuildInfo::buildNumber()); };
    if (!m_options.installedInfo)
        m_options.installedInfo = [] { return BuildInfo::installedInfo(); };
    if (!m_options.restart)
        m_options.restart = [](const BuildPair&, const BuildPair&) { return LaunchServiceInstallCommand().restartViaLaunchd(); };
    if (!m_options.lifecycle)
        m_options.lifecycle = &ProxyLifecycleLog::shared();
    m_timer.setInterval(int(m_options.checkInterval * 1000));
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { checkOnce(); });
}

bool StaleBundleDetector::defaultIsEligible()
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.isEmpty() || arguments.first() != AppPaths::packagedExecutable())
        return false;
    return LaunchServiceInstallCommand().isSupervisedInstance();
}

void StaleBundleDetector::start()
{
    if (!m_options.isEligible())
        return;
    if (m_timer.isActive())
        return;
    m_timer.start();
}

void StaleBundleDetector::stop() { m_timer.stop(); }

bool StaleBundleDetector::checkOnce()
{
    if (m_recovered)
        return false;
    const std::optional<BuildPair> installed = m_options.installedInfo();
    if (!installed) {
        m_consecutiveMismatches = 0;
        return false;
    }
    const BuildPair running = m_options.runningInfo();
    if (running == *installed) {
        m_consecutiveMismatches = 0;
        return false;
    }
    ++m_consecutiveMismatches;
    MonitorLog::log(QStringLiteral("StaleBundleDetector: running %1 != on-disk %2 (%3/%4)")
                        .arg(describe(running), describe(*installed))
                        .arg(m_consecutiveMismatches)
                        .arg(m_options.mismatchThreshold));
    if (m_consecutiveMismatches < m_options.mismatchThreshold)
        return false;

    if (!m_recordedConfirmation) {
        m_recordedConfirmation = true;
        m_options.lifecycle->record(QStringLiteral("stale-bundle-restart"),
                                    QStringLiteral("running %1, on-disk %2").arg(describe(running), describe(*installed)));
    }
    MonitorLog::log(QStringLiteral("StaleBundleDetector: confirmed stale — restarting onto ") + describe(*installed));
    if (!m_options.restart(running, *installed)) {
        MonitorLog::log(QStringLiteral("StaleBundleDetector: restart did not take — will retry"));
        return false;
    }
    m_recovered = true;
    stop();
    return true;
}
