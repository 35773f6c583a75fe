#include "IdentityTaxonomy.h"
#include "KeychainSecretStore.h"
#include "ProfileServices.h"

#include "settings/ProfileManagerFixture.h"

#include <gtest/gtest.h>

#include <limits>

#include <QRegularExpression>

#include <thread>

namespace {

const QString kValidCli = QStringLiteral(R"({"claudeAiOauth":{"accessToken":"at-1","expiresAt":4102444800000}})");

Profile named(const char* name)
{
    return Profile(QString::fromLatin1(name), QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
}

} // namespace

TEST(ProfileManagerRun, FirstRunMakesSavesAndActivatesOneDefaultProfile)
{
    struct Row {
        const char* what;
        std::optional<QString> toolDocument;
        bool failRead;
        bool synced;
        const char* message;
    };
    const Row rows[] = {
        {"no login", std::nullopt, false, false, "ProfileManager: No CLI credentials found in system Keychain"},
        {"valid login", kValidCli, false, true, "ProfileManager: \u2705 Successfully synced CLI credentials to default profile on first launch"},
        {"expired login", QStringLiteral(R"({"claudeAiOauth":{"accessToken":"a","expiresAt":1000}})"), false, false,
         "ProfileManager: CLI credentials found but expired"},
        {"no access token", QStringLiteral(R"({"claudeAiOauth":{"expiresAt":4102444800}})"), false, false,
         "ProfileManager: CLI credentials found but missing access token"},
        {"unreadable", std::nullopt, true, false, "ProfileManager: Failed to sync CLI credentials on first launch (non-fatal)"},
    };
    for (const auto& r : rows) {
        ProfileManagerFixture f;
        f.cli.toolDocument = r.toolDocument;
        f.cli.failRead = r.failRead;
        f.manager->loadProfiles();

        ASSERT_EQ(f.manager->profiles().size(), 1) << r.what;
        const Profile& p = f.manager->profiles().first();
        EXPECT_TRUE(FunnyNameGenerator::names().contains(p.name)) << p.name.toStdString();
        EXPECT_EQ(p.createdAt, f.clock.now());
        ASSERT_TRUE(f.manager->activeProfile().has_value());
        EXPECT_EQ(f.manager->activeProfile()->id, p.id);
        EXPECT_EQ(f.store.loadActiveProfileId(), p.id) << r.what;
        EXPECT_EQ(f.stored().size(), 1);
        EXPECT_EQ(p.cliCredentialsJSON.has_value(), r.synced) << r.what;
        EXPECT_EQ(f.secrets.exists(SecretIdentifier::cliCredentialsJSON(p.id)), r.synced) << r.what;
        EXPECT_TRUE(f.log.contains(QString::fromUtf8(r.message))) << r.what;
        EXPECT_EQ(f.bridge.contents(), QByteArray("{}"));
        EXPECT_TRUE(f.log.contains(QStringLiteral("ProfileManager: Loaded 1 profile(s), active: ") + p.name));
        EXPECT_TRUE(f.mirrored.isEmpty());
        EXPECT_TRUE(f.monitor.restarts.isEmpty());
    }
}

TEST(ProfileManagerRun, StoredActiveIdChoosesTheActiveProfile)
{
    const Profile a = named("a"), b = named("b");
    struct Row {
        const char* what;
        std::function<void(ProfileManagerFixture&)> storeActive;
        QUuid expected;
        bool written;
    };
    const Row rows[] = {
        {"missing", [](ProfileManagerFixture&) {}, a.id, true},
        {"not a UUID", [](ProfileManagerFixture& f) { f.defaults.set(QStringLiteral("activeProfileId"), QStringLiteral("xyz")); }, a.id, true},
        {"unknown id", [](ProfileManagerFixture& f) { f.store.saveActiveProfileId(QUuid::createUuid()); }, a.id, true},
        {"second", [&](ProfileManagerFixture& f) { f.store.saveActiveProfileId(b.id); }, b.id, false},
    };
    for (const auto& r : rows) {
        ProfileManagerFixture f;
        f.seed({a, b});
        r.storeActive(f);
        const auto before = f.defaults.value(QStringLiteral("activeProfileId"));
        f.manager->loadProfiles();
        EXPECT_EQ(f.manager->activeProfile()->id, r.expected) << r.what;
        EXPECT_EQ(f.store.loadActiveProfileId(), r.expected) << r.what;
        if (!r.written) {
            EXPECT_EQ(f.defaults.value(QStringLiteral("activeProfileId")), before) << r.what;
        }
        EXPECT_EQ(f.journal.events.count(QStringLiteral("saveProfiles")), 0) << r.what;
    }
}

TEST(ProfileManagerRun, UndecodableListIsNeitherReplacedNorLost)
{
    ProfileManagerFixture f;
    const QByteArray broken("[{\"id\":\"not valid\"}]");
    f.defaults.set(QStringLiteral("profiles_v3"), broken);
    f.manager->loadProfiles();
    EXPECT_TRUE(f.manager->storedListWasUnreadable());
    EXPECT_TRUE(f.manager->profiles().isEmpty());
    EXPECT_FALSE(f.manager->activeProfile().has_value());
    EXPECT_EQ(f.defaults.data(QStringLiteral("profiles_v3")), broken);
    EXPECT_EQ(f.defaults.data(QStringLiteral("profiles_v3.unreadable")), broken);
    EXPECT_EQ(f.journal.events.count(QStringLiteral("saveProfiles")), 0);
    EXPECT_TRUE(f.log.anyContains(QStringLiteral("could not be read")));

    // The first profile made afterwards becomes the active one, stored as such; the next does not.
    const Profile made = f.manager->createProfile(QStringLiteral("fresh"));
    ASSERT_TRUE(f.manager->activeProfile().has_value());
    EXPECT_EQ(f.manager->activeProfile()->id, made.id);
    EXPECT_EQ(f.store.loadActiveProfileId(), made.id);
    EXPECT_NE(f.journal.indexOf(QStringLiteral("context:fresh")), -1);
    f.manager->createProfile(QStringLiteral("second"));
    EXPECT_EQ(f.manager->activeProfile()->id, made.id);
    EXPECT_EQ(f.defaults.data(QStringLiteral("profiles_v3.unreadable")), broken);
}

TEST(ProfileManagerRun, AStoredListThatIsNotDataIsNotReplacedByADefaultProfile)
{
    ProfileManagerFixture f;
    const QString text = QStringLiteral(R"([{"id":"6B0E9A52-3C1D-4F43-9B8E-2A1D5C7E9F01","name":"work"}])");
    f.defaults.set(QStringLiteral("profiles_v3"), text);
    f.manager->loadProfiles();
    EXPECT_TRUE(f.manager->storedListWasUnreadable());
    EXPECT_TRUE(f.manager->profiles().isEmpty());
    EXPECT_EQ(f.defaults.value(QStringLiteral("profiles_v3")), QVariant(text));
    EXPECT_EQ(f.journal.events.count(QStringLiteral("saveProfiles")), 0);
}

TEST(ProfileManagerRun, CreateNamesCopiesSettingsAndSaves)
{
    ProfileManagerFixture f;
    f.manager->loadProfiles();
    f.journal.events.clear();

    Profile source = named("source");
    source.refreshInterval = 120;
    source.autoStartSessionEnabled = true;
    source.checkOverageLimitEnabled = false;
    source.notificationSettings.soundName = QStringLiteral("none");
    source.iconConfig.monochromeMode = true;
    source.isSelectedForDisplay = false;
    source.staticContext = QMap<QString, QString>{{QStringLiteral("team"), QStringLiteral("ml")}};
    source.claudeSessionKey = QStringLiteral("sk");
    const Profile copy = f.manager->createProfile(QStringLiteral("Copy"), source);
    EXPECT_EQ(copy.refreshInterval, 120);
    EXPECT_TRUE(copy.autoStartSessionEnabled);
    EXPECT_FALSE(copy.checkOverageLimitEnabled);
    EXPECT_EQ(copy.notificationSettings, source.notificationSettings);
    EXPECT_EQ(copy.iconConfig, source.iconConfig);
    EXPECT_TRUE(copy.isSelectedForDisplay);
    EXPECT_FALSE(copy.staticContext || copy.claudeSessionKey);
    EXPECT_NE(copy.id, source.id);
    EXPECT_EQ(f.manager->profiles().last().id, copy.id);
    EXPECT_EQ(f.stored().size(), 2);
    EXPECT_TRUE(f.log.contains(QStringLiteral("Created new profile: Copy")));
    EXPECT_NE(f.manager->activeProfile()->id, copy.id);

    EXPECT_EQ(f.manager->createProfile(QString()).name, QString());

    QList<Profile> full;
    for (const auto& n : FunnyNameGenerator::names())
        full << Profile(n);
    f.manager->setProfiles(full);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Profile [1-9][0-9]{3}$")).match(f.manager->createProfile().name).hasMatch());
}

TEST(ProfileManagerRun, UpdateOfTheActiveProfileLogsSavesAndMirrors)
{
    InMemoryPreferenceStore managed;
    managed.setForced(QStringLiteral("SpendlarkUserName"), QStringLiteral("forced.name"));
    ProfileManagerFixture f([&](const Profile& p) { return ManagedIdentityIngest(managed).apply(p).value_or(p); });
    const Profile a = named("a"), b = named("b");
    f.seed({a, b}, a.id);
    f.manager->loadProfiles();
    f.log.clear();

    Profile edited = f.manager->profiles()[0];
    edited.claudeSessionKey = QStringLiteral("sk-12345");
    edited.userName = QStringLiteral("typed");
    f.manager->updateProfile(edited);
    const QStringList logged = f.log.messages();
    EXPECT_EQ(f.manager->activeProfile(), f.manager->profiles()[0]);
    EXPECT_EQ(f.manager->activeProfile()->userName, QStringLiteral("forced.name"));
    EXPECT_EQ(f.stored()[0].userName, QStringLiteral("forced.name"));
    EXPECT_EQ(logged, (QStringList{
                                    QStringLiteral("ProfileManager.updateProfile: Updated ACTIVE profile 'a'"),
                                    QStringLiteral("  - claudeSessionKey: EXISTS (len: 8)"),
                                    QStringLiteral("  - organizationId: NIL"),
                                    QStringLiteral("  - hasClaudeAI: false"),
                                    QStringLiteral("  - hasAnyCredentials: false"),
                                    QStringLiteral("  - claudeUsage: NIL"),
                                    QStringLiteral("ProfileStore: Saved 2 profiles (") + QString::number(f.defaults.data(QStringLiteral("profiles_v3"))->size())
                                        + QStringLiteral(" bytes)"),
                                }));
    EXPECT_LT(f.journal.indexOf(QStringLiteral("saveProfiles")), f.journal.indexOf(QStringLiteral("mirror")));
    ASSERT_EQ(f.mirrored.size(), 1);

    f.manager->updateProfile(f.manager->profiles()[1]);
    EXPECT_TRUE(f.log.contains(QStringLiteral("Updated profile: b (not active)")));
    EXPECT_EQ(f.mirrored.size(), 1);

    Profile stranger = named("stranger");
    f.journal.events.clear();
    f.manager->updateProfile(stranger);
    EXPECT_TRUE(f.journal.events.isEmpty());
}

TEST(ProfileManagerRun, UpdateByIdKeepsChangesAStaleCopyWouldRevert)
{
    ProfileManagerFixture f;
    f.manager->loadProfiles();
    const QUuid id = f.manager->activeProfile()->id;
    const Profile staleCopy = *f.manager->activeProfile();

    // Meanwhile a usage refresh and a credential save land.
    f.manager->saveClaudeUsage(ClaudeUsage::empty(f.clock.now(), QTimeZone::utc()), id);
    ProfileCredentials credentials = f.manager->loadCredentials(id);
    credentials.claudeSessionKey = QStringLiteral("sk-new");
    credentials.organizationId = QStringLiteral("org");
    EXPECT_TRUE(f.manager->saveCredentials(id, credentials).succeeded());

    f.manager->updateProfile(id, [](Profile& p) { p.name = QStringLiteral("Renamed"); });
    const Profile stored = f.stored()[0];
    EXPECT_EQ(stored.name, QStringLiteral("Renamed"));
    EXPECT_TRUE(stored.claudeUsage.has_value());
    EXPECT_EQ(stored.claudeSessionKey, QStringLiteral("sk-new"));
    EXPECT_EQ(f.manager->activeProfile(), f.manager->profiles()[0]);
    EXPECT_NE(staleCopy, f.manager->profiles()[0]);
    EXPECT_THROW((void)f.manager->saveCredentials(QUuid::createUuid(), credentials), ProfileStoreError);
}

TEST(ProfileManagerRun, DeletingTheLastProfileIsRefused)
{
    ProfileManagerFixture f;
    f.manager->loadProfiles();
    f.journal.events.clear();
    try {
        f.manager->deleteProfile(f.manager->activeProfile()->id);
        FAIL() << "deleted the last profile";
    } catch (const ProfileError& e) {
        EXPECT_STREQ(e.what(), "Cannot delete the last profile. At least one profile is required.");
        EXPECT_EQ(e.kind(), ProfileError::Case::cannotDeleteLastProfile);
    }
    EXPECT_EQ(f.manager->profiles().size(), 1);
    EXPECT_TRUE(f.journal.events.isEmpty());
}

TEST(ProfileManagerRun, DeletingTheActiveProfileRemovesItsSecretsAndSwitchesAfterwards)
{
    ProfileManagerFixture f;
    Profile a = named("a"), b = named("b");
    a.claudeSessionKey = QStringLiteral("sk-a");
    a.apiSessionKey = QStringLiteral("api-a");
    a.cliCredentialsJSON = kValidCli;
    a.openAITokenSetJSON = QStringLiteral("{}");
    b.claudeSessionKey = QStringLiteral("sk-b");
    f.seed({a, b}, a.id);
    f.manager->loadProfiles();
    f.clock.advance(std::chrono::minutes(5));
    f.journal.events.clear();

    f.manager->deleteProfile(a.id);
    EXPECT_EQ(f.manager->activeProfile()->id, a.id); // the switch runs on a later turn
    EXPECT_EQ(f.stored().size(), 1);
    for (const auto& name : {SecretIdentifier::claudeSessionKey(a.id), SecretIdentifier::apiSessionKey(a.id),
                             SecretIdentifier::cliCredentialsJSON(a.id), SecretIdentifier::openAITokenSet(a.id)})
        EXPECT_FALSE(f.secrets.exists(name)) << name.toStdString();
    EXPECT_TRUE(f.secrets.exists(SecretIdentifier::claudeSessionKey(b.id)));
    EXPECT_EQ(f.journal.events.first(), QStringLiteral("deleteHistory:") + Json::uuidText(a.id));
    EXPECT_TRUE(f.log.contains(QStringLiteral("Successfully deleted usage history for profile: a")));
    EXPECT_TRUE(f.log.contains(QStringLiteral("Deleted profile: a")));

    f.runMainLoop();
    EXPECT_EQ(f.manager->activeProfile()->id, b.id);
    EXPECT_EQ(f.manager->activeProfile()->lastUsedAt, f.clock.now());
    EXPECT_EQ(f.store.loadActiveProfileId(), b.id);
}

TEST(ProfileManagerRun, SwitchRunsItsStepsInOrder)
{
    ProfileManagerFixture f;
    Profile out = named("Outgoing"), in = named("Incoming");
    out.cliCredentialsJSON = QStringLiteral("old-doc");
    in.cliCredentialsJSON = QStringLiteral("incoming-doc");
    in.claudeSessionKey = QStringLiteral("sk");
    in.organizationId = QStringLiteral("org");
    in.staticContext = QMap<QString, QString>{{QStringLiteral("team"), QStringLiteral("ml")}, {QStringLiteral("cost_center"), QStringLiteral("42")}};
    f.seed({out, in}, out.id);
    f.manager->loadProfiles();
    f.cli.toolDocument = QStringLiteral("renewed-doc"); // the tool refreshed the outgoing login
    f.monitor.running = true;
    f.clock.advance(std::chrono::hours(1));
    QByteArray contextAtRestart;
    std::optional<QUuid> activeAtRestart;
    f.monitor.onRestart = [&](const QString& reason) {
        f.journal.add(QStringLiteral("restart:") + reason);
        contextAtRestart = f.bridge.contents();
        activeAtRestart = f.store.loadActiveProfileId();
    };
    int switchingSignals = 0;
    QObject::connect(f.manager.get(), &ProfileManager::isSwitchingProfileChanged, [&] { ++switchingSignals; });
    f.journal.events.clear();
    f.log.clear();

    f.manager->activateProfile(in.id);
    const QStringList logged = f.log.messages();

    const auto& j = f.journal;
    const QStringList order = {QStringLiteral("resync:") + Json::uuidText(out.id), QStringLiteral("apply:") + Json::uuidText(in.id),
                               QStringLiteral("mirror"), QStringLiteral("context:Incoming"), QStringLiteral("restart:profile-switch"),
                               QStringLiteral("statusline-scripts"), QStringLiteral("statusline-name:Incoming")};
    for (int i = 0; i + 1 < order.size(); ++i)
        EXPECT_LT(j.indexOf(order[i]), j.indexOf(order[i + 1])) << order[i].toStdString() << " before " << order[i + 1].toStdString()
                                                                << "\n" << j.events.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(j.events.lastIndexOf(QStringLiteral("saveProfiles")), j.indexOf(QStringLiteral("mirror")));
    EXPECT_EQ(f.monitor.restarts, QStringList{QStringLiteral("profile-switch")});
    EXPECT_EQ(contextAtRestart, QByteArray(R"({"cost_center":"42","team":"ml"})"));
    EXPECT_EQ(activeAtRestart, in.id);

    // The outgoing profile kept the login the tool renewed; the tool now holds the incoming one.
    const auto stored = f.stored();
    EXPECT_EQ(stored[0].cliCredentialsJSON, QStringLiteral("renewed-doc"));
    EXPECT_EQ(f.cli.toolDocument, QStringLiteral("incoming-doc"));
    EXPECT_EQ(stored[1].lastUsedAt, f.clock.now());
    EXPECT_EQ(f.manager->activeProfile(), f.manager->profiles()[1]);
    EXPECT_FALSE(f.manager->isSwitchingProfile());
    EXPECT_EQ(switchingSignals, 2);
    EXPECT_EQ(logged.first(), QStringLiteral("Switching to profile: Incoming"));
    EXPECT_TRUE(f.log.contains(QStringLiteral("\u2713 Re-synced current profile before switching")));
    EXPECT_TRUE(f.log.contains(QStringLiteral("Checking CLI credentials for profile 'Incoming': hasJSON=true")));
    EXPECT_TRUE(f.log.contains(QStringLiteral("\u2713 Applied CLI credentials for: Incoming")));
    EXPECT_TRUE(f.log.contains(QStringLiteral("\u2713 Proxy restarted with staticContext for: Incoming")));
    EXPECT_TRUE(f.log.contains(QStringLiteral("\u2713 Updated statusline for profile: Incoming")));
    EXPECT_EQ(logged.last(), QStringLiteral("Successfully activated profile: Incoming"));
}

TEST(ProfileManagerRun, SwitchEdgeCases)
{
    ProfileManagerFixture f;
    Profile a = named("A"), b = named("B");
    f.seed({a, b}, a.id);
    f.manager->loadProfiles();
    f.journal.events.clear();

    f.manager->activateProfile(a.id);
    EXPECT_TRUE(f.log.contains(QStringLiteral("Profile already active: A")));
    f.manager->activateProfile(QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-000000000001")));
    EXPECT_TRUE(f.log.contains(QStringLiteral("Profile not found: 00000000-0000-0000-0000-000000000001")));
    EXPECT_TRUE(f.journal.events.isEmpty());

    // Stopped monitor, no login on either side, no Claude web credentials, a failing apply is never reached.
    f.cli.failApply = true;
    f.manager->activateProfile(b.id);
    EXPECT_EQ(f.journal.indexOf(QStringLiteral("resync:") + Json::uuidText(a.id)), -1);
    EXPECT_EQ(f.journal.indexOf(QStringLiteral("apply:") + Json::uuidText(b.id)), -1);
    // The status line follows B too: the scripts decide that B has no key to name.
    EXPECT_NE(f.journal.indexOf(QStringLiteral("statusline-cache-discarded")), -1);
    EXPECT_NE(f.journal.indexOf(QStringLiteral("statusline-scripts")), -1);
    EXPECT_NE(f.journal.indexOf(QStringLiteral("statusline-name:B")), -1);
    EXPECT_TRUE(f.log.contains(QStringLiteral("\u26a0\ufe0f Profile 'B' has no CLI credentials JSON")));
    EXPECT_TRUE(f.log.contains(QStringLiteral("ProxyManager not running; staticContext will apply on next start")));
    EXPECT_TRUE(f.monitor.restarts.isEmpty());
    EXPECT_EQ(f.bridge.contents(), QByteArray("{}"));
    EXPECT_EQ(f.manager->activeProfile()->id, b.id);

    // A restart that fails is logged and the switch still completes.
    f.monitor.running = true;
    f.monitor.failRestart = true;
    f.manager->activateProfile(a.id);
    EXPECT_TRUE(f.log.contains(QStringLiteral("Failed to apply profile staticContext (non-fatal)")));
    EXPECT_EQ(f.manager->activeProfile()->id, a.id);
    EXPECT_FALSE(f.manager->isSwitchingProfile());
}

TEST(ProfileManagerRun, DeferredDisplayOperations)
{
    ProfileManagerFixture f;
    Profile a = named("a"), b = named("b");
    b.isSelectedForDisplay = false;
    f.seed({a, b}, a.id);
    f.manager->loadProfiles();
    f.log.clear();

    EXPECT_EQ(f.manager->getSelectedProfiles().size(), 1); // single mode: the active one
    f.manager->toggleProfileSelection(a.id);
    f.manager->updateDisplayMode(ProfileDisplayMode::multi);
    MultiProfileDisplayConfig config;
    config.iconStyle = MultiProfileIconStyle::percentage;
    config.showWeek = false;
    f.manager->updateMultiProfileConfig(config);
    // nothing visible or stored until the main loop turns
    EXPECT_TRUE(f.manager->profiles()[0].isSelectedForDisplay);
    EXPECT_EQ(f.manager->displayMode(), ProfileDisplayMode::single);
    EXPECT_EQ(f.store.loadDisplayMode(), ProfileDisplayMode::single);

    f.runMainLoop();
    EXPECT_FALSE(f.manager->profiles()[0].isSelectedForDisplay);
    EXPECT_TRUE(f.manager->activeProfile()->isSelectedForDisplay); // the active copy is left alone
    EXPECT_FALSE(f.stored()[0].isSelectedForDisplay);
    EXPECT_EQ(f.manager->displayMode(), ProfileDisplayMode::multi);
    EXPECT_EQ(f.store.loadDisplayMode(), ProfileDisplayMode::multi);
    EXPECT_EQ(f.manager->multiProfileConfig(), config);
    EXPECT_EQ(f.store.loadMultiProfileConfig(), config);
    EXPECT_TRUE(f.log.contains(QStringLiteral("Updated display mode to: multi")));
    EXPECT_TRUE(f.log.contains(QStringLiteral("Updated multi-profile config: style=percentage, showWeek=false")));
    EXPECT_TRUE(f.manager->getSelectedProfiles().isEmpty()); // multi mode with nothing selected

    // A block queued for a manager that is gone does nothing.
    f.manager->updateDisplayMode(ProfileDisplayMode::single);
    f.manager.reset();
    f.runMainLoop();
    EXPECT_EQ(f.store.loadDisplayMode(), ProfileDisplayMode::multi);
}

TEST(ProfileManagerRun, CredentialRemovalsClearStoreAndListThenNotify)
{
    ProfileManagerFixture f;
    Profile p = named("p");
    p.apiSessionKey = QStringLiteral("api");
    p.apiOrganizationId = QStringLiteral("org");
    p.apiSessionKeyExpiry = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    p.apiUsage = APIUsage{};
    p.openAITokenSetJSON = QStringLiteral("{}");
    p.chatGPTEmail = QStringLiteral("a@b.c");
    p.openAIUsage = OpenAIUsage{};
    f.seed({p, named("other")}, p.id);
    f.manager->loadProfiles();

    EXPECT_TRUE(f.manager->removeAPICredentials(p.id).succeeded());
    const Profile& after = f.manager->profiles()[0];
    EXPECT_FALSE(after.apiSessionKey || after.apiOrganizationId || after.apiUsage);
    EXPECT_EQ(after.apiSessionKeyExpiry, p.apiSessionKeyExpiry);
    EXPECT_FALSE(f.secrets.exists(SecretIdentifier::apiSessionKey(p.id)));
    EXPECT_EQ(f.manager->activeProfile(), after);
    EXPECT_TRUE(f.log.contains(QStringLiteral("ProfileManager: Removed API credentials for profile ") + Json::uuidText(p.id)));

    EXPECT_TRUE(f.manager->removeChatGPTCredentials(p.id).succeeded());
    EXPECT_FALSE(f.manager->profiles()[0].openAITokenSetJSON || f.manager->profiles()[0].chatGPTEmail || f.manager->profiles()[0].openAIUsage);
    EXPECT_FALSE(f.secrets.exists(SecretIdentifier::openAITokenSet(p.id)));
    EXPECT_EQ(f.credentialsChangedPosts, 2);

    EXPECT_THROW((void)f.manager->removeClaudeAICredentials(QUuid::createUuid()), ProfileStoreError);
    EXPECT_EQ(f.credentialsChangedPosts, 2);
}

TEST(ProfileManagerRun, PerProfileUpdatesAndTheContextEdit)
{
    ProfileManagerFixture f;
    Profile a = named("a"), b = named("b");
    f.seed({a, b}, a.id);
    f.manager->loadProfiles();
    f.log.clear();

    f.manager->updateChatGPTIdentity(OpenAIIdentity{QStringLiteral("acct-1234567890"), std::nullopt, QStringLiteral("x@y.z")}, a.id);
    EXPECT_TRUE(f.log.contains(QStringLiteral("ProfileManager: Updated ChatGPT identity (account=acct-123 plan=unknown)")));
    EXPECT_EQ(f.stored()[0].chatGPTEmail, QStringLiteral("x@y.z"));
    f.manager->updateChatGPTIdentity(std::nullopt, a.id);
    EXPECT_TRUE(f.log.contains(QStringLiteral("ProfileManager: Updated ChatGPT identity (cleared)")));
    EXPECT_FALSE(f.stored()[0].chatGPTEmail.has_value());
    EXPECT_FALSE(f.log.anyContains(QStringLiteral("x@y.z")));

    const QUuid unknown = QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-0000000000AB"));
    f.manager->saveClaudeUsage(ClaudeUsage{}, unknown);
    EXPECT_TRUE(f.log.contains(QStringLiteral("saveClaudeUsage: Profile not found with ID: 00000000-0000-0000-0000-0000000000AB")));
    f.manager->saveAPIUsage(APIUsage{}, b.id);
    EXPECT_TRUE(f.log.contains(QStringLiteral("Saved API usage for profile: b")));

    // Another profile's context: saved, no file, no restart.
    f.monitor.running = true;
    f.journal.events.clear();
    f.manager->updateStaticContext(QMap<QString, QString>{{QStringLiteral("k"), QStringLiteral("v")}}, b.id);
    EXPECT_EQ(f.stored()[1].staticContext->value(QStringLiteral("k")), QStringLiteral("v"));
    EXPECT_EQ(f.journal.indexOf(QStringLiteral("context:b")), -1);
    EXPECT_TRUE(f.monitor.restarts.isEmpty());

    // The active profile's context: file rewritten, running monitor restarted.
    f.manager->updateStaticContext(QMap<QString, QString>{{QStringLiteral("team"), QStringLiteral("ml")}}, a.id);
    EXPECT_EQ(f.bridge.contents(), QByteArray(R"({"team":"ml"})"));
    EXPECT_EQ(f.monitor.restarts, QStringList{QStringLiteral("profile-context-edit")});
    EXPECT_TRUE(f.log.contains(QStringLiteral("\u2713 Applied staticContext edit + restarted proxy for: a")));

    // An empty map is stored as no context; with the monitor stopped nothing restarts.
    f.monitor.running = false;
    f.manager->updateStaticContext(QMap<QString, QString>{}, a.id);
    EXPECT_FALSE(f.stored()[0].staticContext.has_value());
    EXPECT_EQ(f.bridge.contents(), QByteArray("{}"));
    EXPECT_EQ(f.monitor.restarts.size(), 1);
    EXPECT_TRUE(f.log.contains(QStringLiteral("staticContext updated; proxy not running \u2014 will apply on next start")));
    EXPECT_EQ(f.manager->activeProfile(), f.manager->profiles()[0]);
}

TEST(ProfileManagerMirror, RetriesAndTheFinalMessage)
{
    LogCapture log;
    int calls = 0;
    EXPECT_EQ(ProfileManager::mirrorWithRetry(0, [&] { ++calls; }), nullptr);
    EXPECT_EQ(calls, 1);

    calls = 0;
    EXPECT_EQ(ProfileManager::mirrorWithRetry(3, [&] {
                  if (++calls == 1)
                      throw std::runtime_error("busy");
              }),
              nullptr);
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("ProfileManager: identity mirror attempt 1/3 failed")});

