#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <nlohmann/json.hpp>

#include <csignal>

#include <sys/stat.h>

namespace {

int mode(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

} // namespace

// The built program, started as a user would, writes its log where and how it should.
TEST(AppLog, ProgramWritesCanonicalLinesToItsOwnerOnlyLogFile)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(QStringLiteral(SL_BUILD_DIR "/bin/spendlark"), {});
    ASSERT_TRUE(app.waitForStarted(30000));
    const qint64 pid = app.processId();

    const QString folder = home.filePath(QStringLiteral("data/Spendlark/logs"));
    const QString logFile = folder + QStringLiteral("/spendlark-app.log");
    QByteArray content;
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && app.state() == QProcess::Running) {
        QFile f(logFile);
        if (f.open(QIODevice::ReadOnly))
            content = f.readAll();
        if (content.endsWith('\n'))
            break;
        QThread::msleep(50);
    }
    ASSERT_EQ(app.state(), QProcess::Running) << "the program ended early";
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(30000));

    ASSERT_TRUE(content.endsWith('\n')) << content.toStdString();
    EXPECT_EQ(mode(folder), 0700);
    EXPECT_EQ(mode(logFile), 0600);

    static const QRegularExpression form(
        R"re(^\{"component":"[^"]+","level":"(info|warn|error|fatal)","msg":".*","pid":(\d+),)re"
        R"re("process":"spendlark-app","ts":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z"\}$)re");
    bool sawStart = false;
    for (const QByteArray& line : content.split('\n')) {
        if (line.isEmpty())
            continue;
        const auto match = form.match(QString::fromUtf8(line));
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        EXPECT_EQ(match.captured(2).toLongLong(), pid);
        EXPECT_FALSE(nlohmann::json::parse(line.toStdString(), nullptr, false).is_discarded());
        sawStart = sawStart || line.startsWith(R"({"component":"app","level":"info","msg":"Spendlark starting",)");
    }
    EXPECT_TRUE(sawStart) << content.toStdString();
}

// The system-log half reaches journald with the subsystem and category as fields. A private
// mount namespace gives the program a journal socket of our own; skipped where none can be made.
TEST(AppLog, StartLineReachesTheJournalWithSubsystemAndCategory)
{
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")}) != 0)
        GTEST_SKIP() << "no mount namespace here";

    QTemporaryDir home;
    const QString journal = home.filePath(QStringLiteral("journal.bin"));
    const QString logFile = home.filePath(QStringLiteral("data/Spendlark/logs/spendlark-app.log"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("APP"), QStringLiteral(SL_BUILD_DIR "/bin/spendlark"));
    env.insert(QStringLiteral("OUT"), journal);
    env.insert(QStringLiteral("LOG"), logFile);
    const QString script = QStringLiteral(R"sh(
        mount -t tmpfs none /run || exit 77
        mkdir -p /run/systemd/journal
        socat -u UNIX-RECV:/run/systemd/journal/socket "OPEN:$OUT,creat,append" & reader=$!
        for i in $(seq 100); do [ -S /run/systemd/journal/socket ] && break; sleep 0.1; done
        "$APP" & app=$!
        for i in $(seq 600); do [ -s "$LOG" ] && break; sleep 0.1; done
        kill -TERM $app; wait $app
        sleep 0.3; kill $reader
        exit 0
    )sh");

    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script});
    ASSERT_TRUE(run.waitForFinished(120000));
    if (run.exitCode() == 77)
        GTEST_SKIP() << "cannot mount a private /run";
    ASSERT_EQ(run.exitCode(), 0);

    QFile f(journal);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray entries = f.readAll();
    EXPECT_TRUE(entries.contains("MESSAGE=Spendlark starting\nPRIORITY=6\nSYSLOG_IDENTIFIER=com.spendlark.Proxy\n"
                                 "CATEGORY=app\n"))
        << entries.toStdString();
}
