#include "Profile.h"

#include "JsonSupport.h"

#include <cmath>

Profile::Profile(QString profileName, QDateTime now)
    : name(std::move(profileName))
    , createdAt(now)
    , lastUsedAt(now)
{
}

bool isCliTokenExpired(const QString& credentialsJSON, const QDateTime& now)
{
    const auto doc = Json::parse(credentialsJSON.toUtf8());
    if (!doc || !doc->is_object())
        return false;
    auto oauth = doc->find("claudeAiOauth");
    if (oauth == doc->end() || !oauth->is_object())
        return false;
    auto expires = oauth->find("expiresAt");
    if (expires == oauth->end() || !expires->is_number())
        return false;
    double seconds = expires->get<double>();
    if (seconds > 1'000'000'000'000.0)
        seconds /= 1000.0;
    const double nowSeconds = double(now.toMSecsSinceEpoch()) / 1000.0;
    return nowSeconds > seconds;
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

using nlohmann::json;

[[noreturn]] void wrongType(const char* key, const char* expected)
{
    throw json::type_error::create(302, std::string("key '") + key + "': type must be " + expected, nullptr);
}

const json& required(const json& j, const char* key)
{
    auto it = j.find(key);
    if (it == j.end())
        throw json::out_of_range::create(403, std::string("key '") + key + "' not found", nullptr);
    if (it->is_null())
        wrongType(key, "present, not null");
    return *it;
}

const json* optional(const json& j, const char* key)
{
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return nullptr;
    return &*it;
}

QString text(const json& v, const char* key)
{
    if (!v.is_string())
        wrongType(key, "string");
    return QString::fromStdString(v.get<std::string>());
}

bool flag(const json& v, const char* key)
{
    if (!v.is_boolean())
        wrongType(key, "boolean");
    return v.get<bool>();
}

double number(const json& v, const char* key)
{
    if (!v.is_number())
        wrongType(key, "number");
    return v.get<double>();
}

QDateTime date(const json& v, const char* key)
{
    const double seconds = number(v, key);
    if (!std::isfinite(seconds))
        wrongType(key, "finite number");
    return Json::fromReferenceSeconds(seconds);
}

template <typename T>
T record(const json& v, const char* key)
{
    try {
        return v.get<T>();
    } catch (const json::exception& e) {
        throw json::type_error::create(302, std::string("key '") + key + "': " + e.what(), nullptr);
    }
}

std::optional<QString> optText(const json& j, const char* key)
{
    if (auto* v = optional(j, key))
        return text(*v, key);
    return std::nullopt;
}

std::optional<QDateTime> optDate(const json& j, const char* key)
{
    if (auto* v = optional(j, key))
        return date(*v, key);
    return std::nullopt;
}

template <typename T>
std::optional<T> optRecord(const json& j, const char* key)
{
    if (auto* v = optional(j, key))
        return record<T>(*v, key);
    return std::nullopt;
}

template <typename J>
void write(J& j, const Profile& p)
{
    j = J::object();
    auto putText = [&](const char* key, const std::optional<QString>& v) {
        if (v)
            j[key] = v->toStdString();
    };
    auto putDate = [&](const char* key, const std::optional<QDateTime>& v) {
        if (v)
            j[key] = Json::toReferenceSeconds(*v);
    };
    j["id"] = Json::uuidText(p.id).toStdString();
    j["name"] = p.name.toStdString();
    putText("claudeSessionKey", p.claudeSessionKey);
    putText("organizationId", p.organizationId);
    putText("apiSessionKey", p.apiSessionKey);
    putText("apiOrganizationId", p.apiOrganizationId);
    putDate("apiSessionKeyExpiry", p.apiSessionKeyExpiry);
    putText("cliCredentialsJSON", p.cliCredentialsJSON);
    putText("openAITokenSetJSON", p.openAITokenSetJSON);
    putText("chatGPTAccountId", p.chatGPTAccountId);
    putText("chatGPTPlanType", p.chatGPTPlanType);
    putText("chatGPTEmail", p.chatGPTEmail);
    j["hasCliAccount"] = p.hasCliAccount;
    putDate("cliAccountSyncedAt", p.cliAccountSyncedAt);
    if (p.claudeUsage)
        j["claudeUsage"] = *p.claudeUsage;
    if (p.apiUsage)
        j["apiUsage"] = *p.apiUsage;
    if (p.openAIUsage)
        j["openAIUsage"] = *p.openAIUsage;
    j["iconConfig"] = p.iconConfig;
    j["refreshInterval"] = p.refreshInterval;
    j["autoStartSessionEnabled"] = p.autoStartSessionEnabled;
    j["checkOverageLimitEnabled"] = p.checkOverageLimitEnabled;
    j["notificationSettings"] = p.notificationSettings;
    j["isSelectedForDisplay"] = p.isSelectedForDisplay;
    putText("userName", p.userName);
    putText("department", p.department);
    if (p.identityValues)
        j["identityValues"] = *p.identityValues;
    if (p.staticContext) {
        J context = J::object();
        for (auto it = p.staticContext->cbegin(); it != p.staticContext->cend(); ++it)
            context[it.key().toStdString()] = it.value().toStdString();
        j["staticContext"] = context;
    }
    j["createdAt"] = Json::toReferenceSeconds(p.createdAt);
    j["lastUsedAt"] = Json::toReferenceSeconds(p.lastUsedAt);
}

} // namespace

