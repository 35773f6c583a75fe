#include "PortListeners.h"
#include "ProxyManager.h"

#include "monitor/MonitorSandbox.h"

#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <grp.h>
#include <pwd.h>

namespace {

// Runs a copy of the fake at `path` that only listens on `port`, and waits until it does. Its
// command line is a monitor's for `addrPort` (a leftover of another port setting holds only
// the API port).
std::unique_ptr<ChildProcess> squat(MonitorSandbox& s, const QString& path, quint16 port, quint16 addrPort = 0)
{
    s.installMonitor(QStringLiteral("squat ") + QString::number(port), path);
    const QString addr = QStringLiteral("127.0.0.1:%1").arg(addrPort ? addrPort : port);
    auto child = std::make_unique<ChildProcess>(QStringList {path, QStringLiteral("-addr"), addr});
    EXPECT_TRUE(waitUntil([&] { return PortListeners::canConnect(port, std::chrono::milliseconds(200)); }));
    return child;
}

// secondsAgo: when the record was written, as its time says.
void writePidFile(const ProxyManager& m, const QByteArray& text, int secondsAgo = 0)
{
    QFile f(m.pidFilePath());
    QDir().mkpath(QFileInfo(f).absolutePath());
    f.open(QIODevice::WriteOnly);
    f.write(text);
    f.flush();
    if (secondsAgo)
        f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
}

// A listener on the proxy port that is not ours, at `path`, that a PID file records: the file
// kills nothing and stays while the listener runs, also for the starts to come; the reaping
// names it foreign (also where its descriptors are closed: the record names it), the start is
// refused saying `why`, and it is never signalled.
void expectForeignAndLeftAlone(MonitorSandbox& s, pid_t listener, const QString& path, const QString& why)
{
    s.installMonitor(); // the monitor this instance would start
    QList<pid_t> signalled;
    auto e = s.environment();
    e.orphanKillPause = 0.05;
    e.sendSignal = [&signalled](pid_t pid, int sig) {
        signalled << pid;
        return ::kill(pid, sig) == 0 ? 0 : errno;
    };
    ProxyManager m(e);
    writePidFile(m, QByteArray::number(listener));
    m.killOrphanedMonitor();
    EXPECT_TRUE(QFile::exists(m.pidFilePath()));

    const ProxyManager::PortReapResult reap = m.reapStalePortOwners();
    EXPECT_EQ(reap.outcome, ProxyManager::PortReapOutcome::foreignProcess);
    EXPECT_EQ(reap.pid, listener);
    EXPECT_EQ(reap.path, path);
    QString error;
    try {
        m.start();
    } catch (const ProxyError& e) {
        error = e.errorDescription();
    }
    EXPECT_EQ(error, QStringLiteral("Port %1 is held by another process (PID %2, %3). sl-monitor can't start until it's freed or a "
                                    "different monitor_port is configured. sl-monitor.pid records it as the monitor of an earlier "
                                    "start, but it is left running because %4. End it to free the port.")
                         .arg(QString::number(s.port), QString::number(listener), path, why));
    EXPECT_TRUE(QFile::exists(m.pidFilePath()));
    EXPECT_TRUE(s.records().isEmpty());
    EXPECT_TRUE(signalled.isEmpty());
    EXPECT_TRUE(processExists(listener));
}

} // namespace

