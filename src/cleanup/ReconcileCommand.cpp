#include "ReconcileCommand.h"

#include <cstdio>
#include <unistd.h>

namespace {

// One write per line, so lines of concurrent writers never interleave.
void logLine(const QString& text)
{
    const QByteArray bytes = (QStringLiteral("sl: ") + text + u'\n').toUtf8();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDERR_FILENO, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}

} // namespace

namespace ReconcileCommand {

QString line(const QString& sweepID, const ReconcileAction& action)
{
    return sweepID + QStringLiteral(": ") + action.description + QStringLiteral(" \u2014 ") + action.status.caseText();
}

QCoro::Task<int> run(ReconcileSweeps sweeps, std::function<void(const QString&)> writeLine)
{
    const ReconcileService service(std::move(sweeps));
    const QList<ReconcileResult> results = co_await service.run();
    bool anyFailed = false;
    bool anyDetected = false;
    for (const auto& result : results) {
        if (!result.detected)
            continue;
        anyDetected = true;
        for (const auto& action : result.actions) {
            writeLine(line(result.sweepID, action));
            anyFailed = anyFailed || action.status.isFailure();
        }
    }
    if (!anyDetected) {
        writeLine(QStringLiteral("nothing to clean up"));
        co_return 0;
    }
    co_return anyFailed ? 1 : 0;
}

QCoro::Task<int> run() { return run(ReconcileService::defaultSweeps(), logLine); }

} // namespace ReconcileCommand
