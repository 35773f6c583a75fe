#include "CertHealth.h"
#include "CertificateService.h"
#include "X509Support.h"

#include "settings/PrivateKeyring.h"
#include "trust/TrustSandbox.h"

#include <QDirIterator>

namespace {

QStringList stagedCopies(const QString& certDir)
{
    return QDir(certDir).entryList({QStringLiteral("sl-ca-*")}, QDir::Files);
}

} // namespace

TEST(CertificateService, ProvisionsOnceThenReportsHealthyWithoutRunningTheMonitor)
{
    TrustSandbox s;
    s.installMonitor();
    CertificateService service(s.environment());
    TrustLogCapture log;

    EXPECT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);
    EXPECT_TRUE(service.hasWorkingCA());
    const QByteArray cert = TrustSandbox::read(service.caCertPemPath());
    EXPECT_TRUE(CertificateService::certificatePublicKeyMatches(cert, s.storedKey()));
    // The bundle: the system bundle's bytes, then the CA file's exact bytes.
    EXPECT_EQ(TrustSandbox::read(service.combinedBundlePath()), TrustSandbox::read(s.systemBundle) + cert);
    EXPECT_TRUE(log.contains(QStringLiteral("CertificateService: CA cert generated, private key stored in keychain")));
    for (const auto& line : log.lines())
        EXPECT_FALSE(line.message.contains(QLatin1String("PRIVATE KEY"))) << line.message.toStdString();

    log.clear();
    EXPECT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::healthy);
    EXPECT_EQ(s.monitorRuns(), 1);
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST(CertificateService, HalfPresentAuthoritiesAreRegenerated)
{
    // Certificate without key: regenerated. Key without certificate: regenerated through the
    // update path, so one item holds the new key.
    TrustSandbox s;
    s.installMonitor();
    CertificateService service(s.environment());
    ASSERT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);

    GenericPasswordKeychain::remove(s.keyQuery());
    EXPECT_EQ(service.privateKeyStatus(), KeychainStatus::itemNotFound);
    EXPECT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);

    const QByteArray oldKey = s.storedKey();
    QFile::remove(service.caCertPemPath());
    EXPECT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);
    EXPECT_NE(s.storedKey(), oldKey);
    EXPECT_TRUE(CertificateService::certificatePublicKeyMatches(TrustSandbox::read(service.caCertPemPath()), s.storedKey()));
    EXPECT_EQ(s.monitorRuns(), 3);
}

