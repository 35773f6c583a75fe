#include "APIUsage.h"

#include "ClaudeUsage.h"
#include "JsonRead.h"
#include "MoneyText.h"

#include <algorithm>

using JsonRead::optional;
using JsonRead::required;

QString apiCostSourceTypeText(APICostSourceType type)
{
    switch (type) {
    case APICostSourceType::cli:
        return QStringLiteral("cli");
    case APICostSourceType::api:
        return QStringLiteral("api");
    case APICostSourceType::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

std::optional<APICostSourceType> apiCostSourceTypeFromText(const QString& text)
{
    for (auto type : {APICostSourceType::cli, APICostSourceType::api, APICostSourceType::unknown}) {
        if (apiCostSourceTypeText(type) == text)
            return type;
    }
    return std::nullopt;
}

QString apiCostSourceTypeIcon(APICostSourceType type)
{
    switch (type) {
    case APICostSourceType::cli:
        return QStringLiteral("terminal.fill");
    case APICostSourceType::api:
        return QStringLiteral("chevron.left.forwardslash.chevron.right");
    case APICostSourceType::unknown:
        break;
    }
    return QStringLiteral("key.fill");
}

APICostSourceType detectAPICostSourceType(const QString& keyName)
{
    const QString name = keyName.toLower();
    // Command-line words first, so "claude-code dev box" is a command-line key.
    for (const char* word : {"claude code", "claude-code", "cli"}) {
        if (name.contains(QLatin1String(word)))
            return APICostSourceType::cli;
    }
    for (const char* word : {"api", "sdk", "server", "bot", "app", "prod", "dev", "staging", "test"}) {
        if (name.contains(QLatin1String(word)))
            return APICostSourceType::api;
    }
    return APICostSourceType::unknown;
}

namespace {

QString moneyText(double amount, const QString& currency, const QLocale& locale)
{
    if (auto text = MoneyText::currency(amount, currency, locale))
        return *text;
    return currency + QLatin1Char(' ') + MoneyText::fixed2(amount);
}

ModelCostTexts sortedCosts(const std::map<QString, double>& costs, const QString& currency, const QLocale& locale)
{
    std::vector<std::pair<QString, double>> pairs(costs.begin(), costs.end());
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    ModelCostTexts out;
    out.reserve(pairs.size());
    for (const auto& [model, cents] : pairs)
        out.emplace_back(model, moneyText(cents / 100.0, currency, locale));
    return out;
}

template <typename J>
J encodeCostMap(const std::map<QString, double>& map)
{
    J j = J::object();
    for (const auto& [key, value] : map)
        j[key.toStdString()] = value;
    return j;
}

template <typename J>
std::map<QString, double> decodeCostMap(const J& j, const char* key)
{
    if (!j.is_object())
        JsonRead::wrongType(key, "object");
    std::map<QString, double> map;
    for (auto it = j.begin(); it != j.end(); ++it)
        map[QString::fromStdString(it.key())] = JsonRead::convert<double>(it.value(), key);
    return map;
}

template <typename J>
std::optional<std::map<QString, double>> optionalCostMap(const J& object, const char* key)
{
    const J* v = JsonRead::member(object, key);
    if (!v)
        return std::nullopt;
    return decodeCostMap(*v, key);
}

template <typename J>
void encodeSource(J& j, const APICostSource& s)
{
    j = J::object();
    j["keyId"] = s.keyId;
    j["keyName"] = s.keyName;
    j["sourceType"] = apiCostSourceTypeText(s.sourceType);
    j["totalCents"] = s.totalCents;
    j["costByModel"] = encodeCostMap<J>(s.costByModel);
}

template <typename J>
void decodeSource(const J& j, APICostSource& out)
{
    JsonRead::requireObject(j, "APICostSource");
    APICostSource s;
    s.keyId = required<QString>(j, "keyId");
    s.keyName = required<QString>(j, "keyName");
    const auto type = apiCostSourceTypeFromText(required<QString>(j, "sourceType"));
    if (!type)
        JsonRead::wrongType("sourceType", "one of \"cli\", \"api\", \"unknown\"");
    s.sourceType = *type;
    s.totalCents = required<double>(j, "totalCents");
    const J* models = JsonRead::member(j, "costByModel");
    if (!models)
        JsonRead::missingKey("costByModel");
    s.costByModel = decodeCostMap(*models, "costByModel");
    out = std::move(s);
}

template <typename J>
void encodeOrganization(J& j, const APIOrganization& o)
{
    j = J::object();
    j["id"] = o.id;
    j["name"] = o.name;
}

template <typename J>
void decodeOrganization(const J& j, APIOrganization& o)
{
    JsonRead::requireObject(j, "APIOrganization");
    APIOrganization result;
    result.id = required<QString>(j, "id");
    result.name = required<QString>(j, "name");
    o = std::move(result);
}

template <typename J>
void encodeUsage(J& j, const APIUsage& u)
{
    j = J::object();
    j["currentSpendCents"] = u.currentSpendCents;
    j["resetsAt"] = JsonRead::dateValue(u.resetsAt);
    j["prepaidCreditsCents"] = u.prepaidCreditsCents;
    j["currency"] = u.currency;
    JsonRead::putOptional(j, "apiTokenCostCents", u.apiTokenCostCents);
    if (u.apiCostByModel)
        j["apiCostByModel"] = encodeCostMap<J>(*u.apiCostByModel);
    if (u.costBySource) {
        J list = J::array();
        for (const APICostSource& s : *u.costBySource)
            list.push_back(J(s));
        j["costBySource"] = std::move(list);
    }
    if (u.dailyCostCents)
        j["dailyCostCents"] = encodeCostMap<J>(*u.dailyCostCents);
}

template <typename J>
void decodeUsage(const J& j, APIUsage& out)
{
    JsonRead::requireObject(j, "APIUsage");
    APIUsage u;
    u.currentSpendCents = required<qint64>(j, "currentSpendCents");
    u.resetsAt = required<QDateTime>(j, "resetsAt");
    u.prepaidCreditsCents = required<qint64>(j, "prepaidCreditsCents");
    u.currency = required<QString>(j, "currency");
    u.apiTokenCostCents = optional<double>(j, "apiTokenCostCents");
    u.apiCostByModel = optionalCostMap(j, "apiCostByModel");
    if (const J* list = JsonRead::member(j, "costBySource")) {
        if (!list->is_array())
            JsonRead::wrongType("costBySource", "array");
        std::vector<APICostSource> sources;
        for (const J& element : *list)
            sources.push_back(element.template get<APICostSource>());
        u.costBySource = std::move(sources);
    }
    u.dailyCostCents = optionalCostMap(j, "dailyCostCents");
    out = std::move(u);
}

} // namespace

QString APICostSource::formatCents(double cents, const QString& currency, const QLocale& locale)
{
    return moneyText(cents / 100.0, currency, locale);
}

QString APICostSource::formattedTotal(const QString& currency, const QLocale& locale) const
{
    return formatCents(totalCents, currency, locale);
}

ModelCostTexts APICostSource::sortedModelCosts(const QString& currency, const QLocale& locale) const
{
    return sortedCosts(costByModel, currency, locale);
}

double APIUsage::usagePercentage() const
{
    const double total = totalCredits();
    return total > 0 ? usedAmount() / total * 100.0 : 0.0;
}

QString APIUsage::formatCurrency(double amount, const QLocale& locale) const
{
    return moneyText(amount, currency, locale);
}

QString APIUsage::formattedUsed(const QLocale& locale) const { return formatCurrency(usedAmount(), locale); }

QString APIUsage::formattedRemaining(const QLocale& locale) const
{
    return formatCurrency(remainingAmount(), locale);
}

std::optional<QString> APIUsage::formattedAPICost(const QLocale& locale) const
{
    if (!apiTokenCostCents || !(*apiTokenCostCents > 0))
        return std::nullopt;
    return formatCurrency(*apiTokenCostCents / 100.0, locale);
}

bool APIUsage::hasMultipleSources() const { return costBySource && costBySource->size() > 1; }

std::vector<APICostSource> APIUsage::sortedCostSources() const
{
    std::vector<APICostSource> sources = costBySource.value_or(std::vector<APICostSource>{});
    std::stable_sort(sources.begin(), sources.end(),
                     [](const APICostSource& a, const APICostSource& b) { return a.totalCents > b.totalCents; });
    return sources;
}

ModelCostTexts APIUsage::sortedModelCosts(const QLocale& locale) const
{
    if (!apiCostByModel)
        return {};
    return sortedCosts(*apiCostByModel, currency, locale);
}

std::vector<std::pair<QDateTime, double>> APIUsage::sortedDailyCosts(const QTimeZone& zone) const
{
    std::vector<std::pair<QDateTime, double>> days;
    if (!dailyCostCents)
        return days;
    for (const auto& [key, cents] : *dailyCostCents) {
        const QDate date = QDate::fromString(key, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            continue;
        days.emplace_back(date.startOfDay(zone), cents);
    }
    std::stable_sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return days;
}

std::vector<std::pair<QDateTime, double>> APIUsage::sortedDailyCosts() const
{
    return sortedDailyCosts(currentUserTimeZone());
}

void to_json(nlohmann::json& j, const APICostSource& s) { encodeSource(j, s); }
void to_json(nlohmann::ordered_json& j, const APICostSource& s) { encodeSource(j, s); }
void from_json(const nlohmann::json& j, APICostSource& s) { decodeSource(j, s); }
void from_json(const nlohmann::ordered_json& j, APICostSource& s) { decodeSource(j, s); }

void to_json(nlohmann::json& j, const APIOrganization& o) { encodeOrganization(j, o); }
void to_json(nlohmann::ordered_json& j, const APIOrganization& o) { encodeOrganization(j, o); }
void from_json(const nlohmann::json& j, APIOrganization& o) { decodeOrganization(j, o); }
void from_json(const nlohmann::ordered_json& j, APIOrganization& o) { decodeOrganization(j, o); }

void to_json(nlohmann::json& j, const APIUsage& u) { encodeUsage(j, u); }
void to_json(nlohmann::ordered_json& j, const APIUsage& u) { encodeUsage(j, u); }
void from_json(const nlohmann::json& j, APIUsage& u) { decodeUsage(j, u); }
void from_json(const nlohmann::ordered_json& j, APIUsage& u) { decodeUsage(j, u); }
