#include "AppPaths.h"
#include "BuildInfo.h"
#include "Constants.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    ASSERT_TRUE(f.commit());
}

} // namespace

TEST(BuildInfo, RunningValuesMatchTheFileThisBuildInstalled)
{
    // Tests run from the build tree, which mirrors the installed layout.
    ASSERT_TRUE(QFile::exists(BuildInfo::installedInfoPath())) << BuildInfo::installedInfoPath().toStdString();
    const auto installed = BuildInfo::installedInfo();
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->first, BuildInfo::version());
    EXPECT_EQ(installed->second, BuildInfo::buildNumber());
    EXPECT_FALSE(BuildInfo::version().isEmpty());
    EXPECT_TRUE(BuildInfo::arch() == "x86_64" || BuildInfo::arch() == "arm64");
    EXPECT_TRUE(BuildInfo::buildDate() == "unknown" || BuildInfo::buildDate().size() >= 10);
    EXPECT_EQ(BuildInfo::shortGitSHA(), BuildInfo::shortSHA(BuildInfo::gitSHA()));
}

TEST(BuildInfo, InstalledInfoIsReadAfreshOnEveryCall)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("build-info.json");
    EXPECT_FALSE(BuildInfo::installedInfo(path));
    write(path, R"j({"CFBundleShortVersionString": "1.4.0", "CFBundleVersion": "140"})j");
    EXPECT_EQ(BuildInfo::installedInfo(path), std::make_pair(QString("1.4.0"), QString("140")));

    // An in-place update: the new build shows at once; the running values stay.
    const QString runningVersion = BuildInfo::version();
    write(path, R"j({"CFBundleShortVersionString": "1.5.0", "CFBundleVersion": "151", "SLGitSHA": "abc"})j");
    EXPECT_EQ(BuildInfo::installedInfo(path), std::make_pair(QString("1.5.0"), QString("151")));
    EXPECT_EQ(BuildInfo::version(), runningVersion);

    const QByteArray broken[] = {
        R"j({"CFBundleShortVersionString": "1.5.0"})j",
        R"j({"CFBundleShortVersionString": "1.5.0", "CFBundleVersion": 151})j",
        R"j(["1.5.0", "151"])j",
        "not json",
    };
    for (const QByteArray& bytes : broken) {
        write(path, bytes);
        EXPECT_FALSE(BuildInfo::installedInfo(path)) << bytes.toStdString();
    }
}

TEST(BuildInfo, DictionaryRules)
{
    struct Case {
        const char* json;
        const char* version;
        const char* build;
        const char* date;
        const char* sha;
        const char* shortSha;
    };
    const Case cases[] = {
        {R"j({"CFBundleShortVersionString": "2.0", "CFBundleVersion": "7", "SLBuildDate": "2025-01-15T10:00:00Z",
             "SLGitSHA": "0123456789abcdef0123456789abcdef01234567"})j",
         "2.0", "7", "2025-01-15T10:00:00Z", "0123456789abcdef0123456789abcdef01234567", "0123456"},
        {R"j({"CFBundleShortVersionString": "", "SLBuildDate": "$(BUILD_DATE)", "SLGitSHA": ""})j",
         "", "unknown", "unknown", "unknown", "unknown"},
        {R"j({"CFBundleVersion": 7, "SLGitSHA": "abcdef"})j", "unknown", "unknown", "unknown", "abcdef", "abcdef"},
        {R"j({"SLGitSHA": "abcdefg1"})j", "unknown", "unknown", "unknown", "abcdefg1", "abcdefg"},
        {"[]", "unknown", "unknown", "unknown", "unknown", "unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const BuildInfo::Values v = BuildInfo::valuesFrom(c.json);
        EXPECT_EQ(v.version, c.version);
        EXPECT_EQ(v.buildNumber, c.build);
        EXPECT_EQ(v.buildDate, c.date);
        EXPECT_EQ(v.gitSHA, c.sha);
        EXPECT_EQ(BuildInfo::shortSHA(v.gitSHA), c.shortSha);
    }
}

TEST(Constants, ClaudeDirectoryFollowsTheEnvironment)
{
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", "/srv/someone");
    qunsetenv("CLAUDE_CONFIG_DIR");
    EXPECT_EQ(Constants::ClaudePaths::homeDirectory(), "/srv/someone");
    EXPECT_EQ(Constants::ClaudePaths::claudeDirectory(), "/srv/someone/.claude");
    qputenv("CLAUDE_CONFIG_DIR", "~/elsewhere");
    EXPECT_EQ(Constants::ClaudePaths::claudeDirectory(), "~/elsewhere");
    qunsetenv("CLAUDE_CONFIG_DIR");
    qputenv("HOME", oldHome);
}

TEST(Constants, FixedTablesAndLocations)
{
    EXPECT_EQ(Constants::OpenAI::redirectURI(1455), "http://localhost:1455/auth/callback");
    EXPECT_EQ(Constants::OpenAI::redirectURI(1457), "http://localhost:1457/auth/callback");

    const QStringList proxy = Constants::ProxyLibraryArtifacts::urls("/home/u/Library/");
    ASSERT_EQ(proxy.size(), 8);
    EXPECT_EQ(proxy.first(), "/home/u/Library/Caches/com.spendlark.Proxy");
    EXPECT_EQ(proxy.last(), "/home/u/Library/Preferences/com.spendlark.Proxy.plist");

    const QStringList legacy = Constants::LegacyArtifacts::libraryURLs("/home/u/Library");
    ASSERT_EQ(legacy.size(), 7);
    EXPECT_EQ(legacy[4], "/home/u/Library/Group Containers/group.com.spendlark.Spendlark");
    EXPECT_EQ(legacy[6], "/home/u/Library/Group Containers/group.com.burnwatch.shared");
    EXPECT_EQ(Constants::LegacyArtifacts::preferenceDomains(),
              (QStringList {"com.spendlark.Spendlark", "group.com.spendlark.Spendlark", "group.com.burnwatch.shared"}));
    EXPECT_EQ(Constants::LegacyArtifacts::proxyEnvironmentKeys(), (QStringList {"HTTP_PROXY", "HTTPS_PROXY"}));
    EXPECT_EQ(Constants::LegacyArtifacts::mitmproxyCACertPath(),
              AppPaths::dataHome() + "/Spendlark/certs/mitmproxy-ca-cert.pem");
}
