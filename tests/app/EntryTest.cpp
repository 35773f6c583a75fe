#include "AppTestSupport.h"
#include "Entry.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using EnvList = QList<std::pair<QString, QString>>;

QProcessEnvironment probeEnvironment(const EnvList& extra = {})
{
    auto env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"SL_PROBE_STATUS", "SL_PROBE_STEP_OUTCOME", "SL_PROBE_ROLE", "XPC_SERVICE_NAME", "SL_PROBE_INSTALLED",
                             "SL_PROBE_AGENT_UNIT", "SL_PROBE_RELAUNCH", "SL_PROBE_INSTANCE"})
        env.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : extra)
        env.insert(name, value);
    return env;
}

// The probe's own path as the installed one, and an agent unit that exists.
EnvList handOver(bool succeeds)
{
    return {{"SL_PROBE_INSTALLED", QStringLiteral(SL_ENTRY_PROBE)}, {"SL_PROBE_AGENT_UNIT", QStringLiteral(SL_ENTRY_PROBE)},
            {"SL_PROBE_RELAUNCH", succeeds ? QStringLiteral("1") : QStringLiteral("0")}};
}

struct ModeCase {
    QStringList arguments;
    QByteArray recorded; // the command lines written to standard error
    int exitCode;
    QByteArray out;      // what the entry itself wrote to standard output
    EnvList env = {};
};

} // namespace

