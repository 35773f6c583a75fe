#include "BuildInfo.h"
#include "DiagnosticBundleService.h"

#include "JsonSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using json = nlohmann::json;
using S = DiagnosticSourceStatus;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

QString writeScript(const QString& path, const QByteArray& body)
{
    writeFile(path, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

void makeDatabase(const QString& path)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; CREATE TABLE spend(id INTEGER PRIMARY KEY, cents INTEGER);"
                           "INSERT INTO spend(cents) VALUES (125),(250);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

int rowCount(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM spend", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return count;
}

QStringList zipListing(const QString& archive)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-Z1"), archive});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray zipEntry(const QString& archive, const QString& entry)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-p"), archive, entry});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

QStringList names(const QList<DiagnosticSourceResult>& results)
{
    QStringList out;
    for (const auto& r : results)
        out << r.name;
    return out;
}

class DiagnosticsTest : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    QString root() const { return tmp.path(); }
    QString staging() const { return tmp.path() + QStringLiteral("/staging"); }
    ManualClock clock{QDateTime(QDate(2025, 1, 31), QTime(13, 25, 7), Qt::UTC)};

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        QDir().mkpath(staging());
    }

    DiagnosticBundleService::Collaborators collaborators()
    {
        DiagnosticBundleService::Collaborators c;
        c.tools.journalctl = writeScript(root() + QStringLiteral("/bin/journalctl"), "echo '{\"MESSAGE\":\"hi\"}'");
        c.tools.zip = QStringLiteral("/usr/bin/zip");
        c.tools.coredumpctl = root() + QStringLiteral("/bin/no-coredumpctl");
        c.clock = &clock;
        c.workRoot = root() + QStringLiteral("/work");
        c.buildFacts = [] {
            DiagnosticBuildFacts f;
            f.version = QStringLiteral("1.2.3");
            f.buildNumber = QStringLiteral("45");
            f.gitSHA = QStringLiteral("abcdef1234");
            return f;
        };
        return c;
    }
};

} // namespace

