#include "Profile.h"

#include "JsonSupport.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'750'000'000, Qt::UTC);

QString cliDocument(const char* expiresAt)
{
    return QStringLiteral(R"({"claudeAiOauth":{"accessToken":"at","expiresAt":%1}})").arg(QString::fromLatin1(expiresAt));
}

nlohmann::json encode(const Profile& p)
{
    nlohmann::json j = p;
    return j;
}

Profile decode(const nlohmann::json& j) { return j.get<Profile>(); }

} // namespace

TEST(Profile, CredentialPredicates)
{
    struct Row {
        const char* what;
        std::function<void(Profile&)> setup;
        bool claudeAI, apiConsole, chatGPT, any, validCli, usage;
    };
    const Row rows[] = {
        {"empty key with organisation", [](Profile& p) { p.claudeSessionKey = QString(); p.organizationId = QStringLiteral("org"); },
         true, false, false, true, false, true},
        {"key without organisation", [](Profile& p) { p.claudeSessionKey = QStringLiteral("k"); }, false, false, false, false, false, false},
        {"console key without organisation", [](Profile& p) { p.apiSessionKey = QStringLiteral("k"); }, false, false, false, false, false, false},
        {"console complete", [](Profile& p) { p.apiSessionKey = QStringLiteral("k"); p.apiOrganizationId = QStringLiteral("o"); },
         false, true, false, true, false, true},
        {"expired cli only", [](Profile& p) { p.cliCredentialsJSON = cliDocument("1700000000000"); }, false, false, false, true, false, false},
        {"valid cli only", [](Profile& p) { p.cliCredentialsJSON = cliDocument("1800000000"); }, false, false, false, true, true, true},
        {"unparsable cli counts as valid", [](Profile& p) { p.cliCredentialsJSON = QStringLiteral("not json"); }, false, false, false, true, true, true},
        {"cli without expiresAt", [](Profile& p) { p.cliCredentialsJSON = QStringLiteral(R"({"claudeAiOauth":{}})"); }, false, false, false, true, true, true},
        {"chatgpt only", [](Profile& p) { p.openAITokenSetJSON = QStringLiteral("{}"); }, false, false, true, true, false, false},
    };
    for (const auto& r : rows) {
        Profile p(QStringLiteral("p"), kNow);
        r.setup(p);
        EXPECT_EQ(p.hasClaudeAI(), r.claudeAI) << r.what;
        EXPECT_EQ(p.hasAPIConsole(), r.apiConsole) << r.what;
        EXPECT_EQ(p.hasChatGPT(), r.chatGPT) << r.what;
        EXPECT_EQ(p.hasAnyCredentials(), r.any) << r.what;
        EXPECT_EQ(p.hasValidCLIOAuth(kNow), r.validCli) << r.what;
        EXPECT_EQ(p.hasUsageCredentials(kNow), r.usage) << r.what;
    }
}

TEST(Profile, CliExpiryReadsMillisecondsAboveTenToTheTwelve)
{
    const QDateTime nov2023 = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    for (const char* v : {"1700000000000", "1700000000"}) {
        EXPECT_FALSE(isCliTokenExpired(cliDocument(v), nov2023.addSecs(-1))) << v;
        EXPECT_TRUE(isCliTokenExpired(cliDocument(v), nov2023.addSecs(1))) << v;
    }
    // exactly 10^12 is seconds: tens of thousands of years ahead
    EXPECT_FALSE(isCliTokenExpired(cliDocument("1000000000000"), kNow));
    EXPECT_FALSE(isCliTokenExpired(QStringLiteral(R"({"claudeAiOauth":{"expiresAt":"1"}})"), kNow));
    EXPECT_FALSE(isCliTokenExpired(QStringLiteral(R"([1,2])"), kNow));
}

TEST(Profile, NewProfileEncodesExactlyTheElevenRequiredKeysAndRoundTrips)
{
    Profile p(QStringLiteral("Quiet Otter"));
    const auto j = encode(p);
    std::set<std::string> keys;
    for (const auto& [k, v] : j.items())
        keys.insert(k);
    EXPECT_EQ(keys, (std::set<std::string>{"id", "name", "hasCliAccount", "iconConfig", "refreshInterval", "autoStartSessionEnabled",
                                           "checkOverageLimitEnabled", "notificationSettings", "isSelectedForDisplay", "createdAt",
                                           "lastUsedAt"}));
    EXPECT_EQ(j["id"].get<std::string>(), Json::uuidText(p.id).toStdString());
    EXPECT_EQ(decode(j), p);
}

