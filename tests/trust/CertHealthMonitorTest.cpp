#include "CertHealthMonitor.h"
#include "SessionEventMonitor.h"
#include "TrustLog.h"

#include "coro/AwaitTask.h"
#include "logging/LogTapCapture.h"
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

using TrustLogCapture = LogTapCapture<TrustLog>;
using Kind = CertRecoveryOutcome::Kind;

// A monitor whose probe answers `health`, whose actions record and may throw, whose capture
// restart answers `bootResult`, and whose notifications are collected.
struct HealthFixture {
    CertHealth health = CertHealth::healthy;
    int probes = 0;
    QStringList calls;
    std::function<void()> trustEffect; // runs inside installTrust
    bool bootResult = true;
    QList<CertHealthNotification> notices;
    std::unique_ptr<CertHealthMonitor> monitor;

    HealthFixture()
    {
        CertRecoveryActions a;
        a.provision = [this] {
            calls << QStringLiteral("provision");
            return CertificateService::CAProvisionResult::regenerated;
        };
        a.buildBundle = [this] { calls << QStringLiteral("bundle"); };
        a.installTrust = [this] {
            calls << QStringLiteral("trust");
            if (trustEffect)
                trustEffect();
        };
        a.unlockKeychain = [this] { calls << QStringLiteral("unlock"); };
        monitor = std::make_unique<CertHealthMonitor>(
            [this] {
                ++probes;
                return health;
            },
            a, [] { return std::int32_t(-25308); },
            [this] {
                calls << QStringLiteral("boot");
                return bootResult;
            },
            [this](CertHealthNotification n) { notices << n; });
    }

    CertRecoveryOutcome recover() { return *awaitTask(monitor->recover()).value; }
};

} // namespace

TEST(CertHealthMonitor, RefreshPublishesChangesLogsAndNotifiesOnlyWhenLeavingHealthy)
{
    HealthFixture f;
    EXPECT_EQ(f.monitor->health(), CertHealth::healthy);
    EXPECT_EQ(f.monitor->badgeState(), MenuBarBadgeState::none);
    TrustLogCapture log;

    f.health = CertHealth::untrusted;
    f.monitor->setLastOutcome(CertRecoveryOutcome::of(Kind::declined));
    f.monitor->refresh();
    EXPECT_EQ(f.monitor->health(), CertHealth::untrusted);
    EXPECT_FALSE(f.monitor->lastOutcome().has_value());
    EXPECT_EQ(f.monitor->badgeState(), MenuBarBadgeState::attention);
    EXPECT_EQ(log.messages(), QStringList {QStringLiteral("CertHealthMonitor: health is now untrusted")});
    EXPECT_EQ(f.notices, QList {CertHealthNotification::attention});

    f.monitor->refresh(); // same state: nothing
    EXPECT_EQ(log.messages().size(), 1);

    f.health = CertHealth::keyUnreadable; // not from healthy: no second notice
    f.monitor->refresh();
    EXPECT_EQ(f.notices.size(), 1);
    EXPECT_TRUE(log.contains(
        QStringLiteral("CertHealthMonitor: health is now keyUnreadable — CA key lookup returned -25308 errSecInteractionNotAllowed (keychain locked)")));
}

