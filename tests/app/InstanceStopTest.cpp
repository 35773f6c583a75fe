#include "AppTestSupport.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

// A copy of the probe in a folder of its own: the instances a stop looks for are those of
// exactly this file, so tests running beside this one never see each other's.
QString copyProbe(const QString& folder)
{
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/sl_entry_probe");
    EXPECT_TRUE(QFile::copy(QStringLiteral(SL_ENTRY_PROBE), path));
    return path;
}

std::unique_ptr<QProcess> startHelper(const QString& program, const char* role)
{
    auto process = std::make_unique<QProcess>();
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SL_PROBE_ROLE"), QString::fromLatin1(role));
    process->setProcessEnvironment(env);
    process->start(program, {});
    EXPECT_TRUE(process->waitForStarted());
    EXPECT_TRUE(waitUntil([&] { return process->canReadLine() || process->waitForReadyRead(10); }));
    EXPECT_EQ(process->readLine(), "ready\n");
    return process;
}

ChildResult runUninstall(const QString& program, std::optional<int> deadlineMs = std::nullopt)
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("SL_PROBE_ROLE"));
    if (deadlineMs)
        env.insert(QStringLiteral("SL_PROBE_STOP_DEADLINE_MS"), QString::number(*deadlineMs));
    return runChild(program, {QStringLiteral("--uninstall")}, env);
}

} // namespace

TEST(InstanceStop, AsksOthersToQuitKillsTheStubbornAndLeavesOtherProgramsAndItselfAlone)
{
    QTemporaryDir dir;
    const QString ours = copyProbe(dir.filePath(QStringLiteral("ours")));
    const QString sameName = copyProbe(dir.filePath(QStringLiteral("elsewhere")));
    auto lingering = startHelper(ours, "linger");
    auto stubborn = startHelper(ours, "stubborn");
    auto other = startHelper(sameName, "stubborn");

    const auto r = runUninstall(ours, 1500);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.endsWith("uninstallApp force=0 app=none\n")) << "the stopping process went on: " << r.err.constData();
    EXPECT_GE(r.elapsedMs, 1500) << "waits for the stubborn instance until the deadline";

    ASSERT_TRUE(lingering->waitForFinished(2000));
    EXPECT_EQ(lingering->exitStatus(), QProcess::NormalExit) << "quit on its own after the request";
    ASSERT_TRUE(stubborn->waitForFinished(2000));
    EXPECT_EQ(stubborn->exitStatus(), QProcess::CrashExit) << "forced";
    EXPECT_EQ(other->state(), QProcess::Running) << "a program that only shares the name is not an instance";
    other->kill();
    other->waitForFinished();
}

TEST(InstanceStop, GoesOnAsSoonAsTheLastInstanceHasQuit)
{
    QTemporaryDir dir;
    const QString ours = copyProbe(dir.filePath(QStringLiteral("ours")));

    const auto alone = runUninstall(ours);
    ASSERT_TRUE(alone.finished);
    EXPECT_LT(alone.elapsedMs, 2000) << "no instance: no wait";

    auto lingering = startHelper(ours, "linger");
    const auto r = runUninstall(ours);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_GE(r.elapsedMs, 300) << "waited for the instance to quit";
    EXPECT_LT(r.elapsedMs, 4000) << "did not wait for the 5 s deadline";
    EXPECT_TRUE(lingering->waitForFinished(1000));
    EXPECT_EQ(lingering->exitStatus(), QProcess::NormalExit);
}