TEST(CertificateService, AGenerationThatDoesNotDeliverAMatchingKeyStoresNothing)
{
    struct Case {
        const char* control;
        const char* logged; // a line that must be in the log, or empty
    };
    for (const Case& c : {Case {"gen-exit 1", "CertificateService: generate-only failed: sl-monitor: cannot create the CA\n"},
                          Case {"gen-no-file", ""},
                          Case {"gen-no-key", "CertificateService: generate-only printed no private key matching the new certificate"},
                          Case {"gen-wrong-key", "CertificateService: generate-only printed no private key matching the new certificate"}}) {
        SCOPED_TRACE(c.control);
        TrustSandbox s;
        s.installMonitor(QString::fromLatin1(c.control));
        CertificateService service(s.environment());
        TrustLogCapture log;
        try {
            service.generateCertificate();
            ADD_FAILURE() << "no error";
        } catch (const CertificateError& e) {
            EXPECT_EQ(e, CertificateError::generationFailed());
        }
        EXPECT_FALSE(service.hasCertificate());
        EXPECT_EQ(service.privateKeyStatus(), KeychainStatus::itemNotFound);
        if (*c.logged) {
            EXPECT_TRUE(log.contains(QString::fromUtf8(c.logged))) << log.messages().join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST(CertificateService, AHangingMonitorIsStoppedAtTheLimit)
{
    TrustSandbox s;
    s.installMonitor(QStringLiteral("gen-hang"));
    auto env = s.environment();
    env.generateTimeout = 0.3;
    CertificateService service(env);
    EXPECT_THROW(service.generateCertificate(), CertificateError);
    EXPECT_FALSE(service.hasCertificate());
}

TEST(CertificateService, NoMonitorMeansNothingIsCreated)
{
    TrustSandbox s;
    CertificateService service(s.environment());
    try {
        service.generateCertificate();
        ADD_FAILURE();
    } catch (const CertificateError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("sl-monitor binary not found. Build with: cd proxy && make build"));
    }
    // The attempt at start returns the same error instead.
    const auto attempt = CertificateService::withLifecycleLock([&] { return service.attemptCertificateLocked(); });
    ASSERT_TRUE(std::holds_alternative<CertificateError>(attempt));
    EXPECT_EQ(std::get<CertificateError>(attempt), CertificateError::monitorBinaryNotFound());
    EXPECT_FALSE(QFile::exists(service.caCertPemPath()));
}

TEST(CertificateService, ALockedKeyringDefersAndTouchesNothing)
{
    if (!PrivateKeyring::inside()) {
        QByteArray output;
        EXPECT_EQ(PrivateKeyring::run(QStringLiteral("CertificateService.ALockedKeyringDefersAndTouchesNothing"), &output), 0)
            << output.toStdString();
        return;
    }
    TrustSandbox s;
    s.installMonitor();
    CertificateService service(s.environment());
    ASSERT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);
    const QByteArray cert = TrustSandbox::read(service.caCertPemPath());
    ASSERT_EQ(GenericPasswordKeychain::lockDefaultCollection(), KeychainStatus::success);
    TrustLogCapture log;

    EXPECT_TRUE(CertificateService::loginKeychainIsLocked());
    EXPECT_EQ(service.privateKeyStatus(), KeychainStatus::interactionNotAllowed);
    EXPECT_FALSE(service.hasWorkingCA());
    EXPECT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::deferred);
    EXPECT_TRUE(log.contains(QStringLiteral("CertificateService: deferring — CA key lookup returned -25308 errSecInteractionNotAllowed (keychain locked)")));
    EXPECT_EQ(TrustSandbox::read(service.caCertPemPath()), cert);
    EXPECT_EQ(s.monitorRuns(), 1);
    EXPECT_THROW(service.loadPrivateKeyPEM(), CertificateError);
    EXPECT_EQ(CertHealthRules::evaluate(service.hasCertificate(), service.privateKeyStatus(), true, CertificateService::loginKeychainIsLocked()),
              CertHealth::keyUnreadable);
}

TEST(CertificateService, DescribesKeychainStatuses)
{
    EXPECT_EQ(CertificateService::describe(-25308), QStringLiteral("-25308 errSecInteractionNotAllowed (keychain locked)"));
    EXPECT_EQ(CertificateService::describe(0), QStringLiteral("0 errSecSuccess"));
    EXPECT_EQ(CertificateService::describe(-128), QStringLiteral("-128 errSecUserCanceled"));
    EXPECT_EQ(CertificateService::describe(-99999), QStringLiteral("-99999 unknown"));
    EXPECT_EQ(CertificateError::keychainUnlockFailed(-128).description(), QStringLiteral("Could not unlock the login keyring: -128 errSecUserCanceled"));
}

TEST(CertificateService, TrustsTheCAForTheUserAndEachFirefoxProfile)
{
    TrustSandbox s;
    s.installMonitor();
    const QString profile = s.addFirefoxProfile(QStringLiteral("abc.default"));
    CertificateService service(s.environment());
    ASSERT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);
    EXPECT_FALSE(service.isCertificateTrusted());

    service.installCertificate();

    EXPECT_TRUE(service.isCertificateTrusted());
    EXPECT_EQ(QFileInfo(s.nss).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_EQ(TrustSandbox::nssEntries(s.nss), QStringList {QStringLiteral("Spendlark Proxy CA C,,")});
    EXPECT_EQ(TrustSandbox::nssEntries(profile), QStringList {QStringLiteral("Spendlark Proxy CA C,,")});
    EXPECT_TRUE(stagedCopies(s.certDir).isEmpty());

    // Installing again keeps one copy per database.
    service.installCertificate();
    EXPECT_EQ(TrustSandbox::nssEntries(s.nss).size(), 1);
}

