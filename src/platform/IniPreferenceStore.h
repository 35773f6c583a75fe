#pragma once

#include "PreferenceStore.h"

#include <QMutex>

#include <memory>

class ManagedPolicy;
class QSettings;

// A preference domain in a QSettings INI file. The store keeps one QSettings for its file: a
// read costs a look at the file's size and time (it is parsed again only when another process
// changed it, so values written there are seen at the next read), and every write is flushed
// to the file at once, or, while a write batch is open, when the last one ends (at the latest
// `maxHoldBack` after the first write it held back, and at quit). An optional managed policy
// overlays forced values.
class IniPreferenceStore final : public PreferenceStore
{
    Q_OBJECT
public:
    // How long a write batch may keep a change from the file: a pass that never ends must not
    // keep the preferences from disk.
    static constexpr int maxHoldBackMs = 10000;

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

protected:
    void writeHeldBack() override;

private:
    friend class LockedSettings;
    // Writes the settings to the file; m_mutex must be held.
    void writeNow();
    // The settings' own deferred flush is due: false while a batch holds writes back (the end of
    // the batch, or the hold-back limit, writes them instead). m_mutex is held.
    bool settingsMayFlush();

    // The QSettings, brought up to date with the file; m_mutex must be held.
    QSettings& fresh() const;

    // The file's identity, size and times when the QSettings last matched it.
    struct FileStamp {
        unsigned long long device = 0, inode = 0;
        long long size = -1, modified = 0, changed = 0; // times in nanoseconds
        bool operator==(const FileStamp&) const = default;
    };
    FileStamp stamp() const;
    void createPrivatelyIfMissing(); // under the lock

    const QString m_path;
    const QByteArray m_encodedPath;
    std::unique_ptr<ManagedPolicy> m_policy;
    // QSettings is not safe to share between threads: every use, its own deferred flush
    // included, takes this lock.
    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    mutable FileStamp m_seen;
    // A change was held back by a write batch and is not in the file yet.
    bool m_heldBack = false;
    bool m_holdBackLimitArmed = false;
};
