#include <gtest/gtest.h>

#include "JsonSupport.h"
#include "support/FileBytes.h"
#include "support/WaitUntil.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <csignal>
#include <set>
#include <string>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

int mode(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

bool hasNull(const nlohmann::json& j)
{
    if (j.is_null())
        return true;
    if (j.is_structured())
        for (const auto& member : j)
            if (hasNull(member))
                return true;
    return false;
}

// Why a line (without its newline) is not a record of the program with this pid, or nothing
// when it is one: one compact JSON object, its members sorted by key, the six members in
// their forms, and any further member a metadata value as the record writes it.
std::string recordFault(const QByteArray& line, qint64 pid)
{
    const auto parsed = Json::parse(line);
    if (!parsed || !parsed->is_object())
        return "not one JSON object";
    const nlohmann::json& record = *parsed;
    // Written out again, members sorted by key, it is the same bytes. The record escapes slashes
    // only in the line that stands in for one it could not write.
    if (Json::dumpBytes(record, {.escapeSlashes = record.contains("log_encode_error")}) != line)
        return "not written compactly with its members sorted by key, as the record writes it";
    if (hasNull(record))
        return "a null value";

    static const QRegularExpression timestamp(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)"));
    static const std::set<std::string> levels{"trace", "debug", "info", "warn", "error", "fatal"};
    auto text = [&](const char* key) { return record.contains(key) && record[key].is_string(); };
    if (!text("component") || record["component"].get<std::string>().empty())
        return "no component";
    if (!text("level") || !levels.contains(record["level"].get<std::string>()))
        return "no level of the list";
    if (!text("msg"))
        return "no msg";
    if (!record.contains("pid") || !record["pid"].is_number_integer() || record["pid"].get<qint64>() != pid)
        return "no pid, or not the program's";
    if (!text("process") || record["process"] != "spendlark-app")
        return "no process \"spendlark-app\"";
    if (!text("ts") || !timestamp.match(QString::fromStdString(record["ts"].get<std::string>())).hasMatch())
        return "no millisecond UTC ts";
    return {};
}

} // namespace

// The built program, started as a user would, writes its log where and how it should. The
// file is read once the program has ended, so every line it wrote is checked whatever the
// machine's speed.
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
    const QByteArray startLine = R"({"component":"app","level":"info","msg":"Spendlark starting",)";
    const bool started = waitUntil([&] { return app.state() != QProcess::Running || readFileBytes(logFile).contains(startLine); }, 60s);
    ASSERT_EQ(app.state(), QProcess::Running) << "the program ended early";
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(30000));
    ASSERT_TRUE(started) << "no start line";

    const QByteArray content = readFileBytes(logFile);
    ASSERT_TRUE(content.endsWith('\n')) << content.toStdString();
    EXPECT_EQ(mode(folder), 0700);
    EXPECT_EQ(mode(logFile), 0600);

    QList<QByteArray> lines = content.split('\n');
    lines.removeLast(); // after the last newline
    for (const QByteArray& line : lines)
        EXPECT_EQ(recordFault(line, pid), "") << line.toStdString();
    EXPECT_TRUE(lines.first().startsWith(startLine)) << content.toStdString();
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
        # The reader takes what is queued on the socket in its own time.
        for i in $(seq 300); do grep -q "MESSAGE=Spendlark starting" "$OUT" 2>/dev/null && break; sleep 0.1; done
        kill $reader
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
