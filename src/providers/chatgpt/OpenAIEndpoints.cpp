#include "OpenAIEndpoints.h"

#include "PreferenceStore.h"

#include <QHostAddress>

namespace {

bool acceptableBase(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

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
