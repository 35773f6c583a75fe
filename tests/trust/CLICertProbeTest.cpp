#include "CLICertProbe.h"
#include "ForeignProxyDetector.h"
#include "TrustLog.h"

#include "logging/LogTapCapture.h"
#include "support/WaitUntil.h"
#include "trust/TestCA.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TrustLogCapture = LogTapCapture<TrustLog>;

TestCert::Spec ca(const QString& name) { return TestCert::authority(name); }
TestCert::Spec leafSpec() { return TestCert::server(QStringLiteral("api.example")); }

void run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    ASSERT_TRUE(p.waitForFinished(20000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// A temporary trust layout: a system bundle of one shipped root and one administrator-added
// root, an NSS user database trusting one CA for TLS, our CA file, and the fake sl-probe.
struct ProbeSandbox {
    QTemporaryDir root;
    QString shippedDir = root.path() + QStringLiteral("/mozilla");
    QString bundle = root.path() + QStringLiteral("/ca-certificates.crt");
    QString nss = root.path() + QStringLiteral("/nssdb");
    QString ourCA = root.path() + QStringLiteral("/ours.pem");
    QString probe = root.path() + QStringLiteral("/sl-probe");
    TestCert shipped {ca(QStringLiteral("Shipped Root"))};
    TestCert adminRoot {ca(QStringLiteral("Admin Root"))};
    TestCert userRoot {ca(QStringLiteral("User Root"))};
    TestCert ours {ca(QStringLiteral("Spendlark Proxy CA"))};
    TestCert stranger {ca(QStringLiteral("Stranger Root"))};

    ProbeSandbox()
    {
        QDir().mkpath(shippedDir);
        QDir().mkpath(nss);
        TestCert::write(shippedDir + QStringLiteral("/Shipped_Root.crt"), shipped.certPEM());
        TestCert::write(bundle, shipped.certPEM() + adminRoot.certPEM() + ours.certPEM());
        TestCert::write(ourCA, ours.certPEM());
        const QString userFile = root.path() + QStringLiteral("/user.pem");
        TestCert::write(userFile, userRoot.certPEM());
        run(QStringLiteral("certutil"), {QStringLiteral("-N"), QStringLiteral("-d"), QStringLiteral("sql:") + nss, QStringLiteral("--empty-password")});
        run(QStringLiteral("certutil"), {QStringLiteral("-A"), QStringLiteral("-d"), QStringLiteral("sql:") + nss, QStringLiteral("-n"),
                                         QStringLiteral("Foreign Corp CA"), QStringLiteral("-t"), QStringLiteral("C,,"), QStringLiteral("-i"), userFile});
        QFile::copy(QStringLiteral(SL_BUILD_DIR "/tests/fixtures/fake-sl-probe"), probe);
        QFile::setPermissions(probe, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }

    CLICertProbe prober(double timeout = 10, std::optional<QString> ourPath = std::nullopt)
    {
        CLICertProbe::TrustLayout layout;
        layout.systemBundle = bundle;
        layout.shippedRootsDir = shippedDir;
        layout.nssDatabase = nss;
        return CLICertProbe(probe, timeout, ourPath ? ourPath : std::optional(ourCA), layout);
    }

    // The fake prints these bytes (then follows the other directives).
    void prints(const QByteArray& bytes, const QString& more = {})
    {
        const QString file = root.path() + QStringLiteral("/out.pem");
        TestCert::write(file, bytes);
        TestCert::write(probe + QStringLiteral(".control"), (QStringLiteral("print ") + file + QLatin1Char('\n') + more).toUtf8());
    }
    void control(const QString& text) { TestCert::write(probe + QStringLiteral(".control"), text.toUtf8()); }

    // A leaf for the host signed by `ca`.
    static QByteArray leafFrom(const TestCert& issuer) { return TestCert(leafSpec(), &issuer).certPEM(); }
};

} // namespace

TEST(CLICertProbe, ClassifiesTheAnchorOfThePrintedChain)
{
    ProbeSandbox s;
    TestCert intermediate(ca(QStringLiteral("Corp Issuing CA")), &s.userRoot);
    const QByteArray viaIntermediate =
        TestCert(leafSpec(), &intermediate).certPEM() + intermediate.certPEM();
    struct Case {
        const char* name;
        QByteArray output;
        ProbeOutcome expected;
    };
    const QList<Case> cases {
        {"our CA", ProbeSandbox::leafFrom(s.ours), ProbeOutcome::classified(AnchorClass::ours, QStringLiteral("Spendlark Proxy CA"))},
        {"shipped root", ProbeSandbox::leafFrom(s.shipped), ProbeOutcome::classified(AnchorClass::appleBuiltIn, QStringLiteral("Shipped Root"))},
        {"administrator root", ProbeSandbox::leafFrom(s.adminRoot), ProbeOutcome::classified(AnchorClass::localTrusted, QStringLiteral("Admin Root"))},
        {"NSS user CA", ProbeSandbox::leafFrom(s.userRoot), ProbeOutcome::classified(AnchorClass::localTrusted, QStringLiteral("User Root"))},
        {"NSS user CA through an intermediate", viaIntermediate,
         ProbeOutcome::classified(AnchorClass::localTrusted, QStringLiteral("Corp Issuing CA"))},
        {"root nobody trusts", ProbeSandbox::leafFrom(s.stranger), ProbeOutcome::noResult()},
        {"text around and between blocks", "note\n" + ProbeSandbox::leafFrom(s.shipped) + "trailer\n",
         ProbeOutcome::classified(AnchorClass::appleBuiltIn, QStringLiteral("Shipped Root"))},
        {"bad Base64 block skipped", "-----BEGIN CERTIFICATE-----\n!!!!\n-----END CERTIFICATE-----\n" + ProbeSandbox::leafFrom(s.shipped),
         ProbeOutcome::classified(AnchorClass::appleBuiltIn, QStringLiteral("Shipped Root"))},
        {"unterminated block", ProbeSandbox::leafFrom(s.shipped).left(200), ProbeOutcome::noResult()},
        {"not UTF-8", QByteArray("\xff\xfe") + ProbeSandbox::leafFrom(s.shipped), ProbeOutcome::noResult()},
        {"nothing", QByteArray(), ProbeOutcome::noResult()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.prints(c.output);
        EXPECT_EQ(s.prober().probe(QStringLiteral("api.example")), c.expected);
    }
}

TEST(CLICertProbe, FailuresAreInconclusiveAndLogged)
{
    ProbeSandbox s;
    TrustLogCapture log;

    s.control(QStringLiteral("stderr proxy refused\nexit 1\n"));
    EXPECT_EQ(s.prober().probe(QStringLiteral("h")), ProbeOutcome::noResult());
    EXPECT_TRUE(log.contains(QStringLiteral("probe(h): sl-probe captured no chain (exit 1): proxy refused — inconclusive")));

    s.prints(ProbeSandbox::leafFrom(s.ours)); // our CA file cannot be read: never call our own interception foreign
    EXPECT_EQ(s.prober(10, s.root.path() + QStringLiteral("/absent.pem")).probe(QStringLiteral("h")), ProbeOutcome::noResult());
    EXPECT_TRUE(log.anyContains(QStringLiteral("our CA PEM configured but unreadable")));

    CLICertProbe missing(s.root.path() + QStringLiteral("/no-such-probe"), 5, std::nullopt, {});
    EXPECT_EQ(missing.probe(QStringLiteral("h")), ProbeOutcome::noResult());
    EXPECT_TRUE(log.anyContains(QStringLiteral("failed to spawn sl-probe")));
}

TEST(CLICertProbe, AnIssuerNameWithControlCharactersIsMadeSafe)
{
    ProbeSandbox s;
    TestCert evil(ca(QStringLiteral("Evil\nCA\u202E")));
    TestCert::write(s.bundle, evil.certPEM()); // an administrator root
    s.prints(ProbeSandbox::leafFrom(evil));
    EXPECT_EQ(s.prober().probe(QStringLiteral("h")),
              ProbeOutcome::classified(AnchorClass::localTrusted, QStringLiteral("Evil\uFFFDCA\uFFFD")));
}

TEST(CLICertProbe, AProgramThatOverstaysIsTerminatedThenKilled)
{
    ProbeSandbox s;
    TrustLogCapture log;
    for (const QString& control : {QStringLiteral("hang\n"), QStringLiteral("ignore-term\nhang\n")}) {
        SCOPED_TRACE(control.toStdString());
        s.control(control);
        CLICertProbe prober = s.prober(0.3);
        prober.killGrace = 0.3;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(prober.probe(QStringLiteral("h")), ProbeOutcome::noResult());
        EXPECT_LT(clock.elapsed(), 5000);
    }
    EXPECT_TRUE(log.contains(QStringLiteral("probe(h): TLS capture timed out after 0.3s — inconclusive")));
    // No child is left behind: the fake recorded two runs and none is alive.
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-f"), s.probe});
    pgrep.waitForFinished(5000);
    EXPECT_TRUE(pgrep.readAllStandardOutput().trimmed().isEmpty());
}

namespace {

// An HTTP CONNECT proxy on a free loopback port that answers every tunnel with its own TLS
// server: the interceptor another party runs.
struct InterceptingProxy {
    QProcess process;
    int port = 0;
    InterceptingProxy(const QString& chain, const QString& key)
    {
        process.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-c"), QStringLiteral("import socket, ssl, sys\n"
                                                            "c = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER); c.load_cert_chain(sys.argv[1], sys.argv[2])\n"
                                                            "s = socket.socket(); s.bind(('127.0.0.1', 0)); s.listen(8)\n"
                                                            "print(s.getsockname()[1], flush=True)\n"
                                                            "while True:\n"
                                                            "    a, _ = s.accept()\n"
                                                            "    try:\n"
                                                            "        head = b''\n"
                                                            "        while b'\\r\\n\\r\\n' not in head:\n"
                                                            "            d = a.recv(1)\n"
                                                            "            if not d: break\n"
                                                            "            head += d\n"
                                                            "        a.sendall(b'HTTP/1.1 200 Connection established\\r\\n\\r\\n')\n"
                                                            "        t = c.wrap_socket(a, server_side=True); t.close()\n"
                                                            "    except Exception:\n"
                                                            "        a.close()\n"),
                       chain, key});
        if (process.waitForReadyRead(20000))
            port = process.readLine().trimmed().toInt();
    }
    ~InterceptingProxy()
    {
        process.kill();
        process.waitForFinished();
    }
};

} // namespace

