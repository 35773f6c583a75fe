#include "AppPaths.h"
#include "GenericPasswordKeychain.h"
#include "IniPreferenceStore.h"
#include "PortListeners.h"

#include "monitor/MonitorSandbox.h"
#include "settings/PrivateKeyring.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The program in an installed layout (<prefix>/bin, <prefix>/libexec/spendlark) with a
// temporary HOME and its own keyring holding the CA key. Nothing in that HOME trusts the
// authority, so the real program skips the monitor; the supervision runs use the same program
// with an authority that counts as trusted.
namespace {

const QByteArray kCaKey = "-----BEGIN PRIVATE KEY-----\nMIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQC7e2e\n-----END PRIVATE KEY-----\n";

struct InstalledProgram {
    QTemporaryDir prefix;
    quint16 port = freePort();
    QProcess program;

    QString monitorPath() const { return prefix.path() + QStringLiteral("/libexec/spendlark/sl-monitor"); }
    QString dataDir() const { return AppPaths::appSupportDir(); }

    enum class Build { real, trustingCA };

    InstalledProgram(Build build, bool withMonitor)
    {
        QDir().mkpath(prefix.path() + QStringLiteral("/bin"));
        QDir().mkpath(prefix.path() + QStringLiteral("/libexec/spendlark"));
        QDir().mkpath(prefix.path() + QStringLiteral("/share/spendlark"));
        const QString binary = build == Build::real ? QStringLiteral(SL_BUILD_DIR "/bin/spendlark")
                                                    : QStringLiteral(SL_BUILD_DIR "/tests/fixtures/spendlark-trusting-ca");
        EXPECT_TRUE(QFile::copy(binary, prefix.path() + QStringLiteral("/bin/spendlark")));
        if (withMonitor) {
            EXPECT_TRUE(QFile::copy(MonitorSandbox::fakeBinary(), monitorPath()));
            // Leave 9091 to others; non-dumpable, as the set-group-ID install makes it.
            MonitorSandbox::setControl(QStringLiteral("api-port 0\nnon-dumpable\n"), monitorPath());
        }
        QDir().mkpath(dataDir() + QStringLiteral("/certs"));
        QFile cert(dataDir() + QStringLiteral("/certs/sl-monitor-ca-cert.pem"));
        cert.open(QIODevice::WriteOnly);
        cert.write("-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
        cert.close();
        EXPECT_EQ(GenericPasswordKeychain::add({QStringLiteral("com.spendlark.Proxy"), QStringLiteral("ca-private-key"), std::nullopt}, kCaKey),
                  0);
        group().set(QStringLiteral("monitorPort"), port);

        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        launch();
    }
    void launch()
    {
        program.start(prefix.path() + QStringLiteral("/bin/spendlark"), {});
        EXPECT_TRUE(program.waitForStarted());
    }
    ~InstalledProgram()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        for (const auto& r : MonitorSandbox::records(monitorPath()))
            ::kill(r.value(QStringLiteral("pid")).toInt(), SIGKILL);
    }