TEST(CertHealthMonitor, RecoveryOutcomes)
{
    struct Case {
        const char* name;
        CertHealth start;
        CertHealth afterwards;
        std::function<void()> trustEffect;
        bool boot;
        CertRecoveryOutcome expected;
        QStringList calls;
    };
    const QString restartText = QStringLiteral("Capture didn't start after setup. Restart Spendlark from the menu.");
    const QList<Case> cases {
        {"healthy: nothing to do", CertHealth::healthy, CertHealth::healthy, {}, true, CertRecoveryOutcome::of(Kind::notNeeded), {}},
        {"missing, repaired, capture back", CertHealth::missing, CertHealth::healthy, {}, true, CertRecoveryOutcome::of(Kind::recovered),
         {"provision", "bundle", "trust", "boot"}},
        {"repaired, capture did not start", CertHealth::missing, CertHealth::healthy, {}, false, CertRecoveryOutcome::failed(restartText),
         {"provision", "bundle", "trust", "boot"}},
        {"trust refused", CertHealth::untrusted, CertHealth::untrusted,
         [] { throw std::runtime_error("The operation was canceled by the user."); }, true, CertRecoveryOutcome::of(Kind::declined), {"trust"}},
        {"trust failed", CertHealth::untrusted, CertHealth::untrusted, [] { throw std::runtime_error("certutil: bad database"); }, true,
         CertRecoveryOutcome::failed(QStringLiteral("certutil: bad database")), {"trust"}},
        {"trust did not take", CertHealth::untrusted, CertHealth::untrusted, {}, true, CertRecoveryOutcome::stillUnhealthy(CertHealth::untrusted),
         {"trust"}},
        {"keyring unlocked", CertHealth::keyUnreadable, CertHealth::healthy, {}, true, CertRecoveryOutcome::of(Kind::recovered), {"unlock", "boot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HealthFixture f;
        f.health = c.start;
        f.monitor->refresh();
        f.notices.clear();
        f.health = c.afterwards;
        f.trustEffect = c.trustEffect;
        f.bootResult = c.boot;

        EXPECT_EQ(f.recover(), c.expected);
        EXPECT_EQ(f.monitor->lastOutcome(), std::optional(c.expected));
        EXPECT_FALSE(f.monitor->isRecovering());
        EXPECT_EQ(f.calls, c.calls);
        const bool recovered = c.expected.kind == Kind::recovered;
        EXPECT_EQ(f.notices, recovered ? QList {CertHealthNotification::recovered} : QList<CertHealthNotification> {});
        if (recovered) {
            EXPECT_EQ(f.monitor->badgeState(), MenuBarBadgeState::resolved);
        }
    }
}

TEST(CertHealthMonitor, ASecondRecoveryWhileOneRunsIsNotNeeded)
{
    HealthFixture f;
    f.health = CertHealth::untrusted;
    f.monitor->refresh();
    std::atomic<bool> release = false;
    f.trustEffect = [&release] {
        while (!release)
            QThread::msleep(5);
    };
    auto first = f.monitor->recover();
    ASSERT_TRUE(waitUntil([&] { return f.monitor->isRecovering(); }));
    EXPECT_EQ(f.recover(), CertRecoveryOutcome::of(Kind::notNeeded));
    f.health = CertHealth::healthy;
    release = true;
    EXPECT_EQ(*awaitTask(std::move(first)).value, CertRecoveryOutcome::of(Kind::recovered));
}

TEST(CertHealthMonitor, ASeenRecoveredOutcomeClearsAfterTheDelay)
{
    HealthFixture f;
    f.monitor->outcomeClearDelay = std::chrono::milliseconds(50);
    f.monitor->setLastOutcome(CertRecoveryOutcome::failed(QStringLiteral("x")));
    f.monitor->markOutcomeSeen(); // not recovered: nothing
    EXPECT_FALSE(f.monitor->outcomeSeen());

    f.health = CertHealth::missing;
    f.monitor->refresh();
    f.health = CertHealth::healthy;
    ASSERT_EQ(f.recover(), CertRecoveryOutcome::of(Kind::recovered));
    f.monitor->markOutcomeSeen();
    EXPECT_TRUE(f.monitor->outcomeSeen());
    EXPECT_EQ(f.monitor->badgeState(), MenuBarBadgeState::resolved);
    EXPECT_TRUE(waitUntil([&] { return f.monitor->badgeState() == MenuBarBadgeState::none; }));
    EXPECT_FALSE(f.monitor->lastOutcome().has_value());
}

TEST(CertHealthMonitor, ProbesAtStartOnTheTimerAndWhenTheMachineWakes)
{
    // A fake logind on the test session's bus, standing in for the system bus.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-login1"));
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.login1")));
    SessionEventMonitor events(QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
    HealthFixture f;
    f.monitor->refreshInterval = std::chrono::hours(1);
    f.monitor->start(&events);
    EXPECT_EQ(f.probes, 1);

    const auto emitSleep = [&bus](bool starting) {
        auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
                                                 QStringLiteral("PrepareForSleep"));
        signal << starting;
        bus.send(signal);
    };
    emitSleep(true); // going to sleep: no probe
    emitSleep(false);
    EXPECT_TRUE(waitUntil([&] { return f.probes == 2; }));
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(f.probes, 2);

    f.monitor->refreshInterval = std::chrono::milliseconds(20);
    f.monitor->start(&events);
    EXPECT_TRUE(waitUntil([&] { return f.probes >= 5; }));
    bus.unregisterService(QStringLiteral("org.freedesktop.login1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-login1"));
}
