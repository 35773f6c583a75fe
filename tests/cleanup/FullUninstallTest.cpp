// A whole installation and its removal. The program in an installed layout (<prefix>/bin with
// the real privileged helpers and the fake monitor under <prefix>/libexec/spendlark) sets itself
// up through its own run modes in a sandbox HOME with a keyring of its own: the certificate
// authority, the launch agent, the network extension's activation and a start that runs until
// the monitor is healthy. The system's side lives under a temporary root: systemctl, nft,
// update-ca-certificates and dpkg are scripts there, systemctl with the units' state in files.
// Then the uninstaller window or the silent uninstall removes it, and the sandbox must be as it
// was before, with the user's own things untouched.
//
// Each test runs itself again inside a private D-Bus session, so the program, the helpers and
// the test share one keyring.
#include "LaunchAtLoginManager.h"

#include "support/FreePort.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

namespace {

constexpr const char* kInside = "SL_FULL_UNINSTALL_SANDBOX";
const QString kInstance = QStringLiteral("com.spendlark.Proxy.network-extension@0.service");
const QString kTemplate = QStringLiteral("com.spendlark.Proxy.network-extension@.service");
// The privileged helpers run for real, as root, each under a root of its own.
constexpr const char* kNeedsRoot = "needs root to run the privileged helpers";
const QByteArray kUserSettings = R"JSON({"permissions":{"allow":["Bash(ls)"]},"theme":"dark"})JSON";

void writeFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
    f.close();
    if (executable)
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env, int timeoutMs = 120000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    p.closeWriteChannel();
    ToolRun r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
    } else if (p.exitStatus() == QProcess::NormalExit) {
        r.exitCode = p.exitCode();
    }
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Every path under the folder, links included, with the keyring's own folder left out.
QStringList fileList(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next().mid(root.size());
        if (!path.startsWith(QLatin1String("/.local/share/keyrings")))
            out << path;
    }
    out.sort();
    return out;
}

// The sandbox: <base>/home (HOME), <base>/prefix (the installation), <base>/root (the system's
// folders and tools) and <base>/state (the fake tools' state and calls, outside both).
struct Installation {
    QString base;
    QString home = base + QStringLiteral("/home");
    QString prefix = base + QStringLiteral("/prefix");
    QString root = base + QStringLiteral("/root");
    QString state = base + QStringLiteral("/state");

    QString program() const { return prefix + QStringLiteral("/bin/spendlark"); }
    QString libexec() const { return prefix + QStringLiteral("/libexec/spendlark"); }
    QString monitor() const { return libexec() + QStringLiteral("/sl-monitor"); }
    QString groupFile() const { return home + QStringLiteral("/.config/Spendlark/group.com.spendlark.Proxy.conf"); }
    QString nssDatabase() const { return QStringLiteral("sql:") + home + QStringLiteral("/.pki/nssdb"); }
    QString firefoxDatabase() const { return QStringLiteral("sql:") + home + QStringLiteral("/.mozilla/firefox/abcd1234.default-release"); }

