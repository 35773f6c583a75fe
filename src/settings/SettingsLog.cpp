#include "SettingsLog.h"

#include <QDebug>

#include <mutex>

namespace SettingsLog {
namespace {

std::mutex& sinkMutex()
{
    static std::mutex m;
    return m;
}

Sink& sinkSlot()
{
    static Sink s;
    return s;
}

void emitLine(const Line& line)
{
    switch (line.kind) {
    case Kind::Default:
    case Kind::Info:
        qInfo().noquote() << line.message;
        break;
    case Kind::Warning:
        qWarning().noquote() << line.message;
        break;
    case Kind::Error:
        if (line.error)
            qCritical().noquote() << line.message + QStringLiteral(": ") + *line.error;
        else
            qCritical().noquote() << line.message;
        break;
    case Kind::StorageError:
        qCritical().noquote() << QStringLiteral("Storage Error [") + line.operation + QStringLiteral("]: ")
                + line.error.value_or(QString());
        break;
    }
    std::lock_guard lock(sinkMutex());
    if (sinkSlot())
        sinkSlot()(line);
}

} // namespace

void log(const QString& message) { emitLine({Kind::Default, message, std::nullopt, {}}); }
void logInfo(const QString& message) { emitLine({Kind::Info, message, std::nullopt, {}}); }
void logWarning(const QString& message) { emitLine({Kind::Warning, message, std::nullopt, {}}); }
void logError(const QString& message, std::optional<QString> error) { emitLine({Kind::Error, message, std::move(error), {}}); }
void logError(const QString& message, const std::exception& error) { logError(message, describe(error)); }

void logStorageError(const QString& operation, const QString& error)
{
    emitLine({Kind::StorageError, QString(), error, operation});
}

QString describe(const std::exception& error) { return QString::fromUtf8(error.what()); }

void setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    sinkSlot() = std::move(sink);
}

} // namespace SettingsLog
