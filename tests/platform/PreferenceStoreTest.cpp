#include "AppGroupStore.h"
#include "AppPaths.h"
#include "InMemoryPreferenceStore.h"
#include "IniPreferenceStore.h"
#include "ManagedPolicy.h"

#include "settings/TestPolicyFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    QSaveFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    ASSERT_TRUE(f.commit());
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Waits until the spy has at least `count` signals.
bool waitFor(QSignalSpy& spy, int count = 1)
{
    for (int i = 0; i < 50 && spy.count() < count; ++i)
        spy.wait(100);
    return spy.count() >= count;
}

} // namespace

TEST(PreferenceStore, CoercesStoredTextLikeTheTypedAccessorsPromise)
{
    struct Case {
        QVariant value;
        bool boolean;
        qint64 integer;
        double dbl;
    };
    const Case cases[] = {
        {QVariant(), false, 0, 0.0},
        {QVariant(true), true, 1, 1.0},
        {QVariant(QStringLiteral("true")), true, 0, 0.0},
        {QVariant(QStringLiteral("false")), false, 0, 0.0},
        {QVariant(QStringLiteral("YES")), true, 0, 0.0},
        {QVariant(QStringLiteral("  007")), true, 7, 7.0},
        {QVariant(QStringLiteral("-0")), false, 0, -0.0},
        {QVariant(QStringLiteral("9443")), true, 9443, 9443.0},
        {QVariant(QStringLiteral("1734567890.125")), true, 1734567890, 1734567890.125},
        {QVariant(QStringLiteral("+12abc")), true, 12, 12.0},
        {QVariant(QStringLiteral("abc")), false, 0, 0.0},
        {QVariant(2.75), true, 2, 2.75},
        {QVariant(qlonglong(0)), false, 0, 0.0},
        {QVariant(QStringList {QStringLiteral("a")}), false, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(PreferenceStore::toBoolean(c.value), c.boolean);
        EXPECT_EQ(PreferenceStore::toInteger(c.value), c.integer);
        EXPECT_DOUBLE_EQ(PreferenceStore::toDouble(c.value), c.dbl);
    }
}

TEST(PreferenceStore, IniStoreKeepsEveryKindAcrossAFreshRead)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/prefs/com.spendlark.Proxy.conf";
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'736'935'200'123, Qt::UTC);
    {
        IniPreferenceStore store(path);
        EXPECT_TRUE(store.isUsable());
        store.set("flag", true);
        store.set("port", 9443);
        store.set("interval", 2.5);
        store.set("name", QStringLiteral("Quantum Llama"));
        store.set("hosts", QStringList {"api.example.com", "*.b, c"});
        store.set("one", QStringList {"only"});
        store.set("none", QStringList {});
        store.set("blob", QByteArray("\x00\x01\xff", 3));
        store.set("when", when);
        store.set("taxonomy", QVariantMap {{"team", QStringLiteral("x")}});
        store.set("gone", 1);
        store.remove("gone");
    }
    // Another process edits the file by hand: the next read sees it.
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::Append));
    raw.write("extra=42\n");
    raw.close();

    IniPreferenceStore store(path);
    EXPECT_TRUE(store.boolean("flag"));
    EXPECT_EQ(store.integer("port"), 9443);
    EXPECT_EQ(store.doubleValue("interval"), 2.5);
    EXPECT_EQ(store.string("name"), QStringLiteral("Quantum Llama"));
    EXPECT_EQ(store.stringList("hosts"), (QStringList {"api.example.com", "*.b, c"}));
    EXPECT_EQ(store.stringList("one"), QStringList {"only"});
    EXPECT_EQ(store.stringList("none"), QStringList {});
    EXPECT_EQ(store.data("blob"), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(store.date("when"), when);
    EXPECT_EQ(store.map("taxonomy")->value("team").toString(), "x");
    EXPECT_EQ(store.integer("extra"), 42);
    EXPECT_FALSE(store.contains("gone"));
    EXPECT_EQ(store.string("gone"), std::nullopt);
    EXPECT_EQ(store.data("name"), std::nullopt);
    EXPECT_EQ(store.map("name"), std::nullopt);
    EXPECT_TRUE(store.keys().contains("extra"));
    EXPECT_FALSE(store.isForced("port"));
}