    void layOut() const
    {
        for (const QString& dir : {prefix + QStringLiteral("/bin"), libexec(), prefix + QStringLiteral("/share/spendlark"), state,
                                   root + QStringLiteral("/etc/systemd/system"), root + QStringLiteral("/etc/systemd/user"),
                                   root + QStringLiteral("/bin")})
            QDir().mkpath(dir);
        // A copy of the program of its own: "--uninstall" stops other processes of its executable.
        QFile::copy(QStringLiteral(SL_SPENDLARK), program());
        QFile::copy(QStringLiteral(SL_BUILD_DIR "/tests/fixtures/sl-uninstall-window-driver"),
                    prefix + QStringLiteral("/bin/sl-uninstall-window-driver"));
        for (const char* helper : {"spendlark-uninstall-admin", "spendlark-extension-admin", "spendlark-trust-admin"})
            QFile::copy(QStringLiteral(SL_BUILD_DIR "/libexec/spendlark/") + QLatin1String(helper) + QStringLiteral("-testing"),
                        libexec() + u'/' + QLatin1String(helper));
        QFile::copy(QStringLiteral(SL_BUILD_DIR "/tests/fixtures/fake-sl-monitor"), monitor());
        writeFile(monitor() + QStringLiteral(".control"), "api-port 0\n"); // leave 9091 to others
        // The package's copy of the extension's unit template.
        writeFile(root + QStringLiteral("/lib/systemd/system/") + kTemplate, "[Service]\nExecStart=/bin/true\n");
        QFile::copy(QStringLiteral(SL_TEST_FIXTURES_DIR "/cleanup/fake-runuser"), state + QStringLiteral("/fake-runuser"));

        // systemctl for both the user's manager and the system's, the units' state in files.
        writeFile(root + QStringLiteral("/bin/systemctl"), QStringLiteral(R"(#!/bin/sh
S='%1'
echo "$*" >> "$S/systemctl.calls"
scope=system
[ "$1" = --user ] && { scope=user; shift; }
[ "$1" = --no-ask-password ] && shift
verb="$1"; [ $# -gt 0 ] && shift
now=0; unit=
for a in "$@"; do
  case "$a" in --now) now=1 ;; -*) ;; *) unit="$a" ;; esac
done
case "$scope:$verb" in
system:show)
  echo LoadState=loaded
  if [ -f "$S/ext.active" ]; then echo ActiveState=active; else echo ActiveState=inactive; fi
  if [ -f "$S/ext.enabled" ]; then echo UnitFileState=enabled; else echo UnitFileState=disabled; fi ;;
system:is-enabled) [ -f "$S/ext.enabled" ] || exit 1 ;;
system:enable) touch "$S/ext.enabled"; [ $now = 1 ] && touch "$S/ext.active" ;;
system:disable) rm -f "$S/ext.enabled"; [ $now = 1 ] && rm -f "$S/ext.active" ;;
system:start|system:restart) touch "$S/ext.active" ;;
system:stop) rm -f "$S/ext.active" ;;
system:list-units)
  if [ -f "$S/ext.enabled" ] || [ -f "$S/ext.active" ]; then echo "%2 loaded active running Spendlark network extension"; fi ;;
user:is-enabled) [ -f "$S/$unit.enabled" ] || exit 1 ;;
user:is-active) if [ -f "$S/$unit.active" ]; then echo active; else echo inactive; exit 3; fi ;;
user:enable) touch "$S/$unit.enabled"; [ $now = 1 ] && touch "$S/$unit.active" ;;
user:disable) rm -f "$S/$unit.enabled"; [ $now = 1 ] && rm -f "$S/$unit.active" ;;
user:start|user:restart) touch "$S/$unit.active" ;;
user:stop) rm -f "$S/$unit.active" ;;
user:show-environment) cat "$S/environment" 2>/dev/null ;;
user:set-environment|user:unset-environment)
  touch "$S/environment"
  for a in "$@"; do
    key="${a%%=*}"
    grep -v "^$key=" "$S/environment" > "$S/environment.next"; mv "$S/environment.next" "$S/environment"
    [ "$verb" = set-environment ] && printf '%s\n' "$a" >> "$S/environment"
  done ;;
