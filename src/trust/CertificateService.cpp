#include "CertificateService.h"

#include "AppPaths.h"
#include "GenericPasswordKeychain.h"
#include "NSSDatabase.h"
#include "SecretStore.h"
#include "TrustLog.h"
#include "X509Support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <algorithm>
#include <unistd.h>

namespace {

constexpr int kMaxDeletes = 64; // a database never holds more copies under one name than this

QString trimmedText(const QByteArray& bytes) { return QString::fromUtf8(bytes).trimmed(); }

std::optional<QByteArray> readFile(const QString& path, QString* error = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    return f.readAll();
}

QFileDevice::Permissions permissionsFor(int mode)
{
    QFileDevice::Permissions p;
    if (mode & 0400) p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & 0200) p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & 0040) p |= QFileDevice::ReadGroup;
    if (mode & 0004) p |= QFileDevice::ReadOther;
    return p;
}

// Whether OpenSSL builds a trusted path from the certificate to a root of the bundle file.
bool verifiesAgainstBundle(const QByteArray& der, const QString& bundlePath)
{
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    std::unique_ptr<X509, decltype(&X509_free)> cert(d2i_X509(nullptr, &p, long(der.size())), &X509_free);
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), &X509_STORE_free);
    if (!cert || !store)
        return false;
    for (const QByteArray& root : X509Support::certificatesInFile(bundlePath)) {
        const auto* q = reinterpret_cast<const unsigned char*>(root.constData());
        std::unique_ptr<X509, decltype(&X509_free)> x(d2i_X509(nullptr, &q, long(root.size())), &X509_free);
        if (x)
            X509_STORE_add_cert(store.get(), x.get());
    }
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> ctx(X509_STORE_CTX_new(), &X509_STORE_CTX_free);
    if (!ctx || X509_STORE_CTX_init(ctx.get(), store.get(), cert.get(), nullptr) != 1)
        return false;
    return X509_verify_cert(ctx.get()) == 1;
}

} // namespace

QString toString(CertificateService::CAProvisionResult result)
{
    switch (result) {
    case CertificateService::CAProvisionResult::healthy: return QStringLiteral("healthy");
    case CertificateService::CAProvisionResult::regenerated: return QStringLiteral("regenerated");
    case CertificateService::CAProvisionResult::deferred: return QStringLiteral("deferred");
    }
    return {};
}

CertificateService::Environment CertificateService::Environment::live()
{
    Environment e;
    e.certDir = AppPaths::appSupportDir() + QStringLiteral("/certs");
    e.monitorDirs = {AppPaths::libexecDir(), QFileInfo(AppPaths::executablePath()).absolutePath()};
    e.nssDatabase = AppPaths::home() + QStringLiteral("/.pki/nssdb");
    e.firefoxDir = AppPaths::home() + QStringLiteral("/.mozilla/firefox");
    e.systemBundle = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");
    e.systemCopyDir = QStringLiteral("/usr/local/share/ca-certificates/spendlark");
    e.admin = std::make_shared<PkexecTrustAdmin>(AppPaths::libexecDir() + QStringLiteral("/spendlark-trust-admin"));
    e.trustEnvironment = TrustEnvironment::live();
    return e;
}

CertificateService& CertificateService::shared()
{
    static CertificateService service(Environment::live());
    return service;
}

CertificateService::CertificateService(Environment environment)
    : m_env(std::move(environment))
{
}

std::recursive_mutex& CertificateService::lifecycleLock()
{
    static std::recursive_mutex lock;
    return lock;
}

// MARK: files and provisioning

bool CertificateService::hasCertificate() const { return QFileInfo::exists(caCertPemPath()); }

bool CertificateService::hasWorkingCA()
{
    if (!hasCertificate())
        return false;
    try {
        return privateKeyStatus(loginKeychainSearchList()) == KeychainStatus::success;
    } catch (const CertificateError&) {
        return false;
    }
}

