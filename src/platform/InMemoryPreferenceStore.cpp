#include "InMemoryPreferenceStore.h"

QVariant InMemoryPreferenceStore::value(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    auto forced = m_forced.constFind(key);
    if (forced != m_forced.cend())
        return forced.value();
    return m_values.value(key);
}

bool InMemoryPreferenceStore::contains(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_forced.contains(key) || m_values.contains(key);
}

void InMemoryPreferenceStore::set(const QString& key, const QVariant& value)
{
    {
        QMutexLocker lock(&m_mutex);
        m_values.insert(key, value);
    }
    Q_EMIT valueChanged(key);
}

void InMemoryPreferenceStore::remove(const QString& key)
{
    {
        QMutexLocker lock(&m_mutex);
        m_values.remove(key);
    }
    Q_EMIT valueChanged(key);
}

QStringList InMemoryPreferenceStore::keys() const
{
    QMutexLocker lock(&m_mutex);
    QStringList result = m_values.keys();
    for (auto it = m_forced.cbegin(); it != m_forced.cend(); ++it) {
        if (!m_values.contains(it.key()))
            result << it.key();
    }
    result.sort();
    return result;
}

bool InMemoryPreferenceStore::isForced(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_forced.contains(key);
}

void InMemoryPreferenceStore::setForced(const QString& key, const QVariant& value)
{
    {
        QMutexLocker lock(&m_mutex);
        m_forced.insert(key, value);
    }
    Q_EMIT valueChanged(key);
    Q_EMIT policyChanged();
}

void InMemoryPreferenceStore::removeForced(const QString& key)
{
    {
        QMutexLocker lock(&m_mutex);
        m_forced.remove(key);
    }
    Q_EMIT valueChanged(key);
    Q_EMIT policyChanged();
}
