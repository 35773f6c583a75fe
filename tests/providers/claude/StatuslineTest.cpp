// The status line: the files the service writes, byte for byte, and the scripts run by bash.

#include "Clock.h"
#include "KeychainSecretStore.h"
#include "SecretService.h"
#include "StatuslineService.h"

#include "http/FakeHTTPServer.h"
#include "settings/ProfileManagerFixture.h"
#include "settings/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

const QString kKey = QStringLiteral("sk-ant-sid01-") + QString(40, QLatin1Char('k'));

// A temporary HOME (and no CLAUDE_CONFIG_DIR) for the life of the object, with a service
// whose active profile the test sets.
struct StatuslineHome {
    QTemporaryDir home;
    QByteArray previousHome = qgetenv("HOME");
    QByteArray previousConfig = qgetenv("CLAUDE_CONFIG_DIR");
    bool hadConfig = qEnvironmentVariableIsSet("CLAUDE_CONFIG_DIR");
    std::optional<Profile> profile;
    ManualClock clock{QDateTime(QDate(2025, 1, 31), QTime(12, 0), QTimeZone::utc())};
    QString baseURL = QStringLiteral("http://127.0.0.1:9/api");

    StatuslineHome()
    {
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("CLAUDE_CONFIG_DIR");
    }
    ~StatuslineHome()
    {
        forgetKey();
        qputenv("HOME", previousHome);
        if (hadConfig)
            qputenv("CLAUDE_CONFIG_DIR", previousConfig);
    }
    StatuslineService service()
    {
        return StatuslineService({[this] { return profile; }, {}, baseURL, &clock});
    }
    QString folder() const { return home.path() + QStringLiteral("/.claude"); }
    QString path(const char* name) const { return folder() + QLatin1Char('/') + QLatin1String(name); }
    QByteArray read(const char* name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void write(const char* name, const QByteArray& bytes) const
    {
        QDir().mkpath(folder());
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    int mode(const char* name) const
    {
        struct stat st;
        return ::stat(QFile::encodeName(path(name)).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    // The profile's key goes where the profile store keeps it: the session's keyring (unless
    // `inKeyring` is false).
    void activate(std::optional<QString> key, std::optional<QString> organization, const QString& name = QStringLiteral("Work"),
                  bool inKeyring = true)
    {
        forgetKey();
        Profile p(name);
        p.claudeSessionKey = std::move(key);
        p.organizationId = std::move(organization);
        if (p.claudeSessionKey && inKeyring) {
            keyring().write(SecretIdentifier::claudeSessionKey(p.id), *p.claudeSessionKey);
            storedKey = true;
        }
        profile = p;
    }
    bool storedKey = false;
    void forgetKey()
    {
        if (!profile || !storedKey)
            return;
        storedKey = false;
        try {
            keyring().remove(SecretIdentifier::claudeSessionKey(profile->id));
        } catch (const SecretStoreError& e) {
            ADD_FAILURE() << "the test keyring: " << e.what();
        }
    }
    static KeychainSecretStore& keyring()
    {
        static KeychainSecretStore store(QString::fromLatin1(SecretService::storeServiceName));
        return store;
    }
};

struct ScriptRun {
    QByteArray out;
    int exitCode = -1;
};

ScriptRun runBash(const QString& script, const QString& workDir, const QByteArray& input, const QStringList& extraEnv = {})
{
    QProcess p;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), qEnvironmentVariable("HOME"));
    // The session's bus, where the fetcher finds the keyring.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    for (const QString& pair : extraEnv)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral("bash"), {script});
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(20000);
    return {p.readAllStandardOutput(), p.exitCode()};
}

QString seg(const char* code, const QString& text)
{
    return QStringLiteral("\x1b[") + QLatin1String(code) + QLatin1Char('m') + text + QStringLiteral("\x1b[0m");
}

QByteArray line(const QStringList& segments)
{
    return (segments.join(seg("0;90", QStringLiteral(" │ "))) + QLatin1Char('\n')).toUtf8();
}

QString bar(int filled)
{
    return QLatin1Char(' ') + QString(filled, QChar(0x2593)) + QString(10 - filled, QChar(0x2591));
}

QByteArray cache(const QString& utilization, const QString& reset, qint64 ageSeconds)
{
    return QStringLiteral("UTILIZATION=%1\nRESETS_AT=%2\nTIMESTAMP=%3")
        .arg(utilization, reset)
        .arg(QDateTime::currentSecsSinceEpoch() - ageSeconds)
        .toUtf8();
}

const char* const kLevels[] = {"38;5;22", "38;5;28", "38;5;34", "38;5;100", "38;5;142",
                               "38;5;178", "38;5;172", "38;5;166", "38;5;160", "38;5;124"};

} // namespace

TEST(Statusline, ConfigurationAndCacheFilesByteForByte)
{
    StatuslineHome h;
    auto service = h.service();
    QDir().mkpath(h.folder());
    service.updateConfiguration(true, true, true, true, true, true, true, true, true, QStringLiteral("Work"));
    EXPECT_EQ(h.read("statusline-config.txt"),
              "SHOW_MODEL=1\nSHOW_DIRECTORY=1\nSHOW_BRANCH=1\nSHOW_CONTEXT=1\nCONTEXT_AS_TOKENS=1\nSHOW_USAGE=1\n"
              "SHOW_PROGRESS_BAR=1\nSHOW_RESET_TIME=1\nSHOW_PROFILE=1\nPROFILE_NAME=\"Work\"");
    EXPECT_EQ(h.mode("statusline-config.txt"), 0666 & ~[] { const mode_t m = ::umask(0); ::umask(m); return int(m); }());

    service.updateProfileNameInConfig(QStringLiteral("Ho\"me\nx"));
    EXPECT_TRUE(h.read("statusline-config.txt").endsWith("SHOW_PROFILE=1\nPROFILE_NAME=\"Ho\\\"me x\""));
    service.updateProfileNameInConfig(QStringLiteral("Home"));
    EXPECT_TRUE(h.read("statusline-config.txt").endsWith("SHOW_PROFILE=1\nPROFILE_NAME=\"Home\""));
    // C1 controls (U+009B is the 8-bit CSI) reach no terminal either.
    service.updateProfileNameInConfig(QStringLiteral("A\u009B2JB\u0085C\u00A0D"));
    EXPECT_TRUE(h.read("statusline-config.txt").endsWith(QStringLiteral("PROFILE_NAME=\"A 2JB C\u00A0D\"").toUtf8()));
    h.write("statusline-config.txt", "SHOW_MODEL=0");
    service.updateProfileNameInConfig(QStringLiteral("Home"));
    EXPECT_EQ(h.read("statusline-config.txt"), "SHOW_MODEL=0\nPROFILE_NAME=\"Home\"\n");

    ClaudeUsage usage = ClaudeUsage::empty(h.clock.now(), QTimeZone::utc());
    usage.sessionPercentage = 87.9;
    usage.sessionResetTime = QDateTime(QDate(2025, 1, 31), QTime(17, 0, 0, 500), QTimeZone::utc());
    service.writeUsageCache(usage, QStringLiteral("Work\tA\u009B"));
    EXPECT_EQ(h.read(".statusline-usage-cache"),
              "UTILIZATION=87\nRESETS_AT=2025-01-31T17:00:00Z\nTIMESTAMP=1738324800\nPROFILE_NAME=Work A ");
    usage.sessionResetTime = h.clock.now().addSecs(-1);
    service.writeUsageCache(usage, std::nullopt);
    EXPECT_EQ(h.read(".statusline-usage-cache"), "UTILIZATION=0\nRESETS_AT=2025-01-31T11:59:59Z\nTIMESTAMP=1738324800");
}

TEST(Statusline, InstallingEnablingAndDisabling)
{
    StatuslineHome h;
    auto service = h.service();
    EXPECT_FALSE(service.isInstalled());
    auto failure = [&](std::optional<QString> key, std::optional<QString> org, bool withProfile) -> std::optional<StatuslineError::Kind> {
        h.profile.reset();
        if (withProfile)
            h.activate(std::move(key), std::move(org));
        try {
            service.updateClaudeCodeSettings(true);
        } catch (const StatuslineError& e) {
            return e.kind();
        }
        return std::nullopt;
    };
    h.write("settings.json", R"({"model":"opus","statusLine":{"type":"old"}})");
    EXPECT_EQ(failure(std::nullopt, std::nullopt, false), StatuslineError::Kind::noActiveProfile);
    EXPECT_EQ(failure(std::nullopt, QStringLiteral("org"), true), StatuslineError::Kind::sessionKeyNotFound);
    EXPECT_EQ(failure(kKey, std::nullopt, true), StatuslineError::Kind::organizationNotConfigured);
    EXPECT_EQ(h.read("settings.json"), R"({"model":"opus","statusLine":{"type":"old"}})");
    EXPECT_FALSE(service.isInstalled());

    ::chmod(QFile::encodeName(h.path("settings.json")).constData(), 0640);
    h.activate(QStringLiteral("sk-'x"), QStringLiteral("org-1"));
    service.updateClaudeCodeSettings(true);
    const QString command = QStringLiteral("bash ") + h.folder() + QStringLiteral("/statusline-command.sh");
    EXPECT_EQ(h.read("settings.json"),
              QStringLiteral("{\n  \"model\": \"opus\",\n  \"statusLine\": {\n    \"type\": \"command\",\n    \"command\": \"%1\"\n  }\n}")
                  .arg(command)
                  .toUtf8());
    EXPECT_EQ(h.mode("settings.json"), 0640);
    EXPECT_EQ(h.mode("fetch-claude-usage.sh"), 0700);
    EXPECT_EQ(h.mode("statusline-command.sh"), 0755);
    EXPECT_EQ(h.read("statusline-command.sh"), service.bashScript.toUtf8());
    // The fetcher names the profile's keyring item; the key itself is in no file.
    EXPECT_TRUE(h.read("fetch-claude-usage.sh")
                    .contains("KEY_SERVICE='com.spendlark.secrets'\nKEY_ACCOUNT='claude-session-key." + h.profile->id.toString(QUuid::WithoutBraces).toUpper().toUtf8()
                              + "'\nORGANIZATION_ID='org-1'\n"));
    EXPECT_FALSE(h.read("fetch-claude-usage.sh").contains("sk-'"));
    EXPECT_TRUE(service.isInstalled());

    service.updateClaudeCodeSettings(false);
    EXPECT_EQ(h.read("settings.json"), "{\n  \"model\": \"opus\"\n}");
    EXPECT_EQ(h.read("fetch-claude-usage.sh"), service.placeholderFetcherScript.toUtf8());
    EXPECT_EQ(h.mode("fetch-claude-usage.sh"), 0700);
    EXPECT_TRUE(service.isInstalled());

    // Settings that hold JSON other than an object: replaced when enabling, left when disabling.
    h.write("settings.json", "[1]");
    service.updateClaudeCodeSettings(false);
    EXPECT_EQ(h.read("settings.json"), "[1]");
    service.updateClaudeCodeSettings(true);
    EXPECT_EQ(h.read("settings.json"),
              QStringLiteral("{\n  \"statusLine\": {\n    \"type\": \"command\",\n    \"command\": \"%1\"\n  }\n}").arg(command).toUtf8());
}

TEST(Statusline, TheToolsOtherSettingsKeepTheirNumbersExactly)
{
    StatuslineHome h;
    auto service = h.service();
    h.activate(kKey, QStringLiteral("org-1"));
    h.write("settings.json", R"({"feedbackSurveyState":{"lastShownTime":123456789012345678901234567890},"ratio":1.50,"n":1e3})");
    for (const bool enabled : {true, false}) {
        service.updateClaudeCodeSettings(enabled);
        const QByteArray text = h.read("settings.json");
        for (const char* number : {"\"lastShownTime\": 123456789012345678901234567890", "\"ratio\": 1.50", "\"n\": 1e3"})
            EXPECT_TRUE(text.contains(number)) << number << " in " << text.constData();
        EXPECT_EQ(text.contains("statusLine"), enabled);
    }
}

TEST(Statusline, CommandFollowsTheConfigurationFolderAndSessionKeyCheck)
{
    StatuslineHome h;
    QTemporaryDir other;
    const QString spaced = other.path() + QStringLiteral("/my claude");
    qputenv("CLAUDE_CONFIG_DIR", spaced.toUtf8());
    auto service = h.service();
    EXPECT_EQ(service.statusLineCommand(), QStringLiteral("bash '") + spaced + QStringLiteral("/statusline-command.sh'"));
    qunsetenv("CLAUDE_CONFIG_DIR");
    EXPECT_EQ(service.statusLineCommand(), QStringLiteral("bash ") + h.home.path() + QStringLiteral("/.claude/statusline-command.sh"));

    h.activate(QStringLiteral("bad key"), QStringLiteral("org"));
    EXPECT_FALSE(service.hasValidSessionKey());
    h.activate(kKey, std::nullopt);
    EXPECT_TRUE(service.hasValidSessionKey());
    h.profile.reset();
    EXPECT_FALSE(service.hasValidSessionKey());
}

// The status line shows the active profile and nothing of another: a switch to a profile that
// cannot have a Claude web key leaves neither the previous profile's key item in the fetcher
// nor its figures in the cache, and a switch back names its key again.
TEST(Statusline, FollowsEverySwitchOfTheActiveProfile)
{
    FakeHTTPServer server;
    server.route("GET", "/api/organizations/org-work/usage", FakeReply::json(200, R"({"five_hour":{"utilization":61}})"));
    StatuslineHome h;
    h.baseURL = server.baseURL() + QStringLiteral("/api");
    ProfileManager* manager = nullptr;
    StatuslineService service(
        {[&manager] { return manager ? manager->activeProfile() : std::nullopt; }, {}, h.baseURL, &h.clock});
    ProfileManagerFixture f([](const Profile& p) { return p; }, nullptr, &service);
    manager = f.manager.get();
    Profile work(QStringLiteral("Work")), home(QStringLiteral("Home"));
    work.claudeSessionKey = kKey;
    work.organizationId = QStringLiteral("org-work");
    home.apiSessionKey = QStringLiteral("sk-ant-api03-console-only");
    f.seed({work, home}, work.id);
    // The fetcher reads the key where the profile store keeps it: the session's keyring.
    const QString item = SecretIdentifier::claudeSessionKey(work.id);
    StatuslineHome::keyring().write(item, kKey);
    const auto forget = qScopeGuard([&item] { StatuslineHome::keyring().remove(item); });
    f.manager->loadProfiles();
    service.updateClaudeCodeSettings(true);
    service.updateConfiguration(false, false, false, false, false, true, false, false, true, QStringLiteral("Work"));

    QTemporaryDir workDir;
    const auto statusLine = [&] { return runBash(h.path("statusline-command.sh"), workDir.path(), "{}").out; };
    const QByteArray fetched = line({seg("0;35", "Work"), seg(kLevels[6], QStringLiteral("Usage: 61%"))});
    EXPECT_EQ(statusLine(), fetched);
    // The refresh's cache of Work's figures, fresh.
    h.write(".statusline-usage-cache", cache(QStringLiteral("42"), QString(), 0) + "\nPROFILE_NAME=Work");
    EXPECT_EQ(statusLine(), line({seg("0;35", "Work"), seg(kLevels[4], QStringLiteral("Usage: 42%"))}));

    f.manager->activateProfile(home.id);
    EXPECT_EQ(h.read("fetch-claude-usage.sh"), service.placeholderFetcherScript.toUtf8());
    EXPECT_EQ(h.read(".statusline-usage-cache"), "<missing>");
    EXPECT_EQ(statusLine(), line({seg("0;35", "Home"), seg("0;33", "Usage: ~")}));

    f.manager->activateProfile(work.id);
    EXPECT_EQ(statusLine(), fetched);
    EXPECT_EQ(server.requests().size(), 2);
}

// The status-line script as the tool runs it, from a folder outside any git work tree.
struct ScriptHarness : StatuslineHome {
    QTemporaryDir workDir;
    ScriptHarness()
    {
        auto s = service();
        s.installScripts(false);
    }
    QByteArray run(const QByteArray& input, const QStringList& env = {})
    {
        return runBash(path("statusline-command.sh"), workDir.path(), input, env).out;
    }
};

const QByteArray kSession = R"({"session_id":"s","current_dir":"/home/u/proj","model":{"id":"x","display_name":"Opus"},)"
                            R"("context_window":{"context_window_size":200000,"current_usage":{"input_tokens":150000,)"
                            R"("cache_creation_input_tokens":0,"cache_read_input_tokens":0}}})";

TEST(StatuslineScript, DefaultsWithAFreshCache)
{
    ScriptHarness h;
    h.write(".statusline-usage-cache", cache(QStringLiteral("42"), QStringLiteral("2025-01-31T17:00:00Z"), 240));
    EXPECT_EQ(h.run(kSession), line({seg("0;34", "proj"), seg("0;33", "Opus"), seg("0;33", "Ctx: 75%"),
                                     seg(kLevels[4], QStringLiteral("Usage: 42%") + bar(4) + QStringLiteral(" → Reset: 17:00"))}));
    // A fraction and an offset after the seconds are not read.
    h.write(".statusline-usage-cache", cache(QStringLiteral("42"), QStringLiteral("2025-01-31T17:00:00.123456+00:00"), 0));
    EXPECT_TRUE(h.run(kSession).contains("→ Reset: 17:00"));
    // 300 s old: the fetcher decides, and the placeholder has no key.
    h.write(".statusline-usage-cache", cache(QStringLiteral("42"), QStringLiteral("2025-01-31T17:00:00Z"), 300));
    EXPECT_EQ(h.run(kSession), line({seg("0;34", "proj"), seg("0;33", "Opus"), seg("0;33", "Ctx: 75%"), seg("0;33", "Usage: ~")}));
}

TEST(StatuslineScript, UsageLevelsAndBars)
{
    ScriptHarness h;
    h.write("statusline-config.txt", "SHOW_USAGE=1\nSHOW_PROGRESS_BAR=1");
    struct Case {
        int utilization, level, filled;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{5, 1, 1}, Case{10, 1, 1}, Case{11, 2, 1}, Case{42, 5, 4}, Case{90, 9, 9},
                          Case{91, 10, 9}, Case{94, 10, 9}, Case{95, 10, 10}, Case{100, 10, 10}, Case{150, 10, 10}}) {
        h.write(".statusline-usage-cache", cache(QString::number(c.utilization), QString(), 0));
        EXPECT_EQ(h.run(kSession), line({seg(kLevels[c.level - 1], QStringLiteral("Usage: %1%").arg(c.utilization) + bar(c.filled))}))
            << c.utilization;
    }
}

