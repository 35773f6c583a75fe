#include "InfrastructureStatus.h"

#include "monitor/MonitorSandbox.h"

#include <gtest/gtest.h>

using Step = InfrastructureStatus::Step;
using State = InfrastructureStatus::State;

TEST(InfrastructureStatus, SummaryCountsTheBoardAndListsFailuresInStepOrder)
{
    MonitorLogCapture log;
    InfrastructureStatus board;
    EXPECT_TRUE(board.steps().isEmpty());
    EXPECT_FALSE(board.completedAt());

    // Written out of step order, and Proxy twice: only its last status stays.
    board.update(Step::proxy, State::inProgress, QStringLiteral("Starting proxy..."));
    board.update(Step::venv, State::ok, QStringLiteral("sl-monitor (no venv needed)"));
    board.update(Step::proxy, State::failed, QStringLiteral("Port 9090 not responding"));
    board.update(Step::certGenerate, State::ok, QStringLiteral("CA cert + key present"));
    board.update(Step::certTrust, State::failed, QStringLiteral("No CA cert to verify"));
    board.update(Step::database, State::ok, QStringLiteral("Database ready"));
    board.update(Step::shipper, State::ok, QStringLiteral("Delivery via sl-monitor (Go shipper)"));
    board.logSummary();

    ASSERT_TRUE(waitUntil([&] { return board.completedAt().has_value(); }));
    EXPECT_EQ(board.steps().size(), 6);
    EXPECT_EQ(board.status(Step::proxy)->state, State::failed);
    EXPECT_EQ(board.status(Step::proxy)->detail, QStringLiteral("Port 9090 not responding"));

    const QStringList lines = log.messages();
    EXPECT_TRUE(lines.contains(QStringLiteral("Init [...] Proxy: Starting proxy...")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Init [FAIL] Proxy: Port 9090 not responding")));
    const qsizetype summary = lines.indexOf(QStringLiteral("Init complete: 4/6 OK, 2 failed, 0 skipped"));
    ASSERT_GE(summary, 0) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.mid(summary + 1),
              (QStringList {QStringLiteral("Init FAILED — Cert Trust: No CA cert to verify"),
                            QStringLiteral("Init FAILED — Proxy: Port 9090 not responding")}));
}

TEST(InfrastructureStatus, StepsAreBuiltFromTheirExactLabelsOnly)
{
    EXPECT_EQ(InfrastructureStatus::stepFromRawValue(QStringLiteral("Database")), Step::database);
    EXPECT_EQ(InfrastructureStatus::stepFromRawValue(QStringLiteral("CA Bundle")), Step::certBundle);
    EXPECT_FALSE(InfrastructureStatus::stepFromRawValue(QStringLiteral("database")));
    EXPECT_FALSE(InfrastructureStatus::stepFromRawValue(QStringLiteral("certBundle")));
}
