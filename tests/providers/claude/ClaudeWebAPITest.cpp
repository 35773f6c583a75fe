// The Claude web client: request shape, status mapping, capture records, organizations with
// retries, and the three overlapping usage requests.

#include "ClaudeTestSupport.h"

namespace {

const QByteArray kUsagePath = "/api/organizations/" + kOrg.toUtf8() + "/usage";
const QByteArray kSpendPath = "/api/organizations/" + kOrg.toUtf8() + "/overage_spend_limit";
const QByteArray kGrantPath = "/api/organizations/" + kOrg.toUtf8() + "/overage_credit_grant";

FakeReply silent()
{
    FakeReply r;
    r.noAnswer = true;
    return r;
}

} // namespace

TEST(ClaudeWebAPI, UsageRequestOutcomesMapToErrorsWithExactTexts)
{
    const QByteArray html = "<!DOCTYPE html><html><head><title>Just a moment...</title></head><body>"
        + QByteArray(300, 'x') + "</body></html>";
    const QString endpoint = QStringLiteral("/organizations/") + kOrg + QStringLiteral("/usage");
    auto threeLines = [&](int status, const QString& response) {
        return QStringLiteral("Endpoint: %1\nStatus: %2\nResponse: %3").arg(endpoint).arg(status).arg(response);
    };
    struct Case {
        const char* name;
        FakeReply reply;
        const char* code;
        QString message;
        std::optional<QString> details;
        std::optional<QString> suggestion;
    };
    FakeReply truncatedJson = FakeReply::json(200, R"({"five_hour":{"utilization":4)");
    const QList<Case> cases = {
        {"401", FakeReply::json(401, R"({"error":"expired"})"), "E3000", "Unauthorized. Your session key may have expired.",
         threeLines(401, R"({"error":"expired"})"), QStringLiteral("Please update your session key in Settings")},
        {"403 html", FakeReply::text(403, html), "E3000", "Unauthorized. Your session key may have expired.",
         threeLines(403, QString::fromUtf8(html.left(200))), QStringLiteral("Please update your session key in Settings")},
        {"429", FakeReply::json(429, "{}").header("Retry-After", "1"), "E3003", "Rate limited by Claude API",
         QStringLiteral("Endpoint: ") + endpoint, QStringLiteral("Please wait a few minutes before trying again")},
        {"503", FakeReply::text(503, "down"), "E3002", "Claude API server error", threeLines(503, "down"),
         QStringLiteral("Please try again later")},
        {"201", FakeReply::json(201, "{}"), "E3099", "Unexpected API response", threeLines(201, "{}"), std::nullopt},
        {"404 not utf-8", FakeReply::text(404, QByteArray("\xc3\x28\xff", 3)), "E3099", "Unexpected API response",
         threeLines(404, QStringLiteral("Unable to read response")), std::nullopt},
        {"200 html", FakeReply::text(200, html), "E3007", "Failed to parse usage data",
         QStringLiteral("Unable to parse JSON response structure"), QStringLiteral("Please check the error log and report this issue")},
        {"200 truncated json", truncatedJson, "E3007", "Failed to parse usage data",
         QStringLiteral("Unable to parse JSON response structure"), QStringLiteral("Please check the error log and report this issue")},
        {"no answer", silent(), "E2099", "Failed to connect to Claude API",
         QStringLiteral("Endpoint: ") + endpoint + QStringLiteral("\nError: The request timed out."),
         QStringLiteral("Please check your internet connection and try again")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClaudeClientFixture f;
        f.timeouts.web = 300ms;
        f.server.route("GET", kUsagePath, c.reply);
        auto client = f.client();
        const auto outcome = awaitTask(client.fetchUsageData(kWebKey, kOrg));
        const auto error = outcome.errorAs<AppError>();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code.rawValue(), QString::fromUtf8(c.code));
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(error->technicalDetails, c.details);
        EXPECT_EQ(error->recoverySuggestion, c.suggestion);
        EXPECT_TRUE(error->context.has_value());
        // The usage request itself: cookie and Accept only, never recorded with headers.
        const auto seen = f.server.requests("GET", kUsagePath);
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].header("Cookie"), "sessionKey=" + kWebKey.toUtf8());
        EXPECT_EQ(seen[0].header("Accept"), QByteArray("application/json"));
        bool recorded = false;
        for (const auto& entry : f.captured()) {
            if (!entry.url.endsWith(QStringLiteral("/usage")))
                continue;
            recorded = true;
            EXPECT_EQ(entry.method, "GET");
            if (QByteArray(c.code) == "E2099") {
                EXPECT_FALSE(entry.statusCode);
                EXPECT_EQ(entry.errorMessage, QStringLiteral("The request timed out."));
            } else {
                EXPECT_EQ(entry.statusCode, c.reply.status);
                EXPECT_EQ(entry.fullResponseSize, c.reply.body.size());
            }
            EXPECT_FALSE(entry.requestBody);
        }
        EXPECT_TRUE(recorded);
    }
}

