#include "BuildInfo.h"
#include "Clock.h"
#include "ProxyLifecycleLog.h"

#include "monitor/MonitorSandbox.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QFile::Permissions ownerOnly(bool dir)
{
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    if (dir)
        p |= QFile::ExeOwner | QFile::ExeUser;
    return p;
}

} // namespace

TEST(ProxyLifecycleLog, WritesExactCompactLinesInKeyOrderIntoAPrivateFolder)
{
    QTemporaryDir tmp;
    ManualClock clock(QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC));
    const QString dir = tmp.path() + QStringLiteral("/new/Spendlark");
    ProxyLifecycleLog log(dir, ProxyLifecycleLog::defaultMaxBytes, &clock);

    log.record(QStringLiteral("exit"), std::nullopt, 42, 0);
    log.record(QStringLiteral("app-start"));
    log.record(QStringLiteral("restart"), QStringLiteral("profile-switch"), -7, -1);

    const QByteArray build = BuildInfo::buildNumber().toUtf8();
    EXPECT_EQ(readAll(log.filePath()),
              "{\"ts\":\"2024-05-01T12:00:00Z\",\"event\":\"exit\",\"pid\":42,\"exitStatus\":0,\"build\":\"" + build + "\"}\n"
              "{\"ts\":\"2024-05-01T12:00:00Z\",\"event\":\"app-start\",\"build\":\"" + build + "\"}\n"
              "{\"ts\":\"2024-05-01T12:00:00Z\",\"event\":\"restart\",\"reason\":\"profile-switch\",\"pid\":-7,\"exitStatus\":-1,\"build\":\""
                  + build + "\"}\n");
    EXPECT_EQ(QFileInfo(dir).permissions(), ownerOnly(true));
    EXPECT_EQ(QFileInfo(log.filePath()).permissions(), ownerOnly(false));
}

TEST(ProxyLifecycleLog, RotatesOnlyAFileLargerThanTheLimit)
{
    struct Case {
        qint64 size;
        bool rotates;
    };
    for (const Case c : {Case {524288, false}, Case {524289, true}}) {
        SCOPED_TRACE(c.size);
        QTemporaryDir tmp;
        ProxyLifecycleLog log(tmp.path());
        {
            QFile old(log.filePath() + QStringLiteral(".1"));
            old.open(QIODevice::WriteOnly);
            old.write("older generation\n");
            QFile live(log.filePath());
            live.open(QIODevice::WriteOnly);
            live.write(QByteArray(c.size, 'x'));
        }
        log.record(QStringLiteral("wake"));
        const QByteArray live = readAll(log.filePath());
        if (c.rotates) {
            EXPECT_EQ(readAll(log.filePath() + QStringLiteral(".1")), QByteArray(c.size, 'x'));
            EXPECT_TRUE(live.startsWith("{\"ts\":")) << live.left(40).toStdString();
            EXPECT_EQ(live.count('\n'), 1);
            EXPECT_EQ(QFileInfo(log.filePath() + QStringLiteral(".1")).permissions(), ownerOnly(false));
        } else {
            EXPECT_EQ(readAll(log.filePath() + QStringLiteral(".1")), "older generation\n");
            EXPECT_EQ(live.left(c.size), QByteArray(c.size, 'x'));
            EXPECT_TRUE(live.mid(c.size).startsWith("{\"ts\":"));
            EXPECT_EQ(live.count('\n'), 1);
        }
    }
}

TEST(ProxyLifecycleLog, LinesFromManyThreadsNeverInterleave)
{
    QTemporaryDir tmp;
    ProxyLifecycleLog log(tmp.path(), 100'000'000);
    const QString reason(3000, QLatin1Char('r')); // lines far longer than one write of a small buffer
    constexpr int threads = 8, perThread = 100;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&log, &reason, t] {
            for (int i = 0; i < perThread; ++i)
                log.record(QStringLiteral("stop"), reason, t, i);
        });
    for (auto& w : workers)
        w.join();

    const QList<QByteArray> lines = readAll(log.filePath()).split('\n');
    ASSERT_EQ(lines.size(), threads * perThread + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < threads * perThread; ++i) {
        const auto e = ProxyLifecycleEvent::decode(lines.at(i));
        ASSERT_TRUE(e) << "line " << i << " is torn";
        EXPECT_EQ(e->reason, reason);
    }
}
