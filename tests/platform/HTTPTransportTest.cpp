#include "HTTPTransport.h"

#include "coro/AwaitTask.h"
#include "http/FakeHTTPServer.h"
#include "support/FreedMemory.h"

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QTcpServer>
#include <QTcpSocket>

using namespace std::chrono_literals;

namespace {

HTTPRequest request(const FakeHTTPServer& server, const QByteArray& method, const QString& pathAndQuery)
{
    HTTPRequest r;
    r.method = method;
    r.url = QUrl(server.baseURL() + pathAndQuery);
    r.timeout = 5s;
    return r;
}

// Sends with a transport that nothing but this request holds, as the monitor's clients do:
// the transport, its network manager and the reply end with the request.
QCoro::Task<HTTPResponse> sendWithOwnTransport(HTTPRequest request)
{
    const auto transport = std::make_shared<HTTPTransport>(HTTPTransport::ProxyUse::none);
    co_return co_await transport->send(std::move(request));
}

// The bytes as a gzip stream: the deflate data of qCompress's zlib stream in a gzip frame.
QByteArray gzip(const QByteArray& data)
{
    const QByteArray zlib = qCompress(data, 9); // length (4), header (2), deflate data, Adler-32 (4)
    quint32 crc = 0xffffffff;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
    }
    QByteArray out("\x1f\x8b\x08\0\0\0\0\0\x02\xff", 10);
    out += zlib.mid(6, zlib.size() - 10);
    for (const quint32 word : {~crc, quint32(data.size())})
        for (int shift = 0; shift < 32; shift += 8)
            out += char(word >> shift);
    return out;
}

} // namespace

TEST(HTTPTransport, SendsTheRequestAndReturnsAnyStatusAsAnAnswer)
{
    FakeHTTPServer server;
    server.route("POST", "/v1/messages", FakeReply::json(201, R"({"ok":true})").header("X-Limit", "0.5"));
    server.route("GET", "/missing", FakeReply::text(404, QByteArray("\xff\xfe", 2)));
    HTTPTransport transport;

    HTTPRequest post = request(server, "POST", "/v1/messages?a=1&b=2");
    post.setHeader("Authorization", "Bearer t");
    post.setHeader("Content-Type", "application/json");
    post.body = R"({"max_tokens":1})";
    const auto answer = awaitTask(transport.send(post));
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(answer.value->statusCode, 201);
    EXPECT_EQ(answer.value->body, R"({"ok":true})");
    EXPECT_EQ(answer.value->header("x-limit"), QByteArray("0.5"));

    const auto missing = awaitTask(transport.send(request(server, "GET", "/missing")));
    ASSERT_TRUE(missing.ok());
    EXPECT_EQ(missing.value->statusCode, 404);
    EXPECT_EQ(missing.value->body, QByteArray("\xff\xfe", 2));

    // Qt files some statuses under protocol, proxy or content errors; each is still an answer,
    // compressed or not.
    for (int status : {400, 407, 416, 418, 429, 501}) {
        for (const bool compressed : {false, true}) {
            server.route("GET", "/status",
                         compressed ? FakeReply::text(status, gzip("body")).header("Content-Encoding", "gzip")
                                    : FakeReply::text(status, "body"));
            const auto odd = awaitTask(transport.send(request(server, "GET", "/status")));
            ASSERT_TRUE(odd.ok()) << status << (compressed ? " compressed" : "");
            EXPECT_EQ(odd.value->statusCode, status);
            EXPECT_EQ(odd.value->body, "body");
        }
    }
    server.route("GET", "/packed", FakeReply::json(200, gzip(R"({"ok":true})")).header("Content-Encoding", "gzip"));
    const auto packed = awaitTask(transport.send(request(server, "GET", "/packed")));
    ASSERT_TRUE(packed.ok());
    EXPECT_EQ(packed.value->body, R"({"ok":true})");

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 15);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].target, "/v1/messages?a=1&b=2");
    EXPECT_EQ(seen[0].query, "a=1&b=2");
    EXPECT_EQ(seen[0].header("authorization"), QByteArray("Bearer t"));
    EXPECT_EQ(seen[0].body, R"({"max_tokens":1})");
}

TEST(HTTPTransport, NeverKeepsOrSendsOnAServersCookie)
{
    FakeHTTPServer server;
    server.route("GET", "/login", FakeReply::text(200, "hi").header("Set-Cookie", "tracker=abc; Path=/"));
    server.route("GET", "/next", FakeReply::text(200, "ok"));
    HTTPTransport transport;
    ASSERT_TRUE(awaitTask(transport.send(request(server, "GET", "/login"))).ok());
    HTTPRequest next = request(server, "GET", "/next");
    next.setHeader("Cookie", "sessionKey=mine");
    ASSERT_TRUE(awaitTask(transport.send(next)).ok());
    ASSERT_TRUE(awaitTask(transport.send(request(server, "GET", "/next"))).ok());

    const auto seen = server.requests("GET", "/next");
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].header("Cookie"), QByteArray("sessionKey=mine"));
    EXPECT_FALSE(seen[1].header("Cookie").has_value());
}

