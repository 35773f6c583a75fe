#include "ReconcileLogWriter.h"

#include "AppPaths.h"
#include "RotatingLogFileWriter.h"

ReconcileLogWriter::ReconcileLogWriter(const QString& path, Now now)
    : m_writer(std::make_unique<RotatingLogFileWriter>(path, 10485760, 5))
    , m_now(now ? std::move(now) : Now([] { return QDateTime::currentDateTimeUtc(); }))
{
}

ReconcileLogWriter::~ReconcileLogWriter() = default;

QString ReconcileLogWriter::defaultLogURL() { return AppPaths::logsDir() + QStringLiteral("/sl-reconcile.log"); }

void ReconcileLogWriter::beginRun()
{
    const QString stamp = m_now().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'Z';
    writeLine(QStringLiteral("--- cleanup run @ ") + stamp + QStringLiteral(" ---"));
}

void ReconcileLogWriter::record(const QString& line) { writeLine(line); }

void ReconcileLogWriter::endRun(const QList<ReconcileResult>& results) { writeLine(endLine(results)); }

QString ReconcileLogWriter::endLine(const QList<ReconcileResult>& results)
{
    int removed = 0, edited = 0, declined = 0, skipped = 0, failed = 0;
    for (const auto& result : results) {
        for (const auto& action : result.actions) {
            const auto& s = action.status;
            switch (s.kind) {
            case ReconcileActionStatus::Case::removed: ++removed; break;
            case ReconcileActionStatus::Case::backedUp: ++edited; break;
            case ReconcileActionStatus::Case::skipped: ++(s.isDeclined() ? declined : skipped); break;
            case ReconcileActionStatus::Case::failed: ++failed; break;
            }
        }
    }
    return QStringLiteral("--- ended: %1 removed, %2 edited, %3 declined, %4 skipped, %5 failed ---")
        .arg(removed).arg(edited).arg(declined).arg(skipped).arg(failed);
}

void ReconcileLogWriter::writeLine(const QString& line) { m_writer->write((line + u'\n').toUtf8()); }
