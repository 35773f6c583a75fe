#pragma once

#include "ReconcileAction.h"

#include <QList>
#include <QSet>
#include <QUuid>

// One selectable finding of a plan. Its id is fresh for every plan, so a selection only means
// something for the plan it was made for.
struct ReconcilePlanItem {
    QUuid id;
    QString sweepID;
    PendingReconcileAction pending;

    const QString& description() const { return pending.description; }
    const QStringList& gatedDescriptions() const { return pending.gates; }
    bool isGate() const { return !pending.gates.isEmpty(); }
};

using ReconcileSelection = QSet<QUuid>;

// Everything the sweeps found, sweep after sweep, in each sweep's order. Items match each
// other by description across the whole plan; an item never matches itself.
class ReconcilePlan
{
public:
    ReconcilePlan() = default;
    explicit ReconcilePlan(QList<ReconcilePlanItem> items);

    const QList<ReconcilePlanItem>& items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }
    ReconcileSelection allSelected() const;

    // The items a gate identifies (none for an ordinary item).
    QList<ReconcilePlanItem> dependents(const ReconcilePlanItem& item) const;
    // The gates that identify an item.
    QList<ReconcilePlanItem> gates(const ReconcilePlanItem& item) const;
    // The selection after switching an item on (with what it identifies) or off (with the gates
    // that identify it). One level deep; the given selection is not changed.
    ReconcileSelection selection(const ReconcileSelection& current, const ReconcilePlanItem& item, bool on) const;

    // Ordinary items first, then gates, each in their given order.
    static QList<ReconcilePlanItem> executionOrder(const QList<ReconcilePlanItem>& items);

private:
    QList<ReconcilePlanItem> m_items;
};
