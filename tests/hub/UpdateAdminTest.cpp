// The update helper: what it refuses (unsigned, foreign, older or same-version packages, and
// everything when the build has no key), and, as root in a private mount namespace over
// overlays, that it installs a newer signed package with dpkg.

#include "UpdateSignature.h"

#include "hub/TestCrypto.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const QString kPackage = QStringLiteral("spendlark-update-test");

struct HelperRun {
    int exitCode = -1;
    QByteArray err;
};

// Packages built with dpkg-deb, a dpkg database that has the package installed at 1.0, and
// a staging folder, all in one temporary folder.
struct UpdateSandbox {
    QTemporaryDir dir;
    TestSigningKey key;
    QString adminDir = dir.path() + QStringLiteral("/dpkg");
    QString staging = dir.path() + QStringLiteral("/cache/updates");

    UpdateSandbox()
    {
        QDir().mkpath(adminDir + QStringLiteral("/info"));
        QDir().mkpath(adminDir + QStringLiteral("/updates"));
        write(adminDir + QStringLiteral("/status"), stanza(kPackage, QStringLiteral("1.0")) + QByteArrayLiteral("Status: install ok installed\n\n"));
        write(adminDir + QStringLiteral("/available"), {});
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray stanza(const QString& name, const QString& version)
    {
        return ("Package: " + name + "\nVersion: " + version + "\nArchitecture: all\nMaintainer: Test <test@example.invalid>\n"
                "Description: a package for the update helper's tests\n")
            .toUtf8();
    }

    // A package whose one file, /opt/<name>/version, holds its version.
    QString deb(const QString& name, const QString& version)
    {
        const QString tree = dir.path() + QStringLiteral("/tree-%1-%2").arg(name, version);
        write(tree + QStringLiteral("/DEBIAN/control"), stanza(name, version));
        write(tree + QStringLiteral("/opt/") + name + QStringLiteral("/version"), version.toUtf8());
        const QString out = dir.path() + QStringLiteral("/%1_%2_all.deb").arg(name, version);
        QProcess p;
        p.start(QStringLiteral("dpkg-deb"), {QStringLiteral("--root-owner-group"), QStringLiteral("--build"), tree, out});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        return out;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("PKEXEC_UID"), QString::number(::getuid()));
        env.insert(QStringLiteral("SL_TEST_UPDATE_KEY"), QString::fromLatin1(key.publicKey().toBase64()));
        env.insert(QStringLiteral("SL_TEST_UPDATE_STAGING"), staging);
        env.insert(QStringLiteral("SL_TEST_UPDATE_ADMINDIR"), adminDir);
        env.insert(QStringLiteral("SL_TEST_UPDATE_PACKAGE"), kPackage);
        return env;
    }

    static HelperRun run(const QString& helper, const QProcessEnvironment& env, const QByteArray& package, const QString& signature)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(helper, {QStringLiteral("install"), signature});
        p.waitForStarted();
        p.write(package);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError()};
    }
    HelperRun run(const QByteArray& package, const QString& signature) const
    {
        return run(QStringLiteral(SL_UPDATE_ADMIN_FOR_TESTS), environment(), package, signature);
    }
    QString sign(const QByteArray& bytes) const { return QString::fromLatin1(key.sign(bytes).toBase64()); }
};

bool hasTool(const char* name) { return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty(); }

} // namespace

TEST(UpdateAdmin, RefusesUnsignedForeignAndOlderPackagesAndKeepsNoCopy)
{
    if (!hasTool("dpkg-deb"))
        GTEST_SKIP() << "dpkg-deb is not installed";
    UpdateSandbox s;
    TestSigningKey otherKey;
    const QByteArray newer = UpdateSandbox::read(s.deb(kPackage, QStringLiteral("2.0")));
    const QByteArray older = UpdateSandbox::read(s.deb(kPackage, QStringLiteral("0.5")));
    const QByteArray same = UpdateSandbox::read(s.deb(kPackage, QStringLiteral("1.0")));
    const QByteArray foreign = UpdateSandbox::read(s.deb(QStringLiteral("someone-else"), QStringLiteral("9.0")));
    QByteArray flipped = newer;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 1);
    const QByteArray notADeb = "just some bytes";
    struct Case {
        const char* what;
        QByteArray package;
        QString signature;
        const char* says;
    };
    const Case cases[] = {
        {"signed with another key", newer, QString::fromLatin1(otherKey.sign(newer).toBase64()), "not signed with Spendlark's update key"},
        {"a byte changed after signing", flipped, s.sign(newer), "not signed with Spendlark's update key"},
        {"a signature that is not base64", newer, QStringLiteral("not-base64!"), "the signature must be 64 bytes"},
        {"another package", foreign, s.sign(foreign), "the package is someone-else, not spendlark-update-test"},
        {"an older release (a downgrade)", older, s.sign(older), "version 0.5 is not newer than the installed 1.0"},
        {"the installed release again", same, s.sign(same), "version 1.0 is not newer than the installed 1.0"},
        {"not a package", notADeb, s.sign(notADeb), "not a package dpkg can read"},
        {"nothing", {}, s.sign({}), "no package on standard input"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HelperRun r = s.run(c.package, c.signature);
        EXPECT_EQ(r.exitCode, QByteArray(c.what) == "nothing" ? 1 : 2);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.constData();
        EXPECT_TRUE(QDir(s.staging).isEmpty()) << "the copy is removed";
    }
    EXPECT_EQ(QFileInfo(s.staging).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);

    // Not installed from its package: nothing to update.
    UpdateSandbox::write(s.adminDir + QStringLiteral("/status"), {});
    const HelperRun r = s.run(newer, s.sign(newer));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("is not installed from its package")) << r.err.constData();

    // Only through pkexec.
    QProcessEnvironment direct = s.environment();
    direct.remove(QStringLiteral("PKEXEC_UID"));
    EXPECT_EQ(UpdateSandbox::run(QStringLiteral(SL_UPDATE_ADMIN_FOR_TESTS), direct, newer, s.sign(newer)).exitCode, 2);
}