    log.clear();
    FakeMonitor monitor;
    IdentityDatabase::installActiveIdentityWriterFactory({});
    ProfileManager::writeIdentityMirror(std::nullopt, monitor);
    EXPECT_EQ(log.messages(), (QStringList{
                                  QStringLiteral("ProfileManager: identity mirror attempt 1/3 failed"),
                                  QStringLiteral("ProfileManager: identity mirror attempt 2/3 failed"),
                                  QStringLiteral("ProfileManager: identity mirror attempt 3/3 failed"),
                                  QStringLiteral("ProfileManager: identity mirror write failed after retries; profiles_v3 holds the correct value and the mirror reconciles on the next identity change or launch"),
                              }));
    EXPECT_TRUE(monitor.lifecycle.isEmpty());

    struct Table final : ActiveIdentityWriter {
        QMap<QString, QString>* rows;
        explicit Table(QMap<QString, QString>* r) : rows(r) {}
        void replace(const QMap<QString, QString>& a) override { *rows = a; }
    };
    QMap<QString, QString> rows{{QStringLiteral("stale"), QStringLiteral("x")}};
    IdentityDatabase::installActiveIdentityWriterFactory([&] { return std::make_unique<Table>(&rows); });
    log.clear();
    ProfileManager::writeIdentityMirror(std::nullopt, monitor);
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(monitor.lifecycle, QStringList{QStringLiteral("identity-rewritten|identity rewritten: 0 attributes")});
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("ProfileManager: active_profile_identity rewritten (0 attributes)")});

    Profile p(QStringLiteral("p"));
    p.department = QStringLiteral("eng");
    p.userName = QStringLiteral("ana");
    ProfileManager::writeIdentityMirror(p, monitor);
    EXPECT_EQ(rows.size(), 2);
    EXPECT_EQ(monitor.lifecycle.last(), QStringLiteral("identity-rewritten|identity rewritten: 2 attributes"));
    IdentityDatabase::installActiveIdentityWriterFactory({});
}