TEST(MonitorReaping, ALeftoverPidFileKillsOnlyOurMonitor)
{
    struct Case {
        const char* name;
        const char* content; // "OURS" / "FOREIGN" stand for the squatters' PIDs
        bool killsOurs;
        bool fileStays;
        int secondsAgo = 0; // when the record was written
    };
    const Case cases[] = {
        {"ours between blanks", " OURS\n", true, false},
        {"letters", "abc", false, true},
        {"zero", "0", false, true},
        {"negative", "-5", false, true},
        // The record is all that names it: it stays while that process runs.
        {"a live monitor at a foreign path", "FOREIGN", false, true},
        // A process that started after the record was written took the PID over.
        {"a process that took the PID over", "FOREIGN", false, false, 3600},
    };
    for (const Case& c : cases) {
        for (const bool dumpable : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(dumpable ? "dumpable" : "non-dumpable");
            MonitorSandbox s;
            s.dumpable = dumpable;
            auto ours = squat(s, s.monitorPath(), freePort());
            auto foreign = squat(s, s.root.path() + QStringLiteral("/elsewhere/sl-monitor"), freePort());
            auto e = s.environment();
            e.orphanKillPause = 0.05;
            ProxyManager m(e);
            QByteArray text(c.content);
            text.replace("OURS", QByteArray::number(ours->pid)).replace("FOREIGN", QByteArray::number(foreign->pid));
            writePidFile(m, text, c.secondsAgo);

            m.killOrphanedMonitor();

            EXPECT_EQ(waitUntil([&] { return ours->exited(); }, std::chrono::milliseconds(c.killsOurs ? 5000 : 300)), c.killsOurs);
            EXPECT_FALSE(foreign->exited());
            EXPECT_EQ(QFile::exists(m.pidFilePath()), c.fileStays);
        }
    }
}

