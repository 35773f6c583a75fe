#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class PreferenceStore;
class ProxyLifecycleLog;
struct ExtensionUnitState;

// The version of the extension copy the system runs.
struct ActivatedExtension {
    QString version; // its CFBundleShortVersionString
    QString build;   // its CFBundleVersion
    bool operator==(const ActivatedExtension&) const = default;
};

// The registry of activated extensions: the user's instance of the extension's service, and
// the version and build the running extension wrote into the App Group store at its start.
namespace ActivatedExtensionReader {
// The copy that runs: none unless the instance is enabled and active and the extension reports
// itself running with a version and a build in text.
std::optional<ActivatedExtension> activated(const ExtensionUnitState& unit, PreferenceStore* appGroup);
// With the live instance and store.
std::optional<ActivatedExtension> activated();
} // namespace ActivatedExtensionReader

// Re-activates the extension when the copy the system runs differs from the one installed with
// the application: checks once a minute, confirms on the second mismatch in a row, asks for the
// activation, then again every sixth check while they still differ, and stops for good once a
// requested swap is seen. Main thread.
class StaleExtensionDetector final : public QObject
{
    Q_OBJECT
public:
    using VersionPair = std::pair<QString, QString>; // (version, build)

    struct Options {
        std::chrono::milliseconds checkInterval {60000};
        int mismatchThreshold = 2;
        int retryAfterTicks = 5;
        std::function<std::optional<VersionPair>()> runningInfo;
        std::function<bool()> extensionIsLive;
        std::function<std::optional<VersionPair>()> bundledInfo;
        // True when an activation request was made.
        std::function<bool(std::optional<VersionPair> running, VersionPair bundled)> reactivate;
        ProxyLifecycleLog* lifecycle = nullptr; // nullptr: ProxyLifecycleLog::shared()
    };

    static StaleExtensionDetector& shared();
    explicit StaleExtensionDetector(Options options, QObject* parent = nullptr);

    void start();
    // One check; true exactly when it requested a re-activation.
    bool checkOnce();

    // The installed build's pair, read afresh.
    static std::optional<VersionPair> defaultBundledInfo();

    int consecutiveMismatches() const { return m_consecutiveMismatches; }
    bool recovered() const { return m_recovered; }
    bool requestedActivation() const { return m_requestedActivation; }
    int cooldownRemaining() const { return m_cooldownRemaining; }
    bool isWatching() const { return m_timer.isActive(); }

private:
    Options m_options;
    int m_consecutiveMismatches = 0;
    bool m_recovered = false;
    bool m_requestedActivation = false;
    int m_cooldownRemaining = 0;
    bool m_recordedConfirmation = false;
    bool m_started = false;
    QTimer m_timer;
};
