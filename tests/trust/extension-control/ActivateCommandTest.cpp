// "spendlark --activate-ne [--force]" run as the real program, with pkexec and systemctl
// replaced by scripts that keep the instance's state in files.
#include "ExtensionControlFakes.h"

#include <QProcess>

namespace {

// The scripts and their state: "enabled" and "active" files for the instance, "pkexec-VERB"
// files that say how the privileged step answers ("ok", "denied", "no-agent", "fail", "hang"),
// and the verbs pkexec was asked for in "pkexec-calls".
struct CommandHarness {
    QTemporaryDir root;

    CommandHarness()
    {
        QDir().mkpath(configHome() + QStringLiteral("/Spendlark/proxy.d"));
        QDir().mkpath(managedDir());
        script(QStringLiteral("systemctl"), QStringLiteral(R"(#!/bin/sh
S='%1'
for a; do unit="$a"; done
case "$1" in
show)
  echo LoadState=loaded
  if [ -f "$S/active" ]; then echo ActiveState=active; else echo ActiveState=inactive; fi
  if [ -f "$S/enabled" ]; then echo UnitFileState=enabled; else echo UnitFileState=disabled; fi ;;
--no-ask-password)
  case "$2" in start) touch "$S/active" ;; stop) rm -f "$S/active" ;; *) exit 1 ;; esac ;;