TEST(Profile, FullProfileRoundTrips)
{
    Profile p(QStringLiteral("Everything"), kNow);
    p.claudeSessionKey = QStringLiteral("sk");
    p.organizationId = QStringLiteral("org");
    p.apiSessionKeyExpiry = kNow.addMSecs(1234);
    p.chatGPTEmail = QStringLiteral("a@b.c");
    p.hasCliAccount = true;
    p.cliAccountSyncedAt = kNow.addDays(-1);
    p.claudeUsage = ClaudeUsage::empty(kNow, QTimeZone::utc());
    p.refreshInterval = 45.5;
    p.userName = QStringLiteral("ana");
    p.identityValues = IdentitySchemaValues{QStringLiteral("eng"), {{QStringLiteral("team"), QStringLiteral("ml")}},
                                            {{QStringLiteral("langs"), {QStringLiteral("c"), QStringLiteral("go")}}},
                                            {{QStringLiteral("oncall"), true}}};
    p.staticContext = QMap<QString, QString>{{QStringLiteral("team"), QStringLiteral("ml")}};
    EXPECT_EQ(decode(encode(p)), p);
}

TEST(Profile, DecodingIsStrictAboutRequiredKeysAndTypes)
{
    const auto base = encode(Profile(QStringLiteral("x"), kNow));
    struct Row {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        bool decodes;
    };
    const Row rows[] = {
        {"extra key", [](nlohmann::json& j) { j["somethingElse"] = 1; }, true},
        {"null usage", [](nlohmann::json& j) { j["claudeUsage"] = nullptr; }, true},
        {"lower-case id", [](nlohmann::json& j) { j["id"] = QString::fromStdString(j["id"].get<std::string>()).toLower().toStdString(); }, true},
        {"usage as string", [](nlohmann::json& j) { j["claudeUsage"] = "x"; }, false},
        {"no hasCliAccount", [](nlohmann::json& j) { j.erase("hasCliAccount"); }, false},
        {"no iconConfig", [](nlohmann::json& j) { j.erase("iconConfig"); }, false},
        {"no lastUsedAt", [](nlohmann::json& j) { j.erase("lastUsedAt"); }, false},
        {"flag as string", [](nlohmann::json& j) { j["isSelectedForDisplay"] = "true"; }, false},
        {"interval as bool", [](nlohmann::json& j) { j["refreshInterval"] = true; }, false},
        {"id not a UUID", [](nlohmann::json& j) { j["id"] = "not-a-uuid"; }, false},
        {"context value not text", [](nlohmann::json& j) { j["staticContext"] = {{"a", 1}}; }, false},
        {"identity answers without toggles", [](nlohmann::json& j) { j["identityValues"] = {{"fields", nlohmann::json::object()}, {"multiFields", nlohmann::json::object()}}; }, false},
    };
    for (const auto& r : rows) {
        auto j = base;
        r.change(j);
        if (r.decodes) {
            Profile p;
            EXPECT_NO_THROW(p = decode(j)) << r.what;
            EXPECT_EQ(Json::uuidText(p.id).toStdString(), base["id"].get<std::string>()) << r.what;
        } else {
            EXPECT_THROW(decode(j), nlohmann::json::exception) << r.what;
        }
    }
}

TEST(Profile, EqualityCoversCachedUsageAndDates)
{
    Profile a(QStringLiteral("a"), kNow);
    Profile b = a;
    EXPECT_EQ(a, b);
    b.lastUsedAt = kNow.addSecs(1);
    EXPECT_NE(a, b);
    b = a;
    b.claudeUsage = ClaudeUsage::empty(kNow, QTimeZone::utc());
    EXPECT_NE(a, b);
}

TEST(Profile, FlatIdentityAttributesPrecedence)
{
    Profile plain(QStringLiteral("p"), kNow);
    plain.department = QStringLiteral("Sales");
    plain.userName = QString();
    EXPECT_EQ(plain.flatIdentityAttributes(), (QMap<QString, QString>{{QStringLiteral("department"), QStringLiteral("Sales")}}));

    Profile answered = plain;
    answered.userName = QStringLiteral("ana");
    answered.identityValues = IdentitySchemaValues{QStringLiteral("Eng"),
                                                   {{QStringLiteral("department"), QStringLiteral("Platform")},
                                                    {QStringLiteral("team"), QString()},
                                                    {QStringLiteral("cost_center"), QStringLiteral("42")}},
                                                   {},
                                                   {}};
    EXPECT_EQ(answered.flatIdentityAttributes(), (QMap<QString, QString>{{QStringLiteral("department"), QStringLiteral("Platform")},
                                                                         {QStringLiteral("cost_center"), QStringLiteral("42")},
                                                                         {QStringLiteral("user_name"), QStringLiteral("ana")}}));

    answered.identityValues->fields.insert(QStringLiteral("user_name"), QStringLiteral("from-answers"));
    EXPECT_EQ(answered.flatIdentityAttributes().value(QStringLiteral("user_name")), QStringLiteral("from-answers"));
    EXPECT_TRUE(Profile(QStringLiteral("none"), kNow).flatIdentityAttributes().isEmpty());
}
