#pragma once

#include "PreferenceStore.h"

#include <QMutex>

// A preference store held in memory, with forced values set directly; for tests and for
// code that needs a scratch domain.
class InMemoryPreferenceStore final : public PreferenceStore
{
    Q_OBJECT
public:
    using PreferenceStore::PreferenceStore;

    QVariant value(const QString& key) const override;
    bool contains(const QString& key) const override;
    void set(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    QStringList keys() const override;
    bool isForced(const QString& key) const override;

    // Stands in for the managed policy: emits valueChanged for the key and policyChanged.
    void setForced(const QString& key, const QVariant& value);
    void removeForced(const QString& key);

private:
    mutable QMutex m_mutex;
    QVariantMap m_values;
    QVariantMap m_forced;
};