// A monitor started through a wrapper script runs under another program's name. Left running
// by a program that was killed, it keeps its record while it runs; every start that finds it on
// the port says why it is left alone; once it has ended, the next start goes ahead.
TEST(MonitorReaping, AMonitorUnderAnotherNameKeepsItsRecordAndTheRefusalSaysWhy)
{
    for (const bool dumpable : {false, true}) {
        SCOPED_TRACE(dumpable ? "dumpable" : "non-dumpable");
        MonitorSandbox s;
        s.dumpable = dumpable;
        const QString real = s.root.path() + QStringLiteral("/opt/monitor/sl-monitor-real");
        s.installMonitor(QStringLiteral("squat ") + QString::number(s.port), real);
        {
            QFile wrapper(s.monitorPath());
            ASSERT_TRUE(wrapper.open(QIODevice::WriteOnly | QIODevice::Truncate));
            wrapper.write("#!/bin/sh\nexec '" + QFile::encodeName(real) + "' \"$@\"\n");
            wrapper.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        auto left = std::make_unique<ChildProcess>(
            QStringList {s.monitorPath(), QStringLiteral("-addr"), QStringLiteral("127.0.0.1:%1").arg(s.port)});
        ASSERT_TRUE(waitUntil([&] { return PortListeners::canConnect(s.port, std::chrono::milliseconds(200)); }));

        expectForeignAndLeftAlone(s, left->pid, real,
                                  dumpable ? QStringLiteral("it runs %1, not the sl-monitor in %2").arg(real, s.libexecDir())
                                           : QStringLiteral("it runs as sl-monitor-real, not as sl-monitor"));

        // Once it has ended, so has its record, and the start goes ahead.
        left.reset();
        ProxyManager m(s.environment());
        m.killOrphanedMonitor();
        EXPECT_FALSE(QFile::exists(m.pidFilePath()));
        EXPECT_TRUE(m.start());
        m.stop();
    }
}

TEST(MonitorReaping, StaleOwnersOfTheMonitorPorts)
{
    struct Case {
        const char* name;
        // Sets up the squatter (a path relative to the sandbox root, the port it takes).
        QString path;
        bool onProxyPort;
        bool deleteBinary;
        bool refuseKill;
        ProxyManager::PortReapOutcome outcome;
        QString error; // empty: the start goes ahead; %1 port, %2 pid, %3 path
        // A monitor's API port is not on its command line: an opaque holder of it is told
        // apart only while it is the one monitor of ours around, which tests running side by
        // side cannot promise. That case runs readable only (PortOwnershipRule covers it).
        bool readableOnly = false;
    };
    using O = ProxyManager::PortReapOutcome;
    const Case cases[] = {
        {"ours on the API port", QStringLiteral("libexec/spendlark/sl-monitor"), false, false, false, O::reaped, {}, true},
        {"a foreign listener on the API port only", QStringLiteral("elsewhere/sl-monitor"), false, false, false, O::clear, {}},
        {"a foreign listener on the proxy port", QStringLiteral("elsewhere/sl-monitor"), true, false, false, O::foreignProcess,
         QStringLiteral("Port %1 is held by another process (PID %2, %3). sl-monitor can't start until it's freed or a different "
                        "monitor_port is configured.")},
        {"ours from another install, its binary deleted", QStringLiteral("old/libexec/spendlark/sl-monitor"), true, true, false, O::reaped, {}},
        {"ours that cannot be killed", QStringLiteral("old/libexec/spendlark/sl-monitor"), true, false, true, O::unkillableMonitor,
         QStringLiteral("Port %1 is held by a sl-monitor this app can't terminate (PID %2, %3) — likely launched by a privileged "
                        "process. Free it (or reboot); sl-monitor can't start until the port is released.")},
    };
    for (const Case& c : cases) {
        for (const bool dumpable : {false, true}) {
            if (c.readableOnly && !dumpable)
                continue;
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(dumpable ? "dumpable" : "non-dumpable");
            MonitorSandbox s;
            s.dumpable = dumpable;
            const QString squatterPath = s.root.path() + QLatin1Char('/') + c.path;
            auto squatter = c.onProxyPort ? squat(s, squatterPath, s.port) : squat(s, squatterPath, s.apiPort, freePort());
            if (c.deleteBinary)
                QFile::remove(squatterPath);
            s.installMonitor(); // the monitor this instance starts
            auto e = s.environment();
            if (c.refuseKill)
                e.sendSignal = [](pid_t pid, int sig) { return sig == SIGKILL ? EPERM : (::kill(pid, sig) == 0 ? 0 : errno); };
            ProxyManager m(e);
            writePidFile(m, "4242");

            const ProxyManager::PortReapResult reap = m.reapStalePortOwners();
            EXPECT_EQ(reap.outcome, c.outcome);
            const bool reaped = c.outcome == O::reaped;
            EXPECT_EQ(waitUntil([&] { return squatter->exited(); }, std::chrono::milliseconds(reaped ? 5000 : 200)), reaped);
            EXPECT_EQ(QFile::exists(m.pidFilePath()), !reaped);

            QString error;
            bool started = false;
            try {
                started = m.start();
            } catch (const ProxyError& p) {
                error = p.errorDescription();
            }

            QString expected = c.error.isEmpty() ? QString() : c.error.arg(QString::number(s.port), QString::number(squatter->pid), squatterPath);
            // Why a foreign holder is left running: what can be read of it.
            if (c.outcome == O::foreignProcess)
                expected += (dumpable ? QStringLiteral(" It is left running because it runs %1, not the sl-monitor in %2.")
                                      : QStringLiteral(" It is left running because it was started as %1, not as the sl-monitor in %2."))
                                .arg(squatterPath, s.libexecDir());
            EXPECT_EQ(error, expected);
            EXPECT_EQ(started, c.error.isEmpty());
            m.stop();
        }
    }
}

// Other monitors of this user stop while a start confirms its own. One that has begun to exit
// has no command line left to read, so for a moment it could be the holder of any socket; the
// start waits that moment out instead of leaving its own listener to nobody.
TEST(MonitorReaping, OtherMonitorsOfOursStoppingMeanwhileLeaveTheStartConfirmed)
{
    MonitorSandbox s;
    s.installMonitor();
    ProxyManager m(s.environment());
    std::atomic<bool> done = false;
    const auto stopAndStartAnother = [&done](const MonitorSandbox& other) {
        const QStringList argv {other.monitorPath(), QStringLiteral("-addr"), QStringLiteral("127.0.0.1:%1").arg(other.port)};
        while (!done) {
            ChildProcess monitor(argv);
            while (!done && !PortListeners::canConnect(other.port, std::chrono::milliseconds(200)))
                QThread::msleep(1);
            ::kill(monitor.pid, SIGTERM);
        }
    };
    std::vector<std::unique_ptr<MonitorSandbox>> installs; // others of ours, on ports of their own
    std::vector<std::thread> others;
    for (int i = 0; i < 6; ++i) {
        installs.push_back(std::make_unique<MonitorSandbox>());
        installs.back()->installMonitor(QStringLiteral("squat ") + QString::number(installs.back()->port));
        others.emplace_back(stopAndStartAnother, std::cref(*installs.back()));
    }
    const auto end = qScopeGuard([&] {
        done = true;
        for (std::thread& t : others)
            t.join();
    });
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(m.start());
        m.stop();
    }
}