TEST(ProfileManagerRun, CredentialsSavedThroughTheStoreAreNotRevertedByTheNextSave)
{
    ProfileManagerFixture f;
    f.manager->loadProfiles();
    const QUuid id = f.manager->activeProfile()->id;

    // A credential page stores a new key straight through the profile store.
    ProfileCredentials credentials = f.store.loadProfileCredentials(id);
    credentials.claudeSessionKey = QStringLiteral("sk-entered-on-the-page");
    credentials.organizationId = QStringLiteral("org");
    EXPECT_TRUE(f.store.saveProfileCredentials(id, credentials).succeeded());
    EXPECT_EQ(f.manager->activeProfile()->claudeSessionKey, QStringLiteral("sk-entered-on-the-page"));

    // The refresh loop then saves usage through the manager's list.
    f.manager->saveClaudeUsage(ClaudeUsage{}, id);
    EXPECT_EQ(f.secrets.read(SecretIdentifier::claudeSessionKey(id)), QStringLiteral("sk-entered-on-the-page"));
    EXPECT_EQ(f.stored()[0].organizationId, QStringLiteral("org"));
}

TEST(ProfileManagerRun, SwitchesAreNeverNestedAndOtherThreadsAreQueued)
{
    ProfileManagerFixture f;
    Profile a = named("A"), b = named("B");
    f.seed({a, b}, a.id);
    f.manager->loadProfiles();
    f.monitor.running = true;
    f.monitor.onRestart = [&](const QString&) { f.manager->activateProfile(a.id); };

    f.manager->activateProfile(b.id);
    EXPECT_TRUE(f.log.contains(QStringLiteral("Profile switch already in progress, ignoring")));
    EXPECT_EQ(f.manager->activeProfile()->id, b.id);

    f.monitor.onRestart = {};
    std::thread other([&] { f.manager->activateProfile(a.id); });
    other.join();
    EXPECT_EQ(f.manager->activeProfile()->id, b.id); // not before the main loop turns
    f.runMainLoop();
    EXPECT_EQ(f.manager->activeProfile()->id, a.id);
}

