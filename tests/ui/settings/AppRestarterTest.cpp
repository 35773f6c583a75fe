#include "app/AppRestarter.h"

#include "support/FileBytes.h"
#include "ui/WidgetTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A program that writes its arguments, one a line, to the file named in $OUT_FILE.
QString writeRecorder(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > \"$OUT_FILE.tmp\"; mv \"$OUT_FILE.tmp\" \"$OUT_FILE\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QByteArray readWhenThere(const QString& path)
{
    if (!waitUntil([&] { return QFile::exists(path); }, 15000))
        return {};
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(AppRestarter, RelaunchesTheProgramByItsOwnPathEvenWithSpacesAndQuotes)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("my \"odd\" app's $dir"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString out = dir.filePath(QStringLiteral("argv.txt"));
    qputenv("OUT_FILE", out.toLocal8Bit());
    AppRestarter::Context c;
    c.executable = writeRecorder(folder + QStringLiteral("/spend lark"));
    int syncs = 0, quits = 0, agentRestarts = 0;
    c.syncPreferences = [&] { ++syncs; };
    c.quit = [&] { EXPECT_EQ(syncs, 1) << "preferences are on disk before the quit"; ++quits; };
    c.restartAgent = [&] { ++agentRestarts; return true; };
    c.agentLabel = QStringLiteral("com.spendlark.Proxy.agent");
    EXPECT_TRUE(AppRestarter(c).restart());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(agentRestarts, 0);
    EXPECT_EQ(readWhenThere(out), (c.executable + QLatin1Char('\n')).toLocal8Bit());
    qunsetenv("OUT_FILE");
}

TEST(AppRestarter, UnderTheAgentRestartsTheUnitInstead)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("systemctl.txt"));
    qputenv("OUT_FILE", out.toLocal8Bit());
    qputenv("SPENDLARK_SYSTEMCTL", writeRecorder(dir.filePath(QStringLiteral("systemctl"))).toLocal8Bit());
    qputenv("XPC_SERVICE_NAME", "com.spendlark.Proxy.agent");
    AppRestarter::Context c = AppRestarter::Context::live();
    int quits = 0;
    c.quit = [&] { ++quits; };
    c.executable = dir.filePath(QStringLiteral("never-started"));
    EXPECT_TRUE(AppRestarter(c).restart());
    EXPECT_EQ(quits, 1);
    // The recorder keeps the last run: the restart, after the check that the unit is known.
    EXPECT_EQ(readWhenThere(out), QByteArray("%1\n--user\n--no-block\nrestart\ncom.spendlark.Proxy.agent.service\n")
                                      .replace("%1", dir.filePath(QStringLiteral("systemctl")).toLocal8Bit()));
    qunsetenv("XPC_SERVICE_NAME");
    qunsetenv("SPENDLARK_SYSTEMCTL");
    qunsetenv("OUT_FILE");
}

// The relaunched program starts only once the process that asked for it has gone.
TEST(AppRestarter, TheRelaunchStartsAfterTheRequesterExits)
{
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("requester.pid"));
    const QString out = dir.filePath(QStringLiteral("relaunched.txt"));
    const QString program = dir.filePath(QStringLiteral("spend 'lark\""));
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Notes whether the requester still runs (a zombie counts as gone), then its own argv.
    f.write("#!/bin/sh\nP=$(cat \"$REQUESTER_PID_FILE\")\n"
            "if [ -d /proc/$P ] && ! grep -q '^[0-9]* (.*) Z' /proc/$P/stat 2>/dev/null; then s=running; else s=exited; fi\n"
            "{ echo \"$s\"; for a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$OUT_FILE.tmp\"; mv \"$OUT_FILE.tmp\" \"$OUT_FILE\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess requester;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("REQUESTER_PID_FILE"), pidFile);
    env.insert(QStringLiteral("OUT_FILE"), out);
    env.remove(QStringLiteral("XPC_SERVICE_NAME"));
    requester.setProcessEnvironment(env);
    requester.start(QStringLiteral(SL_RESTART_REQUESTER), {program});
    ASSERT_TRUE(requester.waitForFinished(30000));
    EXPECT_EQ(requester.exitCode(), 0);
    EXPECT_EQ(readWhenThere(out), ("exited\n" + program + QLatin1Char('\n')).toLocal8Bit());
}
