#include "OpenAITokenSet.h"

#include "JWTClaims.h"
#include "JsonRead.h"
#include "JsonSupport.h"

#include <cmath>

namespace {

// A moment `seconds` after `origin`, or none when it lies beyond what a date can hold.
std::optional<QDateTime> offset(qint64 originMs, double seconds)
{
    const double ms = std::round(seconds * 1000.0) + static_cast<double>(originMs);
    if (!std::isfinite(ms) || std::fabs(ms) > 8.0e15)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), Qt::UTC);
}

} // namespace

std::optional<OpenAITokenResponse> OpenAITokenResponse::decode(const QByteArray& body)
{
    const auto json = Json::parse(body);
    if (!json || !json->is_object())
        return std::nullopt;
    try {
        OpenAITokenResponse r;
        r.accessToken = JsonRead::required<QString>(*json, "access_token");
        r.refreshToken = JsonRead::optional<QString>(*json, "refresh_token");
        r.idToken = JsonRead::optional<QString>(*json, "id_token");
        r.expiresIn = JsonRead::optional<double>(*json, "expires_in");
        return r;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

QDateTime OpenAITokenSet::expiry(const OpenAITokenResponse& response, const QDateTime& now)
{
    if (const auto claims = JWTClaims::fromJWT(response.accessToken)) {
        const auto* exp = claims->payload().contains("exp") ? &claims->payload()["exp"] : nullptr;
        if (exp && exp->is_number())
            if (auto at = offset(0, exp->get<double>()))
                return *at;
    }
    if (response.expiresIn)
        if (auto at = offset(now.toMSecsSinceEpoch(), *response.expiresIn))
            return *at;
    return now.addSecs(defaultLifetimeSeconds);
}

OpenAITokenSet OpenAITokenSet::fromResponse(const OpenAITokenResponse& response, std::optional<QString> accountId, const QDateTime& now)
{
    OpenAITokenSet set;
    set.accessToken = response.accessToken;
    set.refreshToken = response.refreshToken.value_or(QString());
    set.idToken = response.idToken;
    set.expiresAt = expiry(response, now);
    set.accountId = std::move(accountId);
    set.lastRefresh = now.toUTC();
    return set;
}

OpenAITokenSet OpenAITokenSet::refreshed(const OpenAITokenResponse& response, const QDateTime& now) const
{
    OpenAITokenSet set = *this;
    set.accessToken = response.accessToken;
    if (response.refreshToken)
        set.refreshToken = *response.refreshToken;
    if (response.idToken)
        set.idToken = response.idToken;
    set.expiresAt = expiry(response, now);
    set.lastRefresh = now.toUTC();
    return set;
}

bool OpenAITokenSet::needsRefresh(const QDateTime& now) const
{
    return expiresAt.toMSecsSinceEpoch() - now.toMSecsSinceEpoch() <= renewalMarginSeconds * 1000;
}

QByteArray OpenAITokenSet::storedJSON() const
{
    nlohmann::json j;
    j["accessToken"] = accessToken;
    j["refreshToken"] = refreshToken;
    JsonRead::putOptional(j, "idToken", idToken);
    j["expiresAt"] = JsonRead::dateValue(expiresAt);
    JsonRead::putOptional(j, "accountId", accountId);
    j["lastRefresh"] = JsonRead::dateValue(lastRefresh);
    return Json::dumpBytes(j);
}

std::optional<OpenAITokenSet> OpenAITokenSet::fromStoredJSON(const QString& text)
{
    const auto json = Json::parse(text.toUtf8());
    if (!json || !json->is_object())
        return std::nullopt;
    try {
        OpenAITokenSet set;
        set.accessToken = JsonRead::required<QString>(*json, "accessToken");
        set.refreshToken = JsonRead::required<QString>(*json, "refreshToken");
        set.idToken = JsonRead::optional<QString>(*json, "idToken");
        set.expiresAt = JsonRead::required<QDateTime>(*json, "expiresAt");
        set.accountId = JsonRead::optional<QString>(*json, "accountId");
        set.lastRefresh = JsonRead::required<QDateTime>(*json, "lastRefresh");
        return set;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::optional<OpenAIIdentity> identityFromIDToken(const QString& idToken, const QString& namespaceClaim)
{
    const auto claims = JWTClaims::fromJWT(idToken);
    if (!claims)
        return std::nullopt;
    OpenAIIdentity identity;
    identity.accountId = claims->string({namespaceClaim, QStringLiteral("chatgpt_account_id")});
    identity.planType = claims->string({namespaceClaim, QStringLiteral("chatgpt_plan_type")});
    identity.email = claims->string({QStringLiteral("email")});
    return identity;
}

void to_json(nlohmann::json& j, const OpenAIIdentity& identity)
{
    j = nlohmann::json::object();
    JsonRead::putOptional(j, "accountId", identity.accountId);
    JsonRead::putOptional(j, "planType", identity.planType);
    JsonRead::putOptional(j, "email", identity.email);
}

void from_json(const nlohmann::json& j, OpenAIIdentity& identity)
{
    JsonRead::requireObject(j, "identity");
    identity.accountId = JsonRead::optional<QString>(j, "accountId");
    identity.planType = JsonRead::optional<QString>(j, "planType");
    identity.email = JsonRead::optional<QString>(j, "email");
}
