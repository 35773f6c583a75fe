#include "StorageTestSupport.h"

#include "ApplicationRepositories.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Org = AnthropicOrganizationRepository::Organization;

namespace {

struct RepositoryFixture : ::testing::Test {
    TempDatabase t;
    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'750'000'000, Qt::UTC)};

    std::vector<DatabaseRow> rows(const QString& sql) { return t.db.query(sql); }
};

Org org(const QString& uuid, const QString& name, QStringList capabilities = {})
{
    Org o;
    o.uuid = uuid;
    o.name = name;
    o.capabilities = std::move(capabilities);
    return o;
}

} // namespace

TEST_F(RepositoryFixture, IdentityRewriteReplacesTheWholeTableWithOneTimestamp)
{
    ActiveProfileIdentityRepository repo(t.db, clock);
    repo.replace({{"department", "Research"}, {"team", "Tools"}});
    auto r = rows("SELECT attribute, value, updated_at FROM active_profile_identity ORDER BY attribute");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].value("value").toString(), "Research");
    EXPECT_EQ(r[0].value("updated_at").toLongLong(), 1'750'000'000);
    EXPECT_EQ(r[1].value("updated_at").toLongLong(), 1'750'000'000);

    repo.replace({});
    EXPECT_TRUE(rows("SELECT * FROM active_profile_identity").empty());
}

TEST_F(RepositoryFixture, IdentityRewriteThatFailsMidwayKeepsThePreviousRows)
{
    ActiveProfileIdentityRepository repo(t.db, clock);
    repo.replace({{"department", "Research"}});
    t.db.exec("CREATE TRIGGER refuse_b BEFORE INSERT ON active_profile_identity WHEN NEW.attribute = 'b' "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    try {
        repo.replace({{"a", "1"}, {"b", "2"}});
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.kind(), DatabaseError::Kind::queryFailed);
        EXPECT_EQ(e.message(), "refused");
    }
    auto r = rows("SELECT attribute FROM active_profile_identity");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value("attribute").toString(), "department");
    // The connection is usable and outside any transaction afterwards.
    t.db.exec("BEGIN; COMMIT;");
}

TEST_F(RepositoryFixture, TaxonomyRulesAreWrittenInOrderWithCompactCategoryArrays)
{
    IdentityTaxonomyRepository repo(t.db, clock);
    repo.replace(IdentityTaxonomy{{{"department", "Research", {"ml", "r&d/labs"}}, {"team", "Tools", {}}}});
    auto r = rows("SELECT match_attribute, match_value, categories, updated_at FROM identity_taxonomy_rules ORDER BY id");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].value("match_attribute").toString(), "department");
    EXPECT_EQ(r[0].value("categories").toString(), R"(["ml","r&d\/labs"])");
    EXPECT_EQ(r[1].value("categories").toString(), "[]");
    EXPECT_EQ(r[1].value("updated_at").toLongLong(), 1'750'000'000);

    repo.replace(IdentityTaxonomy{});
    EXPECT_TRUE(rows("SELECT * FROM identity_taxonomy_rules").empty());
}

TEST_F(RepositoryFixture, OrganisationDerivedColumnsFollowNameCapabilitiesAndRavenType)
{
    AnthropicOrganizationRepository repo(t.db, clock);
    Org enterprise = org("u4", "ann@example.com's Organization");
    enterprise.ravenType = "enterprise";
    repo.upsert({org("u1", "ann@example.com's Organization"), org("u2", "Team's Organization", {"api"}),
                 org("u3", "Team's Organization", {"api", "chat"}), enterprise});

    struct Expect { const char* uuid; QVariant email; qint64 personal; const char* type; };
    const Expect cases[] = {{"u1", "ann@example.com", 1, "personal"},
                            {"u2", QVariant(), 0, "api"},
                            {"u3", QVariant(), 0, "other"},
                            {"u4", "ann@example.com", 1, "enterprise"}};
    for (const auto& c : cases) {
        const auto r = t.db.query("SELECT * FROM anthropic_organizations WHERE uuid = ?", {c.uuid});
        ASSERT_EQ(r.size(), 1u) << c.uuid;
        EXPECT_EQ(r[0].value("user_email"), c.email) << c.uuid;
        EXPECT_EQ(r[0].value("is_personal").toLongLong(), c.personal) << c.uuid;
        EXPECT_EQ(r[0].value("account_type").toString(), c.type) << c.uuid;
    }
}

