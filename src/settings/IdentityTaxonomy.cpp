#include "IdentityTaxonomy.h"

#include "PreferenceReads.h"
#include "PreferenceStore.h"

namespace IdentityTaxonomyParser {
namespace {

QString rulePrefix(qsizetype index) { return QStringLiteral("rule ") + QString::number(index); }

QString parseString(const QVariant* value, const QString& field, qsizetype index)
{
    if (!value || !value->isValid())
        throw IdentityTaxonomyParseError(rulePrefix(index) + QStringLiteral(" is missing '") + field + QStringLiteral("'"));
    if (value->typeId() != QMetaType::QString)
        throw IdentityTaxonomyParseError(rulePrefix(index) + QStringLiteral(" '") + field + QStringLiteral("' is not a string"));
    const QString text = value->toString();
    if (text.isEmpty())
        throw IdentityTaxonomyParseError(rulePrefix(index) + QStringLiteral(" '") + field + QStringLiteral("' is empty"));
    return text;
}

bool isDictionary(const QVariant& v) { return v.typeId() == QMetaType::QVariantMap || v.typeId() == QMetaType::QVariantHash; }
bool isArray(const QVariant& v) { return v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList; }

TaxonomyRule parseRule(const QVariant& element, qsizetype index)
{
    if (!isDictionary(element))
        throw IdentityTaxonomyParseError(rulePrefix(index) + QStringLiteral(" is not a dictionary"));
    const QVariantMap rule = element.toMap();
    auto lookup = [&](const char* key) -> const QVariant* {
        auto it = rule.constFind(QString::fromLatin1(key));
        return it == rule.cend() ? nullptr : &*it;
    };
    TaxonomyRule out;
    out.matchAttribute = parseString(lookup("match_attribute"), QStringLiteral("match_attribute"), index);
    out.matchValue = parseString(lookup("match_value"), QStringLiteral("match_value"), index);
    const QVariant* categories = lookup("categories");
    if (!categories || !categories->isValid())
        throw IdentityTaxonomyParseError(rulePrefix(index) + QStringLiteral(" is missing 'categories'"));
    if (!isArray(*categories))
        throw IdentityTaxonomyParseError(rulePrefix(index) + QStringLiteral(" 'categories' is not an array of strings"));
    for (const QVariant& c : categories->toList()) {
        if (c.typeId() != QMetaType::QString)
            throw IdentityTaxonomyParseError(rulePrefix(index) + QStringLiteral(" 'categories' is not an array of strings"));
        out.categories << c.toString();
    }
    if (out.categories.isEmpty())
        throw IdentityTaxonomyParseError(rulePrefix(index) + QStringLiteral(" 'categories' is empty"));
    return out;
}

} // namespace

IdentityTaxonomy parse(const QVariantMap& source)
{
    IdentityTaxonomy taxonomy;
    auto it = source.constFind(QStringLiteral("rules"));
    if (it == source.cend())
        return taxonomy;
    if (!isArray(*it))
        throw IdentityTaxonomyParseError(QStringLiteral("'rules' is not an array"));
    const QVariantList rules = it->toList();
    for (qsizetype i = 0; i < rules.size(); ++i)
        taxonomy.rules.append(parseRule(rules.at(i), i));
    return taxonomy;
}

} // namespace IdentityTaxonomyParser

IdentityTaxonomyService& IdentityTaxonomyService::shared()
{
    static IdentityTaxonomyService service(PreferenceStore::shared());
    return service;
}

IdentityTaxonomyService::IdentityTaxonomyService(PreferenceStore& defaults)
    : m_defaults(defaults)
{
}

std::optional<IdentityTaxonomy> IdentityTaxonomyService::load() const
{
    const auto source = m_defaults.map(QStringLiteral("taxonomy"));
    if (!source)
        return std::nullopt;
    return IdentityTaxonomyParser::parse(*source);
}

void IdentityTaxonomyService::syncEverything(const std::optional<Profile>& profile, IdentityTaxonomyRulesWriter& rules,
                                             ActiveIdentityWriter& identity) const
{
    const IdentityTaxonomy taxonomy = load().value_or(IdentityTaxonomy{});
    rules.replace(taxonomy);
    syncIdentity(profile, identity);
}

void IdentityTaxonomyService::syncIdentity(const std::optional<Profile>& profile, ActiveIdentityWriter& identity) const
{
    identity.replace(profile ? profile->flatIdentityAttributes() : QMap<QString, QString>{});
}

std::optional<QString> ManagedIdentityIngest::forcedValue(const QString& key) const
{
    const QVariant v = PreferenceReads::forced(defaults, key);
    if (v.typeId() != QMetaType::QString || v.toString().isEmpty())
        return std::nullopt;
    return v.toString();
}

std::optional<Profile> ManagedIdentityIngest::apply(const Profile& profile) const
{
    Profile copy = profile;
    bool changed = false;
    if (const auto userName = forcedValue(QStringLiteral("SpendlarkUserName")); userName && copy.userName != userName) {
        copy.userName = userName;
        changed = true;
    }
    if (const auto department = forcedValue(QStringLiteral("SpendlarkDepartment")); department && copy.department != department) {
        copy.department = department;
        changed = true;
    }
    if (!changed)
        return std::nullopt;
    return copy;
}
