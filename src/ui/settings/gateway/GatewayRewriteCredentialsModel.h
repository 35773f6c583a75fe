#pragma once

#include "GatewayRewriteServices.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PreferenceStore;
class SecretStore;

// Follows the managed value of each named secret ("SpendlarkGatewayRewriteSecret_" + name)
// while the Named Secrets tab is shown; a change reaches onChange later on the context's
// (main) thread, never once the context or the observer is gone.
class ManagedGatewayRewriteSecretObserver : public QObject
{
    Q_OBJECT
public:
    ManagedGatewayRewriteSecretObserver(PreferenceStore& defaults, QObject* context);
    ~ManagedGatewayRewriteSecretObserver() override;

    const QStringList& observedKeys() const { return m_observedKeys; }
    // Replaces the keys followed with those of the names.
    void observe(const QStringList& names);
    void stop();

    std::function<void()> onChange;

private:
    PreferenceStore& m_defaults;
    QObject* m_context;
    QStringList m_observedKeys;
    QMetaObject::Connection m_connection;
};

// The Named Secrets tab without a screen: the names the monitor's configuration references,
// each with its typed draft, its status, whether the secret store holds a value and whether
// the organisation provides it. Values go to the secret store only; nothing here logs them.
class GatewayRewriteCredentialsModel : public QObject
{
    Q_OBJECT
public:
    explicit GatewayRewriteCredentialsModel(GatewayRewriteServices services, QObject* parent = nullptr);

    const QStringList& secretNames() const { return m_secretNames; }
    QString draft(const QString& name) const { return m_draftValues.value(name); }
    void setDraft(const QString& name, const QString& text);
    std::optional<QString> statusText(const QString& name) const;
    bool hasValue(const QString& name) const { return m_hasValue.value(name); }
    bool isManaged(const QString& name) const { return m_isManaged.value(name); }
    ManagedGatewayRewriteSecretObserver& managedObserver() { return *m_managedObserver; }

    // The row's one button: "Save" while the draft has text, else "Delete".
    bool buttonSaves(const QString& name) const { return !draft(name).isEmpty(); }
    bool buttonEnabled(const QString& name) const;

    void refresh();
    void refreshStatus(const QString& name);
    // The row's button.
    void press(const QString& name);
    void save(const QString& name);
    void deleteSecret(const QString& name);
    // False, touching nothing, when the organisation provides the name; else deletes its
    // value (an absent one counts as deleted). Store errors pass on.
    static bool deleteIfUnmanaged(const QString& name, SecretStore& store, const PreferenceStore& defaults);

    void appear();
    void disappear();

    // The status of a stored value: its last four characters only when it is long enough
    // that they give little of it away.
    static QString configuredStatus(const std::optional<QString>& value);

Q_SIGNALS:
    // The list of names changed.
    void namesChanged();
    // A draft, status or flag changed.
    void changed();

private:
    GatewayRewriteServices m_services;
    QStringList m_secretNames;
    QHash<QString, QString> m_draftValues;
    QHash<QString, QString> m_statusText;
    QHash<QString, bool> m_hasValue;
    QHash<QString, bool> m_isManaged;
    ManagedGatewayRewriteSecretObserver* m_managedObserver;
};
