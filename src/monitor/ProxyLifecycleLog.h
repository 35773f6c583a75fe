#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <mutex>
#include <optional>

class Clock;

// One line of the lifecycle journal. Keys are written in this order; absent optionals are
// left out.
struct ProxyLifecycleEvent {
    QString ts;
    QString event;
    std::optional<QString> reason;
    std::optional<std::int32_t> pid;
    std::optional<std::int32_t> exitStatus;
    QString build;

    bool operator==(const ProxyLifecycleEvent&) const = default;

    // Compact JSON, no line feed.
    QByteArray encode() const;
    // Needs "ts", "event" and "build"; none when the line is not such an object.
    static std::optional<ProxyLifecycleEvent> decode(const QByteArray& line);
};

// The append-only journal of what happened to the monitor and the pieces around it
// ("proxy-lifecycle.jsonl" in the data folder), kept for after-the-fact diagnosis; the
// diagnostics archive collects it with its one rotated generation ".1". Nothing reads it back.
//
// record() may be called from any thread and never fails towards the caller: the line is
// appended whole (one O_APPEND write under the lock) or not at all. The folder is made 0700
// and the files 0600, since the journal names processes and reasons of this user.
class ProxyLifecycleLog
{
public:
    static constexpr std::int64_t defaultMaxBytes = 524288;

    static ProxyLifecycleLog& shared();
    static QString defaultDirectory();

    // Creates nothing on disk. clock: where "ts" comes from (the system clock by default).
    explicit ProxyLifecycleLog(QString directory, std::int64_t maxBytes = defaultMaxBytes, const Clock* clock = nullptr);
    virtual ~ProxyLifecycleLog() = default;

    QString filePath() const { return m_filePath; }
    std::int64_t maxBytes() const { return m_maxBytes; }

    virtual void record(const QString& event, const std::optional<QString>& reason = std::nullopt,
                std::optional<std::int32_t> pid = std::nullopt, std::optional<std::int32_t> exitStatus = std::nullopt);

private:
    const QString m_directory;
    const QString m_filePath;
    const std::int64_t m_maxBytes;
    const Clock* m_clock;
    std::mutex m_lock;
};
