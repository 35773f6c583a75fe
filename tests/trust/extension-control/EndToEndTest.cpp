// The manager drives the real extension inside a private network namespace: activation runs the
// extension as its unit would, the poll sees it running and counting, a TLS client to an AI
// address is relayed through the monitor, the pause lets the next one straight through, and
// deactivation stops it and leaves no redirect table behind.
//
// The test runs itself again under "unshare --net --mount", so the whole process (the manager,
// the extension it starts and the clients) lives in the namespace.
#include "ExtensionControlFakes.h"
#include "ExtensionFakes.h"
#include "IniPreferenceStore.h"
#include "NftRules.h"

#include <QProcess>
#include <QStandardPaths>

#include <qcoro/qcorotimer.h>

#include <csignal>
#include <fstream>

#include <grp.h>
#include <sys/mount.h>
#include <sys/wait.h>

namespace {

constexpr const char* kHost = "api.e2e.test";
constexpr const char* kOriginAddress = "203.0.113.7";
constexpr unsigned kBypassGid = 4243;
constexpr const char* kInside = "SL_EXTENSION_CONTROL_E2E_INSIDE";

using State = NetworkExtensionManager::ExtensionState;

// The instance and the privileged step in one: activation enables the instance and starts the
// real extension (in a group of its own, with --uid); deactivation stops and
// disables it. The extension's stop removes its table.
class NamespaceInstance final : public ExtensionUnitControl, public SystemExtensionRequesting
{
public:
    explicit NamespaceInstance(QString configHome)
        : m_configHome(std::move(configHome))
    {
    }
    ~NamespaceInstance() override { stop(); }

    ExtensionUnitState state() override
    {
        reap();
        return {true, m_enabled, m_pid > 0 ? QStringLiteral("active") : QStringLiteral("inactive")};
    }
    void start() override
    {
        reap();
        if (m_pid > 0)
            return;
        const QByteArray xdg = "XDG_CONFIG_HOME=" + QFile::encodeName(m_configHome);
        const QByteArray gid = QByteArray::number(kBypassGid);
        const QByteArray log = QFile::encodeName(m_configHome) + "/extension.log";
        char* const argv[] = {const_cast<char*>(SL_NETWORK_EXTENSION), const_cast<char*>("--uid"), const_cast<char*>("0"),
                              const_cast<char*>("--bypass-group"), const_cast<char*>(gid.constData()), const_cast<char*>("--workers"),
                              const_cast<char*>("2"), nullptr};
        char* const envp[] = {const_cast<char*>(xdg.constData()), const_cast<char*>("PATH=/usr/sbin:/usr/bin:/sbin:/bin"), nullptr};
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int fd = ::open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
            ::setgroups(0, nullptr);
            if (::setgid(kBypassGid) != 0)
                ::_exit(126);
            ::execve(SL_NETWORK_EXTENSION, argv, envp);
            ::_exit(127);
        }
        m_pid = pid;
    }
    void stop() override
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        for (int i = 0; i < 500 && ::waitpid(m_pid, nullptr, WNOHANG) != m_pid; ++i)
            ::usleep(10000);
        if (::waitpid(m_pid, nullptr, WNOHANG) == 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
    }

    void submit(SysExtRequestOperation operation, SystemExtensionRequestDelegate* delegate, QObject* context) override
    {
        if (operation == SysExtRequestOperation::activate) {
            m_enabled = true;
            stop();
            start();
        } else {
            stop();
            m_enabled = false;
        }
        const QPointer<QObject> guard(context);
        MainThread::post([guard, delegate] {
            if (guard)
                delegate->requestDidFinish(SystemExtensionRequestDelegate::completed);
        });
    }

private:
    void reap()
    {
        if (m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == m_pid)
            m_pid = -1;
    }

    QString m_configHome;
    bool m_enabled = false;
    pid_t m_pid = -1;
};

