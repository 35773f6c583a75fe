#include "LaunchAtLoginManager.h"
#include "LaunchServiceInstallCommand.h"

#include "monitor/MonitorSandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/FileBytes.h"

#include <gtest/gtest.h>

namespace {

QByteArray goldenUnit(const QString& program)
{
    QByteArray text = readFileBytes(QStringLiteral(SL_TEST_FIXTURES_DIR "/monitor/golden/com.spendlark.Proxy.agent.service"));
    return text.replace("@PROGRAM@", program.toUtf8());
}

// The fake systemctl in a tools folder, the unit folder beside it.
struct AgentFixture {
    QTemporaryDir tmp;
    QString tools = tmp.path() + QStringLiteral("/tools");
    QString units = tmp.path() + QStringLiteral("/etc/systemd/user");
    QString program = QStringLiteral("/opt/spendlark/bin/spendlark");

    AgentFixture()
    {
        QDir().mkpath(tools);
        QFile::copy(QStringLiteral(SL_TEST_FIXTURES_DIR "/monitor/fake-systemctl"), tools + QStringLiteral("/systemctl"));
    }

    LaunchServiceInstallCommand::Context context(uid_t realUID = 1000, std::optional<QByteArray> sudoUID = std::nullopt) const
    {
        LaunchServiceInstallCommand::Context c;
        c.systemctl = tools + QStringLiteral("/systemctl");
        c.unitDirectory = units;
        c.programPath = program;
        c.realUID = realUID;
        c.sudoUID = std::move(sudoUID);
        c.processID = 812;
        c.toolTimeout = 10;
        c.userName = [](uid_t uid) -> std::optional<QString> {
            if (uid == 501)
                return QStringLiteral("ada");
            return std::nullopt;
        };
        return c;
    }
    LaunchServiceInstallCommand command() const { return LaunchServiceInstallCommand(context()); }

