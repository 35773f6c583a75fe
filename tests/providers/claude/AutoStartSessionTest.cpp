// Auto-start of idle five-hour sessions against the fake server, with a manual clock.

#include "AutoStartSessionService.h"
#include "SleepWakeMonitor.h"

#include "ClaudeTestSupport.h"

#include <QCoroTimer>
#include <QDBusConnection>

namespace {

const QByteArray kIdle = R"({"five_hour":{"utilization":0,"resets_at":null},"seven_day":{"utilization":"12%"}})";

QByteArray completionStream(std::optional<qint64> reset)
{
    QByteArray s = "event: completion\ndata: {\"type\":\"completion\",\"completion\":\"Hi\"}\n\n";
    if (reset)
        s += "data: {\"type\":\"message_limit\",\"messageLimit\":{\"type\":\"within_limit\",\"windows\":{\"5h\":{\"status\":\"within_limit\",\"resets_at\":"
            + QByteArray::number(*reset) + "}}}}\n\n";
    return s + "data: {\"type\":\"message_stop\"}\n\n";
}

struct AutoStartFixture {
    FakeHTTPServer server;
    ProfileManagerFixture profiles;
    HTTPTransport transport;
    ManualClock clock{QDateTime(QDate(2025, 3, 10), QTime(8, 0), QTimeZone::utc())};
    SleepWakeMonitor sleepWake{QDBusConnection(QStringLiteral("no-such-bus"))};
    LogTapCapture<ClaudeLog> log;
    std::unique_ptr<AutoStartSessionService> service;
    QByteArray orgPath = "/api/organizations/" + kOrg.toUtf8();

    AutoStartFixture()
    {
        AutoStartSessionService::Collaborators c;
        c.profileManager = profiles.manager.get();
        c.transport = &transport;
        c.sleepWake = &sleepWake;
        c.baseURL = server.baseURL() + QStringLiteral("/api");
        c.clock = &clock;
        c.timeZone = [] { return QTimeZone::utc(); };
        c.usageTimeout = c.startTimeout = 5s;
        service = std::make_unique<AutoStartSessionService>(c);
        server.route("GET", orgPath + "/usage", FakeReply::json(200, kIdle));
        server.route("POST", orgPath + "/chat_conversations", [](const RecordedRequest&) {
            return FakeReply::json(201, R"({"uuid":"conv-from-server","name":""})");
        });
        server.route("POST", orgPath + "/chat_conversations/conv-from-server/completion",
                     FakeReply::text(200, completionStream(std::nullopt)).header("Content-Type", "text/event-stream"));
        server.route("DELETE", orgPath + "/chat_conversations/conv-from-server", FakeReply::text(204, {}));
    }

    Profile add(const QString& name, bool enabled = true, bool withOrganization = true)
    {
        Profile p(name, clock.now());
        p.claudeSessionKey = kWebKey;
        if (withOrganization)
            p.organizationId = kOrg;
        p.autoStartSessionEnabled = enabled;
        QList<Profile> list = profiles.manager->profiles();
        list.append(p);
        profiles.seed(list, list.first().id);
        profiles.manager->loadProfiles();
        log.clear();
        return p;
    }

    void check(const QString& source = QStringLiteral("timer")) { awaitTask(service->performCheckIfNeeded(source)); }
    int conversationsCreated() const { return int(server.requests("POST", orgPath + "/chat_conversations").size()); }
    QStringList lines(LogTapLine::Kind kind) const
    {
        QStringList out;
        for (const auto& l : log.lines())
            if (l.kind == kind)
                out << l.message;
        return out;
    }
};

} // namespace

TEST(AutoStartSession, AnIdleWindowStartsOneSessionAndDeletesItsConversation)
{
    AutoStartFixture f;
    const Profile p = f.add(QStringLiteral("Work"));
    f.check(QStringLiteral("startup"));

    const auto created = f.server.requests("POST", f.orgPath + "/chat_conversations");
    ASSERT_EQ(created.size(), 1);
    const auto createBody = nlohmann::json::parse(created[0].body.toStdString());
    EXPECT_EQ(createBody.size(), 2u);
    EXPECT_EQ(createBody["name"], "");
    const QString sentId = QString::fromStdString(createBody["uuid"].get<std::string>());
    EXPECT_EQ(sentId, sentId.toLower());
    EXPECT_FALSE(QUuid::fromString(sentId).isNull());
    EXPECT_EQ(created[0].header("Cookie"), "sessionKey=" + kWebKey.toUtf8());
    EXPECT_EQ(created[0].header("Content-Type"), QByteArray("application/json"));
    const auto completion = f.server.requests("POST", f.orgPath + "/chat_conversations/conv-from-server/completion");
    ASSERT_EQ(completion.size(), 1);
    EXPECT_EQ(nlohmann::json::parse(completion[0].body.toStdString()),
              nlohmann::json::parse(R"({"prompt":"Hi","model":"claude-haiku-4-5-20251001","timezone":"UTC"})"));
    const auto deleted = f.server.requests("DELETE", f.orgPath + "/chat_conversations/conv-from-server");
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_TRUE(deleted[0].body.isEmpty());
    EXPECT_FALSE(deleted[0].header("Content-Type"));

    // The fetched usage was kept in the profile: 0 % with a reset five hours ahead.
    const auto stored = f.profiles.manager->loadClaudeUsage(p.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->sessionResetTime, f.clock.now().addSecs(18000));
    EXPECT_EQ(stored->weeklyPercentage, 12);
    EXPECT_EQ(f.lines(LogTapLine::Kind::Info),
              (QStringList{"Checking 1 profile(s) with auto-start enabled", "Session at 0% for profile 'Work' - triggering auto-start",
                           "Successfully auto-started session for profile 'Work'"}));

    // A wake 5 s after the check began is throttled.
    f.clock.advance(5s);
    f.log.clear();
    f.check(QStringLiteral("wake"));
    EXPECT_EQ(f.lines(LogTapLine::Kind::Debug), QStringList{"Skipping check from wake - checked 5s ago"});
    EXPECT_EQ(f.conversationsCreated(), 1);
}

