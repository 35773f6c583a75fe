#include "IdentityTaxonomy.h"

#include "InMemoryPreferenceStore.h"

#include <gtest/gtest.h>

namespace {

QVariantMap rule(QVariant attribute, QVariant value, QVariant categories)
{
    QVariantMap m;
    if (attribute.isValid())
        m.insert(QStringLiteral("match_attribute"), attribute);
    if (value.isValid())
        m.insert(QStringLiteral("match_value"), value);
    if (categories.isValid())
        m.insert(QStringLiteral("categories"), categories);
    return m;
}

const QVariant kGood = rule(QStringLiteral("department"), QStringLiteral("eng"), QVariantList{QStringLiteral("r&d")});

struct RecordingRules final : IdentityTaxonomyRulesWriter {
    std::optional<IdentityTaxonomy> written;
    bool fail = false;
    void replace(const IdentityTaxonomy& t) override
    {
        if (fail)
            throw std::runtime_error("rules table");
        written = t;
    }
};

struct RecordingIdentity final : ActiveIdentityWriter {
    std::optional<QMap<QString, QString>> written;
    void replace(const QMap<QString, QString>& a) override { written = a; }
};

} // namespace

TEST(IdentityTaxonomyParser, FaultsAreNamedByPosition)
{
    struct Row {
        const char* what;
        QVariantList rules;
        const char* message;
    };
    const Row rows[] = {
        {"value is a number", {rule(QStringLiteral("a"), 7, QVariantList{QStringLiteral("c")})}, "rule 0 'match_value' is not a string"},
        {"third element", {kGood, kGood, rule(QStringLiteral("a"), QString(), QVariantList{QStringLiteral("c")})}, "rule 2 'match_value' is empty"},
        {"categories mixed", {rule(QStringLiteral("a"), QStringLiteral("b"), QVariantList{QStringLiteral("c"), 1})}, "rule 0 'categories' is not an array of strings"},
        {"categories empty", {rule(QStringLiteral("a"), QStringLiteral("b"), QVariantList{})}, "rule 0 'categories' is empty"},
        {"categories text", {rule(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"))}, "rule 0 'categories' is not an array of strings"},
        {"missing categories", {rule(QStringLiteral("a"), QStringLiteral("b"), {})}, "rule 0 is missing 'categories'"},
        {"missing attribute first", {rule({}, QStringLiteral("b"), {})}, "rule 0 is missing 'match_attribute'"},
        {"not a dictionary", {kGood, QStringLiteral("x")}, "rule 1 is not a dictionary"},
    };
    for (const auto& r : rows) {
        try {
            IdentityTaxonomyParser::parse({{QStringLiteral("rules"), r.rules}});
            ADD_FAILURE() << r.what << ": parsed";
        } catch (const IdentityTaxonomyParseError& e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(r.message)) << r.what;
        }
    }
    EXPECT_THROW(IdentityTaxonomyParser::parse({{QStringLiteral("rules"), QStringLiteral("x")}}), IdentityTaxonomyParseError);
}

TEST(IdentityTaxonomyParser, AcceptedShapes)
{
    EXPECT_TRUE(IdentityTaxonomyParser::parse({}).rules.isEmpty());
    EXPECT_TRUE(IdentityTaxonomyParser::parse({{QStringLiteral("rules"), QVariantList{}}}).rules.isEmpty());
    const auto t = IdentityTaxonomyParser::parse(
        {{QStringLiteral("rules"), QVariantList{kGood, rule(QStringLiteral(" "), QStringLiteral("v"), QVariantList{QString()}), kGood}},
         {QStringLiteral("other"), 1}});
    ASSERT_EQ(t.rules.size(), 3);
    EXPECT_EQ(t.rules[0], (TaxonomyRule{QStringLiteral("department"), QStringLiteral("eng"), {QStringLiteral("r&d")}}));
    EXPECT_EQ(t.rules[1].matchAttribute, QStringLiteral(" "));
    EXPECT_EQ(t.rules[1].categories, QStringList{QString()});
    EXPECT_EQ(t.rules[2], t.rules[0]);
}

TEST(IdentityTaxonomyService, SyncWritesRulesThenIdentityAndStopsAtTheFirstFault)
{
    InMemoryPreferenceStore defaults;
    IdentityTaxonomyService service(defaults);
    RecordingRules rules;
    RecordingIdentity identity;
    Profile p(QStringLiteral("p"));
    p.department = QStringLiteral("eng");

    defaults.set(QStringLiteral("taxonomy"), QStringLiteral("not a dictionary"));
    service.syncEverything(p, rules, identity);
    EXPECT_EQ(rules.written, IdentityTaxonomy{});
    EXPECT_EQ(identity.written, (QMap<QString, QString>{{QStringLiteral("department"), QStringLiteral("eng")}}));

    defaults.setForced(QStringLiteral("taxonomy"), QVariantMap{{QStringLiteral("rules"), QVariantList{kGood}}});
    service.syncEverything(std::nullopt, rules, identity);
    EXPECT_EQ(rules.written->rules.size(), 1);
    EXPECT_TRUE(identity.written->isEmpty());

    defaults.setForced(QStringLiteral("taxonomy"), QVariantMap{{QStringLiteral("rules"), QVariantList{kGood, 3}}});
    rules.written.reset();
    identity.written.reset();
    EXPECT_THROW(service.syncEverything(p, rules, identity), IdentityTaxonomyParseError);
    EXPECT_FALSE(rules.written || identity.written);

    defaults.removeForced(QStringLiteral("taxonomy"));
    rules.fail = true;
    EXPECT_THROW(service.syncEverything(p, rules, identity), std::runtime_error);
    EXPECT_FALSE(identity.written.has_value());
}

TEST(ManagedIdentityIngest, OnlyForcedValuesThatDifferChangeTheProfile)
{
    InMemoryPreferenceStore defaults;
    Profile p(QStringLiteral("p"));
    p.userName = QStringLiteral("ana");
    ManagedIdentityIngest ingest(defaults);

    defaults.set(QStringLiteral("SpendlarkUserName"), QStringLiteral("typed-by-user"));
    EXPECT_FALSE(ingest.apply(p).has_value());
    defaults.setForced(QStringLiteral("SpendlarkUserName"), QStringLiteral("ana"));
    EXPECT_FALSE(ingest.apply(p).has_value());
    defaults.setForced(QStringLiteral("SpendlarkDepartment"), QString());
    EXPECT_FALSE(ingest.apply(p).has_value());

    defaults.setForced(QStringLiteral("SpendlarkDepartment"), QStringLiteral("Finance"));
    const auto changed = ingest.apply(p);
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->department, QStringLiteral("Finance"));
    EXPECT_EQ(changed->userName, QStringLiteral("ana"));
    Profile expected = p;
    expected.department = QStringLiteral("Finance");
    EXPECT_EQ(*changed, expected);
}