TEST(HTTPTransport, FollowsRedirectsWithinTheOriginOnly)
{
    FakeHTTPServer server, elsewhere;
    server.route("POST", "/moved", FakeReply::text(302, {}).header("Location", "/here?x=1"));
    server.route("GET", "/here", FakeReply::text(200, "arrived"));
    server.route("GET", "/away", FakeReply::text(307, "go").header("Location", (elsewhere.baseURL() + "/steal").toUtf8()));
    elsewhere.route("GET", "/steal", FakeReply::text(200, "stolen"));
    HTTPTransport transport;

    HTTPRequest post = request(server, "POST", "/moved");
    post.setHeader("Content-Type", "application/json");
    post.body = "{}";
    const auto moved = awaitTask(transport.send(post));
    ASSERT_TRUE(moved.ok());
    EXPECT_EQ(moved.value->statusCode, 200);
    EXPECT_EQ(moved.value->body, "arrived");
    const auto here = server.requests("GET", "/here");
    ASSERT_EQ(here.size(), 1);
    EXPECT_EQ(here[0].query, "x=1");
    EXPECT_TRUE(here[0].body.isEmpty());

    HTTPRequest away = request(server, "GET", "/away");
    away.setHeader("Cookie", "sessionKey=secret");
    const auto refused = awaitTask(transport.send(away));
    ASSERT_TRUE(refused.ok());
    EXPECT_EQ(refused.value->statusCode, 307);
    EXPECT_EQ(refused.value->body, "go");
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST(HTTPTransport, TimesOutAndHangsUp)
{
    FakeHTTPServer server;
    FakeReply silent;
    silent.noAnswer = true;
    server.route("GET", "/slow", silent);
    HTTPTransport transport;
    HTTPRequest r = request(server, "GET", "/slow");
    r.timeout = 150ms;
    const auto outcome = awaitTask(transport.send(r));
    const auto error = outcome.errorAs<HTTPTransportError>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), HTTPTransportError::Kind::timedOut);
    EXPECT_EQ(error->errorDescription(), "The request timed out.");
    EXPECT_TRUE(server.waitUntil([](const auto& seen) { return seen.size() == 1 && seen[0].clientHungUp; }));
}

// The limit covers the whole request: a chain of slow same-origin redirects, each well within
// it, runs out of it together; a chain that ends within it still answers.
TEST(HTTPTransport, TheTimeLimitCoversEveryRedirect)
{
    FakeHTTPServer server;
    auto chain = [&server](const QByteArray& name, int hops, std::chrono::milliseconds delay) {
        for (int i = 0; i < hops; ++i) {
            FakeReply hop = FakeReply::text(302, {}).header("Location", "/" + name + "/" + QByteArray::number(i + 1));
            hop.delay = delay;
            server.route("GET", "/" + name + "/" + QByteArray::number(i), hop);
        }
        server.route("GET", "/" + name + "/" + QByteArray::number(hops), FakeReply::text(200, "arrived"));
    };
    chain("slow", 10, 400ms);
    chain("quick", 3, 20ms);
    HTTPTransport transport;

    HTTPRequest slow = request(server, "GET", "/slow/0");
    slow.timeout = 1000ms;
    const auto outcome = awaitTask(transport.send(slow));
    const auto error = outcome.errorAs<HTTPTransportError>();
    ASSERT_TRUE(error) << (outcome.ok() ? outcome.value->statusCode : 0);
    EXPECT_EQ(error->kind(), HTTPTransportError::Kind::timedOut);
    // Each hop takes 400 ms, so the limit ends the request before a fourth is sent; with a limit
    // of its own per hop, it would follow all ten.
    EXPECT_LE(server.requests().size(), 3);

    HTTPRequest quick = request(server, "GET", "/quick/0");
    quick.timeout = 2000ms;
    const auto answer = awaitTask(transport.send(quick));
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(answer.value->statusCode, 200);
    EXPECT_EQ(answer.value->body, "arrived");
}

