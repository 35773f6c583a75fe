// The privileged helper run directly (as root) on a temporary root, with the system's tools
// replaced by scripts that record how they were called.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>

namespace {

const QString kUnit = QStringLiteral("com.spendlark.Proxy.network-extension@65534.service");
const QString kTemplate = QStringLiteral("com.spendlark.Proxy.network-extension@.service");

struct AdminHarness {
    QTemporaryDir root;

    AdminHarness()
    {
        QDir().mkpath(root.filePath(QStringLiteral("bin")));
        QDir().mkpath(unitDir());
        tool(QStringLiteral("systemctl"), QStringLiteral("[ \"$1\" = is-enabled ] && exit $(cat '%1/is-enabled' 2>/dev/null || echo 1)\nexit 0\n")
                                              .arg(root.path()));
        tool(QStringLiteral("getent"), QStringLiteral("exit $(cat '%1/getent' 2>/dev/null || echo 2)\n").arg(root.path()));
        tool(QStringLiteral("groupadd"), QStringLiteral("exit 0\n"));
    }

    // A tool that appends its name and arguments to "calls" before doing `body`.
    void tool(const QString& name, const QString& body) const
    {
        QFile f(root.filePath(QStringLiteral("bin/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho \"%1 $*\" >> '%2/calls'\n").arg(name, root.path()).toUtf8() + body.toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void set(const QString& name, const QByteArray& content) const
    {
        QFile f(root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QStringList calls() const
    {
        QFile f(root.filePath(QStringLiteral("calls")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString unitDir() const { return root.filePath(QStringLiteral("etc/systemd/system")); }
    QString dropIn() const { return unitDir() + QLatin1Char('/') + kUnit + QStringLiteral(".d/50-spendlark-user.conf"); }

    struct Result {
        int exitCode = -1;
        QString stderrText;
    };
    Result run(const QStringList& arguments, const std::optional<QString>& pkexecUid = QStringLiteral("65534")) const
    {
        QProcess p;
        QProcessEnvironment env;
        env.insert(QStringLiteral("SPENDLARK_EXTENSION_ADMIN_ROOT"), root.path());
        if (pkexecUid)
            env.insert(QStringLiteral("PKEXEC_UID"), *pkexecUid);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(SL_EXTENSION_ADMIN), arguments);
        Result r;
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit)
            r.exitCode = p.exitCode();
        r.stderrText = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
};

TEST(ExtensionAdmin, ActivateSetsUpTheCallersInstanceAndDeactivateUndoesIt)
{
    const passwd* nobody = ::getpwuid(65534);
    if (!nobody)
        GTEST_SKIP() << "this machine has no user 65534";
    AdminHarness h;
    auto r = h.run({QStringLiteral("activate")});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText.toStdString();
    EXPECT_EQ(h.calls(), (QStringList {QStringLiteral("getent group spendlark-bypass"), QStringLiteral("groupadd --system spendlark-bypass"),
                                       QStringLiteral("systemctl daemon-reload"), QStringLiteral("systemctl is-enabled --quiet -- ") + kUnit,
                                       QStringLiteral("systemctl enable --now -- ") + kUnit}));
    const QFileInfo link(h.unitDir() + QLatin1Char('/') + kTemplate);
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.symLinkTarget(), QStringLiteral(SL_BUILD_DIR "/lib/systemd/") + kTemplate);
    EXPECT_TRUE(QFileInfo(link.symLinkTarget()).isFile());
    QFile dropIn(h.dropIn());
    ASSERT_TRUE(dropIn.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(dropIn.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Environment=\"HOME=%1\"").arg(QString::fromLocal8Bit(nobody->pw_dir)))) << text.toStdString();
    // The confined unit may write the store's folder, and nothing else of the home.
    EXPECT_TRUE(text.contains(QStringLiteral("ReadWritePaths=\"-%1/.config/Spendlark\"").arg(QString::fromLocal8Bit(nobody->pw_dir))))
        << text.toStdString();

    // Again, with the group present and the instance enabled: the running copy is replaced.
    QFile::remove(h.root.filePath(QStringLiteral("calls")));
    h.set(QStringLiteral("getent"), "0");
    h.set(QStringLiteral("is-enabled"), "0");
    ASSERT_EQ(h.run({QStringLiteral("activate")}).exitCode, 0);
    EXPECT_EQ(h.calls().last(), QStringLiteral("systemctl restart -- ") + kUnit);
    EXPECT_FALSE(h.calls().contains(QStringLiteral("groupadd --system spendlark-bypass")));

    QFile::remove(h.root.filePath(QStringLiteral("calls")));
    r = h.run({QStringLiteral("deactivate")});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText.toStdString();
    EXPECT_EQ(h.calls(), (QStringList {QStringLiteral("systemctl disable --now -- ") + kUnit, QStringLiteral("systemctl daemon-reload")}));
    EXPECT_FALSE(QFile::exists(h.dropIn()));
}

TEST(ExtensionAdmin, APackagedTemplateIsUsedWithoutALink)
{
    if (!::getpwuid(65534))
        GTEST_SKIP() << "this machine has no user 65534";
    AdminHarness h;
    QDir().mkpath(h.root.filePath(QStringLiteral("lib/systemd/system")));
    h.set(QStringLiteral("lib/systemd/system/") + kTemplate, "[Service]\n");
    const auto r = h.run({QStringLiteral("activate")});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText.toStdString();
    EXPECT_FALSE(QFileInfo(h.unitDir() + QLatin1Char('/') + kTemplate).isSymLink());
    EXPECT_TRUE(QFile::exists(h.dropIn()));
    EXPECT_EQ(h.calls().last(), QStringLiteral("systemctl enable --now -- ") + kUnit);

    // Deactivation stops the packaged instance too.
    QFile::remove(h.root.filePath(QStringLiteral("calls")));
    ASSERT_EQ(h.run({QStringLiteral("deactivate")}).exitCode, 0);
    EXPECT_EQ(h.calls(), (QStringList {QStringLiteral("systemctl disable --now -- ") + kUnit, QStringLiteral("systemctl daemon-reload")}));
    EXPECT_FALSE(QFile::exists(h.dropIn()));
}

TEST(ExtensionAdmin, RefusesAnythingButOneVerbAndAUserFromPkexec)
{
    const struct {
        QStringList arguments;
        std::optional<QString> uid;
        int exitCode;
    } cases[] = {
        {{}, QStringLiteral("65534"), 2},
        {{QStringLiteral("enable")}, QStringLiteral("65534"), 2},
        {{QStringLiteral("activate"), QStringLiteral("0")}, QStringLiteral("65534"), 2},
        {{QStringLiteral("deactivate"), QStringLiteral("--unit=ssh.service")}, QStringLiteral("65534"), 2},
        {{QStringLiteral("activate")}, std::nullopt, 1},
        {{QStringLiteral("activate")}, QStringLiteral("0;rm -rf /"), 1},
        {{QStringLiteral("activate")}, QStringLiteral("-1"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString() + " uid " + c.uid.value_or(QStringLiteral("none")).toStdString());
        AdminHarness h;
        const auto r = h.run(c.arguments, c.uid);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.stderrText.toStdString();
        EXPECT_TRUE(h.calls().isEmpty());
        EXPECT_TRUE(QDir(h.unitDir()).isEmpty());
    }
}

} // namespace
