#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

// Reads claims from a JSON Web Token's payload. The signature is not checked: the values are
// for display and for scheduling refreshes only, never for a trust decision.
class JWTClaims
{
public:
    static std::optional<JWTClaims> fromJWT(const QString& jwt);

    // A key path of one or more keys; each following key is looked up in the object found by the previous one.
    std::optional<QString> string(const QStringList& keyPath) const;
    std::optional<double> number(const QStringList& keyPath) const;

    const nlohmann::json& payload() const { return m_payload; }

private:
    explicit JWTClaims(nlohmann::json payload) : m_payload(std::move(payload)) {}
    const nlohmann::json* valueAt(const QStringList& keyPath) const;

    nlohmann::json m_payload;
};