TEST(ClaudeWebAPI, DebugBodyLineOnlyWhenEnabledCutAt500AndMasked)
{
    for (bool enabled : {false, true}) {
        ClaudeClientFixture f;
        f.debugLogging = enabled;
        const QByteArray body = R"({"echo":"sk-ant-sid01-secretvalue","pad":")" + QByteArray(600, 'p') + "\"}";
        f.server.route("GET", kUsagePath, FakeReply::json(200, body));
        auto client = f.client();
        awaitTask(client.fetchUsageData(kWebKey, kOrg));
        QStringList debug;
        for (const auto& line : f.log.lines())
            if (line.kind == LogTapLine::Kind::Debug)
                debug << line.message;
        if (!enabled) {
            EXPECT_TRUE(debug.isEmpty());
            continue;
        }
        ASSERT_EQ(debug.size(), 3); // one per request
        const QString usageLine = debug.filter(QStringLiteral("/usage]")).value(0);
        EXPECT_TRUE(usageLine.startsWith(QStringLiteral("API Response [/organizations/org-1111/usage]: {\"echo\":")));
        EXPECT_FALSE(usageLine.contains(QStringLiteral("secretvalue")));
        EXPECT_TRUE(usageLine.endsWith(QStringLiteral("p...")));
        EXPECT_LT(usageLine.size(), 600);
    }
}

TEST(ClaudeWebAPI, AFailedUsageRequestAbortsBothPendingOverageRequests)
{
    ClaudeClientFixture f;
    FakeReply slowRefusal = FakeReply::json(401, "{}");
    slowRefusal.delay = 300ms;
    f.server.route("GET", kUsagePath, slowRefusal);
    f.server.route("GET", kSpendPath, silent());
    f.server.route("GET", kGrantPath, silent());
    auto client = f.client();
    const auto started = std::chrono::steady_clock::now();
    const auto outcome = awaitTask(client.fetchUsageData(kWebKey, kOrg));
    EXPECT_EQ(errorCode(outcome.error), "E3000");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s); // far below the 30 s request limit
    EXPECT_TRUE(f.server.waitUntil([](const QList<RecordedRequest>& seen) {
        int hungUp = 0;
        for (const auto& r : seen)
            hungUp += r.path.contains("overage") && r.clientHungUp;
        return hungUp == 2;
    }));
}