esac
exit 0
)")
                                                              .arg(state, kInstance)
                                                              .toUtf8(),
                  true);
        for (const char* tool : {"nft", "update-ca-certificates", "getent", "groupadd"})
            writeFile(root + QStringLiteral("/bin/") + QLatin1String(tool),
                      QStringLiteral("#!/bin/sh\necho \"%1 $*\" >> '%2/tools.calls'\nexit 0\n").arg(QLatin1String(tool), state).toUtf8(), true);
        writeFile(root + QStringLiteral("/bin/dpkg"), "#!/bin/sh\necho \"dpkg-query: no path found matching pattern $2\" >&2\nexit 1\n", true);
        // The uninstall helper runs the extension's helper with a clean environment: this one
        // puts it back on the temporary root.
        writeFile(root + QStringLiteral("/bin/spendlark-extension-admin"),
                  QStringLiteral("#!/bin/sh\nexport SPENDLARK_EXTENSION_ADMIN_ROOT='%1'\nexec '%2/spendlark-extension-admin' \"$@\"\n")
                      .arg(root, libexec())
                      .toUtf8(),
                  true);
        // pkexec as an administrator who always says yes, for the calling user, on the root.
        writeFile(state + QStringLiteral("/pkexec"),
                  QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1/pkexec.calls'\nexport PKEXEC_UID=\"$(id -u)\" "
                                 "SPENDLARK_EXTENSION_ADMIN_ROOT='%2'\nexec \"$@\"\n")
                      .arg(state, root)
                      .toUtf8(),
                  true);
    }

    QProcessEnvironment environment() const
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SPENDLARK_SYSTEMCTL"), root + QStringLiteral("/bin/systemctl"));
        env.insert(QStringLiteral("SPENDLARK_SYSTEMD_USER_DIR"), root + QStringLiteral("/etc/systemd/user"));
        env.insert(QStringLiteral("SPENDLARK_MANAGED_PROXY_DIR"), root + QStringLiteral("/etc/spendlark/proxy.d"));
        env.insert(QStringLiteral("SPENDLARK_POLICY_FILE"), root + QStringLiteral("/etc/spendlark/managed.json"));
        env.insert(QStringLiteral("SPENDLARK_PKEXEC"), state + QStringLiteral("/pkexec"));
        env.insert(QStringLiteral("SPENDLARK_UNINSTALL_ADMIN"), libexec() + QStringLiteral("/spendlark-uninstall-admin"));
        env.insert(QStringLiteral("SPENDLARK_UNINSTALL_ADMIN_ROOT"), root);
        env.insert(QStringLiteral("SPENDLARK_DPKG"), root + QStringLiteral("/bin/dpkg"));
        env.insert(QStringLiteral("SPENDLARK_RUNUSER"), state + QStringLiteral("/fake-runuser"));
        env.insert(QStringLiteral("SPENDLARK_CONSOLE_USER"), QStringLiteral("501:member:") + home);
        env.remove(QStringLiteral("SUDO_UID"));
        return env;
    }

    bool exists(const QString& name) const { return QFile::exists(state + u'/' + name); }

    // secret-tool's search of every item with these attributes, unlocked, as text.
    static QString secretSearch(const QStringList& attributes)
    {
        QProcess p;
        p.start(QStringLiteral("secret-tool"), QStringList {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--unlock")}
                                                   + attributes);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    }
    static QString ownItems() { return secretSearch({QStringLiteral("xdg:schema"), QStringLiteral("com.spendlark.GenericPassword")}); }

    QString nssListing(const QString& database = {}) const
    {
        const ToolRun r = run(QStringLiteral("certutil"), {QStringLiteral("-L"), QStringLiteral("-d"), database.isEmpty() ? nssDatabase() : database},
                          QProcessEnvironment::systemEnvironment(), 30000);
        return QString::fromUtf8(r.out);
    }

    // What the user had before the installation: their own Claude Code settings, a tree outside
    // every place of ours, another application's keyring item and another authority in their
    // NSS database.
    void userThings() const
    {
        writeFile(home + QStringLiteral("/.claude/settings.json"), kUserSettings);
        writeFile(home + QStringLiteral("/outside/canary.txt"), "keep");
        QProcess store;
        store.start(QStringLiteral("secret-tool"), {QStringLiteral("store"), QStringLiteral("--label=Other"), QStringLiteral("service"),
                                                    QStringLiteral("org.example.other"), QStringLiteral("account"), QStringLiteral("me")});
        store.write("other-secret");
        store.closeWriteChannel();
        ASSERT_TRUE(store.waitForFinished(30000));
        ASSERT_EQ(store.exitCode(), 0) << store.readAllStandardError().constData();

        QDir().mkpath(home + QStringLiteral("/.pki/nssdb"));
        const auto env = QProcessEnvironment::systemEnvironment();
        ASSERT_EQ(run(QStringLiteral("certutil"), {QStringLiteral("-N"), QStringLiteral("-d"), nssDatabase(), QStringLiteral("--empty-password")}, env)
                      .exitCode,
                  0);
        const QString key = state + QStringLiteral("/other.key"), cert = state + QStringLiteral("/other.pem");
        ASSERT_EQ(run(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                                                  QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-nodes"),
                                                  QStringLiteral("-keyout"), key, QStringLiteral("-subj"), QStringLiteral("/CN=Other Root CA"),
                                                  QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-out"), cert},
                      env)
                      .exitCode,
                  0);
        ASSERT_EQ(run(QStringLiteral("certutil"), {QStringLiteral("-A"), QStringLiteral("-d"), nssDatabase(), QStringLiteral("-n"),
                                                   QStringLiteral("Other Root CA"), QStringLiteral("-t"), QStringLiteral("C,,"), QStringLiteral("-i"), cert},
                      env)
                      .exitCode,
                  0);

        // A Firefox profile with a database of its own, which the installation trusts the CA in.
        writeFile(home + QStringLiteral("/.mozilla/firefox/profiles.ini"),
                  "[Profile0]\nName=default-release\nIsRelative=1\nPath=abcd1234.default-release\nDefault=1\n");
        QDir().mkpath(firefoxDatabase().mid(4));
        ASSERT_EQ(run(QStringLiteral("certutil"), {QStringLiteral("-N"), QStringLiteral("-d"), firefoxDatabase(), QStringLiteral("--empty-password")}, env)
                      .exitCode,
                  0);
        ASSERT_EQ(run(QStringLiteral("certutil"), {QStringLiteral("-A"), QStringLiteral("-d"), firefoxDatabase(), QStringLiteral("-n"),
                                                   QStringLiteral("Other Root CA"), QStringLiteral("-t"), QStringLiteral("C,,"), QStringLiteral("-i"), cert},
                      env)
                      .exitCode,
                  0);
    }

    QStringList everything() const
    {
        QStringList out;
        for (const QString& p : fileList(home))
            out << QStringLiteral("~") + p;
        for (const QString& p : fileList(root))
            out << QStringLiteral("/") + p;
        return out;
    }

    // The installation through the program's own run modes, then a start that runs until the
    // monitor is healthy.
    void install() const
    {
        const auto env = environment();
        ToolRun r = run(program(), {QStringLiteral("--register-certificate")}, env);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        r = run(program(), {QStringLiteral("--install-launch-services")}, env);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        ASSERT_TRUE(QFile::exists(root + QStringLiteral("/etc/systemd/user/com.spendlark.Proxy.agent.service")));
        r = run(program(), {QStringLiteral("--activate-ne")}, env);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        ASSERT_TRUE(exists(QStringLiteral("ext.enabled")));
        ASSERT_TRUE(QFileInfo(root + QStringLiteral("/etc/systemd/system/") + kInstance + QStringLiteral(".d")).isDir());

        // Launch at login, as the settings page turns it on.
        ASSERT_TRUE(LaunchAtLoginManager(QString(), program()).setEnabled(true));
        {
            QSettings group(groupFile(), QSettings::IniFormat);
            group.setValue(QStringLiteral("monitorPort"), freePort());
        }
        QProcess app;
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(program(), {});
        ASSERT_TRUE(app.waitForStarted());
        const bool healthy = waitUntil(
            [&] {
                QSettings group(groupFile(), QSettings::IniFormat);
                return group.value(QStringLiteral("monitorHealthy")).toString() == QLatin1String("true");
            },
            std::chrono::seconds(60));
        ::kill(pid_t(app.processId()), SIGTERM);
        ASSERT_TRUE(app.waitForFinished(30000));
        ASSERT_TRUE(healthy) << "the monitor never became healthy";
    }

    // Everything the installation made is there before the removal.
    void expectInstalled() const
    {
        EXPECT_TRUE(QFile::exists(home + QStringLiteral("/.local/share/Spendlark/certs/sl-monitor-ca-cert.pem")));
        EXPECT_TRUE(ownItems().contains(QLatin1String("ca-private-key"))) << ownItems().toStdString();
        EXPECT_TRUE(nssListing().contains(QLatin1String("Spendlark"))) << nssListing().toStdString();
        EXPECT_TRUE(nssListing(firefoxDatabase()).contains(QLatin1String("Spendlark"))) << nssListing(firefoxDatabase()).toStdString();
        EXPECT_TRUE(QFile::exists(home + QStringLiteral("/.config/Spendlark/proxy.d")));
        EXPECT_TRUE(exists(QStringLiteral("ext.enabled")));
        EXPECT_TRUE(QFile::exists(home + QStringLiteral("/.config/autostart/com.spendlark.Proxy.desktop")));
    }

    // The sandbox laid out with the user's own things, its file list then, and the installation.
    void setUp(QStringList* before) const
    {
        layOut();
        ASSERT_NO_FATAL_FAILURE(userThings());
        *before = everything();
        ASSERT_NO_FATAL_FAILURE(install());
        expectInstalled();
    }

    // Everything is as before, and the user's own things are untouched.
    void expectRemoved(const QStringList& before) const
    {
        QStringList after = everything();
        // Empty autostart and environment.d folders are the desktop's, shared by every program.
        for (const char* shared : {"~/.config/autostart", "~/.config/environment.d"})
            if (QDir(home + QString::fromLatin1(shared).mid(1)).isEmpty())
                after.removeAll(QLatin1String(shared));
        QStringList left, lost;
        for (const QString& p : after)
            if (!before.contains(p))
                left << p;
        for (const QString& p : before)
            if (!after.contains(p))
                lost << p;
        EXPECT_EQ(left.join(u'\n').toStdString(), "") << "left behind";
        EXPECT_EQ(lost.join(u'\n').toStdString(), "") << "removed though not ours";
        EXPECT_EQ(ownItems().trimmed(), QString());
        EXPECT_TRUE(secretSearch({QStringLiteral("service"), QStringLiteral("org.example.other")}).contains(QLatin1String("other-secret")));
        const QString nss = nssListing();
        EXPECT_TRUE(nss.contains(QRegularExpression(QStringLiteral("Other Root CA\\s+C,,")))) << nss.toStdString();
        EXPECT_FALSE(nss.contains(QLatin1String("Spendlark"))) << nss.toStdString();
        // Firefox no longer trusts the CA either; its own entries stay.
        const QString firefox = nssListing(firefoxDatabase());
        EXPECT_TRUE(firefox.contains(QRegularExpression(QStringLiteral("Other Root CA\\s+C,,")))) << firefox.toStdString();
        EXPECT_FALSE(firefox.contains(QLatin1String("Spendlark"))) << firefox.toStdString();
        EXPECT_EQ(QJsonDocument::fromJson(readFile(home + QStringLiteral("/.claude/settings.json"))), QJsonDocument::fromJson(kUserSettings));
        EXPECT_EQ(readFile(home + QStringLiteral("/outside/canary.txt")), "keep");
        EXPECT_FALSE(exists(QStringLiteral("ext.enabled")) || exists(QStringLiteral("ext.active")));
        EXPECT_FALSE(exists(QStringLiteral("com.spendlark.Proxy.agent.service.active")));
        EXPECT_EQ(readFile(state + QStringLiteral("/environment")).trimmed(), QByteArray());
    }
};

