#include "SingleInstance.h"

#include "support/ScopedEnvironment.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A runtime folder of its own (0700), with the instance folder inside it.
struct Runtime {
    QTemporaryDir dir;
    QString runtime = dir.path() + QStringLiteral("/runtime");
    InstancePlaces places{runtime + QStringLiteral("/Spendlark")};

    Runtime()
    {
        QDir().mkpath(runtime);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
    }
};

// The probe as another instance, claiming in `places`; its lines read as they come.
struct Holder {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray lines;

    Holder(const InstancePlaces& places, QList<std::pair<QString, QString>> extra = {})
    {
        auto env = QProcessEnvironment::systemEnvironment();
        if (!places.folder.isEmpty()) // else the standard places
            env.insert(QStringLiteral("SL_PROBE_INSTANCE_DIR"), places.folder);
        for (const auto& [name, value] : extra)
            env.insert(name, value);
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(SL_INSTANCE_PROBE), {});
    }
    ~Holder()
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    qsizetype count(const QByteArray& line)
    {
        lines += process->readAllStandardOutput();
        return lines.split('\n').count(line);
    }
    bool said(const QByteArray& line) { return count(line) > 0; }
    bool waitFor(const QByteArray& line, int ms = 15000)
    {
        return waitUntil([&] { return said(line); }, ms);
    }
    QByteArray word(const QByteArray& first)
    {
        for (const QByteArray& l : lines.split('\n'))
            if (l.startsWith(first + ' '))
                return l.mid(first.size() + 1);
        return {};
    }
    qint64 pid() const { return process->processId(); }
};

QByteArray claimLine(InstanceLock::Claim c) { return "claim " + QByteArray::number(int(c)); }

InstanceClaimTiming quick(std::chrono::milliseconds deadline)
{
    InstanceClaimTiming t;
    t.deadline = deadline;
    t.step = 20ms;
    t.answer = 2000ms;
    return t;
}

} // namespace

TEST(SingleInstance, ASecondClaimAsksTheRunningInstanceToShowItselfAndAFreshOneTakesOverAfterACrash)
{
    Runtime r;
    Holder first(r.places, {{QStringLiteral("SL_PROBE_INSTANCE_CHILD"), QStringLiteral("1")}});
    ASSERT_TRUE(first.waitFor(claimLine(InstanceLock::Claim::claimed))) << first.lines.constData();
    const qint64 child = first.word("child").toLongLong();
    ASSERT_GT(child, 0);

    // The running instance answers each later start and reports it.
    for (int start = 1; start <= 2; ++start) {
        InstanceLock second(r.places);
        EXPECT_EQ(second.claim(quick(5s)), InstanceLock::Claim::shownRunning);
        EXPECT_FALSE(second.isHeld());
        EXPECT_TRUE(waitUntil([&] { return first.count("show") == start; }, 10000)) << first.lines.constData();
    }

    // Killed outright, it leaves its lock file and socket behind, and a child that inherited
    // nothing from it: the next start takes over at once, and answers in its turn.
    first.process->kill();
    ASSERT_TRUE(first.process->waitForFinished(5000));
    EXPECT_TRUE(QFileInfo::exists(r.places.lockFile()));
    EXPECT_TRUE(QFileInfo::exists(r.places.socketFile()));
    EXPECT_EQ(::kill(pid_t(child), 0), 0) << "the child outlives the instance, as a monitor would";
    InstanceLock next(r.places);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(next.claim(quick(5s)), InstanceLock::Claim::claimed);
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(next.holderPID(), qint64(::getpid()));
    InstanceServer server(next);
    EXPECT_TRUE(server.isListening());
    ::kill(pid_t(child), SIGKILL);

    Holder later(r.places);
    bool shown = false;
    QObject::connect(&server, &InstanceServer::showRequested, [&] { shown = true; });
    EXPECT_TRUE(waitUntil([&] { return shown; }, 10000));
    EXPECT_TRUE(later.waitFor(claimLine(InstanceLock::Claim::shownRunning))) << later.lines.constData();
}

