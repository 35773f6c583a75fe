#include "ClaudeResponses.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace {

using json = nlohmann::json;

// The path from the body's top to the value being read, as views into keys that outlive
// the decode (literals and the document's own keys), so walking it allocates nothing.
class Path
{
public:
    struct Step {
        std::string_view key;
        size_t index = 0;
        bool isIndex = false;
    };

    void push(std::string_view key) { m_steps.push_back({key, 0, false}); }
    void push(size_t index) { m_steps.push_back({{}, index, true}); }
    void pop() { m_steps.pop_back(); }

    QStringList texts() const
    {
        QStringList out;
        for (const Step& s : m_steps)
            out << (s.isIndex ? QStringLiteral("Index %1").arg(s.index)
                              : QString::fromUtf8(s.key.data(), qsizetype(s.key.size())));
        return out;
    }

private:
    std::vector<Step> m_steps;
};

// Pushes a step for the life of the object.
class Step
{
public:
    Step(Path& path, std::string_view key) : m_path(path) { path.push(key); }
    Step(Path& path, size_t index) : m_path(path) { path.push(index); }
    ~Step() { m_path.pop(); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    Path& m_path;
};

[[noreturn]] void fail(DecodingError::Kind kind, const char* subject, const Path& path)
{
    throw DecodingError(kind, QString::fromUtf8(subject), path.texts());
}

constexpr const char* kObjectType = "Dictionary<String, Any>";
constexpr const char* kArrayType = "Array<Any>";

const json& expectObject(const json& j, const Path& path)
{
    if (j.is_null())
        fail(DecodingError::Kind::valueNotFound, kObjectType, path);
    if (!j.is_object())
        fail(DecodingError::Kind::typeMismatch, kObjectType, path);
    return j;
}

const json& expectArray(const json& j, const Path& path)
{
    if (j.is_null())
        fail(DecodingError::Kind::valueNotFound, kArrayType, path);
    if (!j.is_array())
        fail(DecodingError::Kind::typeMismatch, kArrayType, path);
    return j;
}

// Value readers; each is called with the path already at the value.
template <typename T>
struct Reader;

template <>
struct Reader<QString> {
    static constexpr const char* type = "String";
    static QString read(const json& j, const Path& path)
    {
        if (!j.is_string())
            fail(DecodingError::Kind::typeMismatch, type, path);
        const auto& s = j.get_ref<const std::string&>();
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
};

template <>
struct Reader<double> {
    static constexpr const char* type = "Double";
    static double read(const json& j, const Path& path)
    {
        if (!j.is_number())
            fail(DecodingError::Kind::typeMismatch, type, path);
        return j.get<double>();
    }
};

template <>
struct Reader<bool> {
    static constexpr const char* type = "Bool";
    static bool read(const json& j, const Path& path)
    {
        if (!j.is_boolean())
            fail(DecodingError::Kind::typeMismatch, type, path);
        return j.get<bool>();
    }
};

// A JSON number with an integral value that fits 64 bits; 1.0 counts, 1.5 does not.
template <>
struct Reader<qint64> {
    static constexpr const char* type = "Int";
    static qint64 read(const json& j, const Path& path)
    {
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u <= std::uint64_t(std::numeric_limits<qint64>::max()))
                return qint64(u);
        } else if (j.is_number_integer()) {
            return j.get<std::int64_t>();
        } else if (j.is_number_float()) {
            const double d = j.get<double>();
            if (std::isfinite(d) && std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
                return qint64(d);
        }
        fail(DecodingError::Kind::typeMismatch, type, path);
    }
};

template <typename T>
T required(const json& object, const char* key, Path& path)
{
    auto it = object.find(key);
    if (it == object.end())
        throw DecodingError(DecodingError::Kind::keyNotFound, QString::fromUtf8(key), path.texts());
    Step step(path, key);
    if (it->is_null())
        fail(DecodingError::Kind::valueNotFound, Reader<T>::type, path);
    return Reader<T>::read(*it, path);
}

template <typename T>
std::optional<T> optional(const json& object, const char* key, Path& path)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    Step step(path, key);
    return Reader<T>::read(*it, path);
}

