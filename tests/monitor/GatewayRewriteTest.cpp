#include "GatewayRewriteContextBridge.h"
#include "GatewayRewriteRule.h"
#include "GatewayRewriteRulesStore.h"

#include "AppPaths.h"
#include "IniPreferenceStore.h"

#include "monitor/MonitorSandbox.h"

#include <QTemporaryDir>

#include "support/FileBytes.h"

#include <gtest/gtest.h>

namespace {

GatewayRewriteRule rule(const QString& from, const QString& to)
{
    GatewayRewriteRule r;
    r.match.host = from;
    r.to.host = to;
    return r;
}

// Owner, group and others; Qt's "user" bits repeat the owner's for the file's owner.
constexpr QFileDevice::Permissions kPermissionBits = QFileDevice::Permissions(0x7077);

} // namespace

TEST(GatewayRewriteRule, EncodesEveryKeySortedAndCompactAndReadsOnlyWholeSets)
{
    GatewayRewriteRuleSet set;
    set.rules << rule(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(set.encoded(),
              R"({"enabled":false,"rules":[{"headers":{"remove":[],"set":{}},"match":{"host":"a","path_prefix":""},"on_error":"passthrough","to":{"host":"b","path_prefix":""}}]})");

    // A full rule survives the round trip (with a fresh id each read).
    GatewayRewriteRule full = rule(QStringLiteral("api.example.com"), QStringLiteral("gw.corp"));
    full.match.pathPrefix = QStringLiteral("/v1");
    full.to.pathPrefix = QStringLiteral("/relay");
    full.headers.set = {{QStringLiteral("Authorization"), QStringLiteral("Bearer ${secret:GW_TOKEN}")}, {QStringLiteral("authorization"), QStringLiteral("x")}};
    full.headers.remove = {QStringLiteral("Cookie")};
    full.onError = QStringLiteral("fail");
    GatewayRewriteRuleSet fullSet {true, {full}};
    auto back = GatewayRewriteRuleSet::decode(fullSet.encoded());
    ASSERT_TRUE(back);
    EXPECT_NE(back->rules[0].id, full.id);
    back->rules[0].id = full.id;
    EXPECT_EQ(*back, fullSet);

    // A missing key or a wrong type anywhere makes the whole set unreadable; unknown keys don't.
    const QByteArray good = set.encoded();
    EXPECT_TRUE(GatewayRewriteRuleSet::decode(QByteArray(good).replace(R"("enabled":false)", R"("enabled":false,"extra":1)")));
    for (const auto& [from, to] : QList<QPair<QByteArray, QByteArray>> {
             {R"(,"on_error":"passthrough")", ""},
             {R"("remove":[],)", ""},
             {R"("path_prefix":"")", R"("path_prefix":null)"},
             {R"("enabled":false)", R"("enabled":"false")"},
             {R"("set":{})", R"("set":{"X":1})"},
             {R"("remove":[])", R"("remove":{})"},
         }) {
        SCOPED_TRACE(from.constData());
        const QByteArray broken = QByteArray(good).replace(from, to);
        ASSERT_NE(broken, good);
        EXPECT_FALSE(GatewayRewriteRuleSet::decode(broken));
    }
    EXPECT_FALSE(GatewayRewriteRuleSet::decode("[]"));
    EXPECT_FALSE(GatewayRewriteRuleSet::decode("{"));
}

TEST(GatewayRewriteRule, ValidationGivesTheFirstFailingCheckWithTheEditorsText)
{
    struct Case {
        const char* name;
        QString matchHost;
        QString toHost;
        QString onError;
        QStringList setNames;
        QStringList removeNames;
        QString expected; // empty: valid
    };
    const QString ok = QStringLiteral("host");
    const QList<Case> cases {
        {"spaces and tabs only", QStringLiteral(" \t\u00a0"), ok, {}, {}, {}, QStringLiteral("Host to match is required.")},
        {"both hosts empty", {}, {}, {}, {}, {}, QStringLiteral("Host to match is required.")},
        {"a line break is a host", QStringLiteral("\n"), ok, {}, {}, {}, {}},
        {"no destination", ok, QStringLiteral("  "), {}, {}, {}, QStringLiteral("Destination host is required.")},
        {"empty on_error passes", ok, ok, QString(), {}, {}, {}},
        {"on_error is case sensitive", ok, ok, QStringLiteral("Passthrough"), {}, {}, QStringLiteral("on_error must be \"passthrough\" or \"fail\" (got \"Passthrough\").")},
        {"traceparent set", ok, ok, QStringLiteral("fail"), {QStringLiteral("TraceParent")}, {},
         QStringLiteral("Rules can't set or remove the traceparent header \u2014 the rewriter owns it.")},
        {"traceparent removed", ok, ok, QStringLiteral("passthrough"), {}, {QStringLiteral("TRACEPARENT")},
         QStringLiteral("Rules can't set or remove the traceparent header \u2014 the rewriter owns it.")},
        {"longer names are fine", ok, ok, QStringLiteral("passthrough"), {QStringLiteral("traceparent-x")}, {QStringLiteral("xtraceparent")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GatewayRewriteRule r = rule(c.matchHost, c.toHost);
        r.onError = c.onError;
        for (const QString& name : c.setNames)
            r.headers.set.insert(name, QStringLiteral("v"));
        r.headers.remove = c.removeNames;
        const auto error = r.validationError();
        EXPECT_EQ(error ? error->errorDescription() : QString(), c.expected);
    }
}

// The monitor copies names and values into requests as they stand: a name that is not an HTTP
// token, or a value that could end the header line, is a fifth failure after the other four.
TEST(GatewayRewriteRule, HeaderNamesMustBeTokensAndValuesMustNotBreakTheLine)
{
    struct Case {
        const char* name;
        QMap<QString, QString> set;
        QStringList remove;
        QString expected; // empty: valid
    };
    const QList<Case> cases {
        {"token characters", {{QStringLiteral("X-Key_1.!#$%&'*+^`|~"), QStringLiteral(" spaces, \"quotes\" and ${secret:A} ")}}, {}, {}},
        {"space in a name", {{QStringLiteral("X Key"), QStringLiteral("v")}}, {},
         QStringLiteral("\"X Key\" isn't a valid header name: use letters, digits and !#$%&'*+-.^_`|~ only.")},
        {"colon in a removed name", {}, {QStringLiteral("X:Y")},
         QStringLiteral("\"X:Y\" isn't a valid header name: use letters, digits and !#$%&'*+-.^_`|~ only.")},
        {"line feed in a name", {{QStringLiteral("X\nEvil"), QStringLiteral("v")}}, {},
         QStringLiteral("\"X\\nEvil\" isn't a valid header name: use letters, digits and !#$%&'*+-.^_`|~ only.")},
        {"carriage return in a value", {{QStringLiteral("X-A"), QStringLiteral("a\r\nInjected: 1")}}, {},
         QStringLiteral("The value of header \"X-A\" can't contain line breaks or NUL characters.")},
        {"NUL in a value", {{QStringLiteral("X-A"), QStringLiteral("a") + QChar(u'\0')}}, {},
         QStringLiteral("The value of header \"X-A\" can't contain line breaks or NUL characters.")},
        {"traceparent comes first", {{QStringLiteral("X Key"), QStringLiteral("v")}}, {QStringLiteral("traceparent")},
         QStringLiteral("Rules can't set or remove the traceparent header \u2014 the rewriter owns it.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GatewayRewriteRule r = rule(QStringLiteral("a"), QStringLiteral("b"));
        r.headers.set = c.set;
        r.headers.remove = c.remove;
        const auto error = r.validationError();
        EXPECT_EQ(error ? error->errorDescription() : QString(), c.expected);
    }
    GatewayRewriteRule late = rule(QString(), QStringLiteral("b"));
    late.headers.set.insert(QStringLiteral("X Key"), QStringLiteral("v"));
    EXPECT_EQ(late.validationError()->kind(), GatewayRewriteRule::ValidationError::Case::missingMatchHost);
}

TEST(GatewayRewriteRulesStore, PersistsEveryChangeAndKeepsItsFieldsWhenTheWriterFails)
{
    QList<GatewayRewriteRuleSet> written;
    bool failing = false;
    GatewayRewriteRulesStore store({}, true, [&](const GatewayRewriteRuleSet& set) {
        if (failing)
            throw GatewayRewriteBridgeError("disk full");
        written << set;
    });
    EXPECT_FALSE(store.enabled()); // no rules: off

    const GatewayRewriteRule a = rule(QStringLiteral("a"), QStringLiteral("x"));
    GatewayRewriteRule b = rule(QStringLiteral("b"), QStringLiteral("y"));
    store.setEnabled(true);
    EXPECT_FALSE(written.last().enabled);
    EXPECT_FALSE(store.enabled());
    store.save(a);
    store.save(b);
    store.setEnabled(true);
    b.to.host = QStringLiteral("z");
    store.save(b); // same id: in place
    EXPECT_EQ(store.rules(), (QList<GatewayRewriteRule> {a, b}));
    EXPECT_EQ(written.last(), (GatewayRewriteRuleSet {true, {a, b}}));

    failing = true;
    EXPECT_THROW(store.save(rule(QStringLiteral("c"), QStringLiteral("w"))), GatewayRewriteBridgeError);
    EXPECT_THROW(store.setEnabled(false), GatewayRewriteBridgeError);
    EXPECT_THROW(store.deleteRule(a), GatewayRewriteBridgeError);
    EXPECT_EQ(store.rules(), (QList<GatewayRewriteRule> {a, b}));
    EXPECT_TRUE(store.enabled());

    failing = false;
    store.deleteRule(a);
    store.deleteRule(b);
    EXPECT_EQ(written.last(), GatewayRewriteRuleSet::empty()); // the last rule gone: off
    EXPECT_FALSE(store.enabled());
    const qsizetype before = written.size();
    store.deleteRule(a); // no match: still rewritten
    EXPECT_EQ(written.size(), before + 1);
}

TEST(GatewayRewriteContextBridge, ContextFileFollowsThePrecedenceOfAForcedPolicy)
{
    const QByteArray userSet = GatewayRewriteRuleSet {true, {rule(QStringLiteral("a"), QStringLiteral("b"))}}.encoded();
    struct Case {
        const char* name;
        QByteArray policy;   // the policy file; empty: none
        QByteArray userFile; // empty: missing
        QByteArray context;
        QString logCount;
    };
    const QList<Case> cases {
        {"nothing anywhere", {}, {}, "{}", QStringLiteral("empty")},
        {"forced dictionary wins", R"({"SpendlarkGatewayRewrite": {"enabled": true, "rules": [], "note": 1.5}})", userSet,
         R"({"enabled":true,"note":1.5,"rules":[]})", QStringLiteral("3 key(s)")},
        {"forced string is ignored", R"({"SpendlarkGatewayRewrite": "off"})", userSet, userSet, QStringLiteral("2 key(s)")},
        {"user object copied unchecked", {}, R"({"rules":[{"match":{}}],"enabled":true})", R"({"enabled":true,"rules":[{"match":{}}]})",
         QStringLiteral("2 key(s)")},
        {"user array", {}, "[1,2]", "{}", QStringLiteral("empty")},
        {"user file not JSON", {}, "{", "{}", QStringLiteral("empty")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        const QString policy = tmp.path() + QStringLiteral("/managed.json");
        qputenv("SPENDLARK_POLICY_FILE", policy.toLocal8Bit());
        if (!c.policy.isEmpty())
            ASSERT_TRUE(writeFileBytes(policy, c.policy));
        IniPreferenceStore defaults(tmp.path() + QStringLiteral("/prefs.conf"), AppPaths::policyFile());
        const QString data = tmp.path() + QStringLiteral("/data/Spendlark");
        GatewayRewriteContextBridge bridge(data, defaults);
        if (!c.userFile.isEmpty())
            ASSERT_TRUE(writeFileBytes(bridge.userRulesPath(), c.userFile));
        // An ordinary (not forced) preference of that name is never read.
        defaults.set(GatewayRewriteContextBridge::managedKey, QVariantMap {{QStringLiteral("enabled"), true}});

        MonitorLogCapture log;
        EXPECT_EQ(bridge.write(), data + QStringLiteral("/gateway-rewrite-context.json"));
        EXPECT_EQ(readFileBytes(bridge.overridePath()), c.context);
        EXPECT_EQ(bridge.isManaged(), !c.policy.isEmpty());
        EXPECT_TRUE(log.contains(QStringLiteral("GatewayRewriteContextBridge: wrote gateway-rewrite override (%1) to %2")
                                     .arg(c.logCount, bridge.overridePath())));
        EXPECT_EQ(readFileBytes(bridge.userRulesPath()), c.userFile); // never changed by a managed set
        EXPECT_EQ(QFileInfo(bridge.overridePath()).permissions() & kPermissionBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(QFileInfo(data).permissions() & kPermissionBits,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    qunsetenv("SPENDLARK_POLICY_FILE");
}

TEST(GatewayRewriteContextBridge, PendingChangesFollowTheSnapshotOfTheLastReadyStart)
{
    QTemporaryDir tmp;
    InMemoryPreferenceStore defaults;
    GatewayRewriteContextBridge bridge(tmp.path() + QStringLiteral("/Spendlark"), defaults);
    GatewayRewriteRulesStore store({}, false, [&](const GatewayRewriteRuleSet& set) { bridge.writeUserRules(set); });
    const GatewayRewriteRule a = rule(QStringLiteral("a"), QStringLiteral("x"));
    const GatewayRewriteRule b = rule(QStringLiteral("b"), QStringLiteral("y"));

    store.save(a);
    store.save(b);
    store.setEnabled(true);
    EXPECT_FALSE(bridge.hasPendingChanges()); // never activated
    EXPECT_EQ(QFileInfo(bridge.userRulesPath()).permissions() & kPermissionBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    bridge.recordActivatedSnapshotIfReady(true);
    EXPECT_FALSE(bridge.hasPendingChanges());
    store.save(b); // same content
    EXPECT_FALSE(bridge.hasPendingChanges());
    store.setEnabled(false);
    EXPECT_TRUE(bridge.hasPendingChanges());
    store.setEnabled(true);
    EXPECT_FALSE(bridge.hasPendingChanges());

    // Swapped order: pending; a start that is not ready keeps it pending; a ready one clears it.
    GatewayRewriteRulesStore swapped({b, a}, true, [&](const GatewayRewriteRuleSet& set) { bridge.writeUserRules(set); });
    swapped.setEnabled(true);
    EXPECT_TRUE(bridge.hasPendingChanges());
    bridge.recordActivatedSnapshotIfReady(false);
    EXPECT_TRUE(bridge.hasPendingChanges());
    bridge.recordActivatedSnapshotIfReady(true);
    EXPECT_FALSE(bridge.hasPendingChanges());

    // The settings page rebuilds its store from the file.
    const auto read = bridge.readUserRules();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->encoded(), (GatewayRewriteRuleSet {true, {b, a}}.encoded()));

    // Deleting the file after activation is a change, unless the empty set was activated.
    QFile::remove(bridge.userRulesPath());
    EXPECT_TRUE(bridge.hasPendingChanges());
    bridge.recordActivatedSnapshot();
    EXPECT_FALSE(bridge.hasPendingChanges());
}

TEST(GatewayRewriteContextBridge, WithoutADataFolderEveryWriteFailsClearlyAndNothingIsWritten)
{
    InMemoryPreferenceStore defaults;
    GatewayRewriteContextBridge bridge(QString(), defaults);
    const QString cwdFile = QDir::currentPath() + QStringLiteral("/gateway-rewrite-context.json");
    QFile::remove(cwdFile);
    try {
        bridge.write();
        FAIL() << "wrote without a data folder";
    } catch (const GatewayRewriteBridgeError& e) {
        EXPECT_STREQ(e.what(), "There is no data folder for the gateway-rewrite files (neither XDG_DATA_HOME nor HOME names one).");
    }
    EXPECT_THROW(bridge.writeUserRules(GatewayRewriteRuleSet::empty()), GatewayRewriteBridgeError);
    EXPECT_FALSE(QFile::exists(cwdFile));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/gateway-rewrite-context.json")));
    EXPECT_FALSE(bridge.readUserRules());

    // A managed value JSON cannot hold fails the write, leaving the old file.
    QTemporaryDir tmp;
    GatewayRewriteContextBridge withFolder(tmp.path(), defaults);
    ASSERT_TRUE(writeFileBytes(withFolder.overridePath(), "{\"old\":true}"));
    defaults.setForced(GatewayRewriteContextBridge::managedKey, QVariantMap {{QStringLiteral("when"), QDateTime::currentDateTimeUtc()}});
    EXPECT_THROW(withFolder.write(), GatewayRewriteBridgeError);
    EXPECT_EQ(readFileBytes(withFolder.overridePath()), "{\"old\":true}");
}