TEST(SingleInstance, AnInstanceOnItsWayOutIsWaitedForAndOneThatNeverAnswersIsNotReplaced)
{
    Runtime r;
    // Quitting (a relaunch after a language change or an update): it stops answering, and the
    // new start takes the lock once the old process has ended.
    {
        Holder old(r.places);
        ASSERT_TRUE(old.waitFor(claimLine(InstanceLock::Claim::claimed))) << old.lines.constData();
        ::kill(pid_t(old.pid()), SIGTERM);
        ASSERT_TRUE(old.waitFor("closed"));
        InstanceLock fresh(r.places);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(fresh.claim(quick(10s)), InstanceLock::Claim::claimed);
        EXPECT_GE(timer.elapsed(), 200) << "not before the old process ended";
        EXPECT_TRUE(old.process->waitForFinished(5000));
        EXPECT_FALSE(old.said("show"));
    }
    // Holding the lock without ever answering: the start gives up at its deadline and names it.
    {
        Holder mute(r.places, {{QStringLiteral("SL_PROBE_INSTANCE_MUTE"), QStringLiteral("1")}});
        ASSERT_TRUE(mute.waitFor(claimLine(InstanceLock::Claim::claimed))) << mute.lines.constData();
        InstanceLock other(r.places);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(other.claim(quick(400ms)), InstanceLock::Claim::notAnswering);
        EXPECT_GE(timer.elapsed(), 400);
        EXPECT_FALSE(other.isHeld());
        EXPECT_EQ(other.holderPID(), mute.pid());
    }
}

TEST(SingleInstance, OnlyAPrivateFolderOfThisUserGuardsTheStart)
{
    struct Case {
        const char* name;
        std::function<void(const Runtime&)> prepare;
        InstanceLock::Claim expected;
    };
    const auto chmodPath = [](const QString& path, mode_t mode) { ::chmod(QFile::encodeName(path).constData(), mode); };
    const QList<Case> cases{
        {"made on first use", [](const Runtime&) {}, InstanceLock::Claim::claimed},
        {"a folder others could read is closed again",
         [&](const Runtime& r) {
             QDir().mkpath(r.places.folder);
             chmodPath(r.places.folder, 0755);
         },
         InstanceLock::Claim::claimed},
        {"a runtime folder others can write into", [&](const Runtime& r) { chmodPath(r.runtime, 0777); },
         InstanceLock::Claim::unguarded},
        {"the folder is a link", [](const Runtime& r) { QFile::link(r.dir.path(), r.places.folder); }, InstanceLock::Claim::unguarded},
        {"the lock file is a link",
         [](const Runtime& r) {
             QDir().mkpath(r.places.folder);
             QFile::link(r.dir.path() + QStringLiteral("/elsewhere"), r.places.lockFile());
         },
         InstanceLock::Claim::unguarded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime r;
        c.prepare(r);
        InstanceLock lock(r.places);
        EXPECT_EQ(lock.claim(quick(200ms)), c.expected);
        EXPECT_EQ(lock.isHeld(), c.expected == InstanceLock::Claim::claimed);
        EXPECT_EQ(lock.problem().isEmpty(), c.expected == InstanceLock::Claim::claimed) << lock.problem().toStdString();
        if (c.expected == InstanceLock::Claim::claimed)
            EXPECT_EQ(QFileInfo(r.places.folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
        EXPECT_FALSE(QFileInfo::exists(r.dir.path() + QStringLiteral("/elsewhere")));
    }
}

// A request that is not the one line the instance expects gets no answer and shows nothing.
TEST(SingleInstance, TheInstanceAnswersOnlyItsOwnRequest)
{
    Runtime r;
    InstanceLock lock(r.places);
    ASSERT_EQ(lock.claim(quick(1s)), InstanceLock::Claim::claimed);
    InstanceServer server(lock);
    ASSERT_TRUE(server.isListening());
    int shown = 0;
    QObject::connect(&server, &InstanceServer::showRequested, [&] { ++shown; });

    for (const QByteArray& request : {QByteArray("quit\n"), QByteArray("show"), QByteArray(200, 'x')}) {
        SCOPED_TRACE(request.left(20).constData());
        QLocalSocket socket;
        socket.connectToServer(r.places.socketFile());
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(request);
        socket.flush();
        // Refused at once, or (for an unfinished line) cut off after a while: never answered.
        EXPECT_TRUE(waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState || socket.bytesAvailable() > 0; }, 10000));
        EXPECT_EQ(socket.readAll(), QByteArray());
    }
    EXPECT_EQ(shown, 0);

    // After the quit began, later starts find no one answering.
    server.close();
    EXPECT_FALSE(InstanceLock::askToShow(r.places.socketFile(), 1000ms));
}

// Without a runtime folder of its own (XDG_RUNTIME_DIR unset under ssh or cron, or still naming
// the caller's after su), the user's instances meet in a folder in that user's home. A folder
// another user made first under a predictable name in the temp folder, or that user's runtime
// folder, is never used, so a second start still finds the first. Folders of root's stand for
// the other user's here.
TEST(SingleInstance, AnotherUsersRuntimeFolderIsNeverUsed)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "as root, the folders of root's that stand for another user's would be this user's own";
    struct Case {
        const char* name;
        const char* runtime; // XDG_RUNTIME_DIR, or none
    };
    for (const Case& c : {Case{"no runtime folder", nullptr}, Case{"another user's runtime folder", "/"}}) {
        SCOPED_TRACE(c.name);
        // A short name: the socket's whole path must fit a socket address, under any TMPDIR.
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/si-XXXXXX"));
        const QString home = dir.path() + QStringLiteral("/home"), tmp = dir.path() + QStringLiteral("/tmp");
        QDir().mkpath(home);
        QDir().mkpath(tmp);
        QFile::link(QStringLiteral("/"), tmp + QStringLiteral("/spendlark-runtime-") + QString::number(::getuid()));
        const ScopedEnvironment environment{{"HOME", QFile::encodeName(home)},
                                            {"XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache"))},
                                            {"TMPDIR", QFile::encodeName(tmp)},
                                            {"XDG_RUNTIME_DIR", c.runtime ? std::optional(QByteArray(c.runtime)) : std::nullopt}};
        {
            Holder first(InstancePlaces{});
            ASSERT_TRUE(first.waitFor(claimLine(InstanceLock::Claim::claimed))) << first.lines.constData();
            InstanceLock second;
            EXPECT_EQ(second.claim(quick(5s)), InstanceLock::Claim::shownRunning);
            EXPECT_TRUE(first.waitFor("show")) << first.lines.constData();
            const QString folder = home + QStringLiteral("/.cache/Spendlark/runtime");
            EXPECT_EQ(second.places().folder, folder + QStringLiteral("/Spendlark"));
            EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                                         | QFile::WriteOther | QFile::ExeOther),
                      0);
        }
    }
}

