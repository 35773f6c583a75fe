#include "AppPaths.h"
#include "SweepTestSupport.h"
#include "UninstallAdmin.h"
#include "UninstallClients.h"
#include "UninstallError.h"
#include "UninstallLog.h"

#include "support/ScopedEnvironment.h"

#include <QSettings>

namespace {

QString failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

TEST(UninstallClients, DataFolderAndLinksGoAsLinksWhatTheyPointAtStays)
{
    SandboxHome sandbox;
    const QString canary = sandbox.canary();
    // The data folder itself is a link to the canary tree.
    QDir().mkpath(sandbox.home() + "/.local/share");
    ASSERT_TRUE(QFile::link(canary, sandbox.home() + "/.local/share/Spendlark"));
    EXPECT_EQ(failureOf([] { DefaultFileSystemClient().removeAppSupportDirectory(); }), "");
    EXPECT_FALSE(QFileInfo(sandbox.home() + "/.local/share/Spendlark").isSymLink());
    EXPECT_TRUE(sandbox.canaryIntact());

    // Caches and configuration, with a link deep inside.
    sandbox.write(".cache/Spendlark/a");
    sandbox.write(".config/Spendlark/com.spendlark.Proxy.conf", "[General]\nk=1\n");
    ASSERT_TRUE(QFile::link(canary, sandbox.home() + "/.config/Spendlark/deep-link"));
    EXPECT_EQ(failureOf([] { DefaultLibraryArtifactsClient().removeLibraryArtifacts(); }), "");
    EXPECT_FALSE(QFileInfo::exists(sandbox.home() + "/.cache/Spendlark"));
    EXPECT_FALSE(QFileInfo::exists(sandbox.home() + "/.config/Spendlark"));
    EXPECT_TRUE(sandbox.canaryIntact());
    EXPECT_EQ(failureOf([] { DefaultFileSystemClient().removeAppSupportDirectory(); }), "") << "already gone is no failure";
}

// Without a runtime folder of the user's own, the program keeps its lock and socket in its
// cache folder, wherever XDG_CACHE_HOME puts it; the uninstaller removes them there.
TEST(UninstallClients, TheRuntimeFolderFallbackGoesWithTheCacheWhereverItIs)
{
    SandboxHome sandbox;
    const QString cache = sandbox.home() + "/elsewhere/cache";
    qputenv("XDG_CACHE_HOME", cache.toUtf8());
    const QString runtime = [] {
        const ScopedEnvironment noRuntime{{"XDG_RUNTIME_DIR", std::nullopt}};
        return AppPaths::runtimeDir();
    }();
    ASSERT_EQ(runtime, cache + "/Spendlark/runtime");
    SandboxHome::writeAt(runtime + "/Spendlark/instance.lock", "1\n");

    EXPECT_EQ(failureOf([] { DefaultLibraryArtifactsClient().removeLibraryArtifacts(); }), "");
    EXPECT_FALSE(QFileInfo::exists(cache + "/Spendlark"));
    EXPECT_TRUE(QFileInfo::exists(cache)) << "only the program's own folder goes";
}

TEST(UninstallClients, UnusableHomeFailsAndRemovesNothing)
{
    SandboxHome sandbox;
    sandbox.write(".local/share/Spendlark/spendlark.db");
    for (const char* home : {"", "relative"}) {
        qputenv("HOME", home);
        qputenv("XDG_DATA_HOME", "");
        qputenv("XDG_CONFIG_HOME", "");
        EXPECT_FALSE(failureOf([] { DefaultFileSystemClient().removeAppSupportDirectory(); }).isEmpty()) << home;
        EXPECT_FALSE(failureOf([] { DefaultUserDefaultsClient().clearAllDomains(); }).isEmpty()) << home;
    }
    qputenv("XDG_DATA_HOME", "data");
    qputenv("HOME", sandbox.home().toUtf8());
    EXPECT_EQ(failureOf([] { DefaultFileSystemClient().removeAppSupportDirectory(); }), "XDG_DATA_HOME is not an absolute path: data");
    EXPECT_TRUE(QFile::exists(sandbox.home() + "/.local/share/Spendlark/spendlark.db"));
}

TEST(UninstallClients, PreferencesGoAndTheirFailureIsReported)
{
    SandboxHome sandbox;
    const QString dir = sandbox.home() + "/.config/Spendlark";
    QSettings(dir + "/com.spendlark.Proxy.conf", QSettings::IniFormat).setValue("k", 1);
    QSettings(dir + "/group.com.spendlark.Proxy.conf", QSettings::IniFormat).setValue("k", 1);
    EXPECT_EQ(failureOf([] { DefaultUserDefaultsClient().clearAllDomains(); }), "");
    EXPECT_FALSE(QFile::exists(dir + "/com.spendlark.Proxy.conf"));
    EXPECT_FALSE(QFile::exists(dir + "/group.com.spendlark.Proxy.conf"));

    // A store that cannot go (its folder is read-only) is a failure, not a silent success.
    if (::geteuid() != 0) {
        sandbox.write(".config/Spendlark/com.spendlark.Proxy.conf", "[General]\nk=1\n");
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(failureOf([] { DefaultUserDefaultsClient().clearAllDomains(); }),
                  "Could not remove the preference file(s): com.spendlark.Proxy.conf");
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST(UninstallClients, StatuslineFilesLinksIncluded)
{
    SandboxHome sandbox;
    const QString canary = sandbox.canary();
    sandbox.write(".claude/statusline-command.sh", "#!/bin/sh\n");
    sandbox.write(".claude/settings.json", R"({"statusLine":{"type":"command"},"theme":"dark"})");
    ASSERT_TRUE(QFile::link(canary + "/a.txt", sandbox.home() + "/.claude/statusline-config.txt"));
    EXPECT_EQ(failureOf([] { DefaultStatuslineCleanupClient().cleanup(); }), "");
    for (const char* name : {"statusline-command.sh", "statusline-config.txt", "fetch-claude-usage.sh", ".statusline-usage-cache"})
        EXPECT_FALSE(QFileInfo(sandbox.home() + "/.claude/" + name).isSymLink() || QFileInfo::exists(sandbox.home() + "/.claude/" + name)) << name;
    EXPECT_TRUE(sandbox.canaryIntact());
    EXPECT_FALSE(SandboxHome::read(sandbox.home() + "/.claude/settings.json").contains("statusLine"));
}

TEST(UninstallClients, PrivilegedStepOnlyForThePackagedProgram)
{
    SandboxHome sandbox;
    struct Admin final : UninstallAdminRunner {
        QStringList verbs;
        int exitCode = 0;
        ProcessRunResult run(const QStringList& verb) override
        {
            verbs << verb;
            return {exitCode, {}, "polkit said no\n"};
        }
    };
    auto admin = std::make_shared<Admin>();
    const QString unitDir = sandbox.home() + "/etc-systemd-user";
    qputenv("SPENDLARK_SYSTEMD_USER_DIR", unitDir.toUtf8());
    DefaultPrivilegedUninstallClient notPackaged(admin, [] { return QString(); });
    EXPECT_EQ(*awaitTask(notPackaged.removeInstallation()).value, QString("not installed from the package"));
    EXPECT_TRUE(admin->verbs.isEmpty());

    DefaultPrivilegedUninstallClient packaged(admin, [] { return QString("spendlark"); });
    EXPECT_EQ(*awaitTask(packaged.removeInstallation()).value, std::nullopt);
    EXPECT_EQ(admin->verbs, QStringList{"purge-package"});

    admin->exitCode = 126;
    const auto refused = awaitTask(packaged.removeInstallation());
    ASSERT_TRUE(refused.errorAs<UninstallError>());
    EXPECT_EQ(refused.errorAs<UninstallError>()->description(),
              "Privileged uninstall operations failed (admin privileges required): polkit said no");

    // The agent's unit is gone but a link that enables it is left: the helper is asked to
    // remove it, and a link it leaves is a failure.
    admin->verbs.clear();
    admin->exitCode = 0;
    const QString link = unitDir + "/default.target.wants/com.spendlark.Proxy.agent.service";
    QDir().mkpath(QFileInfo(link).path());
    ASSERT_TRUE(QFile::link(unitDir + "/com.spendlark.Proxy.agent.service", link));
    const auto left = awaitTask(notPackaged.removeInstallation());
    EXPECT_EQ(admin->verbs, QStringList{"remove-agent-unit"});
    ASSERT_TRUE(left.errorAs<UninstallError>());
    EXPECT_EQ(left.errorAs<UninstallError>()->description(), "The launch agent is still enabled: " + link);
    qunsetenv("SPENDLARK_SYSTEMD_USER_DIR");
}

// The real helper, as root, on a root of its own: the links that enable the agent go by name,
// dangling or pointing anywhere, with a .wants folder they leave empty, though the unit file is
// gone already; other links stay.
TEST(UninstallClientsAsRoot, AgentLinksGoThoughItsUnitIsGone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: runs the privileged helper";
    SandboxHome sandbox;
    const QString root = sandbox.home() + "/root", unitDir = root + "/etc/systemd/user";
    const QString unit = "com.spendlark.Proxy.agent.service";
    const QString other = unitDir + "/graphical-session.target.wants/other.service";
    const QList<QPair<QString, QString>> links = {
        {unitDir + "/default.target.wants/" + unit, unitDir + "/" + unit},
        {unitDir + "/graphical-session.target.wants/" + unit, "../" + unit},
        {unitDir + "/.hidden.target.wants/" + unit, "/usr/lib/systemd/user/" + unit},
    };
    for (const auto& [link, target] : links) {
        QDir().mkpath(QFileInfo(link).path());
        ASSERT_TRUE(QFile::link(target, link));
    }
    ASSERT_TRUE(QFile::link("/usr/lib/systemd/user/other.service", other));
    const ScopedEnvironment environment{
        {"SPENDLARK_SYSTEMD_USER_DIR", QFile::encodeName(unitDir)},
        {"SPENDLARK_UNINSTALL_ADMIN", QByteArray(SL_BUILD_DIR "/libexec/spendlark/spendlark-uninstall-admin-testing")},
        {"SPENDLARK_UNINSTALL_ADMIN_ROOT", QFile::encodeName(root)}};

    DefaultPrivilegedUninstallClient client(UninstallAdminRunner::live(), [] { return QString(); });
    const auto r = awaitTask(client.removeInstallation());
    ASSERT_TRUE(r.value) << (r.errorAs<UninstallError>() ? r.errorAs<UninstallError>()->description().toStdString() : "");
    EXPECT_EQ(*r.value, QString("not installed from the package"));
    for (const auto& [link, target] : links)
        EXPECT_FALSE(QFileInfo(link).isSymLink()) << link.toStdString();
    EXPECT_FALSE(QFileInfo::exists(unitDir + "/default.target.wants"));
    EXPECT_FALSE(QFileInfo::exists(unitDir + "/.hidden.target.wants"));
    EXPECT_TRUE(QFileInfo(other).isSymLink());
}

#include "GenericPasswordKeychain.h"
#include "ProgramSecrets.h"
#include "SecretStore.h"

#include <QProcess>
#include <thread>

// Runs in a keyring of its own (the outer test below starts it there), so deleting every item of
// the program's schema cannot touch another test's.
TEST(UninstallClients, KeychainItemsInAPrivateKeyring)
{
    if (qEnvironmentVariableIsEmpty("SL_PRIVATE_KEYRING_TEST"))
        GTEST_SKIP() << "runs inside KeychainItemsGoOtherApplicationsStay";
    ASSERT_EQ(GenericPasswordKeychain::add({"com.spendlark.Proxy", QString("ca-private-key"), std::nullopt}, "key"), 0);
    ASSERT_EQ(GenericPasswordKeychain::add({"com.spendlark.Proxy.profile", QString("p1"), std::nullopt}, "s"), 0);
    ASSERT_EQ(GenericPasswordKeychain::add({"com.burnwatch.claude-session-key", QString("session-key"), std::nullopt}, "k"), 0);
    QProcess tool;
    tool.start("secret-tool", {"store", "--label=other", "service", "org.example.other", "account", "a"});
    tool.write("theirs");
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(ProgramSecrets::count(), 3);

    EXPECT_EQ(failureOf([] { DefaultKeychainClient().deleteAll(); }), "");
    EXPECT_EQ(ProgramSecrets::count(), 0);
    tool.start("secret-tool", {"lookup", "service", "org.example.other", "account", "a"});
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.readAllStandardOutput(), "theirs");
}

// Runs last in the private keyring: nobody answers the unlock prompt there, so the locked items
// must be reported, not passed over as deleted.
TEST(UninstallClients, LockedKeychainItemsInAPrivateKeyringAreReported)
{
    if (qEnvironmentVariableIsEmpty("SL_PRIVATE_KEYRING_TEST"))
        GTEST_SKIP() << "runs inside KeychainItemsGoOtherApplicationsStay";
    ASSERT_EQ(GenericPasswordKeychain::add({"com.spendlark.Proxy", QString("ca-private-key"), std::nullopt}, "key"), 0);
    ASSERT_EQ(GenericPasswordKeychain::lockDefaultCollection(), KeychainStatus::success);

    QString error;
    std::thread([&] { error = ProgramSecrets::deleteAll(); }).join();
    EXPECT_EQ(error, "the keyring stayed locked (1 left)");
    EXPECT_EQ(ProgramSecrets::count(), 1);
}

TEST(UninstallClients, KeychainItemsGoOtherApplicationsStay)
{
    if (!qEnvironmentVariableIsEmpty("SL_PRIVATE_KEYRING_TEST"))
        GTEST_SKIP();
    SandboxHome sandbox;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SL_PRIVATE_KEYRING_TEST", "1");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(SL_TEST_FIXTURES_DIR "/cleanup/private-session"),
            {QCoreApplication::applicationFilePath(), "--gtest_filter=UninstallClients.*InAPrivateKeyring*"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QByteArray output = p.readAll();
    EXPECT_EQ(p.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 2 tests")) << output.toStdString();
}
