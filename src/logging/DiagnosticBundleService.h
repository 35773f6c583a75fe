#pragma once

#include "Clock.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class QProcess;

enum class DiagnosticSourceStatus { collected, skipped, empty };

QString diagnosticSourceStatusRawValue(DiagnosticSourceStatus status);
std::optional<DiagnosticSourceStatus> diagnosticSourceStatusFromRawValue(const QString& raw);

// One file copied into the archive unchanged.
struct DiagnosticSource {
    QString name; // its name in the archive and in the manifest
    QString path;
    // Not a file but an extract of the journal, made with these journalctl arguments (path
    // empty): the launch agent's output, which its unit hands to the journal.
    QStringList journal = {};
    bool operator==(const DiagnosticSource&) const = default;
};

// What one collector did with one source; an entry of the manifest's "sources".
struct DiagnosticSourceResult {
    QString name;
    DiagnosticSourceStatus status = DiagnosticSourceStatus::skipped;
    std::optional<QString> detail;
    bool operator==(const DiagnosticSourceResult&) const = default;
};

struct DiagnosticManifest {
    QString collectedAt;
    QString appVersion;
    QString buildNumber;
    std::optional<QString> installedVersion;
    std::optional<QString> installedBuildNumber;
    QString gitSHA;
    QString osVersion;
    QList<DiagnosticSourceResult> sources;
};

void to_json(nlohmann::json& j, const DiagnosticSourceResult& r);
void from_json(const nlohmann::json& j, DiagnosticSourceResult& r);
void to_json(nlohmann::json& j, const DiagnosticManifest& m);
void from_json(const nlohmann::json& j, DiagnosticManifest& m);

// One extract of the system journal (journalctl -o json), written to a file named `name`.
struct LogShowRequest {
    QString name;
    QStringList matches;   // journal field matches; "+" between groups means OR
    QStringList extraArgs; // placed before the matches
    double timeout = 120;
    QString successDetail;
};

// A failed run: the file-system error of a work step, or a failed packing.
class DiagnosticBundleError : public std::exception
{
public:
    enum class Kind { zipFailed, fileSystem };
    static DiagnosticBundleError zipFailed(const QString& message) { return {Kind::zipFailed, message}; }
    static DiagnosticBundleError fileSystem(const QString& message) { return {Kind::fileSystem, message}; }

    Kind kind() const { return m_kind; }
    const QString& message() const { return m_message; }
    QString errorDescription() const
    {
        return m_kind == Kind::zipFailed ? QStringLiteral("Diagnostic zip failed: ") + m_message : m_message;
    }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    DiagnosticBundleError(Kind kind, QString message)
        : m_kind(kind), m_message(std::move(message)), m_what(errorDescription().toStdString())
    {
    }
    Kind m_kind;
    QString m_message;
    std::string m_what;
};

// Absolute paths of the tools a run starts; tests point them at fakes or at nothing.
struct DiagnosticTools {
    QString journalctl = QStringLiteral("/usr/bin/journalctl");
    QString zip = QStringLiteral("/usr/bin/zip");
    QString coredumpctl = QStringLiteral("/usr/bin/coredumpctl");
};

// The running build and the one installed on disk, for the manifest.
struct DiagnosticBuildFacts {
    QString version = QStringLiteral("unknown");
    QString buildNumber = QStringLiteral("unknown");
    QString gitSHA = QStringLiteral("unknown");
    std::optional<std::pair<QString, QString>> installed; // version, build
};

// What a collection run takes in; dashboardDefaults() is what the debug dashboard passes.
struct DiagnosticCollectOptions {
    QList<DiagnosticSource> sources;
    std::optional<QString> dbPath;
    std::optional<QString> crashReportsDirectory;
    double crashReportMaxAge = 1209600;
    bool includeUpgradeLog = true;
    bool includeLogsDirectory = true;
    QString logsDirectory;
    bool includeNetworkExtensionLog = true;
    double upgradeLogTimeout = 120;
    double networkExtensionLogTimeout = 120;
    QString to; // folder that receives the archive
    // Called on the collecting thread before each collector and before packing: the step
    // about to run (1-based), the number of steps, and what it collects.
    std::function<void(int step, int total, const QString& stage)> progress;

    static DiagnosticCollectOptions dashboardDefaults(const QString& destination);
};

// Gathers the application's state and logs into a private staging folder, describes it in
// manifest.json and packs it into "spendlark-diagnostics-YYYYMMDD-HHMMSS.zip". Collectors never
// fail a run: their trouble ends up in the manifest. Blocks the calling thread; never call it
// on the main thread.
class DiagnosticBundleService
{
public:
    using LogShowRunner = std::function<DiagnosticSourceResult(const LogShowRequest&, const QString& outputPath)>;

    struct Collaborators {
        DiagnosticTools tools;
        LogShowRunner runLogShow; // empty: defaultLogShow with tools.journalctl
        std::function<DiagnosticBuildFacts()> buildFacts; // empty: BuildInfo
        std::function<void(const QString&)> debugLog;     // the crash sweep's lines; empty: LoggingService
        Clock* clock = nullptr;                        // null: the system clock
        QString workRoot;                              // private parent of work folders; empty: the cache folder
    };

    DiagnosticBundleService();
    explicit DiagnosticBundleService(Collaborators collaborators);
    static DiagnosticBundleService& shared();

    static QList<DiagnosticSource> defaultSources();

    // Returns the archive's path; throws DiagnosticBundleError.
    QString collect(const DiagnosticCollectOptions& options) const;

    // Collectors.
    DiagnosticSourceResult copySource(const DiagnosticSource& source, const QString& staging) const;
    DiagnosticSourceResult snapshotDatabase(const QString& dbPath, const QString& staging) const;
    QList<DiagnosticSourceResult> sweepCrashReports(const QString& folder, double maxAge, const QString& staging) const;
    QList<DiagnosticSourceResult> collectCoreDumps(double maxAge, const QString& staging) const;
    static std::optional<QString> crashReportProcessName(const QString& path);
    DiagnosticSourceResult collectLogsDirectory(const QString& logsDirectory, const QString& staging) const;
    DiagnosticSourceResult collectUpgradeLog(const QString& staging, double timeout) const;
    // A source given as a journal extract; a run that finds no record gives an empty entry.
    DiagnosticSourceResult collectJournalSource(const DiagnosticSource& source, const QString& staging, double timeout) const;
    DiagnosticSourceResult collectNetworkExtensionLog(const QString& staging, double timeout) const;
    static DiagnosticSourceResult defaultLogShow(const QString& journalctl, const LogShowRequest& request,
                                                 const QString& outputPath);

    // Child processes.
    static bool waitBounded(QProcess& process, double seconds);
    static void stopProcess(QProcess& process);

    // Naming and packing.
    QString timestamp() const;
    static QString uniqueDestination(const QString& runName, const QString& folder);
    void zip(const QString& staging, const QString& archivePath, double timeout) const;

private:
    void debug(const QString& message) const;
    const Clock& clock() const;

    Collaborators m_c;
};