TEST(ClaudeWebAPI, OverageFiguresFollowTheirAnswers)
{
    struct Case {
        const char* name;
        FakeReply spend;
        FakeReply grant;
        std::optional<double> orgCostUsed, orgCostLimit;
        std::optional<QString> orgCurrency;
        std::optional<double> balance;
        std::optional<QString> balanceCurrency;
    };
    const QList<Case> cases = {
        {"both enabled", FakeReply::json(200, R"({"is_enabled":true,"used_credits":120.5,"monthly_credit_limit":1000,"currency":"USD"})"),
         FakeReply::json(200, R"({"remaining_balance":880,"currency":"USD","total_granted":1000})"), 120.5, 1000.0,
         QStringLiteral("USD"), 880.0, QStringLiteral("USD")},
        {"limit disabled, grant still applies", FakeReply::json(200, R"({"is_enabled":false,"used_credits":5})"),
         FakeReply::json(200, R"({"remaining_balance":3,"currency":null})"), std::nullopt, std::nullopt, std::nullopt, 3.0,
         std::nullopt},
        {"enabled without used credits", FakeReply::json(200, R"({"is_enabled":true,"monthly_credit_limit":10})"),
         FakeReply::json(404, "{}"), std::nullopt, 10.0, std::nullopt, std::nullopt, std::nullopt},
        {"no overage: both 404", FakeReply::json(404, R"({"type":"not_found"})"), FakeReply::json(404, "{}"), std::nullopt,
         std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"spend limit not json", FakeReply::text(200, "nope"), FakeReply::json(200, R"({"remaining_balance":7})"), std::nullopt,
         std::nullopt, std::nullopt, 7.0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClaudeClientFixture f;
        f.server.route("GET", kUsagePath, FakeReply::json(200, kUsageBody));
        f.server.route("GET", kSpendPath, c.spend);
        f.server.route("GET", kGrantPath, c.grant);
        auto client = f.client();
        const auto outcome = awaitTask(client.fetchUsageData(kWebKey, kOrg));
        ASSERT_TRUE(outcome.ok());
        const ClaudeUsage& u = *outcome.value;
        EXPECT_EQ(u.sessionPercentage, 42);
        EXPECT_EQ(u.costUsed, 1250.0); // the document's own extra usage is kept
        EXPECT_EQ(u.orgCostUsed, c.orgCostUsed);
        EXPECT_EQ(u.orgCostLimit, c.orgCostLimit);
        EXPECT_EQ(u.orgCostCurrency, c.orgCurrency);
        EXPECT_EQ(u.overageBalance, c.balance);
        EXPECT_EQ(u.overageBalanceCurrency, c.balanceCurrency);
    }
}

TEST(ClaudeWebAPI, ActiveProfileUsageUsesTheStoredOrganizationAndItsOverageSwitch)
{
    for (bool overage : {true, false}) {
        ClaudeClientFixture f;
        f.activate([&](Profile& p) {
            p.claudeSessionKey = QStringLiteral("  ") + kWebKey + QStringLiteral("\n");
            p.organizationId = kOrg;
            p.checkOverageLimitEnabled = overage;
            p.cliCredentialsJSON = QStringLiteral(R"({"claudeAiOauth":{"accessToken":"cli-token"}})");
        });
        f.server.route("GET", kUsagePath, FakeReply::json(200, kUsageBody));
        f.server.route("GET", kSpendPath, FakeReply::json(200, R"({"is_enabled":true,"used_credits":1})"));
        auto client = f.client();
        const auto outcome = awaitTask(client.fetchUsageData());
        ASSERT_TRUE(outcome.ok());
        QList<QByteArray> paths;
        for (const auto& r : f.server.requests())
            paths << r.path;
        if (overage) {
            EXPECT_EQ(paths.size(), 3);
            EXPECT_EQ(outcome.value->orgCostUsed, 1.0);
        } else {
            EXPECT_EQ(paths, QList<QByteArray>{kUsagePath});
            EXPECT_FALSE(outcome.value->orgCostUsed);
        }
        // The trimmed key went out; no probe was sent.
        EXPECT_EQ(f.server.requests("GET", kUsagePath)[0].header("Cookie"), "sessionKey=" + kWebKey.toUtf8());
        EXPECT_TRUE(f.server.requests("POST", "/v1/messages").isEmpty());
    }
}

TEST(ClaudeWebAPI, OrganizationListingRetriesAsThePolicySays)
{
    struct Case {
        const char* name;
        FakeReply reply;
        const char* code;
        const char* message;
        std::optional<QString> details;
        int attempts;
        QList<double> sleeps;
    };
    const QList<Case> cases = {
        {"no answer", silent(), "E2099", "Failed to connect to Claude API", QStringLiteral("The request timed out."), 2, {1.0}},
        {"500", FakeReply::text(500, "x"), "E3002", nullptr, QStringLiteral("HTTP 500"), 3, {1.0, 2.0}},
        {"429 with Retry-After", FakeReply::json(429, "{}").header("Retry-After", "1"), "E3003", nullptr,
         QStringLiteral("Too many requests to the API"), 3, {5.0, 10.0}},
        {"401", FakeReply::json(401, "{}"), "E3000", nullptr,
         QStringLiteral("API returned 401/403 - session key may be expired or invalid"), 1, {}},
        {"404", FakeReply::json(404, "{}"), "E3099", "Unexpected API response", QStringLiteral("HTTP 404"), 2, {1.0}},
        {"empty list", FakeReply::json(200, "[]"), "E3007", "Failed to parse organizations", QStringLiteral("No organizations found"), 1, {}},
        {"missing capabilities", FakeReply::json(200, R"([{"uuid":"u","name":"n"}])"), "E3007", "Failed to parse organizations",
         QStringLiteral("The data couldn't be read because it is missing."), 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClaudeClientFixture f;
        f.timeouts.web = 200ms;
        f.server.route("GET", "/api/organizations", c.reply);
        auto client = f.client();
        const auto outcome = awaitTask(client.fetchAllOrganizations(kWebKey));
        const auto error = outcome.errorAs<AppError>();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code.rawValue(), QString::fromUtf8(c.code));
        if (c.message)
            EXPECT_EQ(error->message, QString::fromUtf8(c.message));
        EXPECT_EQ(error->technicalDetails, c.details);
        EXPECT_EQ(f.server.requests().size(), c.attempts);
        EXPECT_EQ(f.sleeps, c.sleeps);
        EXPECT_TRUE(f.stored.isEmpty());
    }
}

TEST(ClaudeWebAPI, OrganizationsDecodeNullOptionalsAndAreStoredAndLogged)
{
    ClaudeClientFixture f;
    f.server.route("GET", "/api/organizations",
                   FakeReply::json(200, R"([{"uuid":"u-1","name":"me@example.com's Organization","capabilities":["chat"],)"
                                        R"("raven_type":null,"billing_type":"stripe","extra":{"x":1}},)"
                                        R"({"id":7,"uuid":"u-2","name":"Team","capabilities":["api"],"raven_type":"enterprise"}])"));
    auto client = f.client();
    const auto outcome = awaitTask(client.testSessionKey(QStringLiteral(" ") + kWebKey));
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome.value->size(), 2u);
    const AccountInfo& personal = (*outcome.value)[0];
    EXPECT_FALSE(personal.ravenType);
    EXPECT_EQ(personal.billingType, QStringLiteral("stripe"));
    EXPECT_EQ(personal.accountType(), QStringLiteral("personal"));
    EXPECT_EQ((*outcome.value)[1].id, 7);
    EXPECT_EQ((*outcome.value)[1].accountType(), QStringLiteral("enterprise"));
    ASSERT_EQ(f.stored.size(), 1);
    EXPECT_TRUE(f.log.contains(QStringLiteral("Found 2 organization(s):")));
    EXPECT_TRUE(f.log.contains(QStringLiteral("  [1] Team (ID: u-2)")));
    EXPECT_TRUE(f.log.contains(QStringLiteral("Tested session key - found 2 organization(s)")));

    const auto malformed = awaitTask(client.testSessionKey(QStringLiteral("not-a-key")));
    EXPECT_TRUE(malformed.errorAs<SessionKeyValidationError>());
}

