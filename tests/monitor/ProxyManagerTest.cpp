#include "ProxyManager.h"

#include "MainThread.h"
#include "monitor/MonitorSandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <condition_variable>
#include <unistd.h>

namespace {

QStringList args(const QJsonObject& record)
{
    QStringList out;
    for (const auto& v : record.value(QStringLiteral("args")).toArray())
        out << v.toString();
    return out;
}

QString env(const QJsonObject& record, const QString& name) { return record.value(QStringLiteral("env")).toObject().value(name).toString(); }
bool hasEnv(const QJsonObject& record, const QString& name) { return record.value(QStringLiteral("env")).toObject().contains(name); }

QByteArray readFile(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QFile::Permissions mode(const QString& path)
{
    return QFileInfo(path).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

constexpr QFile::Permissions kFile0600 = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kDir0700 = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

} // namespace

TEST(ProxyManager, StartHandsTheMonitorItsArgumentsKeyAndEnvironmentAndNothingLeaks)
{
    MonitorSandbox s;
    s.installMonitor();
    s.secrets.write(QStringLiteral("ingest-api-key"), QStringLiteral("ingest-secret-123"));
    MonitorLogCapture log;
    ProxyManager m(s.environment());

    ASSERT_TRUE(m.start());

    const auto pid = m.processIdentifier();
    ASSERT_TRUE(pid);
    const auto runs = s.records();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(args(runs[0]), (QStringList {
                                 QStringLiteral("-addr"), QStringLiteral("127.0.0.1:") + QString::number(s.port),
                                 QStringLiteral("-ca-root"), s.dataDir() + QStringLiteral("/certs"),
                                 QStringLiteral("-ca-key-stdin"),
                                 QStringLiteral("-profile-context"), s.dataDir() + QStringLiteral("/profile-context.json"),
                                 QStringLiteral("-gateway-rewrite-context"), s.dataDir() + QStringLiteral("/gateway-rewrite-context.json"),
                                 QStringLiteral("-inject-extract"), QStringLiteral("true"),
                             }));
    EXPECT_EQ(runs[0].value(QStringLiteral("key")).toString().toLatin1(), s.authority.pem);
    EXPECT_EQ(env(runs[0], QStringLiteral("SPENDLARK_INGEST_API_KEY")), QStringLiteral("ingest-secret-123"));
    EXPECT_EQ(s.rewrite.snapshots, QList<bool> {true});
    EXPECT_TRUE(m.lastGatewayRewriteStartReady());

    // The PID file holds the digits alone; the monitor's files are the user's only.
    EXPECT_EQ(readFile(m.pidFilePath()), QByteArray::number(*pid));
    EXPECT_EQ(mode(m.pidFilePath()), kFile0600);
    EXPECT_EQ(mode(m.proxyLogPath()), kFile0600);
    EXPECT_EQ(mode(s.lifecycle.filePath()), kFile0600);
    EXPECT_EQ(mode(s.dataDir()), kDir0700);
    EXPECT_TRUE(readFile(m.proxyLogPath()).contains("listening on 127.0.0.1:"));

    // No secret on the command line or in any log.
    const QByteArray cmdline = readFile(QStringLiteral("/proc/%1/cmdline").arg(*pid));
    const QByteArray journal = readFile(s.lifecycle.filePath());
    for (const QByteArray secret : {QByteArray("ingest-secret-123"), QByteArray("MIIEfakeKEY")}) {
        EXPECT_FALSE(cmdline.contains(secret));
        EXPECT_FALSE(journal.contains(secret));
        EXPECT_FALSE(readFile(m.proxyLogPath()).contains(secret));
        EXPECT_FALSE(log.anyContains(QString::fromLatin1(secret)));
    }
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyManager: ingest key provisioned to sl-monitor (auth enabled)")));

    m.stop();
    EXPECT_FALSE(m.isRunning());
    EXPECT_FALSE(QFile::exists(m.pidFilePath()));
    ASSERT_TRUE(waitUntil([&] { return s.journal().contains(QStringLiteral("exit %1 0").arg(*pid)); }));
    EXPECT_EQ(s.journal(), (QStringList {QStringLiteral("start %1").arg(*pid), QStringLiteral("stop %1").arg(*pid),
                                         QStringLiteral("exit %1 0").arg(*pid)}));
}

TEST(ProxyManager, OptionalArgumentsRewriteSecretsAndAnInheritedKey)
{
    MonitorSandbox s;
    s.installMonitor();
    QDir().mkpath(s.shareDir() + QStringLiteral("/migrations"));
    QFile config(s.shareDir() + QStringLiteral("/context-config.yaml"));
    config.open(QIODevice::WriteOnly);
    config.write("log_level: 2\nmonitor_port: " + QByteArray::number(s.port) + "\nrewrite:\n  - header: ${secret:A}\n  - header: ${secret:B} ${secret:C}\n");
    config.close();
    s.rewrite.contents = R"({"rules":[{"set":"${secret:B}"}]})";
    s.secrets.write(QStringLiteral("gateway-rewrite-secret.A"), QStringLiteral("alpha-value"));
    s.secrets.write(QStringLiteral("gateway-rewrite-secret.B"), QStringLiteral("beta-value"));
    qputenv("SPENDLARK_INGEST_API_KEY", "inherited-key");
    qputenv("SPENDLARK_SECRET_C", "stale-c");
    MonitorLogCapture log;
    ProxyManager m(s.environment());

    EXPECT_TRUE(m.start());
    qunsetenv("SPENDLARK_INGEST_API_KEY");
    qunsetenv("SPENDLARK_SECRET_C");

    const auto runs = s.records();
    ASSERT_EQ(runs.size(), 1);
    const QStringList a = args(runs[0]);
    EXPECT_EQ(a.mid(5, 4), (QStringList {QStringLiteral("-migrations"), s.shareDir() + QStringLiteral("/migrations"),
                                         QStringLiteral("-context-config"), s.shareDir() + QStringLiteral("/context-config.yaml")}));
    EXPECT_EQ(a.mid(a.size() - 4), (QStringList {QStringLiteral("-inject-extract"), QStringLiteral("true"), QStringLiteral("-debug"),
                                                  QStringLiteral("2")}));
    EXPECT_EQ(s.group.integer(QStringLiteral("logLevel")), 2);

    EXPECT_FALSE(hasEnv(runs[0], QStringLiteral("SPENDLARK_INGEST_API_KEY")));
    EXPECT_EQ(env(runs[0], QStringLiteral("SPENDLARK_SECRET_A")), QStringLiteral("alpha-value"));
    EXPECT_EQ(env(runs[0], QStringLiteral("SPENDLARK_SECRET_B")), QStringLiteral("beta-value"));
    EXPECT_FALSE(hasEnv(runs[0], QStringLiteral("SPENDLARK_SECRET_C")));
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyManager: provisioned 2 gateway_rewrite secret(s) to sl-monitor: [\"A\", \"B\"]")));
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyManager: gateway_rewrite secret(s) not found in keychain, header will be skipped: [\"C\"]")));
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyManager: no ingest key stored; sl-monitor running unauthenticated")));
    for (const char* secret : {"alpha-value", "beta-value", "inherited-key"})
        EXPECT_FALSE(log.anyContains(QString::fromLatin1(secret)));
}

