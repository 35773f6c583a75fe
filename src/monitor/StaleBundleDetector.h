#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

class ProxyLifecycleLog;

// Notices that the package on disk was replaced while this process runs, and restarts the
// launch agent onto the new build. Once a minute it compares the version and build this
// process started with against share/spendlark/build-info.json; after two mismatches in a row
// it records "stale-bundle-restart" once and asks the agent to restart. Only the instance the
// agent runs from the packaged path takes part. Main thread.
class StaleBundleDetector final : public QObject
{
    Q_OBJECT
public:
    using BuildPair = std::pair<QString, QString>; // version, build

    struct Options {
        double checkInterval = 60; // seconds
        int mismatchThreshold = 2;
        std::function<bool()> isEligible;                        // empty: defaultIsEligible
        std::function<BuildPair()> runningInfo;                  // empty: BuildInfo's running values
        std::function<std::optional<BuildPair>()> installedInfo; // empty: BuildInfo::installedInfo()
        std::function<bool(const BuildPair&, const BuildPair&)> restart; // empty: restartViaLaunchd()
        ProxyLifecycleLog* lifecycle = nullptr;                  // nullptr: the shared journal
    };

    static StaleBundleDetector& shared();
    StaleBundleDetector(); // every option at its default
    explicit StaleBundleDetector(Options options, QObject* parent = nullptr);

    // argv[0] is the packaged program path, and the agent reports this process as its own.
    static bool defaultIsEligible();

    // Begins checking every checkInterval when eligible (asked once, here).
    void start();
    // One check; true only when it triggered a restart that was accepted.
    bool checkOnce();
    void stop();

    bool isWatching() const { return m_timer.isActive(); }
    int consecutiveMismatches() const { return m_consecutiveMismatches; }
    bool recovered() const { return m_recovered; }

private:
    Options m_options;
    int m_consecutiveMismatches = 0;
    bool m_recovered = false;
    bool m_recordedConfirmation = false;
    QTimer m_timer;
};
