// Measures, in one run and against the fake monitor:
//   ownership the ownership check of the supervised monitor (PortOwnership's rule: the
//             port's sockets from sock_diag, then the monitor's descriptors or, for a
//             non-dumpable monitor, its attribution) against one run of `ss -ltnp` for the
//             same port (goal: a tenth of the ss run or less), once with a non-dumpable
//             monitor (the set-group-ID install) and once with a dumpable one; the watchdog's
//             whole probe (connect plus ownership) and the full survey a start makes of the
//             port are printed beside it;
//   restart   ProxyManager::restart() against a bare launch of the same fake, polled every
//             1 ms until it listens (goal: the baseline plus at most 300 ms).
// Prints the medians and the machine's load before and after. Usage:
//   bench_monitor [probe-rounds] [restart-rounds]
#include "InMemoryPreferenceStore.h"
#include "MonitorAuthority.h"
#include "MonitorWatchdog.h"
#include "PortListeners.h"
#include "PortOwnership.h"
#include "ProcessRunner.h"
#include "ProxyLifecycleLog.h"
#include "ProxyManager.h"
#include "GatewayRewriteContextBridge.h"
#include "SecretStore.h"
#include "support/FreePort.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Steady = std::chrono::steady_clock;

double ms(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

class BenchAuthority final : public MonitorAuthority
{
public:
    explicit BenchAuthority(QString dir) : m_dir(std::move(dir)) {}
    bool hasCertificate() const override { return true; }
    QString certDirectoryPath() const override { return m_dir; }
    QString caCertPemPath() const override { return m_dir + QStringLiteral("/sl-monitor-ca-cert.pem"); }
    QString combinedBundlePath() const override { return m_dir + QStringLiteral("/combined-ca-bundle.pem"); }
    QByteArray loadPrivateKeyPEM() override { return "-----BEGIN PRIVATE KEY-----\nbench\n-----END PRIVATE KEY-----\n"; }

private:
    QString m_dir;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    f.open(QIODevice::ReadOnly);
    return f.readAll().trimmed();
}

// The ownership check against `ss -ltnp` for the same port, alternating, with the manager's
// monitor running. False when a check fails.
bool measureOwnership(ProxyManager& manager, quint16 port, int rounds, const char* label)
{
    if (!manager.start()) {
        std::fprintf(stderr, "bench_monitor: the fake monitor did not come up\n");
        return false;
    }
    const qint32 pid = *manager.processIdentifier();
    std::vector<double> owned, probe, ss, survey;
    for (int i = 0; i < rounds; ++i) {
        auto t = Steady::now();
        const bool ok = ProxyManager::portHeldBy(port, pid);
        owned.push_back(ms(Steady::now() - t));
        t = Steady::now();
        const bool probed = MonitorWatchdog::tcpProbe(port, pid);
        probe.push_back(ms(Steady::now() - t));
        if (!ok || !probed) {
            std::fprintf(stderr, "bench_monitor: ownership check failed (%s)\n", label);
            return false;
        }
        if (i % 4 == 0) { // ss is far slower; a quarter of the rounds gives a steady median
            t = Steady::now();
            PortOwnership::survey(port, manager.apiPort());
            survey.push_back(ms(Steady::now() - t));
            t = Steady::now();
            ProcessRunner::runWithTimeout(QStringLiteral("/usr/bin/ss"),
                                          {QStringLiteral("-Hltnp"), QStringLiteral("sport = :%1").arg(port)}, 30);
            ss.push_back(ms(Steady::now() - t));
        }
    }
    manager.stop();
    const double o = median(owned), l = median(ss);
    std::printf("%s monitor:\n", label);
    std::printf("  ownership check: median %.3f ms over %zu rounds\n", o, owned.size());
    std::printf("  ss -ltnp sport = :P: median %.3f ms over %zu runs\n", l, ss.size());
    std::printf("    ownership / ss = %.3f (goal <= 0.100): %s\n", o / l, o <= l / 10 ? "met" : "NOT met");
    std::printf("  watchdog probe (connect + ownership): median %.3f ms\n", median(probe));
    std::printf("  full survey of the port (as a start makes it): median %.3f ms over %zu runs\n", median(survey), survey.size());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    const int probeRounds = argc > 1 ? std::atoi(argv[1]) : 200;
    const int restartRounds = argc > 2 ? std::atoi(argv[2]) : 30;

    QTemporaryDir root;
    const QString libexec = root.path() + QStringLiteral("/libexec/spendlark");
    const QString data = root.path() + QStringLiteral("/data");
    QDir().mkpath(libexec);
    QDir().mkpath(data);
    const QString monitor = libexec + QStringLiteral("/sl-monitor");
    QFile::copy(QStringLiteral(SL_FAKE_MONITOR), monitor);
    writeFile(monitor + QStringLiteral(".control"), "api-port 0\nnon-dumpable\n");

    const quint16 port = freePort();
    InMemoryPreferenceStore group, defaults;
    group.set(QStringLiteral("monitorPort"), port);
    InMemorySecretStore secrets;
    BenchAuthority authority(data + QStringLiteral("/certs"));
    GatewayRewriteContextBridge rewrite(data, defaults);
    ProxyLifecycleLog journal(data);
    ProxyManager::Environment e;
    e.appData = data;
    e.monitorDirs = {libexec};
    e.shareDir = root.path() + QStringLiteral("/share");
    e.apiPort = freePort();
    e.appGroup = [&group]() -> PreferenceStore* { return &group; };
    e.defaults = &defaults;
    e.secrets = &secrets;
    e.authority = &authority;
    e.rewriteContext = &rewrite;
    e.profileContextPath = data + QStringLiteral("/profile-context.json");
    e.lifecycle = &journal;
    ProxyManager manager(e);

    std::printf("load average before: %s (%d cores)\n", loadAverage().constData(), int(::sysconf(_SC_NPROCESSORS_ONLN)));
    // The installed monitor is non-dumpable; a development build's is not.
    if (!measureOwnership(manager, port, probeRounds, "non-dumpable"))
        return 1;
    writeFile(monitor + QStringLiteral(".control"), "api-port 0\n");
    if (!measureOwnership(manager, port, probeRounds, "dumpable"))
        return 1;

    // Restart through the manager.
    std::vector<double> restart;
    for (int i = 0; i < restartRounds; ++i) {
        const auto t = Steady::now();
        const bool ready = manager.restart(QStringLiteral("bench"));
        restart.push_back(ms(Steady::now() - t));
        if (!ready) {
            std::fprintf(stderr, "bench_monitor: restart not ready\n");
            return 1;
        }
    }
    manager.stop();

    // Baseline: a bare launch of the same fake, polled every 1 ms until it listens, then ended.
    std::vector<double> bare;
    const QByteArray path = QFile::encodeName(monitor);
    const QByteArray addr = QStringLiteral("127.0.0.1:%1").arg(port).toLatin1();
    for (int i = 0; i < restartRounds; ++i) {
        char* args[] = {const_cast<char*>(path.constData()), const_cast<char*>("-addr"), const_cast<char*>(addr.constData()), nullptr};
        const auto t = Steady::now();
        pid_t child = -1;
        if (::posix_spawn(&child, path.constData(), nullptr, nullptr, args, environ) != 0)
            return 1;
        while (!PortListeners::canConnect(port, std::chrono::milliseconds(100)))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        bare.push_back(ms(Steady::now() - t));
        ::kill(child, SIGTERM);
        ::waitpid(child, nullptr, 0);
    }

    const double r = median(restart), b = median(bare);
    std::printf("restart(): median %.1f ms over %zu rounds\n", r, restart.size());
    std::printf("bare launch polled every 1 ms: median %.1f ms over %zu rounds\n", b, bare.size());
    std::printf("  restart - baseline = %.1f ms (goal <= 300): %s\n", r - b, r - b <= 300 ? "met" : "NOT met");
    std::printf("load average after: %s\n", loadAverage().constData());
    return 0;
}
