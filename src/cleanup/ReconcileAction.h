#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// How one cleanup finding ended. Only the fields of the case are set.
struct ReconcileActionStatus {
    enum class Case { backedUp, skipped, failed, removed };

    Case kind = Case::removed;
    QUrl originalPath; // backedUp: the edited file
    QUrl backup;       // backedUp: the copy of its previous content
    QString reason;    // skipped
    QString message;   // failed

    static ReconcileActionStatus backedUp(QUrl originalPath, QUrl backup);
    static ReconcileActionStatus skipped(QString reason);
    static ReconcileActionStatus failed(QString message);
    static ReconcileActionStatus removed();

    bool isFailure() const { return kind == Case::failed; }
    bool createdBackup() const { return kind == Case::backedUp; }
    // A finding the user chose to keep: skipped with exactly kUserDeclined.
    bool isDeclined() const;
    // skipped for any other reason.
    bool isOtherSkip() const { return kind == Case::skipped && !isDeclined(); }

    // The case form used on standard error and in logs: removed, skipped(reason: "…"),
    // failed(message: "…"), backedUp(originalPath: file:///…, backup: file:///…).
    QString caseText() const;

    bool operator==(const ReconcileActionStatus&) const = default;

    static const QString kUserDeclined;   // "user declined"
    static const QString kChangedSinceDetected;
};

// A quoted payload of a case text: double quotes and backslashes escaped, line feed, carriage
// return, tab and NUL as \n, \r, \t and \0.
QString quotedStatusText(const QString& text);

// One finding of a sweep, not yet acted on. Its description is its key within the sweep.
struct PendingReconcileAction {
    using Perform = std::function<QCoro::Task<ReconcileActionStatus>()>;
    using Check = std::function<bool()>;

    QString description;
    Check stillValid;    // null reads as always true
    QStringList gates;   // descriptions of the findings this marker identifies
    Perform perform;

    PendingReconcileAction() = default;
    PendingReconcileAction(QString description, Check stillValid, QStringList gates, Perform perform);
    PendingReconcileAction(QString description, Perform perform);

    // The validity check, then the perform; a changed finding is skipped untouched.
    QCoro::Task<ReconcileActionStatus> resolve() const;
};

struct ReconcileAction {
    QString description;
    ReconcileActionStatus status;
    bool operator==(const ReconcileAction&) const = default;
};

struct ReconcileResult {
    QString sweepID;
    bool detected = false;
    QList<ReconcileAction> actions;
    bool operator==(const ReconcileResult&) const = default;
};

// One area of leftovers: detection only reads; each finding carries its own perform.
class ReconcileSweep
{
public:
    virtual ~ReconcileSweep() = default;
    virtual QString id() const = 0;
    virtual QString displayName() const = 0;
    virtual QCoro::Task<QList<PendingReconcileAction>> detect() = 0;
};