TEST(ClaudeWebAPI, OrganizationIdComesFromTheProfileElseTheFirstListedAndIsSaved)
{
    ClaudeClientFixture f;
    const Profile stored = f.activate([](Profile& p) {
        p.claudeSessionKey = kWebKey;
        p.organizationId = QStringLiteral("org-stored");
    });
    auto client = f.client();
    const auto fromProfile = awaitTask(client.fetchOrganizationId(QStringLiteral("not even a key")));
    EXPECT_EQ(fromProfile.value, QStringLiteral("org-stored"));
    EXPECT_TRUE(f.server.requests().isEmpty());

    f.profiles.manager->updateOrganizationId(std::nullopt, stored.id);
    f.server.route("GET", "/api/organizations",
                   FakeReply::json(200, R"([{"uuid":"first","name":"A","capabilities":[]},{"uuid":"second","name":"B","capabilities":[]}])"));
    const auto listed = awaitTask(client.fetchOrganizationId());
    EXPECT_EQ(listed.value, QStringLiteral("first"));
    EXPECT_EQ(f.profiles.manager->activeProfile()->organizationId, QStringLiteral("first"));
    EXPECT_EQ(f.profiles.stored().first().organizationId, QStringLiteral("first"));
}

// A pass hands the client its profile: that profile's key goes out and the organization found
// is stored for it, whichever profile is active.
TEST(ClaudeWebAPI, AHandedProfileIsTheOneUsedAndStoredFor)
{
    ClaudeClientFixture f;
    const Profile active = f.activate([](Profile& p) { p.claudeSessionKey = QStringLiteral("sk-ant-sid01-") + QString(40, QLatin1Char('b')); });
    Profile other(QStringLiteral("Other"), f.clock.now());
    other.claudeSessionKey = kWebKey;
    other.checkOverageLimitEnabled = false;
    f.profiles.seed({active, other}, active.id);
    f.profiles.manager->loadProfiles();
    f.server.route("GET", "/api/organizations", FakeReply::json(200, R"([{"uuid":"org-1111","name":"A","capabilities":[]}])"));
    f.server.route("GET", kUsagePath, FakeReply::json(200, kUsageBody));
    auto client = f.client();
    const auto outcome = awaitTask(client.fetchUsageData(other));
    ASSERT_TRUE(outcome.ok());
    for (const auto& r : f.server.requests())
        EXPECT_EQ(r.header("Cookie"), "sessionKey=" + kWebKey.toUtf8()) << r.path.toStdString();
    for (const Profile& p : f.profiles.stored())
        EXPECT_EQ(p.organizationId, p.id == other.id ? std::optional<QString>(kOrg) : std::nullopt) << p.name.toStdString();
}