TEST(HTTPTransport, OneCancellationAbortsEveryPendingRequestAndRefusesLaterOnes)
{
    FakeHTTPServer server;
    FakeReply silent;
    silent.noAnswer = true;
    server.route("GET", "/a", silent);
    server.route("GET", "/b", silent);
    HTTPTransport transport;
    auto cancellation = std::make_shared<HTTPCancellation>();
    HTTPRequest a = request(server, "GET", "/a"), b = request(server, "GET", "/b");
    a.cancellation = b.cancellation = cancellation;
    auto first = capturing(transport.send(a));
    auto second = capturing(transport.send(b));
    // The requests leave only while the event loop runs; cancel once both have arrived.
    QCoro::waitFor([&]() -> QCoro::Task<void> {
        while (server.requests().size() < 2)
            co_await QCoro::sleepFor(10ms);
    }());
    cancellation->cancel();
    const auto outcomes = {QCoro::waitFor(first), QCoro::waitFor(second)};
    for (const auto& o : outcomes)
        EXPECT_EQ(o.errorAs<HTTPTransportError>()->kind(), HTTPTransportError::Kind::cancelled);
    EXPECT_TRUE(server.waitUntil([](const auto& seen) { return seen[0].clientHungUp && seen[1].clientHungUp; }));

    const auto late = awaitTask(transport.send(a));
    EXPECT_EQ(late.errorAs<HTTPTransportError>()->kind(), HTTPTransportError::Kind::cancelled);
    EXPECT_EQ(server.requests().size(), 2);
}

// However a request ends (its time limit, its cancellation, an answer over its size limit, or
// a whole answer), the end may drop the last owner of the transport: the process lives on.
TEST(HTTPTransport, ARequestMayEndItsTransport)
{
    if (runWithFreedMemoryFilled("HTTPTransport.ARequestMayEndItsTransport"))
        return;
    using Kind = HTTPTransportError::Kind;
    FakeHTTPServer server;
    FakeReply stalled = FakeReply::json(200, R"({"delivered":1})");
    stalled.stallAfterHead = true;
    FakeReply silent;
    silent.noAnswer = true;
    server.route("GET", "/stalled", stalled);
    server.route("GET", "/silent", silent);
    server.route("GET", "/big", FakeReply::text(200, QByteArray(64 << 10, 'x')));
    server.route("GET", "/whole", FakeReply::json(200, "{}"));
    struct Case {
        const char* name;
        const char* path;
        bool cancel = false;
        std::optional<qint64> maxBodyBytes;
        std::optional<Kind> error; // none: the answer
    };
    const Case cases[] = {
        {"headers, then a stall past the time limit", "/stalled", false, {}, Kind::timedOut},
        {"no answer at all within the time limit", "/silent", false, {}, Kind::timedOut},
        {"cancelled while the headers stall", "/stalled", true, {}, Kind::cancelled},
        {"an answer over its size limit", "/big", false, 1024, Kind::failed},
        {"a whole answer", "/whole", false, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = server.requests().size();
        HTTPRequest r = request(server, "GET", QString::fromLatin1(c.path));
        r.timeout = 300ms;
        if (c.maxBodyBytes)
            r.maxBodyBytes = *c.maxBodyBytes;
        if (c.cancel)
            r.cancellation = std::make_shared<HTTPCancellation>();
        auto task = capturing(sendWithOwnTransport(r));
        if (c.cancel) {
            // The request leaves only while the event loop runs; cancel once its headers are back.
            QCoro::waitFor([&]() -> QCoro::Task<void> {
                while (server.requests().size() == before)
                    co_await QCoro::sleepFor(10ms);
                co_await QCoro::sleepFor(50ms);
            }());
            r.cancellation->cancel();
        }
        const auto outcome = QCoro::waitFor(task);
        // The turns after the end, where a manager or reply freed under its own event would be used.
        QCoro::waitFor(QCoro::sleepFor(100ms));
        if (c.error) {
            ASSERT_TRUE(outcome.errorAs<HTTPTransportError>());
            EXPECT_EQ(outcome.errorAs<HTTPTransportError>()->kind(), *c.error);
        } else {
            ASSERT_TRUE(outcome.ok());
            EXPECT_EQ(outcome.value->statusCode, 200);
        }
    }
}

TEST(HTTPTransport, IncompleteAbsentOrUnreadableAnswersFailWithReadableTexts)
{
    FakeHTTPServer server;
    FakeReply cut = FakeReply::json(200, R"({"five_hour":{"utilization":42}})");
    cut.closeAfterBodyBytes = 10;
    server.route("GET", "/cut", cut);
    // Unpacks to more than Qt inflates unchecked (10 MiB) at far more than the ratio it allows
    // (40 to 1), so Qt refuses it.
    const QByteArray bomb = gzip(QByteArray(11 << 20, '\0'));
    server.route("GET", "/bomb", FakeReply::json(200, bomb).header("Content-Encoding", "gzip"));
    server.route("GET", "/refused-bomb", FakeReply::json(429, bomb).header("Content-Encoding", "gzip"));
    // A port that nobody listens on any more.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    struct Case {
        const char* name;
        QString url;
        QString description; // empty: any text
    };
    const Case cases[] = {
        {"a body cut short", server.baseURL() + "/cut", {}},
        {"a body Qt refuses to unpack", server.baseURL() + "/bomb", QStringLiteral("The request failed.")},
        {"an error status whose body Qt refuses to unpack", server.baseURL() + "/refused-bomb", QStringLiteral("The request failed.")},
        {"no server", QStringLiteral("http://127.0.0.1:%1/x").arg(port), QStringLiteral("Could not connect to the server.")},
    };
    HTTPTransport transport;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HTTPRequest r;
        r.url = QUrl(c.url);
        r.timeout = 5s;
        const auto outcome = awaitTask(transport.send(r));
        const auto error = outcome.errorAs<HTTPTransportError>();
        ASSERT_TRUE(error) << "status " << (outcome.ok() ? outcome.value->statusCode : 0) << ", "
                           << (outcome.ok() ? outcome.value->body.size() : 0) << " body bytes";
        EXPECT_EQ(error->kind(), HTTPTransportError::Kind::failed);
        if (c.description.isEmpty())
            EXPECT_FALSE(error->errorDescription().isEmpty());
        else
            EXPECT_EQ(error->errorDescription(), c.description);
    }
}

