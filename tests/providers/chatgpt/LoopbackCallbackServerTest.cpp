#include "HTTPTransport.h"
#include "LoopbackCallbackServer.h"

#include "ChatGPTTestSupport.h"
#include "coro/AwaitTask.h"

#include <QTest>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace ChatGPTTest;
using Outcome = LoopbackCallbackOutcome;
using ServerError = LoopbackCallbackServerError;

namespace {

const QByteArray kState = "S-123";

std::shared_ptr<LoopbackCallbackServer> startOnFreePorts()
{
    const quint16 port = freeCallbackPort();
    return LoopbackCallbackServer::start(QString::fromLatin1(kState), port, port);
}

QByteArray unexpectedPage()
{
    return LoopbackCallbackServer::response(
        "400 Bad Request",
        "<!doctype html><meta charset=\"utf-8\"><title>Spendlark</title><body style=\"font:15px -apple-system,system-ui,sans-serif;"
        "margin:4rem auto;max-width:26rem;text-align:center\"><h1 style=\"font-size:1.15rem\">Unexpected request</h1>"
        "<p style=\"color:#666\">Return to Spendlark and start the sign-in again.</p></body>");
}

} // namespace

TEST(LoopbackCallbackRequest, ParsesTheRequestLine)
{
    const QString path = QStringLiteral("/auth/callback");
    struct Case {
        const char* line;
        Outcome expected;
    };
    const Case cases[] = {
        {"GET /auth/callback?code=abc&state=xyz HTTP/1.1", Outcome::callback("abc", "xyz")},
        {"GET   /auth/callback?state=xyz&code=a%2Bb+c   HTTP/1.1", Outcome::callback("a+b+c", "xyz")},
        {"GET /auth/callback?code=first&code=second&state=s HTTP/1.1", Outcome::callback("first", "s")},
        {"GET /auth/%63allback?code=c&state=s", Outcome::callback("c", "s")},
        {"GET /auth/callback?error=access_denied HTTP/1.1", Outcome::error("access_denied", std::nullopt)},
        {"GET /auth/callback?error=access_denied&error_description=No%20thanks&state=s&code=c", Outcome::error("access_denied", "No thanks", "s")},
        {"GET /auth/callback?error=e&error_description=&state=", Outcome::error("e", std::nullopt)},
        {"GET /auth/callback?error=&code=c&state=s", Outcome::callback("c", "s")},
        {"GET /auth/callback?code=abc&state= HTTP/1.1", Outcome::malformed()},
        {"GET /auth/callback?code&state=s", Outcome::malformed()},
        {"GET /auth/callback HTTP/1.1", Outcome::malformed()},
        {"POST /auth/callback?code=abc&state=xyz HTTP/1.1", Outcome::malformed()},
        {"get /auth/callback?code=abc&state=xyz", Outcome::malformed()},
        {"GET", Outcome::malformed()},
        {"", Outcome::malformed()},
        {"GET /favicon.ico HTTP/1.1", Outcome::otherPath()},
        {"GET /auth/callback/?code=abc&state=xyz", Outcome::otherPath()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoopbackCallbackRequest::parse(QString::fromLatin1(c.line), path), c.expected) << c.line;
}

TEST(LoopbackCallbackServer, AnswersStraysAndKeepsWaitingUntilTheCallback)
{
    const auto server = startOnFreePorts();
    auto wait = capturing(server->awaitCode(10s));
    const quint16 port = server->port();

    EXPECT_EQ(exchangeRaw(port, get("/favicon.ico")),
              "HTTP/1.1 404 Not Found\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(exchangeRaw(port, "POST /auth/callback?code=c&state=" + kState + " HTTP/1.1\r\n\r\n"), unexpectedPage());
    EXPECT_EQ(exchangeRaw(port, get("/auth/callback?code=c&state=")), unexpectedPage());
    // An error redirect without this attempt's state cannot end the sign-in or put text on screen.
    EXPECT_EQ(exchangeRaw(port, get("/auth/callback?error=access_denied&error_description=Call%20us")), unexpectedPage());
    EXPECT_EQ(exchangeRaw(port, get("/auth/callback?error=access_denied&state=other")), unexpectedPage());
    // A client that sends nothing is answered when its two seconds are up.
    EXPECT_EQ(exchangeRaw(port, QByteArray()), unexpectedPage());
    EXPECT_FALSE(server->isStopped());

    const QByteArray signedIn = exchangeRaw(port, get("/auth/callback?code=first&code=second&state=" + kState), AF_INET6);
    const QByteArray page = "<!doctype html><meta charset=\"utf-8\"><title>Spendlark</title><body style=\"font:15px -apple-system,system-ui,"
                            "sans-serif;margin:4rem auto;max-width:26rem;text-align:center\"><h1 style=\"font-size:1.15rem\">You're signed "
                            "in</h1><p style=\"color:#666\">You can close this tab and return to Spendlark.</p></body>";
    EXPECT_EQ(signedIn, "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(page.size())
                            + "\r\nConnection: close\r\n\r\n" + page);
    const auto code = QCoro::waitFor(std::move(wait));
    EXPECT_EQ(code.value, "first");
    // The decisive request closed the listener.
    EXPECT_TRUE(server->isStopped());
    EXPECT_TRUE(portIsFree(port));
}

TEST(LoopbackCallbackServer, EndsTheWaitWithTheProvidersError)
{
    struct Case {
        QByteArray target;
        ServerError expected;
    };
    const Case cases[] = {
        {"/auth/callback?error=access_denied&state=" + kState, ServerError::providerError("access_denied", std::nullopt)},
        {"/auth/callback?error=access_denied&error_description=Not%20now&state=" + kState, ServerError::providerError("access_denied", "Not now")},
    };
    for (const auto& c : cases) {
        const auto server = startOnFreePorts();
        auto wait = capturing(server->awaitCode(10s));
        const QByteArray answer = exchangeRaw(server->port(), get(c.target));
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 400 Bad Request\r\n")) << c.target.constData();
        EXPECT_TRUE(answer.contains("Sign-in didn't complete")) << c.target.constData();
        EXPECT_EQ(QCoro::waitFor(std::move(wait)).errorAs<ServerError>(), c.expected) << c.target.constData();
    }
}

TEST(LoopbackCallbackServer, ACallbackWithAnotherStateIsRefusedAndTheRightOneStillSignsIn)
{
    const auto server = startOnFreePorts();
    auto wait = capturing(server->awaitCode(10s));
    // Any page can send this one; it is answered and changes nothing.
    const QByteArray refused = exchangeRaw(server->port(), get("/auth/callback?code=forged&state=stale"));
    EXPECT_TRUE(refused.startsWith("HTTP/1.1 400 Bad Request\r\n"));
    EXPECT_TRUE(refused.contains("Sign-in couldn't be verified"));
    EXPECT_FALSE(server->isStopped());
    EXPECT_TRUE(exchangeRaw(server->port(), get("/auth/callback?code=real&state=" + kState)).startsWith("HTTP/1.1 200 OK"));
    EXPECT_EQ(QCoro::waitFor(std::move(wait)).value, "real");

    // With no right callback the wait ends at its time limit, not at the forged one.
    const auto other = startOnFreePorts();
    auto timed = capturing(other->awaitCode(1500ms));
    EXPECT_TRUE(exchangeRaw(other->port(), get("/auth/callback?code=forged&state=stale")).startsWith("HTTP/1.1 400"));
    EXPECT_EQ(QCoro::waitFor(std::move(timed)).errorAs<ServerError>(), ServerError(ServerError::Kind::timedOut));
}

TEST(LoopbackCallbackServer, ASlowClientHoldsUpNoOtherAndIsCutOffAfterItsDeadline)
{
    const auto server = startOnFreePorts();
    const quint16 port = server->port();
    auto wait = capturing(server->awaitCode(30s));

    // A client that sends a byte every 300 ms; the server would be held for ten seconds if it
    // waited for it.
    std::thread slow([port] {
        const int fd = connectLoopback(port);
        ASSERT_GE(fd, 0);
        const QByteArray request = get("/auth/callback?code=slow&state=" + kState);
        for (qsizetype i = 0; i < request.size() && i < 33; ++i) {
            if (::send(fd, request.constData() + i, 1, MSG_NOSIGNAL) != 1)
                break;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 300) > 0)
                break; // answered or hung up
        }
        ::close(fd);
    });
    // The good client is answered meanwhile.
    QTest::qWait(100);
    const QByteArray answer = exchangeRaw(port, get("/auth/callback?code=good&state=" + kState));
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK")) << answer.constData();
    EXPECT_EQ(QCoro::waitFor(std::move(wait)).value, "good");
    slow.join();

    // Alone, the slow client is answered (as the partial request it is) at its deadline, not
    // held for as long as its bytes keep coming (about 15 s here).
    const auto alone = startOnFreePorts();
    std::atomic<bool> cutOff{false};
    std::thread lone([port = alone->port(), &cutOff] {
        const int fd = connectLoopback(port);
        ASSERT_GE(fd, 0);
        const QByteArray request = get("/auth/callback?code=slow&state=" + kState);
        for (qsizetype i = 0; i < request.size() - 1; ++i) {
            if (::send(fd, request.constData() + i, 1, MSG_NOSIGNAL) != 1)
                break;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 300) > 0) {
                cutOff = true;
                break;
            }
        }
        ::close(fd);
    });
    lone.join();
    EXPECT_TRUE(cutOff);
}