// Elements of an array, each read by `element` with the path at the element.
template <typename T, typename F>
std::vector<T> arrayOf(const json& j, Path& path, F element)
{
    expectArray(j, path);
    std::vector<T> out;
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        Step step(path, i);
        out.push_back(element(j[i], path));
    }
    return out;
}

AccountInfo accountInfo(const json& j, Path& path)
{
    expectObject(j, path);
    AccountInfo info;
    info.id = optional<qint64>(j, "id", path);
    info.uuid = required<QString>(j, "uuid", path);
    info.name = required<QString>(j, "name", path);
    {
        auto it = j.find("capabilities");
        if (it == j.end())
            throw DecodingError(DecodingError::Kind::keyNotFound, QStringLiteral("capabilities"), path.texts());
        Step step(path, "capabilities");
        for (const QString& c : arrayOf<QString>(*it, path, [](const json& e, Path& p) { return Reader<QString>::read(e, p); }))
            info.capabilities << c;
    }
    info.ravenType = optional<QString>(j, "raven_type", path);
    info.parentOrganizationUuid = optional<QString>(j, "parent_organization_uuid", path);
    info.billingType = optional<QString>(j, "billing_type", path);
    info.rateLimitTier = optional<QString>(j, "rate_limit_tier", path);
    info.apiDisabledReason = optional<QString>(j, "api_disabled_reason", path);
    return info;
}

UsageCostEntry usageCostEntry(const json& j, Path& path)
{
    expectObject(j, path);
    UsageCostEntry e;
    e.workspaceId = optional<QString>(j, "workspace_id", path);
    e.keyId = optional<QString>(j, "key_id", path);
    e.modelName = optional<QString>(j, "model_name", path);
    e.total = optional<double>(j, "total", path);
    e.tokenType = optional<QString>(j, "token_type", path);
    e.usageType = optional<QString>(j, "usage_type", path);
    return e;
}

std::optional<UsageCostResponse::DayMap> dayMap(const json& object, const char* key, Path& path)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    Step step(path, key);
    expectObject(*it, path);
    UsageCostResponse::DayMap days;
    for (auto day = it->begin(); day != it->end(); ++day) {
        Step dayStep(path, std::string_view(day.key()));
        const std::string& k = day.key();
        days.emplace(QString::fromUtf8(k.data(), qsizetype(k.size())), arrayOf<UsageCostEntry>(day.value(), path, usageCostEntry));
    }
    return days;
}

APIKeyInfo apiKey(const json& j, Path& path)
{
    expectObject(j, path);
    return APIKeyInfo{required<QString>(j, "id", path), required<QString>(j, "name", path)};
}

} // namespace

DecodingError::DecodingError(Kind kind, QString subject, QStringList codingPath)
    : m_kind(kind)
    , m_subject(std::move(subject))
    , m_codingPath(std::move(codingPath))
    , m_what(detail().toStdString())
{
}

QString DecodingError::detail() const
{
    QStringList quoted;
    for (const QString& key : m_codingPath)
        quoted << QLatin1Char('"') + key + QLatin1Char('"');
    const QString path = QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
    switch (m_kind) {
    case Kind::typeMismatch:
        return QStringLiteral("typeMismatch: ") + m_subject + QStringLiteral(" at ") + path;
    case Kind::valueNotFound:
        return QStringLiteral("valueNotFound: ") + m_subject + QStringLiteral(" at ") + path;
    case Kind::keyNotFound:
        return QStringLiteral("keyNotFound: ") + m_subject + QStringLiteral(" at ") + path;
    case Kind::dataCorrupted:
        return QStringLiteral("dataCorrupted at ") + path;
    }
    return {};
}

QString DecodingError::errorDescription() const
{
    if (m_kind == Kind::keyNotFound || m_kind == Kind::valueNotFound)
        return QStringLiteral("The data couldn't be read because it is missing.");
    return QStringLiteral("The data couldn't be read because it isn't in the correct format.");
}

