#include "PreferenceReads.h"

namespace PreferenceReads {

std::optional<QString> text(const PreferenceStore& store, const QString& key)
{
    const QVariant v = store.value(key);
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    return std::nullopt;
}

bool flag(const PreferenceStore& store, const QString& key, bool whenAbsent)
{
    const QVariant v = store.value(key);
    if (!v.isValid())
        return whenAbsent;
    return PreferenceStore::toBoolean(v);
}

QVariant forced(const PreferenceStore& store, const QString& key)
{
    if (!store.isForced(key))
        return {};
    return store.value(key);
}

} // namespace PreferenceReads