TEST(StatuslineScript, ContextProfileAndBranchSegments)
{
    ScriptHarness h;
    auto session = [](int tokens, int cacheRead = 0) {
        return QStringLiteral(R"({"current_dir":"/x","context_window":{"context_window_size":200000,"current_usage":)"
                              R"({"input_tokens":%1,"cache_creation_input_tokens":0,"cache_read_input_tokens":%2}}})")
            .arg(tokens)
            .arg(cacheRead)
            .toUtf8();
    };
    h.write("statusline-config.txt", "SHOW_CONTEXT=1");
    EXPECT_EQ(h.run(session(150000, 1999)), line({seg("0;33", "Ctx: 75%")}));
    EXPECT_EQ(h.run(session(100000)), line({seg("0;36", "Ctx: 50%")}));
    EXPECT_EQ(h.run(session(152000)), line({seg(kLevels[8], "Ctx: 76%")}));
    h.write("statusline-config.txt", "SHOW_CONTEXT=1\nCONTEXT_AS_TOKENS=1");
    EXPECT_EQ(h.run(session(999)), line({seg("0;36", "Ctx: 999")}));
    EXPECT_EQ(h.run(session(1999)), line({seg("0;36", "Ctx: 1K")}));

    auto service = h.service();
    service.updateConfiguration(false, false, true, false, false, false, false, false, true, QStringLiteral("Work & Co"));
    EXPECT_EQ(h.run(kSession), line({seg("0;35", "Work & Co")}));
    QProcess git;
    git.setWorkingDirectory(h.workDir.path());
    git.start(QStringLiteral("git"), {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("feature/x")});
    ASSERT_TRUE(git.waitForFinished(20000));
    EXPECT_EQ(h.run(kSession), line({seg("0;32", QStringLiteral("⎇ feature/x")), seg("0;35", "Work & Co")}));
}

