#include "RotatingLogFileWriter.h"
#include "logging/RecordingSystemLog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

int mode(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

struct WriterTest : ::testing::Test {
    QTemporaryDir dir;
    std::shared_ptr<RecordingSystemLog> systemLog = std::make_shared<RecordingSystemLog>();
    QString folder = dir.filePath(QStringLiteral("logs"));
    QString path = folder + QStringLiteral("/app.log");

    std::unique_ptr<RotatingLogFileWriter> make(qint64 cap = 1 << 20, qint64 backups = 5)
    {
        return std::make_unique<RotatingLogFileWriter>(path, cap, backups, systemLog);
    }

    QStringList reports() const
    {
        QStringList out;
        for (const auto& e : systemLog->entries()) {
            EXPECT_EQ(e.subsystem, QStringLiteral("com.spendlark"));
            EXPECT_EQ(e.category, QStringLiteral("logging"));
            EXPECT_EQ(e.type, SystemLogType::Fault);
            out << e.message;
        }
        return out;
    }

    QString backup(int n) const { return path + QLatin1Char('.') + QString::number(n); }
};

} // namespace

TEST_F(WriterTest, CapAndBackupCountBelowOneTakeTheDefaults)
{
    const std::vector<std::tuple<qint64, qint64, qint64, qint64>> table = {
        {0, 0, 10485760, 5}, {-1, -3, 10485760, 5}, {1, 1, 1, 1}, {100, 7, 100, 7}};
    for (const auto& [cap, backups, wantCap, wantBackups] : table) {
        auto w = make(cap, backups);
        EXPECT_EQ(w->maxSizeBytes(), wantCap);
        EXPECT_EQ(w->maxBackups(), wantBackups);
    }
}

TEST_F(WriterTest, NewWriterMakesOwnerOnlyFoldersAndAnEmptyFile)
{
    path = dir.filePath(QStringLiteral("a/b/logs/app.log"));
    auto w = make();
    EXPECT_EQ(mode(dir.filePath(QStringLiteral("a"))), 0700);
    EXPECT_EQ(mode(dir.filePath(QStringLiteral("a/b/logs"))), 0700);
    EXPECT_EQ(mode(path), 0600);
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(WriterTest, WiderModesAreTightenedAndAnExistingFileIsAppendedTo)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    writeFile(path, QByteArray(300, 'a'));
    ::chmod(QFile::encodeName(path).constData(), 0644);

    // The count starts at the existing 300 bytes: one more byte fits a cap of 301, two do not.
    auto w = make(301);
    EXPECT_EQ(mode(folder), 0700);
    EXPECT_EQ(mode(path), 0600);
    w->write("b");
    EXPECT_EQ(readFile(path), QByteArray(300, 'a') + "b");
    w->write("c");
    EXPECT_EQ(readFile(backup(1)), QByteArray(300, 'a') + "b");
    EXPECT_EQ(readFile(path), "c");
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(WriterTest, RecordThatWouldPassTheCapGoesWholeToAFreshFile)
{
    auto w = make(100);
    const QByteArray first(60, '1'), second(60, '2'), large(150, 'L');
    w->write(first);
    w->write(second);
    EXPECT_EQ(readFile(backup(1)), first);
    EXPECT_EQ(readFile(path), second);
    EXPECT_EQ(mode(path), 0600);
    EXPECT_EQ(mode(backup(1)), 0600);

    w->write(large); // rotates, then goes whole into the empty file
    EXPECT_EQ(readFile(backup(2)), first);
    EXPECT_EQ(readFile(backup(1)), second);
    EXPECT_EQ(readFile(path), large);
}

TEST_F(WriterTest, RotationShiftsBackupsOldestDroppedAndMissingOnesSkipped)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(path, "live");
    for (int n : {1, 2, 4, 5})
        writeFile(backup(n), "b" + QByteArray::number(n));

    auto w = make(5);
    w->write("next");
    EXPECT_EQ(readFile(path), "next");
    EXPECT_EQ(readFile(backup(1)), "live");
    EXPECT_EQ(readFile(backup(2)), "b1");
    EXPECT_EQ(readFile(backup(3)), "b2");
    EXPECT_FALSE(QFileInfo::exists(backup(4)));
    EXPECT_EQ(readFile(backup(5)), "b4");
    EXPECT_FALSE(QFileInfo::exists(backup(6)));

    auto single = std::make_unique<RotatingLogFileWriter>(dir.filePath("one/x.log"), 3, 1, systemLog);
    for (const char* record : {"aaa", "bbb", "ccc"})
        single->write(record);
    EXPECT_EQ(readFile(dir.filePath("one/x.log")), "ccc");
    EXPECT_EQ(readFile(dir.filePath("one/x.log.1")), "bbb");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("one/x.log.2")));
}

