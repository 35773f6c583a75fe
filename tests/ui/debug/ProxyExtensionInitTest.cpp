// The Proxy tab with the real ProxyManager and the fake monitor, the Extension tab over a real
// App Group file, and the Init tab's board and trust-store card through the trust seam.
#include "CertificateService.h"
#include "DebugInitStatusView.h"
#include "DebugNetworkExtensionView.h"
#include "DebugProxyView.h"
#include "DebugRow.h"
#include "DebugTestSupport.h"
#include "DebugWidgets.h"
#include "DesignTokens.h"
#include "HealthMonitoring.h"
#include "IniPreferenceStore.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "monitor/MonitorSandbox.h"
#include "trust/TestCA.h"

#include "../../trust/extension-control/ExtensionControlFakes.h"

#include <QLabel>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class FakeWatchdog : public HealthMonitoring
{
public:
    bool healthy = false;
    qint64 fails = 0;
    bool isHealthy() const override { return healthy; }
    bool isWatching() const override { return false; }
    qint64 failCount() const override { return fails; }
    void start() override {}
    void applyProbeResult(bool) override {}
    void publish(bool h, qint64 f)
    {
        healthy = h;
        fails = f;
        Q_EMIT healthAssigned(h);
        Q_EMIT failCountAssigned(f);
    }
};

QString rowValue(QWidget* root, const char* name) { return root->findChild<DebugRow*>(QLatin1String(name))->value(); }
QString indicator(QWidget* root, const char* name) { return root->findChild<DebugIndicatorRow*>(QLatin1String(name))->value(); }
SettingsButton* button(QWidget* root, const char* name) { return root->findChild<SettingsButton*>(QLatin1String(name)); }

struct ProxyFixture : ::testing::Test {
    MonitorSandbox sandbox;
    std::unique_ptr<ProxyManager> manager;
    FakeWatchdog watchdog;
    std::shared_ptr<ScriptedAlerts> alerts = std::make_shared<ScriptedAlerts>();
    std::shared_ptr<RecordingRevealer> revealer = std::make_shared<RecordingRevealer>();
    DebugServices services = testServices(alerts, revealer);
    DebugLogLines log;
    bool restartFlag = true;

    void start(const QString& control = {})
    {
        sandbox.installMonitor(control);
        auto env = sandbox.environment();
        env.readinessTimeout = 1;
        manager = std::make_unique<ProxyManager>(env);
        services.proxyManager = manager.get();
        services.watchdog = &watchdog;
        services.flag = [this](ConfigFlag f) { return f == ConfigFlag::debugProxyRestart && restartFlag; };
        try {
            manager->start();
        } catch (...) {
        }
    }
    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        if (manager)
            manager->stop();
    }
    void writeLog(const QByteArray& end)
    {
        QFile f(manager->proxyLogPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int i = 1; i <= 30; ++i)
            f.write("monitor line " + QByteArray::number(i) + end);
    }
    static QString expectedTail()
    {
        QStringList lines;
        for (int i = 11; i <= 30; ++i)
            lines << QStringLiteral("monitor line %1").arg(i);
        return lines.join('\n');
    }
};

