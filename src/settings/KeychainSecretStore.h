#pragma once

#include "SecretStore.h"

#include <optional>

// The secret store on the user's keyring: one generic-password item per secret, with the
// store's service and the secret's name as account.
class KeychainSecretStore final : public SecretStore
{
public:
    explicit KeychainSecretStore(QString service, std::optional<QString> accessGroup = std::nullopt);

    QString read(const QString& name) override;
    void write(const QString& name, const QString& value) override;
    void remove(const QString& name) override;
    bool exists(const QString& name) override;
    void deleteAll() override;

    const QString& service() const { return m_service; }
    const std::optional<QString>& accessGroup() const { return m_accessGroup; }

    // Unlocks the keyring, prompting the person if it is locked; blocks until answered, so it
    // belongs on a thread that may wait (a launch step run off the main thread).
    bool unlock();

private:
    const QString m_service;
    const std::optional<QString> m_accessGroup;
};
