#pragma once

#include <QHash>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <exception>
#include <mutex>
#include <string>

// Keychain status numbers the secret stores speak, whatever keyring sits underneath.
namespace KeychainStatus {
constexpr std::int32_t success = 0;
constexpr std::int32_t invalidParameter = -50;
constexpr std::int32_t internalComponent = -2070;
constexpr std::int32_t notAvailable = -25291;       // no keyring service reachable
constexpr std::int32_t authFailed = -25293;
constexpr std::int32_t duplicateItem = -25299;
constexpr std::int32_t itemNotFound = -25300;
constexpr std::int32_t interactionNotAllowed = -25308; // locked, or the unlock prompt was dismissed
constexpr std::int32_t decodeError = -26275;
constexpr std::int32_t missingEntitlement = -34018;
} // namespace KeychainStatus

class SecretStoreError : public std::exception
{
public:
    enum class Case { accessDenied, storeUnavailable, notFound };

    static SecretStoreError accessDenied(std::int32_t status) { return {Case::accessDenied, status}; }
    static SecretStoreError storeUnavailable(std::int32_t status) { return {Case::storeUnavailable, status}; }
    static SecretStoreError notFound() { return {Case::notFound, KeychainStatus::itemNotFound}; }

    // How a failed status of a read, and of a write / delete / delete-all, surfaces.
    static SecretStoreError forReadStatus(std::int32_t status);
    static SecretStoreError forWriteStatus(std::int32_t status);

    Case kind() const { return m_case; }
    std::int32_t status() const { return m_status; }
    QString description() const;
    const char* what() const noexcept override { return m_what.c_str(); }

    bool operator==(const SecretStoreError& other) const
    {
        return m_case == other.m_case && (m_case == Case::notFound || m_status == other.m_status);
    }

private:
    SecretStoreError(Case c, std::int32_t status);
    Case m_case;
    std::int32_t m_status;
    std::string m_what;
};

// Every secret the application keeps between runs: a text under a name.
class SecretStore
{
public:
    virtual ~SecretStore() = default;
    virtual QString read(const QString& name) = 0;                         // throws SecretStoreError
    virtual void write(const QString& name, const QString& value) = 0;     // throws SecretStoreError
    virtual void remove(const QString& name) = 0;                          // "delete"; throws SecretStoreError
    virtual bool exists(const QString& name) = 0;                          // never throws
    virtual void deleteAll() = 0;                                          // throws SecretStoreError
};

// The names under which secrets are stored.
namespace SecretIdentifier {
QString claudeSessionKey(const QUuid& profileId);
QString apiSessionKey(const QUuid& profileId);
QString cliCredentialsJSON(const QUuid& profileId);
QString openAITokenSet(const QUuid& profileId);
QString gatewayRewriteSecret(const QString& name);
QString ingestApiKey();
} // namespace SecretIdentifier

// Keeps the values in process memory; for tests and builds without a keyring.
class InMemorySecretStore final : public SecretStore
{
public:
    QString read(const QString& name) override;
    void write(const QString& name, const QString& value) override;
    void remove(const QString& name) override;
    bool exists(const QString& name) override;
    void deleteAll() override;

    QHash<QString, QString> contents() const;

private:
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_store;
};
