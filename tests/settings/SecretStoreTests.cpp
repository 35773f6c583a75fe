#include "KeychainSecretStore.h"
#include "SecretStore.h"

#include "settings/LogCapture.h"
#include "settings/PrivateKeyring.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QUuid>

#include <functional>
#include <memory>

namespace {

// Each test gets its own keychain service so that tests running side by side never meet.
QString uniqueService()
{
    return QStringLiteral("com.spendlark.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString secretTool(const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.start(QStringLiteral("secret-tool"), args);
    if (!input.isNull()) {
        p.write(input);
        p.closeWriteChannel();
    }
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<SecretStore>(const QString& service)> make;
};

void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

class SecretStoreContract : public ::testing::TestWithParam<StoreKind>
{
protected:
    std::unique_ptr<SecretStore> makeStore(const QString& service) { return GetParam().make(service); }
    void TearDown() override
    {
        for (auto& s : m_made)
            try {
                s->deleteAll();
            } catch (...) {
            }
    }
    SecretStore& fresh()
    {
        m_made.push_back(makeStore(uniqueService()));
        return *m_made.back();
    }

private:
    std::vector<std::unique_ptr<SecretStore>> m_made;
};

SecretStoreError readError(SecretStore& store, const QString& name)
{
    try {
        store.read(name);
    } catch (const SecretStoreError& e) {
        return e;
    }
    ADD_FAILURE() << "read of " << name.toStdString() << " did not throw";
    return SecretStoreError::storeUnavailable(0);
}

} // namespace

TEST_P(SecretStoreContract, WriteReadAndOverwrite)
{
    auto& store = fresh();
    EXPECT_FALSE(store.exists(QStringLiteral("alpha")));
    store.write(QStringLiteral("alpha"), QStringLiteral("first"));
    store.write(QStringLiteral("alpha"), QStringLiteral("second"));
    store.write(QStringLiteral("beta"), QStringLiteral("b"));
    EXPECT_TRUE(store.exists(QStringLiteral("alpha")));
    EXPECT_EQ(store.read(QStringLiteral("alpha")), QStringLiteral("second"));
    EXPECT_EQ(store.read(QStringLiteral("beta")), QStringLiteral("b"));
}

TEST_P(SecretStoreContract, EmptyAndUnicodeValuesRoundTrip)
{
    auto& store = fresh();
    const QString unicode = QStringLiteral("s\u00e9cr\u00e8t \U0001F511 {\"k\":\"v\"}\n");
    store.write(QStringLiteral("empty"), QString());
    store.write(QStringLiteral("unicode"), unicode);
    EXPECT_TRUE(store.exists(QStringLiteral("empty")));
    EXPECT_EQ(store.read(QStringLiteral("empty")), QString());
    EXPECT_EQ(store.read(QStringLiteral("unicode")), unicode);
}

TEST_P(SecretStoreContract, DeleteIsQuietForMissingNamesAndReadThenSaysNotFound)
{
    auto& store = fresh();
    EXPECT_NO_THROW(store.remove(QStringLiteral("never-written")));
    store.write(QStringLiteral("gone"), QStringLiteral("v"));
    store.remove(QStringLiteral("gone"));
    EXPECT_FALSE(store.exists(QStringLiteral("gone")));
    const auto e = readError(store, QStringLiteral("gone"));
    EXPECT_EQ(e.kind(), SecretStoreError::Case::notFound);
    EXPECT_EQ(e.description(), QStringLiteral("Secret not found"));
}

TEST_P(SecretStoreContract, DeleteAllEmptiesTheStoreAndSucceedsWhenEmpty)
{
    auto& store = fresh();
    EXPECT_NO_THROW(store.deleteAll());
    for (int i = 0; i < 5; ++i)
        store.write(QStringLiteral("n") + QString::number(i), QStringLiteral("v"));
    store.deleteAll();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(store.exists(QStringLiteral("n") + QString::number(i)));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, SecretStoreContract,
    ::testing::Values(
        StoreKind{"InMemory", [](const QString&) { return std::make_unique<InMemorySecretStore>(); }},
        StoreKind{"SecretServiceKeyring", [](const QString& service) { return std::make_unique<KeychainSecretStore>(service); }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

TEST(KeychainSecretStore, DeleteAllLeavesOtherServicesAlone)
{
    KeychainSecretStore mine(uniqueService());
    KeychainSecretStore other(uniqueService());
    mine.write(QStringLiteral("a"), QStringLiteral("1"));
    mine.write(QStringLiteral("b"), QStringLiteral("2"));
    other.write(QStringLiteral("a"), QStringLiteral("kept"));
    mine.deleteAll();
    EXPECT_FALSE(mine.exists(QStringLiteral("a")));
    EXPECT_FALSE(mine.exists(QStringLiteral("b")));
    EXPECT_EQ(other.read(QStringLiteral("a")), QStringLiteral("kept"));
    other.deleteAll();
}

TEST(KeychainSecretStore, OverwriteKeepsOneItem)
{
    const QString service = uniqueService();
    KeychainSecretStore store(service);
    store.write(QStringLiteral("twice"), QStringLiteral("one"));
    store.write(QStringLiteral("twice"), QStringLiteral("two"));
    const QString listing = secretTool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("service"), service,
                                        QStringLiteral("account"), QStringLiteral("twice")});
    // secret-tool prints one "secret = " line per item
    EXPECT_EQ(listing.count(QStringLiteral("secret = ")), 1) << listing.toStdString();
    EXPECT_TRUE(listing.contains(QStringLiteral("secret = two")));
    // The label and schema every earlier build wrote, so their items and these stay one set.
    EXPECT_TRUE(listing.contains(QStringLiteral("label = ") + service + QStringLiteral(" twice\n"))) << listing.toStdString();
    EXPECT_TRUE(listing.contains(QStringLiteral("schema = com.spendlark.GenericPassword\n"))) << listing.toStdString();
    store.deleteAll();
}

TEST(KeychainSecretStore, ItemsAreVisibleToOtherSecretServiceClients)
{
    const QString service = uniqueService();
    KeychainSecretStore store(service);
    store.write(QStringLiteral("written-here"), QStringLiteral("value-1"));
    EXPECT_EQ(secretTool({QStringLiteral("lookup"), QStringLiteral("service"), service, QStringLiteral("account"),
                          QStringLiteral("written-here")}),
              QStringLiteral("value-1"));

    secretTool({QStringLiteral("store"), QStringLiteral("--label=x"), QStringLiteral("service"), service,
                QStringLiteral("account"), QStringLiteral("written-there")},
               QByteArray("value-2"));
    EXPECT_EQ(store.read(QStringLiteral("written-there")), QStringLiteral("value-2"));

    // Bytes that are not UTF-8 are a decode failure, not a garbled string.
    secretTool({QStringLiteral("store"), QStringLiteral("--label=x"), QStringLiteral("service"), service,
                QStringLiteral("account"), QStringLiteral("binary")},
               QByteArray("\xff\xfe\x80", 3));
    const auto e = readError(store, QStringLiteral("binary"));
    EXPECT_EQ(e.kind(), SecretStoreError::Case::storeUnavailable);
    EXPECT_EQ(e.status(), KeychainStatus::decodeError);
    store.deleteAll();
}

TEST(KeychainSecretStore, SecretsCrossTheBusOnlyEncrypted)
{
    if (!PrivateKeyring::inside()) {
        QByteArray output;
        EXPECT_EQ(PrivateKeyring::run(QStringLiteral("KeychainSecretStore.SecretsCrossTheBusOnlyEncrypted"), &output), 0)
            << output.toStdString();
        return;
    }
    // Everything on this private bus, as a monitor sees it.
    QProcess monitor;
    monitor.start(QStringLiteral("dbus-monitor"), {QStringLiteral("--session")});
    ASSERT_TRUE(monitor.waitForReadyRead(20000)) << "the monitor did not attach";

    const QString secret = QStringLiteral("sk-visible-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    KeychainSecretStore store(uniqueService());
    store.write(QStringLiteral("key"), secret);               // a new item
    store.write(QStringLiteral("key"), secret + QLatin1Char('2')); // an update of it
    EXPECT_EQ(store.read(QStringLiteral("key")), secret + QLatin1Char('2'));
    store.deleteAll();

    // A last message the monitor must print, so everything before it has been printed too.
    const QString marker = QStringLiteral("org.example.marker") + QString::number(QCoreApplication::applicationPid());
    auto ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                              QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << marker;
    QDBusConnection::sessionBus().call(ask);
    QByteArray seen;
    QElapsedTimer waited;
    waited.start();
    while (!seen.contains(marker.toUtf8()) && waited.elapsed() < 20000 && monitor.waitForReadyRead(1000))
        seen += monitor.readAll();
    monitor.kill();
    monitor.waitForFinished();
    ASSERT_TRUE(seen.contains(marker.toUtf8()));
    EXPECT_TRUE(seen.contains("dh-ietf1024-sha256-aes128-cbc-pkcs7"));
    EXPECT_TRUE(seen.contains("member=CreateItem") && seen.contains("member=SetSecret") && seen.contains("member=GetSecret"));
    EXPECT_FALSE(seen.contains("sk-visible-")) << "a secret crossed the bus in the clear";
}

TEST(SecretStoreError, StatusMappingAndDescriptions)
{
    struct Row {
        std::int32_t status;
        SecretStoreError::Case onRead;
        SecretStoreError::Case onWrite;
    };
    using C = SecretStoreError::Case;
    const Row rows[] = {
        {-34018, C::storeUnavailable, C::accessDenied},
        {-25293, C::accessDenied, C::accessDenied},
        {-25308, C::accessDenied, C::accessDenied},
        {-25300, C::notFound, C::storeUnavailable},
        {-25291, C::storeUnavailable, C::storeUnavailable},
        {-25299, C::storeUnavailable, C::storeUnavailable},
        {-50, C::storeUnavailable, C::storeUnavailable},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(SecretStoreError::forReadStatus(r.status).kind(), r.onRead) << r.status;
        EXPECT_EQ(SecretStoreError::forWriteStatus(r.status).kind(), r.onWrite) << r.status;
    }
    EXPECT_EQ(SecretStoreError::accessDenied(-25308).description(), QStringLiteral("Access denied (status: -25308)"));
    EXPECT_EQ(SecretStoreError::storeUnavailable(-34018).description(), QStringLiteral("Secret store unavailable (status: -34018)"));
    EXPECT_STREQ(SecretStoreError::notFound().what(), "Secret not found");
}

TEST(SecretIdentifier, NamesUseUpperCaseProfileIds)
{
    const QUuid id = QUuid::fromString(QStringLiteral("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
    EXPECT_EQ(SecretIdentifier::claudeSessionKey(id), QStringLiteral("claude-session-key.E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    EXPECT_EQ(SecretIdentifier::apiSessionKey(id), QStringLiteral("api-session-key.E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    EXPECT_EQ(SecretIdentifier::cliCredentialsJSON(id), QStringLiteral("cli-credentials-json.E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    EXPECT_EQ(SecretIdentifier::openAITokenSet(id), QStringLiteral("openai-token-set.E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    EXPECT_EQ(SecretIdentifier::gatewayRewriteSecret(QStringLiteral("My Key")), QStringLiteral("gateway-rewrite-secret.My Key"));
    EXPECT_EQ(SecretIdentifier::ingestApiKey(), QStringLiteral("ingest-api-key"));
}