// Outside: runs this test again in a private session with a sandbox HOME. True when inside.
bool insideSandbox(const char* testName)
{
    if (!qEnvironmentVariableIsEmpty(kInside))
        return true;
    QTemporaryDir base;
    const QString home = base.path() + QStringLiteral("/home");
    for (const char* dir : {"/.config", "/.cache", "/.local/share/keyrings"})
        QDir().mkpath(home + QLatin1String(dir));
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QLatin1String(kInside), base.path());
    const ToolRun r = run(QStringLiteral(SL_TEST_FIXTURES_DIR "/cleanup/private-session"),
                      {QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=FullUninstall.") + QLatin1String(testName)}, env,
                      280000);
    EXPECT_EQ(r.exitCode, 0) << r.out.constData() << r.err.constData();
    return false;
}

} // namespace

TEST(FullUninstall, TheWindowLeavesTheSandboxAsBeforeTheInstallation)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << kNeedsRoot;
    if (!insideSandbox("TheWindowLeavesTheSandboxAsBeforeTheInstallation"))
        return;
    const Installation s {qEnvironmentVariable(kInside)};
    QStringList before;
    ASSERT_NO_FATAL_FAILURE(s.setUp(&before));

    const ToolRun r = run(s.prefix + QStringLiteral("/bin/sl-uninstall-window-driver"), {}, s.environment());
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QStringList lines = QString::fromUtf8(r.out).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 14) << r.out.constData();
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QLatin1String(": failed("))) << line.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Deactivate network extension: success"))) << r.out.constData();
    s.expectRemoved(before);
}