TEST_F(ProxyFixture, ShowsTheRunningMonitorItsPortOwnershipAndTheLogTail)
{
    start();
    ASSERT_TRUE(manager->isRunning());
    for (const QByteArray end : {QByteArray("\n"), QByteArray("\r\n")}) {
        watchdog.publish(false, 0);
        writeLog(end);
        DebugProxyView view(services);
        view.show();
        EXPECT_EQ(view.findChild<DebugStatusLine*>(QStringLiteral("proxyStatus"))->text(), QStringLiteral("Running"));
        EXPECT_EQ(rowValue(&view, "pidRow"), QString::number(*manager->processIdentifier()));
        EXPECT_EQ(rowValue(&view, "portRow"), QString::number(sandbox.port));
        EXPECT_NE(rowValue(&view, "uptimeRow"), QStringLiteral("—"));
        ASSERT_TRUE(waitUntil([&] { return !view.model()->logTail().isEmpty(); }));
        EXPECT_EQ(indicator(&view, "ownsPortRow"), QStringLiteral("Yes (current build)"));
        EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("logTail"))->text(), expectedTail());
        // No trust variables in this sandbox: each reads "not set".
        const auto values = view.findChildren<QLabel*>(QStringLiteral("environmentValue"));
        ASSERT_FALSE(values.isEmpty());
        for (QLabel* value : values)
            EXPECT_EQ(value->text(), QStringLiteral("not set"));
        EXPECT_EQ(indicator(&view, "watchdogRow"), QStringLiteral("Unhealthy (fails: 0)"));
        watchdog.publish(true, 0);
        EXPECT_EQ(indicator(&view, "watchdogRow"), QStringLiteral("Healthy"));
        watchdog.publish(false, 3);
        EXPECT_EQ(indicator(&view, "watchdogRow"), QStringLiteral("Unhealthy (fails: 3)"));

        QTest::mouseClick(button(&view, "openLogButton"), Qt::LeftButton);
        EXPECT_EQ(revealer->revealed.last(), manager->proxyLogPath());
    }
}

TEST_F(ProxyFixture, RestartGivesANewMonitorAndLogsIt)
{
    start();
    const qint32 before = *manager->processIdentifier();
    DebugProxyView view(services);
    view.show();
    auto* restart = button(&view, "restartButton");
    ASSERT_TRUE(restart->isVisible());
    QTest::mouseClick(restart, Qt::LeftButton);
    EXPECT_FALSE(restart->isEnabled());
    EXPECT_FALSE(button(&view, "refreshButton")->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !view.model()->isRestarting(); }, 20000));
    ASSERT_TRUE(manager->processIdentifier());
    EXPECT_NE(*manager->processIdentifier(), before);
    EXPECT_TRUE(alerts->shown.isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("[debug_proxy] manual restart done (port bound: 1)")));
    const QStringList journal = sandbox.journal();
    EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("restart")) && line.contains(QStringLiteral("manual-debug"));
    })) << journal.join(" | ").toStdString();
    ASSERT_TRUE(waitUntil([&] { return view.model()->proxyPID() == manager->processIdentifier(); }));
    EXPECT_EQ(rowValue(&view, "pidRow"), QString::number(*manager->processIdentifier()));

    restartFlag = false;
    DebugProxyView plain(services);
    plain.show();
    EXPECT_FALSE(button(&plain, "restartButton")->isVisible());
}

TEST_F(ProxyFixture, AMonitorThatNeverTakesThePortGivesTheFiveSecondAlert)
{
    start(QStringLiteral("accept-after 60"));
    DebugProxyView view(services);
    view.show();
    view.model()->restartProxy();
    ASSERT_TRUE(waitUntil([&] { return !alerts->shown.isEmpty(); }, 30000));
    EXPECT_EQ(alerts->shown[0].messageText, QStringLiteral("Restart failed"));
    EXPECT_EQ(alerts->shown[0].informativeText, QStringLiteral("Process restarted but did not bind the port within 5 seconds."));
    EXPECT_TRUE(log.contains(QStringLiteral("[debug_proxy] manual restart done (port bound: 0)")));
}

