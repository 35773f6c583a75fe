#include "ProcessRunner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString sh = QStringLiteral("/bin/sh");

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

ProcessRunError::Kind failureOf(const QStringList& args, double timeout, std::optional<QByteArray> input = std::nullopt)
{
    try {
        ProcessRunner::runWithTimeout(sh, args, timeout, input);
    } catch (const ProcessRunError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "expected a ProcessRunError";
    return ProcessRunError::Kind::launchFailed;
}

} // namespace

TEST(ProcessRunner, ReturnsExitStatusAndBothStreamsWithoutJudgingThem)
{
    const ProcessRunResult r = ProcessRunner::runWithTimeout(sh, {"-c", "echo out; echo err >&2; exit 1"}, 5);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.stdout, "out\n");
    EXPECT_EQ(r.stderr, "err\n");

    // Arguments reach the tool as they are, one each, with no shell in between.
    const ProcessRunResult args = ProcessRunner::runWithTimeout(sh, {"-c", "printf '%s|' \"$@\"", "sh", "a b", "$HOME", ";x"}, 5);
    EXPECT_EQ(args.stdout, "a b|$HOME|;x|");

    // A tool killed by a signal reports the signal number, as the process object does.
    EXPECT_EQ(ProcessRunner::runWithTimeout(sh, {"-c", "kill -9 $$"}, 5).exitCode, 9);
}

TEST(ProcessRunner, CapturesLargeOutputOnBothStreamsInFull)
{
    // 8 MiB on stdout while stderr also gets lines: neither pipe may stall the other.
    const ProcessRunResult r = ProcessRunner::runWithTimeout(
        sh, {"-c", "head -c 8388608 /dev/zero | tr '\\0' x; i=0; while [ $i -lt 2000 ]; do echo line$i >&2; i=$((i+1)); done"}, 30);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.stdout.size(), 8388608);
    EXPECT_EQ(r.stdout.count('x'), 8388608);
    EXPECT_TRUE(r.stderr.startsWith("line0\nline1\n"));
    EXPECT_TRUE(r.stderr.endsWith("line1999\n"));
}

TEST(ProcessRunner, FeedsStandardInputThenEndOfFile)
{
    EXPECT_EQ(ProcessRunner::runWithTimeout(sh, {"-c", "cat; echo done"}, 5, QByteArray("key material\n")).stdout,
              "key material\ndone\n");
    // Present and empty: the tool sees end of file at once.
    EXPECT_EQ(ProcessRunner::runWithTimeout(sh, {"-c", "wc -c"}, 5, QByteArray()).stdout.trimmed(), "0");
    // Input larger than a pipe buffer, echoed back while it is still being written.
    const QByteArray big(1 << 20, 'k');
    EXPECT_EQ(ProcessRunner::runWithTimeout(sh, {"-c", "cat"}, 10, big).stdout, big);
    // Input the tool never reads: the write failure is swallowed, the outcome is the tool's.
    const ProcessRunResult ignored = ProcessRunner::runWithTimeout(sh, {"-c", "exec 0<&-; echo ok"}, 5, big);
    EXPECT_EQ(ignored.exitCode, 0);
    EXPECT_EQ(ignored.stdout, "ok\n");
}

