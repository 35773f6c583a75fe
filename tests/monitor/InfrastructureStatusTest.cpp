#include "InfrastructureStatus.h"

#include "monitor/MonitorSandbox.h"

#include <gtest/gtest.h>

using Step = InfrastructureStatus::Step;
using State = InfrastructureStatus::State;

TEST(InfrastructureStatus, TheSummaryWaitsForEveryStepCountsThemAllAndListsFailuresInStepOrder)
{
    MonitorLogCapture log;
    InfrastructureStatus board;
    EXPECT_TRUE(board.steps().isEmpty());
    EXPECT_FALSE(board.completedAt());

    // Written out of step order, and Proxy twice: only its last status stays.
    board.update(Step::proxy, State::inProgress, QStringLiteral("Starting proxy..."));
    board.update(Step::envCleanup, State::ok, QStringLiteral("Nothing to clean up (no venv)"));
    board.update(Step::venv, State::ok, QStringLiteral("sl-monitor (no venv needed)"));
    board.update(Step::proxy, State::failed, QStringLiteral("Port 9090 not responding"));
    board.update(Step::certGenerate, State::ok, QStringLiteral("CA cert + key present"));
    board.update(Step::certInstall, State::skipped, QStringLiteral("No CA cert to install"));
    board.update(Step::certTrust, State::failed, QStringLiteral("No CA cert to verify"));
    board.update(Step::certBundle, State::skipped, QStringLiteral("No CA cert to bundle"));
    board.update(Step::database, State::ok, QStringLiteral("Database ready"));
    board.update(Step::shipper, State::ok, QStringLiteral("Delivery via sl-monitor (Go shipper)"));
    board.update(Step::aiInterception, State::skipped, QStringLiteral("Not checking — Network Extension disabled or monitor unhealthy"));
    board.update(Step::networkExtension, State::inProgress, QStringLiteral("Checking extension state..."));
    board.logSummary();

    // A step still under way: no summary yet.
    ASSERT_TRUE(waitUntil([&] { return board.steps().size() == 11; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(board.completedAt());
    EXPECT_FALSE(log.anyContains(QStringLiteral("Init complete")));

    board.update(Step::networkExtension, State::ok, QStringLiteral("Extension active"));
    ASSERT_TRUE(waitUntil([&] { return board.completedAt().has_value(); }));
    EXPECT_EQ(board.status(Step::proxy)->state, State::failed);
    EXPECT_EQ(board.status(Step::proxy)->detail, QStringLiteral("Port 9090 not responding"));

    const QStringList lines = log.messages();
    EXPECT_TRUE(lines.contains(QStringLiteral("Init [...] Proxy: Starting proxy...")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Init [FAIL] Proxy: Port 9090 not responding")));
    const qsizetype summary = lines.indexOf(QStringLiteral("Init complete: 6/11 OK, 2 failed, 3 skipped"));
    ASSERT_GE(summary, 0) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.mid(summary + 1),
              (QStringList {QStringLiteral("Init FAILED — Cert Trust: No CA cert to verify"),
                            QStringLiteral("Init FAILED — Proxy: Port 9090 not responding")}));

    // Written once: a later change of a step is no second summary.
    const QDateTime completed = *board.completedAt();
    board.update(Step::networkExtension, State::failed, QStringLiteral("Extension request failed"));
    ASSERT_TRUE(waitUntil([&] { return board.status(Step::networkExtension)->state == State::failed; }));
    EXPECT_EQ(board.completedAt(), completed);
    EXPECT_EQ(log.messages().filter(QStringLiteral("Init complete")).size(), 1);
}

TEST(InfrastructureStatus, StepsAreBuiltFromTheirExactLabelsOnly)
{
    EXPECT_EQ(InfrastructureStatus::stepFromRawValue(QStringLiteral("Database")), Step::database);
    EXPECT_EQ(InfrastructureStatus::stepFromRawValue(QStringLiteral("CA Bundle")), Step::certBundle);
    EXPECT_FALSE(InfrastructureStatus::stepFromRawValue(QStringLiteral("database")));
    EXPECT_FALSE(InfrastructureStatus::stepFromRawValue(QStringLiteral("certBundle")));
}
