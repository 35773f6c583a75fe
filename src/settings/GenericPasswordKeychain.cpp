// glib and libsecret come before any Qt header: glib's "signals" field meets Qt's macro otherwise.
#include <libsecret/secret.h>

#include "GenericPasswordKeychain.h"

#include "SecretStore.h"

#include "MainThread.h"

#include <memory>

namespace GenericPasswordKeychain {
namespace {

const SecretSchema* schema()
{
    // Matching ignores the schema name, so items written by other tools with the same
    // service and account (secret-tool, an earlier build) are found as well.
    static const SecretSchema s = {
        "com.spendlark.GenericPassword",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"access_group", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &s;
}

struct GErrorFree {
    void operator()(GError* e) const { g_error_free(e); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct HashUnref {
    void operator()(GHashTable* t) const { g_hash_table_unref(t); }
};
using HashPtr = std::unique_ptr<GHashTable, HashUnref>;

struct ObjectListFree {
    void operator()(GList* l) const { g_list_free_full(l, g_object_unref); }
};
using ObjectList = std::unique_ptr<GList, ObjectListFree>;

struct ValueUnref {
    void operator()(SecretValue* v) const { secret_value_unref(v); }
};
using ValuePtr = std::unique_ptr<SecretValue, ValueUnref>;

// Prompts only where the caller may wait for a person.
bool interactionAllowed() { return !MainThread::isCurrent(); }

std::int32_t statusFromError(const GError* error)
{
    if (!error)
        return KeychainStatus::internalComponent;
    if (error->domain == SECRET_ERROR) {
        switch (error->code) {
        case SECRET_ERROR_IS_LOCKED:
            return KeychainStatus::interactionNotAllowed;
        case SECRET_ERROR_NO_SUCH_OBJECT:
            return KeychainStatus::itemNotFound;
        case SECRET_ERROR_ALREADY_EXISTS:
            return KeychainStatus::duplicateItem;
        default:
            return KeychainStatus::internalComponent;
        }
    }
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
        return KeychainStatus::interactionNotAllowed; // a dismissed prompt
    if (error->domain == G_DBUS_ERROR) {
        if (error->code == G_DBUS_ERROR_ACCESS_DENIED || error->code == G_DBUS_ERROR_AUTH_FAILED)
            return KeychainStatus::authFailed;
        return KeychainStatus::notAvailable; // no service, no bus, no reply
    }
    return KeychainStatus::notAvailable;
}

SecretService* service(std::int32_t* status)
{
    GError* raw = nullptr;
    SecretService* s = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &raw);
    ErrorPtr error(raw);
    if (!s) {
        *status = statusFromError(error.get());
        return nullptr;
    }
    *status = KeychainStatus::success;
    return s; // a reference the caller releases
}

struct ServiceRef {
    SecretService* ptr = nullptr;
    ~ServiceRef()
    {
        if (ptr)
            g_object_unref(ptr);
    }
};

HashPtr attributesFor(const KeychainQuery& query)
{
    HashPtr attrs(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    g_hash_table_insert(attrs.get(), g_strdup("service"), g_strdup(query.service.toUtf8().constData()));
    if (query.account)
        g_hash_table_insert(attrs.get(), g_strdup("account"), g_strdup(query.account->toUtf8().constData()));
    if (query.accessGroup)
        g_hash_table_insert(attrs.get(), g_strdup("access_group"), g_strdup(query.accessGroup->toUtf8().constData()));
    return attrs;
}

// Every item matching the query, unlocked ones first.
std::int32_t search(SecretService* s, const KeychainQuery& query, bool loadSecrets, ObjectList* items)
{
    auto attrs = attributesFor(query);
    int flags = SECRET_SEARCH_ALL;
    if (loadSecrets)
        flags |= SECRET_SEARCH_LOAD_SECRETS;
    GError* raw = nullptr;
    GList* found = secret_service_search_sync(s, schema(), attrs.get(), SecretSearchFlags(flags), nullptr, &raw);
    ErrorPtr error(raw);
    if (error) {
        g_list_free_full(found, g_object_unref);
        return statusFromError(error.get());
    }
    items->reset(found);
    return found ? KeychainStatus::success : KeychainStatus::itemNotFound;
}

// Makes a locked item usable: at once when it is unlocked, through the keyring's prompt
// where waiting is allowed, otherwise not at all.
std::int32_t ensureUnlocked(SecretService* s, SecretItem* item, bool allowPrompt = true)
{
    if (!secret_item_get_locked(item))
        return KeychainStatus::success;
    if (!allowPrompt || !interactionAllowed())
        return KeychainStatus::interactionNotAllowed;
    GList one = {item, nullptr, nullptr};
    GError* raw = nullptr;
    const gint unlocked = secret_service_unlock_sync(s, &one, nullptr, nullptr, &raw);
    ErrorPtr error(raw);
    if (error)
        return statusFromError(error.get());
    return unlocked > 0 ? KeychainStatus::success : KeychainStatus::interactionNotAllowed;
}

std::int32_t withDefaultCollection(SecretService* s, SecretCollection** out)
{
    GError* raw = nullptr;
    SecretCollection* c = secret_collection_for_alias_sync(s, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &raw);
    ErrorPtr error(raw);
    if (error)
        return statusFromError(error.get());
    if (!c)
        return KeychainStatus::interactionNotAllowed; // creating a keyring needs the person
    *out = c;
    return KeychainStatus::success;
}

} // namespace

std::int32_t copyData(const KeychainQuery& query, QByteArray* data, bool allowPrompt)
{
    ServiceRef s;
    std::int32_t status;
    s.ptr = service(&status);
    if (!s.ptr)
        return status;
    ObjectList items;
    status = search(s.ptr, query, true, &items);
    if (status != KeychainStatus::success)
        return status;
    auto* item = SECRET_ITEM(items.get()->data);
    status = ensureUnlocked(s.ptr, item, allowPrompt);
    if (status != KeychainStatus::success)
        return status;
    ValuePtr value(secret_item_get_secret(item));
    if (!value) {
        GError* raw = nullptr;
        secret_item_load_secret_sync(item, nullptr, &raw);
        ErrorPtr error(raw);
        if (error)
            return statusFromError(error.get());
        value.reset(secret_item_get_secret(item));
    }
    if (!value)
        return KeychainStatus::decodeError;
    gsize length = 0;
    const gchar* bytes = secret_value_get(value.get(), &length);
    *data = QByteArray(bytes, qsizetype(length));
    return KeychainStatus::success;
}

std::int32_t lookup(const KeychainQuery& query, bool lockedIsFailure)
{
    ServiceRef s;
    std::int32_t status;
    s.ptr = service(&status);
    if (!s.ptr)
        return status;
    ObjectList items;
    status = search(s.ptr, query, false, &items);
    // Unlocked items come first, so the first one tells whether any is usable.
    if (status == KeychainStatus::success && lockedIsFailure && secret_item_get_locked(SECRET_ITEM(items.get()->data)))
        return KeychainStatus::interactionNotAllowed;
    return status;
}

std::int32_t update(const KeychainQuery& query, const QByteArray& data)
{
    ServiceRef s;
    std::int32_t status;
    s.ptr = service(&status);
    if (!s.ptr)
        return status;
    ObjectList items;
    status = search(s.ptr, query, false, &items);
    if (status != KeychainStatus::success)
        return status;
    for (GList* l = items.get(); l; l = l->next) {
        auto* item = SECRET_ITEM(l->data);
        status = ensureUnlocked(s.ptr, item);
        if (status != KeychainStatus::success)
            return status;
        ValuePtr value(secret_value_new(data.constData(), data.size(), "text/plain"));
        GError* raw = nullptr;
        secret_item_set_secret_sync(item, value.get(), nullptr, &raw);
        ErrorPtr error(raw);
        if (error)
            return statusFromError(error.get());
    }
    return KeychainStatus::success;
}

std::int32_t add(const KeychainQuery& query, const QByteArray& data, const std::optional<QString>& itemLabel)
{
    ServiceRef s;
    std::int32_t status;
    s.ptr = service(&status);
    if (!s.ptr)
        return status;
    if (!interactionAllowed()) {
        SecretCollection* collection = nullptr;
        status = withDefaultCollection(s.ptr, &collection);
        if (status != KeychainStatus::success)
            return status;
        const bool locked = secret_collection_get_locked(collection);
        g_object_unref(collection);
        if (locked)
            return KeychainStatus::interactionNotAllowed;
    }
    auto attrs = attributesFor(query);
    const QByteArray label = itemLabel ? itemLabel->toUtf8() : (query.service + QLatin1Char(' ') + query.account.value_or(QString())).toUtf8();
    ValuePtr value(secret_value_new(data.constData(), data.size(), "text/plain"));
    GError* raw = nullptr;
    const gboolean ok = secret_service_store_sync(s.ptr, schema(), attrs.get(), SECRET_COLLECTION_DEFAULT,
                                                  label.constData(), value.get(), nullptr, &raw);
    ErrorPtr error(raw);
    if (!ok)
        return statusFromError(error.get());
    return KeychainStatus::success;
}

std::int32_t remove(const KeychainQuery& query)
{
    ServiceRef s;
    std::int32_t status;
    s.ptr = service(&status);
    if (!s.ptr)
        return status;
    ObjectList items;
    status = search(s.ptr, query, false, &items);
    if (status != KeychainStatus::success)
        return status;
    for (GList* l = items.get(); l; l = l->next) {
        auto* item = SECRET_ITEM(l->data);
        GError* raw = nullptr;
        secret_item_delete_sync(item, nullptr, &raw);
        ErrorPtr error(raw);
        if (error)
            return statusFromError(error.get());
    }
    return KeychainStatus::success;
}

namespace {

// Runs `change` (a lock or an unlock) on the default collection. `change` gets the service, the
// collection and a one-element list of it, and sets the error it met; that error wins over its
// own status.
template <typename Change>
std::int32_t changeDefaultCollection(Change change)
{
    ServiceRef s;
    std::int32_t status;
    s.ptr = service(&status);
    if (!s.ptr)
        return status;
    SecretCollection* collection = nullptr;
    status = withDefaultCollection(s.ptr, &collection);
    if (status != KeychainStatus::success)
        return status;
    GList one = {collection, nullptr, nullptr};
    GError* raw = nullptr;
    status = change(s.ptr, collection, &one, &raw);
    ErrorPtr error(raw);
    g_object_unref(collection);
    return error ? statusFromError(error.get()) : status;
}

} // namespace

std::int32_t unlockDefaultCollection()
{
    return changeDefaultCollection([](SecretService* s, SecretCollection* collection, GList* one, GError** error) {
        if (!secret_collection_get_locked(collection))
            return KeychainStatus::success;
        return secret_service_unlock_sync(s, one, nullptr, nullptr, error) > 0 ? KeychainStatus::success
                                                                              : KeychainStatus::interactionNotAllowed;
    });
}

std::int32_t defaultCollectionState(bool* locked)
{
    ServiceRef s;
    std::int32_t status;
    s.ptr = service(&status);
    if (!s.ptr)
        return status;
    GError* raw = nullptr;
    SecretCollection* collection = secret_collection_for_alias_sync(s.ptr, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &raw);
    ErrorPtr error(raw);
    if (error)
        return statusFromError(error.get());
    if (!collection)
        return noSuchKeychain;
    *locked = secret_collection_get_locked(collection);
    g_object_unref(collection);
    return KeychainStatus::success;
}

std::int32_t unlockDefaultCollectionWithPrompt()
{
    return changeDefaultCollection([](SecretService* s, SecretCollection* collection, GList* one, GError** error) {
        if (!secret_collection_get_locked(collection))
            return KeychainStatus::success;
        // Nothing unlocked and no error: the person dismissed the prompt.
        return secret_service_unlock_sync(s, one, nullptr, nullptr, error) > 0 ? KeychainStatus::success : userCanceled;
    });
}

std::int32_t lockDefaultCollection()
{
    return changeDefaultCollection([](SecretService* s, SecretCollection*, GList* one, GError** error) {
        secret_service_lock_sync(s, one, nullptr, nullptr, error);
        return KeychainStatus::success;
    });
}

} // namespace GenericPasswordKeychain