TEST_F(DiagnosticsTest, ArchiveHoldsManifestAndSourcesInCollectionOrder)
{
    // Some sources exist, others do not; the run still produces the archive.
    const QString data = root() + QStringLiteral("/data");
    writeFile(data + QStringLiteral("/proxy.log"), "monitor output\n");
    makeDatabase(data + QStringLiteral("/spendlark.db"));
    writeFile(data + QStringLiteral("/crashes/a.ips"), R"({"name":"Spendlark"})" "\nbody");
    writeFile(data + QStringLiteral("/logs/spendlark-app.log"), "{}\n");

    auto c = collaborators();
    // journalctl: the extension extract comes back empty
    c.tools.journalctl = writeScript(root() + QStringLiteral("/bin/journalctl"),
                                     R"(case "$*" in *network-extension*) exit 0;; esac; echo '{"MESSAGE":"update"}')");
    DiagnosticBundleService service(c);

    DiagnosticCollectOptions o;
    o.sources = {{QStringLiteral("proxy.log"), data + QStringLiteral("/proxy.log")},
                 {QStringLiteral("install-history.json"), data + QStringLiteral("/install-history.json")}};
    o.dbPath = data + QStringLiteral("/spendlark.db");
    o.crashReportsDirectory = data + QStringLiteral("/crashes");
    o.logsDirectory = data + QStringLiteral("/logs");
    o.to = root() + QStringLiteral("/Desktop/new");

    const QString archive = service.collect(o);
    const QString runName = QStringLiteral("spendlark-diagnostics-") + service.timestamp();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^spendlark-diagnostics-\\d{8}-\\d{6}$")).match(runName).hasMatch());
    EXPECT_EQ(archive, root() + QStringLiteral("/Desktop/new/") + runName + QStringLiteral(".zip"));
    EXPECT_EQ(QFileInfo(archive).permissions() & 0x0077, 0) << "archive must be owner-only";

    const QStringList listing = zipListing(archive);
    for (const char* entry : {"manifest.json", "spendlark.db", "proxy.log", "crash-reports/a.ips",
                              "logs/spendlark-app.log", "upgrade.log"})
        EXPECT_TRUE(listing.contains(runName + QLatin1Char('/') + QLatin1String(entry))) << entry;
    EXPECT_FALSE(listing.contains(runName + QStringLiteral("/network-extension.ndjson")));
    EXPECT_FALSE(listing.contains(runName + QStringLiteral("/install-history.json")));

    const auto manifest = json::parse(zipEntry(archive, runName + QStringLiteral("/manifest.json").toStdString().c_str()).toStdString());
    std::vector<std::string> keys;
    for (auto it = manifest.begin(); it != manifest.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"appVersion", "buildNumber", "collectedAt", "gitSHA", "installedBuildNumber",
                                              "installedVersion", "osVersion", "sources"}));
    EXPECT_EQ(manifest["collectedAt"], "2025-01-31T13:25:07Z");
    EXPECT_EQ(manifest["installedVersion"], "unknown");
    EXPECT_EQ(manifest["installedBuildNumber"], "unknown");
    EXPECT_EQ(manifest["appVersion"], "1.2.3");

    const auto m = manifest.get<DiagnosticManifest>();
    const QList<DiagnosticSourceResult> expected = {
        {QStringLiteral("spendlark.db"), S::collected, QStringLiteral("VACUUM INTO snapshot")},
        {QStringLiteral("proxy.log"), S::collected, std::nullopt},
        {QStringLiteral("install-history.json"), S::skipped, QStringLiteral("not present")},
        {QStringLiteral("crash-reports/a.ips"), S::collected, std::nullopt},
        {QStringLiteral("logs"), S::collected, QStringLiteral("1 file(s)")},
        {QStringLiteral("upgrade.log"), S::collected, QStringLiteral("journalctl --since -7d")},
        {QStringLiteral("network-extension.ndjson"), S::empty,
         QStringLiteral("no NE records \u2014 a non-admin user may be unable to read them")},
    };
    EXPECT_EQ(m.sources, expected);
    EXPECT_EQ(manifest.dump().find("null"), std::string::npos);

    // The work folder is gone.
    EXPECT_TRUE(QDir(root() + QStringLiteral("/work")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(DiagnosticsTest, DashboardDefaultsListEverySourceInOrder)
{
    // The default sources live under the user's folders; give this test its own, since other tests
    // of the run write files such as the proxy lifecycle log into the shared test HOME.
    const QByteArray savedHome = qgetenv("HOME"), savedData = qgetenv("XDG_DATA_HOME"),
                     savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(root() + QStringLiteral("/home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root() + QStringLiteral("/home/.local/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root() + QStringLiteral("/home/.config")));
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", savedHome);
        qputenv("XDG_DATA_HOME", savedData);
        qputenv("XDG_CONFIG_HOME", savedConfig);
    });

    auto c = collaborators();
    c.buildFacts = {}; // the running build's own information
    DiagnosticBundleService service(c);
    DiagnosticCollectOptions o = DiagnosticCollectOptions::dashboardDefaults(root() + QStringLiteral("/Desktop"));
    o.includeUpgradeLog = o.includeNetworkExtensionLog = true;
    const QString archive = service.collect(o);
    const QString runName = QFileInfo(archive).completeBaseName();
    const auto m = json::parse(zipEntry(archive, runName + QStringLiteral("/manifest.json")).toStdString())
                       .get<DiagnosticManifest>();
    QStringList expected = {QStringLiteral("spendlark.db")};
    for (const auto& s : DiagnosticBundleService::defaultSources())
        expected << s.name;
    expected << QStringLiteral("crash-reports") << QStringLiteral("logs") << QStringLiteral("upgrade.log")
             << QStringLiteral("network-extension.ndjson");
    EXPECT_EQ(names(m.sources), expected);
    EXPECT_EQ(m.appVersion, BuildInfo::version());
    EXPECT_EQ(m.gitSHA, BuildInfo::gitSHA());
    const auto installed = BuildInfo::installedInfo();
    EXPECT_EQ(m.installedVersion, installed ? installed->first : QStringLiteral("unknown"));
    EXPECT_EQ(DiagnosticBundleService::defaultSources().size(), 11);
    for (const auto& r : m.sources.mid(1, 11)) {
        // The launch agent's output comes from the journal (the fake tool prints one record).
        const bool journal = r.name.startsWith(QLatin1String("launchd-agent."));
        EXPECT_EQ(r.status, journal ? S::collected : S::skipped) << r.name.toStdString();
    }
    EXPECT_EQ(zipEntry(archive, runName + QStringLiteral("/launchd-agent.out.log")), QByteArray("{\"MESSAGE\":\"hi\"}\n"));
}

