#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Generic-password items in the user's Secret Service keyring, reached over the session bus
// (SecretServiceBus); every call blocks until the keyring answers. Items carry the attributes
// "service" and "account" (and "access_group" when a store names one) and the schema name
// "com.spendlark.GenericPassword"; every call answers with a keychain status number
// (KeychainStatus in SecretStore.h), so the stores above keep one set of rules.
//
// An item in a locked collection is only unlocked, which may put a password prompt on
// screen, when the call runs off the main thread. On the main thread a locked item
// answers interactionNotAllowed at once instead of holding the interface up behind a prompt.
struct KeychainQuery {
    QString service;
    std::optional<QString> account;     // absent: every item of the service
    std::optional<QString> accessGroup;
};

namespace GenericPasswordKeychain {

// Status 0 and the item's bytes, or a failure status. allowPrompt false: a locked item answers
// interactionNotAllowed on every thread instead of asking for the password.
std::int32_t copyData(const KeychainQuery& query, QByteArray* data, bool allowPrompt = true);
// Status 0 when a matching item exists; never asks for its data or unlocks anything.
// lockedIsFailure: an item that exists but is locked answers interactionNotAllowed.
std::int32_t lookup(const KeychainQuery& query, bool lockedIsFailure = false);
// Replaces the data of every matching item; itemNotFound when there is none.
std::int32_t update(const KeychainQuery& query, const QByteArray& data);
// Creates the item in the default collection (an existing identical item is replaced).
// label: the item's label; absent, "<service> <account>".
std::int32_t add(const KeychainQuery& query, const QByteArray& data, const std::optional<QString>& label = std::nullopt);
// Deletes every matching item; itemNotFound when there was none.
std::int32_t remove(const KeychainQuery& query);

// Unlocks the default collection, showing the keyring's prompt when it is locked. Blocks
// until the person answers, so call it where waiting is allowed (never the main thread).
std::int32_t unlockDefaultCollection();
// The default collection's state without touching it: status 0 and whether it is locked, or
// the status of a keyring that cannot be reached (or has no default collection).
std::int32_t defaultCollectionState(bool* locked);
// As unlockDefaultCollection(), but a prompt the person dismissed answers userCanceled (-128).
std::int32_t unlockDefaultCollectionWithPrompt();
constexpr std::int32_t userCanceled = -128;
constexpr std::int32_t noSuchKeychain = -25294;

// Locks the default collection (no prompt). For tests of the locked paths.
std::int32_t lockDefaultCollection();

} // namespace GenericPasswordKeychain
