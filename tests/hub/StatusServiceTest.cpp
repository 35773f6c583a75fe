#include "ClaudeStatusService.h"
#include "SpendlarkStatusService.h"

#include "coro/AwaitTask.h"
#include "http/FakeHTTPServer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

template <typename Service>
auto fetch(Service& service)
{
    auto outcome = awaitTask(service.fetchStatus());
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    return *outcome.value;
}

template <typename Service>
StatusPageError::Kind failureKind(Service& service)
{
    const auto error = awaitTask(service.fetchStatus()).template errorAs<StatusPageError>();
    if (!error) {
        ADD_FAILURE() << "fetchStatus() did not throw a StatusPageError";
        return StatusPageError::Kind::transport;
    }
    return error->kind();
}

template <typename Service>
void expectDecodingFailure(const char* body)
{
    try {
        Service::decode(body);
        ADD_FAILURE() << "decoded: " << body;
    } catch (const StatusPageError& e) {
        EXPECT_EQ(e.kind(), StatusPageError::Kind::decoding) << body;
    }
}

QByteArray claudeBody(const char* indicator)
{
    return QByteArray(R"({"page":{"id":"x"},"status":{"indicator":")") + indicator
        + R"(","description":"All Systems Operational"}})";
}

QUrl claudeURL(const FakeHTTPServer& server) { return ClaudeStatusService::statusURLFor(server.baseURL() + "/api/v2"); }

} // namespace

TEST(ClaudeStatusService, SendsAPlainGetForTheStatusDocument)
{
    FakeHTTPServer server;
    server.route("GET", "/api/v2/status.json", FakeReply::json(200, claudeBody("none")));
    ClaudeStatusService service(nullptr, claudeURL(server));

    EXPECT_EQ(fetch(service), (ClaudeStatus{ClaudeStatus::StatusIndicator::none, QStringLiteral("All Systems Operational")}));
    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest request = server.requests().front();
    EXPECT_EQ(request.method + " " + request.target, "GET /api/v2/status.json");
    for (const auto& [name, value] : request.headers) {
        EXPECT_NE(name.toLower(), "cookie");
        EXPECT_NE(name.toLower(), "authorization");
    }
}

TEST(ClaudeStatusService, MapsIndicatorsByExactText)
{
    const std::pair<const char*, ClaudeStatus::StatusIndicator> cases[] = {
        {"none", ClaudeStatus::StatusIndicator::none},     {"minor", ClaudeStatus::StatusIndicator::minor},
        {"major", ClaudeStatus::StatusIndicator::major},   {"critical", ClaudeStatus::StatusIndicator::critical},
        {"Minor", ClaudeStatus::StatusIndicator::unknown}, {"maintenance", ClaudeStatus::StatusIndicator::unknown},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ClaudeStatusService::decode(claudeBody(text)).indicator, expected) << text;
}

TEST(ClaudeStatusService, RejectsDocumentsMissingARequiredField)
{
    for (const char* body : {R"({"status":{"indicator":"none"}})", R"({"status":{"description":"ok"}})",
                             R"({"status":{"indicator":1,"description":"ok"}})", R"({"page":{}})",
                             "<html>maintenance</html>"})
        expectDecodingFailure<ClaudeStatusService>(body);
}

TEST(ClaudeStatusService, DecodesTheBodyOfAnErrorStatus)
{
    FakeHTTPServer server;
    server.route("GET", "/api/v2/status.json", FakeReply::json(500, claudeBody("major")));
    ClaudeStatusService service(nullptr, claudeURL(server));
    EXPECT_EQ(fetch(service).indicator, ClaudeStatus::StatusIndicator::major);
}

TEST(ClaudeStatusService, FailsAsTransportOrTimeout)
{
    FakeHTTPServer server;
    FakeReply silent;
    silent.noAnswer = true;
    server.route("GET", "/api/v2/status.json", silent);
    ClaudeStatusService quiet(nullptr, claudeURL(server), 300ms);
    EXPECT_EQ(failureKind(quiet), StatusPageError::Kind::timeout);

    // Nothing listens on a port the server just gave up.
    quint16 closedPort = 0;
    {
        FakeHTTPServer gone;
        closedPort = gone.port();
    }
    ClaudeStatusService refused(nullptr, QUrl(QStringLiteral("http://127.0.0.1:%1/api/v2/status.json").arg(closedPort)));
    EXPECT_EQ(failureKind(refused), StatusPageError::Kind::transport);
}

TEST(ClaudeStatusService, FallsBackToTheFixedAddressForAnUnusableBase)
{
    EXPECT_EQ(ClaudeStatusService::statusURLFor(QStringLiteral("ftp://example.com/api/v2")).toString(),
              QStringLiteral("https://status.anthropic.com/api/v2/status.json"));
    EXPECT_EQ(ClaudeStatusService::statusURLFor().path(), QStringLiteral("/api/v2/status.json"));
}

TEST(SpendlarkStatusService, ReadsTheAggregateStateByExactText)
{
    FakeHTTPServer server;
    server.route("GET", "/index.json",
                 FakeReply::json(200, R"({"data":{"id":"1","attributes":{"aggregate_state":"maintenance"}}})"));
    SpendlarkStatusService service(nullptr, SpendlarkStatusService::statusURLFor(server.baseURL() + "/"));
    EXPECT_EQ(fetch(service).indicator, SpendlarkStatus::StatusIndicator::maintenance);
    EXPECT_EQ(server.requests().front().target, "/index.json");

    EXPECT_EQ(SpendlarkStatusService::decode(R"({"data":{"attributes":{"aggregate_state":"Operational"}}})").indicator,
              SpendlarkStatus::StatusIndicator::unknown);
    EXPECT_EQ(SpendlarkStatusService::decode(R"({"data":{"attributes":{"aggregate_state":"degraded"}}})").indicator,
              SpendlarkStatus::StatusIndicator::degraded);
}

TEST(SpendlarkStatusService, RejectsMissingLevelsAndTimesOut)
{
    for (const char* body : {R"({"data":{}})", R"({"data":{"attributes":{}}})",
                             R"({"attributes":{"aggregate_state":"operational"}})"})
        expectDecodingFailure<SpendlarkStatusService>(body);

    FakeHTTPServer server;
    FakeReply silent;
    silent.noAnswer = true;
    server.route("GET", "/index.json", silent);
    SpendlarkStatusService quiet(nullptr, SpendlarkStatusService::statusURLFor(server.baseURL()), 300ms);
    EXPECT_EQ(failureKind(quiet), StatusPageError::Kind::timeout);
}