TEST(ProfileManagerRun, ANonFiniteUsageFigureNeverLeavesAListThatNoLongerLoads)
{
    ProfileManagerFixture f;
    Profile p = named("a");
    f.seed({p}, p.id);
    f.manager->loadProfiles();
    const auto listBefore = f.defaults.data(QStringLiteral("profiles_v3"));

    ClaudeUsage usage = ClaudeUsage::empty(f.clock.now(), QTimeZone::utc());
    usage.sessionPercentage = std::numeric_limits<double>::quiet_NaN(); // 0/0 upstream
    usage.costUsed = std::numeric_limits<double>::infinity();

    // Written as it is, the list is refused whole and the previous one stays.
    Profile raw = p;
    raw.claudeUsage = usage;
    f.store.ProfileStore::saveProfiles({raw});
    EXPECT_EQ(f.defaults.data(QStringLiteral("profiles_v3")), listBefore);
    const auto lines = f.log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const LogTapLine& l) { return l.operation == QStringLiteral("saveProfiles"); }));

    // Through the manager the figures are clamped, so the list is written and reads back.
    f.manager->saveClaudeUsage(usage, p.id);
    f.manager->updateProfile(p.id, [](Profile& q) { q.name = QStringLiteral("renamed"); });
    const auto stored = f.stored();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].name, QStringLiteral("renamed"));
    EXPECT_EQ(stored[0].claudeUsage->sessionPercentage, 0.0);
    EXPECT_EQ(stored[0].claudeUsage->costUsed, std::numeric_limits<double>::max());
}

