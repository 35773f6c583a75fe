#include "ProgramSecrets.h"

#include <libsecret/secret.h>

namespace {

// Matched by schema name only: items other programs wrote under other schemas never match.
const SecretSchema* ours()
{
    static const SecretSchema schema = {
        "com.spendlark.GenericPassword", SECRET_SCHEMA_NONE, {{nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &schema;
}

QString takeError(GError* error)
{
    const QString message = QString::fromUtf8(error->message);
    g_error_free(error);
    return message;
}

} // namespace

namespace ProgramSecrets {

QString deleteAll()
{
    GError* error = nullptr;
    // Each call removes the matching items of one search; repeat until none is left.
    for (int round = 0; round < 100; ++round) {
        const gboolean removed = secret_password_clear_sync(ours(), nullptr, &error, nullptr);
        if (error)
            return takeError(error);
        if (!removed)
            return {};
    }
    return QStringLiteral("items kept reappearing");
}

int count()
{
    GError* error = nullptr;
    GList* items = secret_password_search_sync(ours(), SECRET_SEARCH_ALL, nullptr, &error, nullptr);
    if (error) {
        g_error_free(error);
        return -1;
    }
    const int n = int(g_list_length(items));
    g_list_free_full(items, g_object_unref);
    return n;
}

} // namespace ProgramSecrets
