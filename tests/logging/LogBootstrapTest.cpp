#include "LogBootstrap.h"
#include "Logger.h"
#include "RotatingLogFileWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <sys/stat.h>

// The bootstrap holds process-wide state, so this is the only test in the binary that runs it.
TEST(LogBootstrap, FirstCallInstallsTheOneWriterAndLaterCallsChangeNothing)
{
    QTemporaryDir dir;
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    const QString folder = dir.path() + QStringLiteral("/Spendlark/logs");
    EXPECT_EQ(LogBootstrap::defaultLogDirectory(), folder);
    EXPECT_EQ(LogBootstrap::logPath(QStringLiteral("spendlark-app")), folder + QStringLiteral("/spendlark-app.log"));
    EXPECT_FALSE(QFileInfo::exists(folder)); // naming the folder creates nothing

    constexpr int kThreads = 8;
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&ready, t] {
            ++ready;
            while (ready < kThreads) {
            }
            // Odd names get debug: the winner's name tells which level must be in force.
            LogBootstrap::bootstrap(QStringLiteral("proc%1").arg(t), t % 2 ? LogLevel::Debug : LogLevel::Info);
        });
    }
    for (auto& thread : threads)
        thread.join();
    LogBootstrap::bootstrap(QStringLiteral("late"), LogLevel::Trace);

    const QStringList files = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString winner = files[0].chopped(4);
    ASSERT_TRUE(LogBootstrap::writer());
    EXPECT_EQ(LogBootstrap::writer()->path(), folder + QLatin1Char('/') + files[0]);
    EXPECT_EQ(LogBootstrap::writer()->maxSizeBytes(), 10485760);
    EXPECT_EQ(LogBootstrap::writer()->maxBackups(), 5);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);

    const bool debugWins = winner.back().digitValue() % 2 == 1;
    const Logger a = LoggingSystem::makeLogger("a");
    const Logger b = LoggingSystem::makeLogger("b");
    EXPECT_EQ(a.logLevel(), debugWins ? LogLevel::Debug : LogLevel::Info);
    a.log(LogLevel::Trace, "never", LogMetadata{{"component", "t"}});
    a.log(LogLevel::Info, "from a", LogMetadata{{"component", "t"}});
    b.log(LogLevel::Warning, "from b", LogMetadata{{"component", "t"}});

    QFile file(LogBootstrap::writer()->path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines and the empty rest after the last newline
    const QByteArray process = R"("process":")" + winner.toUtf8() + '"';
    EXPECT_TRUE(lines[0].startsWith(R"({"component":"t","level":"info","msg":"from a",)")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(R"({"component":"t","level":"warn","msg":"from b",)")) << lines[1].toStdString();
    EXPECT_TRUE(lines[0].contains(process) && lines[1].contains(process));

    qputenv("XDG_DATA_HOME", savedData);
}
