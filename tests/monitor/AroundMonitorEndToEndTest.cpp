#include "DBAdminClient.h"
#include "GatewayRewriteContextBridge.h"
#include "GatewayRewriteRulesStore.h"
#include "ShipperHealthClient.h"

#include "coro/AwaitTask.h"
#include "monitor/MonitorAPIBodies.h"
#include "monitor/MonitorSandbox.h"

#include "support/FileBytes.h"

#include <gtest/gtest.h>

namespace {

// Activates the rules as the settings page does; true when the monitor came up with them.
bool activate(ProxyManager& manager)
{
    bool done = false;
    std::exception_ptr error;
    manager.applyGatewayRewriteChange([&](std::exception_ptr e) {
        done = true;
        error = e;
    });
    EXPECT_TRUE(waitUntil([&] { return done; }, 20000));
    return done && !error;
}

} // namespace

// The real owner, bridge and store against the fake monitor: an activation that comes up
// ready hands the monitor the user's rules and clears the pending changes, and the clients
// read the monitor's API port.
TEST(AroundMonitorEndToEnd, ActivatedRulesReachTheMonitorAndItsAPIAnswers)
{
    MonitorSandbox s;
    s.installMonitor();
    GatewayRewriteContextBridge bridge(s.dataDir(), s.defaults);
    auto environment = s.environment();
    environment.rewriteContext = &bridge;
    ProxyManager manager(environment);
    GatewayRewriteRulesStore store({}, false, [&](const GatewayRewriteRuleSet& set) { bridge.writeUserRules(set); });

    GatewayRewriteRule rule;
    rule.match.host = QStringLiteral("api.example.com");
    rule.to.host = QStringLiteral("gateway.corp");
    store.save(rule);
    store.setEnabled(true);
    EXPECT_FALSE(bridge.hasPendingChanges());

    ASSERT_TRUE(activate(manager));
    EXPECT_EQ(s.defaults.string(GatewayRewriteContextBridge::snapshotKey), QString::fromUtf8(readFileBytes(bridge.userRulesPath())));
    EXPECT_EQ(readFileBytes(bridge.overridePath()), readFileBytes(bridge.userRulesPath()));
    EXPECT_FALSE(bridge.hasPendingChanges());

    store.setEnabled(false);
    EXPECT_TRUE(bridge.hasPendingChanges());
    ASSERT_TRUE(activate(manager));
    EXPECT_FALSE(bridge.hasPendingChanges());
    const auto runs = s.records();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_TRUE(runs[1].value(QStringLiteral("args")).toArray().contains(bridge.overridePath()));

    const QString api = QStringLiteral("http://127.0.0.1:%1").arg(s.apiPort);
    const auto health = awaitTask(ShipperHealthClient(QUrl(api + QStringLiteral("/shipper"))).fetch());
    ASSERT_TRUE(health.ok());
    EXPECT_EQ(*health.value, (ShipperHealth {3, 2, 1, 1765432100}));
    DBAdminClient admin {QUrl(api)};
    EXPECT_EQ(awaitTask(admin.deleteDelivered()).value, 42);
    const auto rows = awaitTask(admin.recent(10));
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.value->size(), 2);

    manager.stop();
}
