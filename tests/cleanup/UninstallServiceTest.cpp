#include "SilentUninstall.h"
#include "UninstallError.h"
#include "UninstallService.h"
#include "UninstallStep.h"

#include "cleanup/FakeUninstallCollaborators.h"
#include "coro/AwaitTask.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const StepStatus& s, std::ostream* os) { *os << s.logText().toStdString(); }

namespace {

struct Harness {
    std::shared_ptr<FakeUninstallCollaborators> fakes = std::make_shared<FakeUninstallCollaborators>();
    QStringList log;
    UninstallService service;

    Harness() : service(collaborators()) {}

    UninstallService::Collaborators collaborators()
    {
        return fakes->collaborators([this](const QString& line) { log << line; });
    }
    QList<StepResult> run(QList<UninstallStep> steps, bool force = false, QStringList* order = nullptr)
    {
        UninstallService::Progress progress = [this, order](const StepResult& r) {
            if (order)
                *order << "progress " + UninstallSteps::displayName(r.step) + " after " + QString::number(log.size()) + " line(s)";
        };
        return *awaitTask(service.run(steps, false, force, std::move(progress))).value;
    }
};


} // namespace

TEST(UninstallStep, TableSwitchesAndPhases)
{
    using S = UninstallStep;
    EXPECT_EQ(UninstallSteps::fromCLI({"/opt/spendlark/bin/spendlark", "--trash-app-bundle", "--remove-launch-agent"}), S::removeLaunchAgent);
    for (const QStringList& args : {QStringList{"x", "--remove-launch-agent=1"}, QStringList{"x", "--REMOVE-LAUNCH-AGENT"},
                                    QStringList{"--remove-launch-agentx"}, QStringList{}})
        EXPECT_EQ(UninstallSteps::fromCLI(args), std::nullopt) << args.join(' ').toStdString();
    EXPECT_EQ(UninstallSteps::fromRawValue(13), S::selfTrashAppBundle);
    EXPECT_EQ(UninstallSteps::fromRawValue(14), std::nullopt);
    EXPECT_EQ(UninstallSteps::fromRawValue(-1), std::nullopt);
    EXPECT_EQ(UninstallSteps::userSteps().size(), 11);
    EXPECT_EQ(UninstallSteps::rootSteps(), (QList<S>{S::deactivateSystemExtension, S::removeSystemKeychainCertificate, S::selfTrashAppBundle}));
    EXPECT_EQ(UninstallSteps::displayName(S::removeSystemKeychainCertificate), "Remove certificate from system trust store");
    EXPECT_EQ(UninstallSteps::cliFlag(S::wipeAppSupportDirectory), "--wipe-app-support");
    EXPECT_NE(StepStatus::skipped("x"), StepStatus::failed("x"));
    EXPECT_NE((StepResult{S::removeLaunchAgent, {}, std::nullopt}), (StepResult{S::removeLaunchAgent, {}, QString("")}));
}

TEST(UninstallService, GateFirstThenEveryStepInListOrderEachLoggedBeforeItsProgress)
{
    Harness h;
    EXPECT_TRUE(h.run({}).isEmpty());
    EXPECT_TRUE(h.fakes->calls.isEmpty());

    QStringList order;
    h.fakes->failures["wipe"] = "Could not remove /x: Permission denied";
    const auto results = h.run(UninstallSteps::allCases(), false, &order);
    ASSERT_EQ(results.size(), 14);
    EXPECT_EQ(results[0], (StepResult{UninstallStep::deactivateSystemExtension, StepStatus::success(), std::nullopt}));
    EXPECT_EQ(h.fakes->calls, (QStringList{"deactivate", "bootout", "unregister", "stopTunnel", "removeConfigs", "removeCert",
                                              "removeSystemCert", "deleteAll", "wipe", "clearDefaults", "clearTrust", "statusline",
                                              "library", "removeInstallation"}));
    EXPECT_EQ(results[8].status, StepStatus::failed("Could not remove /x: Permission denied")) << "a failure does not stop the run";
    EXPECT_EQ(results[13].status, StepStatus::success());
    EXPECT_EQ(h.log[0], "UninstallService: removal gate \u2192 success");
    EXPECT_EQ(h.log[8], "UninstallService: Delete Spendlark data \u2192 failed(message: \"Could not remove /x: Permission denied\")");
    EXPECT_EQ(order[0], "progress Deactivate network extension after 1 line(s)");
    EXPECT_EQ(order[13], "progress Remove the app package after 14 line(s)");
}