TEST(HTTPTransport, AnAnswerOverItsSizeLimitFailsAnnouncedOrNot)
{
    FakeHTTPServer server;
    server.route("GET", "/big", FakeReply::text(200, QByteArray(3 << 20, 'x')));
    server.route("GET", "/small", FakeReply::text(200, QByteArray(1000, 'x')));
    HTTPTransport transport;
    HTTPRequest big = request(server, "GET", "/big");
    big.maxBodyBytes = 1 << 20;
    const auto announced = awaitTask(transport.send(big));
    ASSERT_TRUE(announced.errorAs<HTTPTransportError>());
    EXPECT_EQ(announced.errorAs<HTTPTransportError>()->errorDescription(), QStringLiteral("The answer is larger than 1048576 bytes."));
    HTTPRequest small = request(server, "GET", "/small");
    small.maxBodyBytes = 1 << 20;
    const auto fits = awaitTask(transport.send(small));
    ASSERT_TRUE(fits.ok());
    EXPECT_EQ(fits.value->body.size(), 1000);

    // A body with no length announced, read until the server closes: cut off once over.
    QTcpServer raw;
    ASSERT_TRUE(raw.listen(QHostAddress::LocalHost));
    QObject::connect(&raw, &QTcpServer::newConnection, &raw, [&raw] {
        QTcpSocket* socket = raw.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + QByteArray(3 << 20, 'y'));
            socket->disconnectFromHost();
        });
    });
    HTTPRequest unannounced;
    unannounced.url = QUrl(QStringLiteral("http://127.0.0.1:%1/stream").arg(raw.serverPort()));
    unannounced.timeout = 5s;
    unannounced.maxBodyBytes = 1 << 20;
    const auto streamed = awaitTask(transport.send(unannounced));
    ASSERT_TRUE(streamed.errorAs<HTTPTransportError>());
    EXPECT_EQ(streamed.errorAs<HTTPTransportError>()->errorDescription(), QStringLiteral("The answer is larger than 1048576 bytes."));
}

TEST(HTTPTransport, EveryRequestRefusesAnEndlessAnswerAsItArrives)
{
    // Bounded only so that a build without a ceiling fails the test instead of the machine.
    constexpr qint64 bound = qint64(128) << 20;
    FakeHTTPServer server;
    FakeReply endless = FakeReply::json(200, QByteArray(256 << 10, 'z'));
    endless.endlessBodyBytes = bound;
    server.route("GET", "/usage", endless);
    HTTPTransport transport;
    HTTPRequest r = request(server, "GET", "/usage"); // no ceiling of its own
    r.timeout = 10s;
    const auto outcome = awaitTask(transport.send(r));
    const auto error = outcome.errorAs<HTTPTransportError>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), HTTPTransportError::Kind::failed);
    EXPECT_EQ(error->errorDescription(), QStringLiteral("The answer is larger than 4194304 bytes."));
    ASSERT_TRUE(server.waitUntil([](const auto& seen) { return seen.size() == 1 && seen[0].clientHungUp; }));
    EXPECT_LT(server.requests()[0].bodyBytesSent, bound / 4) << "the answer was read far past the ceiling";
}
