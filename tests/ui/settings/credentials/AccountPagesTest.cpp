// The ingest key, Claude Code and ChatGPT pages.
#include "CLIAccountView.h"
#include "ChatGPTAccountView.h"
#include "CredentialTestSupport.h"
#include "SpendlarkKeyView.h"

#include "ChatGPTTestSupport.h"
#include "SignInFixture.h"

#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

struct IngestPage {
    SpendlarkKeyView view;
    explicit IngestPage(CredentialServices s)
        : view(std::move(s))
    {
        view.show();
    }
    QLineEdit* field() { return view.findChild<QLineEdit*>(QStringLiteral("ingestKeyField")); }
    QPushButton* button() { return view.findChild<QPushButton*>(QStringLiteral("keyButton")); }
    QLabel* status() { return view.findChild<QLabel*>(QStringLiteral("keyStatus")); }
};

const QString kIngest = QStringLiteral("ingest-key-0123456789ABCD"); // 25 characters

} // namespace

TEST(SpendlarkKey, StatusLinesAndTheOneButton)
{
    CredentialFixture f;
    IngestPage page(f.services());
    // Nothing stored, empty field: "Delete", disabled, the paused line in red.
    EXPECT_EQ(page.button()->text(), QStringLiteral("Delete"));
    EXPECT_FALSE(page.button()->isEnabled());
    EXPECT_EQ(page.status()->text(), QStringLiteral("No API key configured — telemetry delivery is paused."));
    EXPECT_EQ(static_cast<TokenLabel*>(page.status())->resolvedColor(), SystemColors::red());
    EXPECT_EQ(page.field()->echoMode(), QLineEdit::Password);

    QTest::keyClicks(page.field(), QStringLiteral("   "));
    EXPECT_EQ(page.button()->text(), QStringLiteral("Save"));
    EXPECT_TRUE(page.button()->isEnabled());
    page.button()->click();
    EXPECT_FALSE(f.ingestSecrets.exists(SecretIdentifier::ingestApiKey())) << "spaces only: nothing stored";
    EXPECT_EQ(page.field()->text(), QStringLiteral("   "));

    struct Case {
        QString typed;
        QString stored;
        QString status;
    } cases[] = {
        {QStringLiteral("\t") + kIngest + QStringLiteral(" \n"), kIngest, QStringLiteral("Key configured (ends in ABCD)")},
        {QStringLiteral("short-key"), QStringLiteral("short-key"), QStringLiteral("Key configured")},
        {QString(21, QLatin1Char('k')), QString(21, QLatin1Char('k')), QStringLiteral("Key configured (ends in kkkk)")},
    };
    int changes = 0;
    for (const Case& c : cases) {
        page.view.model()->setAPIKey(c.typed);
        page.button()->click();
        EXPECT_EQ(f.ingestSecrets.read(SecretIdentifier::ingestApiKey()), c.stored);
        EXPECT_EQ(page.status()->text(), c.status);
        EXPECT_TRUE(page.field()->text().isEmpty());
        EXPECT_EQ(page.button()->text(), QStringLiteral("Delete"));
        EXPECT_TRUE(page.button()->isEnabled());
        EXPECT_EQ(f.monitor.ingestKeyChanges, ++changes);
    }
    EXPECT_EQ(static_cast<TokenLabel*>(page.status())->resolvedColor(), SystemColors::secondaryLabel());
    page.button()->click();
    EXPECT_FALSE(f.ingestSecrets.exists(SecretIdentifier::ingestApiKey()));
    EXPECT_EQ(f.monitor.ingestKeyChanges, ++changes);
    EXPECT_EQ(page.status()->text(), QStringLiteral("No API key configured — telemetry delivery is paused."));
}

TEST(SpendlarkKey, AManagedKeyLocksTheFieldAndTheButton)
{
    CredentialFixture f;
    f.defaults.setForced(QStringLiteral("SpendlarkIngestApiKey"), QStringLiteral("  ") + kIngest + QStringLiteral("\n"));
    f.ingestSecrets.write(SecretIdentifier::ingestApiKey(), kIngest);
    IngestPage page(f.services());
    EXPECT_FALSE(page.field()->isEnabled());
    EXPECT_FALSE(page.button()->isEnabled());
    EXPECT_TRUE(page.view.findChild<QWidget*>(QStringLiteral("managedNote"))->isVisibleTo(&page.view));
    EXPECT_EQ(page.status()->text(), QStringLiteral("Key configured (ends in ABCD)"));
    page.view.model()->deleteApiKey();
    EXPECT_TRUE(f.ingestSecrets.exists(SecretIdentifier::ingestApiKey()));
}

