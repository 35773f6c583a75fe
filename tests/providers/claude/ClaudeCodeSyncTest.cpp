// The Claude Code tool's credential files, read and replaced through profile switches, with
// the profiles kept in the real Secret Service.

#include "ClaudeCodeSyncService.h"
#include "ClaudeLog.h"
#include "InMemoryPreferenceStore.h"
#include "KeychainSecretStore.h"
#include "ProfileContextBridge.h"
#include "ProfileManager.h"
#include "ProfileStore.h"

#include "logging/LogTapCapture.h"
#include "settings/FakeMonitor.h"
#include "settings/ProfileManagerFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// CLAUDE_CONFIG_DIR pointed at a fresh folder for the life of the object.
struct ClaudeConfigDir {
    QTemporaryDir dir;
    QByteArray previous = qgetenv("CLAUDE_CONFIG_DIR");
    bool hadPrevious = qEnvironmentVariableIsSet("CLAUDE_CONFIG_DIR");
    ClaudeConfigDir() { qputenv("CLAUDE_CONFIG_DIR", dir.path().toUtf8()); }
    ~ClaudeConfigDir()
    {
        if (hadPrevious)
            qputenv("CLAUDE_CONFIG_DIR", previous);
        else
            qunsetenv("CLAUDE_CONFIG_DIR");
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

QString document(const QString& token) { return QStringLiteral(R"({"claudeAiOauth":{"accessToken":"%1","expiresAt":4000000000000},"x":1})").arg(token); }

} // namespace

TEST(ClaudeCodeSync, ReadsTheFirstUsableCredentialsFile)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> dotted, plain;
        std::optional<QString> result;
        QString logLine;
    };
    const QList<Case> cases = {
        {"hidden file wins", QByteArray("  {\"a\":1}\n"), QByteArray("{\"b\":2}"), QStringLiteral("{\"a\":1}"),
         QStringLiteral("Read credentials from .credentials.json")},
        {"invalid hidden file is skipped", QByteArray("{\"a\":"), QByteArray("{\"b\":2}"), QStringLiteral("{\"b\":2}"),
         QStringLiteral("credentials file contains invalid JSON: .credentials.json")},
        {"an array is no document", QByteArray("[1]"), std::nullopt, std::nullopt,
         QStringLiteral("credentials file contains invalid JSON: .credentials.json")},
        {"blank file", QByteArray(" \n"), QByteArray("{\"b\":2}"), QStringLiteral("{\"b\":2}"),
         QStringLiteral("credentials file exists but could not be read: .credentials.json")},
        {"not UTF-8", QByteArray("{\"a\":\"\xff\"}"), std::nullopt, std::nullopt,
         QStringLiteral("credentials file exists but could not be read: .credentials.json")},
        {"no files", std::nullopt, std::nullopt, std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClaudeConfigDir config;
        if (c.dotted)
            config.write(QStringLiteral(".credentials.json"), *c.dotted);
        if (c.plain)
            config.write(QStringLiteral("credentials.json"), *c.plain);
        LogTapCapture<ClaudeLog> log;
        ClaudeCodeSyncService sync;
        EXPECT_EQ(sync.readSystemCredentials(), c.result);
        if (!c.logLine.isEmpty()) {
            EXPECT_TRUE(log.contains(c.logLine));
        }
    }
}

