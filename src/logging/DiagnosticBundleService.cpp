#include "DiagnosticBundleService.h"

#include "AppPaths.h"
#include "BuildInfo.h"
#include "JsonRead.h"
#include "JsonSupport.h"
#include "LoggingService.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using json = nlohmann::json;

DiagnosticSourceResult collected(const QString& name, std::optional<QString> detail = std::nullopt)
{
    return {name, DiagnosticSourceStatus::collected, std::move(detail)};
}

DiagnosticSourceResult skipped(const QString& name, const QString& detail)
{
    return {name, DiagnosticSourceStatus::skipped, detail};
}

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool existsNoFollow(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// A file in a folder that anyone may write to (such as /tmp) may have been planted there by
// another user, possibly as a link to one of our private files: take it only when it is a
// regular file of our own.
std::optional<QString> plantedFileProblem(const QString& path)
{
    struct stat dir {};
    const QByteArray parent = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(parent.constData(), &dir) != 0 || !(dir.st_mode & S_IWOTH))
        return std::nullopt;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::getuid())
        return QStringLiteral("not owned by this user");
    return std::nullopt;
}

bool copyFile(const QString& from, const QString& to, QString* error)
{
    if (QFileInfo::exists(to) || existsNoFollow(to)) {
        *error = QStringLiteral("\"%1\" already exists").arg(QFileInfo(to).fileName());
        return false;
    }
    QFile source(from);
    if (!source.copy(to)) {
        *error = QStringLiteral("could not copy \"%1\": %2").arg(QFileInfo(from).fileName(), source.errorString());
        return false;
    }
    return true;
}

constexpr const char* kUpdateLogDetail = "journalctl --since -7d";
constexpr const char* kExtensionLogDetail = "journalctl -o json";
constexpr double kJournalSourceTimeout = 60;

} // namespace

QString diagnosticSourceStatusRawValue(DiagnosticSourceStatus status)
{
    switch (status) {
    case DiagnosticSourceStatus::collected:
        return QStringLiteral("collected");
    case DiagnosticSourceStatus::skipped:
        return QStringLiteral("skipped");
    case DiagnosticSourceStatus::empty:
        return QStringLiteral("empty");
    }
    return QStringLiteral("skipped");
}

std::optional<DiagnosticSourceStatus> diagnosticSourceStatusFromRawValue(const QString& raw)
{
    for (auto s : {DiagnosticSourceStatus::collected, DiagnosticSourceStatus::skipped, DiagnosticSourceStatus::empty}) {
        if (diagnosticSourceStatusRawValue(s) == raw)
            return s;
    }
    return std::nullopt;
}

void to_json(json& j, const DiagnosticSourceResult& r)
{
    j = json::object();
    j["name"] = r.name.toStdString();
    j["status"] = diagnosticSourceStatusRawValue(r.status).toStdString();
    JsonRead::putOptional(j, "detail", r.detail);
}

void from_json(const json& j, DiagnosticSourceResult& r)
{
    JsonRead::requireObject(j, "DiagnosticSourceResult");
    r.name = JsonRead::required<QString>(j, "name");
    const auto status = diagnosticSourceStatusFromRawValue(JsonRead::required<QString>(j, "status"));
    if (!status)
        throw json::type_error::create(302, "unknown status", &j);
    r.status = *status;
    r.detail = JsonRead::optional<QString>(j, "detail");
}

void to_json(json& j, const DiagnosticManifest& m)
{
    j = json::object();
    j["collectedAt"] = m.collectedAt.toStdString();
    j["appVersion"] = m.appVersion.toStdString();
    j["buildNumber"] = m.buildNumber.toStdString();
    JsonRead::putOptional(j, "installedVersion", m.installedVersion);
    JsonRead::putOptional(j, "installedBuildNumber", m.installedBuildNumber);
    j["gitSHA"] = m.gitSHA.toStdString();
    j["osVersion"] = m.osVersion.toStdString();
    json sources = json::array();
    for (const auto& s : m.sources)
        sources.push_back(s);
    j["sources"] = std::move(sources);
}

