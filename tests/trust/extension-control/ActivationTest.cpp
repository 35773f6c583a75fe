// Activation and deactivation through the request seam, the board texts that follow them, and
// how the privileged step's exits become answers.
#include "ExtensionControlFakes.h"

namespace {

using State = NetworkExtensionManager::ExtensionState;
using Board = InfrastructureStatus::State;

const QString kPrefix = QStringLiteral("NetworkExtensionManager: ");

// The extension step's board texts and states, in order.
struct BoardRecorder {
    QStringList details;
    QList<Board> states;
    explicit BoardRecorder(InfrastructureStatus& board)
    {
        QObject::connect(&board, &InfrastructureStatus::stepsChanged, &board, [this, &board] {
            if (const auto s = board.status(InfrastructureStatus::Step::networkExtension)) {
                if (!details.isEmpty() && details.last() == s->detail && states.last() == s->state)
                    return;
                details << s->detail;
                states << s->state;
            }
        });
    }
};

TEST(ExtensionActivation, CompletedActivationEnablesTheProxyAndReportsOnTheBoard)
{
    for (const bool monitorRunning : {true, false}) {
        SCOPED_TRACE(monitorRunning);
        ExtensionLog log;
        ManagerHarness h;
        h.unit->current = {true, true, QStringLiteral("inactive")};
        h.proxy.running = monitorRunning;
        BoardRecorder board(h.board);
        auto& m = h.make();
        m.activate();
        EXPECT_EQ(m.state(), State::activating);
        ASSERT_EQ(h.requests->submitted, QList<SysExtRequestOperation> {SysExtRequestOperation::activate});
        h.requests->finish(0);
        const QString last = monitorRunning ? QStringLiteral("Extension active") : QStringLiteral("Extension installed — waiting for proxy");
        ASSERT_TRUE(waitUntil([&] { return !board.details.isEmpty() && board.details.last() == last; }));
        EXPECT_EQ(board.details, (QStringList {QStringLiteral("Extension installed — enabling proxy"), last}));
        EXPECT_EQ(board.states, (QList<Board> {Board::inProgress, Board::ok}));
        EXPECT_EQ(m.state(), monitorRunning ? State::active : State::installed);
        EXPECT_TRUE(log.contains(kPrefix + QStringLiteral("Extension activated successfully")));
        EXPECT_EQ(h.appFiles().size(), 1);
    }
}

TEST(ExtensionActivation, EachAnswerSetsItsStateAndBoard)
{
    const struct {
        const char* name;
        std::function<void(FakeRequests&)> answer;
        State state;
        std::optional<Board> board;
        QString detail;
        QString logLine;
    } cases[] = {
        {"after reboot", [](FakeRequests& r) { r.finish(1); }, State::pendingApproval, Board::ok, QStringLiteral("Will complete after reboot"),
         kPrefix + QStringLiteral("Extension will activate after reboot")},
        {"unknown result", [](FakeRequests& r) { r.finish(2); }, State::activating, std::nullopt, {}, kPrefix + QStringLiteral("Unknown result: 2")},
        {"failure", [](FakeRequests& r) { r.fail(QStringLiteral("admin authorization was cancelled or denied"), 126); }, State::error, Board::failed,
         QStringLiteral("admin authorization was cancelled or denied"), kPrefix + QStringLiteral("Extension request failed")},
        {"approval", [](FakeRequests& r) { r.needsApproval(); }, State::pendingApproval, Board::inProgress,
         QStringLiteral("Waiting for administrator approval — no authentication agent is running"),
         kPrefix + QStringLiteral("Awaiting administrator approval — no authentication agent is running")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExtensionLog log;
        ManagerHarness h;
        auto& m = h.make();
        m.activate();
        c.answer(*h.requests);
        settle();
        EXPECT_EQ(m.state(), c.state);
        EXPECT_TRUE(log.contains(c.logLine));
        const auto step = h.boardStep();
        EXPECT_EQ(step.has_value(), c.board.has_value());
        if (step && c.board) {
            EXPECT_EQ(step->state, *c.board);
            EXPECT_EQ(step->detail, c.detail);
        }
    }
}

TEST(ExtensionActivation, TwoActivationsInARowLeaveTheSecondCompletionUntracked)
{
    ExtensionLog log;
    ManagerHarness h;
    auto& m = h.make();
    m.activate();
    m.activate();
    EXPECT_EQ(h.requests->submitted.size(), 2);
    h.requests->finish(0);
    h.requests->finish(0);
    ASSERT_TRUE(waitUntil([&] { return log.contains(kPrefix + QStringLiteral("completion with no tracked request")); }));
    EXPECT_EQ(log.count(kPrefix + QStringLiteral("Extension activated successfully")), 1);
    const auto line = log.line(kPrefix + QStringLiteral("completion with no tracked request"));
    EXPECT_EQ(line->kind, LogTapLine::Kind::Error);
    EXPECT_EQ(line->error, QStringLiteral("noTrackedRequest"));
    EXPECT_EQ(m.actionForReplacingExtension(), SystemExtensionRequestDelegate::ReplacementAction::replace);
}

TEST(ExtensionDeactivation, EveryWaitingCallerReturnsWithTheOutcome)
{
    {
        SCOPED_TRACE("two overlapping deactivations, completed");
        ManagerHarness h;
        auto& m = h.make();
        int returned = 0;
        QCoro::connect(m.deactivateAsync(), &m, [&] { ++returned; });
        QCoro::connect(m.deactivateAsync(), &m, [&] { ++returned; });
        EXPECT_EQ(m.state(), State::deactivating);
        h.requests->finish(0);
        ASSERT_TRUE(waitUntil([&] { return returned == 2; }));
        EXPECT_EQ(m.state(), State::notInstalled);
    }
    {
        SCOPED_TRACE("a failure reaches the caller unchanged");
        ManagerHarness h;
        auto& m = h.make();
        MainThread::post([&] { h.requests->fail(QStringLiteral("polkit: not authorized"), 1); });
        const auto result = awaitTask(m.deactivateAsync());
        const auto error = result.errorAs<SystemExtensionRequestError>();
        ASSERT_TRUE(error);
        EXPECT_STREQ(error->what(), "polkit: not authorized");
        EXPECT_EQ(m.state(), State::error);
    }
    {
        SCOPED_TRACE("no authentication agent: pkexec has ended, so the wait ends as refused");
        ManagerHarness h;
        auto& m = h.make();
        MainThread::post([&] { h.requests->needsApproval(); });
        const auto result = awaitTask(m.deactivateAsync());
        const auto error = result.errorAs<SystemExtensionRequestError>();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code(), -1) << "not the policy's refusal: the step never ran";
        h.requests->finish(0);
        settle();
        EXPECT_EQ(m.state(), State::pendingApproval) << "a late answer finds no tracked request";
    }
    {
        SCOPED_TRACE("after a reboot, and an unknown result, return normally");
        for (const qint64 result : {qint64(1), qint64(2)}) {
            ManagerHarness h;
            auto& m = h.make();
            MainThread::post([&] { h.requests->finish(result); });
            EXPECT_TRUE(awaitTask(m.deactivateAsync()).ok());
            EXPECT_EQ(m.state(), State::deactivating);
        }
    }
}

TEST(ExtensionRequests, ThePrivilegedStepsExitBecomesTheAnswer)
{
    using R = PkexecExtensionRequests;
    const auto completed = R::answerFor(0, {});
    EXPECT_EQ(completed.result, 0);
    const auto denied = R::answerFor(126, "Error executing command as another user: Request dismissed\n");
    ASSERT_TRUE(denied.failure);
    EXPECT_STREQ(denied.failure->what(), "admin authorization was cancelled or denied");
    EXPECT_TRUE(R::answerFor(127, "Error executing command as another user: No authentication agent found.\n").needsApproval);
    // The same from a program with no terminal: pkexec cannot make a text agent instead.
    EXPECT_TRUE(R::answerFor(127, "Error creating textual authentication agent: Error opening current controlling terminal for the "
                                  "process (`/dev/tty'): No such device or address (g-io-error-quark, 1)\n")
                    .needsApproval);
    const auto other127 = R::answerFor(127, "  spendlark-extension-admin: the unit template is missing\n");
    ASSERT_TRUE(other127.failure);
    EXPECT_STREQ(other127.failure->what(), "spendlark-extension-admin: the unit template is missing");
    const auto silent = R::answerFor(3, {});
    ASSERT_TRUE(silent.failure);
    EXPECT_EQ(silent.failure->code(), 3);
}

// The live requests run pkexec; here a script stands in for it and records its arguments.
TEST(ExtensionRequests, TheLiveRequestRunsPkexecOffTheMainThreadWithinItsLimit)
{
    QTemporaryDir dir;
    const QString pkexec = dir.filePath(QStringLiteral("pkexec"));
    const QString argsFile = dir.filePath(QStringLiteral("args"));
    QFile script(pkexec);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n[ \"$2\" = deactivate ] && exec sleep 30\nexit 0\n").arg(argsFile).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    struct Recorder : SystemExtensionRequestDelegate {
        std::optional<qint64> finished;
        std::optional<QString> failed;
        void requestDidFinish(qint64 r) override { finished = r; }
        void requestDidFail(const SystemExtensionRequestError& e) override { failed = QString::fromUtf8(e.what()); }
        void requestNeedsUserApproval() override {}
        ReplacementAction actionForReplacingExtension() override { return ReplacementAction::replace; }
    };
    QObject context;
    PkexecExtensionRequests requests({pkexec, QStringLiteral("/opt/spendlark/libexec/spendlark/spendlark-extension-admin"), 0.5, {}});

    Recorder activation;
    requests.submit(SysExtRequestOperation::activate, &activation, &context);
    ASSERT_TRUE(waitUntil([&] { return activation.finished.has_value(); }));
    EXPECT_EQ(*activation.finished, 0);
    QFile args(argsFile);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll(), "/opt/spendlark/libexec/spendlark/spendlark-extension-admin activate\n");

    Recorder deactivation;
    requests.submit(SysExtRequestOperation::deactivate, &deactivation, &context);
    ASSERT_TRUE(waitUntil([&] { return deactivation.failed.has_value(); }));
    EXPECT_TRUE(deactivation.failed->contains(QLatin1String("did not finish within"))) << deactivation.failed->toStdString();
}

} // namespace