TEST(AutoStartSession, StartSequenceOutcomes)
{
    struct Case {
        const char* name;
        QList<QPair<QPair<QByteArray, QByteArray>, FakeReply>> routes;
        bool deleted;
        QString outcome;
    };
    const QByteArray conv = "/chat_conversations/conv-from-server";
    const QList<Case> cases = {
        {"completion 201 is refused", {{{"POST", conv + "/completion"}, FakeReply::text(201, completionStream(7200))}}, false,
         QStringLiteral("Failed to auto-start session for profile 'Work': Failed to send initialization message")},
        {"failing delete is ignored", {{{"DELETE", conv}, FakeReply::json(500, "{}")}}, true,
         QStringLiteral("Successfully auto-started session for profile 'Work'")},
        {"create refused", {{{"POST", "/chat_conversations"}, FakeReply::json(403, "{}")}}, false,
         QStringLiteral("Failed to auto-start session for profile 'Work': Failed to create conversation")},
        {"create answer without a uuid", {{{"POST", "/chat_conversations"}, FakeReply::json(200, R"({"uuid":7})")}}, false,
         QStringLiteral("Failed to auto-start session for profile 'Work': Failed to parse conversation")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoStartFixture f;
        for (const auto& [route, reply] : c.routes)
            f.server.route(route.first, f.orgPath + route.second, reply);
        f.add(QStringLiteral("Work"));
        f.check();
        EXPECT_TRUE(f.log.contains(c.outcome));
        EXPECT_EQ(f.server.requests("DELETE", f.orgPath + conv).size(), c.deleted ? 1 : 0);
        EXPECT_TRUE(f.service->lastCapturedResetTime().isEmpty());
    }
}

TEST(AutoStartSession, CapturedResetTimeHoldsOffRepeatStartsUntilItPasses)
{
    AutoStartFixture f;
    const qint64 reset = f.clock.now().toSecsSinceEpoch() + 7209;
    f.server.route("POST", f.orgPath + "/chat_conversations/conv-from-server/completion", FakeReply::text(200, completionStream(reset)));
    const Profile p = f.add(QStringLiteral("Work"));
    f.check();
    EXPECT_EQ(f.service->lastCapturedResetTime().value(p.id), QDateTime::fromSecsSinceEpoch(reset, QTimeZone::utc()));
    EXPECT_TRUE(f.log.contains(QStringLiteral("Captured session reset time for 'Work': 2025-03-10T10:00:09Z")));

    f.clock.advance(10s); // 7199 s left
    f.log.clear();
    f.check();
    EXPECT_TRUE(f.log.contains(QStringLiteral("Profile 'Work': skipping auto-start - 119m until session reset")));
    EXPECT_EQ(f.conversationsCreated(), 1);

    f.clock.advance(7200s);
    f.check();
    EXPECT_EQ(f.conversationsCreated(), 2);

    // An active window clears the captured time and starts nothing.
    const QString future = Json::formatIso8601(f.clock.now().addSecs(600), true);
    f.server.route("GET", f.orgPath + "/usage",
                   FakeReply::json(200, QStringLiteral(R"({"five_hour":{"utilization":"37.5","resets_at":"%1"}})").arg(future).toUtf8()));
    f.clock.advance(20s);
    f.log.clear();
    f.check();
    EXPECT_TRUE(f.log.contains(QStringLiteral("Profile 'Work': session at 37.5% (active)")));
    EXPECT_FALSE(f.service->lastCapturedResetTime().contains(p.id));
    EXPECT_EQ(f.conversationsCreated(), 2);

    // The same share with a reset already past is idle.
    const QString past = Json::formatIso8601(f.clock.now().addSecs(-1), true);
    f.server.route("GET", f.orgPath + "/usage",
                   FakeReply::json(200, QStringLiteral(R"({"five_hour":{"utilization":37.5,"resets_at":"%1"}})").arg(past).toUtf8()));
    f.clock.advance(20s);
    f.check();
    EXPECT_EQ(f.conversationsCreated(), 3);
}

TEST(AutoStartSession, ProfilesWithoutCredentialsOrUsageAreSkipped)
{
    AutoStartFixture none;
    none.add(QStringLiteral("Off"), false);
    none.check(QStringLiteral("startup"));
    EXPECT_EQ(none.log.messages(), (QStringList{"AutoStartSessionService: Checking all profiles for auto-start (source: startup)",
                                                "No profiles with auto-start enabled"}));

    AutoStartFixture f;
    f.server.route("GET", f.orgPath + "/usage", FakeReply::json(401, "{}"));
    f.add(QStringLiteral("NoOrg"), true, false);
    const Profile refused = f.add(QStringLiteral("Refused"));
    f.check();
    EXPECT_TRUE(f.log.contains(QStringLiteral("Skipping profile 'NoOrg' - no Claude.ai credentials")));
    EXPECT_EQ(f.lines(LogTapLine::Kind::Error), QStringList{"Failed to check profile 'Refused': API returned status 401"});
    EXPECT_EQ(f.server.requests("GET", f.orgPath + "/usage").size(), 1);
    EXPECT_EQ(f.conversationsCreated(), 0);
    EXPECT_FALSE(f.profiles.manager->loadClaudeUsage(refused.id));
}

TEST(AutoStartSession, OneCheckAtATime)
{
    AutoStartFixture f;
    FakeReply slow = FakeReply::json(200, kIdle);
    slow.delay = 400ms;
    f.server.route("GET", f.orgPath + "/usage", slow);
    f.add(QStringLiteral("Work"));
    auto first = asDone(f.service->performCheckIfNeeded(QStringLiteral("timer")));
    // 20 s later, with the first check still waiting on the network.
    f.clock.advance(20s);
    f.check(QStringLiteral("wake"));
    EXPECT_TRUE(f.log.contains(QStringLiteral("Skipping check from wake - checked 20s ago")));
    QCoro::waitFor(first);
    EXPECT_EQ(f.conversationsCreated(), 1);
    f.clock.advance(20s);
    f.check(QStringLiteral("timer"));
    EXPECT_EQ(f.conversationsCreated(), 2);
}

TEST(AutoStartSession, StartTwiceStopAndWake)
{
    AutoStartFixture f;
    f.add(QStringLiteral("Work"), false);
    f.service->start();
    f.service->start();
    EXPECT_EQ(f.service->findChildren<QTimer*>().size(), 1);
    EXPECT_EQ(f.log.count(QStringLiteral("AutoStartSessionService started (5-minute cycle + wake detection)")), 1);
    EXPECT_FALSE(f.log.anyContains(QStringLiteral("Checking all profiles"))); // queued, not run inline
    auto runLoopUntil = [](const std::function<bool()>& done) {
        QCoro::waitFor([&]() -> QCoro::Task<void> {
            for (int i = 0; i < 200 && !done(); ++i)
                co_await QCoro::sleepFor(10ms);
        }());
    };
    runLoopUntil([&] { return f.log.contains(QStringLiteral("No profiles with auto-start enabled")); });
    EXPECT_TRUE(f.log.contains(QStringLiteral("AutoStartSessionService: Checking all profiles for auto-start (source: startup)")));

    f.clock.advance(60s);
    Q_EMIT f.sleepWake.willSleep();
    Q_EMIT f.sleepWake.didWake();
    runLoopUntil([&] { return f.log.anyContains(QStringLiteral("(source: wake)")); });
    EXPECT_EQ(f.log.count(QStringLiteral("Mac woke from sleep - checking for session resets")), 1);
    EXPECT_TRUE(f.log.contains(QStringLiteral("Mac going to sleep")));

    f.service->stop();
    EXPECT_FALSE(f.service->isStarted());
    EXPECT_TRUE(f.service->findChildren<QTimer*>().isEmpty());
    f.clock.advance(60s);
    Q_EMIT f.sleepWake.didWake();
    EXPECT_EQ(f.log.count(QStringLiteral("Mac woke from sleep - checking for session resets")), 1);
}

TEST(AutoStartSession, ResetTimeFromTheLastUsableDataLine)
{
    const QByteArray withLimit = R"(data: {"messageLimit":{"windows":{"5h":{"resets_at":1741600800.5}}}})";
    struct Case {
        QByteArray reply;
        std::optional<qint64> msecs;
    };
    const QList<Case> cases = {
        {withLimit + "\ndata: {\"type\":\"message_stop\"}\n", 1741600800500},
        {withLimit + "\n" + R"(data: {"messageLimit":{"windows":{"5h":{"resets_at":1741604400}}}})" + "\n", 1741604400000},
        {withLimit + "\n" + R"(data: {"messageLimit":{"windows":{"5h":{"resets_at":"soon"}}}})", 1741600800500},
        {withLimit + "\n" + R"(data:{"messageLimit":{"windows":{"5h":{"resets_at":1}}}})", 1741600800500},
        {"data: [1]\ndata: not json\nevent: x\n", std::nullopt},
        {withLimit + "\xff", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto reset = AutoStartSessionService::parseCompletionResponseForResetTime(c.reply);
        EXPECT_EQ(reset ? std::optional<qint64>(reset->toMSecsSinceEpoch()) : std::nullopt, c.msecs) << c.reply.toStdString();
    }
}