TEST(SpendlarkKey, DeliveryCountsAreReadOnShowAndAfterAChangeOnly)
{
    CredentialFixture f;
    IngestPage empty(f.services());
    EXPECT_TRUE(empty.view.findChild<QWidget*>(QStringLiteral("deliveryEmpty")));
    EXPECT_TRUE(empty.view.findChild<QWidget*>(QStringLiteral("queueNote"))) << "no key: events are queuing";

    f.delivery = DeliveryHealth{3, 12, 0};
    f.deliveryReads = 0;
    IngestPage page(f.services());
    EXPECT_EQ(f.deliveryReads, 1);
    EXPECT_EQ(page.view.findChild<QLabel*>(QStringLiteral("delivery_shipped"))->text(), QStringLiteral("12 shipped"));
    EXPECT_EQ(page.view.findChild<QLabel*>(QStringLiteral("delivery_pending"))->text(), QStringLiteral("3 pending"));
    EXPECT_EQ(page.view.findChild<QLabel*>(QStringLiteral("delivery_failed"))->text(), QStringLiteral("0 failed"));
    QTest::keyClicks(page.field(), kIngest);
    EXPECT_EQ(f.deliveryReads, 1) << "typing reads nothing";
    page.button()->click();
    EXPECT_EQ(f.deliveryReads, 2);
    EXPECT_FALSE(page.view.findChild<QWidget*>(QStringLiteral("queueNote")));
}

TEST(CLIAccount, SyncShowAndRemoveOverTheToolsOwnFolder)
{
    CredentialFixture f;
    const Profile p = f.activate();
    CLIAccountView page(f.services());
    page.show();
    auto sync = [&] { page.findChild<QPushButton*>(QStringLiteral("syncButton"))->click(); };

    sync(); // the tool has never signed in
    auto* error = page.findChild<ResultBox*>(QStringLiteral("errorBox"));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isError());
    EXPECT_FALSE(f.profiles.manager->activeProfile()->hasCliAccount);
    EXPECT_TRUE(page.findChild<QWidget*>(QStringLiteral("syncInstructions")));

    const QString token = QStringLiteral("sk-ant-oat01-") + QString(30, QLatin1Char('t'));
    const QByteArray document = R"({"claudeAiOauth":{"accessToken":")" + token.toUtf8()
                                + R"(","subscriptionType":"max","scopes":["user:inference","user:profile"]}})";
    ASSERT_TRUE(writeFileBytes(f.claudeDir.filePath(QStringLiteral(".credentials.json")), document));
    sync();
    QCoreApplication::processEvents();
    const Profile& active = *f.profiles.manager->activeProfile();
    EXPECT_TRUE(active.hasCliAccount);
    EXPECT_EQ(active.cliAccountSyncedAt, f.claude.clock.now());
    EXPECT_EQ(active.cliCredentialsJSON, QString::fromUtf8(document));
    EXPECT_FALSE(page.findChild<ResultBox*>(QStringLiteral("errorBox"))) << "a new sync clears the error";
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("maskedToken"))->text(), CredentialText::maskSecret(token));
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("subscription"))->text(), QStringLiteral("max"));
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("scopes"))->text(), QStringLiteral("user:inference, user:profile"));
    EXPECT_EQ(page.model()->cliAccountInfo(), (CLIAccountInfo{QStringLiteral("max"), {QStringLiteral("user:inference"), QStringLiteral("user:profile")}}));
    EXPECT_EQ(f.credentialsChanged, 0) << "the page posts no credentialsChanged";

    // The sync time keeps counting while the page is shown.
    auto syncedAgo = [&] { return page.findChild<QLabel*>(QStringLiteral("syncedAgo"))->text(); };
    EXPECT_EQ(syncedAgo(), QStringLiteral("< 1m"));
    f.claude.clock.advance(std::chrono::minutes(5));
    EXPECT_TRUE(waitUntil([&] { return syncedAgo() == QStringLiteral("5m"); })) << syncedAgo().toStdString();

    page.findChild<QPushButton*>(QStringLiteral("removeButton"))->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.profiles.manager->activeProfile()->hasCliAccount);
    EXPECT_FALSE(f.profiles.manager->loadCredentials(p.id).cliCredentialsJSON);
    EXPECT_TRUE(QFile::exists(f.claudeDir.filePath(QStringLiteral(".credentials.json")))) << "the tool's own sign-in stays";
    EXPECT_FALSE(page.findChild<QPushButton*>(QStringLiteral("removeButton")));
}