    IniPreferenceStore& group()
    {
        static std::map<QString, std::unique_ptr<IniPreferenceStore>> stores;
        auto& s = stores[AppPaths::appGroupFile()];
        if (!s)
            s = std::make_unique<IniPreferenceStore>(AppPaths::appGroupFile());
        return *s;
    }
    QByteArray file(const QString& name) const
    {
        QFile f(dataDir() + QLatin1Char('/') + name);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QStringList journal() const
    {
        QStringList out;
        for (const QByteArray& line : file(QStringLiteral("proxy-lifecycle.jsonl")).split('\n'))
            if (const auto e = ProxyLifecycleEvent::decode(line))
                out << (e->reason ? e->event + QLatin1Char(' ') + *e->reason : e->event);
        return out;
    }
    qint32 monitorPid() const { return file(QStringLiteral("sl-monitor.pid")).toInt(); }
    static QString logText()
    {
        QFile f(AppPaths::logsDir() + QStringLiteral("/spendlark-app.log"));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    QString boardLine() const { return QStringLiteral("Init [OK] Proxy: Proxy running on port %1").arg(port); }
};

bool runInPrivateKeyring(const char* test)
{
    if (PrivateKeyring::inside())
        return false;
    QByteArray output;
    EXPECT_EQ(PrivateKeyring::run(QString::fromLatin1(test), &output), 0) << output.toStdString();
    return true;
}

} // namespace

TEST(MonitorEndToEnd, TheProgramSupervisesTheMonitorAndStopsItOnSigterm)
{
    if (runInPrivateKeyring("MonitorEndToEnd.TheProgramSupervisesTheMonitorAndStopsItOnSigterm"))
        return;
    InstalledProgram p(InstalledProgram::Build::trustingCA, true);

    // The monitor gets the key from the keyring, the board reports it on its port, and the
    // extension's store reads healthy.
    ASSERT_TRUE(waitUntil([&] { return !MonitorSandbox::records(p.monitorPath()).isEmpty(); }, std::chrono::seconds(30)));
    EXPECT_EQ(MonitorSandbox::records(p.monitorPath())[0].value(QStringLiteral("key")).toString().toLatin1(), kCaKey);
    ASSERT_TRUE(waitUntil([&] { return p.group().boolean(QStringLiteral("monitorHealthy")); }, std::chrono::seconds(30)))
        << p.logText().toStdString();
    EXPECT_TRUE(p.logText().contains(p.boardLine())) << p.logText().toStdString();
    // Info lines reach the file a moment after they are logged.
    EXPECT_TRUE(waitUntil([&] { return p.logText().contains(QStringLiteral("MonitorWatchdog: Monitor healthy")); },
                          std::chrono::seconds(5)))
        << p.logText().toStdString();
    const qint32 first = p.monitorPid();
    ASSERT_GT(first, 0);

    // A monitor that dies is started again.
    ::kill(first, SIGKILL);
    ASSERT_TRUE(waitUntil([&] { return p.monitorPid() > 0 && p.monitorPid() != first && processExists(p.monitorPid()); },
                          std::chrono::seconds(30)));
    const qint32 second = p.monitorPid();

    // The start-up board wrote its completion line once, over the rows reported by then: the
    // bring-up's own eight, as the certificate file exists.
    const QRegularExpression complete(QStringLiteral("Init complete: (\\d+)/(\\d+) OK, (\\d+) failed, (\\d+) skipped"));
    ASSERT_TRUE(waitUntil([&] { return complete.match(p.logText()).hasMatch(); }, std::chrono::seconds(30))) << p.logText().toStdString();
    EXPECT_EQ(p.logText().count(QStringLiteral("Init complete")), 1) << p.logText().toStdString();
    const QRegularExpressionMatch counts = complete.match(p.logText());
    EXPECT_GE(counts.captured(2).toInt(), 8) << counts.captured(0).toStdString();
    EXPECT_LE(counts.captured(1).toInt() + counts.captured(3).toInt() + counts.captured(4).toInt(), counts.captured(2).toInt())
        << counts.captured(0).toStdString();
    // No ingest key is stored: said once, as information, however often the monitor starts.
    ASSERT_TRUE(waitUntil([&] { return p.logText().count(QStringLiteral("ProxyManager: Starting sl-monitor on port")) >= 2; },
                          std::chrono::seconds(5)))
        << p.logText().toStdString();
    QStringList ingestLines;
    for (const QString& line : p.logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonObject record = QJsonDocument::fromJson(line.toUtf8()).object();
        if (record.value(QStringLiteral("msg")).toString().contains(QLatin1String("ingest key")))
            ingestLines << record.value(QStringLiteral("level")).toString() + QLatin1Char(' ') + record.value(QStringLiteral("msg")).toString();
    }
    ASSERT_EQ(ingestLines.size(), 1) << ingestLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ingestLines[0].startsWith(QLatin1String("info ")));
    EXPECT_TRUE(ingestLines[0].endsWith(QLatin1String("ProxyManager: no ingest key stored; sl-monitor running unauthenticated")));

