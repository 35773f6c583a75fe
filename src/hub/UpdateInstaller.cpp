#include "UpdateInstaller.h"

#include "ProcessRunner.h"

#include <QFile>
#include <QtConcurrent>

#include <QCoroFuture>

PkexecUpdateInstaller::PkexecUpdateInstaller(QString helper, QString pkexec)
    : m_helper(std::move(helper))
    , m_pkexec(std::move(pkexec))
{
}

QCoro::Task<std::optional<QString>> PkexecUpdateInstaller::install(QString packagePath, QByteArray signature)
{
    // The password prompt can wait on the user for long; the run stays off the main thread.
    auto run = QtConcurrent::run([helper = m_helper, pkexec = m_pkexec, packagePath, signature]() -> std::optional<QString> {
        QFile package(packagePath);
        uchar* bytes = package.open(QIODevice::ReadOnly) && package.size() > 0 ? package.map(0, package.size()) : nullptr;
        if (!bytes)
            return QStringLiteral("Could not read the downloaded package");
        // The mapped file goes to the helper's standard input without a copy in memory.
        const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(package.size()));
        try {
            const auto result = ProcessRunner::runWithTimeout(
                pkexec, {helper, QStringLiteral("install"), QString::fromLatin1(signature.toBase64())}, 900, input);
            if (result.exitCode == 0)
                return std::nullopt;
            if (result.exitCode == 126 || result.exitCode == 127)
                return QStringLiteral("Installation was not authorized");
            const QString detail = QString::fromUtf8(result.stderr).trimmed().section(QLatin1Char('\n'), -1);
            return QStringLiteral("the update helper exited %1%2")
                .arg(result.exitCode)
                .arg(detail.isEmpty() ? QString() : QStringLiteral(": ") + detail);
        } catch (const ProcessRunError& e) {
            return e.kind() == ProcessRunError::Kind::timeout ? QStringLiteral("Installation timed out")
                                                               : QStringLiteral("Could not start pkexec");
        }
    });
    co_return co_await run;
}
