#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

class PreferenceStore;

// Where the ChatGPT sign-in and usage requests go, and the client identifier they carry: one
// value, so a test (or a deployment that fronts the services) can point all of them elsewhere.
struct OpenAIEndpoints {
    static constexpr const char* preferenceKey = "OpenAIEndpoints";

    QUrl authBaseURL{QStringLiteral("https://auth.openai.com")}; // authorize, token and revocation
    QString apiHost{QStringLiteral("api.openai.com")};           // names the ID token's claim namespace
    QUrl backendBaseURL{QStringLiteral("https://chatgpt.com")};  // the usage endpoint
    QString clientId{QStringLiteral("app_Qw7rTz2LpN9vXk4HsB6mYd1c")};

    // "https://<api host>/auth": the ID-token claim that holds the ChatGPT account fields.
    QString namespaceClaim() const { return QStringLiteral("https://") + apiHost + QStringLiteral("/auth"); }
    QUrl authorizeURL() const { return at(authBaseURL, "/oauth/authorize"); }
    QUrl tokenURL() const { return at(authBaseURL, "/oauth/token"); }
    QUrl revokeURL() const { return at(authBaseURL, "/oauth/revoke"); }
    QUrl usageURL() const { return at(backendBaseURL, "/backend-api/wham/usage"); }

    // The defaults, with any of "authBaseURL", "apiHost", "backendBaseURL" and "clientId" that the
    // "OpenAIEndpoints" preference (a dictionary) sets. A base must be https, or http on a loopback
    // host, so tokens never travel in the clear across a network; anything else keeps its default.
    static OpenAIEndpoints standard();
    static OpenAIEndpoints from(const std::optional<QVariantMap>& overrides);

    bool operator==(const OpenAIEndpoints&) const = default;

private:
    static QUrl at(const QUrl& base, const char* path);
};