TEST(StatuslineScript, TwelveHourClockFromTheLocale)
{
    ScriptHarness h;
    QTemporaryDir locales;
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("en_US"), QStringLiteral("-f"),
                                                  QStringLiteral("UTF-8"), locales.filePath(QStringLiteral("en_US.UTF-8"))});
    ASSERT_TRUE(localedef.waitForFinished(60000));
    ASSERT_TRUE(QFileInfo::exists(locales.filePath(QStringLiteral("en_US.UTF-8"))));
    h.write("statusline-config.txt", "SHOW_USAGE=1\nSHOW_RESET_TIME=1");
    h.write(".statusline-usage-cache", cache(QStringLiteral("7"), QStringLiteral("2025-01-31T17:05:00Z"), 0));
    const QStringList twelveHour = {QStringLiteral("LOCPATH=") + locales.path(), QStringLiteral("LC_ALL=en_US.UTF-8"),
                                    QStringLiteral("TZ=America/New_York")};
    EXPECT_EQ(h.run(kSession, twelveHour), line({seg(kLevels[0], QStringLiteral("Usage: 7% → Reset: 12:05 PM"))}));
    EXPECT_EQ(h.run(kSession, {QStringLiteral("TZ=Asia/Tokyo")}), line({seg(kLevels[0], QStringLiteral("Usage: 7% → Reset: 02:05"))}));
}