TEST(PreferenceStore, OneStoreSeesWhatAnotherProcessWroteAtItsNextRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("com.spendlark.Proxy.conf");
    IniPreferenceStore store(path);
    store.set("a", 1);
    EXPECT_EQ(store.integer("a"), 1);

    // Rewritten elsewhere with the same length, a moment later; then grown.
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
    QByteArray bytes = raw.readAll();
    ASSERT_TRUE(bytes.contains("a=1"));
    bytes.replace("a=1", "a=2");
    raw.seek(0);
    raw.write(bytes);
    raw.flush();
    raw.setFileTime(QDateTime::currentDateTimeUtc().addSecs(2), QFileDevice::FileModificationTime);
    raw.close();
    EXPECT_EQ(store.integer("a"), 2);

    ASSERT_TRUE(raw.open(QIODevice::Append));
    raw.write("b=3\n");
    raw.close();
    EXPECT_EQ(store.integer("b"), 3);
    EXPECT_TRUE(store.keys().contains("b"));
}

// The file as another process sees it: its identity and time, which every write changes.
static std::pair<ino_t, long long> fileStamp(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {0, -1};
    return {st.st_ino, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
}

// What another process reads: the file itself (stores of this process share one cache per file).
static QByteArray onDisk(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A refresh pass holds a write batch: what it sets and removes reads back at once but reaches
// the file in one write, when the last batch ends, merged with what another process wrote
// meanwhile; the settings' own deferred flush does not write it early.
TEST(PreferenceStore, AWriteBatchReachesTheFileOnceWhenTheLastBatchEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("com.spendlark.Proxy.conf");
    IniPreferenceStore store(path);
    store.set("gone", 1);
    const auto before = fileStamp(path);
    {
        const auto outer = store.batchWrites();
        {
            auto inner = store.batchWrites();
            const auto moved = std::move(inner);
            store.set("a", 1);
            store.set("b", QByteArray("bytes"));
            store.remove("gone");
            EXPECT_EQ(store.integer("a"), 1);
            EXPECT_FALSE(store.contains("gone"));
        }
        store.set("c", 3);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(store.isBatchingWrites());
        EXPECT_EQ(fileStamp(path), before) << "nothing written while a batch is open";
        EXPECT_FALSE(onDisk(path).contains("a=1"));
        EXPECT_TRUE(onDisk(path).contains("gone=1"));
    }
    EXPECT_FALSE(store.isBatchingWrites());
    EXPECT_NE(fileStamp(path), before);
    QByteArray bytes = onDisk(path);
    EXPECT_TRUE(bytes.contains("a=1") && bytes.contains("b=@ByteArray(bytes)") && bytes.contains("c=3")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("gone"));

    // Another process writes during a batch: both its value and the held-back one survive.
    {
        const auto batch = store.batchWrites();
        store.set("mine", 1);
        QFile raw(path);
        ASSERT_TRUE(raw.open(QIODevice::Append));
        raw.write("theirs=2\n");
        raw.close();
        raw.setFileTime(QDateTime::currentDateTimeUtc().addSecs(2), QFileDevice::FileModificationTime);
        EXPECT_EQ(store.integer("theirs"), 2);
    }
    bytes = onDisk(path);
    EXPECT_TRUE(bytes.contains("mine=1") && bytes.contains("theirs=2")) << bytes.toStdString();

    // Without a batch every write reaches the file at once.
    store.set("now", 1);
    EXPECT_TRUE(onDisk(path).contains("now=1"));
}

// What a batch still holds is not lost when the store goes away (the program ends) first.
TEST(PreferenceStore, AStoreGoingAwayWritesWhatABatchHeldBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("com.spendlark.Proxy.conf");
    auto store = std::make_unique<IniPreferenceStore>(path);
    const auto batch = store->batchWrites();
    store->set("a", 1);
    store.reset();
    EXPECT_TRUE(onDisk(path).contains("a=1"));
}

TEST(PreferenceStore, WritesSignalTheKey)
{
    InMemoryPreferenceStore store;
    QSignalSpy spy(&store, &PreferenceStore::valueChanged);
    store.set("a", 1);
    store.remove("a");
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toString(), "a");
}

class PolicyTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString prefs() const { return dir.path() + "/prefs.conf"; }
    QString policy() const { return dir.path() + "/etc/managed.json"; }
    void SetUp() override { QDir().mkpath(dir.path() + "/etc"); }
};

