#include "ReconcilePlan.h"

ReconcilePlan::ReconcilePlan(QList<ReconcilePlanItem> items)
    : m_items(std::move(items))
{
}

ReconcileSelection ReconcilePlan::allSelected() const
{
    ReconcileSelection all;
    for (const auto& item : m_items)
        all.insert(item.id);
    return all;
}

QList<ReconcilePlanItem> ReconcilePlan::dependents(const ReconcilePlanItem& item) const
{
    QList<ReconcilePlanItem> found;
    if (!item.isGate())
        return found;
    for (const auto& other : m_items)
        if (other.id != item.id && item.gatedDescriptions().contains(other.description()))
            found << other;
    return found;
}

QList<ReconcilePlanItem> ReconcilePlan::gates(const ReconcilePlanItem& item) const
{
    QList<ReconcilePlanItem> found;
    for (const auto& other : m_items)
        if (other.id != item.id && other.gatedDescriptions().contains(item.description()))
            found << other;
    return found;
}

ReconcileSelection ReconcilePlan::selection(const ReconcileSelection& current, const ReconcilePlanItem& item, bool on) const
{
    ReconcileSelection next = current;
    if (on) {
        next.insert(item.id);
        for (const auto& dependent : dependents(item))
            next.insert(dependent.id);
    } else {
        next.remove(item.id);
        for (const auto& gate : gates(item))
            next.remove(gate.id);
    }
    return next;
}

QList<ReconcilePlanItem> ReconcilePlan::executionOrder(const QList<ReconcilePlanItem>& items)
{
    QList<ReconcilePlanItem> ordered;
    ordered.reserve(items.size());
    for (const auto& item : items)
        if (!item.isGate())
            ordered << item;
    for (const auto& item : items)
        if (item.isGate())
            ordered << item;
    return ordered;
}