TEST(MonitorReaping, WithTheProxyPortOnTheApiPortOnlyOnePortIsLookedAt)
{
    MonitorSandbox s;
    s.group.set(QStringLiteral("monitorPort"), s.apiPort);
    ProxyManager m(s.environment());
    EXPECT_EQ(m.monitorPorts(), QList<quint16> {s.apiPort});
    s.group.set(QStringLiteral("monitorPort"), s.port);
    EXPECT_EQ(m.monitorPorts(), (QList<quint16> {s.port, s.apiPort}));
}

// A non-dumpable listener of ours that is no monitor, recorded by a PID file (a monitor under
// another program's name): it blocks the start, which says why, and is never signalled,
// neither by the reaping nor for its record.
TEST(MonitorReaping, AnOpaqueListenerThatIsNoMonitorBlocksTheStartAndIsLeftAlone)
{
    MonitorSandbox s;
    const QString path = s.root.path() + QStringLiteral("/elsewhere/other-daemon");
    auto squatter = squat(s, path, s.port);

    expectForeignAndLeftAlone(s, squatter->pid, path, QStringLiteral("it runs as other-daemon, not as sl-monitor"));
    EXPECT_FALSE(squatter->exited());
}

// Needs root, to start a listener as another user: the root lane runs it.
TEST(MonitorReaping, AListenerOfAnotherUserIsForeignAndNeverSignalled)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "starting a listener as another user needs root";
    const passwd* other = ::getpwnam("spendlark-other");
    if (!other)
        GTEST_SKIP() << "the user spendlark-other does not exist here";
    const uid_t otherUid = other->pw_uid;
    const gid_t otherGid = other->pw_gid;
    for (const bool dumpable : {false, true}) {
        SCOPED_TRACE(dumpable ? "dumpable" : "non-dumpable");
        MonitorSandbox s;
        s.dumpable = dumpable;
        // The other user runs a copy of our monitor from a monitor folder of ours, on our port.
        const QString path = s.root.path() + QStringLiteral("/old/libexec/spendlark/sl-monitor");
        s.installMonitor(QStringLiteral("squat ") + QString::number(s.port), path);
        for (QString dir = QFileInfo(path).absolutePath(); dir.startsWith(s.root.path()); dir = QFileInfo(dir).absolutePath())
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                           | QFile::ReadOther | QFile::ExeOther);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        const QByteArray binary = QFile::encodeName(path);
        const QByteArray addr = QStringLiteral("127.0.0.1:%1").arg(s.port).toLatin1();
        const pid_t listener = ::fork();
        if (listener == 0) {
            char* argv[] = {const_cast<char*>(binary.constData()), const_cast<char*>("-addr"), const_cast<char*>(addr.constData()), nullptr};
            if (::setgroups(0, nullptr) == 0 && ::setgid(otherGid) == 0 && ::setuid(otherUid) == 0)
                ::execv(argv[0], argv);
            ::_exit(127);
        }
        const auto end = qScopeGuard([listener] {
            ::kill(listener, SIGKILL);
            ::waitpid(listener, nullptr, 0);
        });
        ASSERT_TRUE(waitUntil([&] { return PortListeners::canConnect(s.port, std::chrono::milliseconds(200)); }));
        const QList<PortListeners::Socket> sockets = PortListeners::sockets(s.port);
        ASSERT_EQ(sockets.size(), 1);
        EXPECT_EQ(sockets[0].uid, otherUid);

        EXPECT_FALSE(ProxyManager::portHeldBy(s.port, listener));
        expectForeignAndLeftAlone(s, listener, path, QStringLiteral("it runs as another user (uid %1)").arg(otherUid));
        int status = 0;
        EXPECT_EQ(::waitpid(listener, &status, WNOHANG), 0);
    }
}
