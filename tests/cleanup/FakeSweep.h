#pragma once

#include "ReconcileAction.h"
#include "ReconcileService.h"

#include <QStringList>

#include <ostream>

inline void PrintTo(const ReconcileActionStatus& s, std::ostream* os) { *os << s.caseText().toStdString(); }

#include <memory>

// A sweep whose findings are given: each ends with a fixed status and records that it ran.
class FakeSweep final : public ReconcileSweep
{
public:
    struct Finding {
        QString description;
        ReconcileActionStatus status = ReconcileActionStatus::removed();
        QStringList gates = {};
        bool valid = true;
    };

    FakeSweep(QString id, QString name, QList<Finding> findings, std::shared_ptr<QStringList> performed)
        : m_id(std::move(id)), m_name(std::move(name)), m_findings(std::move(findings)), m_performed(std::move(performed))
    {
    }

    QString id() const override { return m_id; }
    QString displayName() const override { return m_name; }
    QCoro::Task<QList<PendingReconcileAction>> detect() override
    {
        QList<PendingReconcileAction> found;
        for (const auto& f : m_findings) {
            auto performed = m_performed;
            const bool valid = f.valid;
            found << PendingReconcileAction(
                f.description, [valid] { return valid; }, f.gates,
                [performed, f]() -> QCoro::Task<ReconcileActionStatus> {
                    *performed << f.description;
                    co_return f.status;
                });
        }
        co_return found;
    }

private:
    QString m_id;
    QString m_name;
    QList<Finding> m_findings;
    std::shared_ptr<QStringList> m_performed;
};
