#include "GatewayRewriteCredentialsModel.h"

#include "GatewayRewriteLog.h"
#include "PreferenceStore.h"
#include "ProxyManager.h"
#include "SecretService.h"
#include "SecretStore.h"

#include <QPointer>

namespace {

// Shorter values show no characters at all: four of a short secret are most of it.
constexpr qsizetype kMinimumLengthForSuffix = 16;

} // namespace

ManagedGatewayRewriteSecretObserver::ManagedGatewayRewriteSecretObserver(PreferenceStore& defaults, QObject* context)
    : QObject(context)
    , m_defaults(defaults)
    , m_context(context)
{
}

ManagedGatewayRewriteSecretObserver::~ManagedGatewayRewriteSecretObserver() { stop(); }

void ManagedGatewayRewriteSecretObserver::observe(const QStringList& names)
{
    stop();
    for (const QString& name : names)
        m_observedKeys << QLatin1String(SecretService::managedRewriteSecretPrefix) + name;
    if (m_observedKeys.isEmpty())
        return;
    m_connection = connect(
        &m_defaults, &PreferenceStore::valueChanged, m_context ? m_context : this,
        [self = QPointer<ManagedGatewayRewriteSecretObserver>(this)](const QString& key) {
            if (self && self->m_observedKeys.contains(key) && self->onChange)
                self->onChange();
        },
        Qt::QueuedConnection);
}

void ManagedGatewayRewriteSecretObserver::stop()
{
    disconnect(m_connection);
    m_connection = {};
    m_observedKeys.clear();
}

GatewayRewriteCredentialsModel::GatewayRewriteCredentialsModel(GatewayRewriteServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_managedObserver(new ManagedGatewayRewriteSecretObserver(*m_services.defaults, this))
{
}

void GatewayRewriteCredentialsModel::setDraft(const QString& name, const QString& text)
{
    if (m_draftValues.value(name) == text && m_draftValues.contains(name))
        return;
    m_draftValues.insert(name, text);
    Q_EMIT changed();
}

std::optional<QString> GatewayRewriteCredentialsModel::statusText(const QString& name) const
{
    const auto it = m_statusText.constFind(name);
    if (it == m_statusText.cend())
        return std::nullopt;
    return *it;
}

bool GatewayRewriteCredentialsModel::buttonEnabled(const QString& name) const
{
    if (isManaged(name))
        return false;
    return buttonSaves(name) || hasValue(name);
}

QString GatewayRewriteCredentialsModel::configuredStatus(const std::optional<QString>& value)
{
    if (!value || value->size() < kMinimumLengthForSuffix)
        //% "Configured"
        return qtTrId("gateway.secrets.configured");
    //% "Configured (ends in %1)"
    return qtTrId("gateway.secrets.configured_ends_in").arg(value->right(4));
}

void GatewayRewriteCredentialsModel::refresh()
{
    m_secretNames = m_services.proxy->effectiveGatewayRewriteSecretNames();
    for (const QString& name : std::as_const(m_secretNames))
        refreshStatus(name);
    Q_EMIT namesChanged();
    Q_EMIT changed();
}

void GatewayRewriteCredentialsModel::refreshStatus(const QString& name)
{
    SecretStore& store = *m_services.secrets;
    const QString key = SecretIdentifier::gatewayRewriteSecret(name);
    const bool exists = store.exists(key);
    m_hasValue.insert(name, exists);
    m_isManaged.insert(name, SecretService::managedGatewayRewriteSecret(name, *m_services.defaults).has_value());
    if (!exists) {
        m_statusText.insert(name, //% "Not set"
                                  qtTrId("gateway.secrets.not_set"));
    } else {
        std::optional<QString> value;
        try {
            value = store.read(key);
        } catch (const SecretStoreError&) {
        }
        m_statusText.insert(name, configuredStatus(value));
    }
    Q_EMIT changed();
}

void GatewayRewriteCredentialsModel::press(const QString& name)
{
    if (!buttonEnabled(name))
        return;
    if (buttonSaves(name))
        save(name);
    else
        deleteSecret(name);
}

void GatewayRewriteCredentialsModel::save(const QString& name)
{
    const QString value = draft(name).trimmed();
    if (value.isEmpty())
        return;
    if (SecretService::managedGatewayRewriteSecret(name, *m_services.defaults)) {
        refreshStatus(name);
        return;
    }
    try {
        m_services.secrets->write(SecretIdentifier::gatewayRewriteSecret(name), value);
    } catch (const SecretStoreError& e) {
        //% "Failed to save: %1"
        m_statusText.insert(name, qtTrId("common.failed_to_save").arg(e.description()));
        Q_EMIT changed();
        return;
    }
    m_draftValues.insert(name, QString());
    refreshStatus(name);
    GatewayRewriteLog::log(QStringLiteral("GatewayRewriteCredentialsView: secret '%1' saved by user").arg(name));
}

bool GatewayRewriteCredentialsModel::deleteIfUnmanaged(const QString& name, SecretStore& store, const PreferenceStore& defaults)
{
    if (SecretService::managedGatewayRewriteSecret(name, defaults))
        return false;
    store.remove(SecretIdentifier::gatewayRewriteSecret(name));
    return true;
}

void GatewayRewriteCredentialsModel::deleteSecret(const QString& name)
{
    bool deleted = false;
    try {
        deleted = deleteIfUnmanaged(name, *m_services.secrets, *m_services.defaults);
    } catch (const SecretStoreError& e) {
        //% "Failed to delete: %1"
        m_statusText.insert(name, qtTrId("common.failed_to_delete").arg(e.description()));
        Q_EMIT changed();
        return;
    }
    if (!deleted) {
        refreshStatus(name);
        return;
    }
    m_draftValues.insert(name, QString());
    refreshStatus(name);
    GatewayRewriteLog::log(QStringLiteral("GatewayRewriteCredentialsView: secret '%1' deleted by user").arg(name));
}

void GatewayRewriteCredentialsModel::appear()
{
    refresh();
    m_managedObserver->onChange = [this] {
        SecretService::reconcileManagedGatewayRewriteSecrets(m_secretNames, *m_services.defaults, *m_services.secrets);
        refresh();
    };
    m_managedObserver->observe(m_secretNames);
}

void GatewayRewriteCredentialsModel::disappear() { m_managedObserver->stop(); }
