#include "AppPaths.h"
#include "GenericPasswordKeychain.h"
#include "TrustEnvironment.h"

#include "settings/PrivateKeyring.h"
#include "trust/TestCA.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The real program in an installed layout (<prefix>/bin, <prefix>/libexec/spendlark with the
// fake monitor), run with --register-certificate in a HOME and keyring of its own; then a leaf
// signed with the key read back from the keyring is served on loopback to the clients that read
// the trust this registration and the trust environment set up.
namespace {

struct ToolRun {
    int status = -1;
    QString stderrText;
    QString stdoutText;
};

ToolRun run(const QString& program, const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
        int timeoutMs = 90000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}

QStringList lines(const QString& text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

// An HTTPS server on a free loopback port with the given certificate and key.
struct LoopbackServer {
    QProcess process;
    int port = 0;
    LoopbackServer(const QString& cert, const QString& key)
    {
        process.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-c"), QStringLiteral("import http.server, ssl, sys\n"
                                                            "class H(http.server.BaseHTTPRequestHandler):\n"
                                                            "    def do_GET(self):\n"
                                                            "        self.send_response(200); self.end_headers(); self.wfile.write(b'ok')\n"
                                                            "    def log_message(self, *a): pass\n"
                                                            "s = http.server.HTTPServer(('127.0.0.1', 0), H)\n"
                                                            "c = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER); c.load_cert_chain(sys.argv[1], sys.argv[2])\n"
                                                            "s.socket = c.wrap_socket(s.socket, server_side=True)\n"
                                                            "print(s.server_address[1], flush=True)\n"
                                                            "s.serve_forever()\n"),
                       cert, key});
        if (process.waitForReadyRead(20000))
            port = process.readLine().trimmed().toInt();
    }
    ~LoopbackServer()
    {
        process.kill();
        process.waitForFinished();
    }
    QString url() const { return QStringLiteral("https://localhost:%1/").arg(port); }
};

// Only PATH, HOME and the variables the trust environment wrote to its environment.d file.
QProcessEnvironment clientEnvironment(const QString& conf)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), AppPaths::home());
    QFile f(conf);
    f.open(QIODevice::ReadOnly);
    static const QRegularExpression line(QStringLiteral("^([A-Z_]+)=\"(.*)\"$"));
    for (const QString& l : lines(QString::fromUtf8(f.readAll())))
        if (const auto m = line.match(l); m.hasMatch())
            env.insert(m.captured(1), m.captured(2));
    return env;
}

} // namespace

