#include "CertHealth.h"
#include "CertificateService.h"
#include "X509Support.h"

#include "trust/TrustSandbox.h"

#include <pwd.h>
#include <unistd.h>

// The machine-wide trust store through the privileged helper, run directly on temporary roots
// as pkexec would run it after a granted prompt.
namespace {

QString ownCopy(const TrustSandbox& s) { return s.anchors + QStringLiteral("/spendlark/proxy-ca-%1.crt").arg(::getuid()); }

// Another user's registration of a CA with the same name.
QString otherUsersCopy(const TrustSandbox& s)
{
    const QString path = s.anchors + QStringLiteral("/spendlark/proxy-ca-4242.crt");
    QDir().mkpath(QFileInfo(path).absolutePath());
    TestCert::write(path, TestCert(TestCert::authority(QStringLiteral("Spendlark Proxy CA"))).certPEM());
    return path;
}

} // namespace

TEST(SystemTrustStore, RegistersAndUnregistersOnlyThisUsersCA)
{
    TrustSandbox s;
    s.installMonitor();
    CertificateService service(s.environment());
    ASSERT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);
    const QString other = otherUsersCopy(s);
    const QByteArray otherBytes = TrustSandbox::read(other);

    service.registerInSystemKeychain();
    EXPECT_TRUE(service.isInSystemKeychain());
    EXPECT_TRUE(service.isCertificateTrusted()); // trusted machine-wide, with no NSS database at all
    EXPECT_EQ(X509Support::firstCertDER(ownCopy(s)), X509Support::firstCertDER(service.caCertPemPath()));
    EXPECT_EQ(s.admin->calls, QList<QStringList> {{QStringLiteral("install")}});

    // Removing by another fingerprint leaves this user's copy alone.
    service.removeSystemKeychainCert(CertificateService::sha1(other).value());
    EXPECT_TRUE(QFile::exists(ownCopy(s)));

    service.unregisterFromSystemKeychain();
    EXPECT_FALSE(QFile::exists(ownCopy(s)));
    EXPECT_FALSE(service.isInSystemKeychain());
    EXPECT_EQ(TrustSandbox::read(other), otherBytes);
}

TEST(SystemTrustStore, TheHelperRefusesWhatIsNotOneCAForAKnownUser)
{
    TrustSandbox s;
    TestCert ca(TestCert::authority(QStringLiteral("Spendlark Proxy CA")));
    TestCert leaf(TestCert::server(QStringLiteral("leaf")), &ca);
    const QString uid = QString::number(::getuid());
    struct Case {
        const char* name;
        QStringList args;
        QByteArray input;
        QString uid;
        int status;
    };
    for (const Case& c : {
             Case {"no PKEXEC_UID", {QStringLiteral("install")}, ca.certPEM(), QString(), 2},
             Case {"a PKEXEC_UID that is not a number", {QStringLiteral("install")}, ca.certPEM(), QStringLiteral("0;rm"), 2},
             Case {"unknown verb", {QStringLiteral("add")}, ca.certPEM(), uid, 2},
             Case {"short fingerprint", {QStringLiteral("remove"), QStringLiteral("ABCD")}, {}, uid, 2},
             Case {"a fingerprint that is a path", {QStringLiteral("remove"), QStringLiteral("../../../../etc/passwd/aaaaaaaaaaaaaaaaaaa")}, {}, uid, 2},
             Case {"a leaf", {QStringLiteral("install")}, leaf.certPEM(), uid, 1},
             Case {"two certificates", {QStringLiteral("install")}, ca.certPEM() + ca.certPEM(), uid, 1},
             Case {"garbage", {QStringLiteral("install")}, "hello", uid, 1},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s.admin->runHelper(c.args, c.input, c.uid).exitCode, c.status);
        EXPECT_FALSE(QFile::exists(ownCopy(s)));
    }
    // What is written is the parsed certificate, at this user's path only.
    TestCert::write(s.certDir + QStringLiteral("/sl-monitor-ca-cert.pem"), ca.certPEM());
    ASSERT_EQ(s.admin->runHelper({QStringLiteral("install")}, "junk before\n" + ca.certPEM(), uid).exitCode, 0);
    EXPECT_EQ(TrustSandbox::read(ownCopy(s)), ca.certPEM());
    EXPECT_EQ(QDir(s.anchors + QStringLiteral("/spendlark")).entryList(QDir::Files), QStringList {QFileInfo(ownCopy(s)).fileName()});
}

