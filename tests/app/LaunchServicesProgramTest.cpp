#include "AppTestSupport.h"

#include <QDir>
#include <QFile>

#include "support/FileBytes.h"

#include <gtest/gtest.h>

namespace {

const QString kPackaged = QStringLiteral(SL_INSTALL_PREFIX "/bin/spendlark");

// The program in a home of its own, with the unit folder and systemctl pointed at the test's.
struct AgentProgram {
    TempHome home;
    QString tools = home.path() + QStringLiteral("/tools");
    QString units = home.path() + QStringLiteral("/etc/systemd/user");

    AgentProgram()
    {
        QDir().mkpath(tools);
        QFile::copy(QStringLiteral(SL_TEST_FIXTURES_DIR "/monitor/fake-systemctl"), tools + QStringLiteral("/systemctl"));
    }
    QProcessEnvironment environment() const
    {
        auto env = home.environment();
        env.insert(QStringLiteral("SPENDLARK_SYSTEMD_USER_DIR"), units);
        env.insert(QStringLiteral("SPENDLARK_SYSTEMCTL"), tools + QStringLiteral("/systemctl"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("XPC_SERVICE_NAME"));
        env.remove(QStringLiteral("SUDO_UID"));
        return env;
    }
    QStringList calls() const
    {
        return QString::fromUtf8(readFileBytes(tools + QStringLiteral("/systemctl.calls"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString unitFile() const { return units + QStringLiteral("/com.spendlark.Proxy.agent.service"); }
    void script(const QString& name, const QByteArray& bytes) const
    {
        QFile f(tools + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace

TEST(LaunchServicesProgram, InstallWritesTheGoldenUnitAndNeverFailsSilently)
{
    {
        AgentProgram p;
        p.script(QStringLiteral("systemctl.is-enabled.exit"), "1\n");
        const ChildResult r = runChild(QStringLiteral(SL_SPENDLARK), {QStringLiteral("--install-launch-services")}, p.environment());
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        QByteArray golden = readFileBytes(QStringLiteral(SL_TEST_FIXTURES_DIR "/monitor/golden/com.spendlark.Proxy.agent.service"));
        EXPECT_EQ(readFileBytes(p.unitFile()), golden.replace("@PROGRAM@", kPackaged.toUtf8()));
        EXPECT_EQ(p.calls().mid(1), (QStringList {QStringLiteral("--user daemon-reload"),
                                                  QStringLiteral("--user enable --now com.spendlark.Proxy.agent.service")}));
    }
    {
        AgentProgram p;
        p.script(QStringLiteral("systemctl.is-enabled.exit"), "1\n");
        p.script(QStringLiteral("systemctl.enable.exit"), "1\n");
        p.script(QStringLiteral("systemctl.enable.err"), "Failed to connect to bus: No medium found\n");
        const ChildResult r = runChild(QStringLiteral(SL_SPENDLARK), {QStringLiteral("--install-launch-services"), QStringLiteral("--force")},
                                       p.environment());
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "LaunchServiceInstall: ERROR: the agent is not enabled \u2014 systemctl enable exited 1: "
                         "Failed to connect to bus: No medium found\n");
        EXPECT_TRUE(p.home.readAppLog().contains("LaunchServiceInstall: ERROR: the agent is not enabled"));
    }
}

TEST(LaunchServicesProgram, AStartFromThePackagedPathHandsOverToTheAgent)
{
    AgentProgram p;
    QDir().mkpath(p.units);
    QFile::copy(QStringLiteral(SL_TEST_FIXTURES_DIR "/monitor/golden/com.spendlark.Proxy.agent.service"), p.unitFile());
    // The program as the package starts it: argv[0] is the packaged path.
    const ChildResult r = runChild(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), QStringLiteral("exec -a \"$0\" \"$1\""), kPackaged,
                                                              QStringLiteral(SL_SPENDLARK)},
                                   p.environment());
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(p.calls(), QStringList {QStringLiteral("--user start com.spendlark.Proxy.agent.service")});
}
