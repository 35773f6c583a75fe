#include "ReconcileAction.h"

const QString ReconcileActionStatus::kUserDeclined = QStringLiteral("user declined");
const QString ReconcileActionStatus::kChangedSinceDetected =
    QStringLiteral("changed since it was detected \u2014 left untouched");

ReconcileActionStatus ReconcileActionStatus::backedUp(QUrl originalPath, QUrl backup)
{
    ReconcileActionStatus s;
    s.kind = Case::backedUp;
    s.originalPath = std::move(originalPath);
    s.backup = std::move(backup);
    return s;
}

ReconcileActionStatus ReconcileActionStatus::skipped(QString reason)
{
    ReconcileActionStatus s;
    s.kind = Case::skipped;
    s.reason = std::move(reason);
    return s;
}

ReconcileActionStatus ReconcileActionStatus::failed(QString message)
{
    ReconcileActionStatus s;
    s.kind = Case::failed;
    s.message = std::move(message);
    return s;
}

ReconcileActionStatus ReconcileActionStatus::removed() { return {}; }

bool ReconcileActionStatus::isDeclined() const { return kind == Case::skipped && reason == kUserDeclined; }

QString quotedStatusText(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        case u'\0': out += QStringLiteral("\\0"); break;
        default: out += c;
        }
    }
    out += u'"';
    return out;
}

QString ReconcileActionStatus::caseText() const
{
    switch (kind) {
    case Case::removed:
        return QStringLiteral("removed");
    case Case::skipped:
        return QStringLiteral("skipped(reason: ") + quotedStatusText(reason) + u')';
    case Case::failed:
        return QStringLiteral("failed(message: ") + quotedStatusText(message) + u')';
    case Case::backedUp:
        return QStringLiteral("backedUp(originalPath: ") + QString::fromUtf8(originalPath.toEncoded())
            + QStringLiteral(", backup: ") + QString::fromUtf8(backup.toEncoded()) + u')';
    }
    return {};
}

PendingReconcileAction::PendingReconcileAction(QString description, Check stillValid, QStringList gates, Perform perform)
    : description(std::move(description))
    , stillValid(std::move(stillValid))
    , gates(std::move(gates))
    , perform(std::move(perform))
{
}

PendingReconcileAction::PendingReconcileAction(QString description, Perform perform)
    : PendingReconcileAction(std::move(description), {}, {}, std::move(perform))
{
}

QCoro::Task<ReconcileActionStatus> PendingReconcileAction::resolve() const
{
    // Copied first: the caller's item may go while the perform waits.
    const Check check = stillValid;
    const Perform work = perform;
    if (check && !check())
        co_return ReconcileActionStatus::skipped(ReconcileActionStatus::kChangedSinceDetected);
    if (!work)
        co_return ReconcileActionStatus::failed(QStringLiteral("nothing to perform"));
    co_return co_await work();
}
