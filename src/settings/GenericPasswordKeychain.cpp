#include "GenericPasswordKeychain.h"

#include "SecretServiceBus.h"
#include "SecretStore.h"

#include "MainThread.h"

namespace GenericPasswordKeychain {
namespace {

namespace Bus = SecretServiceBus;

// Every item is written with the attribute "xdg:schema" set to this name. Searches leave it
// out, so items written by other tools with the same service and account (secret-tool, an
// earlier build) are found as well.
const QString schemaName = QStringLiteral("com.spendlark.GenericPassword");
const QString defaultAlias = QStringLiteral("default");

// Prompts only where the caller may wait for a person.
bool interactionAllowed() { return !MainThread::isCurrent(); }

std::int32_t statusFromError(const QDBusError& error)
{
    const QString name = error.name();
    if (name == QLatin1String(Bus::isLockedError))
        return KeychainStatus::interactionNotAllowed;
    if (name == QLatin1String(Bus::noSuchObjectError))
        return KeychainStatus::itemNotFound;
    if (name == QLatin1String(Bus::alreadyExistsError))
        return KeychainStatus::duplicateItem;
    if (name.startsWith(QLatin1String("org.freedesktop.Secret.Error.")) || name == QLatin1String(Bus::protocolError))
        return KeychainStatus::internalComponent;
    if (error.type() == QDBusError::AccessDenied || name == QLatin1String("org.freedesktop.DBus.Error.AuthFailed"))
        return KeychainStatus::authFailed;
    return KeychainStatus::notAvailable; // no service, no bus, no reply
}

Bus::Attributes attributesFor(const KeychainQuery& query)
{
    Bus::Attributes attrs{{QStringLiteral("service"), query.service}};
    if (query.account)
        attrs.insert(QStringLiteral("account"), *query.account);
    if (query.accessGroup)
        attrs.insert(QStringLiteral("access_group"), *query.accessGroup);
    return attrs;
}

// Every item matching the query, unlocked ones first; `locked` tells which are locked.
std::int32_t search(const KeychainQuery& query, QList<QDBusObjectPath>* items, qsizetype* firstLocked)
{
    Bus::Items found;
    if (auto error = Bus::searchItems(attributesFor(query), &found); error.isValid())
        return statusFromError(error);
    *items = found.unlocked + found.locked;
    *firstLocked = found.unlocked.size();
    return items->isEmpty() ? KeychainStatus::itemNotFound : KeychainStatus::success;
}

// Makes a locked item usable: at once when it is unlocked, through the keyring's prompt
// where waiting is allowed, otherwise not at all.
std::int32_t ensureUnlocked(const QDBusObjectPath& item, bool locked, bool allowPrompt = true)
{
    if (!locked)
        return KeychainStatus::success;
    if (!allowPrompt || !interactionAllowed())
        return KeychainStatus::interactionNotAllowed;
    int unlocked = 0;
    if (auto error = Bus::unlock({item}, &unlocked); error.isValid())
        return statusFromError(error);
    return unlocked > 0 ? KeychainStatus::success : KeychainStatus::interactionNotAllowed;
}

// The default collection; `missing` is the status when there is none.
std::int32_t defaultCollection(QDBusObjectPath* collection, bool* locked, std::int32_t missing)
{
    if (auto error = Bus::readAlias(defaultAlias, collection); error.isValid())
        return statusFromError(error);
    if (collection->path() == QLatin1String("/"))
        return missing;
    if (auto error = Bus::isLocked(*collection, true, locked); error.isValid())
        return statusFromError(error);
    return KeychainStatus::success;
}

} // namespace

std::int32_t copyData(const KeychainQuery& query, QByteArray* data, bool allowPrompt)
{
    QList<QDBusObjectPath> items;
    qsizetype firstLocked = 0;
    std::int32_t status = search(query, &items, &firstLocked);
    if (status != KeychainStatus::success)
        return status;
    status = ensureUnlocked(items.first(), firstLocked == 0, allowPrompt);
    if (status != KeychainStatus::success)
        return status;
    QByteArray secret;
    if (auto error = Bus::getSecret(items.first(), &secret); error.isValid())
        return error.name() == QLatin1String(Bus::undecryptableError) ? KeychainStatus::decodeError : statusFromError(error);
    *data = secret;
    return KeychainStatus::success;
}

std::int32_t lookup(const KeychainQuery& query, bool lockedIsFailure)
{
    QList<QDBusObjectPath> items;
    qsizetype firstLocked = 0;
    const std::int32_t status = search(query, &items, &firstLocked);
    // Unlocked items come first, so the first one tells whether any is usable.
    if (status == KeychainStatus::success && lockedIsFailure && firstLocked == 0)
        return KeychainStatus::interactionNotAllowed;
    return status;
}

std::int32_t update(const KeychainQuery& query, const QByteArray& data)
{
    QList<QDBusObjectPath> items;
    qsizetype firstLocked = 0;
    std::int32_t status = search(query, &items, &firstLocked);
    if (status != KeychainStatus::success)
        return status;
    for (qsizetype i = 0; i < items.size(); ++i) {
        status = ensureUnlocked(items[i], i >= firstLocked);
        if (status != KeychainStatus::success)
            return status;
        if (auto error = Bus::setSecret(items[i], data); error.isValid())
            return statusFromError(error);
    }
    return KeychainStatus::success;
}

std::int32_t add(const KeychainQuery& query, const QByteArray& data, const std::optional<QString>& itemLabel)
{
    const bool mayPrompt = interactionAllowed();
    if (!mayPrompt) {
        QDBusObjectPath collection;
        bool locked = false;
        const std::int32_t status = defaultCollection(&collection, &locked, KeychainStatus::interactionNotAllowed);
        if (status != KeychainStatus::success)
            return status;
        if (locked)
            return KeychainStatus::interactionNotAllowed; // creating a keyring needs the person
    }
    auto attrs = attributesFor(query);
    attrs.insert(QStringLiteral("xdg:schema"), schemaName);
    const QString label = itemLabel ? *itemLabel : query.service + QLatin1Char(' ') + query.account.value_or(QString());
    const QString target = Bus::aliasPath(defaultAlias);
    QDBusError error = Bus::createItem(target, label, attrs, data, true);
    if (error.isValid() && mayPrompt) {
        // A missing default collection is created, a locked one unlocked, and the item stored
        // once more; either may show the keyring's prompt.
        if (error.name() == QLatin1String(Bus::noSuchObjectError)) {
            QDBusObjectPath created;
            if (auto e = Bus::createCollection(QStringLiteral("Default keyring"), defaultAlias, &created); e.isValid())
                return statusFromError(e);
            if (created.path() == QLatin1String("/"))
                return KeychainStatus::interactionNotAllowed;
            error = Bus::createItem(target, label, attrs, data, true);
        } else if (error.name() == QLatin1String(Bus::isLockedError)) {
            int unlocked = 0;
            if (auto e = Bus::unlock({QDBusObjectPath(target)}, &unlocked); e.isValid())
                return statusFromError(e);
            if (unlocked == 0)
                return KeychainStatus::interactionNotAllowed;
            error = Bus::createItem(target, label, attrs, data, true);
        }
    }
    return error.isValid() ? statusFromError(error) : KeychainStatus::success;
}

std::int32_t remove(const KeychainQuery& query)
{
    QList<QDBusObjectPath> items;
    qsizetype firstLocked = 0;
    std::int32_t status = search(query, &items, &firstLocked);
    if (status != KeychainStatus::success)
        return status;
    for (const auto& item : items) {
        if (auto error = Bus::deleteItem(item); error.isValid())
            return statusFromError(error);
    }
    return KeychainStatus::success;
}

namespace {

// Runs `change` (a lock or an unlock) on the default collection when it is `locked` (true:
// unlock a locked one) or always (`locked` empty). `change` gets the collection and answers
// with a status.
template <typename Change>
std::int32_t changeDefaultCollection(std::optional<bool> onlyWhenLocked, Change change)
{
    QDBusObjectPath collection;
    bool locked = false;
    const std::int32_t status = defaultCollection(&collection, &locked, KeychainStatus::interactionNotAllowed);
    if (status != KeychainStatus::success)
        return status;
    if (onlyWhenLocked && locked != *onlyWhenLocked)
        return KeychainStatus::success;
    return change(collection);
}

std::int32_t unlockWithPrompt(const QDBusObjectPath& collection, std::int32_t dismissed)
{
    int unlocked = 0;
    if (auto error = Bus::unlock({collection}, &unlocked); error.isValid())
        return statusFromError(error);
    return unlocked > 0 ? KeychainStatus::success : dismissed;
}

} // namespace

std::int32_t unlockDefaultCollection()
{
    return changeDefaultCollection(true, [](const QDBusObjectPath& c) { return unlockWithPrompt(c, KeychainStatus::interactionNotAllowed); });
}

std::int32_t defaultCollectionState(bool* locked)
{
    QDBusObjectPath collection;
    return defaultCollection(&collection, locked, noSuchKeychain);
}

std::int32_t unlockDefaultCollectionWithPrompt()
{
    // Nothing unlocked and no error: the person dismissed the prompt.
    return changeDefaultCollection(true, [](const QDBusObjectPath& c) { return unlockWithPrompt(c, userCanceled); });
}

std::int32_t lockDefaultCollection()
{
    return changeDefaultCollection(std::nullopt, [](const QDBusObjectPath& c) {
        if (auto error = Bus::lock({c}); error.isValid())
            return statusFromError(error);
        return KeychainStatus::success;
    });
}

} // namespace GenericPasswordKeychain