TEST(CLIAccount, SavedJSONThatCannotBeReadOnlyLosesItsRows)
{
    CredentialFixture f;
    f.activate([](Profile& p) {
        p.hasCliAccount = true;
        p.cliCredentialsJSON = QStringLiteral(R"({"claudeAiOauth":{"accessToken":"short"}})");
    });
    CLIAccountView page(f.services());
    page.show();
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("maskedToken"))->text(), QString(9, QChar(0x2022)));
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("subscription"))->text(), QStringLiteral("unknown"));
    EXPECT_FALSE(page.findChild<QLabel*>(QStringLiteral("scopes")));
    EXPECT_FALSE(CLIAccountModel::extractSessionKey(QStringLiteral("[1]")));
}

// The six combinations of a signed-in profile and the coordinator's state, against the ChatGPT
// sign-in fakes: a browser that never comes back keeps the coordinator waiting, a denied consent
// makes it fail.
TEST(ChatGPTAccount, SixRowsOfSignInAndCoordinator)
{
    enum class Coordinator { idle, waiting, failed };
    struct Case {
        bool signedIn;
        Coordinator state;
    } cases[] = {{false, Coordinator::idle}, {false, Coordinator::waiting}, {false, Coordinator::failed},
                 {true, Coordinator::idle},  {true, Coordinator::waiting},  {true, Coordinator::failed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.signedIn) + "/" + std::to_string(int(c.state)));
        SignInFixture chat;
        if (c.signedIn)
            chat.profiles.manager->updateProfile(chat.profile.id, [](Profile& p) {
                p.openAITokenSetJSON = QStringLiteral("{}");
                p.chatGPTEmail = QStringLiteral("me@example.com");
                p.chatGPTAccountId = QStringLiteral("acct-12345678-rest");
                p.chatGPTPlanType = QStringLiteral("team");
            });
        CredentialServices s;
        s.profiles = chat.profiles.manager.get();
        s.makeSignInCoordinator = [&chat] { return std::make_unique<ChatGPTSignInCoordinator>(chat.services(std::chrono::seconds(20))); };
        s.usageRefresher = &chat.refresher;
        auto view = std::make_unique<ChatGPTAccountView>(s);
        view->show();
        if (c.state == Coordinator::waiting) {
            chat.browser.mode = TestBrowser::Mode::ignore;
            view->findChild<QPushButton*>(QStringLiteral("signInButton"))->click();
            ASSERT_TRUE(waitUntil([&] { return view->model()->isSigningIn(); }));
        } else if (c.state == Coordinator::failed) {
            chat.fake->deny(QStringLiteral("access_denied"), std::nullopt);
            view->findChild<QPushButton*>(QStringLiteral("signInButton"))->click();
            ASSERT_TRUE(waitUntil([&] { return view->model()->failureMessage().has_value(); }, 15000));
        }
        QCoreApplication::processEvents();
        auto* title = view->findChild<QLabel*>(QStringLiteral("statusTitle"));
        EXPECT_EQ(title->text(), c.signedIn ? QStringLiteral("Connected") : QStringLiteral("Not connected"));
        EXPECT_EQ(view->findChild<StatusDot*>()->isOn(), c.signedIn);
        EXPECT_EQ(bool(view->findChild<QWidget*>(QStringLiteral("usageLine"))), c.signedIn);
        EXPECT_EQ(bool(view->findChild<QWidget*>(QStringLiteral("signInPrompt"))), !c.signedIn);
        EXPECT_EQ(bool(view->findChild<QWidget*>(QStringLiteral("failureLine"))), c.state == Coordinator::failed);
        const bool waiting = c.state == Coordinator::waiting;
        EXPECT_EQ(bool(view->findChild<QWidget*>(QStringLiteral("waitingLine"))), waiting);
        EXPECT_EQ(bool(view->findChild<QPushButton*>(QStringLiteral("cancelButton"))), waiting);
        auto* signIn = view->findChild<QPushButton*>(QStringLiteral("signInButton"));
        EXPECT_EQ(bool(signIn), !waiting);
        if (signIn)
            EXPECT_EQ(signIn->text(), c.signedIn ? QStringLiteral("Sign in again") : QStringLiteral("Sign in with ChatGPT"));
        EXPECT_EQ(bool(view->findChild<QPushButton*>(QStringLiteral("signOutButton"))), c.signedIn && !waiting);
        auto* badge = view->findChild<QLabel*>(QStringLiteral("planBadge"));
        EXPECT_EQ(badge->isVisibleTo(view.get()), c.signedIn);
        if (c.signedIn)
            EXPECT_EQ(badge->text(), QStringLiteral("Business"));
        if (waiting) {
            // Leaving the page while it waits gives both callback ports back.
            view.reset();
            EXPECT_TRUE(waitUntil([&] { return chat.portsFree(); }, 5000));
        }
    }
}