TEST(CLICertProbe, AnInterceptorBehindTheConfiguredProxyIsReportedAfterTwoCycles)
{
    ProbeSandbox s;
    s.control(QString()); // the fake connects through https_proxy
    TestCert leaf(leafSpec(), &s.userRoot);
    const QString chain = s.root.path() + QStringLiteral("/leaf.pem"), key = s.root.path() + QStringLiteral("/leaf.key");
    TestCert::write(chain, leaf.certPEM());
    TestCert::write(key, leaf.keyPEM());
    InterceptingProxy proxy(chain, key);
    ASSERT_GT(proxy.port, 0);

    CLICertProbe::TrustLayout layout;
    layout.systemBundle = s.bundle;
    layout.shippedRootsDir = s.shippedDir;
    layout.nssDatabase = s.nss;
    const QString proxyURL = QStringLiteral("http://127.0.0.1:%1").arg(proxy.port);
    ForeignProxyDetector::Options o;
    o.prober = std::make_shared<CLICertProbe>(s.probe, 10, s.ourCA, layout, [proxyURL](const QString&) { return std::optional(proxyURL); });
    o.targets = ForeignProxyDetector::probeTargets();
    o.gateOpen = [] { return true; };
    QDateTime clock = QDateTime::currentDateTimeUtc();
    o.now = [&clock] { return clock; };
    o.lastAIFlowAt = [] { return std::optional<QDateTime>(); };
    o.selfCheckBypassed = [](const QString&, const QDateTime&) { return false; };
    QList<QPair<InfrastructureStatus::State, QString>> reports;
    o.report = [&reports](InfrastructureStatus::Step, InfrastructureStatus::State state, const QString& detail) { reports.append({state, detail}); };
    o.subscribeExtensionEnabled = [](QObject*, std::function<void(bool)>) {};
    o.subscribeMonitorHealthy = [](QObject*, std::function<void(bool)>) {};
    o.subscribePathChanges = [](QObject*, std::function<void()>) {};
    o.evaluationInterval = std::chrono::hours(1);
    ForeignProxyDetector detector(std::move(o));
    int cycles = 0;
    QObject::connect(&detector, &ForeignProxyDetector::stateChanged, [&cycles] { ++cycles; });

    for (int i = 1; i <= 2; ++i) {
        clock = clock.addSecs(10);
        detector.handleTrigger(ProbeTriggerEvent::pathChanged);
        ASSERT_TRUE(waitUntil([&] { return cycles == i; }, std::chrono::seconds(60)));
        EXPECT_EQ(detector.state(), InterceptionState::foreignProxy(QStringLiteral("User Root")));
    }
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), qMakePair(InfrastructureStatus::State::failed,
                                        QStringLiteral("Another network extension (appears to be User Root) is redirecting AI traffic — telemetry paused")));
    // Each probe went through the proxy configured for its host.
    QFile record(s.probe + QStringLiteral(".record"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(record.readAll()).count(proxyURL), 2 * ForeignProxyDetector::probeTargets().size());
}
