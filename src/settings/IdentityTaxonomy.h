#pragma once

#include "Profile.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <stdexcept>

class PreferenceStore;

// A person whose identity attribute has the given value belongs to these categories.
struct TaxonomyRule {
    QString matchAttribute;
    QString matchValue;
    QStringList categories;
    bool operator==(const TaxonomyRule&) const = default;
};

struct IdentityTaxonomy {
    QList<TaxonomyRule> rules;
    bool operator==(const IdentityTaxonomy&) const = default;
};

class IdentityTaxonomyParseError : public std::runtime_error
{
public:
    explicit IdentityTaxonomyParseError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    // The malformed case and the text naming the fault.
    const QString& message() const { return m_message; }
    bool operator==(const IdentityTaxonomyParseError& other) const { return m_message == other.m_message; }

private:
    QString m_message;
};

namespace IdentityTaxonomyParser {
// Throws IdentityTaxonomyParseError; the first faulty rule ends the parse.
IdentityTaxonomy parse(const QVariantMap& source);
} // namespace IdentityTaxonomyParser

// Where the rules and the active identity land in the database; the database layer
// implements these and replaces each table whole in one transaction.
class IdentityTaxonomyRulesWriter
{
public:
    virtual ~IdentityTaxonomyRulesWriter() = default;
    virtual void replace(const IdentityTaxonomy& taxonomy) = 0;
};

class ActiveIdentityWriter
{
public:
    virtual ~ActiveIdentityWriter() = default;
    virtual void replace(const QMap<QString, QString>& attributes) = 0;
};

class IdentityTaxonomyService
{
public:
    static IdentityTaxonomyService& shared();
    explicit IdentityTaxonomyService(PreferenceStore& defaults);

    // None when no dictionary is stored under "taxonomy"; throws the parser's error.
    std::optional<IdentityTaxonomy> load() const;
    void syncEverything(const std::optional<Profile>& profile, IdentityTaxonomyRulesWriter& rules, ActiveIdentityWriter& identity) const;
    void syncIdentity(const std::optional<Profile>& profile, ActiveIdentityWriter& identity) const;

private:
    PreferenceStore& m_defaults;
};

// Applies a centrally forced user name and department to a profile.
struct ManagedIdentityIngest {
    explicit ManagedIdentityIngest(const PreferenceStore& store)
        : defaults(store)
    {
    }
    // The changed profile, or none when no forced value changes it.
    std::optional<Profile> apply(const Profile& profile) const;

    const PreferenceStore& defaults;

private:
    std::optional<QString> forcedValue(const QString& key) const;
};
