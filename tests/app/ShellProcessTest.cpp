#include "AppTestSupport.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <csignal>

// The real program, offscreen, in a home of its own.
TEST(ShellProcess, SigtermEndsARunningApplicationThroughTheShutdownSequence)
{
    TempHome home;
    auto env = home.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(SL_SPENDLARK), {});
    ASSERT_TRUE(app.waitForStarted());
    // A first launch opens the setup window.
    ASSERT_TRUE(waitUntil([&] { return home.readAppLog().contains("AppDelegate: Window created and made key"); }, 30000))
        << home.readAppLog().constData() << app.readAllStandardError().constData();

    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(15000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);

    const QByteArray log = home.readAppLog();
    EXPECT_TRUE(log.contains("AppDelegate: recorded app-quit reason=signal")) << log.constData();
    const qsizetype start = log.indexOf("AppDelegate: recorded app-start lifecycle event");
    ASSERT_GE(start, 0);
    EXPECT_LT(start, log.indexOf("AppDelegate: First launch")) << "app-start comes before every other launch step";
    EXPECT_EQ(log.count("AppDelegate: recorded app-quit"), 1);

    QSettings group(home.appGroupFile(), QSettings::IniFormat);
    EXPECT_EQ(group.value(QStringLiteral("monitorHealthy")).toString(), QStringLiteral("false"));
}

// One instance per user: a later start has the running one show itself and leaves with 0
// before it logs, records or starts anything; one-shot modes still run beside it; after a
// crash the next start is the instance.
TEST(ShellProcess, ASecondStartShowsTheRunningInstanceAndLeavesWithoutTouchingAnything)
{
    TempHome home;
    auto env = home.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString lifecycle = home.appSupport() + QStringLiteral("/proxy-lifecycle.jsonl");
    const auto starts = [&] { return home.readAppLog().count("Spendlark starting"); };
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(SL_SPENDLARK), {});
    ASSERT_TRUE(first.waitForStarted());
    // A first launch opens the setup window, which the second start brings forward.
    ASSERT_TRUE(waitUntil([&] { return home.readAppLog().contains("AppDelegate: Window created and made key"); }, 30000))
        << home.readAppLog().constData() << first.readAllStandardError().constData();

    const ChildResult second = runChild(QStringLiteral(SL_SPENDLARK), {}, env, 30000);
    ASSERT_TRUE(second.finished);
    EXPECT_FALSE(second.crashed);
    EXPECT_EQ(second.exitCode, 0) << second.err.constData();
    EXPECT_TRUE(waitUntil([&] { return home.readAppLog().contains("AppDelegate: another start asked this instance to show itself"); }, 10000))
        << home.readAppLog().constData();
    EXPECT_EQ(starts(), 1);
    QFile events(lifecycle);
    ASSERT_TRUE(events.open(QIODevice::ReadOnly));
    EXPECT_EQ(events.readAll().count("\"app-start\""), 1) << "the second start recorded nothing";
    EXPECT_EQ(first.state(), QProcess::Running);

    const ChildResult oneShot = runChild(QStringLiteral(SL_SPENDLARK), {QStringLiteral("--clean-stale-artifacts")}, env, 60000);
    ASSERT_TRUE(oneShot.finished);
    EXPECT_EQ(oneShot.exitCode, 0) << oneShot.err.constData();
    EXPECT_TRUE((oneShot.out + oneShot.err).contains("nothing to clean up")) << oneShot.out.constData() << oneShot.err.constData();

    ::kill(pid_t(first.processId()), SIGKILL);
    ASSERT_TRUE(first.waitForFinished(10000));
    QProcess next;
    next.setProcessEnvironment(env);
    next.start(QStringLiteral(SL_SPENDLARK), {});
    ASSERT_TRUE(next.waitForStarted());
    EXPECT_TRUE(waitUntil([&] { return starts() == 2; }, 30000)) << home.readAppLog().constData();
    EXPECT_TRUE(waitUntil([&] { return home.readAppLog().count("AppDelegate: recorded app-start lifecycle event") == 2; }, 30000));
    ::kill(pid_t(next.processId()), SIGTERM);
    ASSERT_TRUE(next.waitForFinished(15000));
    EXPECT_EQ(next.exitCode(), 0);
}

// No private runtime folder at all (none named, and the cache folder for its fallback cannot be
// made): the start says so once, on its terminal and in the log, and runs without the check.
TEST(ShellProcess, WithoutAPrivateRuntimeFolderTheStartSaysWhyOnceAndRuns)
{
    TempHome home;
    QFile blocker(home.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    auto env = home.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Where Qt then makes a runtime folder of its own.
    QDir().mkpath(home.path() + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("TMPDIR"), home.path() + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/file/cache"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(SL_SPENDLARK), {});
    ASSERT_TRUE(app.waitForStarted());
    const QByteArray warning = "SingleInstance: no private runtime folder: XDG_RUNTIME_DIR is not set to an absolute path, and cannot make "
        + QFile::encodeName(home.path()) + "/file/cache";
    ASSERT_TRUE(waitUntil([&] { return home.readAppLog().contains("AppDelegate: recorded app-start lifecycle event"); }, 30000))
        << home.readAppLog().constData() << app.readAllStandardError().constData();
    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(15000));
    EXPECT_EQ(app.exitCode(), 0);

    const QByteArray err = app.readAllStandardError();
    EXPECT_EQ(err.count("no private runtime folder"), 1) << err.constData();
    EXPECT_TRUE(err.contains("spendlark: no private runtime folder: XDG_RUNTIME_DIR is not set to an absolute path, and cannot make "
                             + QFile::encodeName(home.path()) + "/file/cache"))
        << err.constData();
    EXPECT_TRUE(err.contains("; starting without the one-instance check")) << err.constData();
    const QByteArray log = home.readAppLog();
    EXPECT_EQ(log.count("no private runtime folder"), 1) << log.constData();
    EXPECT_TRUE(log.contains(warning)) << log.constData();
}