TEST(ProcessRunner, ACallerThatKeepsDefaultSigpipeSurvivesAToolThatDropsItsInput)
{
    // A host that never ignored SIGPIPE (the test main does): a forked child with the default.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        const QByteArray big(1 << 20, 'k');
        bool ok = true;
        for (int i = 0; i < 5 && ok; ++i) // the tool may close before or during the write
            ok = ProcessRunner::runWithTimeout(sh, {"-c", "exec 0<&-; exit 0"}, 5, big).exitCode == 0;
        sigset_t pending;
        sigpending(&pending);
        ::_exit(ok && !sigismember(&pending, SIGPIPE) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(ProcessRunner, ToolStartsWithDefaultSignalHandling)
{
    // We ignore SIGPIPE; the tool must not inherit that (a pipeline like yes | head relies on it).
    ASSERT_EQ(std::signal(SIGPIPE, SIG_IGN), SIG_IGN);
    EXPECT_EQ(ProcessRunner::runWithTimeout(sh, {"-c", "kill -PIPE $$; exit 0"}, 5).exitCode, SIGPIPE);
}

TEST(ProcessRunner, ToolInheritsNoDescriptorButItsThreeStreams)
{
    // A pipe some library opened without close-on-exec: a tool holding its write end would keep
    // that library's reader from ever seeing end of file.
    int leaked[2];
    ASSERT_EQ(::pipe(leaked), 0);
    const ProcessRunResult r = ProcessRunner::runWithTimeout(
        sh, {"-c", "[ -e /proc/self/fd/$1 ] && echo leaked; echo end", "sh", QString::number(leaked[1])}, 5);
    ::close(leaked[0]);
    ::close(leaked[1]);
    EXPECT_EQ(r.stdout, "end\n");
}

TEST(ProcessRunner, LaunchFailureCarriesThePlatformError)
{
    try {
        ProcessRunner::runWithTimeout("/nonexistent/tool", {}, 5);
        FAIL() << "expected launchFailed";
    } catch (const ProcessRunError& e) {
        EXPECT_EQ(e.kind(), ProcessRunError::Kind::launchFailed);
        EXPECT_EQ(e.errorNumber(), ENOENT);
    }
    try {
        QTemporaryDir dir;
        QFile script(dir.filePath("tool"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho hi\n"); // no execute bit
        script.close();
        ProcessRunner::runWithTimeout(script.fileName(), {}, 5);
        FAIL() << "expected launchFailed";
    } catch (const ProcessRunError& e) {
        EXPECT_EQ(e.kind(), ProcessRunError::Kind::launchFailed);
        EXPECT_EQ(e.errorNumber(), EACCES);
    }
}

TEST(ProcessRunner, TimeoutTerminatesAToolThatStopsWhenAsked)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(failureOf({"-c", "exec sleep 30"}, 0.3), ProcessRunError::Kind::timeout);
    const double took = secondsSince(start);
    EXPECT_GE(took, 0.3);
    EXPECT_LT(took, 0.3 + 0.5 + 0.2 + 0.5); // the whole sequence is bounded
}

TEST(ProcessRunner, TimeoutKillsAToolThatIgnoresTerminate)
{
    // The shell ignores SIGTERM and waits on its sleep: only SIGKILL ends it, after the
    // 0.5 s grace. Its sleep keeps the pipes open, so the reader wait runs out as well.
    QTemporaryDir dir;
    const QString pidFile = dir.filePath("pid");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(failureOf({"-c", "echo $$ > \"$1\"; trap \"\" TERM; sleep 30 & echo $! >> \"$1\"; wait; echo never", "sh", pidFile}, 0.3),
              ProcessRunError::Kind::timeout);
    const double took = secondsSince(start);
    EXPECT_GE(took, 0.3 + 0.5);
    EXPECT_LT(took, 0.3 + 0.5 + 0.2 + 0.5 + 0.5);

    QFile f(pidFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> pids = f.readAll().trimmed().split('\n');
    ASSERT_EQ(pids.size(), 2);
    ::kill(pids[1].toInt(), SIGKILL);
    // The tool itself was killed and reaped.
    EXPECT_EQ(::kill(pids[0].toInt(), 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(ProcessRunner, GrandchildHoldingThePipesDoesNotHangTheCaller)
{
    // The tool exits at once but leaves a background process holding its stdout.
    const auto start = std::chrono::steady_clock::now();
    const ProcessRunResult r = ProcessRunner::runWithTimeout(sh, {"-c", "sleep 30 & echo $!; exit 3"}, 1.0);
    const double took = secondsSince(start);
    EXPECT_EQ(r.exitCode, 3);
    const pid_t grandchild = r.stdout.trimmed().toInt();
    ASSERT_GT(grandchild, 0);
    ::kill(grandchild, SIGKILL);
    EXPECT_LT(took, 1.0 + 0.5 + 0.5);
}

TEST(ProcessRunner, RunsOffTheMainThreadWithoutAnEventLoop)
{
    ProcessRunResult result;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        result = ProcessRunner::runWithTimeout(sh, {"-c", "echo worker"}, 5);
    }));
    thread->start();
    ASSERT_TRUE(thread->wait(10000));
    EXPECT_EQ(result.stdout, "worker\n");
}
