// The Console billing client against the fake server, and the strict decoding of its answers.

#include "ClaudeTestSupport.h"
#include "URLBuilder.h"

namespace {

const QByteArray kBase = "/console/api/organizations/org-c";
const QByteArray kSpend = R"({"amount":1234,"resets_at":"2026-01-01T00:00:00.000Z"})";
const QByteArray kCredits = R"({"amount":5000,"currency":"USD","auto_reload_settings":{"enabled":true,"threshold":1000,"reloadAmount":2000}})";
const QByteArray kUsageCost =
    R"({"costs":{"2025-12-01":[{"workspace_id":"w","key_id":"k1","model_name":"Claude Sonnet 4 Usage","total":100.5,"token_type":"input","usage_type":"standard"},)"
    R"({"key_id":null,"total":3},{"model_name":"Claude Opus Usage Usage","key_id":"k2"}],)"
    R"("2025-12-02":[{"key_id":"k1","model_name":"Claude Sonnet 4 Usage","total":50}]},)"
    R"("web_search_costs":{"2025-12-01":[{"key_id":"k1","model_name":"Claude Sonnet 4 Usage","total":10}]},)"
    R"("code_execution_costs":{"2025-12-02":[{"key_id":"k2","model_name":"whatever","total":2}]},"unknown_group":{}})";
const QByteArray kKeys = R"({"data":[{"id":"k1","name":"Prod server","created_by":"x"},{"id":"k2","name":"claude-code laptop"}]})";

struct ConsoleFixture : ClaudeClientFixture {
    ConsoleFixture()
    {
        // 31 December, midday in Berlin: the month window crosses into the next year.
        clock.set(QDateTime(QDate(2025, 12, 31), QTime(12, 0), zone));
        server.route("GET", kBase + "/current_spend", FakeReply::json(200, kSpend));
        server.route("GET", kBase + "/prepaid/credits", FakeReply::json(200, kCredits));
        server.route("GET", kBase + "/workspaces/default/usage_cost", FakeReply::json(200, kUsageCost));
        server.route("GET", kBase + "/api_keys", FakeReply::json(200, kKeys));
    }
    Awaited<APIUsage> fetch(const QString& organizationId = QStringLiteral("org-c"))
    {
        auto c = client();
        return awaitTask(c.fetchAPIUsageData(organizationId, QStringLiteral("console-key")));
    }
    QList<QByteArray> paths() const
    {
        QList<QByteArray> out;
        for (const auto& r : server.requests())
            out << r.target;
        std::sort(out.begin(), out.end());
        return out;
    }
    QStringList apiErrors() const
    {
        QStringList out;
        for (const auto& l : log.lines())
            if (l.kind == LogTapLine::Kind::APIError)
                out << l.message;
        return out;
    }
};

const APICostSource* source(const APIUsage& u, const QString& keyId)
{
    for (const auto& s : *u.costBySource)
        if (s.keyId == keyId)
            return &s;
    return nullptr;
}

} // namespace