TEST_F(PolicyTest, ForcedValueWinsOverTheUserValueBesideIt)
{
    const TestPolicyFile named(policy());
    writeFile(policy(), R"({"SpendlarkMonitorPort": 9443, "app.ui.about.enabled": false, "SpendlarkUserName": "Ada"})");
    IniPreferenceStore store(prefs(), policy());
    store.set("SpendlarkMonitorPort", 8080);
    store.set("app.ui.about.enabled", true);
    store.set("app.ui.profiles.enabled", true);

    EXPECT_TRUE(store.isForced("SpendlarkMonitorPort"));
    EXPECT_EQ(store.integer("SpendlarkMonitorPort"), 9443);
    EXPECT_FALSE(store.boolean("app.ui.about.enabled"));
    EXPECT_EQ(store.string("SpendlarkUserName"), QStringLiteral("Ada"));
    EXPECT_FALSE(store.isForced("app.ui.profiles.enabled"));
    EXPECT_TRUE(store.boolean("app.ui.profiles.enabled"));
    EXPECT_TRUE(store.keys().contains("SpendlarkUserName"));

    // Withdrawing the policy brings the user's own values back.
    writeFile(policy(), "{}");
    store.policy()->reload();
    EXPECT_FALSE(store.isForced("SpendlarkMonitorPort"));
    EXPECT_EQ(store.integer("SpendlarkMonitorPort"), 8080);
    EXPECT_TRUE(store.boolean("app.ui.about.enabled"));
}

TEST_F(PolicyTest, IgnoresAPolicyFileTheUserCouldChange)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the policy file other owners";
    const QByteArray body = R"({"SpendlarkMonitorPort": 9443})";
    struct Case {
        const char* name;
        mode_t mode;
        uid_t owner;
        bool trusted;
    };
    const Case cases[] = {
        {"root 0644", 0644, 0, true},
        {"root 0600", 0600, 0, true},
        {"root group-writable", 0664, 0, false},
        {"root world-writable", 0646, 0, false},
        {"owned by another user", 0644, 65534, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(policy(), body, c.mode);
        ASSERT_EQ(::chown(QFile::encodeName(policy()).constData(), c.owner, 0), 0);
        const ManagedPolicy::Loaded loaded = ManagedPolicy::load(policy());
        EXPECT_EQ(loaded.values.contains("SpendlarkMonitorPort"), c.trusted);
        EXPECT_EQ(loaded.problem.isEmpty(), c.trusted);
    }
    for (const QByteArray& bad : {QByteArray("[1, 2]"), QByteArray("{not json")}) {
        writeFile(policy(), bad);
        ASSERT_EQ(::chown(QFile::encodeName(policy()).constData(), 0, 0), 0);
        const ManagedPolicy::Loaded loaded = ManagedPolicy::load(policy());
        EXPECT_TRUE(loaded.values.isEmpty());
        EXPECT_FALSE(loaded.problem.isEmpty());
    }
    EXPECT_TRUE(ManagedPolicy::load(dir.path() + "/missing.json").problem.isEmpty());
}

// The user's own file forces nothing; a test program trusts it only where its test switch
// names that very file, and never a world-writable one.
TEST_F(PolicyTest, TrustsTheUsersOwnFileOnlyWhereTheTestSwitchNamesIt)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root owns every file it writes, and those count as the administrator's";
    const QByteArray body = R"({"SpendlarkMonitorPort": 9443})";
    const QString other = dir.path() + "/etc/other.json";
    writeFile(other, body);
    struct Case {
        const char* name;
        QString named; // what SPENDLARK_POLICY_FILE names, empty for nothing
        mode_t mode;
        bool trusted;
    };
    const Case cases[] = {
        {"not named", {}, 0644, false},
        {"another file named", other, 0644, false},
        {"named", policy(), 0644, true},
        {"named through another path", dir.path() + "/etc/../etc/managed.json", 0600, true},
        {"named but world-writable", policy(), 0646, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(policy(), body, c.mode);
        std::optional<TestPolicyFile> named;
        if (!c.named.isEmpty())
            named.emplace(c.named);
        const ManagedPolicy::Loaded loaded = ManagedPolicy::load(policy());
        EXPECT_EQ(loaded.values.contains("SpendlarkMonitorPort"), c.trusted);
        EXPECT_EQ(loaded.problem.isEmpty(), c.trusted) << qPrintable(loaded.problem);
    }
}

