#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <utility>
#include <vector>

// The kind of client an API key serves, guessed from the key's name.
enum class APICostSourceType { cli, api, unknown };

QString apiCostSourceTypeText(APICostSourceType type); // "cli", "api", "unknown"
std::optional<APICostSourceType> apiCostSourceTypeFromText(const QString& text);
QString apiCostSourceTypeIcon(APICostSourceType type);  // symbol name shown beside the key
APICostSourceType detectAPICostSourceType(const QString& keyName);

// (model, money text) pairs, highest cost first.
using ModelCostTexts = std::vector<std::pair<QString, QString>>;

// One API key's share of the Console usage cost. Amounts are in cents of the record's currency.
struct APICostSource
{
    QString keyId; // also the identity
    QString keyName;
    APICostSourceType sourceType = APICostSourceType::unknown;
    double totalCents = 0;
    std::map<QString, double> costByModel;

    const QString& id() const { return keyId; }

    static QString formatCents(double cents, const QString& currency, const QLocale& locale = QLocale());
    QString formattedTotal(const QString& currency, const QLocale& locale = QLocale()) const;
    ModelCostTexts sortedModelCosts(const QString& currency, const QLocale& locale = QLocale()) const;

    bool operator==(const APICostSource&) const = default;
};

// One Console organisation.
struct APIOrganization
{
    QString id;
    QString name;

    bool operator==(const APIOrganization&) const = default;
};

// The Console billing of one profile: this period's spend and the prepaid balance in cents,
// the reset time, the currency, and the optional usage-cost breakdowns.
struct APIUsage
{
    qint64 currentSpendCents = 0;
    QDateTime resetsAt;
    qint64 prepaidCreditsCents = 0;
    QString currency;
    std::optional<double> apiTokenCostCents;
    std::optional<std::map<QString, double>> apiCostByModel;
    std::optional<std::vector<APICostSource>> costBySource;
    std::optional<std::map<QString, double>> dailyCostCents; // keys "yyyy-MM-dd"

    double usedAmount() const { return static_cast<double>(currentSpendCents) / 100.0; }
    double remainingAmount() const { return static_cast<double>(prepaidCreditsCents) / 100.0; }
    double totalCredits() const { return usedAmount() + remainingAmount(); }
    double usagePercentage() const;

    // Money texts take amounts in currency units (already divided by 100).
    QString formatCurrency(double amount, const QLocale& locale = QLocale()) const;
    QString formattedUsed(const QLocale& locale = QLocale()) const;
    QString formattedRemaining(const QLocale& locale = QLocale()) const;
    std::optional<QString> formattedAPICost(const QLocale& locale = QLocale()) const;

    bool hasMultipleSources() const;
    std::vector<APICostSource> sortedCostSources() const;
    ModelCostTexts sortedModelCosts(const QLocale& locale = QLocale()) const;
    // Each parseable day key as that day's local midnight in `zone`, earliest first.
    std::vector<std::pair<QDateTime, double>> sortedDailyCosts(const QTimeZone& zone) const;
    std::vector<std::pair<QDateTime, double>> sortedDailyCosts() const;

    bool operator==(const APIUsage&) const = default;
};

void to_json(nlohmann::json& j, const APICostSource& s);
void to_json(nlohmann::ordered_json& j, const APICostSource& s);
void from_json(const nlohmann::json& j, APICostSource& s);
void from_json(const nlohmann::ordered_json& j, APICostSource& s);

void to_json(nlohmann::json& j, const APIOrganization& o);
void to_json(nlohmann::ordered_json& j, const APIOrganization& o);
void from_json(const nlohmann::json& j, APIOrganization& o);
void from_json(const nlohmann::ordered_json& j, APIOrganization& o);

// Decoding throws nlohmann::json::exception: the four plain fields are required and a cost
// source with an unknown "sourceType" fails the record.
void to_json(nlohmann::json& j, const APIUsage& u);
void to_json(nlohmann::ordered_json& j, const APIUsage& u);
void from_json(const nlohmann::json& j, APIUsage& u);
void from_json(const nlohmann::ordered_json& j, APIUsage& u);