TEST(StatuslineScript, NoValueFromItsFilesIsEverRun)
{
    ScriptHarness h;
    auto service = h.service();
    service.updateConfiguration(true, true, true, true, false, true, true, true, true, QStringLiteral("$(touch PWNED)`touch PWNED`"));
    h.write(".statusline-usage-cache", cache(QStringLiteral("a[$(touch PWNED)]"), QStringLiteral("$(touch PWNED)"), 0));
    const QByteArray out = h.run(R"J({"current_dir":"/x/$(touch PWNED)","model":{"display_name":"$(touch PWNED)"}})J");
    EXPECT_TRUE(out.contains("Usage: ~"));
    EXPECT_TRUE(out.contains("$(touch PWNED)`touch PWNED`"));
    h.write(".statusline-usage-cache", cache(QStringLiteral("5"), QStringLiteral("2025-01-31T17:00:00Z$(touch PWNED)"), 0));
    h.write("statusline-config.txt", "SHOW_USAGE=1\nSHOW_RESET_TIME=1\nSHOW_MODEL=$(touch PWNED)\nPATH=/nowhere");
    EXPECT_TRUE(h.run(kSession).contains("Usage: 5%"));
    for (const QString& dir : {h.workDir.path(), h.home.path(), h.folder()})
        EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/PWNED"))) << dir.toStdString();
}

