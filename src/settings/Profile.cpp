#include "Profile.h"

#include "JsonRead.h"
#include "JsonSupport.h"

Profile::Profile(QString profileName, QDateTime now)
    : name(std::move(profileName))
    , createdAt(now)
    , lastUsedAt(now)
{
}

std::optional<nlohmann::json> cliOAuthObject(const QString& credentialsJSON)
{
    const auto doc = Json::parse(credentialsJSON.toUtf8());
    if (!doc || !doc->is_object())
        return std::nullopt;
    auto oauth = doc->find("claudeAiOauth");
    if (oauth == doc->end() || !oauth->is_object())
        return std::nullopt;
    return *oauth;
}

std::optional<double> cliTokenExpirySeconds(const QString& credentialsJSON)
{
    const auto oauth = cliOAuthObject(credentialsJSON);
    if (!oauth)
        return std::nullopt;
    auto expires = oauth->find("expiresAt");
    if (expires == oauth->end() || !expires->is_number())
        return std::nullopt;
    double seconds = expires->get<double>();
    if (seconds > 1'000'000'000'000.0)
        seconds /= 1000.0;
    return seconds;
}

bool isCliTokenExpired(const QString& credentialsJSON, const QDateTime& now)
{
    const auto seconds = cliTokenExpirySeconds(credentialsJSON);
    return seconds && double(now.toMSecsSinceEpoch()) / 1000.0 > *seconds;
}

bool Profile::hasValidCLIOAuth(const QDateTime& now) const
{
    return cliCredentialsJSON && !isCliTokenExpired(*cliCredentialsJSON, now);
}

QMap<QString, QString> Profile::flatIdentityAttributes() const
{
    QMap<QString, QString> result;
    const QString departmentKey = QStringLiteral("department");
    const QString userNameKey = QStringLiteral("user_name");
    if (identityValues) {
        if (identityValues->department && !identityValues->department->isEmpty())
            result.insert(departmentKey, *identityValues->department);
        for (auto it = identityValues->fields.cbegin(); it != identityValues->fields.cend(); ++it)
            if (!it.value().isEmpty())
                result.insert(it.key(), it.value());
    }
    if (!result.contains(departmentKey) && department && !department->isEmpty())
        result.insert(departmentKey, *department);
    if (!result.contains(userNameKey) && userName && !userName->isEmpty())
        result.insert(userNameKey, *userName);
    return result;
}

namespace {

template <typename J>
void write(J& j, const Profile& p)
{
    using JsonRead::dateValue;
    using JsonRead::putOptional;
    j = J::object();
    j["id"] = Json::uuidText(p.id).toStdString();
    j["name"] = p.name.toStdString();
    putOptional(j, "claudeSessionKey", p.claudeSessionKey);
    putOptional(j, "organizationId", p.organizationId);
    putOptional(j, "apiSessionKey", p.apiSessionKey);
    putOptional(j, "apiOrganizationId", p.apiOrganizationId);
    putOptional(j, "apiSessionKeyExpiry", p.apiSessionKeyExpiry);
    putOptional(j, "cliCredentialsJSON", p.cliCredentialsJSON);
    putOptional(j, "openAITokenSetJSON", p.openAITokenSetJSON);
    putOptional(j, "chatGPTAccountId", p.chatGPTAccountId);
    putOptional(j, "chatGPTPlanType", p.chatGPTPlanType);
    putOptional(j, "chatGPTEmail", p.chatGPTEmail);
    j["hasCliAccount"] = p.hasCliAccount;
    putOptional(j, "cliAccountSyncedAt", p.cliAccountSyncedAt);
    putOptional(j, "claudeUsage", p.claudeUsage);
    putOptional(j, "apiUsage", p.apiUsage);
    putOptional(j, "openAIUsage", p.openAIUsage);
    j["iconConfig"] = p.iconConfig;
    j["refreshInterval"] = p.refreshInterval;
    j["autoStartSessionEnabled"] = p.autoStartSessionEnabled;
    j["checkOverageLimitEnabled"] = p.checkOverageLimitEnabled;
    j["notificationSettings"] = p.notificationSettings;
    j["isSelectedForDisplay"] = p.isSelectedForDisplay;
    putOptional(j, "userName", p.userName);
    putOptional(j, "department", p.department);
    putOptional(j, "identityValues", p.identityValues);
    if (p.staticContext) {
        J context = J::object();
        for (auto it = p.staticContext->cbegin(); it != p.staticContext->cend(); ++it)
            context[it.key().toStdString()] = it.value().toStdString();
        j["staticContext"] = context;
    }
    j["createdAt"] = dateValue(p.createdAt);
    j["lastUsedAt"] = dateValue(p.lastUsedAt);
}

} // namespace

void to_json(nlohmann::ordered_json& j, const Profile& profile) { write(j, profile); }
void to_json(nlohmann::json& j, const Profile& profile) { write(j, profile); }

void from_json(const nlohmann::json& j, Profile& profile)
{
    using namespace JsonRead;
    requireObject(j, "profile");
    Profile p;
    p.id = required<QUuid>(j, "id");
    p.name = required<QString>(j, "name");
    p.claudeSessionKey = optional<QString>(j, "claudeSessionKey");
    p.organizationId = optional<QString>(j, "organizationId");
    p.apiSessionKey = optional<QString>(j, "apiSessionKey");
    p.apiOrganizationId = optional<QString>(j, "apiOrganizationId");
    p.apiSessionKeyExpiry = optional<QDateTime>(j, "apiSessionKeyExpiry");
    p.cliCredentialsJSON = optional<QString>(j, "cliCredentialsJSON");
    p.openAITokenSetJSON = optional<QString>(j, "openAITokenSetJSON");
    p.chatGPTAccountId = optional<QString>(j, "chatGPTAccountId");
    p.chatGPTPlanType = optional<QString>(j, "chatGPTPlanType");
    p.chatGPTEmail = optional<QString>(j, "chatGPTEmail");
    p.hasCliAccount = required<bool>(j, "hasCliAccount");
    p.cliAccountSyncedAt = optional<QDateTime>(j, "cliAccountSyncedAt");
    p.claudeUsage = optional<ClaudeUsage>(j, "claudeUsage");
    p.apiUsage = optional<APIUsage>(j, "apiUsage");
    p.openAIUsage = optional<OpenAIUsage>(j, "openAIUsage");
    p.iconConfig = required<MenuBarIconConfiguration>(j, "iconConfig");
    p.refreshInterval = required<double>(j, "refreshInterval");
    p.autoStartSessionEnabled = required<bool>(j, "autoStartSessionEnabled");
    p.checkOverageLimitEnabled = required<bool>(j, "checkOverageLimitEnabled");
    p.notificationSettings = required<NotificationSettings>(j, "notificationSettings");
    p.isSelectedForDisplay = required<bool>(j, "isSelectedForDisplay");
    p.userName = optional<QString>(j, "userName");
    p.department = optional<QString>(j, "department");
    p.identityValues = optional<IdentitySchemaValues>(j, "identityValues");
    if (const auto* v = member(j, "staticContext")) {
        if (!v->is_object())
            wrongType("staticContext", "object");
        QMap<QString, QString> context;
        for (const auto& [k, value] : v->items())
            context.insert(QString::fromStdString(k), convert<QString>(value, "staticContext"));
        p.staticContext = context;
    }
    p.createdAt = required<QDateTime>(j, "createdAt");
    p.lastUsedAt = required<QDateTime>(j, "lastUsedAt");
    profile = std::move(p);
}
