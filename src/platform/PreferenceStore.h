#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QAtomicInt>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <utility>

// A key-value preference domain: the per-user preferences, the App Group store shared with
// the network extension, or an in-memory fake in tests.
//
// Reads go through value(): where a managed policy forces a key, the forced value wins on
// every read and a write does not change what is read. The typed accessors coerce loosely,
// because the INI files behind the real stores keep numbers and Booleans as text:
//   boolean   absent → false; a number → non-zero; text → true when it starts with
//             "Y", "y", "T", "t" or a digit 1-9 (after blanks, a sign and zeros)
//   integer   absent → 0; a number → truncated; text → its leading integer, else 0
//   doubleValue absent → 0.0; a number; text → its leading number, else 0.0
//   string    text, or a number's decimal text; anything else → none
//   stringList a list whose items are all text; a single text reads as a one-item list
//             (INI cannot tell them apart); a present key with no value → empty list
//   data      bytes only
//   date      a date, or strict ISO-8601 text
//   map       a dictionary only
// Every member may be called from any thread.
class PreferenceStore : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~PreferenceStore() override = default;

    // The standard per-user preferences with the managed policy overlay. First use after
    // the QCoreApplication exists: the policy watcher runs on the main thread's event loop.
    static PreferenceStore& shared();

    // The effective value (forced first), invalid when absent.
    virtual QVariant value(const QString& key) const = 0;
    virtual bool contains(const QString& key) const = 0;
    virtual void set(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;
    // Every key with a value, stored or forced, sorted.
    virtual QStringList keys() const = 0;
    // True when a managed policy sets the key (a user value under it is then ignored).
    virtual bool isForced(const QString& key) const { Q_UNUSED(key); return false; }
    // Writes pending changes and picks up changes made by other processes.
    virtual void sync() {}

    // Holds back the file writes of this store while it lives, from whatever code makes them:
    // values set or removed meanwhile read back at once and reach the file together, in one
    // write, when the last open batch ends. A refresh pass holds one so that all it stores costs
    // one rewrite of the file. Batches nest; a store without a file writes nothing either way.
    class WriteBatch
    {
    public:
        explicit WriteBatch(PreferenceStore* store);
        WriteBatch(WriteBatch&& other) noexcept : m_store(std::exchange(other.m_store, nullptr)) {}
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
        WriteBatch& operator=(WriteBatch&&) = delete;
        ~WriteBatch();

    private:
        QPointer<PreferenceStore> m_store;
    };
    [[nodiscard]] WriteBatch batchWrites() { return WriteBatch(this); }
    bool isBatchingWrites() const { return m_batches.loadAcquire() > 0; }

    bool boolean(const QString& key) const;
    qint64 integer(const QString& key) const;
    double doubleValue(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    std::optional<QStringList> stringList(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;
    std::optional<QDateTime> date(const QString& key) const;
    std::optional<QVariantMap> map(const QString& key) const;

    // Keeps a value that must not be lost (a stored record that no longer reads, a list about
    // to be replaced) under `baseKey`, or under `baseKey` + "." + a time stamp when that key
    // holds another value. A value already kept under one of those keys is not kept again.
    // Returns the key that holds it; `alreadyKept` tells whether it was there before.
    QString keepAside(const QString& baseKey, const QVariant& value, bool* alreadyKept = nullptr);

    // The coercion rules above, on a raw value (shared with stores that bypass value()).
    static bool toBoolean(const QVariant& v);
    static qint64 toInteger(const QVariant& v);
    static double toDouble(const QVariant& v);

protected:
    // The last open batch ended: write what was held back.
    virtual void writeHeldBack() {}

Q_SIGNALS:
    // A key's value may have changed: set or removed here, or its forced value changed.
    // Emitted on the thread that made the change; connect with a context object.
    void valueChanged(const QString& key);
    // The managed policy changed (after the valueChanged signals of its keys).
    void policyChanged();

private:
    QAtomicInt m_batches;
};