void from_json(const json& j, DiagnosticManifest& m)
{
    using namespace JsonRead;
    requireObject(j, "DiagnosticManifest");
    m.collectedAt = required<QString>(j, "collectedAt");
    m.appVersion = required<QString>(j, "appVersion");
    m.buildNumber = required<QString>(j, "buildNumber");
    m.installedVersion = optional<QString>(j, "installedVersion");
    m.installedBuildNumber = optional<QString>(j, "installedBuildNumber");
    m.gitSHA = required<QString>(j, "gitSHA");
    m.osVersion = required<QString>(j, "osVersion");
    m.sources.clear();
    for (const auto& s : j.at("sources"))
        m.sources.append(s.get<DiagnosticSourceResult>());
}

DiagnosticCollectOptions DiagnosticCollectOptions::dashboardDefaults(const QString& destination)
{
    DiagnosticCollectOptions o;
    o.sources = DiagnosticBundleService::defaultSources();
    o.dbPath = AppPaths::appSupportDir() + QStringLiteral("/spendlark.db");
    o.crashReportsDirectory = AppPaths::crashDir();
    o.logsDirectory = AppPaths::logsDir();
    o.to = destination;
    return o;
}

DiagnosticBundleService::DiagnosticBundleService() : DiagnosticBundleService(Collaborators{}) {}

DiagnosticBundleService::DiagnosticBundleService(Collaborators collaborators) : m_c(std::move(collaborators))
{
    if (!m_c.buildFacts)
        m_c.buildFacts = [] {
            return DiagnosticBuildFacts{BuildInfo::version(), BuildInfo::buildNumber(), BuildInfo::gitSHA(),
                                        BuildInfo::installedInfo()};
        };
    if (!m_c.debugLog)
        m_c.debugLog = [](const QString& m) {
            LoggingService::shared().log(LogLevel::Debug, QStringLiteral("diagnostics"), m);
        };
    if (!m_c.runLogShow) {
        const QString journalctl = m_c.tools.journalctl;
        m_c.runLogShow = [journalctl](const LogShowRequest& request, const QString& output) {
            return defaultLogShow(journalctl, request, output);
        };
    }
}

DiagnosticBundleService& DiagnosticBundleService::shared()
{
    static DiagnosticBundleService service;
    return service;
}

const Clock& DiagnosticBundleService::clock() const { return m_c.clock ? *m_c.clock : Clock::system(); }

void DiagnosticBundleService::debug(const QString& message) const
{
    if (m_c.debugLog)
        m_c.debugLog(message);
}

QList<DiagnosticSource> DiagnosticBundleService::defaultSources()
{
    const QString data = AppPaths::appSupportDir();
    const QString home = AppPaths::home();
    const QString lifecycle = data + QStringLiteral("/proxy-lifecycle.jsonl");
    const QString groupStore = QFileInfo(AppPaths::appGroupFile()).fileName();
    const QStringList agentJournal = {QStringLiteral("--user"), QStringLiteral("-b"), QStringLiteral("-u"),
                                      QStringLiteral("com.spendlark.Proxy.agent.service")};
    return {
        {QStringLiteral("proxy.log"), data + QStringLiteral("/proxy.log")},
        {QStringLiteral("proxy-lifecycle.jsonl"), lifecycle},
        {QStringLiteral("proxy-lifecycle.jsonl.1"), lifecycle + QStringLiteral(".1")},
        {QStringLiteral("install-history.json"), data + QStringLiteral("/install-history.json")},
        // The agent's unit writes to the journal, not to files: what it wrote since this boot,
        // and the part of it at error priority or worse.
        {QStringLiteral("launchd-agent.out.log"), QString(), agentJournal},
        {QStringLiteral("launchd-agent.err.log"), QString(), agentJournal + QStringList {QStringLiteral("-p"), QStringLiteral("err")}},
        {QStringLiteral("preinstall.log"), QStringLiteral("/var/log/spendlark-preinstall.log")},
        {QStringLiteral("postinstall.log"), QStringLiteral("/var/log/spendlark-postinstall.log")},
        {QStringLiteral("group-prefs.plist"), AppPaths::appGroupFile()},
        // The group container has no Linux counterpart; the entry stays so the list keeps its shape.
        {QStringLiteral("group-container.plist"),
         home + QStringLiteral("/Library/Group Containers/group.com.spendlark.Proxy/Library/Preferences/"
                               "group.com.spendlark.Proxy.plist")},
        {QStringLiteral("group-container.root.plist"), QStringLiteral("/root/.config/Spendlark/") + groupStore},
    };
}