TEST(CertificateService, ACertificateThatDoesNotMatchTheStoredKeyIsNeverTrusted)
{
    TrustSandbox s;
    s.installMonitor();
    CertificateService service(s.environment());
    ASSERT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);
    TestCert other(TestCert::authority(QStringLiteral("Spendlark Proxy CA")));
    TestCert::write(service.caCertPemPath(), other.certPEM());

    for (const auto& attempt : {std::function<void()>([&] { service.installCertificate(); }),
                                std::function<void()>([&] { service.registerInSystemKeychain(); })}) {
        try {
            attempt();
            ADD_FAILURE();
        } catch (const CertificateError& e) {
            EXPECT_EQ(e, CertificateError::certKeyMismatch());
        }
    }
    EXPECT_TRUE(stagedCopies(s.certDir).isEmpty());
    EXPECT_TRUE(s.admin->calls.isEmpty());
    EXPECT_FALSE(service.isCertificateTrusted());
}

TEST(CertificateService, ABundleThatCannotBeBuiltFailsAndIsNeverStale)
{
    TrustSandbox s;
    s.installMonitor();
    CertificateService service(s.environment());
    ASSERT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);
    const QByteArray before = TrustSandbox::read(service.combinedBundlePath());

    QFile::remove(s.systemBundle);
    EXPECT_THROW(service.buildCombinedBundle(), TrustFileError);

    QFile::remove(service.caCertPemPath());
    EXPECT_THROW(service.buildCombinedBundle(), CertificateError);
    EXPECT_EQ(TrustSandbox::read(service.combinedBundlePath()), before); // untouched, never half-written
}

TEST(CertificateService, ASilentRemovalTakesTheCAOutOfEveryDatabaseAlsoWhenItsFileIsGone)
{
    for (const bool fileGone : {false, true}) {
        SCOPED_TRACE(fileGone ? "CA file gone" : "CA file there");
        TrustSandbox s;
        s.installMonitor();
        const QString profile = s.addFirefoxProfile(QStringLiteral("p1"));
        const QString other = s.addFirefoxProfile(QStringLiteral("p2.other"));
        CertificateService service(s.environment());
        ASSERT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);
        service.installCertificate();
        // Someone else's authority stays wherever it is.
        TestCert foreign(TestCert::authority(QStringLiteral("Foreign Root CA")));
        const QString foreignPath = s.root.path() + QStringLiteral("/foreign.pem");
        TestCert::write(foreignPath, foreign.certPEM());
        ASSERT_EQ(QProcess::execute(QStringLiteral("certutil"), {QStringLiteral("-A"), QStringLiteral("-d"), QStringLiteral("sql:") + other,
                                                                 QStringLiteral("-n"), QStringLiteral("Foreign Root CA"), QStringLiteral("-t"),
                                                                 QStringLiteral("C,,"), QStringLiteral("-i"), foreignPath}),
                  0);
        if (fileGone)
            ASSERT_TRUE(QFile::remove(service.caCertPemPath()));

        service.removeCertificate(true); // as the silent uninstall asks

        EXPECT_TRUE(TrustSandbox::nssEntries(s.nss).isEmpty());
        EXPECT_TRUE(TrustSandbox::nssEntries(profile).isEmpty()) << TrustSandbox::nssEntries(profile).join(u'\n').toStdString();
        EXPECT_EQ(TrustSandbox::nssEntries(other), QStringList {QStringLiteral("Foreign Root CA C,,")});
        EXPECT_EQ(service.privateKeyStatus(), KeychainStatus::itemNotFound);
        EXPECT_EQ(s.systemctlCalls(), (QStringList {QStringLiteral("--user unset-environment NODE_EXTRA_CA_CERTS"),
                                                    QStringLiteral("--user unset-environment REQUESTS_CA_BUNDLE"),
                                                    QStringLiteral("--user unset-environment SSL_CERT_FILE"),
                                                    QStringLiteral("--user unset-environment CURL_CA_BUNDLE")}));
    }
}

