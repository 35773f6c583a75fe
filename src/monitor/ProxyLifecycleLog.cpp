#include "ProxyLifecycleLog.h"

#include "AppPaths.h"
#include "BuildInfo.h"
#include "Clock.h"
#include "JsonRead.h"
#include "JsonSupport.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QByteArray ProxyLifecycleEvent::encode() const
{
    nlohmann::ordered_json j;
    j["ts"] = ts;
    j["event"] = event;
    JsonRead::putOptional(j, "reason", reason);
    JsonRead::putOptional(j, "pid", pid);
    JsonRead::putOptional(j, "exitStatus", exitStatus);
    j["build"] = build;
    // The journal's writer escapes "/" (its encoder's default), so reasons that carry a path
    // read the same as ever.
    return Json::dumpBytes(j, Json::WriteOptions{true, -1});
}

std::optional<ProxyLifecycleEvent> ProxyLifecycleEvent::decode(const QByteArray& line)
{
    const auto j = Json::parse(line);
    if (!j || !j->is_object())
        return std::nullopt;
    try {
        ProxyLifecycleEvent e;
        e.ts = JsonRead::required<QString>(*j, "ts");
        e.event = JsonRead::required<QString>(*j, "event");
        e.reason = JsonRead::optional<QString>(*j, "reason");
        e.pid = JsonRead::optional<std::int32_t>(*j, "pid");
        e.exitStatus = JsonRead::optional<std::int32_t>(*j, "exitStatus");
        e.build = JsonRead::required<QString>(*j, "build");
        return e;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

ProxyLifecycleLog& ProxyLifecycleLog::shared()
{
    static ProxyLifecycleLog* log = new ProxyLifecycleLog(defaultDirectory()); // lives to the end, threads may record late
    return *log;
}

QString ProxyLifecycleLog::defaultDirectory() { return AppPaths::appSupportDir(); }

ProxyLifecycleLog::ProxyLifecycleLog(QString directory, std::int64_t maxBytes, const Clock* clock)
    : m_directory(std::move(directory))
    , m_filePath(m_directory + QStringLiteral("/proxy-lifecycle.jsonl"))
    , m_maxBytes(maxBytes)
    , m_clock(clock ? clock : &Clock::system())
{
}

void ProxyLifecycleLog::record(const QString& event, const std::optional<QString>& reason, std::optional<std::int32_t> pid,
                               std::optional<std::int32_t> exitStatus)
{
    QByteArray line;
    try {
        const ProxyLifecycleEvent e {Json::formatIso8601(m_clock->now()), event, reason, pid, exitStatus, BuildInfo::buildNumber()};
        line = e.encode() + '\n';
    } catch (const std::exception&) {
        return;
    }

    std::lock_guard lock(m_lock);
    AppPaths::ensurePrivateDir(m_directory);

    const QByteArray path = QFile::encodeName(m_filePath);
    struct stat st {};
    if (::stat(path.constData(), &st) == 0 && st.st_size > m_maxBytes) {
        const QByteArray rotated = path + ".1";
        ::unlink(rotated.constData());
        if (::rename(path.constData(), rotated.constData()) == 0)
            ::chmod(rotated.constData(), 0600);
    }

    // O_APPEND: every line lands at the end, whatever else has the file open.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    ::fchmod(fd, 0600);
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(fd, line.constData() + written, size_t(line.size() - written));
        if (n > 0)
            written += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    ::close(fd);
}