DiagnosticSourceResult DiagnosticBundleService::copySource(const DiagnosticSource& source, const QString& staging) const
{
    if (!existsNoFollow(source.path) || !QFileInfo::exists(source.path))
        return skipped(source.name, QStringLiteral("not present"));
    if (auto problem = plantedFileProblem(source.path))
        return skipped(source.name, *problem);
    if (!QFileInfo(source.path).isReadable())
        return skipped(source.name, QStringLiteral("not readable"));
    QString error;
    if (!copyFile(source.path, staging + QLatin1Char('/') + source.name, &error))
        return skipped(source.name, error);
    return collected(source.name);
}

DiagnosticSourceResult DiagnosticBundleService::snapshotDatabase(const QString& dbPath, const QString& staging) const
{
    const QString name = QStringLiteral("spendlark.db");
    if (!QFileInfo::exists(dbPath))
        return skipped(name, QStringLiteral("not present"));

    sqlite3* db = nullptr;
    const int open = sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (open != SQLITE_OK || !db) {
        if (db)
            sqlite3_close(db);
        return skipped(name, QStringLiteral("open failed"));
    }

    // The snapshot holds user data: create it owner-only before SQLite fills it (an empty file is allowed).
    const QString target = staging + QLatin1Char('/') + name;
    const QByteArray targetBytes = QFile::encodeName(target);
    const int fd = ::open(targetBytes.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);

    // The path is bound as a value, so no character in it can change the statement.
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, targetBytes.constData(), targetBytes.size(), SQLITE_TRANSIENT);
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    QString detail;
    if (rc != SQLITE_OK) {
        const char* message = sqlite3_errmsg(db);
        detail = message && *message ? QString::fromUtf8(message) : QStringLiteral("sqlite error ") + QString::number(rc);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        QFile::remove(target);
        return skipped(name, detail);
    }
    ::chmod(targetBytes.constData(), 0600);
    return collected(name, QStringLiteral("VACUUM INTO snapshot"));
}

std::optional<QString> DiagnosticBundleService::crashReportProcessName(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(8192);
    file.close();
    if (head.isEmpty())
        return std::nullopt;
    const int newline = head.indexOf('\n');
    const QByteArray header = newline >= 0 ? head.left(newline) : head;
    const auto j = Json::parse(header);
    if (!j || !j->is_object())
        return std::nullopt;
    auto it = j->find("name");
    if (it == j->end())
        it = j->find("app_name");
    if (it == j->end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

QList<DiagnosticSourceResult> DiagnosticBundleService::sweepCrashReports(const QString& folder, double maxAge,
                                                                          const QString& staging) const
{
    debug(QStringLiteral("crash sweep: scanning %1").arg(folder));
    if (!QFileInfo::exists(folder)) {
        debug(QStringLiteral("crash sweep: directory not present, skipping"));
        return {skipped(QStringLiteral("crash-reports"), QStringLiteral("not present"))};
    }
    QDir dir(folder);
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isReadable() || !QFileInfo(folder).isExecutable()) {
        debug(QStringLiteral("crash sweep: directory not listable, skipping"));
        return {skipped(QStringLiteral("crash-reports"), QStringLiteral("not readable"))};
    }
    QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::NoSort);
    std::sort(names.begin(), names.end());

    const QDateTime cutoff = clock().now().addMSecs(-static_cast<qint64>(maxAge * 1000.0));
    const QString target = staging + QStringLiteral("/crash-reports");
    QList<DiagnosticSourceResult> results;
    for (const QString& name : names) {
        if (!name.endsWith(QStringLiteral(".ips")))
            continue;
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        if (!info.isReadable()) {
            debug(QStringLiteral("crash sweep: %1 not readable, excluded").arg(name));
            continue;
        }
        const auto process = crashReportProcessName(path);
        if (!process) {
            debug(QStringLiteral("crash sweep: %1 has no parseable header, excluded").arg(name));
            continue;
        }
        if (!process->startsWith(QStringLiteral("Spendlark")) && !process->startsWith(QStringLiteral("sl-monitor"))
            && !process->startsWith(QStringLiteral("SLNetworkExtension"))) {
            debug(QStringLiteral("crash sweep: %1 proc %2 not ours, excluded").arg(name, *process));
            continue;
        }
        const QDateTime modified = info.lastModified();
        if (!modified.isValid() || modified < cutoff) {
            debug(QStringLiteral("crash sweep: %1 older than recency bound, excluded").arg(name));
            continue;
        }
        QString error;
        if (!QDir().mkpath(target))
            error = QStringLiteral("could not create folder \"crash-reports\"");
        if (error.isEmpty())
            copyFile(path, target + QLatin1Char('/') + name, &error);
        if (!error.isEmpty()) {
            debug(QStringLiteral("crash sweep: copy of %1 failed: %2").arg(name, error));
            results.append(skipped(QStringLiteral("crash-reports/") + name, error));
        } else {
            debug(QStringLiteral("crash sweep: collected %1").arg(name));
            results.append(collected(QStringLiteral("crash-reports/") + name));
        }
    }
    if (results.isEmpty()) {
        debug(QStringLiteral("crash sweep: no matching reports"));
        return {skipped(QStringLiteral("crash-reports"),
                        QStringLiteral("no Spendlark crash reports in last ")
                            + QString::number(static_cast<qint64>(maxAge / 86400.0)) + QStringLiteral(" days"))};
    }
    return results;
}

