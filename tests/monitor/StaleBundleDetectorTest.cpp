#include "StaleBundleDetector.h"

#include "BuildInfo.h"

#include "monitor/MonitorSandbox.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Pair = StaleBundleDetector::BuildPair;

// A detector over scripted on-disk pairs and a journal in a temporary folder.
struct DetectorFixture {
    QTemporaryDir tmp;
    ProxyLifecycleLog journal {tmp.path()};
    Pair running {QStringLiteral("1.4.0"), QStringLiteral("140")};
    std::optional<Pair> onDisk;
    QList<bool> restartAnswers; // taken in turn; true once they run out
    int restarts = 0;
    bool eligible = true;

    StaleBundleDetector::Options options(double interval = 60)
    {
        StaleBundleDetector::Options o;
        o.checkInterval = interval;
        o.isEligible = [this] { return eligible; };
        o.runningInfo = [this] { return running; };
        o.installedInfo = [this] { return onDisk; };
        o.restart = [this](const Pair& r, const Pair& i) {
            EXPECT_EQ(r, running);
            EXPECT_EQ(i, *onDisk);
            ++restarts;
            return restartAnswers.isEmpty() ? true : restartAnswers.takeFirst();
        };
        o.lifecycle = &journal;
        return o;
    }
    int journalLines(const QString& event) const
    {
        QFile f(journal.filePath());
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        int n = 0;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (const auto e = ProxyLifecycleEvent::decode(line); e && e->event == event)
                ++n;
        return n;
    }
};

} // namespace

TEST(StaleBundleDetector, RestartsAfterTwoMismatchesInARowAndJournalsItOnce)
{
    const Pair same {QStringLiteral("1.4.0"), QStringLiteral("140")};
    const Pair newBuild {QStringLiteral("1.4.0"), QStringLiteral("141")};
    const Pair newVersion {QStringLiteral("1.5.0"), QStringLiteral("140")};
    struct Step {
        std::optional<Pair> onDisk;
        int count;      // consecutive mismatches after the check
        bool triggered; // checkOnce()'s answer
    };
    struct Case {
        const char* name;
        QList<bool> restartAnswers;
        QList<Step> steps;
        int restarts;
        int journalLines;
    };
    const QList<Case> cases {
        {"build differs", {}, {{newBuild, 1, false}, {newBuild, 2, true}, {newBuild, 2, false}}, 1, 1},
        {"version differs", {}, {{newVersion, 1, false}, {newVersion, 2, true}}, 1, 1},
        {"a match in between resets", {}, {{newBuild, 1, false}, {same, 0, false}, {newBuild, 1, false}}, 0, 0},
        {"unreadable on-disk info is no evidence", {}, {{newBuild, 1, false}, {std::nullopt, 0, false}, {newBuild, 1, false}}, 0, 0},
        {"a refused restart is retried at each tick, journalled once",
         {false, false},
         {{newBuild, 1, false}, {newBuild, 2, false}, {newBuild, 3, false}, {newBuild, 4, true}, {newBuild, 4, false}},
         3,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DetectorFixture f;
        f.restartAnswers = c.restartAnswers;
        StaleBundleDetector detector(f.options());
        MonitorLogCapture log;
        for (const Step& step : c.steps) {
            f.onDisk = step.onDisk;
            EXPECT_EQ(detector.checkOnce(), step.triggered);
            EXPECT_EQ(detector.consecutiveMismatches(), step.count);
        }
        EXPECT_EQ(f.restarts, c.restarts);
        EXPECT_EQ(f.journalLines(QStringLiteral("stale-bundle-restart")), c.journalLines);
        EXPECT_EQ(detector.recovered(), c.restarts > 0 && c.restartAnswers.size() < c.restarts);
        if (c.steps.first().onDisk == newBuild)
            EXPECT_TRUE(log.contains(QStringLiteral("StaleBundleDetector: running 1.4.0 (140) != on-disk 1.4.0 (141) (1/2)")));
    }
}

TEST(StaleBundleDetector, OnlyAnEligibleInstanceWatchesAndTheTimerDrivesTheChecks)
{
    DetectorFixture ineligible;
    ineligible.eligible = false;
    StaleBundleDetector idle(ineligible.options());
    idle.start();
    idle.start();
    EXPECT_FALSE(idle.isWatching());

    DetectorFixture f;
    f.onDisk = Pair {QStringLiteral("1.4.0"), QStringLiteral("141")};
    StaleBundleDetector detector(f.options(0.02));
    detector.start();
    detector.start();
    EXPECT_TRUE(detector.isWatching());
    ASSERT_TRUE(waitUntil([&] { return detector.recovered(); }, 10000));
    EXPECT_FALSE(detector.isWatching());
    EXPECT_EQ(f.restarts, 1);
}

TEST(StaleBundleDetector, SeesARealBuildInfoFileRewrittenUnderAPrefix)
{
    QTemporaryDir prefix;
    const QString file = prefix.path() + QStringLiteral("/share/spendlark/build-info.json");
    QDir().mkpath(QFileInfo(file).absolutePath());
    const auto install = [&](const QString& build) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral(R"({"CFBundleShortVersionString": "%1", "CFBundleVersion": "%2", "SLGitSHA": "abc"})")
                    .arg(BuildInfo::version(), build)
                    .toUtf8());
    };
    DetectorFixture f;
    auto options = f.options();
    options.runningInfo = {}; // this build's own values
    options.installedInfo = [&] { return BuildInfo::installedInfo(file); };
    options.restart = [&](const Pair& running, const Pair& installed) {
        EXPECT_EQ(running, Pair(BuildInfo::version(), BuildInfo::buildNumber()));
        EXPECT_EQ(installed, Pair(BuildInfo::version(), BuildInfo::buildNumber() + QStringLiteral(".1")));
        ++f.restarts;
        return true;
    };
    StaleBundleDetector detector(options);

    install(BuildInfo::buildNumber());
    EXPECT_FALSE(detector.checkOnce());
    EXPECT_EQ(detector.consecutiveMismatches(), 0);

    install(BuildInfo::buildNumber() + QStringLiteral(".1"));
    EXPECT_FALSE(detector.checkOnce());
    EXPECT_TRUE(detector.checkOnce());
    EXPECT_EQ(f.restarts, 1);
}