void to_json(nlohmann::ordered_json& j, const Profile& profile) { write(j, profile); }
void to_json(nlohmann::json& j, const Profile& profile) { write(j, profile); }

void from_json(const nlohmann::json& j, Profile& profile)
{
    if (!j.is_object())
        throw json::type_error::create(302, "profile: type must be object", nullptr);
    Profile p;
    {
        const json& id = required(j, "id");
        p.id = QUuid::fromString(text(id, "id"));
        if (p.id.isNull())
            throw json::type_error::create(302, "key 'id': not a UUID", nullptr);
    }
    p.name = text(required(j, "name"), "name");
    p.claudeSessionKey = optText(j, "claudeSessionKey");
    p.organizationId = optText(j, "organizationId");
    p.apiSessionKey = optText(j, "apiSessionKey");
    p.apiOrganizationId = optText(j, "apiOrganizationId");
    p.apiSessionKeyExpiry = optDate(j, "apiSessionKeyExpiry");
    p.cliCredentialsJSON = optText(j, "cliCredentialsJSON");
    p.openAITokenSetJSON = optText(j, "openAITokenSetJSON");
    p.chatGPTAccountId = optText(j, "chatGPTAccountId");
    p.chatGPTPlanType = optText(j, "chatGPTPlanType");
    p.chatGPTEmail = optText(j, "chatGPTEmail");
    p.hasCliAccount = flag(required(j, "hasCliAccount"), "hasCliAccount");
    p.cliAccountSyncedAt = optDate(j, "cliAccountSyncedAt");
    p.claudeUsage = optRecord<ClaudeUsage>(j, "claudeUsage");
    p.apiUsage = optRecord<APIUsage>(j, "apiUsage");
    p.openAIUsage = optRecord<OpenAIUsage>(j, "openAIUsage");
    p.iconConfig = record<MenuBarIconConfiguration>(required(j, "iconConfig"), "iconConfig");
    p.refreshInterval = number(required(j, "refreshInterval"), "refreshInterval");
    p.autoStartSessionEnabled = flag(required(j, "autoStartSessionEnabled"), "autoStartSessionEnabled");
    p.checkOverageLimitEnabled = flag(required(j, "checkOverageLimitEnabled"), "checkOverageLimitEnabled");
    p.notificationSettings = record<NotificationSettings>(required(j, "notificationSettings"), "notificationSettings");
    p.isSelectedForDisplay = flag(required(j, "isSelectedForDisplay"), "isSelectedForDisplay");
    p.userName = optText(j, "userName");
    p.department = optText(j, "department");
    p.identityValues = optRecord<IdentitySchemaValues>(j, "identityValues");
    if (auto* v = optional(j, "staticContext")) {
        if (!v->is_object())
            wrongType("staticContext", "object");
        QMap<QString, QString> context;
        for (const auto& [k, value] : v->items())
            context.insert(QString::fromStdString(k), text(value, "staticContext"));
        p.staticContext = context;
    }
    p.createdAt = date(required(j, "createdAt"), "createdAt");
    p.lastUsedAt = date(required(j, "lastUsedAt"), "lastUsedAt");
    profile = std::move(p);
}