QList<DiagnosticSourceResult> DiagnosticBundleService::collectCoreDumps(double maxAge, const QString& staging) const
{
    // Only the journal's record of each crash is taken, never the core itself: a core holds the
    // process's memory, with its keys and tokens.
    if (!QFileInfo(m_c.tools.coredumpctl).isExecutable())
        return {};
    const qint64 since = clock().now().toSecsSinceEpoch() - static_cast<qint64>(maxAge);
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(m_c.tools.coredumpctl, {QStringLiteral("--json=short"), QStringLiteral("--no-pager"),
                                          QStringLiteral("--since=@") + QString::number(since), QStringLiteral("list")});
    if (!process.waitForStarted(5000))
        return {};
    if (!waitBounded(process, 30)) {
        stopProcess(process);
        return {};
    }
    const auto list = Json::parse(process.readAllStandardOutput());
    if (!list || !list->is_array())
        return {};
    static const QStringList ours = {QStringLiteral("spendlark"), QStringLiteral("sl-monitor"),
                                     QStringLiteral("spendlark-network-extension")};
    QList<DiagnosticSourceResult> results;
    for (const json& entry : *list) {
        if (!entry.is_object() || !entry.contains("exe") || !entry["exe"].is_string())
            continue;
        const QString exe = QFileInfo(QString::fromStdString(entry["exe"].get<std::string>())).fileName();
        if (!ours.contains(exe))
            continue;
        if (entry.contains("uid") && entry["uid"].is_number_integer() && entry["uid"].get<qint64>() != ::getuid())
            continue; // another user's crash
        const QString pid = entry.contains("pid") ? QString::fromStdString(entry["pid"].dump()) : QStringLiteral("0");
        const QString time = entry.contains("time") ? QString::fromStdString(entry["time"].dump()) : QStringLiteral("0");
        const QString name = QStringLiteral("coredump-%1-%2-%3.json").arg(exe, pid, time);
        const QString folder = staging + QStringLiteral("/crash-reports");
        QFile out(folder + QLatin1Char('/') + name);
        if (!QDir().mkpath(folder) || !out.open(QIODevice::NewOnly | QIODevice::WriteOnly)
            || out.write(Json::dumpBytes(entry, {.indent = 2})) < 0) {
            results.append(skipped(QStringLiteral("crash-reports/") + name, out.errorString()));
            continue;
        }
        results.append(collected(QStringLiteral("crash-reports/") + name, QStringLiteral("coredumpctl record")));
    }
    return results;
}

