#include "ToolRun.h"

#include "support/ProcessExists.h"
#include "support/WaitUntil.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/types.h>

using namespace std::chrono_literals;

namespace {

const std::vector<std::string> kEnvironment = {"PATH=/usr/bin:/bin"};

TEST(ToolRun, AToolThatWritesWithoutPauseIsStoppedAtItsLimitWithItsOutputCut)
{
    // Several writers, to keep the pipe full.
    const ToolRun::Result r = ToolRun::run({"/bin/sh", "-c", "yes & yes & yes & exec yes"}, {.limit = 300ms,
                                                                                          .environment = kEnvironment,
                                                                                          .output = ToolRun::Output::capture,
                                                                                          .outputLimit = 4096});
    EXPECT_EQ(r.outcome, ToolRun::Result::Outcome::timedOut);
    std::string kept;
    while (kept.size() < 4096)
        kept += "y\n";
    EXPECT_EQ(r.output, kept) << "only the first bytes up to the output limit are kept";
}

TEST(ToolRun, ATimeOutEndsWhatTheToolStartedToo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    for (const ToolRun::Output output : {ToolRun::Output::discard, ToolRun::Output::capture}) {
        SCOPED_TRACE(int(output));
        QFile::remove(pidFile);
        const std::string script = "sleep 300 & echo $! > '" + pidFile.toStdString() + "'; exec sleep 300";
        const ToolRun::Result r
            = ToolRun::run({"/bin/sh", "-c", script}, {.limit = 2s, .environment = kEnvironment, .output = output});
        EXPECT_EQ(r.outcome, ToolRun::Result::Outcome::timedOut);

        QFile file(pidFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the tool did not start its own child within its limit";
        const pid_t grandchild = pid_t(file.readAll().trimmed().toInt());
        ASSERT_GT(grandchild, 0);
        EXPECT_TRUE(waitUntil([&] { return !processExists(grandchild); })) << "the tool's own child " << grandchild << " outlived the time-out";
        if (processExists(grandchild))
            ::kill(grandchild, SIGKILL);
    }
}

} // namespace
