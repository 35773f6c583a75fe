#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

// The local certificate authority's errors. Their descriptions are shown verbatim by the
// registration command and the recovery outcome.
class CertificateError : public std::exception
{
public:
    enum class Case {
        installFailed,
        installTimedOut,
        certVerificationUnavailable,
        keychainStoreFailed,
        keychainLoadFailed,
        trustRemovalFailed,
        certDeletionFailed,
        loginKeychainUnavailable,
        keychainUnlockFailed,
        systemKeychainOperationFailed,
        monitorBinaryNotFound,
        generationFailed,
        noCertificate,
        certKeyMismatch,
    };

    static CertificateError installFailed(const QString& text) { return {Case::installFailed, text, 0}; }
    static CertificateError installTimedOut(int seconds) { return {Case::installTimedOut, {}, seconds}; }
    static CertificateError certVerificationUnavailable(const QString& operation) { return {Case::certVerificationUnavailable, operation, 0}; }
    static CertificateError keychainStoreFailed(std::int32_t status) { return {Case::keychainStoreFailed, {}, status}; }
    static CertificateError keychainLoadFailed(std::int32_t status) { return {Case::keychainLoadFailed, {}, status}; }
    static CertificateError trustRemovalFailed(const QString& text) { return {Case::trustRemovalFailed, text, 0}; }
    static CertificateError certDeletionFailed(std::int32_t status) { return {Case::certDeletionFailed, {}, status}; }
    static CertificateError loginKeychainUnavailable(std::int32_t status) { return {Case::loginKeychainUnavailable, {}, status}; }
    static CertificateError keychainUnlockFailed(std::int32_t status) { return {Case::keychainUnlockFailed, {}, status}; }
    static CertificateError systemKeychainOperationFailed(const QString& text) { return {Case::systemKeychainOperationFailed, text, 0}; }
    static CertificateError monitorBinaryNotFound() { return {Case::monitorBinaryNotFound, {}, 0}; }
    static CertificateError generationFailed() { return {Case::generationFailed, {}, 0}; }
    static CertificateError noCertificate() { return {Case::noCertificate, {}, 0}; }
    static CertificateError certKeyMismatch() { return {Case::certKeyMismatch, {}, 0}; }

    Case kind() const { return m_case; }
    const QString& text() const { return m_text; }
    std::int32_t status() const { return m_status; }
    QString description() const;
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const CertificateError& other) const
    {
        return m_case == other.m_case && m_text == other.m_text && m_status == other.m_status;
    }

private:
    CertificateError(Case c, QString text, std::int32_t status);

    Case m_case;
    QString m_text;
    std::int32_t m_status;
    QByteArray m_what;
};

// A file the authority needs could not be read or written (the system CA bundle, the combined
// bundle, the certificate folder).
class TrustFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
