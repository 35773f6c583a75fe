// The shared store file: QSettings' INI format read and merged without losing the
// application's keys, under its lock file.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempTemplate.h"
#include "SharedStore.h"

using namespace slne;

namespace {

// A temporary folder removed with everything in it at the end of the test.
struct TempDir {
    std::string path;
    TempDir()
    {
        std::string tmpl = tempTemplate("slne-store");
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir()
    {
        int ignored = std::system(("rm -rf '" + path + "'").c_str());
        (void)ignored;
    }
};

std::string slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

TEST(ExtensionStore, DecodesQSettingsValues)
{
    struct Case {
        const char* raw;
        IniValue::Kind kind;
        std::vector<std::string> items;
    } cases[] = {
        {"9090", IniValue::Kind::Text, {"9090"}},
        {"  true  ", IniValue::Kind::Text, {"true"}},
        {"api.a.com, *.b.com, \"x, y\"", IniValue::Kind::List, {"api.a.com", "*.b.com", "x, y"}},
        {"solo", IniValue::Kind::Text, {"solo"}},
        {"@Invalid()", IniValue::Kind::Invalid, {}},
        {"\"@@hello \\\"q\\\" \xc3\xa9\\ttab;semi=eq\"", IniValue::Kind::Text, {"@hello \"q\" \xc3\xa9\ttab;semi=eq"}},
        {"\\x41 \\x42c", IniValue::Kind::Text, {"A \xd0\xac"}}, // hex escapes are greedy, as in QSettings
    };
    for (const auto& c : cases) {
        IniValue v = ini::decodeValue(c.raw);
        EXPECT_EQ(v.kind, c.kind) << c.raw;
        EXPECT_EQ(v.items, c.items) << c.raw;
    }
    EXPECT_EQ(ini::encodeValue(StoreValue{std::string("monitorUnreachable")}), "monitorUnreachable");
    EXPECT_EQ(ini::encodeValue(StoreValue{std::string("@x, y")}), "\"@@x, y\"");
    EXPECT_EQ(ini::encodeValue(StoreValue{1765700000.125}), "1765700000.125");
    EXPECT_EQ(ini::encodeValue(StoreValue{true}), "true");
    EXPECT_EQ(ini::encodeValue(StoreValue{std::int64_t(-3)}), "-3");
    EXPECT_EQ(ini::decodeKey("weird%20key%23"), "weird key#");
}

TEST(ExtensionStore, ReadsTypedValuesFreshAndTreatsWrongKindsAsAbsent)
{
    TempDir tmp;
    std::string path = tmp.path + "/group.com.spendlark.Proxy.conf";
    std::ofstream(path) << "[General]\nmonitorPort=9191\nbypassEnabled=true\nmonitorLastSeen=1765700000.5\n"
                           "interceptedDomains=api.a.com, *.b.com\nlogLevel=lots\n; a comment\n"
                           "[Other]\nmonitorPort=1\n";
    IniSharedStore store(path);
    EXPECT_EQ(store.integer("monitorPort"), 9191);
    EXPECT_EQ(store.boolean("bypassEnabled"), true);
    EXPECT_EQ(store.real("monitorLastSeen"), 1765700000.5);
    EXPECT_EQ(store.stringList("interceptedDomains"), (std::vector<std::string>{"api.a.com", "*.b.com"}));
    EXPECT_FALSE(store.integer("logLevel"));
    EXPECT_FALSE(store.integer("interceptedDomains"));
    EXPECT_FALSE(store.integer("absent"));

    // Rewritten the way QSettings does it (a new file renamed over the old one).
    std::ofstream(path + ".new") << "[General]\nmonitorPort=7000\n";
    ::rename((path + ".new").c_str(), path.c_str());
    EXPECT_EQ(store.integer("monitorPort"), 7000);
    EXPECT_FALSE(store.boolean("bypassEnabled"));
}

TEST(ExtensionStore, WritesMergeIntoTheApplicationsFile)
{
    TempDir tmp;
    std::string path = tmp.path + "/group.com.spendlark.Proxy.conf";
    std::string app = "[General]\nbypassEnabled=false\nextensionTotalFlows=1\n"
                      "interceptedDomains=api.a.com, \"x, y\"\nmonitorPort=9090\n\n[Other]\nkey=value\n";
    std::ofstream(path) << app;
    IniSharedStore store(path);
    ASSERT_TRUE(store.write({{"extensionTotalFlows", std::int64_t(5)},
                             {"extensionLastFailOpenReason", std::string("monitorHandshakeFailed")},
                             {"extensionRunning", true}}));
    EXPECT_EQ(slurp(path), "[General]\nbypassEnabled=false\nextensionTotalFlows=5\n"
                           "interceptedDomains=api.a.com, \"x, y\"\nmonitorPort=9090\n"
                           "extensionLastFailOpenReason=monitorHandshakeFailed\nextensionRunning=true\n\n"
                           "[Other]\nkey=value\n");
    EXPECT_EQ(store.integer("extensionTotalFlows"), 5);
    EXPECT_EQ(::access((path + ".lock").c_str(), F_OK), -1);

    // A file without [General] gets one; a missing file and folder are created.
    TempDir freshDir;
    std::string fresh = freshDir.path + "/sub/group.com.spendlark.Proxy.conf";
    IniSharedStore freshStore(fresh);
    ASSERT_TRUE(freshStore.write({{"extensionRunning", false}}));
    EXPECT_EQ(slurp(fresh), "[General]\nextensionRunning=false\n");
    std::ofstream(fresh) << "[Other]\nk=v\n";
    ASSERT_TRUE(freshStore.write({{"extensionRunning", true}}));
    EXPECT_EQ(slurp(fresh), "[General]\nextensionRunning=true\n\n[Other]\nk=v\n");
}

TEST(ExtensionStore, WaitsForTheApplicationsLockAndClearsAStaleOne)
{
    TempDir tmp;
    std::string path = tmp.path + "/group.com.spendlark.Proxy.conf";
    std::string lock = path + ".lock";
    int held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    IniSharedStore store(path);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The application finishes its own write while holding the lock, then lets go.
        std::ofstream(path) << "[General]\nmonitorPort=9300\n";
        ::unlink(lock.c_str());
        ::close(held);
    });
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(store.write({{"extensionRunning", true}}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    release.join();
    EXPECT_EQ(slurp(path), "[General]\nmonitorPort=9300\nextensionRunning=true\n");

    // A lock file whose owner died (nobody holds it) and that is a few seconds old.
    std::ofstream(lock) << "99999\nspendlark\nhost\n";
    struct timespec old[2] = {{::time(nullptr) - 10, 0}, {::time(nullptr) - 10, 0}};
    ::utimensat(AT_FDCWD, lock.c_str(), old, 0);
    ASSERT_TRUE(store.write({{"extensionRunning", false}}));
    EXPECT_EQ(store.boolean("extensionRunning"), false);
}

TEST(ExtensionStore, ALockFileOfALiveApplicationIsNeverTakenForStale)
{
    // QLockFile lets go of its file lock a moment before it removes the file; a lock held for
    // a while seen in that moment must not be removed, or the application removes ours next.
    TempDir tmp;
    std::string path = tmp.path + "/group.com.spendlark.Proxy.conf";
    std::string lock = path + ".lock";
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    char exe[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
    std::string program = exe;
    std::ofstream(lock) << ::getpid() << "\n" << program.substr(program.rfind('/') + 1) << "\n" << host << "\n";
    struct timespec old[2] = {{::time(nullptr) - 10, 0}, {::time(nullptr) - 10, 0}};
    ::utimensat(AT_FDCWD, lock.c_str(), old, 0);
    struct stat planted {};
    ASSERT_EQ(::stat(lock.c_str(), &planted), 0);

    IniSharedStore store(path);
    std::atomic<bool> written{false};
    std::thread writer([&] { written = store.write({{"extensionRunning", true}}); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    struct stat now {};
    EXPECT_EQ(::stat(lock.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, planted.st_ino);
    ::unlink(lock.c_str()); // the application finishes its unlock
    writer.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(store.boolean("extensionRunning"), true);

    // Left behind by a program that still runs: stale at QLockFile's own age of 30 s.
    std::ofstream(lock) << ::getpid() << "\n" << program.substr(program.rfind('/') + 1) << "\n" << host << "\n";
    struct timespec older[2] = {{::time(nullptr) - 40, 0}, {::time(nullptr) - 40, 0}};
    ::utimensat(AT_FDCWD, lock.c_str(), older, 0);
    EXPECT_TRUE(store.write({{"extensionRunning", false}}));
    EXPECT_EQ(store.boolean("extensionRunning"), false);
}

TEST(ExtensionStore, NeitherSideLosesKeysWhenTheApplicationWritesAtTheSameTime)
{
    TempDir tmp;
    std::string path = tmp.path + "/group.com.spendlark.Proxy.conf";
    IniSharedStore store(path);
    ASSERT_TRUE(store.write({{"extensionRunning", true}}));
    constexpr int kRounds = 150;
    pid_t app = ::fork();
    if (app == 0) {
        ::execl(SLNE_QSETTINGS_WRITER, "slne_qsettings_writer", path.c_str(), std::to_string(kRounds).c_str(),
                nullptr);
        ::_exit(127);
    }
    for (int j = 1; j <= kRounds; ++j)
        ASSERT_TRUE(store.write({{"extensionTotalFlows", std::int64_t(j)}, {"extensionLastFlowAt", 1000.0 + j}}));
    int status = 0;
    ::waitpid(app, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the application did not read extensionRunning back";

    EXPECT_EQ(store.integer("extensionTotalFlows"), kRounds);
    EXPECT_EQ(store.real("extensionLastFlowAt"), 1000.0 + kRounds);
    EXPECT_EQ(store.boolean("extensionRunning"), true);
    EXPECT_EQ(store.boolean("appDone"), true);
    EXPECT_EQ(store.real("monitorLastSeen"), 1765700000.0 + kRounds);
    for (int k = 0; k < 5; ++k) {
        int last = kRounds - ((kRounds - k) % 5);
        EXPECT_EQ(store.integer("appKey" + std::to_string(k)), last) << k;
    }
}

TEST(ExtensionStore, TheApplicationSeesAnUpdateRightAfterItsOwnWriteThatKeepsTheSize)
{
    // QSettings tells a changed file by its size and its modification time in milliseconds;
    // an update of the same size in the same millisecond as the application's own write
    // must still look changed, or the application's next write puts the old value back.
    TempDir tmp;
    std::string path = tmp.path + "/group.com.spendlark.Proxy.conf";
    IniSharedStore store(path);
    ASSERT_TRUE(store.write({{"extensionTotalFlows", std::int64_t(100)}}));
    constexpr int kRounds = 40;
    int toApp[2], fromApp[2];
    ASSERT_EQ(::pipe(toApp), 0);
    ASSERT_EQ(::pipe(fromApp), 0);
    pid_t app = ::fork();
    if (app == 0) {
        ::dup2(toApp[0], STDIN_FILENO);
        ::dup2(fromApp[1], STDOUT_FILENO);
        ::execl(SLNE_QSETTINGS_WRITER, "slne_qsettings_writer", path.c_str(), "interleave",
                std::to_string(kRounds).c_str(), nullptr);
        ::_exit(127);
    }
    ::close(toApp[0]);
    ::close(fromApp[1]);
    auto awaitApp = [&] {
        char line[2];
        return ::read(fromApp[0], line, 2) == 2 && line[0] == 'w';
    };
    int lost = 0;
    for (int j = 1; j <= kRounds; ++j) {
        ASSERT_TRUE(awaitApp());
        if (j > 1 && store.integer("extensionTotalFlows") != 100 + j - 1)
            ++lost;
        ASSERT_TRUE(store.write({{"extensionTotalFlows", std::int64_t(100 + j)}}));
        ASSERT_EQ(::write(toApp[1], "\n", 1), 1);
    }
    ::close(toApp[1]);
    ::close(fromApp[0]);
    int status = 0;
    ::waitpid(app, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(lost, 0) << "the application's writes put an older extensionTotalFlows back";
    EXPECT_EQ(store.integer("extensionTotalFlows"), 100 + kRounds);
    EXPECT_EQ(store.integer("appKey"), 100 + kRounds);
}