TEST(ExtensionTabTest, ShowsTheCountersAndTheSharedValuesOfARealAppGroupFile)
{
    QTemporaryDir dir;
    IniPreferenceStore group(dir.filePath(QStringLiteral("group.com.spendlark.Proxy.conf")));
    group.set(QStringLiteral("extensionRunning"), true);
    group.set(QStringLiteral("extensionTotalFlows"), 10);
    group.set(QStringLiteral("extensionMatchedFlows"), 1);
    group.set(QStringLiteral("extensionPassedFlows"), 9);
    ManagerHarness h;
    h.appGroup = &group;
    NetworkExtensionManager& manager = h.make();
    FakeWatchdog watchdog;
    auto alerts = std::make_shared<ScriptedAlerts>();
    auto revealer = std::make_shared<RecordingRevealer>();
    DebugServices services = testServices(alerts, revealer);
    services.extensionManager = &manager;
    services.watchdog = &watchdog;
    services.appGroup = [&]() -> PreferenceStore* { return &group; };

    DebugNetworkExtensionView view(services);
    view.show();
    EXPECT_EQ(rowValue(&view, "totalFlowsRow"), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(view.findChild<DebugBarRow*>(QStringLiteral("matchedBar"))->barWidth(), 10);
    EXPECT_EQ(view.findChild<DebugBarRow*>(QStringLiteral("passedBar"))->countText(), QStringLiteral("9"));
    EXPECT_EQ(indicator(&view, "processRow"), QStringLiteral("Running"));
    EXPECT_EQ(rowValue(&view, "uptimeRow"), QStringLiteral("--"));
    EXPECT_EQ(rowValue(&view, "lastFlowRow"), QStringLiteral("Never"));
    EXPECT_EQ(rowValue(&view, "bypassRow"), QStringLiteral("No"));
    EXPECT_EQ(indicator(&view, "monitorHealthRow"), QStringLiteral("Unhealthy"));
    auto domains = [&] {
        QStringList out;
        for (QLabel* l : view.findChildren<QLabel*>(QStringLiteral("domainLine")))
            out << l->text();
        return out;
    };
    EXPECT_EQ(domains(), QStringList{"Using defaults"});
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("logCommand"))->text(),
              QStringLiteral("journalctl -f -u com.spendlark.Proxy.network-extension@%1.service").arg(::getuid()));

    // Written by another process: read again at the manager's next publish.
    IniPreferenceStore other(dir.filePath(QStringLiteral("group.com.spendlark.Proxy.conf")));
    other.set(QStringLiteral("interceptedDomains"), QStringList{"api.anthropic.com", "api.openai.com"});
    other.set(QStringLiteral("monitorHealthy"), true);
    other.set(QStringLiteral("extensionTotalFlows"), 10000);
    other.sync();
    EXPECT_EQ(domains(), QStringList{"Using defaults"}) << "nothing is read between publishes";
    QTest::mouseClick(button(&view, "refreshButton"), Qt::LeftButton);
    EXPECT_EQ(domains(), (QStringList{"api.anthropic.com", "api.openai.com"}));
    EXPECT_EQ(indicator(&view, "monitorHealthRow"), QStringLiteral("Healthy"));
    EXPECT_DOUBLE_EQ(view.findChild<DebugBarRow*>(QStringLiteral("matchedBar"))->barWidth(), 2);
}

struct InitFixture : ::testing::Test {
    InfrastructureStatus board;
    std::shared_ptr<ScriptedAlerts> alerts = std::make_shared<ScriptedAlerts>();
    std::shared_ptr<RecordingRevealer> revealer = std::make_shared<RecordingRevealer>();
    DebugServices services = testServices(alerts, revealer);
    DebugLogLines log;
    std::atomic<int> presenceChecks{0};
    bool keychainFlag = false;

    void SetUp() override
    {
        services.board = &board;
        services.flag = [this](ConfigFlag f) { return f == ConfigFlag::debugSystemKeychainCert && keychainFlag; };
        services.systemTrust.isInSystemKeychain = [this] {
            ++presenceChecks;
            return false;
        };
    }
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }
};