TEST(UninstallService, RemovalGateDecidesWhetherTheRunGoesOn)
{
    const struct {
        const char* name;
        std::exception_ptr error;
        bool force;
        int results;
        QString status; // the gate result's log text, or its prefix for a failure
    } cases[] = {
        {"refused by policy", extensionError(10), false, 1, "failed(message: \"The Spendlark network extension is still kept in place by the system's policy"},
        {"refused by policy, forced", extensionError(10), true, 3, "failed(message: \"the request failed The extension remains active and running"},
        {"nothing to deactivate", extensionError(4), false, 3, "skipped(reason: \"already deactivated\")"},
        {"nothing to deactivate, forced", extensionError(4), true, 3, "skipped(reason: \"already deactivated\")"},
        {"another error", extensionError(1, "OtherDomain"), false, 1,
         "failed(message: \"The Spendlark network extension could not be deactivated: OtherDomain code=1: the request failed. Nothing has been removed. Re-run with --force to remove everything else anyway.\")"},
        {"another error, forced", std::make_exception_ptr(std::runtime_error("boom")), true, 3, "failed(message: \"boom The extension remains"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.fakes->deactivation = c.error;
        const auto results = h.run({UninstallStep::removeLaunchAgent, UninstallStep::deactivateSystemExtension, UninstallStep::clearTrustEnvVars}, c.force);
        ASSERT_EQ(results.size(), c.results);
        EXPECT_EQ(results[0].step, UninstallStep::deactivateSystemExtension);
        EXPECT_TRUE(results[0].status.logText().startsWith(c.status)) << results[0].status.logText().toStdString();
        EXPECT_EQ(h.fakes->calls.size(), c.results) << "nothing else is called when the gate stops the run";
        EXPECT_EQ(h.fakes->calls.first(), "deactivate");
    }
}

TEST(SysExtRemovalGate, TheForcedNoticeNamesTheRealInstances)
{
    const QString user = SysExtRemovalGate::survivorNotice(QStringLiteral("the request failed"), 1000);
    EXPECT_EQ(user, QStringLiteral("the request failed The extension remains active and running; it is removed once an administrator runs "
                                   "sudo systemctl disable --now com.spendlark.Proxy.network-extension@1000.service"));
    // As root: the users the uninstall helper could not deactivate.
    const QString root = SysExtRemovalGate::survivorNotice(
        QStringLiteral("Privileged uninstall operations failed (admin privileges required): "
                       "spendlark-uninstall-admin: the extension of user 1001 could not be deactivated\n"
                       "spendlark-uninstall-admin: the extension of user 1002 could not be deactivated"),
        0);
    EXPECT_TRUE(root.endsWith(QStringLiteral("sudo systemctl disable --now com.spendlark.Proxy.network-extension@1001.service "
                                             "com.spendlark.Proxy.network-extension@1002.service")))
        << root.toStdString();
    for (const QString& notice : {user, root, SysExtRemovalGate::survivorNotice(QStringLiteral("boom"))})
        EXPECT_FALSE(notice.contains(QLatin1String("@UID"))) << notice.toStdString();
}

TEST(UninstallService, SingleStepsNeitherGateNorClassify)
{
    Harness h;
    h.fakes->deactivation = extensionError(4);
    const StepResult result = *awaitTask(h.service.runStep(UninstallStep::deactivateSystemExtension, false)).value;
    EXPECT_EQ(result.status, StepStatus::failed("the request failed"));
    EXPECT_EQ(h.log, QStringList{"UninstallService: Deactivate network extension \u2192 failed(message: \"the request failed\")"});
    awaitTask(h.service.runStep(UninstallStep::removeTrustedCertificate, true));
    awaitTask(h.service.runStep(UninstallStep::removeTrustedCertificate, false));
    EXPECT_EQ(h.fakes->calls.mid(1), (QStringList{"removeCert(skipTrust)", "removeCert"}));
}

TEST(SilentUninstallOutput, LinesAndExitCodes)
{
    EXPECT_EQ(SilentUninstallOutput::formatStepResult({UninstallStep::removeLaunchAgent, StepStatus::success(), std::nullopt}),
              "[ok] Remove launch agent\n");
    EXPECT_EQ(SilentUninstallOutput::formatStepResult({UninstallStep::deactivateSystemExtension, StepStatus::skipped("already deactivated"), QString("x")}),
              "[skipped: already deactivated] Deactivate network extension\n");
    EXPECT_EQ(SilentUninstallOutput::formatStepResult({UninstallStep::selfTrashAppBundle, StepStatus::failed("no"), std::nullopt}),
              "[FAILED: no] Remove the app package\n");
    EXPECT_EQ(SilentUninstallOutput::combinedExitCode(0, 0), 0);
    for (const auto& [u, r] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}})
        EXPECT_EQ(SilentUninstallOutput::combinedExitCode(u, r), 1);
    EXPECT_EQ(SilentUninstallOutput::rootPhaseBailCode(5, false), 1);
    EXPECT_EQ(SilentUninstallOutput::rootPhaseBailCode(5, true), std::nullopt);
    EXPECT_EQ(SilentUninstallPlanner::plan(std::nullopt, false).kind, SilentUninstallPlan::Case::abort);
    EXPECT_EQ(SilentUninstallPlanner::plan(std::nullopt, true).kind, SilentUninstallPlan::Case::rootOnly);
    const ConsoleUser member{501, "member", "/home/member"};
    EXPECT_EQ(SilentUninstallPlanner::plan(member, false), (SilentUninstallPlan{SilentUninstallPlan::Case::userThenRoot, member}));

    qputenv("SPENDLARK_RUNUSER", "/usr/sbin/runuser");
    const QStringList command = SilentUninstallReexec::userPhaseCommand(member, "/opt/spendlark/bin/spendlark");
    EXPECT_EQ(command.mid(0, 4), (QStringList{"/usr/sbin/runuser", "-u", "member", "--"}));
    EXPECT_TRUE(command.contains("HOME=/home/member"));
    EXPECT_TRUE(command.contains("XDG_RUNTIME_DIR=/run/user/501"));
    EXPECT_TRUE(command.contains("DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/501/bus"));
    EXPECT_EQ(command.mid(command.size() - 2), (QStringList{"/opt/spendlark/bin/spendlark", "--uninstall-user-phase"}));
}

