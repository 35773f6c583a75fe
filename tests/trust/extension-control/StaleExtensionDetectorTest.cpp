// The stale extension detector: the running extension's version against the installed build's.
#include "ExtensionControlFakes.h"
#include "StaleExtensionDetector.h"

namespace {

using Pair = StaleExtensionDetector::VersionPair;

struct DetectorHarness {
    QTemporaryDir dir;
    ProxyLifecycleLog lifecycle {dir.path()};
    std::optional<Pair> running = Pair {QStringLiteral("1.4.0"), QStringLiteral("212")};
    std::optional<Pair> bundled = Pair {QStringLiteral("1.5.0"), QStringLiteral("230")};
    bool live = true;
    QList<int> requestsAt; // check numbers
    int checks = 0;
    std::unique_ptr<StaleExtensionDetector> detector;

    DetectorHarness()
    {
        StaleExtensionDetector::Options o;
        o.runningInfo = [this] { return running; };
        o.extensionIsLive = [this] { return live; };
        o.bundledInfo = [this] { return bundled; };
        o.reactivate = [this](std::optional<Pair>, Pair) {
            requestsAt << checks;
            return true;
        };
        o.lifecycle = &lifecycle;
        detector = std::make_unique<StaleExtensionDetector>(std::move(o));
    }
    bool check()
    {
        ++checks;
        return detector->checkOnce();
    }
    QStringList events() const
    {
        QStringList out;
        QFile f(lifecycle.filePath());
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& line : f.readAll().split('\n'))
                if (const auto e = ProxyLifecycleEvent::decode(line))
                    out << e->event + QLatin1Char(' ') + e->reason.value_or(QString());
        return out;
    }
};

const QString kPrefix = QStringLiteral("StaleExtensionDetector: ");

TEST(StaleExtensionDetector, RequestsAtTheSecondMismatchThenEverySixthCheckUntilTheSwap)
{
    ExtensionLog log;
    DetectorHarness h;
    for (int i = 0; i < 15; ++i)
        h.check();
    EXPECT_EQ(h.requestsAt, (QList<int> {2, 8, 14}));
    EXPECT_EQ(h.events(), QStringList {QStringLiteral("stale-extension-reactivate extension 1.4.0 (212), bundled 1.5.0 (230)")});
    EXPECT_EQ(log.messages().first(), kPrefix + QStringLiteral("extension 1.4.0 (212) != bundled 1.5.0 (230) (1/2)"));
    EXPECT_EQ(log.messages()[1], kPrefix + QStringLiteral("extension 1.4.0 (212) != bundled 1.5.0 (230) (2/2)"));
    EXPECT_EQ(log.count(kPrefix + QStringLiteral("confirmed stale — re-requesting activation onto 1.5.0 (230)")), 3);

    h.running = h.bundled;
    log.clear();
    EXPECT_FALSE(h.check());
    EXPECT_FALSE(h.check());
    EXPECT_EQ(log.messages(), QStringList {kPrefix + QStringLiteral("extension now 1.5.0 (230) — swap complete")});
    EXPECT_TRUE(h.detector->recovered());
    h.running = Pair {QStringLiteral("9"), QStringLiteral("9")};
    EXPECT_FALSE(h.check());
    EXPECT_EQ(log.messages().size(), 1);
}

TEST(StaleExtensionDetector, SkipsResetTheCountAndABuildDifferenceIsAMismatch)
{
    ExtensionLog log;
    DetectorHarness h;
    h.running = Pair {QStringLiteral("1.5.0"), QStringLiteral("229")};
    h.check();
    h.bundled.reset();
    EXPECT_FALSE(h.check());
    EXPECT_EQ(log.messages().last(), kPrefix + QStringLiteral("bundled extension version unreadable — skipping"));
    EXPECT_EQ(h.detector->consecutiveMismatches(), 0);
    h.bundled = Pair {QStringLiteral("1.5.0"), QStringLiteral("230")};
    h.live = false;
    EXPECT_FALSE(h.check());
    EXPECT_EQ(log.messages().last(), kPrefix + QStringLiteral("no activated extension reported yet — skipping"));
    h.live = true;
    EXPECT_FALSE(h.check());
    EXPECT_TRUE(h.check()); // a newer running copy is re-activated onto the installed one too
    EXPECT_EQ(log.messages()[0], kPrefix + QStringLiteral("extension 1.5.0 (229) != bundled 1.5.0 (230) (1/2)"));
}

TEST(StaleExtensionDetector, StartsOneTimer)
{
    ExtensionLog log;
    DetectorHarness h;
    h.detector->start();
    h.detector->start();
    EXPECT_EQ(log.messages(), QStringList {kPrefix + QStringLiteral("started (every 60s)")});
    EXPECT_TRUE(h.detector->isWatching());
}

TEST(ActivatedExtensionReader, OnlyARunningEnabledActiveInstanceWithTextVersionsCounts)
{
    InMemoryPreferenceStore store;
    store.set(QStringLiteral("extensionRunning"), true);
    store.set(QStringLiteral("extensionVersion"), QStringLiteral("1.4.0"));
    store.set(QStringLiteral("extensionBuild"), QStringLiteral("212"));
    const ExtensionUnitState live {true, true, QStringLiteral("active")};
    EXPECT_EQ(ActivatedExtensionReader::activated(live, &store), (ActivatedExtension {QStringLiteral("1.4.0"), QStringLiteral("212")}));
    EXPECT_EQ(ActivatedExtensionReader::activated({true, false, QStringLiteral("active")}, &store), std::nullopt);
    EXPECT_EQ(ActivatedExtensionReader::activated({true, true, QStringLiteral("activating")}, &store), std::nullopt);
    EXPECT_EQ(ActivatedExtensionReader::activated(live, nullptr), std::nullopt);
    store.set(QStringLiteral("extensionBuild"), 212);
    EXPECT_EQ(ActivatedExtensionReader::activated(live, &store), std::nullopt);
    store.set(QStringLiteral("extensionBuild"), QStringLiteral("212"));
    store.set(QStringLiteral("extensionRunning"), false);
    EXPECT_EQ(ActivatedExtensionReader::activated(live, &store), std::nullopt);
}

} // namespace
