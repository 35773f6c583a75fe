#include "KeychainService.h"

#include "GenericPasswordKeychain.h"
#include "SecretStore.h"
#include "SettingsLog.h"

#include <QStringDecoder>

KeychainError::KeychainError(Case c, std::int32_t status)
    : m_case(c)
    , m_status(status)
    , m_what(description().toStdString())
{
}

QString KeychainError::description() const
{
    const QString status = QString::number(m_status);
    switch (m_case) {
    case Case::saveFailed:
        return QStringLiteral("Failed to save to Keychain (status: ") + status + QStringLiteral(")");
    case Case::loadFailed:
        return QStringLiteral("Failed to load from Keychain (status: ") + status + QStringLiteral(")");
    case Case::deleteFailed:
        return QStringLiteral("Failed to delete from Keychain (status: ") + status + QStringLiteral(")");
    case Case::invalidData:
        return QStringLiteral("Invalid data format for Keychain storage");
    }
    return {};
}

QString KeychainService::service(Key key)
{
    return key == Key::apiSessionKey ? QStringLiteral("com.burnwatch.api-session-key")
                                     : QStringLiteral("com.burnwatch.claude-session-key");
}

QString KeychainService::account(Key) { return QStringLiteral("session-key"); }

KeychainService& KeychainService::shared()
{
    static KeychainService s;
    return s;
}

namespace {
KeychainQuery legacyQuery(KeychainService::Key key)
{
    return KeychainQuery{KeychainService::service(key), KeychainService::account(key), std::nullopt};
}
} // namespace

void KeychainService::save(const QString& value, Key key)
{
    const QByteArray data = value.toUtf8();
    const auto query = legacyQuery(key);
    auto status = GenericPasswordKeychain::update(query, data);
    if (status == KeychainStatus::success) {
        SettingsLog::log(QStringLiteral("Keychain: Updated ") + service(key));
        return;
    }
    if (status != KeychainStatus::itemNotFound)
        throw KeychainError::saveFailed(status);
    status = GenericPasswordKeychain::add(query, data);
    if (status != KeychainStatus::success)
        throw KeychainError::saveFailed(status);
    SettingsLog::log(QStringLiteral("Keychain: Added ") + service(key));
}

std::optional<QString> KeychainService::load(Key key)
{
    QByteArray data;
    const auto status = GenericPasswordKeychain::copyData(legacyQuery(key), &data);
    if (status == KeychainStatus::itemNotFound)
        return std::nullopt;
    if (status != KeychainStatus::success)
        throw KeychainError::loadFailed(status);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(data);
    if (decoder.hasError())
        throw KeychainError::invalidData();
    return text;
}

void KeychainService::remove(Key key)
{
    const auto status = GenericPasswordKeychain::remove(legacyQuery(key));
    if (status == KeychainStatus::success) {
        SettingsLog::log(QStringLiteral("Keychain: Deleted ") + service(key));
        return;
    }
    if (status == KeychainStatus::itemNotFound) {
        SettingsLog::log(QStringLiteral("Keychain: Item not found for deletion ") + service(key));
        return;
    }
    throw KeychainError::deleteFailed(status);
}

bool KeychainService::exists(Key key)
{
    return GenericPasswordKeychain::lookup(legacyQuery(key)) == KeychainStatus::success;
}