// A refresh pass stores each profile's usage as it arrives: the profiles change at once, the list
// is written once when the pass lets go; any other change still writes at once.
TEST(ProfileManagerRun, UsageSavesHeldBackByAPassAreWrittenOnceAtItsEnd)
{
    ProfileManagerFixture f;
    f.manager->loadProfiles();
    const QUuid a = f.manager->activeProfile()->id;
    const QUuid b = f.manager->createProfile(QStringLiteral("B")).id;
    const auto saves = [&] { return int(f.journal.events.count(QStringLiteral("saveProfiles"))); };
    f.journal.events.clear();
    {
        const auto deferred = f.manager->deferUsageSaves();
        {
            const auto nested = f.manager->deferUsageSaves();
            f.manager->saveClaudeUsage(ClaudeUsage::empty(f.clock.now(), QTimeZone::utc()), a);
        }
        APIUsage billing;
        billing.currentSpendCents = 500;
        f.manager->saveAPIUsage(billing, b);
        EXPECT_EQ(saves(), 0);
        EXPECT_TRUE(f.manager->activeProfile()->claudeUsage.has_value()) << "the profile changed at once";
        EXPECT_FALSE(f.stored()[0].claudeUsage.has_value());
    }
    EXPECT_EQ(saves(), 1);
    EXPECT_TRUE(f.stored()[0].claudeUsage.has_value());
    EXPECT_TRUE(f.stored()[1].apiUsage.has_value());

    f.journal.events.clear();
    {
        const auto deferred = f.manager->deferUsageSaves();
        f.manager->saveClaudeUsage(ClaudeUsage::empty(f.clock.now().addSecs(60), QTimeZone::utc()), a);
        f.manager->updateProfile(b, [](Profile& p) { p.name = QStringLiteral("Renamed"); });
        EXPECT_EQ(saves(), 1) << "a change other than usage is written at once, with the usage";
        EXPECT_EQ(f.stored()[0].claudeUsage->lastUpdated, f.clock.now().addSecs(60));
    }
    EXPECT_EQ(saves(), 1) << "nothing was left to write";
}