// Sets up the namespace's loopback, the origin's address and its name. Empty when it worked.
QString prepareNamespace(const QString& dir)
{
    const QString hosts = dir + QStringLiteral("/hosts");
    std::ofstream(hosts.toStdString()) << "127.0.0.1 localhost\n" << kOriginAddress << " " << kHost << "\n";
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount(QFile::encodeName(hosts).constData(), "/etc/hosts", nullptr, MS_BIND, nullptr) != 0)
        return QStringLiteral("cannot bind a hosts file in the namespace");
    const QString ip = QStandardPaths::findExecutable(QStringLiteral("ip"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                                          QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    if (ip.isEmpty() || QProcess::execute(ip, {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"), QStringLiteral("up")}) != 0
        || QProcess::execute(ip, {QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("%1/32").arg(QLatin1String(kOriginAddress)),
                                  QStringLiteral("dev"), QStringLiteral("lo")})
            != 0)
        return QStringLiteral("cannot configure the loopback interface in the namespace");
    return {};
}

TEST(ExtensionControlEndToEnd, ActivatesRelaysPausesAndDeactivatesTheRealExtension)
{
    if (qEnvironmentVariableIsEmpty(kInside)) {
        // Outside: run this test again in fresh network and mount namespaces.
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to create a network namespace and install nftables rules";
        if (slne::NftRuleInstaller::nftPath().empty())
            GTEST_SKIP() << "nft is not installed";
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            GTEST_SKIP() << "unshare is not installed";
        QProcess inner;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kInside), QStringLiteral("1"));
        inner.setProcessEnvironment(env);
        inner.setProcessChannelMode(QProcess::MergedChannels);
        inner.start(unshare, {QStringLiteral("--net"), QStringLiteral("--mount"), QCoreApplication::applicationFilePath(),
                              QStringLiteral("--gtest_filter=ExtensionControlEndToEnd.*")});
        ASSERT_TRUE(inner.waitForFinished(100000)) << "the run inside the namespace did not finish";
        const QByteArray output = inner.readAll();
        if (inner.exitCode() == 0 && output.contains("[  SKIPPED ]"))
            GTEST_SKIP() << output.toStdString();
        EXPECT_EQ(inner.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
        return;
    }

    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    if (const QString why = prepareNamespace(dir.path()); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const std::string d = dir.path().toStdString();
    const auto monitorTls = slne::fakes::makeTestCertificates(d, kHost, "monitor");
    const auto originTls = slne::fakes::makeTestCertificates(d, kHost, "origin");
    ASSERT_FALSE(monitorTls.caPem.empty() || originTls.caPem.empty()) << "openssl could not make test certificates";
    slne::fakes::FakeOrigin origin(slne::Endpoint {kOriginAddress, 443}, &originTls);
    slne::fakes::FakeMonitor monitor(slne::fakes::FakeMonitor::Mode::TerminateTls, &monitorTls);

    // The App Group store as the application leaves it for the extension: the monitor's port,
    // the intercepted names, and the monitor healthy.
    const QString configHome = dir.filePath(QStringLiteral("config"));
    QDir().mkpath(configHome + QStringLiteral("/Spendlark"));
    IniPreferenceStore group(configHome + QStringLiteral("/Spendlark/group.com.spendlark.Proxy.conf"));
    group.set(QStringLiteral("monitorPort"), int(monitor.port()));
    group.set(QStringLiteral("interceptedDomains"), QStringList {QLatin1String(kHost)});
    group.set(QStringLiteral("monitorHealthy"), true);
    group.sync();

    // The harness's folders, journal, board and monitor; the namespace's instance in both roles.
    ManagerHarness h;
    h.proxy.running = true; // the monitor runs and answers
    auto instance = std::make_shared<NamespaceInstance>(configHome);
    NetworkExtensionManager::Dependencies deps;
    deps.preferences = h.files;
    deps.unit = instance;
    deps.requests = instance;
    deps.appGroup = [&group]() -> PreferenceStore* { return &group; };
    deps.proxy = &h.proxy;
    deps.lifecycle = &h.lifecycle;
    deps.board = &h.board;
    deps.extensionBinaryPresent = [] { return true; };
    deps.sleep = [](std::chrono::milliseconds) -> QCoro::Task<void> { co_await QCoro::sleepFor(std::chrono::milliseconds(20)); };
    h.manager = std::make_unique<NetworkExtensionManager>(std::move(deps));
    auto& manager = *h.manager;

    awaitTask(manager.loadProviderManager(false));
    EXPECT_EQ(manager.state(), State::notInstalled);
    manager.activate();
    const auto pollShowsRunning = [&] {
        manager.refreshExtensionHealth();
        return manager.state() == State::active && manager.extensionRunning();
    };
    ASSERT_TRUE(waitUntil(pollShowsRunning, std::chrono::seconds(20))) << "state " << NetworkExtensionManager::rawValue(manager.state()).toStdString();
    ASSERT_TRUE(waitUntil([&] { return QFile(configHome + QStringLiteral("/extension.log")).size() > 0; }));
    QFile log(configHome + QStringLiteral("/extension.log"));
    ASSERT_TRUE(waitUntil([&] {
        log.open(QIODevice::ReadOnly);
        const bool applied = log.readAll().contains("NE network settings applied");
        log.close();
        return applied;
    }));

    const auto relayed = slne::fakes::tlsRequest(kHost, 443, monitorTls.caPem, std::chrono::milliseconds(5000));
    EXPECT_EQ(relayed.answer, "monitor:ping") << relayed.error;
    ASSERT_FALSE(monitor.requests().empty());
    EXPECT_EQ(monitor.requests().front().rfind("CONNECT api.e2e.test:443 HTTP/1.1\r\n", 0), 0u);
    ASSERT_TRUE(waitUntil([&] {
        manager.refreshExtensionHealth();
        return manager.extensionTotalFlows() >= 1 && manager.extensionMatchedFlows() >= 1;
    }));
    const qint64 totalBefore = manager.extensionTotalFlows();
    const qint64 passedBefore = manager.extensionPassedFlows();

    manager.setBypass(true);
    const auto direct = slne::fakes::tlsRequest(kHost, 443, originTls.caPem, std::chrono::milliseconds(5000));
    EXPECT_EQ(direct.answer, "origin:ping") << direct.error;
    EXPECT_TRUE(waitUntil([&] {
        manager.refreshExtensionHealth();
        return manager.extensionPassedFlows() > passedBefore && manager.extensionTotalFlows() > totalBefore;
    }));
    EXPECT_EQ(monitor.requests().size(), 1u);

    const auto deactivated = awaitTask(manager.deactivateAsync());
    EXPECT_TRUE(deactivated.ok());
    EXPECT_EQ(manager.state(), State::notInstalled);
    EXPECT_NE(QProcess::execute(QString::fromStdString(slne::NftRuleInstaller::nftPath()),
                                {QStringLiteral("list"), QStringLiteral("table"), QStringLiteral("inet"),
                                 QString::fromStdString(slne::nftTableName(0))}),
              0);
    manager.refreshExtensionHealth();
    EXPECT_FALSE(manager.extensionRunning());
}

} // namespace
