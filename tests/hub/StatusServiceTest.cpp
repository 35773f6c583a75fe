#include "ClaudeStatusService.h"
#include "SpendlarkStatusService.h"

#include "hub/AwaitTask.h"
#include "hub/LoopbackHttpServer.h"

#include <QCoroTask>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

template <typename Service>
auto fetch(Service& service)
{
    auto outcome = AwaitTask::run(service.fetchStatus());
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    return *outcome.value;
}

template <typename Service>
StatusPageError::Kind failureKind(Service& service)
{
    const auto error = AwaitTask::run(service.fetchStatus()).template errorAs<StatusPageError>();
    if (!error) {
        ADD_FAILURE() << "fetchStatus() did not throw a StatusPageError";
        return StatusPageError::Kind::transport;
    }
    return error->kind();
}

QByteArray claudeBody(const char* indicator) { return QByteArray(R"({"page":{"id":"x"},"status":{"indicator":")") + indicator + R"(","description":"All Systems Operational"}})"; }

} // namespace

TEST(ClaudeStatusService, SendsAPlainGetForTheStatusDocument)
{
    LoopbackHttpServer server;
    server.route("/api/v2/status.json", {200, claudeBody("none")});
    ClaudeStatusService service(nullptr, ClaudeStatusService::statusURLFor(server.url("/api/v2").toString()));

    const ClaudeStatus status = fetch(service);

    EXPECT_EQ(status, (ClaudeStatus{ClaudeStatus::StatusIndicator::none, QStringLiteral("All Systems Operational")}));
    ASSERT_EQ(server.requests().size(), 1);
    const QList<QByteArray> lines = server.requests().front().split('\n');
    EXPECT_EQ(lines.front().trimmed(), "GET /api/v2/status.json HTTP/1.1");
    for (const QByteArray& line : lines) {
        const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
        EXPECT_NE(name, "cookie");
        EXPECT_NE(name, "authorization");
    }
}

TEST(ClaudeStatusService, MapsIndicatorsByExactText)
{
    const std::pair<const char*, ClaudeStatus::StatusIndicator> cases[] = {
        {"none", ClaudeStatus::StatusIndicator::none},         {"minor", ClaudeStatus::StatusIndicator::minor},
        {"major", ClaudeStatus::StatusIndicator::major},       {"critical", ClaudeStatus::StatusIndicator::critical},
        {"Minor", ClaudeStatus::StatusIndicator::unknown},     {"maintenance", ClaudeStatus::StatusIndicator::unknown},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ClaudeStatusService::decode(claudeBody(text)).indicator, expected) << text;
}

TEST(ClaudeStatusService, RejectsDocumentsMissingARequiredField)
{
    const char* bodies[] = {
        R"({"status":{"indicator":"none"}})",
        R"({"status":{"description":"ok"}})",
        R"({"status":{"indicator":1,"description":"ok"}})",
        R"({"page":{}})",
        "<html>maintenance</html>",
    };
    for (const char* body : bodies) {
        try {
            ClaudeStatusService::decode(body);
            ADD_FAILURE() << body;
        } catch (const StatusPageError& e) {
            EXPECT_EQ(e.kind(), StatusPageError::Kind::decoding) << body;
        }
    }
}

TEST(ClaudeStatusService, DecodesTheBodyOfAnErrorStatus)
{
    LoopbackHttpServer server;
    server.route("/api/v2/status.json", {500, claudeBody("major")});
    ClaudeStatusService service(nullptr, ClaudeStatusService::statusURLFor(server.url("/api/v2").toString()));
    EXPECT_EQ(fetch(service).indicator, ClaudeStatus::StatusIndicator::major);
}

TEST(ClaudeStatusService, FailsAsTransportOrTimeout)
{
    LoopbackHttpServer server;
    server.route("/api/v2/status.json", {200, {}, {}, true});
    ClaudeStatusService silent(nullptr, ClaudeStatusService::statusURLFor(server.url("/api/v2").toString()), 300ms);
    EXPECT_EQ(failureKind(silent), StatusPageError::Kind::timeout);

    // Nothing listens on a port the server just gave up.
    quint16 closedPort = 0;
    {
        LoopbackHttpServer gone;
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
    LoopbackHttpServer server;
    server.route("/index.json", {200, R"({"data":{"id":"1","attributes":{"aggregate_state":"maintenance"}}})"});
    SpendlarkStatusService service(nullptr, SpendlarkStatusService::statusURLFor(server.url().toString() + "/"));
    EXPECT_EQ(fetch(service).indicator, SpendlarkStatus::StatusIndicator::maintenance);
    EXPECT_EQ(server.requests().front().split('\r').front(), "GET /index.json HTTP/1.1");

    EXPECT_EQ(SpendlarkStatusService::decode(R"({"data":{"attributes":{"aggregate_state":"Operational"}}})").indicator,
              SpendlarkStatus::StatusIndicator::unknown);
    EXPECT_EQ(SpendlarkStatusService::decode(R"({"data":{"attributes":{"aggregate_state":"degraded"}}})").indicator,
              SpendlarkStatus::StatusIndicator::degraded);
}

TEST(SpendlarkStatusService, RejectsMissingLevelsAndTimesOut)
{
    for (const char* body : {R"({"data":{}})", R"({"data":{"attributes":{}}})", R"({"attributes":{"aggregate_state":"operational"}})"}) {
        try {
            SpendlarkStatusService::decode(body);
            ADD_FAILURE() << body;
        } catch (const StatusPageError& e) {
            EXPECT_EQ(e.kind(), StatusPageError::Kind::decoding) << body;
        }
    }
    LoopbackHttpServer server;
    server.route("/index.json", {200, {}, {}, true});
    SpendlarkStatusService silent(nullptr, SpendlarkStatusService::statusURLFor(server.url().toString()), 300ms);
    EXPECT_EQ(failureKind(silent), StatusPageError::Kind::timeout);
}
