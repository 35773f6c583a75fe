// The cleanup run of the program ("--clean-stale-artifacts") over a home where every file it
// reads is a FIFO: nothing may wait on one, and none is read, replaced or reported as data.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// Every place the cleanup reads a file's content (relative to HOME).
const QStringList kReadPlaces = {
    QStringLiteral(".claude-session-key"),
    QStringLiteral(".claude.json"),
    QStringLiteral(".claude/settings.json"),
    QStringLiteral(".claude/CLAUDE.md"),
    QStringLiteral(".claude/.mcp.json"),
    QStringLiteral(".claude/telemetry.jsonl"),
    QStringLiteral(".claude/telemetry.20250101120000.jsonl"),
    QStringLiteral(".local/share/Spendlark/certs/mitmproxy-ca-cert.pem"),
    QStringLiteral(".pki/nssdb/cert9.db"),
    QStringLiteral(".config/Spendlark/proxy.d/legacy.json"),
    QStringLiteral(".local/share/Spendlark/logs/sl-reconcile.log"),
};

// The legacy preference files: read for their keys, and (as leftovers of a legacy domain)
// removed whatever they are, without being read.
const QStringList kLegacyPreferenceFiles = {
    QStringLiteral(".config/Spendlark/com.spendlark.Spendlark.conf"),
    QStringLiteral(".config/Spendlark/group.com.spendlark.Spendlark.conf"),
    QStringLiteral(".config/Spendlark/group.com.burnwatch.shared.conf"),
};

bool isFifo(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

} // namespace

TEST(CleanStaleArtifacts, AFifoWhereAFileIsReadNeverHoldsTheRunUp)
{
    QTemporaryDir dir;
    const QString home = dir.path() + QStringLiteral("/home");
    for (const char* base : {"/.config", "/.cache", "/.local/share"})
        QDir().mkpath(home + QLatin1String(base));
    for (const QString& place : kReadPlaces + kLegacyPreferenceFiles) {
        const QString path = home + u'/' + place;
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << place.toStdString();
    }
    // A trace of the prototype, so the sweep that looks at settings.json last has found something.
    QFile trace(home + QStringLiteral("/.claude/collector.log"));
    ASSERT_TRUE(trace.open(QIODevice::WriteOnly));
    trace.write("old log\n");
    trace.close();

    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    // A copy of the fake of its own: it records its calls beside itself.
    const QString systemctl = dir.path() + QStringLiteral("/systemctl");
    ASSERT_TRUE(QFile::copy(QStringLiteral(SL_TEST_FIXTURES_DIR "/monitor/fake-systemctl"), systemctl));
    env.insert(QStringLiteral("SPENDLARK_SYSTEMCTL"), systemctl);
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess run;
    run.setProcessEnvironment(env);
    QElapsedTimer took;
    took.start();
    run.start(QStringLiteral(SL_TEST_FIXTURES_DIR "/cleanup/private-session"), {QStringLiteral(SL_SPENDLARK), QStringLiteral("--clean-stale-artifacts")});
    // A deadline on the whole run: the run itself takes seconds, the rest is room for a busy machine.
    const bool finished = run.waitForFinished(120000);
    if (!finished) {
        run.kill();
        run.waitForFinished(10000);
    }
    const QByteArray err = run.readAllStandardError();
    ASSERT_TRUE(finished) << "still running after " << took.elapsed() << " ms:\n" << err.constData();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << err.constData();
    EXPECT_EQ(run.exitCode(), 0) << err.constData();
    for (const QString& place : kReadPlaces)
        EXPECT_TRUE(isFifo(home + u'/' + place)) << place.toStdString() << " was replaced or removed";
    for (const QString& place : kLegacyPreferenceFiles)
        EXPECT_FALSE(QFileInfo::exists(home + u'/' + place)) << place.toStdString();
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/.claude/collector.log"))) << "the run still did its work";
    // A FIFO holds no settings: it is not offered as settings that could not be parsed.
    EXPECT_FALSE(err.contains("settings.json: could not be parsed")) << err.constData();
}
