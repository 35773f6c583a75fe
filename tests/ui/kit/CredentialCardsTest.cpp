#include "AppEvents.h"
#include "KeychainSecretStore.h"
#include "SettingsSidebar.h"

#include "ui/SettingsFixture.h"
#include "ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace {

ProfileCredentials credentials(std::optional<QString> session, std::optional<QString> org, std::optional<QString> api)
{
    ProfileCredentials c;
    c.claudeSessionKey = std::move(session);
    c.organizationId = std::move(org);
    c.apiSessionKey = std::move(api);
    return c;
}

QList<bool> connectedCards(ProfileCredentialCardsRow& row)
{
    QList<bool> states;
    for (int i = 0; i < 5; ++i)
        states << row.card(i)->isConnected();
    return states;
}

} // namespace

TEST(CredentialCards, WhatEachCardCountsAsConfigured)
{
    Profile cli(QStringLiteral("cli"));
    cli.hasCliAccount = true;
    Profile chat(QStringLiteral("chat"));
    chat.openAITokenSetJSON = QString(); // an empty text counts as present
    struct Case {
        const char* name;
        std::optional<ProfileCredentials> creds;
        std::optional<Profile> active;
        bool ingest;
        QList<bool> expected;
    };
    const Case cases[] = {
        {"nothing", std::nullopt, std::nullopt, false, {false, false, false, false, false}},
        {"session without org", credentials(QStringLiteral("sk"), std::nullopt, std::nullopt), std::nullopt, false,
         {false, false, false, false, false}},
        {"session and org", credentials(QStringLiteral("sk"), QStringLiteral("org"), std::nullopt), std::nullopt, false,
         {true, false, false, false, false}},
        {"console key alone", credentials(std::nullopt, std::nullopt, QStringLiteral("key")), std::nullopt, false,
         {false, true, false, false, false}},
        {"cli synced", std::nullopt, cli, false, {false, false, true, false, false}},
        {"chatgpt token set", std::nullopt, chat, false, {false, false, false, true, false}},
        {"ingest key stored", std::nullopt, std::nullopt, true, {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        QList<bool> got;
        for (int i = 0; i < 5; ++i)
            got << ProfileCredentialCardsRow::isConnected(i, c.creds, c.active, c.ingest);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(CredentialCards, StoredCredentialsReloadOnSwitchAndOnCredentialsChanged)
{
    SettingsFixture fx;
    Profile a(QStringLiteral("A"));
    a.claudeSessionKey = QStringLiteral("sk-a");
    a.organizationId = QStringLiteral("org-a");
    Profile b(QStringLiteral("B"));
    b.apiSessionKey = QStringLiteral("key-b");
    fx.seed({a, b});
    SettingsSection selected = SettingsSection::claudeAI;
    ProfileCredentialCardsRow row(Binding<SettingsSection>{[&] { return selected; }, [&](const SettingsSection& s) { selected = s; }},
                                  fx.context());
    row.loadCredentials();
    row.refresh();
    EXPECT_EQ(connectedCards(row), (QList<bool>{true, false, false, false, false}));

    fx.manager->activateProfile(b.id);
    ASSERT_TRUE(waitUntil([&] { return fx.manager->activeProfile() && fx.manager->activeProfile()->id == b.id; }));
    row.refresh();
    EXPECT_EQ(connectedCards(row), (QList<bool>{false, true, false, false, false}));

    // A credential page saves, then posts credentialsChanged: cards 1 and 2 follow at once.
    ProfileCredentials saved = fx.store.loadProfileCredentials(b.id);
    saved.claudeSessionKey = QStringLiteral("sk-b");
    saved.organizationId = QStringLiteral("org-b");
    fx.store.saveProfileCredentials(b.id, saved);
    AppEvents::shared().post(AppEvents::credentialsChanged);
    EXPECT_TRUE(waitUntil([&] { return row.card(0)->isConnected(); }));

    // A click selects the card's page.
    QTest::mouseClick(row.card(1), Qt::LeftButton);
    EXPECT_EQ(selected, SettingsSection::apiConsole);
}

// Card 5 asks the real Secret Service at each rebuild, whatever another program did meanwhile.
TEST(CredentialCards, IngestCardFollowsTheSecretServiceAtRebuild)
{
    const QString service = QStringLiteral("com.spendlark.secrets.cards-%1").arg(QCoreApplication::applicationPid());
    KeychainSecretStore keyring(service);
    SettingsFixture fx(&keyring);
    fx.seed({Profile(QStringLiteral("A"))});
    ProfileCredentialCardsRow row(Binding<SettingsSection>::stored(SettingsSection::claudeAI), fx.context());
    row.refresh();
    EXPECT_FALSE(row.card(4)->isConnected());

    QProcess store;
    store.start(QStringLiteral("secret-tool"), {QStringLiteral("store"), QStringLiteral("--label=ingest"), QStringLiteral("service"),
                                                service, QStringLiteral("account"), QStringLiteral("ingest-api-key")});
    ASSERT_TRUE(store.waitForStarted());
    store.write("ingest-secret");
    store.closeWriteChannel();
    ASSERT_TRUE(store.waitForFinished());
    ASSERT_EQ(store.exitCode(), 0) << store.readAllStandardError().constData();
    EXPECT_FALSE(row.card(4)->isConnected()); // nothing asks while painting
    row.refresh();
    EXPECT_TRUE(row.card(4)->isConnected());

    ASSERT_EQ(QProcess::execute(QStringLiteral("secret-tool"), {QStringLiteral("clear"), QStringLiteral("service"), service,
                                                               QStringLiteral("account"), QStringLiteral("ingest-api-key")}),
              0);
    row.refresh();
    EXPECT_FALSE(row.card(4)->isConnected());
}