namespace {

// The real keyring, with its writes and removals counted.
class CountingKeyring final : public SecretStore
{
public:
    explicit CountingKeyring(SecretStore& real) : m_real(real) {}
    QString read(const QString& name) override { return m_real.read(name); }
    void write(const QString& name, const QString& value) override
    {
        ++changes;
        m_real.write(name, value);
    }
    void remove(const QString& name) override
    {
        ++changes;
        m_real.remove(name);
    }
    bool exists(const QString& name) override { return m_real.exists(name); }
    void deleteAll() override { m_real.deleteAll(); }
    int changes = 0;

private:
    SecretStore& m_real;
};

} // namespace

// A refresh pass stores every profile's usage, and with it the list whose secrets did not
// change: the Secret Service gets no write, in the run that saved the secrets as after a restart
// that read them back. A secret that did change is still written.
TEST(ProfileManagerRun, APassWritesNoUnchangedSecretToTheKeyring)
{
    KeychainSecretStore real(QStringLiteral("com.spendlark.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    CountingKeyring keyring(real);
    Profile work = named("Work");
    work.claudeSessionKey = QStringLiteral("sk-ant-sid01-work");
    work.organizationId = QStringLiteral("org-1");
    work.apiSessionKey = QStringLiteral("sk-ant-api-work");
    work.apiOrganizationId = QStringLiteral("api-org");
    Profile home = named("Home");
    home.cliCredentialsJSON = kValidCli;

    QVariant storedList;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "after a restart");
        ProfileManagerFixture f([](const Profile& p) { return p; }, &keyring);
        if (run == 0)
            f.seed({work, home}, work.id);
        else
            f.defaults.set(QStringLiteral("profiles_v3"), storedList);
        f.manager->loadProfiles();
        ASSERT_EQ(f.manager->profiles().size(), 2);
        EXPECT_EQ(f.manager->profiles()[0].claudeSessionKey, work.claudeSessionKey) << "read from the keyring";

        const int before = keyring.changes;
        for (int pass = 0; pass < 3; ++pass) {
            const auto deferred = f.manager->deferUsageSaves();
            f.manager->saveClaudeUsage(ClaudeUsage::empty(f.clock.now().addSecs(60 * pass), QTimeZone::utc()), work.id);
            f.manager->saveClaudeUsage(ClaudeUsage::empty(f.clock.now().addSecs(60 * pass), QTimeZone::utc()), home.id);
            APIUsage billing;
            billing.currentSpendCents = 100 + pass;
            f.manager->saveAPIUsage(billing, work.id);
        }
        EXPECT_EQ(keyring.changes, before);
        EXPECT_TRUE(f.stored()[0].claudeUsage.has_value()) << "the usage itself was stored";
        EXPECT_EQ(real.read(SecretIdentifier::claudeSessionKey(work.id)), *work.claudeSessionKey);
        storedList = f.defaults.value(QStringLiteral("profiles_v3"));

        if (run == 1) {
            ASSERT_TRUE(f.manager->saveClaudeAICredentials(work.id, QStringLiteral("sk-ant-sid01-new"), QStringLiteral("org-1")).succeeded());
            EXPECT_EQ(keyring.changes, before + 1);
            EXPECT_EQ(real.read(SecretIdentifier::claudeSessionKey(work.id)), QStringLiteral("sk-ant-sid01-new"));
        }
    }
    real.deleteAll();
}
