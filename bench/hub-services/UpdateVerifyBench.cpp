// Times the check of a downloaded update: reading a 100 MB package and verifying its Ed25519
// signature with the built-in check, and `openssl pkeyutl -verify -rawin` on the same file,
// key and signature, alternating, in the same run. Both read from the page cache (the file is
// read once before timing), so the figures compare the checks, not the disk.
//
//   build/bench/bench_hub_services [--size-mb N] [--rounds N] [--dir PATH]

#include "UpdateSignature.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "hub/TestCrypto.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qint64 sizeMb = 100;
    int rounds = 7;
    QString dirPath;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--size-mb"))
            sizeMb = args[i + 1].toLongLong();
        else if (args[i] == QLatin1String("--rounds"))
            rounds = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--dir"))
            dirPath = args[i + 1];
    }
    QTemporaryDir temp;
    const QDir dir(dirPath.isEmpty() ? temp.path() : dirPath);
    const QString package = dir.filePath(QStringLiteral("package.deb"));
    const QString publicPem = dir.filePath(QStringLiteral("public.pem"));
    const QString signatureFile = dir.filePath(QStringLiteral("package.sig"));

    // Package of random bytes, key pair, signature.
    QByteArray data(sizeMb * 1024 * 1024, Qt::Uninitialized);
    RAND_bytes(reinterpret_cast<unsigned char*>(data.data()), int(data.size()));
    const TestSigningKey key;
    const QByteArray publicKey = key.publicKey();
    const QByteArray signature = key.sign(data);
    {
        QFile f(package);
        f.open(QIODevice::WriteOnly);
        f.write(data);
        QFile s(signatureFile);
        s.open(QIODevice::WriteOnly);
        s.write(signature);
        key.writePem(dir.filePath(QStringLiteral("private.pem")), publicPem);
    }
    data.clear();
    data.squeeze();

    auto ours = [&] { return UpdateSignature::verifyFile(package, signature, publicKey); };
    auto tool = [&] {
        QProcess p;
        p.start(QStringLiteral("openssl"), {QStringLiteral("pkeyutl"), QStringLiteral("-verify"), QStringLiteral("-pubin"),
                                           QStringLiteral("-inkey"), publicPem, QStringLiteral("-rawin"), QStringLiteral("-in"),
                                           package, QStringLiteral("-sigfile"), signatureFile});
        p.waitForFinished(-1);
        return p.exitCode() == 0 && p.readAllStandardOutput().contains("Signature Verified Successfully");
    };
    // Warm the page cache and check that both agree before timing.
    if (!ours() || !tool()) {
        std::fprintf(stderr, "a check failed on the valid signature\n");
        return 1;
    }

    std::vector<double> oursMs, toolMs;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        const bool a = ours();
        oursMs.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        const bool b = tool();
        toolMs.push_back(t.nsecsElapsed() / 1e6);
        if (!a || !b) {
            std::fprintf(stderr, "a check failed during the run\n");
            return 1;
        }
    }
    const double o = median(oursMs), k = median(toolMs);
    std::printf("package %lld MB, %d rounds (median)\n", static_cast<long long>(sizeMb), rounds);
    std::printf("  UpdateSignature::verifyFile   %8.1f ms  (min %.1f, max %.1f)\n", o,
                *std::min_element(oursMs.begin(), oursMs.end()), *std::max_element(oursMs.begin(), oursMs.end()));
    std::printf("  openssl pkeyutl -verify -rawin %7.1f ms  (min %.1f, max %.1f)\n", k,
                *std::min_element(toolMs.begin(), toolMs.end()), *std::max_element(toolMs.begin(), toolMs.end()));
    std::printf("  ratio ours / tool              %8.2f  (goal <= 1.20)\n", o / k);
    return 0;
}