TEST(SystemTrustStore, TheHelperRegistersOnlyTheUsersOwnCA)
{
    // "The user's" CA is the one in that user's Spendlark data folder; standard input must hold
    // that very certificate.
    TrustSandbox s;
    TestCert users(TestCert::authority(QStringLiteral("Spendlark Proxy CA")));
    TestCert foreign(TestCert::authority(QStringLiteral("Spendlark Proxy CA")));
    const QString uid = QString::number(::getuid());
    const QString usersFile = s.certDir + QStringLiteral("/sl-monitor-ca-cert.pem");

    ProcessRunResult r = s.admin->runHelper({QStringLiteral("install")}, users.certPEM(), uid);
    EXPECT_EQ(r.exitCode, 2) << "no CA in the user's folder";
    EXPECT_TRUE(r.stderr.contains("has no Spendlark certificate authority")) << r.stderr.constData();

    QDir().mkpath(s.certDir);
    TestCert::write(usersFile, users.certPEM());
    r = s.admin->runHelper({QStringLiteral("install")}, foreign.certPEM(), uid);
    EXPECT_EQ(r.exitCode, 2) << "another CA of the same name";
    EXPECT_TRUE(r.stderr.contains("is not this user's Spendlark certificate authority")) << r.stderr.constData();
    EXPECT_FALSE(QFile::exists(ownCopy(s)));

    // A link in the user's folder is read with the user's rights like any file.
    QFile::remove(usersFile);
    QTemporaryDir elsewhere;
    TestCert::write(elsewhere.path() + QStringLiteral("/ca.pem"), foreign.certPEM());
    QFile::link(elsewhere.path() + QStringLiteral("/ca.pem"), usersFile);
    EXPECT_EQ(s.admin->runHelper({QStringLiteral("install")}, users.certPEM(), uid).exitCode, 2);
    QFile::remove(usersFile);

    TestCert::write(usersFile, users.certPEM());
    EXPECT_EQ(s.admin->runHelper({QStringLiteral("install")}, users.certPEM(), uid).exitCode, 0);
    EXPECT_EQ(TrustSandbox::read(ownCopy(s)), users.certPEM());
}

TEST(SystemTrustStoreAsRoot, TheUsersCertificateIsReadWithTheUsersRights)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the helper reads the file as another local user";
    const passwd* pw = ::getpwnam("spendlark-test");
    if (!pw)
        GTEST_SKIP() << "needs the local user spendlark-test";
    TrustSandbox s;
    TestCert users(TestCert::authority(QStringLiteral("Spendlark Proxy CA")));
    const QString uid = QString::number(pw->pw_uid);
    const QString usersFile = s.certDir + QStringLiteral("/sl-monitor-ca-cert.pem");
    QDir().mkpath(s.certDir);
    TestCert::write(usersFile, users.certPEM());
    // The sandbox is root's: the user can reach nothing in it, so nothing is the user's.
    EXPECT_EQ(s.admin->runHelper({QStringLiteral("install")}, users.certPEM(), uid).exitCode, 2);

    // Handed to the user, the same folder holds the user's CA.
    for (QString at = s.certDir + QStringLiteral("/sl-monitor-ca-cert.pem"); at.startsWith(s.root.path()); at = QFileInfo(at).absolutePath())
        EXPECT_EQ(::chown(QFile::encodeName(at).constData(), pw->pw_uid, pw->pw_gid), 0);
    ::chmod(QFile::encodeName(s.root.path()).constData(), 0755);
    EXPECT_EQ(s.admin->runHelper({QStringLiteral("install")}, users.certPEM(), uid).exitCode, 0);
    EXPECT_TRUE(QFile::exists(s.anchors + QStringLiteral("/spendlark/proxy-ca-") + uid + QStringLiteral(".crt")));

    // A link the user plants to a file only root can read gets the user nothing.
    QFile::remove(usersFile);
    const QString secret = s.root.path() + QStringLiteral("/root-only.pem");
    TestCert::write(secret, users.certPEM());
    ::chmod(QFile::encodeName(secret).constData(), 0600);
    QFile::link(secret, usersFile);
    EXPECT_EQ(s.admin->runHelper({QStringLiteral("install")}, users.certPEM(), uid).exitCode, 2);
}

TEST(SystemTrustStore, PkexecStatusesBecomeCancellationOrDenial)
{
    TrustSandbox s;
    s.installMonitor();
    CertificateService service(s.environment());
    ASSERT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);
    struct Case {
        int status;
        QString text;
        bool cancelled;
    };
    for (const Case& c : {
             Case {126, QStringLiteral("System trust store operation failed: admin authorization was cancelled by the user (-128 errSecUserCanceled)"), true},
             Case {127, QStringLiteral("System trust store operation failed: admin authorization was denied or is unavailable"), false},
         }) {
        SCOPED_TRACE(c.status);
        s.admin->fixedStatus = c.status;
        try {
            service.registerInSystemKeychain();
            ADD_FAILURE() << "no error";
        } catch (const CertificateError& e) {
            EXPECT_EQ(e.description(), c.text);
            EXPECT_EQ(CertHealthRules::isUserCancellation(e.description()), c.cancelled);
        }
    }
}

TEST(SystemTrustStore, OnlyThisUsersRegisteredCopyCountsAsOursByName)
{
    TrustSandbox s;
    s.installMonitor();
    CertificateService service(s.environment());
    const QString name = QStringLiteral("Spendlark Proxy CA");
    // Another user's registration and a foreign root of the same name, both in the store.
    otherUsersCopy(s);
    QFile bundle(s.systemBundle);
    ASSERT_TRUE(bundle.open(QIODevice::Append));
    bundle.write(TestCert(TestCert::authority(name)).certPEM());
    bundle.close();
    EXPECT_TRUE(service.systemKeychainContains(name));
    EXPECT_FALSE(service.systemStoreHoldsOwnCopy(name)) << "not ours: the legacy cleanup leaves it alone";

    ASSERT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);
    service.registerInSystemKeychain();
    EXPECT_TRUE(service.systemStoreHoldsOwnCopy(name));
    EXPECT_FALSE(service.systemStoreHoldsOwnCopy(QStringLiteral("Spendlark Monitor CA")));
    service.removeSystemKeychainCerts(name);
    EXPECT_FALSE(service.systemStoreHoldsOwnCopy(name));
    EXPECT_TRUE(service.systemKeychainContains(name)) << "the others stay";
}
