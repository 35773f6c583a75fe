#include "UpdateInstaller.h"

#include "ProcessRunner.h"

#include <QtConcurrent>

#include <QCoroFuture>

QCoro::Task<std::optional<QString>> PkexecDpkgInstaller::install(QString packagePath)
{
    // The password prompt can wait on the user for long; the run stays off the main thread.
    auto run = QtConcurrent::run([packagePath]() -> std::optional<QString> {
        try {
            const auto result = ProcessRunner::runWithTimeout(
                QStringLiteral("/usr/bin/pkexec"), {QStringLiteral("/usr/bin/dpkg"), QStringLiteral("-i"), packagePath},
                900);
            if (result.exitCode == 0)
                return std::nullopt;
            if (result.exitCode == 126 || result.exitCode == 127)
                return QStringLiteral("Installation was not authorized");
            const QString detail = QString::fromUtf8(result.stderr).trimmed().section(QLatin1Char('\n'), -1);
            return QStringLiteral("dpkg exited %1%2").arg(result.exitCode).arg(detail.isEmpty() ? QString() : QStringLiteral(": ") + detail);
        } catch (const ProcessRunError& e) {
            return e.kind() == ProcessRunError::Kind::timeout ? QStringLiteral("Installation timed out")
                                                               : QStringLiteral("Could not start pkexec");
        }
    });
    co_return co_await run;
}
