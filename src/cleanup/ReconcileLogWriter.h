#pragma once

#include "ReconcileAction.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class RotatingLogFileWriter;

// The cleanup log "sl-reconcile.log": a header per run, the service's lines unchanged, and an
// end line with the counts. Rotates at 10 MiB with 5 backups; never fails its caller. Made for
// one run on the main thread.
class ReconcileLogWriter
{
public:
    using Now = std::function<QDateTime()>;

    explicit ReconcileLogWriter(const QString& path = defaultLogURL(), Now now = {});
    ~ReconcileLogWriter();
    ReconcileLogWriter(const ReconcileLogWriter&) = delete;
    ReconcileLogWriter& operator=(const ReconcileLogWriter&) = delete;

    // <logs folder>/sl-reconcile.log
    static QString defaultLogURL();

    // "--- cleanup run @ 2026-03-04T10:15:30Z ---"
    void beginRun();
    void record(const QString& line);
    // "--- ended: R removed, E edited, D declined, S skipped, F failed ---"
    void endRun(const QList<ReconcileResult>& results);

    static QString endLine(const QList<ReconcileResult>& results);

private:
    void writeLine(const QString& line);

    std::unique_ptr<RotatingLogFileWriter> m_writer;
    Now m_now;
};
