#include "SecretStore.h"

SecretStoreError::SecretStoreError(Case c, std::int32_t status)
    : m_case(c)
    , m_status(status)
    , m_what(description().toStdString())
{
}

QString SecretStoreError::description() const
{
    switch (m_case) {
    case Case::accessDenied:
        return QStringLiteral("Access denied (status: ") + QString::number(m_status) + QStringLiteral(")");
    case Case::storeUnavailable:
        return QStringLiteral("Secret store unavailable (status: ") + QString::number(m_status) + QStringLiteral(")");
    case Case::notFound:
        return QStringLiteral("Secret not found");
    }
    return {};
}

SecretStoreError SecretStoreError::forReadStatus(std::int32_t status)
{
    switch (status) {
    case KeychainStatus::itemNotFound:
        return notFound();
    case KeychainStatus::authFailed:
    case KeychainStatus::interactionNotAllowed:
        return accessDenied(status);
    default:
        return storeUnavailable(status);
    }
}

SecretStoreError SecretStoreError::forWriteStatus(std::int32_t status)
{
    switch (status) {
    case KeychainStatus::missingEntitlement:
    case KeychainStatus::authFailed:
    case KeychainStatus::interactionNotAllowed:
        return accessDenied(status);
    default:
        return storeUnavailable(status);
    }
}

namespace SecretIdentifier {
namespace {
QString withId(const char* prefix, const QUuid& id)
{
    return QString::fromLatin1(prefix) + id.toString(QUuid::WithoutBraces).toUpper();
}
} // namespace

QString claudeSessionKey(const QUuid& profileId) { return withId("claude-session-key.", profileId); }
QString apiSessionKey(const QUuid& profileId) { return withId("api-session-key.", profileId); }
QString cliCredentialsJSON(const QUuid& profileId) { return withId("cli-credentials-json.", profileId); }
QString openAITokenSet(const QUuid& profileId) { return withId("openai-token-set.", profileId); }
QString gatewayRewriteSecret(const QString& name) { return QStringLiteral("gateway-rewrite-secret.") + name; }
QString ingestApiKey() { return QStringLiteral("ingest-api-key"); }
} // namespace SecretIdentifier

QString InMemorySecretStore::read(const QString& name)
{
    std::lock_guard lock(m_mutex);
    auto it = m_store.constFind(name);
    if (it == m_store.cend())
        throw SecretStoreError::notFound();
    return *it;
}

void InMemorySecretStore::write(const QString& name, const QString& value)
{
    std::lock_guard lock(m_mutex);
    m_store.insert(name, value);
}

void InMemorySecretStore::remove(const QString& name)
{
    std::lock_guard lock(m_mutex);
    m_store.remove(name);
}

bool InMemorySecretStore::exists(const QString& name)
{
    std::lock_guard lock(m_mutex);
    return m_store.contains(name);
}

void InMemorySecretStore::deleteAll()
{
    std::lock_guard lock(m_mutex);
    m_store.clear();
}

QHash<QString, QString> InMemorySecretStore::contents() const
{
    std::lock_guard lock(m_mutex);
    return m_store;
}
