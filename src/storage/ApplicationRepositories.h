#pragma once

#include "DatabaseManager.h"

#include "Clock.h"
#include "IdentityTaxonomy.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The application's own tables in the shared database. Nothing in the application reads them
// back; the monitor does. Every row one call writes carries the same Unix-seconds timestamp.

// active_profile_identity: the active profile's identity attributes, rewritten whole.
class ActiveProfileIdentityRepository final : public ActiveIdentityWriter
{
public:
    explicit ActiveProfileIdentityRepository(DatabaseManager& db, const Clock& clock = Clock::system())
        : m_db(db), m_clock(clock) {}

    // Throws DatabaseError; on failure the table keeps its previous content.
    void replace(const QMap<QString, QString>& attributes) override;

private:
    DatabaseManager& m_db;
    const Clock& m_clock;
};

// identity_taxonomy_rules: the managed taxonomy rules, rewritten whole in rule order.
class IdentityTaxonomyRepository final : public IdentityTaxonomyRulesWriter
{
public:
    explicit IdentityTaxonomyRepository(DatabaseManager& db, const Clock& clock = Clock::system())
        : m_db(db), m_clock(clock) {}

    // Throws DatabaseError; on failure the table keeps its previous content.
    void replace(const IdentityTaxonomy& taxonomy) override;

private:
    DatabaseManager& m_db;
    const Clock& m_clock;
};

// anthropic_organizations: the Claude organisations the web session can see, and which one
// the active session key selected.
class AnthropicOrganizationRepository
{
public:
    // One organisation as the Claude web client decodes it.
    struct Organization {
        std::optional<qint64> id;
        QString uuid;
        QString name;
        QStringList capabilities;
        std::optional<QString> ravenType;
        std::optional<QString> parentOrganizationUuid;
        std::optional<QString> billingType;
        std::optional<QString> rateLimitTier;
        std::optional<QString> apiDisabledReason;

        // The part of "<address>'s Organization" before the suffix, when it holds an "@".
        std::optional<QString> userEmail() const;
        bool isPersonalOrganization() const { return userEmail().has_value(); }
        QString accountType() const;
    };

    explicit AnthropicOrganizationRepository(DatabaseManager& db, const Clock& clock = Clock::system())
        : m_db(db), m_clock(clock) {}

    // Inserts or updates each organisation in list order; the first failing statement stops
    // the run (earlier rows stay) and is thrown. rawResponse is the body of the organisation
    // list; element i is stored with organisation i when the counts match.
    void upsert(const std::vector<Organization>& organizations, const std::optional<QByteArray>& rawResponse = std::nullopt);

    // Marks one organisation active with the first 12 characters of the session key (never the
    // whole key) and clears the mark on every other row.
    void setActive(const QString& uuid, const QString& sessionKey);

private:
    DatabaseManager& m_db;
    const Clock& m_clock;
};
