#include "Entry.h"

#include "AppPaths.h"
#include "UninstallStep.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <exception>

void configureApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Spendlark"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("spendlark.com"));
}

namespace {

// A one-shot mode: a QCoreApplication (never a display), the operation started on its event
// loop, the loop left with the operation's status.
int runOnEventLoop(int& argc, char** argv, std::function<QCoro::Task<int>()> operation)
{
    QCoreApplication app(argc, argv);
    configureApplication();
    // Started from inside the loop: an exit asked for before exec() would be forgotten.
    QTimer::singleShot(0, &app, [&app, operation = std::move(operation)]() {
        auto guarded = [](std::function<QCoro::Task<int>()> op) -> QCoro::Task<int> {
            try {
                co_return co_await op();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "sl: ERROR: %s\n", e.what());
            } catch (...) {
                std::fprintf(stderr, "sl: ERROR: unexpected failure\n");
            }
            co_return 1;
        };
        QCoro::connect(guarded(operation), &app, [](int status) { QCoreApplication::exit(status); });
    });
    return app.exec();
}

int runSynchronously(int& argc, char** argv, const std::function<int()>& command)
{
    QCoreApplication app(argc, argv);
    configureApplication();
    return command();
}

void writeStdout(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

EntryEnvironment EntryEnvironment::standard()
{
    EntryEnvironment env;
    env.installedExecutable = AppPaths::packagedExecutable();
    env.agentUnitFile = AppPaths::systemUserUnitDir() + QStringLiteral("/com.spendlark.Proxy.agent.service");
    if (qEnvironmentVariableIsSet("XPC_SERVICE_NAME"))
        env.xpcServiceName = qEnvironmentVariable("XPC_SERVICE_NAME");
    return env;
}

QByteArray stepResultLine(UninstallStep step, const StepStatus& status)
{
    const QString title = UninstallSteps::displayName(step);
    if (status.isFailure())
        return (title + QStringLiteral(": FAILED \u2014 ") + status.text).toUtf8();
    return (title + QStringLiteral(": OK")).toUtf8();
}

int runEntry(int& argc, char** argv, const EntryEnvironment& environment, const RunModeCommands& commands)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto has = [&arguments](const char* flag) { return arguments.contains(QLatin1String(flag)); };
    const bool force = has("--force");

    if (has("--register-certificate"))
        return runSynchronously(argc, argv, [&] { return commands.registerCertificate(force); });
    if (has("--activate-ne"))
        return runOnEventLoop(argc, argv, [&] { return commands.activateNetworkExtension(force); });
    if (has("--install-launch-services"))
        return runSynchronously(argc, argv, [&] { return commands.installLaunchServices(force); });
    if (has("--clean-stale-artifacts"))
        return runOnEventLoop(argc, argv, [&] { return commands.reconcile(); });
    if (has("--uninstall-user-phase"))
        return runOnEventLoop(argc, argv, [&] { return commands.uninstallUserPhase(); });
    if (const auto step = UninstallSteps::fromCLI(arguments)) {
        return runOnEventLoop(argc, argv, [&commands, step = *step]() -> QCoro::Task<int> {
            const StepStatus status = co_await commands.runUninstallStep(step);
            writeStdout(stepResultLine(step, status) + '\n');
            co_return status.isFailure() ? 1 : 0;
        });
    }
    if (has("--uninstall")) {
        // Before any application object exists here; this process is never among them.
        commands.stopOtherInstances();
        if (has("--silent"))
            return runOnEventLoop(argc, argv, [&] { return commands.silentUninstall(force); });
        return commands.uninstallApp(argc, argv);
    }

    // Default start. One instance per user: a later start, whoever makes it (the desktop entry,
    // autostart, the agent, a command line), has the running one show itself and leaves before
    // it touches anything the instance owns.
    if (commands.checkInstance) {
        switch (commands.checkInstance()) {
        case InstanceCheck::start:
            break;
        case InstanceCheck::shownRunning:
            return 0;
        case InstanceCheck::runningButNotAnswering:
            return 1;
        }
    }
    // Hand over to the launch agent when started from the installed location by anyone but
    // the agent, while the agent is installed. This process keeps its claim until it exits;
    // the instance the agent starts waits for it.
    const bool startedByAgent = environment.xpcServiceName == EntryEnvironment::agentLabel;
    if (!startedByAgent) {
        const QString program = arguments.value(0);
        const bool atInstalledLocation = !program.isEmpty() && program == environment.installedExecutable;
        if (atInstalledLocation && QFile::exists(environment.agentUnitFile) && commands.relaunchViaLaunchd())
            return 0;
    }
    return commands.runApplication(argc, argv);
}
