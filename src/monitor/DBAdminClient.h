#pragma once

#include "MonitorAPI.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <cstdint>

// One row of the monitor's outbox as its debug endpoint lists it. All five members are
// required with these JSON types (integers strictly); one bad row fails the whole list.
struct OutboxRow {
    std::int64_t epoch = 0;        // "epoch": Unix seconds
    QString eventId;               // "event_id": the row's identity within a list
    QString traceId;               // "trace_id"
    std::int64_t payloadBytes = 0; // "payload_bytes"
    QString deliveryStatus;        // "delivery_status", shown as the monitor names it

    const QString& id() const { return eventId; }
    bool operator==(const OutboxRow&) const = default;

    // Throws MonitorAPIDecodingError.
    static QList<OutboxRow> decodeList(const QByteArray& body);
};

// The monitor's database maintenance endpoints, for the debug dashboard (no other caller):
//   recent(limit)      GET  debug/db/recent?limit=N      the newest outbox rows, monitor's order
//   deleteDelivered()  POST debug/db/delete-delivered   rows purged ("deleted")
//   retryFailed()      POST debug/db/retry-failed       events requeued ("retried")
//   vacuum()           POST debug/db/vacuum             body ignored
// POSTs carry "X-SL-Debug: 1", no body, and a 60 s limit; the GET has the session's limit and
// no header of ours. Each throws the transport's error, or URLError::badServerResponse() for a
// status outside 200 to 299; a count that cannot be read is 0, the request having succeeded.
// No state, no log, no retry; the caller orders its calls. Main thread.
class DBAdminClient
{
public:
    static QUrl defaultBase(); // http://127.0.0.1:9091

    // A session without a transport gets an ephemeral one.
    explicit DBAdminClient(QUrl base = defaultBase(), MonitorAPISession session = MonitorAPISession::ephemeral(),
                           std::chrono::milliseconds postTimeout = std::chrono::seconds(60));

    const QUrl& base() const { return m_base; }

    QCoro::Task<QList<OutboxRow>> recent(int limit);
    QCoro::Task<std::int64_t> deleteDelivered();
    QCoro::Task<std::int64_t> retryFailed();
    QCoro::Task<void> vacuum();

private:
    QCoro::Task<QByteArray> post(QString path);
    QCoro::Task<std::int64_t> postForCount(QString path, const char* key);

    QUrl m_base;
    MonitorAPISession m_session;
    std::chrono::milliseconds m_postTimeout;
};
