#pragma once

#include "PreferenceStore.h"

#include <memory>

class ManagedPolicy;

// A preference domain in a QSettings INI file. Every call opens the file afresh (QSettings
// shares one parsed copy per process and re-reads it when it changed on disk), so values
// written by another process are seen at the next read, and every write is flushed at once.
// An optional managed policy overlays forced values.
class IniPreferenceStore final : public PreferenceStore
{
    Q_OBJECT
public:
    // policyPath empty: no managed policy.
    explicit IniPreferenceStore(QString path, QString policyPath = {});
    ~IniPreferenceStore() override;

    QString path() const { return m_path; }
    ManagedPolicy* policy() const { return m_policy.get(); }

    // Whether the file can be used: its folder exists or can be made, and the file, if
    // present, can be read and written.
    bool isUsable() const;

    QVariant value(const QString& key) const override;
    bool contains(const QString& key) const override;
    void set(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    QStringList keys() const override;
    bool isForced(const QString& key) const override;
    void sync() override;

private:
    const QString m_path;
    std::unique_ptr<ManagedPolicy> m_policy;
};