json parseBody(const QByteArray& body)
{
    json parsed = json::parse(body.cbegin(), body.cend(), nullptr, false);
    if (parsed.is_discarded())
        throw DecodingError(DecodingError::Kind::dataCorrupted, QString(), {});
    return parsed;
}

std::vector<AccountInfo> decodeAccountInfoList(const json& body)
{
    Path path;
    return arrayOf<AccountInfo>(body, path, accountInfo);
}

nlohmann::ordered_json encodeAccountInfo(const AccountInfo& info)
{
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (info.id)
        j["id"] = *info.id;
    j["uuid"] = info.uuid.toStdString();
    j["name"] = info.name.toStdString();
    j["capabilities"] = nlohmann::ordered_json::array();
    for (const QString& c : info.capabilities)
        j["capabilities"].push_back(c.toStdString());
    auto put = [&j](const char* key, const std::optional<QString>& v) {
        if (v)
            j[key] = v->toStdString();
    };
    put("raven_type", info.ravenType);
    put("parent_organization_uuid", info.parentOrganizationUuid);
    put("billing_type", info.billingType);
    put("rate_limit_tier", info.rateLimitTier);
    put("api_disabled_reason", info.apiDisabledReason);
    return j;
}

OverageSpendLimitResponse decodeOverageSpendLimit(const json& body)
{
    Path path;
    expectObject(body, path);
    return {optional<double>(body, "monthly_credit_limit", path), optional<QString>(body, "currency", path),
            optional<double>(body, "used_credits", path), optional<bool>(body, "is_enabled", path)};
}

OverageCreditGrantResponse decodeOverageCreditGrant(const json& body)
{
    Path path;
    expectObject(body, path);
    return {optional<double>(body, "remaining_balance", path), optional<QString>(body, "currency", path),
            optional<double>(body, "total_granted", path)};
}

CurrentSpendResponse decodeCurrentSpend(const json& body)
{
    Path path;
    expectObject(body, path);
    return {required<qint64>(body, "amount", path), required<QString>(body, "resets_at", path)};
}

PrepaidCreditsResponse decodePrepaidCredits(const json& body)
{
    Path path;
    expectObject(body, path);
    PrepaidCreditsResponse r;
    r.amount = required<qint64>(body, "amount", path);
    r.currency = required<QString>(body, "currency", path);
    auto it = body.find("auto_reload_settings");
    if (it != body.end() && !it->is_null()) {
        Step step(path, "auto_reload_settings");
        expectObject(*it, path);
        r.autoReloadSettings = PrepaidCreditsResponse::AutoReloadSettings{
            optional<bool>(*it, "enabled", path), optional<qint64>(*it, "threshold", path),
            optional<qint64>(*it, "reloadAmount", path)};
    }
    return r;
}

std::vector<ConsoleOrganization> decodeConsoleOrganizations(const json& body)
{
    Path path;
    return arrayOf<ConsoleOrganization>(body, path, [](const json& j, Path& p) {
        expectObject(j, p);
        return ConsoleOrganization{required<qint64>(j, "id", p), required<QString>(j, "uuid", p),
                                   required<QString>(j, "name", p)};
    });
}

UsageCostResponse decodeUsageCost(const json& body)
{
    Path path;
    expectObject(body, path);
    UsageCostResponse r;
    r.costs = dayMap(body, "costs", path);
    r.webSearchCosts = dayMap(body, "web_search_costs", path);
    r.codeExecutionCosts = dayMap(body, "code_execution_costs", path);
    return r;
}

std::vector<APIKeyInfo> decodeAPIKeysResponse(const json& body)
{
    Path path;
    expectObject(body, path);
    auto it = body.find("data");
    if (it == body.end())
        throw DecodingError(DecodingError::Kind::keyNotFound, QStringLiteral("data"), {});
    Step step(path, "data");
    return arrayOf<APIKeyInfo>(*it, path, apiKey);
}

std::vector<APIKeyInfo> decodeAPIKeyArray(const json& body)
{
    Path path;
    return arrayOf<APIKeyInfo>(body, path, apiKey);
}
