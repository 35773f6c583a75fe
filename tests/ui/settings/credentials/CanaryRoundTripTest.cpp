// Every credential page end to end, with canaries for secrets: the web sign-in in the real
// embedded browser against a loopback site, the wizards into the real Secret Service, a Console
// key by hand, the ingest key, a Claude Code sync from a folder outside HOME, a ChatGPT sign-in
// against its fakes, then every removal. Afterwards no file under HOME (the keyring's own folder
// aside), the logs included, holds a canary in any spelling.
#include "APIBillingModel.h"
#include "CLIAccountView.h"
#include "ChatGPTAccountView.h"
#include "ConsoleAuthSheet.h"
#include "CredentialTestSupport.h"
#include "KeychainSecretStore.h"
#include "OpenAITokenManager.h"
#include "PersonalUsageModel.h"
#include "SpendlarkKeyView.h"

#include "ChatGPTTestSupport.h"
#include "chatgpt/FakeOpenAIServer.h"
#include "support/FileBytes.h"
#include "websignin/FakeLoginSite.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QProcess>

#include <unistd.h>

namespace {

std::optional<QString> secretToolLookup(const QString& service, const QString& account)
{
    QProcess p;
    p.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("service"), service, QStringLiteral("account"), account});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The canary as it could show up in a file: plain, base64 (three alignments), percent-encoded.
QList<QByteArray> spellings(const QString& canary)
{
    const QByteArray plain = canary.toUtf8();
    QList<QByteArray> out{plain, QUrl::toPercentEncoding(canary)};
    for (int shift = 0; shift < 3; ++shift) {
        const QByteArray encoded = (QByteArray(shift, 'x') + plain).toBase64();
        out << encoded.mid(4 * ((shift + 2) / 3) + 4, 16); // a stretch that lies inside the canary
    }
    return out;
}

} // namespace