DiagnosticSourceResult DiagnosticBundleService::collectLogsDirectory(const QString& logsDirectory,
                                                                     const QString& staging) const
{
    const QString name = QStringLiteral("logs");
    const QFileInfo info(logsDirectory);
    if (!info.exists() || !info.isDir())
        return skipped(name, QStringLiteral("not present"));

    const QString target = staging + QStringLiteral("/logs");
    if (QFileInfo::exists(target) || !QDir().mkdir(target))
        return skipped(name, QStringLiteral("could not create folder \"logs\""));
    const QDir source(logsDirectory);
    QDirIterator it(logsDirectory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo entry = it.fileInfo();
        const QString to = target + QLatin1Char('/') + source.relativeFilePath(path);
        if (entry.isSymLink()) {
            // Copied as a link, the way it was, so packing never follows it out of the folder.
            if (!QFile::link(entry.symLinkTarget(), to))
                return skipped(name, QStringLiteral("could not copy \"%1\"").arg(entry.fileName()));
        } else if (entry.isDir()) {
            if (!QDir().mkpath(to))
                return skipped(name, QStringLiteral("could not create folder \"%1\"").arg(entry.fileName()));
        } else {
            QDir().mkpath(QFileInfo(to).absolutePath());
            QString error;
            if (!copyFile(path, to, &error))
                return skipped(name, error);
            if (entry.isFile())
                ++files;
        }
    }
    return collected(name, QString::number(files) + QStringLiteral(" file(s)"));
}

DiagnosticSourceResult DiagnosticBundleService::collectUpgradeLog(const QString& staging, double timeout) const
{
    LogShowRequest request;
    request.name = QStringLiteral("upgrade.log");
    request.extraArgs = {QStringLiteral("--since"), QStringLiteral("-7d")};
    // The application (with its update checks) logs under its bundle identifier.
    request.matches = {QStringLiteral("SYSLOG_IDENTIFIER=com.spendlark.Proxy")};
    request.timeout = timeout;
    request.successDetail = QString::fromLatin1(kUpdateLogDetail);
    return m_c.runLogShow(request, staging + QLatin1Char('/') + request.name);
}

DiagnosticSourceResult DiagnosticBundleService::collectJournalSource(const DiagnosticSource& source, const QString& staging,
                                                                     double timeout) const
{
    LogShowRequest request;
    request.name = source.name;
    request.extraArgs = source.journal;
    request.timeout = timeout;
    request.successDetail = QStringLiteral("journalctl ") + source.journal.join(QLatin1Char(' '));
    const QString output = staging + QLatin1Char('/') + request.name;
    DiagnosticSourceResult result = m_c.runLogShow(request, output);
    if (result.status == DiagnosticSourceStatus::collected && QFileInfo(output).size() == 0) {
        QFile::remove(output);
        return {request.name, DiagnosticSourceStatus::empty, QStringLiteral("no records")};
    }
    return result;
}

DiagnosticSourceResult DiagnosticBundleService::collectNetworkExtensionLog(const QString& staging, double timeout) const
{
    LogShowRequest request;
    request.name = QStringLiteral("network-extension.ndjson");
    request.extraArgs = {QStringLiteral("--since"), QStringLiteral("-7d")};
    request.matches = {QStringLiteral("SYSLOG_IDENTIFIER=com.spendlark.network-extension"), QStringLiteral("+"),
                       QStringLiteral("_SYSTEMD_UNIT=com.spendlark.Proxy.network-extension@")
                           + QString::number(::getuid()) + QStringLiteral(".service")};
    request.timeout = timeout;
    request.successDetail = QString::fromLatin1(kExtensionLogDetail);
    const QString output = staging + QLatin1Char('/') + request.name;
    DiagnosticSourceResult result = m_c.runLogShow(request, output);
    if (result.status == DiagnosticSourceStatus::collected) {
        const QFileInfo info(output);
        if (!info.exists() || info.size() == 0) {
            QFile::remove(output);
            return {request.name, DiagnosticSourceStatus::empty,
                    QStringLiteral("no NE records \u2014 a non-admin user may be unable to read them")};
        }
    }
    return result;
}

DiagnosticSourceResult DiagnosticBundleService::defaultLogShow(const QString& journalctl, const LogShowRequest& request,
                                                               const QString& outputPath)
{
    {
        QFile out(outputPath);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return skipped(request.name, QStringLiteral("could not create output file"));
    }
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(outputPath, QIODevice::Truncate);
    process.setStandardErrorFile(QProcess::nullDevice());
    QStringList args = {QStringLiteral("-o"), QStringLiteral("json"), QStringLiteral("--no-pager")};
    args << request.extraArgs << request.matches;
    process.start(journalctl, args);
    if (!process.waitForStarted(10000)) {
        const QString error = process.errorString();
        QFile::remove(outputPath);
        return skipped(request.name, QStringLiteral("could not start %1: %2").arg(journalctl, error));
    }
    if (!waitBounded(process, request.timeout)) {
        stopProcess(process);
        QFile::remove(outputPath);
        return skipped(request.name, QStringLiteral("timed out after ")
                                         + QString::number(static_cast<qint64>(request.timeout)) + QLatin1Char('s'));
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return collected(request.name, request.successDetail);
    QFile::remove(outputPath);
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return skipped(request.name, QStringLiteral("journalctl exited ") + QString::number(status));
}

bool DiagnosticBundleService::waitBounded(QProcess& process, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<qint64>(seconds * 1000));
    while (process.state() != QProcess::NotRunning && std::chrono::steady_clock::now() < deadline)
        process.waitForFinished(100);
    return process.state() == QProcess::NotRunning;
}

