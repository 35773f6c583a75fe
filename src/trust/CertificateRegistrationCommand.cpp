#include "CertificateRegistrationCommand.h"

#include "CertificateService.h"

#include <QDir>

#include <cstdio>
#include <exception>

namespace CertificateRegistrationCommand {

std::int32_t run(bool force)
{
    return run(force, CertificateService::shared(), [](const QByteArray& line) {
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    });
}

std::int32_t run(bool force, CertificateService& service, const Writer& writeLine)
{
    const auto say = [&writeLine](const QString& message) { writeLine("sl: " + message.toUtf8()); };
    try {
        if (force) {
            say(QStringLiteral("--force: removing existing trust and cert directory"));
            service.removeCertificate(false);
            QDir(service.certDirectoryPath()).removeRecursively();
        }
        if (service.hasWorkingCA() && service.isCertificateTrusted()) {
            say(QStringLiteral("CA cert + key present and trusted — skipping"));
            return 0;
        }
        say(QStringLiteral("Provisioning CA cert (generate/repair as needed)"));
        if (service.generateCertificate() == CertificateService::CAProvisionResult::deferred) {
            say(QStringLiteral("CA key unreadable (keyring locked?) — left existing cert as-is, not registered"));
            return 1;
        }
        say(QStringLiteral("Building combined CA bundle"));
        service.buildCombinedBundle();
        say(QStringLiteral("Installing and trusting CA cert in the user certificate store"));
        service.installCertificate();
        say(QStringLiteral("CA registered: ") + service.caCertPemPath());
        return 0;
    } catch (const CertificateError& e) {
        say(QStringLiteral("ERROR: ") + e.description());
    } catch (const std::exception& e) {
        say(QStringLiteral("ERROR: ") + QString::fromUtf8(e.what()));
    }
    return 1;
}

} // namespace CertificateRegistrationCommand
