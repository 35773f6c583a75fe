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