#include "support/WaitUntil.h"

#include <QFile>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

// The gate over the live extension control as a user: the instance is enabled and pkexec
// (a script) finds no authentication agent. The run stops at the gate, and says why.
TEST(SysExtRemovalGate, NoAuthenticationAgentBlocksTheUninstallInsteadOfWaiting)
{
    QTemporaryDir tools;
    const auto tool = [&](const QString& name, const QByteArray& body) {
        QFile f(tools.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    tool("systemctl", "echo LoadState=loaded; echo ActiveState=active; echo UnitFileState=enabled\n");
    tool("pkexec", "echo \"$*\" >> \"$(dirname \"$0\")/pkexec.calls\"\n"
                   "echo 'Error executing command as another user: No authentication agent found.' >&2\nexit 127\n");
    qputenv("SPENDLARK_SYSTEMCTL", tools.filePath("systemctl").toUtf8());
    qputenv("SPENDLARK_PKEXEC", tools.filePath("pkexec").toUtf8());

    auto fakes = std::make_shared<FakeUninstallCollaborators>();
    auto collaborators = fakes->collaborators({});
    collaborators.networkExtension = std::make_shared<DefaultNetworkExtensionClient>(std::shared_ptr<UninstallAdminRunner>(), [] { return false; });
    const UninstallService service(collaborators);
    std::optional<QList<StepResult>> results;
    QCoro::connect(service.run(UninstallSteps::allCases(), false, false), qApp, [&](const QList<StepResult>& r) { results = r; });
    ASSERT_TRUE(waitUntil([&] { return results.has_value(); }, std::chrono::seconds(60))) << "the gate never resumed";
    ASSERT_EQ(results->size(), 1);
    EXPECT_EQ(results->at(0).status,
              StepStatus::failed(SysExtRemovalGate::refusal(
                  "SystemExtensionErrorDomain code=-1: No authentication agent is running to ask for administrator approval")));
    QFile calls(tools.filePath("pkexec.calls"));
    ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
    EXPECT_TRUE(calls.readAll().trimmed().endsWith(" deactivate"));
    EXPECT_TRUE(fakes->calls.isEmpty()) << "nothing else ran";
}