TEST_F(DiagnosticsTest, TheLaunchAgentsOutputIsTheJournalExtractOfItsUnit)
{
    auto c = collaborators();
    c.tools.journalctl = writeScript(root() + QStringLiteral("/bin/journalctl"), "printf '%s\\n' \"$@\"");
    DiagnosticBundleService service(c);
    QList<DiagnosticSource> agent;
    for (const auto& source : DiagnosticBundleService::defaultSources())
        if (source.name.startsWith(QLatin1String("launchd-agent.")))
            agent << source;
    ASSERT_EQ(agent.size(), 2);
    const QStringList unit = {"-o", "json", "--no-pager", "--user", "-b", "-u", "com.spendlark.Proxy.agent.service"};
    const std::pair<QString, QStringList> expected[] = {{QStringLiteral("launchd-agent.out.log"), unit},
                                                        {QStringLiteral("launchd-agent.err.log"), unit + QStringList {"-p", "err"}}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(agent[i].name, expected[i].first);
        EXPECT_TRUE(agent[i].path.isEmpty());
        const auto r = service.collectJournalSource(agent[i], staging(), 5);
        EXPECT_EQ(r.status, S::collected);
        QFile out(staging() + u'/' + agent[i].name);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(out.readAll()).split(u'\n', Qt::SkipEmptyParts), expected[i].second);
    }

    // No record, or no journal to read: an entry that says so, and no file.
    for (const QByteArray& script : {QByteArray("exit 0"), QByteArray("exit 1")}) {
        c.tools.journalctl = writeScript(root() + QStringLiteral("/bin/quiet"), script);
        DiagnosticBundleService quiet(c);
        QFile::remove(staging() + QStringLiteral("/launchd-agent.out.log"));
        const auto r = quiet.collectJournalSource(agent[0], staging(), 5);
        EXPECT_EQ(r.status, script == "exit 0" ? S::empty : S::skipped) << script.constData();
        EXPECT_FALSE(QFileInfo::exists(staging() + QStringLiteral("/launchd-agent.out.log")));
    }
}

TEST_F(DiagnosticsTest, RunsInTheSameSecondGetNumberedNames)
{
    DiagnosticBundleService service(collaborators());
    DiagnosticCollectOptions o;
    o.sources = {{QStringLiteral("a"), root() + QStringLiteral("/missing")}};
    o.includeLogsDirectory = o.includeUpgradeLog = o.includeNetworkExtensionLog = false;
    o.to = root() + QStringLiteral("/out");
    const QString base = root() + QStringLiteral("/out/spendlark-diagnostics-") + service.timestamp();
    EXPECT_EQ(service.collect(o), base + QStringLiteral(".zip"));
    EXPECT_EQ(service.collect(o), base + QStringLiteral("-2.zip"));
    EXPECT_EQ(service.collect(o), base + QStringLiteral("-3.zip"));

    const QString runName = QFileInfo(base).fileName();
    const auto m = json::parse(zipEntry(base + QStringLiteral("-2.zip"), runName + QStringLiteral("/manifest.json")).toStdString())
                       .get<DiagnosticManifest>();
    EXPECT_EQ(m.sources, (QList<DiagnosticSourceResult>{{QStringLiteral("a"), S::skipped, QStringLiteral("not present")}}));
}