void DiagnosticBundleService::stopProcess(QProcess& process)
{
    process.terminate();
    if (waitBounded(process, 5))
        return;
    process.kill();
    waitBounded(process, 5);
}

QString DiagnosticBundleService::timestamp() const
{
    const QDateTime local = clock().now().toTimeZone(QTimeZone::systemTimeZone());
    return QLocale::c().toString(local, QStringLiteral("yyyyMMdd-HHmmss"));
}

QString DiagnosticBundleService::uniqueDestination(const QString& runName, const QString& folder)
{
    for (int n = 1;; ++n) {
        const QString candidate = folder + QLatin1Char('/') + runName
                                  + (n == 1 ? QString() : QLatin1Char('-') + QString::number(n)) + QStringLiteral(".zip");
        // Owner-only: the archive holds a copy of the database and the logs.
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        if (errno != EEXIST)
            return candidate;
    }
}

void DiagnosticBundleService::zip(const QString& staging, const QString& archivePath, double timeout) const
{
    // zip adds to an existing archive, so it writes a fresh file beside the staging folder
    // (private, like it) that then replaces the empty reservation.
    const QFileInfo stagingInfo(staging);
    const QString work = stagingInfo.absolutePath();
    const QString packed = work + QStringLiteral("/archive.zip");
    QFile::remove(packed);

    QProcess process;
    process.setWorkingDirectory(work);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    // -y stores links as links, so nothing outside the staging folder is packed.
    process.start(m_c.tools.zip, {QStringLiteral("-r"), QStringLiteral("-q"), QStringLiteral("-y"), packed,
                                  stagingInfo.fileName()});
    if (!process.waitForStarted(10000))
        throw DiagnosticBundleError::zipFailed(
            QStringLiteral("could not start %1: %2").arg(m_c.tools.zip, process.errorString()));
    if (!waitBounded(process, timeout)) {
        stopProcess(process);
        throw DiagnosticBundleError::zipFailed(QStringLiteral("zip timed out after ")
                                               + QString::number(static_cast<qint64>(timeout)) + QLatin1Char('s'));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QByteArray err = process.readAllStandardError();
        QString text = QString::fromUtf8(err);
        if (text.contains(QChar::ReplacementCharacter))
            text.clear();
        const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        throw DiagnosticBundleError::zipFailed(QStringLiteral("zip exited ") + QString::number(status)
                                               + QStringLiteral(": ") + text);
    }

    ::chmod(QFile::encodeName(packed).constData(), 0600);
    if (::rename(QFile::encodeName(packed).constData(), QFile::encodeName(archivePath).constData()) == 0)
        return;
    // Another file system: copy into the reservation.
    QFile in(packed);
    QFile out(archivePath);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw DiagnosticBundleError::zipFailed(QStringLiteral("could not write the archive: ") + out.errorString());
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFile::NoError)
            throw DiagnosticBundleError::zipFailed(QStringLiteral("could not write the archive: ") + in.errorString());
        if (out.write(chunk) != chunk.size())
            throw DiagnosticBundleError::zipFailed(QStringLiteral("could not write the archive: ") + out.errorString());
    }
    if (!out.flush())
        throw DiagnosticBundleError::zipFailed(QStringLiteral("could not write the archive: ") + out.errorString());
}

