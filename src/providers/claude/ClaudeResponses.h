#pragma once

#include "ApplicationRepositories.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The JSON answers of the Claude web API and the Anthropic Console API, decoded strictly:
// unknown keys are ignored, a missing or null optional field reads as absent, and a missing,
// null or mistyped required field fails the whole body with a DecodingError that names it.

// Why a body did not decode, with the path of keys to the offending value. Array elements
// appear in the path as "Index N".
class DecodingError : public std::exception
{
public:
    enum class Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };

    DecodingError(Kind kind, QString typeOrKey, QStringList codingPath);

    Kind kind() const { return m_kind; }
    // typeMismatch and valueNotFound: the expected type ("Int", "String", "Double", "Bool",
    // "Array<Any>", "Dictionary<String, Any>"); keyNotFound: the missing key.
    const QString& subject() const { return m_subject; }
    const QStringList& codingPath() const { return m_codingPath; }

    // `typeMismatch: Double at ["costs", "2025-01-01", "Index 0", "total"]` and the like.
    QString detail() const;
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    Kind m_kind;
    QString m_subject;
    QStringList m_codingPath;
    std::string m_what;
};

// Parses the body as JSON; a syntax error is dataCorrupted at the top.
nlohmann::json parseBody(const QByteArray& body);

// One Claude web organization.
using AccountInfo = AnthropicOrganizationRepository::Organization;
std::vector<AccountInfo> decodeAccountInfoList(const nlohmann::json& body);
nlohmann::ordered_json encodeAccountInfo(const AccountInfo& info);

struct OverageSpendLimitResponse {
    std::optional<double> monthlyCreditLimit;
    std::optional<QString> currency;
    std::optional<double> usedCredits;
    std::optional<bool> isEnabled;
};
OverageSpendLimitResponse decodeOverageSpendLimit(const nlohmann::json& body);

struct OverageCreditGrantResponse {
    std::optional<double> remainingBalance;
    std::optional<QString> currency;
    std::optional<double> totalGranted;
};
OverageCreditGrantResponse decodeOverageCreditGrant(const nlohmann::json& body);

// --- Console -----------------------------------------------------------------------------

struct CurrentSpendResponse {
    qint64 amount = 0;
    QString resetsAt;
};
CurrentSpendResponse decodeCurrentSpend(const nlohmann::json& body);

struct PrepaidCreditsResponse {
    struct AutoReloadSettings {
        std::optional<bool> enabled;
        std::optional<qint64> threshold;
        std::optional<qint64> reloadAmount;
    };
    qint64 amount = 0;
    QString currency;
    std::optional<AutoReloadSettings> autoReloadSettings;
};
PrepaidCreditsResponse decodePrepaidCredits(const nlohmann::json& body);

struct ConsoleOrganization {
    qint64 id = 0;
    QString uuid;
    QString name;
};
std::vector<ConsoleOrganization> decodeConsoleOrganizations(const nlohmann::json& body);

struct UsageCostEntry {
    std::optional<QString> workspaceId;
    std::optional<QString> keyId;
    std::optional<QString> modelName;
    std::optional<double> total;
    std::optional<QString> tokenType;
    std::optional<QString> usageType;

    QString safeModelName() const { return modelName.value_or(QStringLiteral("Unknown")); }
};

struct UsageCostResponse {
    using DayMap = std::map<QString, std::vector<UsageCostEntry>>; // date key → that day's entries
    std::optional<DayMap> costs;
    std::optional<DayMap> webSearchCosts;
    std::optional<DayMap> codeExecutionCosts;
};
UsageCostResponse decodeUsageCost(const nlohmann::json& body);

struct APIKeyInfo {
    QString id;
    QString name;
};
// The wrapped form {"data": [...]}.
std::vector<APIKeyInfo> decodeAPIKeysResponse(const nlohmann::json& body);
// A bare array of keys.
std::vector<APIKeyInfo> decodeAPIKeyArray(const nlohmann::json& body);
