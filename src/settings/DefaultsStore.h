#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <mutex>
#include <optional>

// A per-user preference store as the settings layer sees it: values by key, with a managed
// (centrally forced) overlay that wins on every read and that writes cannot change.
class DefaultsStore
{
public:
    virtual ~DefaultsStore() = default;

    // The value under the key (the forced one when the key is forced); invalid when absent.
    virtual QVariant value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;
    // True when management forces the key.
    virtual bool isForced(const QString& key) const = 0;
    // The keys that the store itself holds (forced-only keys are not listed).
    virtual QStringList keys() const = 0;
    virtual void sync() {}

    bool contains(const QString& key) const { return value(key).isValid(); }

    // Typed reads; a value of another type reads as absent.
    std::optional<QString> string(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;
    std::optional<QDateTime> date(const QString& key) const;
    std::optional<QVariantMap> dictionary(const QString& key) const;
    // Any stored value reads as a flag; absent gives the fallback.
    bool flag(const QString& key, bool whenAbsent = false) const;
};

// Keeps everything in memory; forced values are set apart. For tests.
class InMemoryDefaultsStore final : public DefaultsStore
{
public:
    QVariant value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    bool isForced(const QString& key) const override;
    QStringList keys() const override;

    void force(const QString& key, const QVariant& value);
    void unforce(const QString& key);
    // The value the store itself holds, ignoring the forced overlay.
    QVariant storedValue(const QString& key) const;

private:
    mutable std::mutex m_mutex;
    QHash<QString, QVariant> m_values;
    QHash<QString, QVariant> m_forced;
};
