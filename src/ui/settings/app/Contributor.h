#pragma once

#include <QString>

#include <nlohmann/json.hpp>

// One contributor of the public source repository, as the REST API lists it.
struct Contributor {
    QString login;
    qint64 id = 0;
    QString avatarUrl;
    QString htmlUrl;
    qint64 contributions = 0;
    bool operator==(const Contributor&) const = default;
};

// All five keys required with their types; other keys ignored.
void from_json(const nlohmann::json& j, Contributor& c);
void to_json(nlohmann::json& j, const Contributor& c);