TEST(CertificateService, RemovalFindsTheCAUnderAnotherNameByItsFingerprint)
{
    TrustSandbox s;
    s.installMonitor();
    const QString profile = s.addFirefoxProfile(QStringLiteral("p1"));
    CertificateService service(s.environment());
    ASSERT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);
    // The person imported our authority into Firefox by hand, under a name of its own.
    ASSERT_EQ(QProcess::execute(QStringLiteral("certutil"), {QStringLiteral("-A"), QStringLiteral("-d"), QStringLiteral("sql:") + profile,
                                                             QStringLiteral("-n"), QStringLiteral("Spendlark (imported)"), QStringLiteral("-t"),
                                                             QStringLiteral("C,,"), QStringLiteral("-i"), service.caCertPemPath()}),
              0);
    // A different certificate that merely shares a name pattern is not ours.
    TestCert lookalike(TestCert::authority(QStringLiteral("Spendlark Proxy CA")));
    const QString lookalikePath = s.root.path() + QStringLiteral("/lookalike.pem");
    TestCert::write(lookalikePath, lookalike.certPEM());
    ASSERT_EQ(QProcess::execute(QStringLiteral("certutil"), {QStringLiteral("-A"), QStringLiteral("-d"), QStringLiteral("sql:") + profile,
                                                             QStringLiteral("-n"), QStringLiteral("Spendlark copy"), QStringLiteral("-t"),
                                                             QStringLiteral("C,,"), QStringLiteral("-i"), lookalikePath}),
              0);

    service.removeCertificate(false);

    EXPECT_EQ(TrustSandbox::nssEntries(profile), QStringList {QStringLiteral("Spendlark copy C,,")});
}

TEST(CertificateService, ARemovalThatLeavesTheCATrustedFails)
{
    TrustSandbox s;
    s.installMonitor();
    const QString stuck = s.addFirefoxProfile(QStringLiteral("stuck"));
    // certutil as a database opened read-only answers: every deletion there is refused.
    const QString certutil = s.tools + QStringLiteral("/certutil");
    TestCert::write(certutil, QStringLiteral("#!/bin/sh\ncase \"$*\" in *-D*%1*) echo 'certutil: could not delete: SEC_ERROR_READ_ONLY' >&2; exit 255;; esac\n"
                                            "exec certutil \"$@\"\n")
                                  .arg(stuck)
                                  .toUtf8());
    QFile::setPermissions(certutil, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto env = s.environment();
    env.certutil = certutil;
    CertificateService service(env);
    ASSERT_EQ(service.generateCertificate(), CertificateService::CAProvisionResult::regenerated);
    service.installCertificate();
    ASSERT_EQ(TrustSandbox::nssEntries(stuck).size(), 1);

    try {
        service.removeCertificate(true);
        ADD_FAILURE() << "a removal that left the CA trusted reported success";
    } catch (const CertificateError& e) {
        EXPECT_EQ(e.kind(), CertificateError::Case::trustRemovalFailed);
        EXPECT_TRUE(e.description().contains(stuck)) << e.description().toStdString();
    }
    EXPECT_EQ(TrustSandbox::nssEntries(stuck).size(), 1);
    EXPECT_TRUE(TrustSandbox::nssEntries(s.nss).isEmpty()) << "the other databases are still cleared";
}