TEST(StatuslineFetcher, AsksTheWebAPIWithTheKeyNeverOnACommandLine)
{
    FakeHTTPServer server;
    FakeReply usage = FakeReply::json(200, R"({"five_hour":{"utilization":42,"resets_at":"2025-01-31T17:00:00Z"},"seven_day":{"utilization":1}})");
    usage.delay = 600ms;
    server.route("GET", "/api/organizations/org-1/usage", usage);
    StatuslineHome h;
    h.baseURL = server.baseURL() + QStringLiteral("/api");
    h.activate(kKey, QStringLiteral(" org-1 "));
    auto service = h.service();
    service.installScripts(true);

    QProcess fetcher;
    fetcher.start(QStringLiteral("bash"), {h.path("fetch-claude-usage.sh")});
    ASSERT_TRUE(server.waitUntil([](const QList<RecordedRequest>& seen) { return !seen.isEmpty(); }));
    // While the request waits for its answer, no process shows the key in its arguments.
    int scanned = 0;
    QDirIterator procs(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (procs.hasNext()) {
        QFile cmdline(procs.next() + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        ++scanned;
        EXPECT_FALSE(cmdline.readAll().contains(kKey.toUtf8())) << cmdline.fileName().toStdString();
    }
    EXPECT_GT(scanned, 2);
    ASSERT_TRUE(fetcher.waitForFinished(20000));
    EXPECT_EQ(fetcher.readAllStandardOutput(), "42|2025-01-31T17:00:00Z\n");
    EXPECT_EQ(fetcher.exitCode(), 0);
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].header("Cookie"), "sessionKey=" + kKey.toUtf8());
    EXPECT_EQ(seen[0].header("Accept"), QByteArray("application/json"));

    // The status line uses it when its cache is stale.
    h.write("statusline-config.txt", "SHOW_USAGE=1");
    QTemporaryDir work;
    EXPECT_EQ(runBash(h.path("statusline-command.sh"), work.path(), "{}").out, line({seg(kLevels[4], QStringLiteral("Usage: 42%"))}));
}