bool CertificateService::shouldRegenerate(bool certPresent, std::int32_t keyStatus)
{
    return !certPresent || keyStatus == KeychainStatus::itemNotFound;
}

std::optional<QString> CertificateService::findMonitorBinary() const
{
    for (const QString& dir : m_env.monitorDirs) {
        const QFileInfo candidate(dir + QStringLiteral("/sl-monitor"));
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return std::nullopt;
}

CertificateService::CAProvisionResult CertificateService::generateCertificate()
{
    return withLifecycleLock([this] { return generateCertificateLocked(); });
}

CertificateService::CAProvisionResult CertificateService::generateCertificateLocked()
{
    CAProvisionAttempt attempt = attemptCertificateLocked();
    if (auto* error = std::get_if<CertificateError>(&attempt))
        throw std::move(*error);
    return std::get<CAProvisionResult>(attempt);
}

CertificateService::CAProvisionAttempt CertificateService::attemptCertificateLocked()
{
    const bool certPresent = hasCertificate();
    LoginKeychain keychain;
    try {
        keychain = loginKeychainSearchList();
    } catch (const CertificateError& e) {
        TrustLog::logError(QStringLiteral("CertificateService: login keychain unavailable — deferring: ") + e.description());
        return CAProvisionResult::deferred;
    }
    const std::int32_t keyStatus = privateKeyStatus(keychain);
    if (certPresent) {
        if (keyStatus == KeychainStatus::success)
            return CAProvisionResult::healthy;
        if (keyStatus != KeychainStatus::itemNotFound) {
            TrustLog::log(QStringLiteral("CertificateService: deferring — CA key lookup returned ") + describe(keyStatus));
            return CAProvisionResult::deferred;
        }
        TrustLog::log(QStringLiteral("CertificateService: CA cert present but private key missing (keyStatus=-25300) — regenerating"));
    }

    try {
        deleteAllCertificates(QString::fromLatin1(commonName), keychain);
    } catch (const std::exception&) {
        // Old copies left behind are deleted again at the next provisioning.
    }
    const auto monitor = findMonitorBinary();
    if (!monitor)
        return CertificateError::monitorBinaryNotFound();
    if (!AppPaths::ensurePrivateDir(m_env.certDir))
        throw TrustFileError("Couldn't create the certificate folder " + m_env.certDir.toStdString());

    TrustLog::log(QStringLiteral("CertificateService: Generating CA certificate..."));
    const QString certPath = caCertPemPath();
    const auto fail = [&certPath](const QString& line) {
        TrustLog::logError(line);
        QFile::remove(certPath);
        return CertificateError::generationFailed();
    };
    ProcessRunResult run;
    try {
        run = ProcessRunner::runWithTimeout(*monitor, {QStringLiteral("-generate-only"), QStringLiteral("-ca-root"), certDirectoryPath()},
                                            m_env.generateTimeout, QByteArray());
    } catch (const ProcessRunError& e) {
        if (e.kind() != ProcessRunError::Kind::timeout)
            throw;
        throw fail(QStringLiteral("CertificateService: generate-only timed out after %1s").arg(m_env.generateTimeout));
    }
    if (run.exitCode != 0)
        throw fail(QStringLiteral("CertificateService: generate-only failed: ") + QString::fromUtf8(run.stderr));
    if (!hasCertificate())
        throw CertificateError::generationFailed();

    // Only a key that belongs to the certificate just written is worth keeping.
    const auto certPEM = readFile(certPath);
    const auto certKey = certPEM ? X509Support::certificatePublicKeyPEM(*certPEM) : std::nullopt;
    const auto printedKey = X509Support::privateKeyPublicKeyPEM(run.stdout);
    if (!certKey || !printedKey || *certKey != *printedKey)
        throw fail(QStringLiteral("CertificateService: generate-only printed no private key matching the new certificate"));

    try {
        storePrivateKey(run.stdout);
    } catch (...) {
        QFile::remove(certPath);
        throw;
    }
    TrustLog::log(QStringLiteral("CertificateService: CA cert generated, private key stored in keychain"));
    withLifecycleLock([this] { buildCombinedBundleLocked(); });
    return CAProvisionResult::regenerated;
}

// MARK: the key item

struct CertificateService::KeyQuery {
    static KeychainQuery of(const Environment& e) { return {QString::fromLatin1(keyService), e.keyAccount, std::nullopt}; }
};

void CertificateService::storePrivateKey(const QByteArray& pem) { storePrivateKey(pem, loginKeychainSearchList()); }

void CertificateService::storePrivateKey(const QByteArray& pem, const LoginKeychain& keychain)
{
    const KeychainQuery query = KeyQuery::of(m_env);
    std::int32_t status;
    if (GenericPasswordKeychain::lookup(query) == KeychainStatus::success)
        status = GenericPasswordKeychain::update(query, pem);
    else
        status = GenericPasswordKeychain::add(query, pem, QString::fromLatin1(keyLabel));
    if (status != KeychainStatus::success)
        throw CertificateError::keychainStoreFailed(status);
    const std::int32_t readBack = privateKeyStatus(keychain);
    if (readBack != KeychainStatus::success)
        throw CertificateError::keychainStoreFailed(readBack);
}

std::int32_t CertificateService::privateKeyStatus(const std::optional<LoginKeychain>&) const
{
    return GenericPasswordKeychain::lookup(KeyQuery::of(m_env), true);
}

QByteArray CertificateService::loadPrivateKeyPEM() { return loadPrivateKeyPEM(loginKeychainSearchList()); }

QByteArray CertificateService::loadPrivateKeyPEM(const LoginKeychain&)
{
    QByteArray data;
    const std::int32_t status = GenericPasswordKeychain::copyData(KeyQuery::of(m_env), &data, false);
    if (status != KeychainStatus::success || data.isEmpty())
        throw CertificateError::keychainLoadFailed(status);
    return data;
}

void CertificateService::deletePrivateKey()
{
    try {
        deletePrivateKey(loginKeychainSearchList());
    } catch (const CertificateError&) {
    }
}

void CertificateService::deletePrivateKey(const LoginKeychain&) { GenericPasswordKeychain::remove(KeyQuery::of(m_env)); }

// MARK: the login keyring

LoginKeychain CertificateService::loginKeychainSearchList()
{
    bool locked = false;
    const std::int32_t status = GenericPasswordKeychain::defaultCollectionState(&locked);
    if (status != KeychainStatus::success)
        throw CertificateError::loginKeychainUnavailable(status);
    return {};
}

bool CertificateService::loginKeychainIsLocked()
{
    bool locked = false;
    const std::int32_t status = GenericPasswordKeychain::defaultCollectionState(&locked);
    if (status == KeychainStatus::success)
        return locked;
    return status == KeychainStatus::interactionNotAllowed;
}

void CertificateService::unlockLoginKeychainWithPrompt()
{
    try {
        loginKeychainSearchList();
    } catch (const CertificateError&) {
        throw CertificateError::loginKeychainUnavailable(GenericPasswordKeychain::noSuchKeychain);
    }
    const std::int32_t status = GenericPasswordKeychain::unlockDefaultCollectionWithPrompt();
    if (status == KeychainStatus::success) {
        TrustLog::log(QStringLiteral("CertificateService: login keychain unlocked"));
        return;
    }
    TrustLog::log(QStringLiteral("CertificateService: keychain unlock failed — ") + describe(status));
    throw CertificateError::keychainUnlockFailed(status);
}

QString CertificateService::describe(std::int32_t status)
{
    const char* name = nullptr;
    switch (status) {
    case KeychainStatus::interactionNotAllowed: name = "errSecInteractionNotAllowed (keychain locked)"; break;
    case KeychainStatus::itemNotFound: name = "errSecItemNotFound"; break;
    case KeychainStatus::authFailed: name = "errSecAuthFailed"; break;
    case GenericPasswordKeychain::userCanceled: name = "errSecUserCanceled"; break;
    case KeychainStatus::success: name = "errSecSuccess"; break;
    // The other statuses the keyring seam gives.
    case KeychainStatus::notAvailable: name = "errSecNotAvailable (no keyring service)"; break;
    case GenericPasswordKeychain::noSuchKeychain: name = "errSecNoSuchKeychain"; break;
    case KeychainStatus::duplicateItem: name = "errSecDuplicateItem"; break;
    case KeychainStatus::internalComponent: name = "errSecInternalComponent"; break;
    case KeychainStatus::decodeError: name = "errSecDecode"; break;
    default: name = "unknown"; break;
    }
    return QString::number(status) + QLatin1Char(' ') + QString::fromLatin1(name);
}

// MARK: certificates by label

QList<NSSDatabase> CertificateService::userDatabases() const
{
    QList<NSSDatabase> out {NSSDatabase(m_env.certutil, m_env.nssDatabase, m_env.toolTimeout)};
    for (const QString& dir : firefoxProfileDatabases(m_env.firefoxDir))
        out.append(NSSDatabase(m_env.certutil, dir, m_env.toolTimeout));
    return out;
}

namespace {

// Deletes every certificate under the name; the failure's text, or none.
std::optional<QString> deleteAllNamed(NSSDatabase& db, const QString& name, int* exitStatus = nullptr)
{
    if (!db.exists())
        return std::nullopt;
    for (int i = 0; i < kMaxDeletes; ++i) {
        QString error;
        try {
            switch (db.deleteOne(name, &error)) {
            case NSSDatabase::DeleteResult::deleted: continue;
            case NSSDatabase::DeleteResult::notFound: return std::nullopt;
            case NSSDatabase::DeleteResult::failed:
                if (exitStatus)
                    *exitStatus = -1;
                return error.isEmpty() ? QStringLiteral("certutil could not delete ") + name : error;
            }
        } catch (const ProcessRunError& e) {
            if (exitStatus)
                *exitStatus = -1;
            return QString::fromUtf8(e.what());
        }
    }
    return QStringLiteral("certutil kept finding ") + name;
}

} // namespace

void CertificateService::deleteAllCertificates(const QString& label, const std::optional<LoginKeychain>&)
{
    NSSDatabase db(m_env.certutil, m_env.nssDatabase, m_env.toolTimeout);
    int status = 0;
    if (const auto error = deleteAllNamed(db, label, &status)) {
        TrustLog::logError(QStringLiteral("CertificateService: deleting \"") + label + QStringLiteral("\" from the NSS database failed"), *error);
        throw CertificateError::certDeletionFailed(status);
    }
}

void CertificateService::deleteAllProxyCACertificates(const std::optional<LoginKeychain>& keychain)
{
    deleteAllCertificates(QString::fromLatin1(commonName), keychain);
}

bool CertificateService::loginKeychainContainsCertificate(const QString& label)
{
    NSSDatabase db(m_env.certutil, m_env.nssDatabase, m_env.toolTimeout);
    try {
        return db.exists() && !db.certificatesNamed(label).isEmpty();
    } catch (const ProcessRunError&) {
        return false;
    }
}

void CertificateService::removeCertificatesFromLoginKeychain(const QString& label)
{
    deleteAllCertificates(label, loginKeychainSearchList());
}

// MARK: user trust

bool CertificateService::isCertificateTrusted()
{
    if (!hasCertificate())
        return false;
    const auto ours = X509Support::firstCertDER(caCertPemPath());
    if (!ours)
        return false;
    NSSDatabase db(m_env.certutil, m_env.nssDatabase, m_env.toolTimeout);
    try {
        const QString name = QString::fromLatin1(commonName);
        if (db.exists() && db.certificatesNamed(name).contains(*ours) && db.verifiesAsSSLCA(name))
            return true;
    } catch (const ProcessRunError& e) {
        if (e.kind() == ProcessRunError::Kind::timeout)
            TrustLog::log(QStringLiteral("CertificateService: verify-cert timed out — treating CA as untrusted"));
        else
            TrustLog::log(QStringLiteral("CertificateService: verify-cert could not run — treating CA as untrusted: ") + QString::fromUtf8(e.what()));
    }
    // Trusted machine-wide (registered in the system store) counts as well.
    return verifiesAgainstBundle(*ours, m_env.systemBundle);
}

void CertificateService::installCertificate()
{
    withLifecycleLock([this] { installCertificateLocked(); });
}

void CertificateService::installCertificateLocked()
{
    if (!hasCertificate())
        throw CertificateError::noCertificate();
    TrustLog::log(QStringLiteral("CertificateService: Installing CA cert into user trust store..."));
    QElapsedTimer elapsed;
    elapsed.start();
    withStagedVerifiedCert(QStringLiteral("sl-ca-trust"), 0600, [this](const QString& copy) {
        const QString name = QString::fromLatin1(commonName);
        QList<NSSDatabase> databases = userDatabases();
        if (!databases.first().ensureExists())
            throw CertificateError::installFailed(QStringLiteral("couldn't create the NSS database at ") + m_env.nssDatabase);
        for (int i = 0; i < databases.size(); ++i) {
            NSSDatabase& db = databases[i];
            const bool required = i == 0; // a Firefox profile that refuses is logged, not fatal
            // One copy per database: older authorities under the same name go first.
            if (const auto error = deleteAllNamed(db, name); error && required)
                throw CertificateError::installFailed(*error);
            ProcessRunResult r;
            try {
                r = db.add(name, QStringLiteral("C,,"), copy, m_env.installTimeout);
            } catch (const ProcessRunError& e) {
                if (!required) {
                    TrustLog::logWarning(QStringLiteral("CertificateService: couldn't trust the CA in ") + db.directory() + QStringLiteral(": ")
                                         + QString::fromUtf8(e.what()));
                    continue;
                }
                if (e.kind() == ProcessRunError::Kind::timeout)
                    throw CertificateError::installTimedOut(int(m_env.installTimeout));
                throw CertificateError::installFailed(QStringLiteral("couldn't run add-trusted-cert: ") + QString::fromUtf8(e.what()));
            }
            if (r.exitCode != 0) {
                if (required)
                    throw CertificateError::installFailed(trimmedText(r.stderr));
                TrustLog::logWarning(QStringLiteral("CertificateService: couldn't trust the CA in ") + db.directory() + QStringLiteral(": ")
                                     + trimmedText(r.stderr));
            }
        }
    });
    TrustLog::log(QStringLiteral("CertificateService: CA cert installed in user trust store (%1s)")
                      .arg(QString::number(double(elapsed.elapsed()) / 1000.0, 'f', 1)));
}

void CertificateService::withStagedVerifiedCert(const QString& prefix, int permissions, const std::function<void(const QString&)>& body)
{
    const QByteArray bytes = verifiedCertBytesMatchingStoredKey();
    const QString path = m_env.certDir + QLatin1Char('/') + prefix + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
        + QStringLiteral(".pem");
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw TrustFileError("Couldn't stage the CA certificate at " + path.toStdString() + ": " + out.errorString().toStdString());
    QFile::setPermissions(path, permissionsFor(permissions));
    try {
        body(path);
    } catch (...) {
        QFile::remove(path);
        throw;
    }
    QFile::remove(path);
}

QByteArray CertificateService::verifiedCertBytesMatchingStoredKey()
{
    QString error;
    const auto cert = readFile(caCertPemPath(), &error);
    if (!cert)
        throw TrustFileError("Couldn't read " + caCertPemPath().toStdString() + ": " + error.toStdString());
    const QByteArray key = loadPrivateKeyPEM(loginKeychainSearchList());
    if (!certificatePublicKeyMatches(*cert, key)) {
        TrustLog::logError(QStringLiteral("CertificateService: CA cert public key does not match stored private key — refusing to trust"));
        throw CertificateError::certKeyMismatch();
    }
    return *cert;
}

bool CertificateService::certificatePublicKeyMatches(const QByteArray& certPEM, const QByteArray& keyPEM)
{
    const QByteArray certSide = publicKeySPKI(certPEM, false, QStringLiteral("certificate public key"));
    const QByteArray keySide = publicKeySPKI(keyPEM, true, QStringLiteral("private key public key"));
    return !certSide.isEmpty() && certSide == keySide;
}

QByteArray CertificateService::publicKeySPKI(const QByteArray& pem, bool isPrivateKey, const QString& operation)
{
    const auto key = isPrivateKey ? X509Support::privateKeyPublicKeyPEM(pem) : X509Support::certificatePublicKeyPEM(pem);
    if (!key) {
        TrustLog::logError(QStringLiteral("CertificateService: openssl ") + operation + QStringLiteral(" could not be read"));
        throw CertificateError::certVerificationUnavailable(operation);
    }
    return *key;
}

// MARK: the machine-wide trust store

QString CertificateService::systemCopyPath() const
{
    return m_env.systemCopyDir + QStringLiteral("/proxy-ca-%1.crt").arg(::getuid());
}

void CertificateService::runTrustAdmin(const QStringList& arguments, const std::optional<QByteArray>& input)
{
    if (!m_env.admin)
        throw CertificateError::systemKeychainOperationFailed(QStringLiteral("admin authorization was denied or is unavailable"));
    ProcessRunResult r;
    try {
        r = m_env.admin->run(arguments, input, m_env.installTimeout);
    } catch (const ProcessRunError& e) {
        if (e.kind() == ProcessRunError::Kind::timeout)
            throw CertificateError::systemKeychainOperationFailed(
                QStringLiteral("admin authorization didn't complete within %1s").arg(int(m_env.installTimeout)));
        throw CertificateError::systemKeychainOperationFailed(QStringLiteral("couldn't run pkexec: ") + QString::fromUtf8(e.what()));
    }
    switch (r.exitCode) {
    case 0: return;
    case 126: // the person dismissed the authentication prompt
        throw CertificateError::systemKeychainOperationFailed(QStringLiteral("admin authorization was cancelled by the user (")
                                                              + describe(GenericPasswordKeychain::userCanceled) + QLatin1Char(')'));
    case 127: throw CertificateError::systemKeychainOperationFailed(QStringLiteral("admin authorization was denied or is unavailable"));
    default: throw CertificateError::systemKeychainOperationFailed(trimmedText(r.stderr));
    }
}

void CertificateService::registerInSystemKeychain()
{
    withLifecycleLock([this] {
        if (!hasCertificate())
            generateCertificateLocked();
        const QString fingerprint = currentCertSHA1().value_or(QStringLiteral("unknown"));
        TrustLog::log(QStringLiteral("CertificateService: registering CA ") + fingerprint + QStringLiteral(" into System keychain"));
        withStagedVerifiedCert(QStringLiteral("sl-ca-sys"), 0644, [this](const QString& copy) {
            QString error;
            const auto bytes = readFile(copy, &error);
            if (!bytes)
                throw TrustFileError("Couldn't read the staged CA certificate: " + error.toStdString());
            runTrustAdmin({QStringLiteral("install")}, *bytes);
        });
        const bool present = isInSystemKeychain();
        TrustLog::log(QStringLiteral("CertificateService: System-keychain register done; current CA present=")
                      + (present ? QStringLiteral("true") : QStringLiteral("false")));
        if (!present)
            throw CertificateError::systemKeychainOperationFailed(QStringLiteral("the trust helper reported success but the current CA (")
                                                                  + fingerprint + QStringLiteral(") is not in the system trust store afterward"));
    });
}

void CertificateService::unregisterFromSystemKeychain()
{
    withLifecycleLock([this] {
        TrustLog::log(QStringLiteral("CertificateService: unregistering CA from System keychain"));
        // Whatever this user registered, even when the CA file has gone since.
        if (const auto registered = sha1(systemCopyPath()))
            runTrustAdmin({QStringLiteral("remove"), *registered}, std::nullopt);
        TrustLog::log(QStringLiteral("CertificateService: System-keychain unregister done"));
    });
}

bool CertificateService::isInSystemKeychain()
{
    const auto ours = X509Support::firstCertDER(caCertPemPath());
    return ours && X509Support::certificatesInFile(m_env.systemBundle).contains(*ours);
}

bool CertificateService::hasSystemKeychainCert() { return systemKeychainContains(QString::fromLatin1(commonName)); }

bool CertificateService::systemKeychainContains(const QString& name) { return !systemKeychainSHA1s(name).isEmpty(); }

QStringList CertificateService::systemKeychainSHA1s(const QString& name)
{
    QStringList out;
    for (const QByteArray& der : X509Support::certificatesInFile(m_env.systemBundle))
        if (X509Support::subjectCommonName(der) == name)
            out << X509Support::sha1Hex(der);
    return out;
}

void CertificateService::removeSystemKeychainCert(const QString& fingerprint)
{
    static const QRegularExpression sha1Form(QStringLiteral("^[0-9A-Fa-f]{40}$"));
    if (!sha1Form.match(fingerprint).hasMatch())
        throw CertificateError::systemKeychainOperationFailed(QStringLiteral("not a SHA-1 fingerprint: ") + X509Support::outsideText(fingerprint));
    runTrustAdmin({QStringLiteral("remove"), fingerprint.toUpper()}, std::nullopt);
}

bool CertificateService::systemStoreHoldsOwnCopy(const QString& name) const
{
    const auto der = X509Support::firstCertDER(systemCopyPath());
    return der && X509Support::subjectCommonName(*der) == name;
}

void CertificateService::removeSystemKeychainCerts(const QString& name)
{
    // Only this user's registration; another user's certificate of the same name stays.
    const QString copy = systemCopyPath();
    const auto der = X509Support::firstCertDER(copy);
    if (der && X509Support::subjectCommonName(*der) == name)
        removeSystemKeychainCert(X509Support::sha1Hex(*der));
}

std::optional<QString> CertificateService::currentCertSHA1() const { return sha1(caCertPemPath()); }

std::optional<QString> CertificateService::sha1(const QString& certPEMPath)
{
    const auto der = X509Support::firstCertDER(certPEMPath);
    if (!der)
        return std::nullopt;
    return X509Support::sha1Hex(*der);
}

// MARK: the combined bundle

void CertificateService::buildCombinedBundle()
{
    withLifecycleLock([this] { buildCombinedBundleLocked(); });
}

void CertificateService::buildCombinedBundleLocked()
{
    if (!hasCertificate())
        throw CertificateError::noCertificate();
    QString error;
    auto bundle = readFile(m_env.systemBundle, &error);
    if (!bundle || bundle->isEmpty()) {
        TrustLog::logError(QStringLiteral("CertificateService: Failed to export system roots"), error.isEmpty() ? QStringLiteral("empty") : error);
        // An old bundle must not stay in use as if it were current.
        throw TrustFileError("Couldn't read the system CA bundle " + m_env.systemBundle.toStdString()
                             + (error.isEmpty() ? std::string(": it is empty") : ": " + error.toStdString()));
    }
    const auto ca = readFile(caCertPemPath(), &error);
    if (!ca)
        throw TrustFileError("Couldn't read " + caCertPemPath().toStdString() + ": " + error.toStdString());
    if (!bundle->endsWith('\n'))
        bundle->append('\n');
    bundle->append(*ca);
    QSaveFile out(combinedBundlePath());
    if (!out.open(QIODevice::WriteOnly) || out.write(*bundle) != bundle->size() || !out.commit())
        throw TrustFileError("Couldn't write the combined CA bundle " + combinedBundlePath().toStdString() + ": "
                             + out.errorString().toStdString());
    TrustLog::log(QStringLiteral("CertificateService: Combined CA bundle created at ") + combinedBundlePath());
}

// MARK: removal

void CertificateService::removeCertificate(bool skipTrustRemoval)
{
    withLifecycleLock([this, skipTrustRemoval] { removeCertificateLocked(skipTrustRemoval); });
}

QList<QByteArray> CertificateService::ownCertificates() const
{
    QList<QByteArray> out;
    for (const QString& path : {caCertPemPath(), systemCopyPath()})
        if (const auto der = X509Support::firstCertDER(path); der && !out.contains(*der))
            out << *der;
    return out;
}

namespace {

// The nicknames in the database that hold the authority: its own name, and any other name
// whose certificates are all copies of ours (imported by hand under a name of the person's).
// None when the database cannot be listed.
std::optional<QStringList> nicknamesHoldingOurs(NSSDatabase& db, const QString& name, const QList<QByteArray>& ours)
{
    QStringList out;
    const auto entries = db.list();
    if (!entries)
        return std::nullopt;
    for (const NSSDatabase::Entry& e : *entries) {
        if (out.contains(e.nickname))
            continue;
        if (e.nickname == name) {
            out << e.nickname;
            continue;
        }
        const QList<QByteArray> held = ours.isEmpty() ? QList<QByteArray>() : db.certificatesNamed(e.nickname);
        if (!held.isEmpty() && std::all_of(held.begin(), held.end(), [&](const QByteArray& der) { return ours.contains(der); }))
            out << e.nickname;
    }
    return out;
}

} // namespace

void CertificateService::removeCertificateLocked(bool)
{
    // The user's databases need no prompt here, so a silent run removes the authority from
    // every one of them as well; what can be found of it is found whether or not its file is
    // still there (by its name, and by the fingerprints of the copies of it that remain).
    const QString name = QString::fromLatin1(commonName);
    const QList<QByteArray> ours = ownCertificates();
    QStringList remaining;
    for (NSSDatabase& db : userDatabases()) {
        if (!db.exists())
            continue;
        try {
            for (const QString& nickname : nicknamesHoldingOurs(db, name, ours).value_or(QStringList {name}))
                if (const auto error = deleteAllNamed(db, nickname))
                    TrustLog::logError(QStringLiteral("CertificateService: deleting \"") + nickname + QStringLiteral("\" from ")
                                           + db.directory() + QStringLiteral(" failed"),
                                       *error);
            const auto left = nicknamesHoldingOurs(db, name, ours);
            if (!left || !left->isEmpty())
                remaining << db.directory();
        } catch (const ProcessRunError& e) {
            TrustLog::logError(QStringLiteral("CertificateService: couldn't look through ") + db.directory(), QString::fromUtf8(e.what()));
            remaining << db.directory();
        }
    }
    if (!remaining.isEmpty())
        throw CertificateError::trustRemovalFailed(QStringLiteral("the certificate is still trusted in ") + remaining.join(QStringLiteral(", ")));
    // Throws when no keyring answers: the key's removal could not be told from its absence.
    loginKeychainSearchList();
    deletePrivateKey();
    if (privateKeyStatus() == KeychainStatus::success)
        throw CertificateError::trustRemovalFailed(QStringLiteral("the private key is still in the keyring"));
    clearTrustEnvVars();
}

void CertificateService::clearTrustEnvVars()
{
    if (m_env.trustEnvironment)
        m_env.trustEnvironment->clear();
}
