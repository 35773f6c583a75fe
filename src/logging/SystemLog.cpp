#include "SystemLog.h"

// The entries name their subsystem and category; the C++ location of this wrapper would say nothing.
#define SD_JOURNAL_SUPPRESS_LOCATION
#include <systemd/sd-journal.h>

#include <sys/syslog.h>
#include <sys/uio.h>

#include <string>

std::shared_ptr<const SystemLogHandle> SystemLog::makeHandle(const QString& subsystem, const QString& category)
{
    return std::make_shared<const SystemLogHandle>(SystemLogHandle{subsystem.toUtf8(), category.toUtf8()});
}

std::shared_ptr<SystemLog> JournalSystemLog::shared()
{
    static const std::shared_ptr<SystemLog> instance = std::make_shared<JournalSystemLog>();
    return instance;
}

int JournalSystemLog::priority(SystemLogType type)
{
    switch (type) {
    case SystemLogType::Debug: return LOG_DEBUG;
    case SystemLogType::Info: return LOG_INFO;
    case SystemLogType::Default: return LOG_NOTICE;
    case SystemLogType::Error: return LOG_ERR;
    case SystemLogType::Fault: return LOG_CRIT;
    }
    return LOG_NOTICE;
}

void JournalSystemLog::write(const SystemLogHandle& handle, SystemLogType type, const QString& message)
{
    // sd_journal_sendv takes each field whole, so a message is never read as a format string
    // and line breaks inside it stay part of the one entry.
    const std::string fields[] = {
        "MESSAGE=" + message.toStdString(),
        "PRIORITY=" + std::to_string(priority(type)),
        "SYSLOG_IDENTIFIER=" + handle.subsystem.toStdString(),
        "CATEGORY=" + handle.category.toStdString(),
    };
    iovec iov[std::size(fields)];
    for (std::size_t i = 0; i < std::size(fields); ++i)
        iov[i] = iovec{const_cast<char*>(fields[i].data()), fields[i].size()};
    // Without a journal (a container, a test sandbox) the entry is lost; logging never fails the caller.
    (void)sd_journal_sendv(iov, static_cast<int>(std::size(fields)));
}