TEST(StatuslineFetcher, ReportsEachFailure)
{
    FakeHTTPServer server;
    server.route("GET", "/api/organizations/refused/usage", FakeReply::json(401, "{}"));
    server.route("GET", "/api/organizations/odd/usage", FakeReply::json(200, R"({"five_hour":{"utilization":12.5}})"));
    server.route("GET", "/api/organizations/none/usage", FakeReply::json(200, R"({"seven_day":{}})"));
    struct Case {
        std::optional<QString> key;
        QString organization;
        QByteArray out;
    };
    const QList<Case> cases = {
        {QStringLiteral("  "), QStringLiteral("org"), "ERROR:NO_SESSION_KEY\n"},
        {kKey, QString(), "ERROR:NO_ORG_CONFIGURED\n"},
        {kKey, QStringLiteral("a/b"), "ERROR:Invalid organization ID\n"},
        {kKey, QStringLiteral("refused"), "ERROR:Failed to fetch usage\n"},
        {kKey, QStringLiteral("odd"), "ERROR:Invalid response format\n"},
        {kKey, QStringLiteral("none"), "ERROR:Invalid response format\n"},
    };
    for (const Case& c : cases) {
        StatuslineHome h;
        h.baseURL = server.baseURL() + QStringLiteral("/api");
        h.activate(c.key, c.organization);
        auto service = h.service();
        service.installScripts(true);
        const ScriptRun run = runBash(h.path("fetch-claude-usage.sh"), h.home.path(), {});
        EXPECT_EQ(run.out, c.out) << c.organization.toStdString();
        EXPECT_EQ(run.exitCode, 1);
    }
    StatuslineHome h;
    h.baseURL = QStringLiteral("http://127.0.0.1:1/api");
    h.activate(kKey, QStringLiteral("org"));
    auto service = h.service();
    service.installScripts(true);
    const ScriptRun offline = runBash(h.path("fetch-claude-usage.sh"), h.home.path(), {});
    EXPECT_TRUE(offline.out.startsWith("ERROR:Failed to connect to 127.0.0.1 port 1")) << offline.out.toStdString();
    EXPECT_EQ(offline.exitCode, 1);
    // A profile whose key is not in the keyring has none for the fetcher either.
    StatuslineHome missing;
    missing.activate(kKey, QStringLiteral("org"), QStringLiteral("Work"), false);
    auto missingService = missing.service();
    missingService.installScripts(true);
    EXPECT_EQ(runBash(missing.path("fetch-claude-usage.sh"), missing.home.path(), {}).out, "ERROR:NO_SESSION_KEY\n");
    StatuslineHome placeholder;
    auto placeholderService = placeholder.service();
    placeholderService.installScripts(false);
    EXPECT_EQ(runBash(placeholder.path("fetch-claude-usage.sh"), placeholder.home.path(), {}).out, "ERROR:NO_SESSION_KEY\n");
}

