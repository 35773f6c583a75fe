#include "DefaultsStore.h"

std::optional<QString> DefaultsStore::string(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    return std::nullopt;
}

std::optional<QByteArray> DefaultsStore::data(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return std::nullopt;
}

std::optional<QDateTime> DefaultsStore::date(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QDateTime && v.toDateTime().isValid())
        return v.toDateTime();
    return std::nullopt;
}

std::optional<QVariantMap> DefaultsStore::dictionary(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QVariantMap)
        return v.toMap();
    if (v.typeId() == QMetaType::QVariantHash) {
        QVariantMap map;
        const auto hash = v.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return map;
    }
    return std::nullopt;
}

bool DefaultsStore::flag(const QString& key, bool whenAbsent) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return whenAbsent;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        return s == QLatin1String("true") || s == QLatin1String("yes") || s.toLongLong() != 0;
    }
    return v.toBool();
}

QVariant InMemoryDefaultsStore::value(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    auto f = m_forced.constFind(key);
    if (f != m_forced.cend())
        return *f;
    return m_values.value(key);
}

void InMemoryDefaultsStore::setValue(const QString& key, const QVariant& value)
{
    std::lock_guard lock(m_mutex);
    m_values.insert(key, value);
}

void InMemoryDefaultsStore::remove(const QString& key)
{
    std::lock_guard lock(m_mutex);
    m_values.remove(key);
}

bool InMemoryDefaultsStore::isForced(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return m_forced.contains(key);
}

QStringList InMemoryDefaultsStore::keys() const
{
    std::lock_guard lock(m_mutex);
    return m_values.keys();
}

void InMemoryDefaultsStore::force(const QString& key, const QVariant& value)
{
    std::lock_guard lock(m_mutex);
    m_forced.insert(key, value);
}

void InMemoryDefaultsStore::unforce(const QString& key)
{
    std::lock_guard lock(m_mutex);
    m_forced.remove(key);
}

QVariant InMemoryDefaultsStore::storedValue(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return m_values.value(key);
}
