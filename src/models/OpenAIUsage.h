#pragma once

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

class Clock;

// One ChatGPT account's usage as the backend's usage endpoint reports it. Every field but
// `lastUpdated` is optional because the endpoint leaves out whatever does not apply.
struct OpenAIUsage
{
    struct Window
    {
        std::optional<double> usedPercent;
        std::optional<double> limitWindowSeconds;
        std::optional<double> resetAfterSeconds;
        std::optional<double> resetAt; // seconds since 1970-01-01 00:00:00 UTC

        std::optional<QDateTime> resetDate() const;
        std::optional<double> windowDuration() const { return limitWindowSeconds; }
        // "5-hour window", "7-day window", "90-minute window"; none for a missing or tiny length.
        std::optional<QString> durationLabel() const;

        bool operator==(const Window&) const = default;
    };

    struct RateLimit
    {
        std::optional<bool> allowed;
        std::optional<bool> limitReached;
        std::optional<Window> primaryWindow;
        std::optional<Window> secondaryWindow;

        bool operator==(const RateLimit&) const = default;
    };

    struct Credits
    {
        std::optional<double> balance;
        std::optional<bool> hasCredits;
        std::optional<bool> unlimited;
        std::optional<bool> overageLimitReached;

        bool operator==(const Credits&) const = default;
    };

    struct SpendControl
    {
        std::optional<bool> reached;

        bool operator==(const SpendControl&) const = default;
    };

    std::optional<QString> planType;
    std::optional<RateLimit> rateLimit;
    std::optional<Credits> credits;
    std::optional<SpendControl> spendControl;
    QDateTime lastUpdated;

    // Whether the popover has anything to show: a credit figure or a window's used share.
    bool hasDisplayableData() const;

    // Reads the record; a missing "lastUpdated" becomes `clock`'s now. Throws
    // nlohmann::json::exception for a non-object or a value of the wrong type.
    static OpenAIUsage fromJson(const nlohmann::json& j, const Clock& clock);
    static OpenAIUsage fromJson(const nlohmann::ordered_json& j, const Clock& clock);

    bool operator==(const OpenAIUsage&) const = default;
};

void to_json(nlohmann::json& j, const OpenAIUsage::Window& w);
void to_json(nlohmann::ordered_json& j, const OpenAIUsage::Window& w);
void from_json(const nlohmann::json& j, OpenAIUsage::Window& w);
void from_json(const nlohmann::ordered_json& j, OpenAIUsage::Window& w);
void to_json(nlohmann::json& j, const OpenAIUsage::RateLimit& r);
void to_json(nlohmann::ordered_json& j, const OpenAIUsage::RateLimit& r);
void from_json(const nlohmann::json& j, OpenAIUsage::RateLimit& r);
void from_json(const nlohmann::ordered_json& j, OpenAIUsage::RateLimit& r);
void to_json(nlohmann::json& j, const OpenAIUsage::Credits& c);
void to_json(nlohmann::ordered_json& j, const OpenAIUsage::Credits& c);
void from_json(const nlohmann::json& j, OpenAIUsage::Credits& c);
void from_json(const nlohmann::ordered_json& j, OpenAIUsage::Credits& c);
void to_json(nlohmann::json& j, const OpenAIUsage::SpendControl& s);
void to_json(nlohmann::ordered_json& j, const OpenAIUsage::SpendControl& s);
void from_json(const nlohmann::json& j, OpenAIUsage::SpendControl& s);
void from_json(const nlohmann::ordered_json& j, OpenAIUsage::SpendControl& s);
void to_json(nlohmann::json& j, const OpenAIUsage& u);
void to_json(nlohmann::ordered_json& j, const OpenAIUsage& u);
// Stamps a record without "lastUpdated" with the system clock's now.
void from_json(const nlohmann::json& j, OpenAIUsage& u);
void from_json(const nlohmann::ordered_json& j, OpenAIUsage& u);