TEST(RunModes, FirstMatchingSwitchInTheFixedOrderPicksTheOneMode)
{
    const QList<ModeCase> cases{
        {{"--register-certificate", "--activate-ne"}, "registerCertificate force=0 app=QCoreApplication", 0, ""},
        {{"--activate-ne", "--force"}, "activateNetworkExtension force=1 app=QCoreApplication", 2, "", {{"SL_PROBE_STATUS", "2"}}},
        {{"--force", "--install-launch-services", "--clean-stale-artifacts"}, "installLaunchServices force=1 app=QCoreApplication", 0, ""},
        {{"--clean-stale-artifacts", "--uninstall"}, "reconcile force=0 app=QCoreApplication", 1, "", {{"SL_PROBE_STATUS", "1"}}},
        {{"--uninstall", "--uninstall-user-phase"}, "uninstallUserPhase force=0 app=QCoreApplication", 0, ""},
        // Step switches come before --uninstall; the first in step order wins.
        {{"--uninstall", "--remove-statusline", "--remove-launch-agent"}, "runUninstallStep 0 force=0 app=QCoreApplication", 0,
         "Remove launch agent: OK\n"},
        {{"--wipe-app-support"}, "runUninstallStep 8 force=0 app=QCoreApplication", 0, "Delete Spendlark data: OK\n",
         {{"SL_PROBE_STEP_OUTCOME", "skipped:nothing there"}}},
        {{"--trash-app-bundle"}, "runUninstallStep 13 force=0 app=QCoreApplication", 1,
         "Remove the app package: FAILED \xE2\x80\x94 disk on fire\n", {{"SL_PROBE_STEP_OUTCOME", "failed:disk on fire"}}},
        // Other instances are stopped first, before any application object exists.
        {{"--silent", "--uninstall"}, "stopOtherInstances force=0 app=none\nsilentUninstall force=0 app=QCoreApplication", 3, "",
         {{"SL_PROBE_STATUS", "3"}}},
        {{"--uninstall", "--force"}, "stopOtherInstances force=0 app=none\nuninstallApp force=0 app=none", 0, ""},
        // Modifiers alone, near misses and unknown arguments start the application.
        {{"--force"}, "checkInstance force=0 app=none\nrunApplication force=0 app=none", 0, ""},
        {{"--silent", "--Register-Certificate", "--uninstall=1", "-uninstall", "stray"},
         "checkInstance force=0 app=none\nrunApplication force=0 app=none", 0, ""},
        // Started from the installed path while the agent's unit exists: handed over, or run
        // here when the hand-over fails; started by the agent: never handed over.
        {{}, "checkInstance force=0 app=none\nrelaunchViaLaunchd force=0 app=none", 0, "", handOver(true)},
        {{}, "checkInstance force=0 app=none\nrelaunchViaLaunchd force=0 app=none\nrunApplication force=0 app=none", 0, "",
         handOver(false)},
        {{}, "checkInstance force=0 app=none\nrunApplication force=0 app=none", 0, "",
         handOver(true) + EnvList{{"XPC_SERVICE_NAME", EntryEnvironment::agentLabel}}},
        // Another instance of the user runs: asked to show itself, this start leaves before
        // anything else, also before a hand-over (0), or with 1 when it never answered.
        {{}, "checkInstance force=0 app=none", 0, "", handOver(true) + EnvList{{"SL_PROBE_INSTANCE", "shown"}}},
        {{"--force"}, "checkInstance force=0 app=none", 0, "", {{"SL_PROBE_INSTANCE", "shown"}}},
        {{}, "checkInstance force=0 app=none", 1, "", {{"SL_PROBE_INSTANCE", "silent"}}},
        // One-shot modes never look for it.
        {{"--clean-stale-artifacts"}, "reconcile force=0 app=QCoreApplication", 0, "", {{"SL_PROBE_INSTANCE", "shown"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const auto r = runChild(QStringLiteral(SL_ENTRY_PROBE), c.arguments, probeEnvironment(c.env));
        ASSERT_TRUE(r.finished && !r.crashed) << r.err.constData();
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.err.trimmed(), c.recorded);
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(RunModes, OneShotModesRunWithoutADisplay)
{
    TempHome home;
    auto env = home.environment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    const QList<QStringList> modes{{"--register-certificate"}, {"--activate-ne"}, {"--install-launch-services"},
                                   {"--clean-stale-artifacts"}, {"--uninstall-user-phase"}, {"--remove-launch-agent"}};
    for (const auto& arguments : modes) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const auto r = runChild(QStringLiteral(SL_SPENDLARK), arguments, env, 60000);
        ASSERT_TRUE(r.finished);
        EXPECT_FALSE(r.crashed) << r.err.constData();
        EXPECT_GE(r.exitCode, 0);
        EXPECT_LE(r.exitCode, 3);
        EXPECT_FALSE(r.err.contains("display")) << r.err.constData();
        EXPECT_FALSE(r.err.contains("qt.qpa")) << r.err.constData();
    }
}

TEST(RunModes, SingleStepLineIsTheTitleAndTheOutcome)
{
    const UninstallStep step = UninstallStep::removeLaunchAgent;
    EXPECT_EQ(stepResultLine(step, StepStatus::success()), "Remove launch agent: OK");
    EXPECT_EQ(stepResultLine(step, StepStatus::skipped(QStringLiteral("why"))), "Remove launch agent: OK");
    EXPECT_EQ(stepResultLine(step, StepStatus::failed(QStringLiteral("no"))), "Remove launch agent: FAILED \xE2\x80\x94 no");
}

namespace {

struct HandOverCase {
    const char* name;
    QString program;           // argv[0]; empty: no arguments at all
    bool unitInstalled;
    std::optional<QString> xpc;
    bool relaunchSucceeds;
    bool expectRelaunch;
    bool expectApplication;
};

} // namespace

TEST(RunModes, DefaultStartHandsOverToTheAgentOnlyFromTheInstalledPathOutsideTheAgent)
{
    QTemporaryDir dir;
    const QString installed = dir.filePath(QStringLiteral("prefix/bin/spendlark"));
    const QString unit = dir.filePath(QStringLiteral("com.spendlark.Proxy.agent.service"));
    const QString agent = EntryEnvironment::agentLabel;
    const QList<HandOverCase> cases{
        {"installed, unit present, not the agent", installed, true, std::nullopt, true, true, false},
        {"hand-over fails: runs unsupervised", installed, true, std::nullopt, false, true, true},
        {"another XPC_SERVICE_NAME counts as not the agent", installed, true, QStringLiteral("other"), true, true, false},
        {"started by the agent", installed, true, agent, true, false, true},
        {"no unit installed", installed, false, std::nullopt, true, false, true},
        {"a copy elsewhere", dir.filePath(QStringLiteral("copy/bin/spendlark")), true, std::nullopt, true, false, true},
        {"the same path through a link is not the installed path", dir.filePath(QStringLiteral("prefix/bin/../bin/spendlark")), true,
         std::nullopt, true, false, true},
        {"no program path", QString(), true, std::nullopt, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(unit);
        if (c.unitInstalled) {
            QFile f(unit);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        bool relaunched = false;
        bool ranApplication = false;
        RunModeCommands commands;
        commands.relaunchViaLaunchd = [&] {
            relaunched = true;
            return c.relaunchSucceeds;
        };
        commands.runApplication = [&](int&, char**) {
            ranApplication = true;
            return 0;
        };
        EntryEnvironment env{installed, unit, c.xpc};
        QByteArray program = c.program.toLocal8Bit();
        char* argv[] = {program.data(), nullptr};
        int argc = c.program.isEmpty() ? 0 : 1;
        EXPECT_EQ(runEntry(argc, argv, env, commands), 0);
        EXPECT_EQ(relaunched, c.expectRelaunch);
        EXPECT_EQ(ranApplication, c.expectApplication);
    }
}