TEST_F(WriterTest, StuckNewestBackupWedgesRotationOnceUntilARotationSucceeds)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(backup(1), "old");
    // A non-empty folder where backup 2 belongs: backup 1 cannot move there.
    ASSERT_TRUE(QDir().mkpath(backup(2) + QStringLiteral("/block")));

    auto w = make(4, 2);
    w->write("1234");
    w->write("5");
    w->write("6");
    EXPECT_EQ(readFile(path), "123456"); // past the cap, nothing lost
    EXPECT_EQ(readFile(backup(1)), "old");
    const QString wedged = QStringLiteral("sl log rotation wedged at %1; size cap no longer enforced").arg(path);
    EXPECT_EQ(reports(), QStringList{wedged});

    ASSERT_TRUE(QDir(backup(2)).removeRecursively());
    w->write("7");
    EXPECT_EQ(readFile(path), "7");
    EXPECT_EQ(readFile(backup(1)), "123456");
    EXPECT_EQ(readFile(backup(2)), "old");

    // A new episode is reported again.
    ASSERT_TRUE(QFile::remove(backup(2)));
    ASSERT_TRUE(QDir().mkpath(backup(2) + QStringLiteral("/block")));
    w->write("8888");
    EXPECT_EQ(reports(), (QStringList{wedged, wedged}));
}

TEST_F(WriterTest, LiveFileThatCannotMoveKeepsGrowing)
{
    ASSERT_TRUE(QDir().mkpath(backup(1) + QStringLiteral("/block")));
    auto w = make(2, 1);
    w->write("ab");
    w->write("cd");
    w->write("ef");
    EXPECT_EQ(readFile(path), "abcdef");
    EXPECT_EQ(reports().size(), 1);
}

TEST_F(WriterTest, FolderOpenToOthersThatCannotBeTightenedIsRefusedOnce)
{
    // Only another user's folder resists the chmod, so a child process drops to an unprivileged
    // user in front of a folder that root owns.
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to act as a second user";
    ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        auto w = make();
        for (int i = 0; i < 3; ++i)
            w->write("dropped\n");
        const QStringList expected{QStringLiteral("sl refusing group/world-accessible log path at %1; "
                                                  "file logging disabled until perms are owner-only").arg(path)};
        QStringList got;
        for (const auto& e : systemLog->entries())
            got << e.message;
        ::_exit(got == expected && !QFileInfo::exists(path) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(mode(folder), 0755);
}

TEST_F(WriterTest, UnavailableSinkIsReportedOnceAndRecoversOnItsOwn)
{
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file belongs cannot be opened for writing
    auto w = make();
    w->write("lost 1\n");
    w->write("lost 2\n");
    EXPECT_EQ(reports(), QStringList{
        QStringLiteral("sl log file sink unavailable at %1; file logging disabled until it recovers").arg(path)});

    ASSERT_TRUE(QDir().rmdir(path));
    w->write("kept\n");
    EXPECT_EQ(readFile(path), "kept\n");
    EXPECT_EQ(mode(path), 0600);
    EXPECT_EQ(reports().size(), 1);
}

TEST_F(WriterTest, WriteFaultIsReportedOncePerEpisode)
{
    auto w = make();
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    auto limitFileSize = [&](rlim_t bytes) {
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    };

    w->write("0123456789");
    limitFileSize(10); // the file cannot grow: every write fails with EFBIG
    w->write("x");
    w->write("y");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    w->write("z");
    limitFileSize(11);
    w->write("w");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(readFile(path), "0123456789z");
    const QString failed = QStringLiteral("sl log write failed at %1: File too large; dropping records until it recovers").arg(path);
    EXPECT_EQ(reports(), (QStringList{failed, failed}));
}

TEST_F(WriterTest, ARecordWrittenPartWayIsCutBackSoTheNextOneStartsOnItsOwnLine)
{
    auto w = make();
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);

    w->write("{\"n\":1}\n");
    rlimit limit = saved;
    limit.rlim_cur = 14; // room for half of the next record
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    w->write("{\"n\":2,\"pad\":\"xxxxxxxx\"}\n");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, previousHandler);
    w->write("{\"n\":3}\n");

    EXPECT_EQ(readFile(path), "{\"n\":1}\n{\"n\":3}\n");
    EXPECT_EQ(reports().size(), 1);
}

TEST_F(WriterTest, ConcurrentWritersLeaveWholeLinesAcrossRotations)
{
    constexpr int kThreads = 8;
    constexpr int kLines = 300;
    auto w = make(4096, 1000);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&w, t] {
            for (int i = 0; i < kLines; ++i) {
                const QByteArray body(1 + (i * 7 + t) % 90, static_cast<char>('a' + t));
                w->write("<" + QByteArray::number(t) + ":" + QByteArray::number(i) + ":" + body + ">\n");
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    QStringList files = QDir(folder).entryList(QDir::Files);
    int lines = 0;
    std::vector<int> nextIndex(kThreads, -1);
    for (const QString& name : files) {
        const QByteArray content = readFile(folder + QLatin1Char('/') + name);
        EXPECT_LE(content.size(), 4096) << name.toStdString();
        EXPECT_EQ(mode(folder + QLatin1Char('/') + name), 0600);
        for (const QByteArray& line : content.split('\n')) {
            if (line.isEmpty())
                continue;
            ++lines;
            const QList<QByteArray> parts = line.mid(1, line.size() - 2).split(':');
            ASSERT_EQ(parts.size(), 3) << line.toStdString();
            ASSERT_TRUE(line.startsWith('<') && line.endsWith('>')) << line.toStdString();
            const int t = parts[0].toInt();
            const int i = parts[1].toInt();
            EXPECT_EQ(parts[2], QByteArray(1 + (i * 7 + t) % 90, static_cast<char>('a' + t)));
        }
    }
    EXPECT_EQ(lines, kThreads * kLines);
    EXPECT_TRUE(reports().isEmpty());
}
