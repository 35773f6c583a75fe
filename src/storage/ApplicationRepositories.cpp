#include "ApplicationRepositories.h"

#include "JsonSupport.h"

namespace {

qint64 unixSeconds(const Clock& clock)
{
    return clock.now().toSecsSinceEpoch();
}

QVariant optionalText(const std::optional<QString>& value)
{
    return value ? QVariant(*value) : QVariant();
}

// Compact JSON as the stored rows have always held it ("/" written as "\/").
QString compactJson(const nlohmann::json& value)
{
    return QString::fromStdString(Json::dump(value, Json::WriteOptions{.escapeSlashes = true}));
}

QString stringArrayJson(const QStringList& list)
{
    nlohmann::json array = nlohmann::json::array();
    for (const QString& s : list)
        array.push_back(s.toStdString());
    return compactJson(array);
}

} // namespace

void ActiveProfileIdentityRepository::replace(const QMap<QString, QString>& attributes)
{
    const qint64 now = unixSeconds(m_clock);
    m_db.inTransaction([&] {
        m_db.exec(QStringLiteral("DELETE FROM active_profile_identity"));
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
            m_db.execute(QStringLiteral("INSERT INTO active_profile_identity (attribute, value, updated_at)\n"
                                        "VALUES (?, ?, ?)"),
                         {it.key(), it.value(), now});
    });
}

void IdentityTaxonomyRepository::replace(const IdentityTaxonomy& taxonomy)
{
    const auto& rules = taxonomy.rules;
    const qint64 now = unixSeconds(m_clock);
    std::vector<QString> categories;
    categories.reserve(rules.size());
    for (const TaxonomyRule& rule : rules) {
        try {
            categories.push_back(stringArrayJson(rule.categories));
        } catch (const nlohmann::json::exception&) {
            throw DatabaseError::queryFailed(QStringLiteral("failed to encode categories as JSON"));
        }
    }
    m_db.inTransaction([&] {
        m_db.exec(QStringLiteral("DELETE FROM identity_taxonomy_rules"));
        for (qsizetype i = 0; i < rules.size(); ++i)
            m_db.execute(QStringLiteral("INSERT INTO identity_taxonomy_rules (match_attribute, match_value, categories, updated_at)\n"
                                        "VALUES (?, ?, ?, ?)"),
                         {rules[i].matchAttribute, rules[i].matchValue, categories[size_t(i)], now});
    });
}

std::optional<QString> AnthropicOrganizationRepository::Organization::userEmail() const
{
    static const QString suffix = QStringLiteral("'s Organization");
    if (!name.endsWith(suffix))
        return std::nullopt;
    const QString part = name.left(name.size() - suffix.size());
    if (!part.contains(QLatin1Char('@')))
        return std::nullopt;
    return part;
}

QString AnthropicOrganizationRepository::Organization::accountType() const
{
    if (ravenType && *ravenType == QStringLiteral("enterprise"))
        return QStringLiteral("enterprise");
    if (userEmail())
        return QStringLiteral("personal");
    if (capabilities == QStringList{QStringLiteral("api")})
        return QStringLiteral("api");
    return QStringLiteral("other");
}

void AnthropicOrganizationRepository::upsert(const std::vector<Organization>& organizations,
                                             const std::optional<QByteArray>& rawResponse)
{
    const qint64 now = unixSeconds(m_clock);

    std::vector<std::optional<QString>> raw(organizations.size());
    if (rawResponse) {
        const auto parsed = Json::parse(*rawResponse);
        if (parsed && parsed->is_array() && parsed->size() == organizations.size()
            && std::all_of(parsed->begin(), parsed->end(), [](const auto& e) { return e.is_object(); })) {
            for (size_t i = 0; i < organizations.size(); ++i) {
                try {
                    raw[i] = compactJson((*parsed)[i]);
                } catch (const nlohmann::json::exception&) {
                }
            }
        }
    }

    static const QString sql = QStringLiteral(
        "INSERT INTO anthropic_organizations (uuid, api_id, name, user_email, is_personal, capabilities, "
        "raven_type, parent_organization_uuid, billing_type, rate_limit_tier, api_disabled_reason, "
        "account_type, raw_json, first_seen_at, last_seen_at)\n"
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)\n"
        "ON CONFLICT (uuid) DO UPDATE SET\n"
        "    api_id = excluded.api_id,\n"
        "    name = excluded.name,\n"
        "    user_email = excluded.user_email,\n"
        "    is_personal = excluded.is_personal,\n"
        "    capabilities = excluded.capabilities,\n"
        "    raven_type = excluded.raven_type,\n"
        "    parent_organization_uuid = excluded.parent_organization_uuid,\n"
        "    billing_type = excluded.billing_type,\n"
        "    rate_limit_tier = excluded.rate_limit_tier,\n"
        "    api_disabled_reason = excluded.api_disabled_reason,\n"
        "    account_type = excluded.account_type,\n"
        "    raw_json = excluded.raw_json,\n"
        "    last_seen_at = excluded.last_seen_at");

    for (size_t i = 0; i < organizations.size(); ++i) {
        const Organization& org = organizations[i];
        QVariant capabilities;
        try {
            capabilities = stringArrayJson(org.capabilities);
        } catch (const nlohmann::json::exception&) {
        }
        const auto email = org.userEmail();
        m_db.execute(sql, {org.uuid,
                           org.id ? QVariant::fromValue<qint64>(*org.id) : QVariant(),
                           org.name,
                           optionalText(email),
                           email ? 1 : 0,
                           capabilities,
                           optionalText(org.ravenType),
                           optionalText(org.parentOrganizationUuid),
                           optionalText(org.billingType),
                           optionalText(org.rateLimitTier),
                           optionalText(org.apiDisabledReason),
                           org.accountType(),
                           optionalText(raw[i]),
                           now,
                           now});
    }
}

void AnthropicOrganizationRepository::setActive(const QString& uuid, const QString& sessionKey)
{
    const qint64 now = unixSeconds(m_clock);
    const QString prefix = sessionKey.left(12);
    m_db.execute(QStringLiteral("UPDATE anthropic_organizations\n"
                                "SET is_active = 0, session_key_prefix = NULL, active_selected_at = NULL\n"
                                "WHERE uuid != ?"),
                 {uuid});
    m_db.execute(QStringLiteral("UPDATE anthropic_organizations\n"
                                "SET is_active = 1, session_key_prefix = ?, active_selected_at = ?\n"
                                "WHERE uuid = ?"),
                 {prefix, now, uuid});
}