    // One verb's scripted statuses (one a call, the last repeating), output and error output.
    void script(const char* verb, const QByteArray& statuses, const QByteArray& out = {}, const QByteArray& err = {}) const
    {
        const QString base = tools + QStringLiteral("/systemctl.") + QLatin1String(verb);
        ASSERT_TRUE(writeFileBytes(base + QStringLiteral(".exit"), statuses));
        if (!out.isEmpty())
            ASSERT_TRUE(writeFileBytes(base + QStringLiteral(".out"), out));
        if (!err.isEmpty())
            ASSERT_TRUE(writeFileBytes(base + QStringLiteral(".err"), err));
    }
    QStringList calls() const
    {
        return QString::fromUtf8(readFileBytes(tools + QStringLiteral("/systemctl.calls"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString unitFile() const { return units + QStringLiteral("/com.spendlark.Proxy.agent.service"); }
};

const QString kUnit = QStringLiteral("com.spendlark.Proxy.agent.service");
QString call(const QString& rest) { return QStringLiteral("--user ") + rest; }

} // namespace

TEST(LaunchService, CommandsGoToTheSudoUsersManagerOnlyWhenRootWithAValidSudoUID)
{
    struct Case {
        const char* name;
        uid_t realUID;
        std::optional<QByteArray> sudoUID;
        QString managerArguments;
    };
    const QList<Case> cases {
        {"root for sudo user 501", 0, QByteArray("501"), QStringLiteral("--user --machine=ada@.host")},
        {"root for a user without a name", 0, QByteArray("4000"), QStringLiteral("--user --machine=4000@.host")},
        {"root, SUDO_UID empty", 0, QByteArray(""), QStringLiteral("--user")},
        {"root, SUDO_UID not a number", 0, QByteArray("50l"), QStringLiteral("--user")},
        {"root, SUDO_UID beyond 32 bits", 0, QByteArray("4294967296"), QStringLiteral("--user")},
        {"a normal user ignores SUDO_UID", 1000, QByteArray("501"), QStringLiteral("--user")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgentFixture f;
        f.script("is-enabled", "0\n");
        LaunchServiceInstallCommand command(f.context(c.realUID, c.sudoUID));
        EXPECT_EQ(command.run(false), 0);
        EXPECT_EQ(f.calls(), QStringList {c.managerArguments + QStringLiteral(" is-enabled ") + kUnit});
    }
}

TEST(LaunchService, InstallRunsItsStepsInOrder)
{
    // Loaded, without --force: one query, the unit file untouched.
    {
        AgentFixture f;
        f.script("is-enabled", "0\n");
        ASSERT_TRUE(writeFileBytes(f.unitFile(), "edited by hand\n"));
        MonitorLogCapture log;
        EXPECT_EQ(f.command().run(false), 0);
        EXPECT_EQ(f.calls(), QStringList {call(QStringLiteral("is-enabled ") + kUnit)});
        EXPECT_EQ(readFileBytes(f.unitFile()), "edited by hand\n");
        EXPECT_TRUE(log.contains(QStringLiteral("LaunchServiceInstall: Agent already loaded — skipping")));
    }
    // Not loaded, a unit present: the file stays as it is, only the bootstrap runs.
    {
        AgentFixture f;
        f.script("is-enabled", "1\n");
        ASSERT_TRUE(writeFileBytes(f.unitFile(), "edited by hand\n"));
        EXPECT_EQ(f.command().run(false), 0);
        EXPECT_EQ(f.calls(), (QStringList {call(QStringLiteral("is-enabled ") + kUnit), call(QStringLiteral("daemon-reload")),
                                           call(QStringLiteral("enable --now ") + kUnit)}));
        EXPECT_EQ(readFileBytes(f.unitFile()), "edited by hand\n");
    }
    // --force: bootout, delete, write afresh (0644), bootstrap.
    {
        AgentFixture f;
        ASSERT_TRUE(writeFileBytes(f.unitFile(), "old\n"));
        MonitorLogCapture log;
        EXPECT_EQ(f.command().run(true), 0);
        EXPECT_EQ(f.calls(), (QStringList {call(QStringLiteral("disable --now ") + kUnit), call(QStringLiteral("daemon-reload")),
                                           call(QStringLiteral("enable --now ") + kUnit)}));
        EXPECT_EQ(readFileBytes(f.unitFile()), goldenUnit(f.program));
        EXPECT_EQ(QFileInfo(f.unitFile()).permissions() & 0x7777,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup
                      | QFileDevice::ReadOther);
        EXPECT_EQ(log.messages(), (QStringList {
                                      QStringLiteral("LaunchServiceInstall: --force — removing existing agent"),
                                      QStringLiteral("LaunchServiceInstall: Unit file not found at %1 — writing").arg(f.unitFile()),
                                      QStringLiteral("LaunchServiceInstall: Wrote unit file to %1").arg(f.unitFile()),
                                      QStringLiteral("LaunchServiceInstall: Agent bootstrapped for gui/1000"),
                                      QStringLiteral("LaunchServiceInstall: Done"),
                                  }));
    }
}

TEST(LaunchService, AFailedInstallStillExitsZeroButSaysSoOnStandardError)
{
    struct Case {
        const char* name;
        bool unwritableFolder;
        QByteArray enableStatus;
        QString expected; // the start of the error line
    };
    for (const Case& c : {Case {"enable fails", false, "1\n", QStringLiteral("LaunchServiceInstall: ERROR: the agent is not enabled — systemctl enable exited 1: no bus")},
                          Case {"unit folder unwritable", true, "0\n", QStringLiteral("LaunchServiceInstall: ERROR: could not write ")}}) {
        SCOPED_TRACE(c.name);
        AgentFixture f;
        f.script("is-enabled", "1\n");
        f.script("enable", c.enableStatus, {}, "no bus\nmore detail\n");
        if (c.unwritableFolder) {
            // A file where the folder should be: nothing can be written under it.
            ASSERT_TRUE(writeFileBytes(f.tmp.path() + QStringLiteral("/etc/systemd"), "not a folder"));
        }
        MonitorLogCapture log;
        testing::internal::CaptureStderr();
        EXPECT_EQ(f.command().run(false), 0);
        const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
        EXPECT_TRUE(err.startsWith(c.expected)) << err.toStdString();
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(log.anyContains(err.trimmed()));
    }
    // A healthy install prints nothing.
    AgentFixture f;
    f.script("is-enabled", "1\n");
    testing::internal::CaptureStderr();
    f.command().run(false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(LaunchService, HandOverBootstrapsOnceWhenTheAgentIsNotRegistered)
{
    struct Case {
        const char* name;
        QByteArray startStatuses;
        QByteArray startErr;
        QByteArray enableStatus;
        bool handedOver;
        QString lastLine;
        int calls;
    };
    const QByteArray notFound = "Failed to start com.spendlark.Proxy.agent.service: Unit com.spendlark.Proxy.agent.service not found.\n";
    const QList<Case> cases {
        {"already registered", "0\n", {}, "0\n", true, {}, 1},
        {"other failure", "1\n", {}, "0\n", false,
         QStringLiteral("LaunchServiceInstall: relaunch handoff failed — kickstart exited 1; running unsupervised"), 1},
        {"unit not found reads as 113, then self-heals", "5\n0\n", notFound, "0\n", true,
         QStringLiteral("LaunchServiceInstall: agent bootstrapped and started via self-heal"), 4},
        {"registered concurrently", "5\n0\n", notFound, "1\n", true,
         QStringLiteral("LaunchServiceInstall: agent registered concurrently — deferring to the supervised instance"), 4},
        {"retry exits 5 after a good bootstrap", "113\n5\n", {}, "0\n", false,
         QStringLiteral("LaunchServiceInstall: retry kickstart exited 5 after bootstrap (ok=true); running unsupervised"), 4},
        {"retry exits 5 after a failed bootstrap", "113\n5\n", {}, "1\n", false,
         QStringLiteral("LaunchServiceInstall: retry kickstart exited 5 after bootstrap (ok=false); running unsupervised"), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgentFixture f;
        f.script("start", c.startStatuses, {}, c.startErr);
        f.script("enable", c.enableStatus);
        MonitorLogCapture log;
        EXPECT_EQ(f.command().relaunchViaLaunchd(), c.handedOver);
        const QStringList calls = f.calls();
        EXPECT_EQ(calls.size(), c.calls) << calls.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(calls.value(0), call(QStringLiteral("start ") + kUnit));
        if (c.calls == 4)
            EXPECT_EQ(calls.mid(1), (QStringList {call(QStringLiteral("daemon-reload")), call(QStringLiteral("enable --now ") + kUnit),
                                                  call(QStringLiteral("start ") + kUnit)}));
        if (c.lastLine.isEmpty())
            EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join(QLatin1Char('|')).toStdString();
        else
            EXPECT_EQ(log.messages().value(log.messages().size() - 1), c.lastLine);
    }
}

TEST(LaunchService, RestartOntoTheBuildOnDiskDoesNotWaitForTheUnit)
{
    AgentFixture f;
    f.script("is-enabled", "1\n");
    MonitorLogCapture log;
    EXPECT_TRUE(f.command().restartViaLaunchd());
    EXPECT_EQ(f.calls(), (QStringList {call(QStringLiteral("is-enabled ") + kUnit), call(QStringLiteral("daemon-reload")),
                                       call(QStringLiteral("enable --now ") + kUnit), call(QStringLiteral("--no-block restart ") + kUnit)}));
    EXPECT_TRUE(log.contains(QStringLiteral("LaunchServiceInstall: agent not registered before restart — bootstrapping")));

    AgentFixture refused;
    refused.script("restart", "1\n");
    EXPECT_FALSE(refused.command().restartViaLaunchd());
}

TEST(LaunchService, SupervisedPIDComesFromTheUnitsMainPID)
{
    struct Case {
        const char* name;
        QByteArray status;
        QByteArray output;
        std::optional<qint32> pid;
    };
    for (const Case& c : {Case {"running as 812", "0\n", "812\n", 812}, Case {"loaded, nothing runs", "0\n", "0\n", std::nullopt},
                          Case {"not a number", "0\n", "[not set]\n", std::nullopt}, Case {"unknown unit", "1\n", "", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        AgentFixture f;
        f.script("show", c.status, c.output);
        LaunchServiceInstallCommand command = f.command();
        EXPECT_EQ(command.supervisedPID(), c.pid);
        EXPECT_EQ(command.isSupervisedInstance(), c.pid == 812); // the fixture's process id
        EXPECT_EQ(f.calls().value(0), call(QStringLiteral("show -p MainPID --value ") + kUnit));
    }
}

TEST(LaunchService, AToolThatHangsIsCutOffAtItsLimit)
{
    AgentFixture f;
    ASSERT_TRUE(writeFileBytes(f.tools + QStringLiteral("/systemctl.hang"), ""));
    auto context = f.context();
    context.toolTimeout = 0.3;
    MonitorLogCapture log;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(LaunchServiceInstallCommand(context).relaunchViaLaunchd());
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(log.contains(QStringLiteral("LaunchServiceInstall: systemctl start failed to launch — did not finish within 0.3 s")));
    EXPECT_TRUE(log.contains(QStringLiteral("LaunchServiceInstall: relaunch handoff failed — kickstart exited -1; running unsupervised")));
}

TEST(LaunchService, UnitTextIsTheGoldenOneAndSystemdAcceptsIt)
{
    AgentFixture f;
    EXPECT_EQ(LaunchServiceInstallCommand::unitText(f.program), goldenUnit(f.program));

    const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (analyze.isEmpty())
        GTEST_SKIP() << "systemd-analyze is not installed; the unit was not verified";
    // verify wants the program to exist: this test's own executable stands in for it.
    const QString unit = f.tmp.path() + QLatin1Char('/') + kUnit;
    ASSERT_TRUE(writeFileBytes(unit, LaunchServiceInstallCommand::unitText(QCoreApplication::applicationFilePath())));
    QProcess verify;
    verify.start(analyze, {QStringLiteral("verify"), unit});
    ASSERT_TRUE(verify.waitForFinished(30000));
    const QByteArray output = verify.readAllStandardOutput() + verify.readAllStandardError();
    if (verify.exitCode() != 0 && output.contains("Failed to initialize manager"))
        GTEST_SKIP() << "systemd-analyze cannot run here: " << output.constData();
    EXPECT_EQ(verify.exitCode(), 0) << output.constData();
    EXPECT_EQ(output.trimmed(), "");
}

TEST(LaunchAtLogin, TheAutostartEntryIsWrittenQuotedAndReadAsTheDesktopSessionDoes)
{
    QTemporaryDir tmp;
    const QString file = tmp.path() + QStringLiteral("/autostart/com.spendlark.Proxy.desktop");
    bool agent = false;
    LaunchAtLoginManager manager(file, QStringLiteral("/home/ada/My Apps/spend\\lark $HOME 100%"), [&] { return agent; });
    MonitorLogCapture log;

    EXPECT_FALSE(manager.isEnabled());
    EXPECT_TRUE(manager.setEnabled(false)); // nothing to do
    EXPECT_TRUE(log.messages().isEmpty());
    EXPECT_TRUE(manager.setEnabled(true));
    EXPECT_EQ(readFileBytes(file), readFileBytes(QStringLiteral(SL_TEST_FIXTURES_DIR "/monitor/golden/com.spendlark.Proxy.desktop")));
    EXPECT_TRUE(manager.isEnabled());
    EXPECT_TRUE(manager.setEnabled(true)); // already on: no second line
    EXPECT_EQ(log.messages(), QStringList {QStringLiteral("Launch at Login enabled")});

    // Switched off by the desktop's own settings: not enabled, and turning it off leaves it.
    for (const QByteArray& off : {QByteArray("Hidden=true"), QByteArray("X-GNOME-Autostart-enabled=false")}) {
        SCOPED_TRACE(off.constData());
        ASSERT_TRUE(writeFileBytes(file, "[Desktop Entry]\nType=Application\nExec=spendlark\n" + off + "\n"));
        EXPECT_FALSE(manager.isEnabled());
        EXPECT_TRUE(manager.setEnabled(false));
        EXPECT_TRUE(QFile::exists(file));
    }
    // A key of that name in another group does not count.
    ASSERT_TRUE(writeFileBytes(file, "[Desktop Entry]\nExec=spendlark\n[Desktop Action x]\nHidden=true\n"));
    EXPECT_TRUE(manager.isEnabled());
    log.clear();
    EXPECT_TRUE(manager.setEnabled(false));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(log.messages(), QStringList {QStringLiteral("Launch at Login disabled")});

    // With the launch agent installed it reads as on and is the installer's; the entry is
    // still the user's own to change.
    agent = true;
    EXPECT_TRUE(manager.isEnabled());
    EXPECT_TRUE(manager.isManagedByInstaller());
    EXPECT_TRUE(manager.setEnabled(false));
    EXPECT_TRUE(manager.isEnabled());
}

TEST(LaunchAtLogin, AnEntryThatCannotBeWrittenIsOneErrorLine)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(writeFileBytes(tmp.path() + QStringLiteral("/autostart"), "a file, not a folder"));
    LaunchAtLoginManager manager(tmp.path() + QStringLiteral("/autostart/com.spendlark.Proxy.desktop"), QStringLiteral("/opt/x"),
                                 [] { return false; });
    MonitorLogCapture log;
    EXPECT_FALSE(manager.setEnabled(true));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].message, QStringLiteral("Failed to set Launch at Login"));
    EXPECT_FALSE(manager.isEnabled());
}

// Launch at login reads as on through the agent only where the agent starts the program at this
// user's login: the unit file is installed and this user's manager reports it enabled (for this
// user, or for every user, as the package enables it). Installed but not enabled for this user
// (switched off or masked here, enabled for another user only, no manager to ask), it starts
// nothing: then the user's own autostart entry decides and the settings page offers the toggle.
TEST(LaunchAtLogin, TheAgentCountsOnlyWhereThisUsersManagerHasItEnabled)
{
    struct Case {
        const char* name;
        bool unitInstalled;
        QByteArray isEnabledStatus; // empty: systemctl cannot be started
        QByteArray isEnabledOut;
        bool agentCounts;
    };
    const QList<Case> cases{
        {"enabled for every user", true, "0\n", "enabled\n", true},
        {"enabled for this session only", true, "0\n", "enabled-runtime\n", true},
        {"installed, not enabled for this user", true, "1\n", "disabled\n", false},
        {"masked by this user", true, "1\n", "masked\n", false},
        {"no manager to ask", true, "1\n", "", false},
        {"systemctl missing", true, "", "", false},
        {"not installed", false, "0\n", "enabled\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgentFixture f;
        if (c.unitInstalled)
            ASSERT_TRUE(writeFileBytes(f.unitFile(), goldenUnit(f.program)));
        auto context = f.context();
        if (c.isEnabledStatus.isEmpty())
            context.systemctl = f.tools + QStringLiteral("/no-systemctl");
        else
            f.script("is-enabled", c.isEnabledStatus, c.isEnabledOut);
        LaunchServiceInstallCommand agent(context);
        const QString entry = f.tmp.path() + QStringLiteral("/autostart/com.spendlark.Proxy.desktop");
        LaunchAtLoginManager manager(entry, QStringLiteral("/opt/spendlark/bin/spendlark"), [&] { return agent.isEnabledForUser(); });

        EXPECT_EQ(manager.isManagedByInstaller(), c.agentCounts);
        EXPECT_EQ(manager.isEnabled(), c.agentCounts);
        if (c.unitInstalled && !c.isEnabledStatus.isEmpty())
            EXPECT_TRUE(f.calls().contains(call(QStringLiteral("is-enabled ") + kUnit))) << f.calls().join(QLatin1Char('\n')).toStdString();
        if (!c.unitInstalled)
            EXPECT_TRUE(f.calls().isEmpty()) << "nothing to ask about without the unit";
        // The user's own entry is on whatever the agent does; off again, only the agent counts.
        EXPECT_TRUE(manager.setEnabled(true));
        EXPECT_TRUE(manager.isEnabled());
        EXPECT_TRUE(manager.setEnabled(false));
        EXPECT_EQ(manager.isEnabled(), c.agentCounts);
    }
}