TEST(ClaudeCodeSync, ReadsTokenExpiryAndPlan)
{
    ManualClock clock(QDateTime::fromSecsSinceEpoch(1'700'000'000, QTimeZone::utc()));
    ClaudeCodeSyncService sync({nullptr, &clock, {}});
    auto doc = [](const QString& oauth) { return QStringLiteral(R"({"claudeAiOauth":%1})").arg(oauth); };
    struct Expiry {
        QString text;
        std::optional<qint64> seconds;
        bool expired;
    };
    const QList<Expiry> expiries = {
        {doc(R"({"expiresAt":1700000000000})"), 1'700'000'000, false}, // milliseconds
        {doc(R"({"expiresAt":1000000000000})"), 1'000'000'000'000, false}, // exactly 10^12: seconds
        {doc(R"({"expiresAt":1700000000})"), 1'700'000'000, false},      // equal to now: not expired
        {doc(R"({"expiresAt":1699999999})"), 1'699'999'999, true},
        {doc(R"({"expiresAt":"soon"})"), std::nullopt, false},
        {QStringLiteral(R"({"other":{}})"), std::nullopt, false},
        {QStringLiteral("not json"), std::nullopt, false},
    };
    for (const Expiry& e : expiries) {
        SCOPED_TRACE(e.text.toStdString());
        const auto expiry = sync.extractTokenExpiry(e.text);
        EXPECT_EQ(expiry ? std::optional<qint64>(expiry->toSecsSinceEpoch()) : std::nullopt, e.seconds);
        EXPECT_EQ(sync.isTokenExpired(e.text), e.expired);
    }
    EXPECT_EQ(sync.extractAccessToken(document("t-1")), QStringLiteral("t-1"));
    EXPECT_EQ(sync.extractSubscriptionInfo(doc("{}")), std::make_pair(QStringLiteral("unknown"), QStringList()));
    EXPECT_EQ(sync.extractSubscriptionInfo(doc(R"({"subscriptionType":"max","scopes":["a","b"]})")),
              std::make_pair(QStringLiteral("max"), QStringList{"a", "b"}));
    EXPECT_EQ(sync.extractSubscriptionInfo(doc(R"({"scopes":["a",1]})")), std::make_pair(QStringLiteral("unknown"), QStringList()));
    EXPECT_FALSE(sync.extractSubscriptionInfo(QStringLiteral("{}")));
}

// A profile manager over the real Secret Service whose Claude Code sync is the real service.
struct KeyringProfiles {
    ClaudeConfigDir config;
    QTemporaryDir appData;
    Journal journal;
    InMemoryPreferenceStore defaults;
    KeychainSecretStore secrets{QStringLiteral("com.spendlark.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces)};
    ProfileStore store{defaults, secrets};
    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'760'000'000, QTimeZone::utc())};
    ClaudeCodeSyncService sync{{&store, &clock, {}}};
    FakeMonitor monitor;
    FakeStatusline statusline{journal};
    FakeUsageHistory history{journal};
    JournalingBridge bridge{appData.filePath(QStringLiteral("Spendlark")), journal};
    std::unique_ptr<ProfileManager> manager;

    KeyringProfiles()
    {
        ProfileManagerServices services;
        services.store = &store;
        services.cliSync = &sync;
        services.monitor = &monitor;
        services.statusline = &statusline;
        services.usageHistory = &history;
        services.contextBridge = &bridge;
        services.clock = &clock;
        services.randomName = [](const QStringList&) { return QStringLiteral("Spare"); };
        services.postCredentialsChanged = [] {};
        manager = std::make_unique<ProfileManager>(services, [](const std::optional<Profile>&) {}, [](const Profile& p) { return p; });
    }
    ~KeyringProfiles()
    {
        try {
            secrets.deleteAll();
        } catch (...) {
        }
    }
    std::optional<QString> storedCopy(const QUuid& id) const
    {
        for (const Profile& p : const_cast<ProfileStore&>(store).loadProfiles())
            if (p.id == id)
                return p.cliCredentialsJSON;
        return std::nullopt;
    }
};

TEST(ClaudeCodeSync, AProfileSwitchCarriesEachProfilesLoginThroughTheToolsFile)
{
    KeyringProfiles k;
    Profile a(QStringLiteral("A"), k.clock.now()), b(QStringLiteral("B"), k.clock.now());
    a.cliCredentialsJSON = document("a-old");
    b.cliCredentialsJSON = document("b");
    k.store.saveProfiles({a, b});
    k.store.saveActiveProfileId(a.id);
    k.manager->loadProfiles();
    // The tool refreshed A's login while A was active.
    k.config.write(QStringLiteral(".credentials.json"), document("a-new").toUtf8() + "\n");

    k.manager->activateProfile(b.id);

    EXPECT_EQ(k.manager->activeProfile()->id, b.id);
    EXPECT_EQ(k.storedCopy(a.id), document("a-new"));
    EXPECT_EQ(k.store.loadProfiles().first().cliAccountSyncedAt, k.clock.now());
    EXPECT_EQ(k.config.read(QStringLiteral(".credentials.json")), document("b").toUtf8()); // the stored text, unchanged
    EXPECT_EQ(QFileInfo(k.config.path(QStringLiteral(".credentials.json"))).permissions() & 0x0777,
              QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(QDir(k.config.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{".credentials.json"}); // no temp left

    // A copy taken from the tool outside a switch reaches the manager, so its next save of
    // the list keeps it in the keyring instead of writing its older copy back.
    k.config.write(QStringLiteral(".credentials.json"), document("b-new").toUtf8());
    k.sync.syncToProfile(b.id);
    k.manager->updateRefreshInterval(120, b.id);
    EXPECT_EQ(k.storedCopy(b.id), document("b-new"));
    EXPECT_EQ(k.manager->activeProfile()->cliCredentialsJSON, document("b-new"));

    k.sync.removeFromProfile(b.id);
    k.manager->updateRefreshInterval(60, b.id);
    EXPECT_FALSE(k.storedCopy(b.id));
    EXPECT_TRUE(QFileInfo::exists(k.config.path(QStringLiteral(".credentials.json")))); // the tool's file stays
}

TEST(ClaudeCodeSync, FailuresLeaveProfilesAsTheyWere)
{
    KeyringProfiles k;
    Profile a(QStringLiteral("A"), k.clock.now());
    k.store.saveProfiles({a});
    const QUuid unknown = QUuid::createUuid();

    auto kindOf = [](const std::function<void()>& f) -> std::optional<ClaudeCodeError::Kind> {
        try {
            f();
        } catch (const ClaudeCodeError& e) {
            return e.kind();
        }
        return std::nullopt;
    };
    EXPECT_EQ(kindOf([&] { k.sync.syncToProfile(a.id); }), ClaudeCodeError::Kind::noCredentialsFound);
    k.config.write(QStringLiteral(".credentials.json"), document("t").toUtf8());
    EXPECT_EQ(kindOf([&] { k.sync.syncToProfile(unknown); }), ClaudeCodeError::Kind::noProfileCredentials);
    EXPECT_EQ(kindOf([&] { k.sync.applyProfileCredentials(a.id); }), ClaudeCodeError::Kind::noProfileCredentials);
    EXPECT_EQ(kindOf([&] { k.sync.removeFromProfile(unknown); }), ClaudeCodeError::Kind::noProfileCredentials);
    EXPECT_EQ(kindOf([&] { k.sync.resyncBeforeSwitching(unknown); }), std::nullopt);
    EXPECT_FALSE(k.storedCopy(a.id));

    // A credentials path the file cannot replace: the failure names the file and its errno.
    k.sync.syncToProfile(a.id);
    QFile::remove(k.config.path(QStringLiteral(".credentials.json")));
    ASSERT_TRUE(QDir(k.config.dir.path()).mkdir(QStringLiteral(".credentials.json")));
    try {
        k.sync.applyProfileCredentials(a.id);
        ADD_FAILURE() << "replaced a folder";
    } catch (const ClaudeCodeError& e) {
        EXPECT_EQ(e.kind(), ClaudeCodeError::Kind::keychainWriteFailed);
        EXPECT_EQ(e.status(), EISDIR);
        EXPECT_EQ(e.errorDescription(), QStringLiteral("Failed to write credentials to %1 (status: %2).")
                                            .arg(k.config.path(QStringLiteral(".credentials.json")))
                                            .arg(EISDIR));
    }
    EXPECT_EQ(QDir(k.config.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{".credentials.json"});
}