TEST(StatuslineFetcher, ALockedKeyringGivesNoKeyAndNoPasswordPrompt)
{
    FakeHTTPServer server;
    server.route("GET", "/api/organizations/org-1/usage", FakeReply::json(200, R"({"five_hour":{"utilization":42}})"));
    StatuslineHome h;
    h.baseURL = server.baseURL() + QStringLiteral("/api");
    h.activate(kKey, QStringLiteral("org-1"), QStringLiteral("Work"), false);
    auto service = h.service();
    service.installScripts(true);

    // A session and keyring of its own: the key stored, the fetcher run, the keyring locked,
    // the fetcher run again. The session's bus logs any start of the keyring's prompter.
    const QString script = QStringLiteral(
        "printf %s \"$SL_KEY\" | secret-tool store --label=k service com.spendlark.secrets account \"$SL_ACCOUNT\"\n"
        "echo \"unlocked: $(bash \"$SL_FETCHER\")\"\n"
        "dbus-send --session --dest=org.freedesktop.secrets --print-reply /org/freedesktop/secrets "
        "org.freedesktop.Secret.Service.Lock array:objpath:/org/freedesktop/secrets/collection/login >/dev/null\n"
        "echo \"locked: $(bash \"$SL_FETCHER\")\"\n");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), h.home.path());
    env.remove(QStringLiteral("SL_PRIVATE_SESSION"));
    // Nothing of the test session's own keyring: neither its daemon nor its files.
    env.remove(QStringLiteral("GNOME_KEYRING_CONTROL"));
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(variable));
    env.insert(QStringLiteral("SL_KEY"), kKey);
    env.insert(QStringLiteral("SL_ACCOUNT"), SecretIdentifier::claudeSessionKey(h.profile->id));
    env.insert(QStringLiteral("SL_FETCHER"), h.path("fetch-claude-usage.sh"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SL_TEST_FIXTURES_DIR "/cleanup/private-session"), {QStringLiteral("sh"), QStringLiteral("-c"), script});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QByteArray out = p.readAllStandardOutput();
    EXPECT_TRUE(out.contains("unlocked: 42|\n")) << out.constData();
    EXPECT_TRUE(out.contains("locked: ERROR:NO_SESSION_KEY\n")) << out.constData();
    EXPECT_FALSE(p.readAllStandardError().contains("Prompter"));
    EXPECT_EQ(server.requests().size(), 1);
}