// Most users never store an ingest key: the monitor then runs unauthenticated, said once and
// as information. A keyring that cannot be read is a fault, at every start.
TEST(ProxyManager, AnAbsentIngestKeyIsNoFaultButAnUnreadableKeyringIs)
{
    class LockedKeyring final : public SecretStore
    {
    public:
        QString read(const QString&) override { throw SecretStoreError::accessDenied(KeychainStatus::interactionNotAllowed); }
        void write(const QString&, const QString&) override { throw SecretStoreError::accessDenied(KeychainStatus::interactionNotAllowed); }
        void remove(const QString&) override {}
        bool exists(const QString&) override { return false; }
        void deleteAll() override {}
    };
    using Kind = LogTapLine::Kind;
    struct Case {
        const char* name;
        bool locked;
        QString line;
        Kind kind;
        int times; // over two starts
    };
    const Case cases[] = {
        {"no key stored", false, QStringLiteral("ProxyManager: no ingest key stored; sl-monitor running unauthenticated"), Kind::Info, 1},
        {"keyring locked", true, QStringLiteral("ProxyManager: keychain read failed for ingest key; sl-monitor running unauthenticated"),
         Kind::Error, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonitorSandbox s;
        s.installMonitor();
        LockedKeyring locked;
        auto e = s.environment();
        if (c.locked)
            e.secrets = &locked;
        qputenv("SPENDLARK_INGEST_API_KEY", "inherited-key");
        MonitorLogCapture log;
        ProxyManager m(e);
        for (int start = 0; start < 2; ++start) {
            ASSERT_TRUE(m.start());
            m.stop();
        }
        qunsetenv("SPENDLARK_INGEST_API_KEY");

        int seen = 0;
        for (const LogTapLine& line : log.lines()) {
            if (line.message.contains(QLatin1String("ingest key")) && line.message != c.line)
                ADD_FAILURE() << line.message.toStdString();
            if (line.message == c.line) {
                ++seen;
                EXPECT_EQ(line.kind, c.kind);
            }
            EXPECT_FALSE(line.kind == Kind::Error && !c.locked) << line.message.toStdString();
        }
        EXPECT_EQ(seen, c.times);
        for (const QJsonObject& run : s.records())
            EXPECT_FALSE(hasEnv(run, QStringLiteral("SPENDLARK_INGEST_API_KEY")));
    }
}

TEST(ProxyManager, RefusedStartsLaunchNothing)
{
    struct Case {
        const char* name;
        std::function<void(MonitorSandbox&)> arrange;
        QString error;
    };
    const Case cases[] = {
        {"no certificate", [](MonitorSandbox& s) { s.authority.has = false; }, QStringLiteral("CA certificate not generated. Run setup first.")},
        {"no monitor", [](MonitorSandbox& s) { QFile::remove(s.monitorPath()); },
         QStringLiteral("sl-monitor binary not found. Build with: cd proxy && make build")},
        {"key unreadable", [](MonitorSandbox& s) { s.authority.failLoad = true; },
         QStringLiteral("Failed to load private key from keyring: OSStatus -25300")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonitorSandbox s;
        s.installMonitor();
        c.arrange(s);
        ProxyManager m(s.environment());
        try {
            m.start();
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.error);
        }
        EXPECT_TRUE(s.records().isEmpty());
        EXPECT_FALSE(m.isRunning());
    }
}

TEST(ProxyManager, ASecondStartAndASecondStopDoNothing)
{
    MonitorSandbox s;
    s.installMonitor();
    ProxyManager m(s.environment());
    ASSERT_TRUE(m.start());
    const auto pid = m.processIdentifier();

    MonitorLogCapture log;
    EXPECT_FALSE(m.start());
    EXPECT_EQ(log.messages(), QStringList {QStringLiteral("ProxyManager: Already running")});
    EXPECT_EQ(m.processIdentifier(), pid);

    m.stop();
    log.clear();
    m.stop();
    EXPECT_TRUE(log.messages().filter(QStringLiteral("Stopping")).isEmpty());
    EXPECT_EQ(s.records().size(), 1);
}

TEST(ProxyManager, AMissingRewriteFileStartsWithoutItAndIsNotReady)
{
    MonitorSandbox s;
    s.installMonitor();
    s.rewrite.fail = true;
    MonitorLogCapture log;
    ProxyManager m(s.environment());
    QElapsedTimer t;
    t.start();

    EXPECT_FALSE(m.start());

    EXPECT_LT(t.elapsed(), 3000); // no readiness wait
    EXPECT_TRUE(m.isRunning());
    ASSERT_TRUE(waitUntil([&] { return s.records().size() == 1; }));
    EXPECT_FALSE(args(s.records()[0]).contains(QStringLiteral("-gateway-rewrite-context")));
    EXPECT_TRUE(log.anyContains(QStringLiteral("omitting -gateway-rewrite-context")));
    EXPECT_EQ(s.rewrite.snapshots, QList<bool> {false});
}

TEST(ProxyManager, MonitorsThatDoNotComeUpMakeTheStartFalse)
{
    if (::geteuid() != 0) // the fake's late accept drops SYNs with a socket filter
        GTEST_SKIP() << "needs root to attach a socket filter to the fake monitor's listener";
    const QByteArray bigKey = QByteArray(4 << 20, 'k'); // far more than a pipe holds
    struct Case {
        const char* name;
        QString control;
        bool bigKey;
        std::optional<int> exitStatus; // recorded "exit" status, when the monitor ends by itself
    };
    const Case cases[] = {
        {"exits at once", QStringLiteral("exit 3"), false, 3},
        {"dies before reading its key", QStringLiteral("exit 0"), true, 0},
        {"never reads its key", QStringLiteral("hang"), true, std::nullopt},
        {"hangs without listening", QStringLiteral("hang"), false, std::nullopt},
        {"hands its listener to a child", QStringLiteral("fork-listener"), false, std::nullopt},
        {"answers late", QStringLiteral("accept-after 8"), false, std::nullopt}, // well past the wait, even on a loaded machine
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonitorSandbox s;
        s.installMonitor(c.control);
        if (c.bigKey)
            s.authority.pem = bigKey;
        auto e = s.environment();
        e.readinessTimeout = 1;
        e.keyWriteTimeout = 0.5;
        ProxyManager m(e);
        QElapsedTimer t;
        t.start();

        EXPECT_FALSE(m.start());
        EXPECT_LT(t.elapsed(), 4000);
        EXPECT_FALSE(m.lastGatewayRewriteStartReady());
        if (c.exitStatus) {
            ASSERT_TRUE(waitUntil([&] { return !m.isRunning(); }));
            // The reaper records the exit a moment after the process is seen gone.
            ASSERT_TRUE(waitUntil([&] { return !s.journal().filter(QStringLiteral("exit ")).isEmpty(); }));
            const QStringList exits = s.journal().filter(QStringLiteral("exit "));
            ASSERT_EQ(exits.size(), 1);
            EXPECT_TRUE(exits[0].endsWith(QLatin1Char(' ') + QString::number(*c.exitStatus))) << exits[0].toStdString();
        } else {
            EXPECT_TRUE(m.isRunning()); // not ready, but running: the watchdog decides from here
        }
        m.stop();
    }
}

TEST(ProxyManager, AMonitorThatIgnoresTermIsKilled)
{
    MonitorSandbox s;
    s.installMonitor(QStringLiteral("ignore-term"));
    auto e = s.environment();
    e.termGrace = 0.3;
    ProxyManager m(e);
    ASSERT_TRUE(m.start());
    const qint32 pid = *m.processIdentifier();
    MonitorLogCapture log;

    m.stop();

    EXPECT_TRUE(log.contains(QStringLiteral("ProxyManager: sl-monitor did not exit after SIGTERM, sending SIGKILL")));
    EXPECT_FALSE(m.isRunning());
    EXPECT_FALSE(QFile::exists(m.pidFilePath()));
    ASSERT_TRUE(waitUntil([&] { return s.journal().contains(QStringLiteral("exit %1 9").arg(pid)); }));
}

namespace {

// Holds the "exit" line of one monitor until released, so its exit handler runs late.
class GatedJournal final : public ProxyLifecycleLog
{
public:
    using ProxyLifecycleLog::ProxyLifecycleLog;
    std::atomic<qint32> holdExitOf {0};

    void record(const QString& event, const std::optional<QString>& reason, std::optional<std::int32_t> pid,
                std::optional<std::int32_t> exitStatus) override
    {
        if (event == QLatin1String("exit") && pid == holdExitOf.load()) {
            std::unique_lock lock(m_mutex);
            m_released.wait_for(lock, std::chrono::seconds(20), [this] { return m_open; });
        }
        ProxyLifecycleLog::record(event, reason, pid, exitStatus);
    }
    void release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_released.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_open = false;
};

} // namespace

TEST(ProxyManager, TheExitOfAReplacedMonitorLeavesTheNewOneAlone)
{
    MonitorSandbox s;
    s.installMonitor();
    GatedJournal journal(s.dataDir());
    auto e = s.environment();
    e.lifecycle = &journal;
    ProxyManager m(e);
    ASSERT_TRUE(m.start());
    const qint32 first = *m.processIdentifier();
    journal.holdExitOf = first;

    EXPECT_TRUE(m.restart(QStringLiteral("profile-switch")));
    const auto second = m.processIdentifier();
    ASSERT_TRUE(second);
    EXPECT_NE(*second, first);

    journal.release(); // the first monitor's exit handler runs only now
    ASSERT_TRUE(waitUntil([&] { return s.journal().contains(QStringLiteral("exit %1 0").arg(first)); }));
    EXPECT_TRUE(m.isRunning());
    EXPECT_EQ(m.processIdentifier(), second);
    EXPECT_TRUE(s.journal().contains(QStringLiteral("restart profile-switch")));
    m.stop();
}

TEST(ProxyManager, RewriteActivationCompletesOnceOnTheMainThread)
{
    struct Case {
        const char* name;
        std::function<void(MonitorSandbox&)> arrange;
        QString error; // empty: success
    };
    const Case cases[] = {
        {"ready", [](MonitorSandbox&) {}, {}},
        {"not ready", [](MonitorSandbox& s) { s.rewrite.fail = true; },
         GatewayRewriteActivationError::monitorNotReady().errorDescription()},
        {"start throws", [](MonitorSandbox& s) { s.authority.has = false; }, QStringLiteral("CA certificate not generated. Run setup first.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonitorSandbox s;
        s.installMonitor();
        c.arrange(s);
        ProxyManager m(s.environment());
        int calls = 0;
        bool onMain = false;
        QString error;
        m.applyGatewayRewriteChange([&](std::exception_ptr e) {
            ++calls;
            onMain = MainThread::isCurrent();
            try {
                if (e)
                    std::rethrow_exception(e);
            } catch (const ProxyError& p) {
                error = p.errorDescription();
            } catch (const GatewayRewriteActivationError& g) {
                error = g.errorDescription();
            }
        });
        ASSERT_TRUE(waitUntil([&] { return calls > 0; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(onMain);
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(s.journal().contains(QStringLiteral("restart gateway-rewrite-change")));
    }
}

TEST(ProxyManager, AnIngestKeyChangeWhileStoppedWaitsForTheNextStart)
{
    MonitorSandbox s;
    s.installMonitor();
    MonitorLogCapture log;
    ProxyManager m(s.environment());
    m.applyIngestKeyChange();
    ASSERT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("ProxyManager: ingest key changed while proxy stopped; next start will use it")); }));
    EXPECT_TRUE(s.records().isEmpty());
}