QString DiagnosticBundleService::collect(const DiagnosticCollectOptions& o) const
{
    const QString runName = QStringLiteral("spendlark-diagnostics-") + timestamp();

    // The work folder is private (0700) and lives under our own cache folder, not the shared temp folder.
    const QString root = m_c.workRoot.isEmpty() ? AppPaths::cacheDir() : m_c.workRoot;
    if (!AppPaths::ensurePrivateDir(root))
        throw DiagnosticBundleError::fileSystem(QStringLiteral("could not create folder ") + root);
    QTemporaryDir work(root + QStringLiteral("/sl-diag-XXXXXX"));
    if (!work.isValid())
        throw DiagnosticBundleError::fileSystem(work.errorString());
    work.setAutoRemove(true); // removed when the run ends, whatever happened
    ::chmod(QFile::encodeName(work.path()).constData(), 0700);
    const QString staging = work.path() + QLatin1Char('/') + runName;
    if (::mkdir(QFile::encodeName(staging).constData(), 0700) != 0)
        throw DiagnosticBundleError::fileSystem(QStringLiteral("could not create folder %1: %2").arg(staging, errnoText(errno)));

    // Each collector is one step; packing is the last.
    QList<std::pair<QString, std::function<void(QList<DiagnosticSourceResult>&)>>> steps;
    if (o.dbPath)
        steps.append({QStringLiteral("database"), [&](auto& r) { r.append(snapshotDatabase(*o.dbPath, staging)); }});
    for (const DiagnosticSource& source : o.sources)
        steps.append({source.name, [&, source](auto& r) {
                          r.append(source.journal.isEmpty() ? copySource(source, staging)
                                                            : collectJournalSource(source, staging, kJournalSourceTimeout));
                      }});
    if (o.crashReportsDirectory) {
        steps.append({QStringLiteral("crash reports"), [&](auto& r) {
                          r.append(sweepCrashReports(*o.crashReportsDirectory, o.crashReportMaxAge, staging));
                      }});
        steps.append({QStringLiteral("core dumps"), [&](auto& r) { r.append(collectCoreDumps(o.crashReportMaxAge, staging)); }});
    }
    if (o.includeLogsDirectory)
        steps.append({QStringLiteral("logs"), [&](auto& r) { r.append(collectLogsDirectory(o.logsDirectory, staging)); }});
    if (o.includeUpgradeLog)
        steps.append({QStringLiteral("upgrade log"), [&](auto& r) { r.append(collectUpgradeLog(staging, o.upgradeLogTimeout)); }});
    if (o.includeNetworkExtensionLog)
        steps.append({QStringLiteral("extension log"), [&](auto& r) {
                          r.append(collectNetworkExtensionLog(staging, o.networkExtensionLogTimeout));
                      }});
    const int total = int(steps.size()) + 1;
    auto report = [&](int step, const QString& stage) {
        if (o.progress)
            o.progress(step, total, stage);
    };

    QList<DiagnosticSourceResult> results;
    for (int i = 0; i < steps.size(); ++i) {
        report(i + 1, steps[i].first);
        steps[i].second(results);
    }

    const DiagnosticBuildFacts facts = m_c.buildFacts();
    DiagnosticManifest manifest;
    manifest.collectedAt = Json::formatIso8601(QDateTime::fromSecsSinceEpoch(clock().now().toSecsSinceEpoch(), Qt::UTC));
    manifest.appVersion = facts.version;
    manifest.buildNumber = facts.buildNumber;
    manifest.installedVersion = facts.installed ? facts.installed->first : QStringLiteral("unknown");
    manifest.installedBuildNumber = facts.installed ? facts.installed->second : QStringLiteral("unknown");
    manifest.gitSHA = facts.gitSHA;
    manifest.osVersion = QSysInfo::prettyProductName();
    manifest.sources = results;

    QFile manifestFile(staging + QStringLiteral("/manifest.json"));
    const QByteArray bytes = Json::dumpBytes(json(manifest), {.indent = 2});
    if (!manifestFile.open(QIODevice::WriteOnly | QIODevice::NewOnly) || manifestFile.write(bytes) != bytes.size()
        || !manifestFile.flush())
        throw DiagnosticBundleError::fileSystem(QStringLiteral("could not write manifest.json: ")
                                                + manifestFile.errorString());
    manifestFile.close();

    if (!QDir().mkpath(o.to))
        throw DiagnosticBundleError::fileSystem(QStringLiteral("could not create folder ") + o.to);
    const QString archive = uniqueDestination(runName, QDir(o.to).absolutePath());
    report(total, QStringLiteral("packing"));
    zip(staging, archive, 120);
    return archive;
}