*) exit 1 ;;
esac
)")
                                              .arg(state()));
        script(QStringLiteral("pkexec"), QStringLiteral(R"(#!/bin/sh
S='%1'
verb="$2"
echo "$verb" >> "$S/pkexec-calls"
mode=ok
[ -f "$S/pkexec-$verb" ] && mode=$(cat "$S/pkexec-$verb")
case "$mode" in
ok)
  if [ "$verb" = activate ]; then touch "$S/enabled" "$S/active"; else rm -f "$S/enabled" "$S/active"; fi
  exit 0 ;;
denied) echo "Error executing command as another user: Not authorized" >&2; exit 126 ;;
no-agent) echo "Error executing command as another user: No authentication agent found." >&2; exit 127 ;;
fail) echo "spendlark-extension-admin: systemctl enable exited 1" >&2; exit 1 ;;
hang) exec sleep 4 ;;
esac
)")
                                           .arg(state()));
    }

    QString state() const { return root.path(); }
    QString configHome() const { return root.filePath(QStringLiteral("config")); }
    QString managedDir() const { return root.filePath(QStringLiteral("managed")); }
    QString appDir() const { return configHome() + QStringLiteral("/Spendlark/proxy.d"); }

    void script(const QString& name, const QString& text) const
    {
        QFile f(root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void set(const QString& name, const QByteArray& content = {}) const
    {
        QFile f(root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QStringList pkexecCalls() const
    {
        QFile f(root.filePath(QStringLiteral("pkexec-calls")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    struct Result {
        int exitCode = -1;
        QStringList lines;
        QByteArray out;
    };
    Result run(const QStringList& arguments, int deadlineMs = 0) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
        env.insert(QStringLiteral("SPENDLARK_MANAGED_PROXY_DIR"), managedDir());
        env.insert(QStringLiteral("SPENDLARK_SYSTEMCTL"), root.filePath(QStringLiteral("systemctl")));
        env.insert(QStringLiteral("SPENDLARK_PKEXEC"), root.filePath(QStringLiteral("pkexec")));
        if (deadlineMs)
            env.insert(QStringLiteral("SPENDLARK_ACTIVATE_NE_DEADLINE_MS"), QString::number(deadlineMs));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(SL_APP_BINARY), arguments);
        Result r;
        if (!p.waitForFinished(90000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        for (const QByteArray& line : p.readAllStandardError().split('\n'))
            if (line.startsWith("sl-ne: "))
                r.lines << QString::fromUtf8(line.mid(7));
        return r;
    }
};

const QString kSubmit = QStringLiteral("Submitting activation request");
const QString kActivated = QStringLiteral("Extension activated — enabling proxy");

TEST(ActivateNeCommand, ActivatesAFreshMachine)
{
    CommandHarness h;
    const auto r = h.run({QStringLiteral("--activate-ne")});
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_GE(r.lines.size(), 3) << r.lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.lines.mid(0, 2), (QStringList {kSubmit, kActivated}));
    EXPECT_TRUE(r.lines.last() == QStringLiteral("Extension active") || r.lines.last() == QStringLiteral("Proxy enabled — NE fully active"))
        << r.lines.last().toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(h.pkexecCalls(), QStringList {QStringLiteral("activate")});
    EXPECT_FALSE(QDir(h.appDir()).entryList({QStringLiteral("*.json")}).isEmpty());
}

TEST(ActivateNeCommand, AnActivatedExtensionWithItsProxyDisabledIsOnlyEnabled)
{
    CommandHarness h;
    h.set(QStringLiteral("enabled"));
    ManagerHarness::writeConfig(h.appDir(), QStringLiteral("spendlark-1.json"), ManagerHarness::ours(false));
    const auto r = h.run({QStringLiteral("--activate-ne")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.lines, (QStringList {QStringLiteral("Extension registered but proxy not enabled — enabling"), QStringLiteral("Proxy enabled")}));
    EXPECT_TRUE(h.pkexecCalls().isEmpty());
    EXPECT_TRUE(ManagerHarness::read(h.appDir() + QStringLiteral("/spendlark-1.json")).value(QStringLiteral("enabled")).toBool());
}

TEST(ActivateNeCommand, TheStepsRefusalsEndWithTheirStatus)
{
    const struct {
        const char* mode;
        QStringList arguments;
        int deadlineMs;
        QStringList lines;
        int exitCode;
    } cases[] = {
        {"no-agent", {QStringLiteral("--activate-ne")}, 0,
         {kSubmit, QStringLiteral("Waiting for administrator approval — no authentication agent is running")}, 2},
        {"denied", {QStringLiteral("--activate-ne")}, 0, {kSubmit, QStringLiteral("ERROR: activation failed")}, 1},
        {"hang", {QStringLiteral("--activate-ne")}, 1500, {kSubmit, QStringLiteral("Network Extension setup did not finish within 1 seconds")}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        CommandHarness h;
        h.set(QStringLiteral("pkexec-activate"), c.mode);
        const auto r = h.run(c.arguments, c.deadlineMs);
        EXPECT_EQ(r.lines, c.lines);
        EXPECT_EQ(r.exitCode, c.exitCode);
    }
}

TEST(ActivateNeCommand, ForceRemovesOurConfigurationsDeactivatesAndActivatesAgain)
{
    {
        SCOPED_TRACE("success");
        CommandHarness h;
        h.set(QStringLiteral("enabled"));
        h.set(QStringLiteral("active"));
        ManagerHarness::writeConfig(h.appDir(), QStringLiteral("spendlark-old.json"), ManagerHarness::ours(true));
        const auto r = h.run({QStringLiteral("--activate-ne"), QStringLiteral("--force")});
        EXPECT_EQ(r.exitCode, 0);
        ASSERT_GE(r.lines.size(), 5) << r.lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.lines.mid(0, 4), (QStringList {QStringLiteral("--force: deactivating existing extension"),
                                                   QStringLiteral("Deactivation complete — re-activating"), kSubmit, kActivated}));
        EXPECT_EQ(h.pkexecCalls(), (QStringList {QStringLiteral("deactivate"), QStringLiteral("activate")}));
        EXPECT_FALSE(QFile::exists(h.appDir() + QStringLiteral("/spendlark-old.json")));
    }
    {
        SCOPED_TRACE("the deactivation fails");
        CommandHarness h;
        h.set(QStringLiteral("enabled"));
        h.set(QStringLiteral("pkexec-deactivate"), "fail");
        const auto r = h.run({QStringLiteral("--activate-ne"), QStringLiteral("--force")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.lines, (QStringList {QStringLiteral("--force: deactivating existing extension"),
                                         QStringLiteral("ERROR: spendlark-extension-admin: systemctl enable exited 1")}));
        EXPECT_EQ(h.pkexecCalls(), QStringList {QStringLiteral("deactivate")});
    }
}

} // namespace