TEST_F(PolicyTest, SignalsChangesFromEditsReplacementsAndRemoval)
{
    // No file at start: created later, then replaced atomically, edited in place, removed.
    const TestPolicyFile named(policy());
    IniPreferenceStore store(prefs(), policy());
    store.set("SpendlarkMonitorPort", 8080);
    QSignalSpy changed(&store, &PreferenceStore::policyChanged);
    QSignalSpy keys(&store, &PreferenceStore::valueChanged);

    writeFile(policy(), R"({"SpendlarkMonitorPort": 9443})");
    ASSERT_TRUE(waitFor(changed, 1));
    EXPECT_EQ(store.integer("SpendlarkMonitorPort"), 9443);
    EXPECT_EQ(keys.last().at(0).toString(), "SpendlarkMonitorPort");

    writeFile(policy(), R"({"SpendlarkMonitorPort": 9555})"); // QSaveFile renames over it
    ASSERT_TRUE(waitFor(changed, 2));
    EXPECT_EQ(store.integer("SpendlarkMonitorPort"), 9555);

    {
        QFile f(policy());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(R"({"SpendlarkMonitorPort": 9666, "taxonomy": {}})");
    }
    ASSERT_TRUE(waitFor(changed, 3));
    EXPECT_EQ(store.integer("SpendlarkMonitorPort"), 9666);
    EXPECT_TRUE(store.isForced("taxonomy"));

    ASSERT_TRUE(QFile::remove(policy()));
    ASSERT_TRUE(waitFor(changed, 4));
    EXPECT_EQ(store.integer("SpendlarkMonitorPort"), 8080);
    EXPECT_FALSE(store.isForced("taxonomy"));
}

TEST(AppGroupStore, OpensTheGroupFileAndReportsAnUnusableOne)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    PreferenceStore* store = AppGroupStore::shared();
    ASSERT_NE(store, nullptr);
    store->set("monitorHealthy", false);
    store->set("monitorPort", 9443);
    EXPECT_TRUE(QFile::exists(dir.path() + "/Spendlark/group.com.spendlark.Proxy.conf"));
    EXPECT_EQ(AppGroupStore::shared(), store);

    // What the extension writes appears at the next read.
    IniPreferenceStore other(AppPaths::appGroupFile());
    other.set("extensionTotalFlows", 17);
    EXPECT_EQ(store->integer("extensionTotalFlows"), 17);
    EXPECT_FALSE(store->boolean("monitorHealthy"));
    EXPECT_TRUE(store->contains("monitorHealthy"));

    // A folder that cannot be made: the store does not open.
    QTemporaryDir blocked;
    writeFile(blocked.path() + "/Spendlark", "not a folder");
    qputenv("XDG_CONFIG_HOME", blocked.path().toUtf8());
    EXPECT_EQ(AppGroupStore::shared(), nullptr);
}

TEST(PreferenceStore, ConcurrentWritersFromSeveralThreadsLoseNothing)
{
    // The watchdog writes the App Group store from its thread while the main thread and
    // the extension read and write it.
    QTemporaryDir dir;
    const QString path = dir.filePath("group.conf");
    IniPreferenceStore store(path);
    auto writer = [&](const QString& prefix) {
        for (int i = 0; i < 100; ++i) {
            store.set(prefix + QString::number(i), i);
            (void)store.integer(prefix + QString::number(i / 2));
        }
    };
    std::unique_ptr<QThread> a(QThread::create(writer, QStringLiteral("a")));
    std::unique_ptr<QThread> b(QThread::create(writer, QStringLiteral("b")));
    a->start();
    b->start();
    writer(QStringLiteral("c"));
    ASSERT_TRUE(a->wait(30000));
    ASSERT_TRUE(b->wait(30000));

    IniPreferenceStore reread(path);
    EXPECT_EQ(reread.keys().size(), 300);
    EXPECT_EQ(reread.integer("a99") + reread.integer("b42") + reread.integer("c0"), 141);
}

// A writer killed between making the settings' lock file and filling it in leaves it empty; Qt
// would take that for a live lock until it is 30 s old, holding up the next write as long.
TEST(PreferenceStore, AnEmptyLockThatNobodyHoldsDoesNotHoldUpTheNextWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("group.conf");
    IniPreferenceStore store(path);
    store.set(QStringLiteral("monitorPort"), 9090);
    const QByteArray lock = QFile::encodeName(path + QStringLiteral(".lock"));
    const int fd = ::open(lock.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const timespec aSecondAgo[2] = {{::time(nullptr) - 1, 0}, {::time(nullptr) - 1, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, lock.constData(), aSecondAgo, 0), 0);

    // Waited for without running events here: the store's deferred flush would wait on the
    // same lock.
    std::unique_ptr<QThread> writer(QThread::create([&] { store.set(QStringLiteral("monitorHealthy"), true); }));
    writer->start();
    EXPECT_TRUE(writer->wait(10000)) << "the write waited on the abandoned lock";
    ASSERT_TRUE(writer->wait(60000));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
    IniPreferenceStore reread(path);
    EXPECT_TRUE(reread.boolean(QStringLiteral("monitorHealthy")));
    EXPECT_EQ(reread.integer(QStringLiteral("monitorPort")), 9090);
}
