#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QFileSystemWatcher;

// The administrator's forced preferences: one JSON object in a file (normally root-owned
// /etc/spendlark/managed.json). A key present there is forced.
//
// A file that the current user could change is not trusted and forces nothing: it must be
// a regular file, not world-writable, and either root-owned and not group-writable, or out
// of the user's reach (not owned by the user, no write bit the user holds). Root can write
// anything, so for root only the root-owned, not group/world-writable form counts. Test
// programs also trust the user's own file that their SPENDLARK_POLICY_FILE switch names.
//
// The file is watched (with its folder, so an atomic replace or a later creation is seen);
// changed() carries the keys whose forced value appeared, vanished or changed.
class ManagedPolicy : public QObject
{
    Q_OBJECT
public:
    explicit ManagedPolicy(QString path, QObject* parent = nullptr);
    ~ManagedPolicy() override;

    QString path() const { return m_path; }
    QVariantMap values() const;
    bool contains(const QString& key) const;
    QVariant value(const QString& key) const;
    // Why the file forces nothing although it exists (empty when trusted or absent).
    QString problem() const;

    // Reads the file again now; emits changed() when the forced values differ.
    void reload();

    struct Loaded {
        QVariantMap values;
        QString problem;
    };
    static Loaded load(const QString& path);

Q_SIGNALS:
    void changed(const QStringList& keys);

private:
    void startWatching();
    void rearm();

    const QString m_path;
    mutable QMutex m_mutex;
    QVariantMap m_values;
    QString m_problem;
    QFileSystemWatcher* m_watcher = nullptr;
};