TEST_F(InitFixture, TheBoardFromNothingToOneFailure)
{
    DebugInitStatusView view(services);
    view.show();
    auto* card = view.findChild<SettingsSectionCard*>(QStringLiteral("initCard"));
    EXPECT_EQ(cardSubtitle(card), QStringLiteral("Not started"));
    const auto details = view.findChildren<QLabel*>(QStringLiteral("stepDetail"));
    ASSERT_EQ(details.size(), 11);
    for (QLabel* d : details)
        EXPECT_EQ(d->text(), QStringLiteral("Pending"));
    for (QLabel* t : view.findChildren<QLabel*>(QStringLiteral("stepTime")))
        EXPECT_TRUE(t->text().isEmpty());
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("failuresCard"))->isVisible());
    // Both flags absent: neither maintenance card, and no trust-store query.
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("keychainCard"))->isVisible());
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("cleanupCard"))->isVisible());

    board.update(InfrastructureStatus::Step::database, InfrastructureStatus::State::failed, QStringLiteral("disk I/O error"));
    board.update(InfrastructureStatus::Step::envCleanup, InfrastructureStatus::State::ok, QStringLiteral("clean"));
    ASSERT_TRUE(waitUntil([&] { return board.steps().size() == 2; }));
    EXPECT_EQ(cardSubtitle(card), QStringLiteral("In progress..."));
    auto* failures = view.findChild<SettingsSectionCard*>(QStringLiteral("failuresCard"));
    EXPECT_TRUE(failures->isVisible());
    EXPECT_EQ(failures->findChild<QLabel*>(QStringLiteral("cardTitle"))->text(), QStringLiteral("Failures (1)"));
    const auto blocks = failures->findChildren<QWidget*>(QStringLiteral("failureBlock"));
    ASSERT_EQ(blocks.size(), 1);
    const auto texts = blocks[0]->findChildren<QLabel*>();
    EXPECT_EQ(texts[0]->text(), QStringLiteral("Database"));
    EXPECT_EQ(texts[1]->text(), QStringLiteral("disk I/O error"));
    EXPECT_EQ(details[6]->text(), QStringLiteral("disk I/O error"));
    EXPECT_EQ(static_cast<TokenLabel*>(details[6])->resolvedColor(), SystemColors::red());
    EXPECT_EQ(presenceChecks.load(), 0);
}

// The helper's pkexec is declined (126): the real certificate service turns it into its error.
class DecliningAdmin : public TrustAdminRunner
{
public:
    std::atomic<int> runs{0};
    ProcessRunResult run(const QStringList&, const std::optional<QByteArray>&, double) override
    {
        ++runs;
        return {126, {}, {}};
    }
};

TEST_F(InitFixture, ADeclinedAuthorizationAlertsThenChecksAgain)
{
    QTemporaryDir dir;
    auto admin = std::make_shared<DecliningAdmin>();
    CertificateService::Environment env;
    env.certDir = dir.filePath(QStringLiteral("certs"));
    env.systemCopyDir = dir.filePath(QStringLiteral("system"));
    env.systemBundle = dir.filePath(QStringLiteral("bundle.pem"));
    env.admin = admin;
    QDir().mkpath(env.systemCopyDir);
    CertificateService certs(env);
    {
        QFile copy(certs.systemCopyPath());
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(TestCert(TestCert::authority(QStringLiteral("Spendlark Proxy CA"))).certPEM());
    }
    services.systemTrust.unregisterCA = [&certs] { certs.unregisterFromSystemKeychain(); };
    services.systemTrust.isInSystemKeychain = [this, &certs] {
        ++presenceChecks;
        // Reads as registered, so Unregister is offered.
        return certs.environment().admin != nullptr;
    };
    keychainFlag = true;

    DebugInitStatusView view(services);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return view.model()->certInSystemKeychain(); }));
    EXPECT_EQ(presenceChecks.load(), 1);
    EXPECT_FALSE(button(&view, "registerButton")->isEnabled());
    auto* unregister = button(&view, "unregisterButton");
    ASSERT_TRUE(unregister->isEnabled());
    QTest::mouseClick(unregister, Qt::LeftButton);
    EXPECT_FALSE(unregister->isEnabled());
    EXPECT_FALSE(button(&view, "registerButton")->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !alerts->shown.isEmpty(); }));
    EXPECT_EQ(admin->runs.load(), 1);
    EXPECT_EQ(presenceChecks.load(), 2) << "a fresh presence check follows the failure";
    EXPECT_EQ(alerts->shown[0].messageText, QStringLiteral("System trust store"));
    EXPECT_TRUE(alerts->shown[0].informativeText.startsWith(
        QStringLiteral("System trust store operation failed: admin authorization was cancelled")))
        << alerts->shown[0].informativeText.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("[debug_init] system-keychain cert op error: ") + alerts->shown[0].informativeText));
    EXPECT_TRUE(unregister->isEnabled());
    alerts->pending.takeFirst()(QStringLiteral("OK"));
    EXPECT_FALSE(view.model()->certError());
}

} // namespace