TEST(LoopbackCallbackServer, KeepsACallbackThatCameBeforeTheWait)
{
    const auto server = startOnFreePorts();
    EXPECT_TRUE(exchangeRaw(server->port(), get("/auth/callback?code=early&state=" + kState)).startsWith("HTTP/1.1 200 OK"));
    EXPECT_EQ(awaitTask(server->awaitCode(10s)).value, "early");
}

TEST(LoopbackCallbackServer, TimesOutOrIsCancelledAndFreesItsPort)
{
    const auto server = startOnFreePorts();
    const quint16 port = server->port();
    EXPECT_EQ(awaitTask(server->awaitCode(50ms)).errorAs<ServerError>(), ServerError(ServerError::Kind::timedOut));
    EXPECT_FALSE(portIsFree(port));

    // Cancelled mid-wait: the wait ends with `cancelled` and the port is free at once.
    auto cancellation = std::make_shared<HTTPCancellation>();
    auto wait = capturing(server->awaitCode(10s, cancellation));
    cancellation->cancel();
    EXPECT_TRUE(portIsFree(port));
    EXPECT_EQ(QCoro::waitFor(std::move(wait)).errorAs<ServerError>(), ServerError(ServerError::Kind::cancelled));
    server->stop();
    EXPECT_TRUE(server->isStopped());
}

TEST(LoopbackCallbackServer, AForgottenServerStopsItself)
{
    auto server = startOnFreePorts();
    const quint16 port = server->port();
    EXPECT_TRUE(server->hasIPv6());
    server.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return portIsFree(port); }, 2000));
}
