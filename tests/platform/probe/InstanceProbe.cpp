// Another instance for the one-instance tests: claims the lock in SL_PROBE_INSTANCE_DIR (the
// standard places when it is unset) and
// prints "claim <n>" (the InstanceLock::Claim); holding it, it answers later starts and prints
// "show" for each, unless SL_PROBE_INSTANCE_MUTE is set. On SIGTERM it stops answering, prints
// "closed" and ends 0.3 s later. With SL_PROBE_INSTANCE_CHILD set it first starts `sleep 600`
// and prints "child <pid>".

#include "SingleInstance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto say = [](const QByteArray& line) {
        std::printf("%s\n", line.constData());
        std::fflush(stdout);
    };
    if (qEnvironmentVariableIsSet("SL_PROBE_INSTANCE_CHILD")) {
        qint64 pid = 0;
        QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("600")}, {}, &pid);
        say("child " + QByteArray::number(pid));
    }
    InstanceLock lock(qEnvironmentVariableIsSet("SL_PROBE_INSTANCE_DIR") ? InstancePlaces{qEnvironmentVariable("SL_PROBE_INSTANCE_DIR")}
                                                                        : InstancePlaces::standard());
    InstanceClaimTiming timing;
    timing.deadline = std::chrono::milliseconds(500);
    const InstanceLock::Claim claim = lock.claim(timing);
    std::unique_ptr<InstanceServer> server;
    if (!qEnvironmentVariableIsSet("SL_PROBE_INSTANCE_MUTE")) {
        server = std::make_unique<InstanceServer>(lock);
        QObject::connect(server.get(), &InstanceServer::showRequested, [&] { say("show"); });
    }
    if (::pipe(g_signalPipe) != 0)
        return 2;
    std::signal(SIGTERM, [](int) { (void)!::write(g_signalPipe[1], "t", 1); });
    QSocketNotifier terminated(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&terminated, &QSocketNotifier::activated, [&] {
        terminated.setEnabled(false);
        if (server)
            server->close();
        say("closed");
        QTimer::singleShot(300, &app, [] { QCoreApplication::exit(0); });
    });
    say("claim " + QByteArray::number(int(claim)));
    return app.exec();
}