TEST(RegistrationEndToEnd, RegistersOnceTrustsForEveryClientAndForceReplacesTheAuthority)
{
    if (!PrivateKeyring::inside()) {
        QByteArray output;
        EXPECT_EQ(PrivateKeyring::run(QStringLiteral("RegistrationEndToEnd.*"), &output), 0) << output.toStdString();
        return;
    }
    QTemporaryDir prefix;
    for (const char* dir : {"/bin", "/libexec/spendlark", "/share/spendlark"})
        QDir().mkpath(prefix.path() + QLatin1String(dir));
    const QString program = prefix.path() + QStringLiteral("/bin/spendlark");
    ASSERT_TRUE(QFile::copy(QStringLiteral(SL_BUILD_DIR "/bin/spendlark"), program));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SL_BUILD_DIR "/tests/fixtures/fake-sl-monitor"), prefix.path() + QStringLiteral("/libexec/spendlark/sl-monitor")));
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString certPath = AppPaths::appSupportDir() + QStringLiteral("/certs/sl-monitor-ca-cert.pem");
    const QString bundlePath = AppPaths::appSupportDir() + QStringLiteral("/certs/combined-ca-bundle.pem");

    ToolRun first = run(program, {QStringLiteral("--register-certificate")}, env);
    ASSERT_EQ(first.status, 0) << first.stderrText.toStdString();
    EXPECT_EQ(lines(first.stderrText).last(), QStringLiteral("sl: CA registered: ") + certPath) << first.stderrText.toStdString();
    EXPECT_TRUE(first.stdoutText.isEmpty());

    ToolRun second = run(program, {QStringLiteral("--register-certificate")}, env);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(lines(second.stderrText), QStringList {QStringLiteral("sl: CA cert + key present and trusted — skipping")});

    // The trust environment as the launch writes it.
    QTemporaryDir tools;
    const QString conf = AppPaths::configHome() + QStringLiteral("/environment.d/60-spendlark.conf");
    QFile::copy(QStringLiteral(SL_TEST_FIXTURES_DIR "/monitor/fake-systemctl"), tools.path() + QStringLiteral("/systemctl"));
    const TrustEnvironment trustEnvironment(tools.path() + QStringLiteral("/systemctl"), conf);
    TrustEnvironment(trustEnvironment).apply(certPath, bundlePath);

    // A leaf for localhost signed with the key the keyring holds.
    QByteArray keyPEM;
    ASSERT_EQ(GenericPasswordKeychain::copyData({QStringLiteral("com.spendlark.Proxy"), QStringLiteral("ca-private-key"), std::nullopt}, &keyPEM), 0);
    const QString caKey = tools.path() + QStringLiteral("/ca.key"), leafKey = tools.path() + QStringLiteral("/leaf.key"),
                  csr = tools.path() + QStringLiteral("/leaf.csr"), leaf = tools.path() + QStringLiteral("/leaf.pem");
    TestCert::write(caKey, keyPEM);
    ASSERT_EQ(run(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                                              QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-nodes"),
                                              QStringLiteral("-keyout"), leafKey, QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                                              QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost"), QStringLiteral("-out"), csr})
                  .status,
              0);
    ASSERT_EQ(run(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), csr, QStringLiteral("-CA"), certPath,
                                              QStringLiteral("-CAkey"), caKey, QStringLiteral("-CAcreateserial"), QStringLiteral("-CAserial"),
                                              tools.path() + QStringLiteral("/serial"), QStringLiteral("-days"), QStringLiteral("2"),
                                              QStringLiteral("-copy_extensions"), QStringLiteral("copy"), QStringLiteral("-out"), leaf})
                  .status,
              0);
    LoopbackServer server(leaf, leafKey);
    ASSERT_GT(server.port, 0);

    const auto clients = [&](bool expectAccepted) {
        const QProcessEnvironment clientEnv = clientEnvironment(conf);
        EXPECT_TRUE(clientEnv.contains(QStringLiteral("CURL_CA_BUNDLE")));
        const ToolRun curl = run(QStringLiteral("curl"), {QStringLiteral("--silent"), QStringLiteral("--show-error"), server.url()}, clientEnv, 30000);
        EXPECT_EQ(curl.status == 0, expectAccepted) << "curl: " << curl.stderrText.toStdString();
        const ToolRun python = run(QStringLiteral("/usr/bin/python3"),
                               {QStringLiteral("-c"), QStringLiteral("import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=20)"),
                                server.url()},
                               clientEnv, 30000);
        EXPECT_EQ(python.status == 0, expectAccepted) << "python3: " << python.stderrText.toStdString();
        const ToolRun tstclnt = run(QStringLiteral("tstclnt"),
                                {QStringLiteral("-h"), QStringLiteral("localhost"), QStringLiteral("-p"), QString::number(server.port),
                                 QStringLiteral("-d"), QStringLiteral("sql:") + AppPaths::home() + QStringLiteral("/.pki/nssdb"), QStringLiteral("-Q"),
                                 QStringLiteral("-4")},
                                clientEnv, 30000);
        EXPECT_EQ(tstclnt.status == 0, expectAccepted) << "tstclnt: " << tstclnt.stderrText.toStdString();
    };
    clients(true);

    ToolRun forced = run(program, {QStringLiteral("--register-certificate"), QStringLiteral("--force")}, env);
    ASSERT_EQ(forced.status, 0) << forced.stderrText.toStdString();
    EXPECT_EQ(lines(forced.stderrText).first(), QStringLiteral("sl: --force: removing existing trust and cert directory"));
    EXPECT_FALSE(QFile::exists(conf)); // the removal took the variables back
    TrustEnvironment(trustEnvironment).apply(certPath, bundlePath);
    clients(false);
}