TEST(ConsoleBilling, FourReadsFoldIntoOneRecord)
{
    ConsoleFixture f;
    const auto outcome = f.fetch();
    ASSERT_TRUE(outcome.ok());
    const APIUsage& u = *outcome.value;
    EXPECT_EQ(u.currentSpendCents, 1234);
    EXPECT_EQ(u.resetsAt, QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(u.prepaidCreditsCents, 5000);
    EXPECT_EQ(u.currency, "USD");
    EXPECT_EQ(u.apiTokenCostCents, 165.5);
    EXPECT_EQ(*u.apiCostByModel, (std::map<QString, double>{{"Claude Sonnet 4", 150.5}, {"Unknown", 3}, {"Claude Opus", 0},
                                                           {"Web Search", 10}, {"Code Execution", 2}}));
    EXPECT_EQ(*u.dailyCostCents, (std::map<QString, double>{{"2025-12-01", 113.5}, {"2025-12-02", 52}}));
    ASSERT_EQ(u.costBySource->size(), 3u);
    const APICostSource* prod = source(u, "k1");
    EXPECT_EQ(prod->keyName, "Prod server");
    EXPECT_EQ(prod->sourceType, APICostSourceType::api);
    EXPECT_EQ(prod->totalCents, 160.5);
    EXPECT_EQ(prod->costByModel, (std::map<QString, double>{{"Claude Sonnet 4", 150.5}, {"Web Search", 10}}));
    const APICostSource* laptop = source(u, "k2");
    EXPECT_EQ(laptop->sourceType, APICostSourceType::cli);
    EXPECT_EQ(laptop->costByModel, (std::map<QString, double>{{"Claude Opus", 0}, {"Code Execution", 2}}));
    const APICostSource* unknown = source(u, "unknown");
    EXPECT_EQ(unknown->keyName, "unknown");
    EXPECT_EQ(unknown->sourceType, APICostSourceType::unknown);

    EXPECT_EQ(f.paths(), (QList<QByteArray>{kBase + "/api_keys?status=active", kBase + "/current_spend", kBase + "/prepaid/credits",
                                            kBase + "/workspaces/default/usage_cost?starting_on=2025-12-01&ending_before=2026-01-01&group_by=api_key_id"}));
    for (const auto& r : f.server.requests()) {
        EXPECT_EQ(r.header("Cookie"), QByteArray("sessionKey=console-key"));
        EXPECT_EQ(r.header("Accept"), QByteArray("application/json"));
    }
    EXPECT_EQ(f.captured().size(), 4);
    EXPECT_TRUE(f.apiErrors().isEmpty());
}

TEST(ConsoleBilling, PartialResultsAndFailures)
{
    const QByteArray usageCost = kBase + "/workspaces/default/usage_cost";
    struct Case {
        const char* name;
        QList<QPair<QByteArray, FakeReply>> routes;
        std::function<void(ConsoleFixture&, const Awaited<APIUsage>&)> check;
    };
    const QList<Case> cases = {
        {"usage cost refused: spend and credits only, no key request",
         {{usageCost, FakeReply::json(401, "{}")}},
         [](ConsoleFixture& f, const Awaited<APIUsage>& o) {
             ASSERT_TRUE(o.ok());
             EXPECT_EQ(o.value->currentSpendCents, 1234);
             EXPECT_FALSE(o.value->apiTokenCostCents || o.value->apiCostByModel || o.value->costBySource || o.value->dailyCostCents);
             EXPECT_TRUE(f.server.requests("GET", kBase + "/api_keys").isEmpty());
             EXPECT_EQ(f.apiErrors(), QStringList{"fetchUsageCost"});
         }},
        {"key list 404: names are the ids, nothing logged",
         {{kBase + "/api_keys", FakeReply::json(404, "{}")}},
         [](ConsoleFixture& f, const Awaited<APIUsage>& o) {
             EXPECT_EQ(source(*o.value, "k1")->keyName, "k1");
             EXPECT_TRUE(f.apiErrors().isEmpty());
         }},
        {"key list 401: logged, names are the ids",
         {{kBase + "/api_keys", FakeReply::json(401, "{}")}},
         [](ConsoleFixture& f, const Awaited<APIUsage>& o) {
             EXPECT_EQ(source(*o.value, "k2")->keyName, "k2");
             EXPECT_EQ(o.value->apiTokenCostCents, 165.5);
             EXPECT_EQ(f.apiErrors(), QStringList{"fetchAPIKeys"});
         }},
        {"key list as a bare array",
         {{kBase + "/api_keys", FakeReply::json(200, R"([{"id":"k1","name":"bot"}])")}},
         [](ConsoleFixture&, const Awaited<APIUsage>& o) { EXPECT_EQ(source(*o.value, "k1")->keyName, "bot"); }},
        {"undecodable usage cost: both diagnostic lines, no breakdown",
         {{usageCost, FakeReply::json(200, R"({"costs":{"2025-12-01":[{"total":"12"}]}})")}},
         [](ConsoleFixture& f, const Awaited<APIUsage>& o) {
             EXPECT_FALSE(o.value->apiTokenCostCents);
             EXPECT_TRUE(f.log.contains(R"(fetchUsageCost decode error: typeMismatch: Double at ["costs", "2025-12-01", "Index 0", "total"])"));
             EXPECT_TRUE(f.log.contains(R"(fetchUsageCost raw response: {"costs":{"2025-12-01":[{"total":"12"}]}})"));
         }},
        {"days without entries stay out of the daily costs; a zero entry still counts",
         {{usageCost, FakeReply::json(200, R"({"costs":{"2025-12-01":[],"2025-12-02":[{"total":0,"model":"m"}],"2025-12-03":[{"total":7,"model":"m"}]},"web_search_costs":{"2025-12-04":[]}})")}},
         [](ConsoleFixture&, const Awaited<APIUsage>& o) {
             ASSERT_TRUE(o.value->dailyCostCents);
             EXPECT_EQ(*o.value->dailyCostCents, (std::map<QString, double>{{"2025-12-02", 0}, {"2025-12-03", 7}}));
         }},
        {"empty usage cost: zero total, no maps",
         {{usageCost, FakeReply::json(200, "{}")}},
         [](ConsoleFixture&, const Awaited<APIUsage>& o) {
             EXPECT_EQ(o.value->apiTokenCostCents, 0.0);
             EXPECT_FALSE(o.value->apiCostByModel || o.value->costBySource || o.value->dailyCostCents);
         }},
        {"reset time without fraction: the time of the call",
         {{kBase + "/current_spend", FakeReply::json(200, R"({"amount":1,"resets_at":"2026-01-01T00:00:00Z"})")}},
         [](ConsoleFixture& f, const Awaited<APIUsage>& o) { EXPECT_EQ(o.value->resetsAt, f.clock.now()); }},
        {"current spend refused",
         {{kBase + "/current_spend", FakeReply::json(403, "{}")}},
         [](ConsoleFixture&, const Awaited<APIUsage>& o) {
             EXPECT_EQ(o.errorAs<ClaudeAPIError>()->kind(), ClaudeAPIError::Kind::unauthorized);
             EXPECT_EQ(o.errorAs<ClaudeAPIError>()->errorDescription(), "Unauthorized. Your session key may have expired.");
         }},
        {"current spend 201",
         {{kBase + "/current_spend", FakeReply::json(201, kSpend)}},
         [](ConsoleFixture&, const Awaited<APIUsage>& o) {
             EXPECT_EQ(o.errorAs<ClaudeAPIError>()->errorDescription(), "Server error: HTTP 201");
         }},
        {"prepaid credits 500",
         {{kBase + "/prepaid/credits", FakeReply::json(500, "{}")}},
         [](ConsoleFixture&, const Awaited<APIUsage>& o) { EXPECT_EQ(o.errorAs<ClaudeAPIError>()->statusCode(), 500); }},
        {"current spend without a reset time",
         {{kBase + "/current_spend", FakeReply::json(200, R"({"amount":1,"resets_at":null})")}},
         [](ConsoleFixture&, const Awaited<APIUsage>& o) {
             EXPECT_EQ(o.errorAs<DecodingError>()->kind(), DecodingError::Kind::valueNotFound);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleFixture f;
        for (const auto& [path, reply] : c.routes)
            f.server.route("GET", path, reply);
        const auto outcome = f.fetch();
        c.check(f, outcome);
    }
}

TEST(ConsoleBilling, AFailedSpendReadAbortsThePendingCreditsRead)
{
    ConsoleFixture f;
    FakeReply slowRefusal = FakeReply::json(401, "{}");
    slowRefusal.delay = 300ms;
    FakeReply silent;
    silent.noAnswer = true;
    f.server.route("GET", kBase + "/current_spend", slowRefusal);
    f.server.route("GET", kBase + "/prepaid/credits", silent);
    const auto outcome = f.fetch();
    EXPECT_EQ(outcome.errorAs<ClaudeAPIError>()->kind(), ClaudeAPIError::Kind::unauthorized);
    EXPECT_TRUE(f.server.waitUntil([](const QList<RecordedRequest>& seen) {
        for (const auto& r : seen)
            if (r.path.endsWith("/prepaid/credits"))
                return r.clientHungUp;
        return false;
    }));
}

TEST(ConsoleBilling, OrganizationIdsAreTrimmedAndTraversalIsRefusedBeforeSending)
{
    ConsoleFixture f;
    EXPECT_TRUE(f.fetch(QStringLiteral(" /org-c/ ")).ok());
    const int sent = int(f.server.requests().size());
    const auto refused = f.fetch(QStringLiteral("org-c/../other"));
    EXPECT_TRUE(refused.errorAs<URLBuilderError>());
    EXPECT_EQ(f.server.requests().size(), sent);
}

TEST(ConsoleBilling, ConsoleOrganizations)
{
    struct Case {
        FakeReply reply;
        std::optional<QList<APIOrganization>> organizations;
    };
    const QList<Case> cases = {
        {FakeReply::json(200, R"([{"id":1,"uuid":"u-1","name":"Acme","x":null},{"id":2,"uuid":"u-2","name":"Lab"}])"),
         QList<APIOrganization>{{"u-1", "Acme"}, {"u-2", "Lab"}}},
        {FakeReply::json(200, "[]"), QList<APIOrganization>{}},
        {FakeReply::json(200, R"([{"uuid":"u-1","name":"Acme"}])"), std::nullopt},
        {FakeReply::json(403, "[]"), std::nullopt},
    };
    for (const Case& c : cases) {
        ClaudeClientFixture f;
        f.server.route("GET", "/console/api/organizations", c.reply);
        auto client = f.client();
        const auto outcome = awaitTask(client.fetchConsoleOrganizations(QStringLiteral("k")));
        EXPECT_EQ(outcome.value, c.organizations);
        EXPECT_EQ(outcome.ok(), c.organizations.has_value());
    }
}

TEST(ConsoleResponses, StrictTypedDecoding)
{
    auto kindOf = [](const std::function<void()>& decode) -> std::optional<QString> {
        try {
            decode();
            return std::nullopt;
        } catch (const DecodingError& e) {
            return e.detail();
        }
    };
    using nlohmann::json;
    EXPECT_EQ(kindOf([] { decodeUsageCost(json::object()); }), std::nullopt);
    const UsageCostResponse emptyEntry = decodeUsageCost(json::parse(R"({"costs":{"d":[{}]}})"));
    EXPECT_EQ(emptyEntry.costs->at("d")[0].safeModelName(), "Unknown");
    EXPECT_EQ(kindOf([] { decodeUsageCost(json::parse(R"({"web_search_costs":{"d":[{"total":"1"}]}})")); }),
              R"(typeMismatch: Double at ["web_search_costs", "d", "Index 0", "total"])");
    EXPECT_EQ(kindOf([] { decodeUsageCost(json::parse(R"({"costs":[]})")); }),
              R"(typeMismatch: Dictionary<String, Any> at ["costs"])");

    const PrepaidCreditsResponse snake = decodePrepaidCredits(json::parse(R"({"amount":1.0,"currency":"EUR","auto_reload_settings":{"reload_amount":5}})"));
    EXPECT_EQ(snake.amount, 1);
    EXPECT_FALSE(snake.autoReloadSettings->reloadAmount);
    EXPECT_FALSE(decodePrepaidCredits(json::parse(R"({"amount":1,"currency":"EUR"})")).autoReloadSettings);
    EXPECT_EQ(kindOf([] { decodePrepaidCredits(json::parse(R"({"amount":1.5,"currency":"EUR"})")); }),
              R"(typeMismatch: Int at ["amount"])");
    EXPECT_EQ(kindOf([] { decodeCurrentSpend(json::parse(R"({"amount":"3","resets_at":"x"})")); }), R"(typeMismatch: Int at ["amount"])");
    EXPECT_EQ(kindOf([] { decodeCurrentSpend(json::parse(R"({"amount":3})")); }), R"(keyNotFound: resets_at at [])");
    EXPECT_EQ(kindOf([] { decodeAPIKeysResponse(json::parse(R"({"data":[{"id":"a"}]})")); }), R"(keyNotFound: name at ["data", "Index 0"])");
    EXPECT_EQ(kindOf([] { decodeAPIKeyArray(json::parse(R"([{"id":"a","name":null}])")); }), R"(valueNotFound: String at ["Index 0", "name"])");
    EXPECT_EQ(kindOf([] { decodeAccountInfoList(json::parse(R"([{"uuid":"u","name":"n","capabilities":["a",1]}])")); }),
              R"(typeMismatch: String at ["Index 0", "capabilities", "Index 1"])");
    EXPECT_EQ(kindOf([] { parseBody("{\"a\":"); }), "dataCorrupted at []");
}
