#include "TrustEnvironment.h"

#include "monitor/MonitorSandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TrustFixture {
    QTemporaryDir tmp;
    QString tools = tmp.path() + QStringLiteral("/tools");
    QString ca = tmp.path() + QStringLiteral("/certs/sl-monitor-ca-cert.pem");
    QString bundle = tmp.path() + QStringLiteral("/certs/combined-ca-bundle.pem");
    QString envFile = tmp.path() + QStringLiteral("/config/environment.d/60-spendlark.conf");

    TrustFixture()
    {
        QDir().mkpath(tools);
        QDir().mkpath(tmp.path() + QStringLiteral("/certs"));
        QFile::copy(QStringLiteral(SL_TEST_FIXTURES_DIR "/monitor/fake-systemctl"), tools + QStringLiteral("/systemctl"));
    }
    TrustEnvironment environment(double timeout = 10) const { return TrustEnvironment(tools + QStringLiteral("/systemctl"), envFile, timeout); }
    void write(const QString& path, const QByteArray& bytes) const
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    QStringList calls() const
    {
        QFile f(tools + QStringLiteral("/systemctl.calls"));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

} // namespace

TEST(TrustEnvironment, SetsTheVariablesForLaterProcessesAndLogins)
{
    TrustFixture t;
    t.write(t.ca, "CA");
    t.write(t.bundle, "BUNDLE");
    MonitorLogCapture log;

    t.environment().apply(t.ca, t.bundle);

    EXPECT_EQ(t.calls(), (QStringList {
                             QStringLiteral("--user set-environment NODE_EXTRA_CA_CERTS=") + t.ca,
                             QStringLiteral("--user set-environment REQUESTS_CA_BUNDLE=") + t.bundle,
                             QStringLiteral("--user set-environment SSL_CERT_FILE=") + t.bundle,
                             QStringLiteral("--user set-environment CURL_CA_BUNDLE=") + t.bundle,
                         }));
    QFile f(t.envFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("NODE_EXTRA_CA_CERTS=\"%1\"\nREQUESTS_CA_BUNDLE=\"%2\"\nSSL_CERT_FILE=\"%2\"\nCURL_CA_BUNDLE=\"%2\"\n")
                                                  .arg(t.ca, t.bundle));
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyManager: Proxy environment set (systemctl)")));
}

TEST(TrustEnvironment, MissingOrEmptyFilesTakeBackOnlyOurOwnValues)
{
    struct Case {
        const char* name;
        QByteArray ca;     // empty: the file is missing
        QByteArray bundle; // "-": present but empty
    };
    for (const Case& c : {Case {"no CA file", {}, "BUNDLE"}, Case {"empty bundle", "CA", "-"}}) {
        SCOPED_TRACE(c.name);
        TrustFixture t;
        if (!c.ca.isEmpty())
            t.write(t.ca, c.ca);
        t.write(t.bundle, c.bundle == "-" ? QByteArray() : c.bundle);
        QDir().mkpath(QFileInfo(t.envFile).absolutePath());
        t.write(t.envFile, "NODE_EXTRA_CA_CERTS=\"old\"\n");
        t.write(t.tools + QStringLiteral("/systemctl.environment"),
                (QStringLiteral("HOME=/home/u\nNODE_EXTRA_CA_CERTS=%1\nREQUESTS_CA_BUNDLE=$'%2'\nSSL_CERT_FILE=/home/u/own.pem\n")
                     .arg(t.ca, t.bundle))
                    .toUtf8());

        t.environment().apply(t.ca, t.bundle);

        EXPECT_EQ(t.calls(), (QStringList {QStringLiteral("--user show-environment"),
                                           QStringLiteral("--user unset-environment NODE_EXTRA_CA_CERTS"),
                                           QStringLiteral("--user unset-environment REQUESTS_CA_BUNDLE")}));
        EXPECT_FALSE(QFile::exists(t.envFile));
    }
}

TEST(TrustEnvironment, ReadsBackTheManagersValues)
{
    TrustFixture t;
    t.write(t.tools + QStringLiteral("/systemctl.environment"),
            "PATH=/usr/bin\nNODE_EXTRA_CA_CERTS=$'/a b/ca.pem'\nSSL_CERT_FILE=/c/bundle.pem\n");
    const auto vars = t.environment().active();
    ASSERT_EQ(vars.size(), 4);
    EXPECT_EQ(vars[0], qMakePair(QStringLiteral("NODE_EXTRA_CA_CERTS"), std::optional<QString>(QStringLiteral("/a b/ca.pem"))));
    EXPECT_EQ(vars[1], qMakePair(QStringLiteral("REQUESTS_CA_BUNDLE"), std::optional<QString>()));
    EXPECT_EQ(vars[2], qMakePair(QStringLiteral("SSL_CERT_FILE"), std::optional<QString>(QStringLiteral("/c/bundle.pem"))));
    EXPECT_EQ(vars[3], qMakePair(QStringLiteral("CURL_CA_BUNDLE"), std::optional<QString>()));

    t.write(t.tools + QStringLiteral("/systemctl.exit"), "1");
    for (const auto& v : t.environment().active())
        EXPECT_FALSE(v.second) << v.first.toStdString();
}

TEST(TrustEnvironment, AHangingToolIsStoppedAtItsLimit)
{
    TrustFixture t;
    t.write(t.ca, "CA");
    t.write(t.bundle, "BUNDLE");
    t.write(t.tools + QStringLiteral("/systemctl.hang"), "");
    MonitorLogCapture log;
    QElapsedTimer timer;
    timer.start();

    t.environment(0.2).apply(t.ca, t.bundle);

    EXPECT_LT(timer.elapsed(), 8000); // four runs, each ended at its limit
    EXPECT_TRUE(log.contains(QStringLiteral("ProxyManager: Failed to set SSL_CERT_FILE")));
}

TEST(TrustEnvironment, ClearUnsetsEveryVariableWhateverItsValueAndRemovesTheFile)
{
    TrustFixture t;
    QDir().mkpath(QFileInfo(t.envFile).absolutePath());
    t.write(t.envFile, "SSL_CERT_FILE=\"/x\"\n");

    t.environment().clear();

    EXPECT_EQ(t.calls(), (QStringList {QStringLiteral("--user unset-environment NODE_EXTRA_CA_CERTS"),
                                       QStringLiteral("--user unset-environment REQUESTS_CA_BUNDLE"),
                                       QStringLiteral("--user unset-environment SSL_CERT_FILE"),
                                       QStringLiteral("--user unset-environment CURL_CA_BUNDLE")}));
    EXPECT_FALSE(QFile::exists(t.envFile));
}
