#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

class KeychainError : public std::exception
{
public:
    enum class Case { saveFailed, loadFailed, deleteFailed, invalidData };

    static KeychainError saveFailed(std::int32_t status) { return {Case::saveFailed, status}; }
    static KeychainError loadFailed(std::int32_t status) { return {Case::loadFailed, status}; }
    static KeychainError deleteFailed(std::int32_t status) { return {Case::deleteFailed, status}; }
    static KeychainError invalidData() { return {Case::invalidData, 0}; }

    Case kind() const { return m_case; }
    std::int32_t status() const { return m_status; }
    QString description() const;
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    KeychainError(Case c, std::int32_t status);
    Case m_case;
    std::int32_t m_status;
    std::string m_what;
};

// The two session-key items of the earlier single-profile layout.
class KeychainService
{
public:
    enum class Key { apiSessionKey, claudeSessionKey };
    static QString service(Key key);
    static QString account(Key key);

    static KeychainService& shared();
    virtual ~KeychainService() = default;

    virtual void save(const QString& value, Key key);         // throws KeychainError
    virtual std::optional<QString> load(Key key);              // throws KeychainError
    virtual void remove(Key key);                              // "delete"; throws KeychainError
    virtual bool exists(Key key);

protected:
    KeychainService() = default;
};
