#include "KeychainSecretStore.h"

#include "GenericPasswordKeychain.h"

#include <QStringDecoder>

KeychainSecretStore::KeychainSecretStore(QString service, std::optional<QString> accessGroup)
    : m_service(std::move(service))
    , m_accessGroup(std::move(accessGroup))
{
}

namespace {

KeychainQuery queryFor(const QString& service, const std::optional<QString>& group, std::optional<QString> name)
{
    return KeychainQuery{service, std::move(name), group};
}

} // namespace

QString KeychainSecretStore::read(const QString& name)
{
    QByteArray data;
    const auto status = GenericPasswordKeychain::copyData(queryFor(m_service, m_accessGroup, name), &data);
    if (status != KeychainStatus::success)
        throw SecretStoreError::forReadStatus(status);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(data);
    if (decoder.hasError())
        throw SecretStoreError::storeUnavailable(KeychainStatus::decodeError);
    return text;
}

void KeychainSecretStore::write(const QString& name, const QString& value)
{
    const QByteArray data = value.toUtf8();
    const auto query = queryFor(m_service, m_accessGroup, name);
    auto status = GenericPasswordKeychain::update(query, data);
    if (status == KeychainStatus::itemNotFound)
        status = GenericPasswordKeychain::add(query, data);
    if (status != KeychainStatus::success)
        throw SecretStoreError::forWriteStatus(status);
}

void KeychainSecretStore::remove(const QString& name)
{
    const auto status = GenericPasswordKeychain::remove(queryFor(m_service, m_accessGroup, name));
    if (status != KeychainStatus::success && status != KeychainStatus::itemNotFound)
        throw SecretStoreError::forWriteStatus(status);
}

bool KeychainSecretStore::exists(const QString& name)
{
    return GenericPasswordKeychain::lookup(queryFor(m_service, m_accessGroup, name)) == KeychainStatus::success;
}

void KeychainSecretStore::deleteAll()
{
    const auto query = queryFor(m_service, m_accessGroup, std::nullopt);
    std::int32_t status;
    // The keyring may remove fewer items per call than match; go on until none is left. The
    // bound only guards against a keyring that reports deletions it did not make.
    int rounds = 0;
    while ((status = GenericPasswordKeychain::remove(query)) == KeychainStatus::success) {
        if (++rounds == 1000)
            throw SecretStoreError::storeUnavailable(KeychainStatus::internalComponent);
    }
    if (status != KeychainStatus::itemNotFound)
        throw SecretStoreError::forWriteStatus(status);
}

bool KeychainSecretStore::unlock()
{
    return GenericPasswordKeychain::unlockDefaultCollection() == KeychainStatus::success;
}