// A home or runtime folder so deep that the socket's path does not fit a socket address: the
// second start still reaches the first, through each one's own way into the folder.
TEST(SingleInstance, ADeepFolderStillLetsASecondStartReachTheFirst)
{
    struct Case {
        const char* name;
        bool runtimeFolder; // XDG_RUNTIME_DIR names a deep folder of this user's; else unset
    };
    for (const Case& c : {Case{"a deep home without a runtime folder", false}, Case{"a deep runtime folder", true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString deep = dir.path() + u'/' + QString(120, u'd');
        const QString runtime = deep + QStringLiteral("/run");
        QDir().mkpath(runtime);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        const ScopedEnvironment environment{{"HOME", QFile::encodeName(deep)},
                                            {"XDG_CACHE_HOME", std::nullopt},
                                            {"XDG_RUNTIME_DIR", c.runtimeFolder ? std::optional(QFile::encodeName(runtime)) : std::nullopt}};
        Holder first(InstancePlaces{});
        ASSERT_TRUE(first.waitFor(claimLine(InstanceLock::Claim::claimed))) << first.lines.constData();
        InstanceLock second;
        EXPECT_EQ(second.places().folder,
                  (c.runtimeFolder ? runtime : deep + QStringLiteral("/.cache/Spendlark/runtime")) + QStringLiteral("/Spendlark"));
        EXPECT_GT(QFile::encodeName(second.places().socketFile()).size(), 107);
        EXPECT_EQ(second.claim(quick(5s)), InstanceLock::Claim::shownRunning) << second.problem().toStdString();
        EXPECT_TRUE(first.waitFor("show")) << first.lines.constData();
        EXPECT_TRUE(QFileInfo::exists(second.places().socketFile())) << "the socket lies in the private folder itself";
    }
}
