#include "CertificateError.h"

#include "CertificateService.h"

CertificateError::CertificateError(Case c, QString text, std::int32_t status)
    : m_case(c)
    , m_text(std::move(text))
    , m_status(status)
{
    m_what = description().toUtf8();
}

QString CertificateError::description() const
{
    const QString code = QString::number(m_status);
    switch (m_case) {
    case Case::installFailed: return QStringLiteral("Failed to install CA certificate: ") + m_text;
    case Case::installTimedOut:
        return QStringLiteral("The certificate approval prompt didn't complete within ") + code + QStringLiteral("s. Try again.");
    case Case::certVerificationUnavailable:
        return QStringLiteral("Couldn't verify the CA certificate against its private key (") + m_text + QStringLiteral("). Try again.");
    case Case::keychainStoreFailed: return QStringLiteral("Failed to store private key in keyring: OSStatus ") + code;
    case Case::keychainLoadFailed: return QStringLiteral("Failed to load private key from keyring: OSStatus ") + code;
    case Case::trustRemovalFailed: return QStringLiteral("Failed to remove certificate trust settings: ") + m_text;
    case Case::certDeletionFailed: return QStringLiteral("Failed to delete certificate from the user certificate store: OSStatus ") + code;
    case Case::loginKeychainUnavailable:
        return QStringLiteral("Could not open the login keyring to remove certificates: OSStatus ") + code;
    case Case::keychainUnlockFailed:
        return QStringLiteral("Could not unlock the login keyring: ") + CertificateService::describe(m_status);
    case Case::systemKeychainOperationFailed:
        return QStringLiteral("System trust store operation failed: ")
            + (m_text.isEmpty() ? QStringLiteral("admin authorization was cancelled or denied") : m_text);
    case Case::monitorBinaryNotFound: return QStringLiteral("sl-monitor binary not found. Build with: cd proxy && make build");
    case Case::generationFailed: return QStringLiteral("Failed to generate CA certificate");
    case Case::noCertificate: return QStringLiteral("CA certificate does not exist. Generate it first.");
    case Case::certKeyMismatch:
        return QStringLiteral(
            "The CA certificate on disk doesn't match this computer's private key. It may have been altered. Regenerate it before trusting.");
    }
    return {};
}