TEST(FullUninstall, TheSilentUninstallLeavesTheSandboxAsBeforeTheInstallation)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << kNeedsRoot;
    if (!insideSandbox("TheSilentUninstallLeavesTheSandboxAsBeforeTheInstallation"))
        return;
    const Installation s {qEnvironmentVariable(kInside)};
    QStringList before;
    ASSERT_NO_FATAL_FAILURE(s.setUp(&before));

    // The CA file is gone already (the user removed the data folder): the CA is still found
    // and taken out of the NSS database and the Firefox profile.
    ASSERT_TRUE(QFile::remove(s.home + QStringLiteral("/.local/share/Spendlark/certs/sl-monitor-ca-cert.pem")));
    const ToolRun r = run(s.program(), {QStringLiteral("--uninstall"), QStringLiteral("--silent")}, s.environment());
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    QStringList lines;
    for (const QString& line : QString::fromUtf8(r.err).split(u'\n', Qt::SkipEmptyParts))
        if (line.startsWith(u'['))
            lines << line;
    EXPECT_EQ(lines.size(), 14) << r.err.constData();
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QLatin1String("[FAILED"))) << line.toStdString();
    EXPECT_EQ(lines.value(0), QStringLiteral("[ok] Deactivate network extension"));
    s.expectRemoved(before);
}