TEST(ClaudeWebAPI, ACanaryInTheReplyReachesNeitherTheCaptureNorItsFile)
{
    const QByteArray canary = "Qv7canaryZ93xk";
    ClaudeClientFixture f;
    f.server.route("GET", kUsagePath,
                   FakeReply::json(401, "{\"error\":{\"message\":\"Bearer " + canary + " rejected\"},\"sessionKey\":\"" + canary
                                            + "\",\"password\":\"" + canary + "\"}"));
    auto client = f.client();
    const auto outcome = awaitTask(client.fetchUsageData(kWebKey, kOrg));
    ASSERT_TRUE(outcome.errorAs<AppError>());
    ASSERT_FALSE(f.captured().isEmpty());
    for (const NetworkRequestLog& e : f.captured()) {
        for (const QString& text : {e.url, e.requestBody.value_or(QString()), e.responsePreview.value_or(QString()),
                                    e.errorMessage.value_or(QString())}) {
            EXPECT_FALSE(text.contains(QString::fromUtf8(canary))) << text.toStdString();
            EXPECT_FALSE(text.contains(kWebKey)) << text.toStdString();
        }
    }
    QFile file(f.networkLogger.storagePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_FALSE(stored.contains(canary));
    EXPECT_FALSE(stored.contains(kWebKey.toUtf8()));
}
