// Measures, in one run, against a user NSS database of 200 certificates and the real keyring:
//   probe     the live certificate-health probe (certificate file, key lookup, trust, keyring
//             lock state), as the health monitor takes it on the main thread;
//   baseline  one bare `certutil -V -u L -n "Spendlark Proxy CA" -d sql:<db>`.
// Goal: the probe within 3× the baseline and under 100 ms. Prints the medians.
// Usage: bench_trust [rounds] (run it through bench/trust/run.sh).
#include "CertHealth.h"
#include "CertificateService.h"
#include "GenericPasswordKeychain.h"
#include "ProcessRunner.h"

#include "trust/TestCA.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

double ms(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    QTemporaryDir root;
    const QString libexec = root.path() + QStringLiteral("/libexec");
    QDir().mkpath(libexec);
    QFile::copy(QStringLiteral(SL_FAKE_MONITOR), libexec + QStringLiteral("/sl-monitor"));
    QFile::setPermissions(libexec + QStringLiteral("/sl-monitor"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    CertificateService::Environment env;
    env.certDir = root.path() + QStringLiteral("/certs");
    env.monitorDirs = {libexec};
    env.nssDatabase = QDir::homePath() + QStringLiteral("/.pki/nssdb");
    env.firefoxDir = root.path() + QStringLiteral("/firefox");
    env.systemBundle = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");
    env.systemCopyDir = root.path() + QStringLiteral("/anchors");
    env.keyAccount = QStringLiteral("bench-") + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(env.certDir);
    CertificateService service(env);
    service.generateCertificate();
    service.installCertificate();

    // 199 other CAs beside ours.
    const QString spec = QStringLiteral("sql:") + env.nssDatabase;
    for (int i = 0; i < 199; ++i) {
        const QString file = root.path() + QStringLiteral("/other.pem");
        TestCert::write(file, TestCert(TestCert::authority(QStringLiteral("Bench CA %1").arg(i))).certPEM());
        ProcessRunner::runWithTimeout(QStringLiteral("/usr/bin/certutil"),
                                      {QStringLiteral("-A"), QStringLiteral("-d"), spec, QStringLiteral("-n"), QStringLiteral("Bench CA %1").arg(i),
                                       QStringLiteral("-t"), QStringLiteral("C,,"), QStringLiteral("-i"), file},
                                      30);
    }

    const auto probe = [&service] {
        return CertHealthRules::evaluate(service.hasCertificate(), service.privateKeyStatus(), service.isCertificateTrusted(),
                                         CertificateService::loginKeychainIsLocked());
    };
    if (probe() != CertHealth::healthy) {
        std::fprintf(stderr, "bench_trust: the set-up CA is not healthy (%s)\n", qPrintable(toString(probe())));
        return 1;
    }
    std::vector<double> probeMs, baselineMs;
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Steady::now();
        probe();
        probeMs.push_back(ms(Steady::now() - t0));
        t0 = Steady::now();
        ProcessRunner::runWithTimeout(QStringLiteral("/usr/bin/certutil"),
                                      {QStringLiteral("-V"), QStringLiteral("-u"), QStringLiteral("L"), QStringLiteral("-d"), spec,
                                       QStringLiteral("-n"), QStringLiteral("Spendlark Proxy CA")},
                                      10);
        baselineMs.push_back(ms(Steady::now() - t0));
    }
    GenericPasswordKeychain::remove({QStringLiteral("com.spendlark.Proxy"), env.keyAccount, std::nullopt});

    const double p = median(probeMs), b = median(baselineMs);
    std::printf("health probe (4 observations, 200-entry NSS db): median %.1f ms over %d rounds\n", p, rounds);
    std::printf("bare certutil -V -u L:                           median %.1f ms\n", b);
    std::printf("ratio %.2f (goal <= 3), probe %s 100 ms\n", b > 0 ? p / b : 0.0, p < 100 ? "under" : "OVER");
    return 0;
}