    // SIGTERM ends the program through its shutdown, which stops the monitor.
    ::kill(p.program.processId(), SIGTERM);
    ASSERT_TRUE(p.program.waitForFinished(15000));
    EXPECT_EQ(p.program.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(waitUntil([&] { return !processExists(second); }, std::chrono::seconds(2)));
    EXPECT_FALSE(QFile::exists(p.dataDir() + QStringLiteral("/sl-monitor.pid")));
    EXPECT_FALSE(p.group().boolean(QStringLiteral("monitorHealthy")));
    const QStringList journal = p.journal();
    const qsizetype quit = journal.indexOf(QStringLiteral("app-quit signal"));
    ASSERT_GE(quit, 0) << journal.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(journal.mid(quit), (QStringList {QStringLiteral("app-quit signal"), QStringLiteral("stop"), QStringLiteral("exit")}));
    EXPECT_EQ(journal.first(), QStringLiteral("app-start"));
}

TEST(MonitorEndToEnd, AMonitorLeftByAKilledProgramIsRecognisedAndReplaced)
{
    if (runInPrivateKeyring("MonitorEndToEnd.AMonitorLeftByAKilledProgramIsRecognisedAndReplaced"))
        return;
    InstalledProgram p(InstalledProgram::Build::trustingCA, true);
    ASSERT_TRUE(waitUntil([&] { return p.group().boolean(QStringLiteral("monitorHealthy")); }, std::chrono::seconds(30)))
        << p.logText().toStdString();
    const qint32 leftover = p.monitorPid();
    ASSERT_GT(leftover, 0);

    // Killed outright, the program leaves its monitor running.
    p.program.kill();
    ASSERT_TRUE(p.program.waitForFinished(15000));
    ASSERT_TRUE(processExists(leftover));
    QFile::remove(AppPaths::logsDir() + QStringLiteral("/spendlark-app.log"));

    // The next start kills it by its PID file and runs its own on the same port.
    p.launch();
    ASSERT_TRUE(waitUntil([&] { return p.logText().contains(p.boardLine()); }, std::chrono::seconds(30))) << p.logText().toStdString();
    EXPECT_TRUE(p.logText().contains(QStringLiteral("ProxyManager: Killed orphaned sl-monitor (PID %1)").arg(leftover)))
        << p.logText().toStdString();
    EXPECT_TRUE(waitUntil([&] { return !processExists(leftover); }, std::chrono::seconds(5)));
    EXPECT_NE(p.monitorPid(), leftover);
    EXPECT_TRUE(processExists(p.monitorPid()));
    // The watchdog finds the new monitor healthy (it logs only a change, so the flag is what counts).
    EXPECT_TRUE(waitUntil([&] { return p.group().boolean(QStringLiteral("monitorHealthy")); }, std::chrono::seconds(30)))
        << p.logText().toStdString();

    ::kill(p.program.processId(), SIGTERM);
    ASSERT_TRUE(p.program.waitForFinished(15000)) << p.logText().toStdString();
}

TEST(MonitorEndToEnd, WithoutAMonitorTheProgramReportsTheFailureAndKeepsRunning)
{
    if (runInPrivateKeyring("MonitorEndToEnd.WithoutAMonitorTheProgramReportsTheFailureAndKeepsRunning"))
        return;
    struct Case {
        const char* name;
        InstalledProgram::Build build;
        QString line;
    };
    const Case cases[] = {
        {"no monitor installed", InstalledProgram::Build::trustingCA, QStringLiteral("Init [FAIL] Proxy: sl-monitor binary not found")},
        {"the real program, CA not trusted", InstalledProgram::Build::real,
         QStringLiteral("Init [FAIL] Proxy: Skipped — CA cert not trusted")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(AppPaths::appSupportDir() + QStringLiteral("/proxy-lifecycle.jsonl"));
        QFile::remove(AppPaths::logsDir() + QStringLiteral("/spendlark-app.log"));
        InstalledProgram p(c.build, false);
        const auto logText = [] { return InstalledProgram::logText(); };
        ASSERT_TRUE(waitUntil([&] { return logText().contains(c.line); }, std::chrono::seconds(30))) << logText().toStdString();
        EXPECT_FALSE(p.program.waitForFinished(1000));
        EXPECT_EQ(p.program.state(), QProcess::Running);

        ::kill(p.program.processId(), SIGTERM);
        ASSERT_TRUE(p.program.waitForFinished(15000)) << logText().toStdString();
        EXPECT_EQ(p.journal(), (QStringList {QStringLiteral("app-start"), QStringLiteral("app-quit signal")})) << logText().toStdString();
    }
}
