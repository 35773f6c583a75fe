#include "StorageTestSupport.h"

#include "InMemoryPreferenceStore.h"
#include "InstallHistoryStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

struct InstallHistoryFixture : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.path() + "/Spendlark/install-history.json";
    InMemoryPreferenceStore defaults;
    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'740'837'900, Qt::UTC)}; // 2025-03-01T14:05:00Z
    InstallHistoryStore store{path, defaults, clock};
    LogCapture log;

    std::vector<std::pair<QString, InstallSource>> history()
    {
        std::vector<std::pair<QString, InstallSource>> out;
        for (const auto& r : store.records())
            out.emplace_back(r.version, r.source);
        return out;
    }
    bool logged(const QString& text) { return log.contains("[install_history] " + text); }
    QByteArray fileBytes()
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

using Entry = std::pair<QString, InstallSource>;

} // namespace

TEST_F(InstallHistoryFixture, FirstRunRecordsAPackageInstallInASortedPrettyFile)
{
    store.recordLaunchIfNeeded("1.9");
    EXPECT_TRUE(logged("no history file at " + path));
    EXPECT_TRUE(logged("first launch — recording install of 1.9"));
    EXPECT_TRUE(logged("wrote 1 record(s) to " + path));
    EXPECT_EQ(fileBytes(), QByteArray("[\n"
                                      "  {\n"
                                      "    \"source\": \"pkg\",\n"
                                      "    \"timestamp\": \"2025-03-01T14:05:00Z\",\n"
                                      "    \"version\": \"1.9\"\n"
                                      "  }\n"
                                      "]"));
    EXPECT_EQ(store.records().at(0).id(), "1.9-1740837900.0");
}

TEST_F(InstallHistoryFixture, SameVersionAgainIsANoOpThatDropsAStaleMarker)
{
    store.recordLaunchIfNeeded("1.9");
    const QByteArray before = fileBytes();
    defaults.set(InstallHistoryStore::kPendingUpdateKey, "2.0");
    clock.advance(std::chrono::hours(1));

    store.recordLaunchIfNeeded("1.9");

    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(logged("discarding stale pending Sparkle version 2.0 on no-op launch"));
    EXPECT_TRUE(logged("version 1.9 already recorded — no-op"));
    EXPECT_FALSE(defaults.contains(InstallHistoryStore::kPendingUpdateKey));
}

TEST_F(InstallHistoryFixture, SourceFollowsThePendingUpdateMarker)
{
    struct Case {
        const char* name;
        bool seedHistory;
        std::optional<QString> marker;
        QString version;
        InstallSource expected;
        QString message;
    };
    const Case cases[] = {
        {"update announced and arrived", true, "2.0", "2.0", InstallSource::sparkle, "version change to 2.0 matches pending Sparkle update"},
        {"package over an announced update", true, "2.0", "2.1", InstallSource::pkg, "stale pending Sparkle version 2.0 ignored; recording 2.1 as pkg"},
        {"package without a marker", true, std::nullopt, "2.1", InstallSource::pkg, "version change to 2.1 with no Sparkle marker — pkg"},
        {"update with no history file", false, "2.0", "2.0", InstallSource::sparkle, "version change to 2.0 matches pending Sparkle update"},
        {"other marker with no history file", false, "3.0", "2.0", InstallSource::pkg, "first launch — recording install of 2.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        defaults.remove(InstallHistoryStore::kPendingUpdateKey);
        if (c.seedHistory)
            store.recordLaunchIfNeeded("1.9");
        if (c.marker)
            store.markPendingSparkleUpdate(*c.marker);
        store.recordLaunchIfNeeded(c.version);

        const auto h = history();
        ASSERT_FALSE(h.empty());
        EXPECT_EQ(h.back(), Entry(c.version, c.expected));
        EXPECT_EQ(h.size(), c.seedHistory ? 2u : 1u);
        EXPECT_TRUE(logged(c.message));
        EXPECT_FALSE(defaults.contains(InstallHistoryStore::kPendingUpdateKey));
    }
    EXPECT_TRUE(logged("marking pending Sparkle update: 2.0"));
}

TEST_F(InstallHistoryFixture, OnlyTheLastRecordCountsAsAlreadyRecorded)
{
    store.recordLaunchIfNeeded("1.0");
    store.recordLaunchIfNeeded("2.0");
    store.recordLaunchIfNeeded("1.0");
    EXPECT_THAT(history(), ElementsAre(Entry("1.0", InstallSource::pkg), Entry("2.0", InstallSource::pkg),
                                       Entry("1.0", InstallSource::pkg)));
}

TEST_F(InstallHistoryFixture, UndecodableFileIsSetAsideAndHistoryStartsAgain)
{
    const QByteArray cases[] = {
        "not json",
        R"([{"source":"pkg","timestamp":"2025-03-01T14:05:00.5Z","version":"1.0"}])",
        R"([{"source":"homebrew","timestamp":"2025-03-01T14:05:00Z","version":"1.0"}])",
        R"([{"source":"pkg","version":"1.0"}])",
        R"({"source":"pkg"})",
    };
    for (const QByteArray& bad : cases) {
        SCOPED_TRACE(bad.constData());
        writeFile(path + ".corrupt", "older corrupt file");
        writeFile(path, bad);

        EXPECT_TRUE(store.records().empty());
        EXPECT_FALSE(QFile::exists(path));
        QFile aside(path + ".corrupt");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), bad);
        bool corruptLogged = false;
        for (const auto& m : log.messages())
            corruptLogged |= m.startsWith("[install_history] corrupt history file, preserving aside: ");
        EXPECT_TRUE(corruptLogged);
    }

    store.recordLaunchIfNeeded("1.0");
    EXPECT_THAT(history(), ElementsAre(Entry("1.0", InstallSource::pkg)));
}

TEST_F(InstallHistoryFixture, MarkerMatchingAfterACorruptFileRecordsAnUpdate)
{
    writeFile(path, "{broken");
    store.markPendingSparkleUpdate("2.0");
    store.recordLaunchIfNeeded("2.0");
    EXPECT_THAT(history(), ElementsAre(Entry("2.0", InstallSource::sparkle)));
    EXPECT_TRUE(QFile::exists(path + ".corrupt"));
}

TEST(InstallHistoryStore, FailedWriteIsLoggedAndRemovesTheMarker)
{
    QTemporaryDir dir;
    writeFile(dir.path() + "/blocker", "a file where the folder should be");
    InMemoryPreferenceStore defaults;
    InstallHistoryStore store(dir.path() + "/blocker/install-history.json", defaults);
    LogCapture log;
    store.markPendingSparkleUpdate("2.0");
    store.recordLaunchIfNeeded("2.0");
    bool failed = false;
    for (const auto& m : log.messages())
        failed |= m.startsWith("[install_history] write failed: ");
    EXPECT_TRUE(failed);
    EXPECT_FALSE(defaults.contains(InstallHistoryStore::kPendingUpdateKey));
    EXPECT_TRUE(store.records().empty());
}
