#pragma once

#include "CertificateService.h"

#include <QCoroTask>
#include <QString>

#include <mutex>

// What the application shell asks of certificate trust: the local certificate authority and the
// detectors around it. The composition root makes the live one.

class TrustSeam
{
public:
    virtual ~TrustSeam() = default;

    // The certificate authority. The two "Locked" operations need lifecycleLock() held; their
    // failures are exceptions whose what() the board shows (provisioning returns a missing
    // monitor instead, as CertificateService does). isCertificateTrusted() blocks.
    virtual std::recursive_mutex& lifecycleLock() = 0;
    virtual CertificateService::CAProvisionAttempt generateCertificateLocked() = 0;
    virtual bool isCertificateTrusted() = 0;
    virtual void buildCombinedBundleLocked() = 0;
    virtual QString caCertPath() = 0;
    virtual QString certDir() = 0;

    // Detectors and the certificate-health monitor; main thread.
    virtual void startForeignProxyDetector() = 0;
    virtual void stopForeignProxyDetector() = 0;
    virtual void startStaleExtensionDetector() = 0;
    virtual void startCertHealthMonitor() = 0;
};
