#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <optional>

// Request-rewrite rules as the user edits them and the monitor applies them: in list order,
// first match wins; a set that is off leaves traffic alone; "on_error" "passthrough" sends the
// request on to its provider when the destination is unreachable, "fail" answers with an
// error. Header values may name secrets as "${secret:NAME}"; the monitor resolves them from
// its environment. The rewriter owns "traceparent": no rule sets or removes it.
//
// JSON form (the user rule file, the context file, the monitor): every key is written, empty
// values included, and every key is required when read; a missing key or a wrong type makes
// the whole set unreadable. Unknown keys are ignored. A rule's id is never written: each read
// gives fresh ids.

// Where a rule applies (RuleMatch) or where it sends the request (RuleTo).
struct RuleHostPath {
    QString host;       // "host"
    QString pathPrefix; // "path_prefix"; empty: none

    bool operator==(const RuleHostPath&) const = default;
};
using RuleMatch = RuleHostPath;
using RuleTo = RuleHostPath;

struct RuleHeaders {
    QMap<QString, QString> set; // "set": names compared exactly
    QStringList remove;         // "remove"

    bool operator==(const RuleHeaders&) const = default;
};

struct GatewayRewriteRule {
    // Why a rule cannot be saved, with the text the rule editor shows.
    class ValidationError
    {
    public:
        enum class Case { missingMatchHost, missingDestinationHost, invalidOnError, traceparentHeader, invalidHeader };

        static ValidationError missingMatchHost() { return ValidationError(Case::missingMatchHost); }
        static ValidationError missingDestinationHost() { return ValidationError(Case::missingDestinationHost); }
        static ValidationError invalidOnError(QString value) { return ValidationError(Case::invalidOnError, std::move(value)); }
        static ValidationError traceparentHeader() { return ValidationError(Case::traceparentHeader); }
        // A header name that is not an HTTP token, or a value holding CR, LF or NUL: the monitor
        // copies both into requests as they stand.
        static ValidationError invalidHeaderName(QString name) { return ValidationError(Case::invalidHeader, std::move(name)); }
        static ValidationError invalidHeaderValue(QString name) { return ValidationError(Case::invalidHeader, std::move(name), true); }

        Case kind() const { return m_case; }
        // invalidOnError: the value as entered; invalidHeader: the header's name.
        const QString& value() const { return m_value; }
        bool inHeaderValue() const { return m_inHeaderValue; } // invalidHeader: the value is at fault
        QString errorDescription() const;

        bool operator==(const ValidationError&) const = default;

    private:
        explicit ValidationError(Case c, QString value = {}, bool inHeaderValue = false)
            : m_case(c), m_value(std::move(value)), m_inHeaderValue(inHeaderValue) {}
        Case m_case;
        QString m_value;
        bool m_inHeaderValue = false;
    };

    QUuid id = QUuid::createUuid(); // identity within one list in memory only
    RuleMatch match;
    RuleTo to;
    RuleHeaders headers;
    QString onError = QStringLiteral("passthrough"); // "on_error": "passthrough", "fail" or ""

    bool operator==(const GatewayRewriteRule&) const = default;

    // The first failing check: match host, destination host (each empty once spaces and tabs
    // are trimmed), on_error, then traceparent in "set" and in "remove" (any letter case), then
    // header names that are not HTTP tokens and "set" values holding CR, LF or NUL.
    std::optional<ValidationError> validationError() const;

    nlohmann::json toJson() const;
    // Throws nlohmann::json::exception naming the first missing or mistyped key.
    static GatewayRewriteRule fromJson(const nlohmann::json& j);
};

struct GatewayRewriteRuleSet {
    bool enabled = false;
    QList<GatewayRewriteRule> rules;

    static GatewayRewriteRuleSet empty() { return {}; }
    bool operator==(const GatewayRewriteRuleSet&) const = default;

    nlohmann::json toJson() const;
    static GatewayRewriteRuleSet fromJson(const nlohmann::json& j); // throws as GatewayRewriteRule::fromJson

    // Sorted keys, compact, UTF-8.
    QByteArray encoded() const;
    // None when the bytes are not a whole rule set.
    static std::optional<GatewayRewriteRuleSet> decode(const QByteArray& bytes);
};