TEST_F(DiagnosticsTest, TimestampIsLocalTime)
{
    DiagnosticBundleService service(collaborators());
    const QDateTime local = clock.now().toTimeZone(QTimeZone::systemTimeZone());
    EXPECT_EQ(service.timestamp(), local.toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

TEST_F(DiagnosticsTest, PackingFailures)
{
    DiagnosticCollectOptions o;
    o.includeLogsDirectory = o.includeUpgradeLog = o.includeNetworkExtensionLog = false;
    o.to = root() + QStringLiteral("/out");

    struct Case {
        QString zip;
        QString messageStart;
    };
    const QList<Case> cases = {
        {root() + QStringLiteral("/bin/missing-zip"), QStringLiteral("could not start ")},
        {writeScript(root() + QStringLiteral("/bin/failing-zip"), "echo error >&2; exit 1"), QStringLiteral("zip exited 1: error\n")},
    };
    for (const Case& c : cases) {
        auto collab = collaborators();
        collab.tools.zip = c.zip;
        DiagnosticBundleService service(collab);
        try {
            service.collect(o);
            ADD_FAILURE() << "no error";
        } catch (const DiagnosticBundleError& e) {
            EXPECT_EQ(e.kind(), DiagnosticBundleError::Kind::zipFailed);
            EXPECT_TRUE(e.message().startsWith(c.messageStart)) << e.message().toStdString();
            EXPECT_TRUE(e.errorDescription().startsWith(QStringLiteral("Diagnostic zip failed: ")));
        }
        EXPECT_TRUE(QDir(root() + QStringLiteral("/work")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        clock.advance(std::chrono::seconds(1));
    }
    // The reservations stay behind.
    EXPECT_EQ(QDir(o.to).entryList(QDir::Files).size(), 2);
}

TEST_F(DiagnosticsTest, ZipTimeout)
{
    auto c = collaborators();
    c.tools.zip = writeScript(root() + QStringLiteral("/bin/slow-zip"), "exec sleep 30");
    DiagnosticBundleService service(c);
    const QString reserved = root() + QStringLiteral("/r.zip");
    try {
        service.zip(staging(), reserved, 1.5);
        ADD_FAILURE() << "no error";
    } catch (const DiagnosticBundleError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("zip timed out after 1s"));
    }
}

TEST_F(DiagnosticsTest, JournalExtractFailures)
{
    struct Case {
        QByteArray script; // empty: no tool at all
        double timeout;
        DiagnosticSourceResult upgrade;
    };
    const QList<Case> cases = {
        {"exit 64", 5, {QStringLiteral("upgrade.log"), S::skipped, QStringLiteral("journalctl exited 64")}},
        {"exec sleep 30", 1, {QStringLiteral("upgrade.log"), S::skipped, QStringLiteral("timed out after 1s")}},
        {"exit 0", 5, {QStringLiteral("upgrade.log"), S::collected, QStringLiteral("journalctl --since -7d")}},
    };
    int n = 0;
    for (const Case& c : cases) {
        auto collab = collaborators();
        collab.tools.journalctl = writeScript(root() + QStringLiteral("/bin/j%1").arg(++n), c.script);
        DiagnosticBundleService service(collab);
        EXPECT_EQ(service.collectUpgradeLog(staging(), c.timeout), c.upgrade);
        EXPECT_EQ(QFileInfo::exists(staging() + QStringLiteral("/upgrade.log")), c.upgrade.status == S::collected);
        QFile::remove(staging() + QStringLiteral("/upgrade.log"));
    }

    auto collab = collaborators();
    collab.tools.journalctl = root() + QStringLiteral("/bin/no-journalctl");
    DiagnosticBundleService missing(collab);
    const auto r = missing.collectNetworkExtensionLog(staging(), 5);
    EXPECT_EQ(r.status, S::skipped);
    EXPECT_TRUE(r.detail->startsWith(QStringLiteral("could not start ") + collab.tools.journalctl)) << r.detail->toStdString();
    EXPECT_FALSE(QFileInfo::exists(staging() + QStringLiteral("/network-extension.ndjson")));
}

TEST_F(DiagnosticsTest, JournalctlGetsTheExtractArguments)
{
    auto c = collaborators();
    c.tools.journalctl = writeScript(root() + QStringLiteral("/bin/journalctl"), "printf '%s\\n' \"$@\"");
    DiagnosticBundleService service(c);
    service.collectNetworkExtensionLog(staging(), 5);
    QFile out(staging() + QStringLiteral("/network-extension.ndjson"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QStringList args = QString::fromUtf8(out.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(args.mid(0, 5), (QStringList{"-o", "json", "--no-pager", "--since", "-7d"}));
    EXPECT_EQ(args.value(5), QStringLiteral("SYSLOG_IDENTIFIER=com.spendlark.network-extension"));
    EXPECT_EQ(args.value(6), QStringLiteral("+"));
    EXPECT_EQ(args.value(7), QStringLiteral("_SYSTEMD_UNIT=com.spendlark.Proxy.network-extension@%1.service").arg(::getuid()));
}

TEST_F(DiagnosticsTest, CopySource)
{
    DiagnosticBundleService service(collaborators());
    writeFile(root() + QStringLiteral("/one"), "1");
    writeFile(root() + QStringLiteral("/two"), "2");
    EXPECT_EQ(service.copySource({QStringLiteral("x.log"), root() + QStringLiteral("/nothing")}, staging()),
              (DiagnosticSourceResult{QStringLiteral("x.log"), S::skipped, QStringLiteral("not present")}));
    EXPECT_EQ(service.copySource({QStringLiteral("x.log"), root() + QStringLiteral("/one")}, staging()).status, S::collected);
    // a second source with the same name never replaces the first
    const auto second = service.copySource({QStringLiteral("x.log"), root() + QStringLiteral("/two")}, staging());
    EXPECT_EQ(second.status, S::skipped);
    EXPECT_TRUE(second.detail && !second.detail->isEmpty());
    QFile copied(staging() + QStringLiteral("/x.log"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "1");

    if (::getuid() != 0) {
        writeFile(root() + QStringLiteral("/secret"), "s");
        QFile::setPermissions(root() + QStringLiteral("/secret"), QFileDevice::WriteOwner);
        EXPECT_EQ(service.copySource({QStringLiteral("s"), root() + QStringLiteral("/secret")}, staging()),
                  (DiagnosticSourceResult{QStringLiteral("s"), S::skipped, QStringLiteral("not readable")}));
    }
}

TEST_F(DiagnosticsTest, PlantedLinkInASharedFolderIsNotFollowed)
{
    DiagnosticBundleService service(collaborators());
    const QString shared = root() + QStringLiteral("/shared");
    QDir().mkpath(shared);
    ::chmod(QFile::encodeName(shared).constData(), 01777);
    writeFile(root() + QStringLiteral("/private-key"), "secret");
    ASSERT_TRUE(QFile::link(root() + QStringLiteral("/private-key"), shared + QStringLiteral("/agent.out.log")));
    EXPECT_EQ(service.copySource({QStringLiteral("agent.log"), shared + QStringLiteral("/agent.out.log")}, staging()),
              (DiagnosticSourceResult{QStringLiteral("agent.log"), S::skipped, QStringLiteral("not owned by this user")}));
    writeFile(shared + QStringLiteral("/own.log"), "mine");
    EXPECT_EQ(service.copySource({QStringLiteral("own.log"), shared + QStringLiteral("/own.log")}, staging()).status,
              S::collected);
}

TEST_F(DiagnosticsTest, DatabaseSnapshot)
{
    DiagnosticBundleService service(collaborators());
    // a staging path with a single quote still works
    const QString quoted = root() + QStringLiteral("/it's here");
    QDir().mkpath(quoted);
    const QString db = root() + QStringLiteral("/spendlark.db");
    makeDatabase(db);
    EXPECT_EQ(service.snapshotDatabase(db, quoted),
              (DiagnosticSourceResult{QStringLiteral("spendlark.db"), S::collected, QStringLiteral("VACUUM INTO snapshot")}));
    EXPECT_EQ(rowCount(quoted + QStringLiteral("/spendlark.db")), 2);
    EXPECT_EQ(QFileInfo(quoted + QStringLiteral("/spendlark.db")).permissions() & 0x0077, 0);

    writeFile(root() + QStringLiteral("/not.db"), QByteArray(4096, 'x'));
    EXPECT_EQ(service.snapshotDatabase(root() + QStringLiteral("/not.db"), staging()),
              (DiagnosticSourceResult{QStringLiteral("spendlark.db"), S::skipped, QStringLiteral("file is not a database")}));
    EXPECT_EQ(service.snapshotDatabase(root() + QStringLiteral("/none.db"), staging()),
              (DiagnosticSourceResult{QStringLiteral("spendlark.db"), S::skipped, QStringLiteral("not present")}));
}

TEST_F(DiagnosticsTest, CrashSweep)
{
    QStringList debugLines;
    auto c = collaborators();
    c.debugLog = [&](const QString& line) { debugLines << line; };
    DiagnosticBundleService service(c);
    const QString crashes = root() + QStringLiteral("/crashes");
    writeFile(crashes + QStringLiteral("/b.ips"), R"({"app_name":"sl-monitor"})" "\n{}");
    writeFile(crashes + QStringLiteral("/a.ips"), R"({"name":"SpendlarkHelper","app_name":"x"})");
    writeFile(crashes + QStringLiteral("/c.ips"), R"({"name":"spendlark"})");            // lower case: not ours
    writeFile(crashes + QStringLiteral("/d.ips"), R"({"name":7,"app_name":"Spendlark"})"); // name not a string
    writeFile(crashes + QStringLiteral("/e.ips"), "not json\n");
    writeFile(crashes + QStringLiteral("/f.IPS"), R"({"name":"Spendlark"})");
    writeFile(crashes + QStringLiteral("/g.ips"), R"({"name":"SLNetworkExtension"})");
    // g is older than the window
    QFile g(crashes + QStringLiteral("/g.ips"));
    ASSERT_TRUE(g.open(QIODevice::ReadWrite));
    ASSERT_TRUE(g.setFileTime(clock.now().addDays(-15), QFileDevice::FileModificationTime));
    g.close();
    for (const char* n : {"a.ips", "b.ips"}) {
        QFile f(crashes + QLatin1Char('/') + QLatin1String(n));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(clock.now().addDays(-1), QFileDevice::FileModificationTime));
    }

    const auto results = service.sweepCrashReports(crashes, 1209600, staging());
    EXPECT_EQ(results, (QList<DiagnosticSourceResult>{{QStringLiteral("crash-reports/a.ips"), S::collected, std::nullopt},
                                                      {QStringLiteral("crash-reports/b.ips"), S::collected, std::nullopt}}));
    EXPECT_TRUE(QFileInfo::exists(staging() + QStringLiteral("/crash-reports/b.ips")));
    EXPECT_TRUE(debugLines.contains(QStringLiteral("crash sweep: c.ips proc spendlark not ours, excluded")));
    EXPECT_TRUE(debugLines.contains(QStringLiteral("crash sweep: d.ips has no parseable header, excluded")));
    EXPECT_TRUE(debugLines.contains(QStringLiteral("crash sweep: g.ips older than recency bound, excluded")));

    // Nothing of ours: one entry saying so.
    QDir(crashes).removeRecursively();
    writeFile(crashes + QStringLiteral("/other.ips"), R"({"name":"Finder"})");
    EXPECT_EQ(service.sweepCrashReports(crashes, 1209600, staging()),
              (QList<DiagnosticSourceResult>{{QStringLiteral("crash-reports"), S::skipped,
                                              QStringLiteral("no Spendlark crash reports in last 14 days")}}));
    EXPECT_EQ(service.sweepCrashReports(root() + QStringLiteral("/none"), 1209600, staging()),
              (QList<DiagnosticSourceResult>{{QStringLiteral("crash-reports"), S::skipped, QStringLiteral("not present")}}));
}

TEST_F(DiagnosticsTest, CoreDumpRecordsButNeverCores)
{
    auto c = collaborators();
    c.tools.coredumpctl = writeScript(root() + QStringLiteral("/bin/coredumpctl"),
                                      QByteArray(R"(echo '[{"time":1738329000000000,"pid":42,"uid":)") + QByteArray::number(::getuid()) + R"(,"sig":11,"corefile":"present","exe":"/opt/spendlark/bin/spendlark","size":1},{"time":1,"pid":7,"exe":"/usr/bin/bash"},{"time":2,"pid":8,"uid":99999,"exe":"/opt/spendlark/bin/spendlark"}]')");
    DiagnosticBundleService service(c);
    const auto results = service.collectCoreDumps(1209600, staging());
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].name, QStringLiteral("crash-reports/coredump-spendlark-42-1738329000000000.json"));
    EXPECT_EQ(results[0].status, S::collected);

    c.tools.coredumpctl = root() + QStringLiteral("/bin/absent");
    EXPECT_TRUE(DiagnosticBundleService(c).collectCoreDumps(1209600, staging()).isEmpty());
}

TEST_F(DiagnosticsTest, LogsFolderCountsRegularFiles)
{
    DiagnosticBundleService service(collaborators());
    const QString logs = root() + QStringLiteral("/logs");
    writeFile(logs + QStringLiteral("/spendlark-app.log"), "a");
    writeFile(logs + QStringLiteral("/spendlark-app.log.1"), "b");
    writeFile(logs + QStringLiteral("/old/cleanup.log"), "c");
    EXPECT_EQ(service.collectLogsDirectory(logs, staging()),
              (DiagnosticSourceResult{QStringLiteral("logs"), S::collected, QStringLiteral("3 file(s)")}));
    EXPECT_TRUE(QFileInfo::exists(staging() + QStringLiteral("/logs/old/cleanup.log")));
    EXPECT_EQ(service.collectLogsDirectory(root() + QStringLiteral("/nope"), staging()),
              (DiagnosticSourceResult{QStringLiteral("logs"), S::skipped, QStringLiteral("not present")}));
}

TEST_F(DiagnosticsTest, RunsOffTheMainThread)
{
    DiagnosticBundleService service(collaborators());
    DiagnosticCollectOptions o;
    o.sources = {{QStringLiteral("a"), root() + QStringLiteral("/missing")}};
    o.includeLogsDirectory = false;
    o.to = root() + QStringLiteral("/out");
    QString archive;
    QThread* worker = QThread::create([&] { archive = service.collect(o); });
    worker->start();
    ASSERT_TRUE(worker->wait(60000));
    delete worker;
    const QString runName = QFileInfo(archive).completeBaseName();
    const auto m = json::parse(zipEntry(archive, runName + QStringLiteral("/manifest.json")).toStdString())
                       .get<DiagnosticManifest>();
    EXPECT_EQ(names(m.sources), (QStringList{"a", "upgrade.log", "network-extension.ndjson"}));
    EXPECT_EQ(m.sources[1].status, S::collected);
    EXPECT_EQ(m.sources[2].status, S::collected);
}
