#pragma once

#include "LogLevel.h"

#include <QByteArray>
#include <QString>

#include <memory>

// One (subsystem, category) pair of the system log. Made once per category and reused.
struct SystemLogHandle {
    QByteArray subsystem;
    QByteArray category;
};

// The system log. The application writes journald; tests put a recorder in its place.
class SystemLog
{
public:
    virtual ~SystemLog() = default;
    virtual std::shared_ptr<const SystemLogHandle> makeHandle(const QString& subsystem, const QString& category);
    // Never fails towards the caller. The message is stored as given (callers keep secrets out).
    virtual void write(const SystemLogHandle& handle, SystemLogType type, const QString& message) = 0;
};

// journald through libsystemd: SYSLOG_IDENTIFIER carries the subsystem, CATEGORY the category,
// PRIORITY the entry type.
class JournalSystemLog final : public SystemLog
{
public:
    static std::shared_ptr<SystemLog> shared();
    static int priority(SystemLogType type);
    void write(const SystemLogHandle& handle, SystemLogType type, const QString& message) override;
};