TEST(CanaryRoundTrip, EverySecretReachesOnlyTheKeyringAndLeavesNothingBehind)
{
    const QString service = QStringLiteral("com.spendlark.test.credentials.") + QString::number(::getpid());
    KeychainSecretStore keyring(service);
    CredentialFixture f(&keyring);
    f.secrets = &keyring;
    QTemporaryDir toolFolder(QStringLiteral("/tmp/cred-tool-XXXXXX")); // outside HOME
    f.cliSync = std::make_unique<ClaudeCodeSyncService>(
        ClaudeCodeSyncService::Collaborators{&f.profiles.store, &f.claude.clock, [&] { return toolFolder.path(); }});
    const Profile p = f.activate();
    const QString tag = QString::number(::getpid());
    const QString webCanary = QStringLiteral("sk-ant-sid01-CanaryWeb") + tag + QStringLiteral("ZZ9plural");
    const QString consoleCanary = QStringLiteral("sk-ant-CanaryConsole") + tag + QStringLiteral("QQ7z");
    const QString ingestCanary = QStringLiteral("CanaryIngest") + tag + QStringLiteral("WW3kkkkkkkk");
    const QString cliCanary = QStringLiteral("sk-ant-oat01-CanaryTool") + tag + QStringLiteral("YY5q");

    // Claude web: the real sheet, the real browser, the loopback login site.
    FakeLoginSite site(webCanary, QDateTime::currentDateTimeUtc().addDays(30)); // the browser keeps real time
    f.claude.server.route("GET", "/api/organizations", FakeReply::json(200, kTwoOrganizations));
    f.claude.server.route("GET", "/console/api/organizations", FakeReply::json(200, kConsoleOrganizations));
    CredentialServices s = f.services();
    // The look-alike host first, then the site's own login, which posts itself.
    s.claudeWebSite = {QUrl(site.autoStartURL()), FakeLoginSite::cookieDomain()};
    s.presentWebSignIn = CredentialServices::standard().presentWebSignIn;
    {
        PersonalUsageModel web(s);
        web.appear();
        web.beginSignIn();
        ASSERT_TRUE(waitUntil([&] { return web.wizardState().currentStep == WizardStep::selectOrg; }, 60000))
            << web.wizardState().validationState.message.toStdString() << " key " << web.wizardState().sessionKey.toStdString();
        EXPECT_FALSE(web.wizardState().showingAuthSheet) << "the sheet closed on success";
        web.next();
        web.saveConfiguration();
        ASSERT_TRUE(waitUntil([&] { return !web.isSaving() && web.wizardState().currentStep == WizardStep::enterKey; }));
        EXPECT_EQ(secretToolLookup(service, SecretIdentifier::claudeSessionKey(p.id)), webCanary);
    }
    {
        APIBillingModel console(s);
        console.appear();
        console.setAPISessionKey(consoleCanary);
        console.fetchOrganizations();
        ASSERT_TRUE(waitUntil([&] { return console.wizardState().currentStep == APIWizardStep::selectOrg; }));
        console.next();
        console.saveConfiguration();
        ASSERT_TRUE(waitUntil([&] { return !console.isSaving() && console.wizardState().currentStep == APIWizardStep::enterKey; }));
        EXPECT_EQ(secretToolLookup(service, SecretIdentifier::apiSessionKey(p.id)), consoleCanary);
    }
    SpendlarkKeyModel ingest(s);
    ingest.appear();
    ingest.setAPIKey(ingestCanary);
    ingest.saveApiKey();
    EXPECT_EQ(secretToolLookup(service, SecretIdentifier::ingestApiKey()), ingestCanary);

    ASSERT_TRUE(writeFileBytes(toolFolder.filePath(QStringLiteral(".credentials.json")),
                               R"({"claudeAiOauth":{"accessToken":")" + cliCanary.toUtf8() + R"(","subscriptionType":"pro"}})"));
    CLIAccountModel cli(s);
    cli.appear();
    cli.syncFromCLI();
    EXPECT_FALSE(cli.syncError()) << cli.syncError().value_or(QString()).toStdString();
    EXPECT_TRUE(secretToolLookup(service, SecretIdentifier::cliCredentialsJSON(p.id)).value_or(QString()).contains(cliCanary));

    // ChatGPT against its fakes, into the same profiles and keyring.
    FakeOpenAIServer openAI;
    HTTPTransport transport;
    ProfileOpenAITokenStore tokenStore(*f.profiles.manager, f.profiles.store);
    OpenAITokenManager tokens(OpenAIOAuthClient(transport, openAI.endpoints()), tokenStore);
    TestBrowser browser;
    RecordingWindowActivator activator;
    s.makeSignInCoordinator = [&] {
        ChatGPTSignInCoordinator::Services c;
        c.client.emplace(transport, openAI.endpoints());
        c.tokenManager = &tokens;
        c.profiles = f.profiles.manager.get();
        c.browser = &browser;
        c.activator = &activator;
        c.clock = &Clock::system();
        c.postCredentialsChanged = [] {};
        c.preferredPort = freePort();
        c.fallbackPort = freePort();
        return std::make_unique<ChatGPTSignInCoordinator>(std::move(c));
    };
    ChatGPTAccountModel chat(s);
    chat.signIn();
    ASSERT_TRUE(waitUntil([&] { return chat.isSignedIn(); }, 20000));
    const auto set = OpenAITokenSet::fromStoredJSON(keyring.read(QStringLiteral("openai-token-set.") + p.id.toString(QUuid::WithoutBraces).toUpper()));
    ASSERT_TRUE(set);
    const QStringList chatCanaries{set->accessToken, set->refreshToken};

    // Every removal.
    {
        PersonalUsageModel web(s);
        web.appear();
        web.removeCredentials();
        APIBillingModel console(s);
        console.appear();
        console.removeCredentials();
    }
    ingest.deleteApiKey();
    cli.removeSync();
    chat.signOut();
    ASSERT_TRUE(waitUntil([&] { return !chat.isSignedIn(); }));
    for (const QString& name : {SecretIdentifier::claudeSessionKey(p.id), SecretIdentifier::apiSessionKey(p.id), SecretIdentifier::ingestApiKey(),
                                SecretIdentifier::cliCredentialsJSON(p.id), SecretIdentifier::openAITokenSet(p.id)})
        EXPECT_FALSE(keyring.exists(name)) << name.toStdString();

    // Nothing under HOME but the keyring's own files holds any of them.
    QStringList canaries{webCanary, consoleCanary, ingestCanary, cliCanary};
    canaries << chatCanaries;
    int files = 0;
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QStringLiteral("/keyrings/")))
            continue;
        ++files;
        EXPECT_FALSE(QFileInfo(path).fileName().contains(QStringLiteral("cookie"), Qt::CaseInsensitive)) << path.toStdString();
        const QByteArray bytes = readFileBytes(path);
        for (const QString& canary : canaries)
            for (const QByteArray& spelling : spellings(canary))
                EXPECT_FALSE(bytes.contains(spelling)) << path.toStdString() << " holds " << spelling.toStdString();
    }
    EXPECT_GT(files, 0) << "the profiles and logs were written under HOME";
    keyring.deleteAll();
}
