#include "OpenAIEndpoints.h"

#include "HTTPTransport.h"
#include "PreferenceStore.h"

namespace {

// A base takes a path of ours, so it carries no query or fragment of its own.
bool acceptableBase(const QUrl& url) { return isSecureOrLoopbackHTTP(url) && !url.hasQuery() && !url.hasFragment(); }

} // namespace

QUrl OpenAIEndpoints::at(const QUrl& base, const char* path)
{
    QUrl url = base;
    QString prefix = base.path();
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    url.setPath(prefix + QLatin1String(path));
    return url;
}

OpenAIEndpoints OpenAIEndpoints::from(const std::optional<QVariantMap>& overrides)
{
    OpenAIEndpoints e;
    if (!overrides)
        return e;
    auto text = [&](const char* key) -> std::optional<QString> {
        const QVariant v = overrides->value(QLatin1String(key));
        if (v.typeId() != QMetaType::QString || v.toString().trimmed().isEmpty())
            return std::nullopt;
        return v.toString().trimmed();
    };
    if (auto v = text("authBaseURL"); v && acceptableBase(QUrl(*v, QUrl::StrictMode)))
        e.authBaseURL = QUrl(*v, QUrl::StrictMode);
    if (auto v = text("backendBaseURL"); v && acceptableBase(QUrl(*v, QUrl::StrictMode)))
        e.backendBaseURL = QUrl(*v, QUrl::StrictMode);
    if (auto v = text("apiHost"))
        e.apiHost = *v;
    if (auto v = text("clientId"))
        e.clientId = *v;
    return e;
}

OpenAIEndpoints OpenAIEndpoints::standard() { return from(PreferenceStore::shared().map(QString::fromLatin1(preferenceKey))); }
