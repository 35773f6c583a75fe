#include "StorageLog.h"

#include "DatabaseError.h"

#include <QDebug>

#include <mutex>

namespace StorageLog {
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
    Sink sink;
    {
        std::lock_guard lock(sinkMutex());
        sink = sinkSlot();
    }
    if (sink)
        sink(line);

    QString text = line.message;
    if (line.error)
        text += QStringLiteral(": ") + *line.error;
    switch (line.kind) {
    case Kind::Error:
        qWarning().noquote() << QStringLiteral("❌ ") + text;
        break;
    case Kind::StorageError:
        qWarning().noquote() << QStringLiteral("❌ Storage Error [") + line.operation + QStringLiteral("]: ") + line.error.value_or(QString());
        break;
    case Kind::Warning:
        qWarning().noquote() << QStringLiteral("⚠️ ") + text;
        break;
    case Kind::Info:
        qInfo().noquote() << QStringLiteral("ℹ️ ") + text;
        break;
    case Kind::StorageSave:
        qDebug().noquote() << QStringLiteral("💾 Storage Save: ") + text;
        break;
    case Kind::Default:
    case Kind::System:
        qInfo().noquote() << text;
        break;
    }
}

} // namespace

void log(const QString& message) { emitLine({Kind::Default, message, std::nullopt, {}}); }
void logInfo(const QString& message) { emitLine({Kind::Info, message, std::nullopt, {}}); }
void logWarning(const QString& message) { emitLine({Kind::Warning, message, std::nullopt, {}}); }
void logError(const QString& message, std::optional<QString> error) { emitLine({Kind::Error, message, std::move(error), {}}); }
void logError(const QString& message, const std::exception& error) { logError(message, describe(error)); }
void logStorageSave(const QString& text) { emitLine({Kind::StorageSave, text, std::nullopt, {}}); }
void logStorageError(const QString& operation, const QString& error) { emitLine({Kind::StorageError, {}, error, operation}); }
void logSystem(const QString& message) { emitLine({Kind::System, message, std::nullopt, {}}); }

QString describe(const std::exception& error)
{
    if (auto* db = dynamic_cast<const DatabaseError*>(&error))
        return db->description();
    return QString::fromUtf8(error.what());
}

void setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    sinkSlot() = std::move(sink);
}

} // namespace StorageLog
