#pragma once

#include "OpenAIIdentity.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// The token endpoint's reply, for a code exchange or a renewal. Only "access_token" is required.
struct OpenAITokenResponse {
    QString accessToken;
    std::optional<QString> refreshToken;
    std::optional<QString> idToken;
    std::optional<double> expiresIn; // seconds

    // None for a body that is not a JSON object, lacks "access_token", or holds a known key
    // with a value of the wrong type. Other keys are ignored.
    static std::optional<OpenAITokenResponse> decode(const QByteArray& body);

    bool operator==(const OpenAITokenResponse&) const = default;
};

// One profile's ChatGPT tokens. Kept in the secret store as compact JSON under
// "openai-token-set.<profile UUID>", dates as seconds since 2001-01-01 UTC.
struct OpenAITokenSet {
    static constexpr qint64 renewalMarginSeconds = 300;
    static constexpr qint64 defaultLifetimeSeconds = 3600;

    QString accessToken;
    QString refreshToken; // "" when the exchange reply carried none
    std::optional<QString> idToken;
    QDateTime expiresAt;
    std::optional<QString> accountId;
    QDateTime lastRefresh;

    // The set of a fresh sign-in.
    static OpenAITokenSet fromResponse(const OpenAITokenResponse& response, std::optional<QString> accountId, const QDateTime& now);
    // The renewed set: a reply's refresh and ID tokens replace the old ones only when present;
    // the account id always stays.
    OpenAITokenSet refreshed(const OpenAITokenResponse& response, const QDateTime& now) const;
    // Due when 300 s or less of the access token remain (an expired one included).
    bool needsRefresh(const QDateTime& now) const;

    QByteArray storedJSON() const;
    // None for text that does not decode into a set.
    static std::optional<OpenAITokenSet> fromStoredJSON(const QString& text);

    bool operator==(const OpenAITokenSet&) const = default;

private:
    // The access token's own "exp" claim, else now + "expires_in", else now + 3600 s.
    static QDateTime expiry(const OpenAITokenResponse& response, const QDateTime& now);
};

// The account named by an ID token: none when its payload cannot be read; otherwise an identity,
// each value present only where the claim is a string. `namespaceClaim` is the claim whose object
// holds "chatgpt_account_id" and "chatgpt_plan_type" (OpenAIEndpoints::namespaceClaim()).
std::optional<OpenAIIdentity> identityFromIDToken(const QString& idToken, const QString& namespaceClaim);

// The identity's own JSON form ("accountId", "planType", "email", each left out when absent).
void to_json(nlohmann::json& j, const OpenAIIdentity& identity);
void from_json(const nlohmann::json& j, OpenAIIdentity& identity);
