// Times one health poll of the network extension's manager (sync, then the seven keys) against
// a bare QSettings read of the same seven keys from the same file, in the same run. Before each
// timed read the extension's own store code rewrites the counters, as it does after every flow,
// so both sides read a file that changed.
//
//   build/bench/bench_extension_control [iterations]      (default 2000)
//
// Goal: the poll within 1.5x of the bare read, and under 1 ms (it runs on the main thread
// every 3 s).
#include "ExtensionUnit.h"
#include "InfrastructureStatus.h"
#include "IniPreferenceStore.h"
#include "NetworkExtensionManager.h"
#include "ProxyConfiguration.h"
#include "ProxyLifecycleLog.h"
#include "ProxyManaging.h"
#include "SharedStore.h"
#include "SystemExtensionRequests.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* const kKeys[] = {"extensionRunning", "extensionTotalFlows", "extensionMatchedFlows", "extensionPassedFlows",
                             "extensionStartedAt", "extensionLastHeartbeat", "extensionLastFlowAt"};

struct IdleUnit final : ExtensionUnitControl {
    ExtensionUnitState state() override { return {true, true, QStringLiteral("active")}; }
    void start() override {}
    void stop() override {}
};
struct NoRequests final : SystemExtensionRequesting {
    void submit(SysExtRequestOperation, SystemExtensionRequestDelegate*, QObject*) override {}
};
struct IdleProxy final : ProxyManaging {
    bool isRunning() override { return true; }
    bool start() override { return true; }
    void stop() override {}
    bool waitForPort(double) override { return true; }
    void killOrphanedMonitor() override {}
    void setProxyEnvironment() override {}
    quint16 proxyPort() override { return 0; }
    bool verifyOwnership() override { return true; }
    void beginTermination() override {}
};

struct Figures {
    double median = 0, p95 = 0;
};
Figures figures(std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[us.size() * 95 / 100]};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int iterations = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("group.com.spendlark.Proxy.conf"));
    slne::IniSharedStore extension(QFile::encodeName(path).toStdString());
    // The application's own keys are in the file too.
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue(QStringLiteral("bypassEnabled"), false);
        s.setValue(QStringLiteral("monitorHealthy"), true);
        s.setValue(QStringLiteral("proxyPort"), 9090);
    }
    std::int64_t flows = 0;
    const auto extensionWrites = [&] {
        ++flows;
        extension.write({{"extensionRunning", true},
                         {"extensionStartedAt", 1.7e9},
                         {"extensionLastHeartbeat", 1.7e9},
                         {"extensionTotalFlows", flows},
                         {"extensionMatchedFlows", flows / 2},
                         {"extensionPassedFlows", flows - flows / 2},
                         {"extensionLastFlowAt", 1.7e9 + double(flows)}});
    };
    extensionWrites();

    IniPreferenceStore store(path);
    IdleProxy proxy;
    ProxyLifecycleLog lifecycle(dir.filePath(QStringLiteral("data")));
    InfrastructureStatus board;
    NetworkExtensionManager::Dependencies d;
    d.preferences = std::make_shared<ProxyConfigurationFiles>(dir.filePath(QStringLiteral("managed")), dir.filePath(QStringLiteral("app")));
    d.unit = std::make_shared<IdleUnit>();
    d.requests = std::make_shared<NoRequests>();
    d.appGroup = [&store]() -> PreferenceStore* { return &store; };
    d.proxy = &proxy;
    d.lifecycle = &lifecycle;
    d.board = &board;
    d.healthPollInterval = std::chrono::hours(1);
    NetworkExtensionManager manager(std::move(d));

    std::vector<double> poll, bare;
    qint64 sink = 0;
    for (int i = 0; i < iterations; ++i) {
        extensionWrites();
        QElapsedTimer t;
        t.start();
        manager.refreshExtensionHealth();
        poll.push_back(double(t.nsecsElapsed()) / 1000.0);
        sink += manager.extensionTotalFlows();

        extensionWrites();
        t.restart();
        {
            QSettings s(path, QSettings::IniFormat);
            for (const char* key : kKeys)
                sink += s.value(QLatin1String(key)).toLongLong();
        }
        bare.push_back(double(t.nsecsElapsed()) / 1000.0);
    }
    const Figures p = figures(poll);
    const Figures b = figures(bare);
    std::printf("health poll (sync + 7 keys): median %.1f us, p95 %.1f us\n", p.median, p.p95);
    std::printf("bare QSettings (7 keys):     median %.1f us, p95 %.1f us\n", b.median, b.p95);
    std::printf("ratio (median): %.2fx  goal <= 1.5x and < 1000 us  [%s]  (%d iterations, check %lld)\n", p.median / b.median,
                p.median <= 1.5 * b.median && p.median < 1000 ? "met" : "NOT met", iterations, static_cast<long long>(sink % 7));
    return 0;
}