TEST(UpdateAdmin, TheShippedHelperOfABuildWithoutAKeyRefusesEverythingAndReadsNoEnvironment)
{
    if (!UpdateSignature::builtInPublicKey().isEmpty())
        GTEST_SKIP() << "this build has an update signing key";
    if (!hasTool("dpkg-deb"))
        GTEST_SKIP() << "dpkg-deb is not installed";
    UpdateSandbox s;
    const QByteArray newer = UpdateSandbox::read(s.deb(kPackage, QStringLiteral("2.0")));
    // The test copy's switches, key included, mean nothing to the shipped helper.
    const HelperRun r = UpdateSandbox::run(QStringLiteral(SL_UPDATE_ADMIN), s.environment(), newer, s.sign(newer));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("this build has no update signing key")) << r.err.constData();
    EXPECT_FALSE(QFileInfo::exists(s.staging));
}

TEST(UpdateAdminAsRoot, InstallsANewerSignedPackageIntoAnOverlayAndRefusesTheRest)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: dpkg installs, in a private mount namespace over overlays";
    if (!hasTool("dpkg-deb") || !hasTool("unshare"))
        GTEST_SKIP() << "dpkg-deb or unshare is not installed";
    if (!UpdateSandbox::read(QStringLiteral("/proc/filesystems")).contains("overlay"))
        GTEST_SKIP() << "no overlay file system";
    UpdateSandbox s;
    TestSigningKey otherKey;
    const QString base = s.deb(kPackage, QStringLiteral("1.0"));
    struct Case {
        const char* name;
        QString path;
        QString signature;
    };
    const QString newer = s.deb(kPackage, QStringLiteral("2.0"));
    const QString older = s.deb(kPackage, QStringLiteral("0.5"));
    const QString foreign = s.deb(QStringLiteral("someone-else"), QStringLiteral("9.0"));
    const QList<Case> cases = {
        {"older", older, s.sign(UpdateSandbox::read(older))},
        {"foreign", foreign, s.sign(UpdateSandbox::read(foreign))},
        {"unsigned", newer, QString::fromLatin1(otherKey.sign(UpdateSandbox::read(newer)).toBase64())},
        {"newer", newer, s.sign(UpdateSandbox::read(newer))},
    };
    // Inside the namespace: the overlays over /etc, /opt, /usr and /var (their upper folders on a
    // file system of their own, wherever TMPDIR is), the release 1.0 installed by dpkg, then each
    // case through the helper with dpkg's own database and the helper's own staging folder; then
    // what dpkg and the disk hold.
    QString script = QStringLiteral(
        "set -u\n"
        "mkdir -p \"$L\" && mount -t tmpfs tmpfs \"$L\" || exit 90\n"
        "for d in etc opt usr var; do mkdir -p \"$L/$d.upper\" \"$L/$d.work\"; "
        "mount -t overlay overlay -o \"lowerdir=/$d,upperdir=$L/$d.upper,workdir=$L/$d.work\" \"/$d\" || exit 90; done\n"
        "dpkg -i '%1' >/dev/null 2>&1 || exit 91\n").arg(base);
    for (const Case& c : cases)
        script += QStringLiteral("'%1' install '%2' < '%3'; echo \"%4 $?\"\n")
                      .arg(QStringLiteral(SL_UPDATE_ADMIN_FOR_TESTS), c.signature, c.path, QString::fromLatin1(c.name));
    script += QStringLiteral("echo \"installed $(dpkg-query -W -f='${Version}' %1)\"\n"
                             "echo \"file $(cat /opt/%1/version)\"\n"
                             "echo \"staging $(ls -A /var/cache/spendlark/updates | wc -l) $(stat -c %a /var/cache/spendlark/updates)\"\n")
                  .arg(kPackage);
    QProcessEnvironment env = s.environment();
    env.remove(QStringLiteral("SL_TEST_UPDATE_STAGING"));
    env.remove(QStringLiteral("SL_TEST_UPDATE_ADMINDIR"));
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
    env.insert(QStringLiteral("L"), s.dir.path() + QStringLiteral("/layers"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"), QStringLiteral("--"),
                                       QStringLiteral("bash"), QStringLiteral("-c"), script});
    ASSERT_TRUE(p.waitForFinished(300000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    ASSERT_EQ(p.exitCode(), 0) << out.toStdString() << p.readAllStandardError().constData();
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("older 2"), QStringLiteral("foreign 2"), QStringLiteral("unsigned 2"), QStringLiteral("newer 0"),
                                  QStringLiteral("installed 2.0"), QStringLiteral("file 2.0"), QStringLiteral("staging 0 700")}))
        << p.readAllStandardError().constData();
}