TEST_F(RepositoryFixture, SecondUpsertKeepsFirstSeenAndSelectionAndClearsMissingOptionals)
{
    AnthropicOrganizationRepository repo(t.db, clock);
    Org first = org("u1", "Acme", {"chat"});
    first.id = 7;
    first.billingType = "stripe";
    first.rateLimitTier = "tier_4";
    repo.upsert({first}, QByteArray(R"([{"uuid":"u1","name":"Acme","url":"https://a/b"}])"));
    repo.setActive("u1", QString(40, 'k'));

    clock.advance(std::chrono::seconds(100));
    Org second = org("u1", "Acme Corp", {"chat", "api"});
    repo.upsert({second}, QByteArray(R"([{"uuid":"u1"},{"uuid":"extra"}])"));

    const auto r = rows("SELECT * FROM anthropic_organizations");
    ASSERT_EQ(r.size(), 1u);
    const auto& row = r[0];
    EXPECT_EQ(row.value("first_seen_at").toLongLong(), 1'750'000'000);
    EXPECT_EQ(row.value("last_seen_at").toLongLong(), 1'750'000'100);
    EXPECT_EQ(row.value("is_active").toLongLong(), 1);
    EXPECT_EQ(row.value("session_key_prefix").toString(), QString(12, 'k'));
    EXPECT_EQ(row.value("active_selected_at").toLongLong(), 1'750'000'000);
    EXPECT_EQ(row.value("name").toString(), "Acme Corp");
    EXPECT_EQ(row.value("capabilities").toString(), R"(["chat","api"])");
    for (const char* cleared : {"api_id", "billing_type", "rate_limit_tier", "raw_json"})
        EXPECT_FALSE(row.contains(cleared)) << cleared;
}

TEST_F(RepositoryFixture, RawResponseElementsPairWithOrganisationsByPosition)
{
    AnthropicOrganizationRepository repo(t.db, clock);
    repo.upsert({org("u1", "A"), org("u2", "B")}, QByteArray(R"([{"uuid":"u1","z":1,"a":"x/y"},{"uuid":"u2"}])"));
    auto r = rows("SELECT uuid, raw_json FROM anthropic_organizations ORDER BY uuid");
    EXPECT_EQ(r[0].value("raw_json").toString(), R"({"a":"x\/y","uuid":"u1","z":1})");
    EXPECT_EQ(r[1].value("raw_json").toString(), R"({"uuid":"u2"})");

    for (const QByteArray& bad : {QByteArray("not json"), QByteArray(R"([{"uuid":"u1"}])"), QByteArray(R"([{"uuid":"u1"}, 3])")}) {
        repo.upsert({org("u1", "A"), org("u2", "B")}, bad);
        EXPECT_EQ(rows("SELECT * FROM anthropic_organizations WHERE raw_json IS NOT NULL").size(), 0u) << bad.constData();
    }
}

TEST_F(RepositoryFixture, SetActiveMovesTheMarkAndStoresOnlyAKeyPrefix)
{
    AnthropicOrganizationRepository repo(t.db, clock);
    repo.upsert({org("u1", "A"), org("u2", "B")});
    const QString key = "sk-ant-sid01-" + QString(27, 'z');
    repo.setActive("u1", key);
    clock.advance(std::chrono::seconds(5));
    repo.setActive("u2", key);

    auto r = rows("SELECT uuid, is_active, session_key_prefix, active_selected_at FROM anthropic_organizations ORDER BY uuid");
    EXPECT_EQ(r[0].value("is_active").toLongLong(), 0);
    EXPECT_FALSE(r[0].contains("session_key_prefix"));
    EXPECT_FALSE(r[0].contains("active_selected_at"));
    EXPECT_EQ(r[1].value("is_active").toLongLong(), 1);
    EXPECT_EQ(r[1].value("session_key_prefix").toString(), "sk-ant-sid01");
    EXPECT_EQ(r[1].value("active_selected_at").toLongLong(), 1'750'000'005);

    repo.setActive("missing", key);
    EXPECT_TRUE(rows("SELECT * FROM anthropic_organizations WHERE is_active != 0").empty());
}

TEST_F(RepositoryFixture, WritesOnAClosedDatabaseFailWithNotOpen)
{
    t.db.close();
    EXPECT_THROW(ActiveProfileIdentityRepository(t.db, clock).replace({{"a", "b"}}), DatabaseError);
    EXPECT_THROW(AnthropicOrganizationRepository(t.db, clock).upsert({org("u", "n")}), DatabaseError);
}
