#include "GenericPasswordKeychain.h"
#include "KeychainService.h"
#include "LegacyArtifactSweeps.h"
#include "SweepTestSupport.h"

#include <QSettings>

#include <map>

namespace {

using Status = ReconcileActionStatus;
Status changed() { return Status::skipped(Status::kChangedSinceDetected); }

} // namespace

TEST(LegacyLibraryArtifactsSweep, FindsEachLinuxPlaceInOrderAndRemovesItWithoutFollowingLinks)
{
    SandboxHome sandbox;
    const QString h = sandbox.home();
    const QStringList expected = {
        h + "/.cache/com.spendlark.Spendlark",
        h + "/.local/share/HTTPStorages/com.spendlark.Spendlark",
        h + "/.local/share/HTTPStorages/com.spendlark.Spendlark.binarycookies",
        h + "/.local/share/WebKit/com.spendlark.Spendlark",
        h + "/.local/share/group.com.spendlark.Spendlark",
        h + "/.config/com.spendlark.Spendlark.savedState",
        h + "/.local/share/group.com.burnwatch.shared",
    };
    LegacyLibraryArtifactsSweep sweep;
    EXPECT_TRUE(detectAll(sweep).isEmpty());

    const QString canary = sandbox.canary();
    for (const QString& path : expected)
        if (!path.endsWith(".binarycookies"))
            sandbox.writeAt(path + "/data/file", "x");
    sandbox.writeAt(expected[2], "cookies");
    // A link deep inside one, and another in place of one whole item.
    ASSERT_TRUE(QFile::link(canary, expected[0] + "/data/link-to-canary"));
    QDir(expected[4]).removeRecursively();
    ASSERT_TRUE(QFile::link(canary, expected[4]));
    // The current program's own folders are never candidates.
    sandbox.write(".cache/Spendlark/keep");

    auto actions = detectAll(sweep);
    QStringList want;
    for (const QString& p : expected)
        want << "Legacy Library artifact: " + p;
    ASSERT_EQ(descriptionsOf(actions), want);

    // Replaced since detection: left alone.
    // The old folder stays open so the new one cannot reuse its inode.
    QFile oldFolder(expected[3] + "/data/file");
    ASSERT_TRUE(oldFolder.open(QIODevice::ReadOnly));
    QDir(expected[3]).removeRecursively();
    sandbox.writeAt(expected[3] + "/new", "x");
    for (int i = 0; i < actions.size(); ++i)
        EXPECT_EQ(resolveNow(actions[i]), i == 3 ? changed() : Status::removed()) << i;

    EXPECT_TRUE(sandbox.canaryIntact());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(QFileInfo::exists(expected[i]) || QFileInfo(expected[i]).isSymLink(), i == 3) << i;
    EXPECT_TRUE(QFile::exists(h + "/.cache/Spendlark/keep"));
}

TEST(LegacyLibraryArtifactsSweep, UnusableHomeFindsAndRemovesNothing)
{
    SandboxHome sandbox;
    sandbox.write(".cache/com.spendlark.Spendlark/x");
    for (const char* value : {"", "relative/home"}) {
        qputenv("XDG_CACHE_HOME", value);
        qputenv("HOME", value);
        LegacyLibraryArtifactsSweep sweep;
        EXPECT_TRUE(detectAll(sweep).isEmpty()) << value;
        LegacyMonitorCertsDirSweep certs;
        EXPECT_TRUE(detectAll(certs).isEmpty()) << value;
    }
    EXPECT_TRUE(QFile::exists(sandbox.home() + "/.cache/com.spendlark.Spendlark/x"));
}

TEST(LegacyMonitorCertsDirSweep, LooksInHomeAndRemovesTheFolder)
{
    SandboxHome sandbox;
    sandbox.write(".sl-monitor-certs/ca.pem");
    LegacyMonitorCertsDirSweep sweep;
    const auto actions = detectAll(sweep);
    ASSERT_EQ(descriptionsOf(actions), QStringList{"Legacy CA directory: " + sandbox.home() + "/.sl-monitor-certs"});
    EXPECT_EQ(resolveNow(actions[0]), Status::removed());
    EXPECT_FALSE(QFileInfo::exists(sandbox.home() + "/.sl-monitor-certs"));
}

namespace {

// The default client on real INI files, with a hook that writes the file back after removal.
class RewritingDomains final : public PreferenceDomainClient
{
public:
    bool domainExists(const QString& d) override { return m_real.domainExists(d); }
    CleanupPlace plistURL(const QString& d) override { return m_real.plistURL(d); }
    void removeDomain(const QString& d) override { m_real.removeDomain(d); }
    void synchronize(const QString& d) override
    {
        m_real.synchronize(d);
        if (d == rewrite && ++m_syncs == 2)
            SandboxHome::writeAt(plistURL(d).path, "[General]\nk=1\n");
    }
    QString rewrite;

private:
    DefaultPreferenceDomainClient m_real;
    int m_syncs = 0;
};

} // namespace

TEST(LegacyPreferenceDomainsSweep, DomainsWithKeysOrLeftoverFilesGo)
{
    SandboxHome sandbox;
    const QString dir = sandbox.home() + "/.config/Spendlark/";
    QSettings(dir + "com.spendlark.Spendlark.conf", QSettings::IniFormat).setValue("k", 1);
    sandbox.writeAt(dir + "group.com.burnwatch.shared.conf", ""); // a leftover without keys
    QSettings(dir + "com.spendlark.Proxy.conf", QSettings::IniFormat).setValue("mine", 1);

    auto client = std::make_shared<RewritingDomains>();
    client->rewrite = "group.com.burnwatch.shared";
    LegacyPreferenceDomainsSweep sweep(client);
    const auto actions = detectAll(sweep);
    ASSERT_EQ(descriptionsOf(actions), (QStringList{"Legacy preference domain: com.spendlark.Spendlark",
                                                    "Legacy preference domain: group.com.burnwatch.shared"}));
    EXPECT_EQ(resolveNow(actions[0]), Status::removed());
    EXPECT_FALSE(QFile::exists(dir + "com.spendlark.Spendlark.conf"));
    EXPECT_EQ(resolveNow(actions[1]), Status::failed("group.com.burnwatch.shared.conf was rewritten after removal"));
    EXPECT_TRUE(QFile::exists(dir + "com.spendlark.Proxy.conf"));
}

namespace {

class FakeSessionKeyStore final : public ClaudeSessionKeyStore
{
public:
    bool hasClaudeSessionKey() override { return has; }
    void saveClaudeSessionKey(const QString& key) override
    {
        if (refuse)
            throw KeychainError::saveFailed(-25308);
        saved << key;
    }
    bool has = false;
    bool refuse = false;
    QStringList saved;
};

} // namespace

TEST(LegacyClaudeSessionKeySweep, MigratesTrimmedKeyThenDeletesOrPreservesTheFile)
{
    const struct {
        const char* name;
        QByteArray content;
        bool inKeychain;
        bool refuse;
        Status status;
        QStringList saved;
        bool fileStays;
    } cases[] = {
        {"already in keychain", "other-key", true, false, Status::removed(), {}, false},
        {"whitespace only", " \n\t\n", false, false, Status::removed(), {}, false},
        {"trimmed", "  sk-ant-123\n", false, false, Status::removed(), {"sk-ant-123"}, false},
        {"not UTF-8", "\xff\xfe\xfd", false, false,
         Status::skipped("could not read file to migrate \u2014 preserving it"), {}, true},
        {"keychain refuses", "sk", false, true,
         Status::skipped("could not migrate to keychain: Failed to save to Keychain (status: -25308)"), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SandboxHome sandbox;
        const QString file = sandbox.write(".claude-session-key", c.content);
        auto store = std::make_shared<FakeSessionKeyStore>();
        store->has = c.inKeychain;
        store->refuse = c.refuse;
        LegacyClaudeSessionKeySweep sweep(CleanupPlaces::home(), store);
        const auto actions = detectAll(sweep);
        ASSERT_EQ(actions.size(), 1);
        EXPECT_EQ(actions[0].description, "Legacy plaintext session key: " + file
                                              + (c.inKeychain ? " (already in keychain)" : " (migrated to keychain first)"));
        store->has = !c.inKeychain; // decided at detection, not asked again
        EXPECT_EQ(resolveNow(actions[0]), c.status);
        EXPECT_EQ(store->saved, c.saved);
        EXPECT_EQ(QFile::exists(file), c.fileStays);
    }
}

TEST(LegacyIngestKeySweep, RemovesTheSecretServiceItemAndOnlyIt)
{
    const KeychainQuery legacy{"com.spendlark.ingest-api-key", QString("session-key"), std::nullopt};
    const KeychainQuery other{"org.example.other-app", QString("session-key"), std::nullopt};
    ASSERT_EQ(GenericPasswordKeychain::add(legacy, "old"), 0);
    ASSERT_EQ(GenericPasswordKeychain::add(other, "theirs"), 0);

    LegacyIngestKeySweep sweep(std::make_shared<DefaultLegacyKeychainItemStore>());
    const auto actions = detectAll(sweep);
    ASSERT_EQ(descriptionsOf(actions), QStringList{"Legacy keychain item: com.spendlark.ingest-api-key"});
    EXPECT_EQ(resolveNow(actions[0]), Status::removed());
    EXPECT_EQ(resolveNow(actions[0]), Status::removed()) << "already gone counts as removed";
    EXPECT_NE(GenericPasswordKeychain::lookup(legacy), 0);
    EXPECT_EQ(GenericPasswordKeychain::lookup(other), 0);
    GenericPasswordKeychain::remove(other);
    EXPECT_TRUE(detectAll(sweep).isEmpty());
}

namespace {

class FakeEnv final : public LaunchctlEnvClient
{
public:
    std::optional<QString> value(const QString& key) override
    {
        const auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    void unsetValue(const QString& key) override
    {
        if (!stuck)
            values.erase(key);
    }
    std::map<QString, QString> values;
    bool stuck = false;
};

} // namespace

TEST(LegacyProxyEnvSweep, OnlyTheExactOldMonitorAddressIsUnset)
{
    auto env = std::make_shared<FakeEnv>();
    LegacyProxyEnvSweep sweep(env);
    for (const char* value : {"http://127.0.0.1:9090/", "http://127.0.0.1:9091", "http://localhost:9090"}) {
        env->values = {{"HTTP_PROXY", value}};
        EXPECT_TRUE(detectAll(sweep).isEmpty()) << value;
    }
    env->values = {{"HTTP_PROXY", "http://127.0.0.1:9090"}, {"HTTPS_PROXY", "http://127.0.0.1:9090"}, {"NODE_EXTRA_CA_CERTS", "/x"}};
    auto actions = detectAll(sweep);
    ASSERT_EQ(descriptionsOf(actions), (QStringList{"Unset HTTP_PROXY (was http://127.0.0.1:9090)",
                                                    "Unset HTTPS_PROXY (was http://127.0.0.1:9090)"}));
    env->values["HTTPS_PROXY"] = "http://proxy.example:3128"; // the user's own since detection
    EXPECT_EQ(resolveNow(actions[0]), Status::removed());
    EXPECT_EQ(resolveNow(actions[1]), changed());
    EXPECT_EQ(env->values.count("NODE_EXTRA_CA_CERTS"), 1u);

    env->values = {{"HTTP_PROXY", "http://127.0.0.1:9090"}};
    env->stuck = true;
    actions = detectAll(sweep);
    EXPECT_EQ(resolveNow(actions[0]), Status::failed("HTTP_PROXY is still set after unsetting it"));
}

namespace {

class FakeCerts final : public LegacyCertificateClient
{
public:
    std::optional<QString> onDiskCertSHA1(const QString&) override { return onDisk; }
    QStringList systemKeychainSHA1s(const QString& cn) override { return cn == "mitmproxy" ? mitm : QStringList(); }
    bool loginKeychainContains(const QString&) override { return inLogin; }
    bool systemKeychainContains(const QString&) override { return inSystem; }
    void removeFromLoginKeychain(const QString& label) override { calls << "login " + label; }
    void removeSystemKeychainCerts(const QString& cn) override
    {
        calls << "system " + cn;
        if (denied)
            throw std::runtime_error("System keychain operation failed: admin authorization was cancelled or denied");
    }
    void removeSystemKeychainCert(const QString& sha1) override
    {
        calls << "sha1 " + sha1;
        if (!stuck)
            mitm.removeAll(sha1);
    }
    std::optional<QString> onDisk;
    QStringList mitm;
    bool inLogin = false, inSystem = false, denied = false, stuck = false;
    QStringList calls;
};

} // namespace

TEST(LegacyCACertificatesSweep, LegacyAuthorityAndOnlyTheOwnInterceptorCertificate)
{
    const QString own = QString(40, 'A'), theirs = QString(40, 'B');
    auto client = std::make_shared<FakeCerts>();
    client->inLogin = client->inSystem = client->denied = true;
    client->mitm = {theirs, own};
    LegacyCACertificatesSweep sweep(client, "/nowhere.pem");
    EXPECT_EQ(detectAll(sweep).size(), 2) << "no PEM file: no interceptor action";

    client->onDisk = own;
    const auto actions = detectAll(sweep);
    ASSERT_EQ(descriptionsOf(actions), (QStringList{"Legacy CA (login keychain): Spendlark Monitor CA",
                                                    "Legacy CA (System keychain): Spendlark Monitor CA",
                                                    "Legacy mitmproxy CA (System keychain) SHA-1=" + own}));
    EXPECT_EQ(resolveNow(actions[0]), Status::removed());
    EXPECT_EQ(resolveNow(actions[1]), Status::skipped("requires admin privileges: System keychain operation failed: "
                                                      "admin authorization was cancelled or denied"));
    EXPECT_EQ(resolveNow(actions[2]), Status::removed());
    EXPECT_EQ(client->calls, (QStringList{"login Spendlark Monitor CA", "system Spendlark Monitor CA", "sha1 " + own}));

    // A removal that reports success while the certificate stays is a failure.
    client->mitm = {own};
    client->stuck = true;
    const auto again = detectAll(sweep);
    EXPECT_EQ(resolveNow(again.last()), Status::failed("the certificate is still in the system store after its removal"));
}

TEST(LegacyNetworkExtensionConfigSweep, RemovesOnlyLegacyFilesOfTheApplicationsFolder)
{
    SandboxHome sandbox;
    const QString dir = sandbox.home() + "/.config/Spendlark/proxy.d";
    const auto config = [&](const char* name, const char* provider, const char* server, const char* description) {
        return sandbox.writeAt(dir + '/' + name,
                               QByteArray("{\"providerBundleIdentifier\":\"") + provider + "\",\"serverAddress\":\"" + server
                                   + "\",\"localizedDescription\":\"" + description + "\",\"enabled\":true}");
    };
    const QString a = config("a.json", "com.spendlark.Spendlark.network-extension", "127.0.0.1", "Spendlark AI Monitor");
    const QString b = config("b.json", "com.spendlark.Spendlark.network-extension", "127.0.0.1", "Unmanaged Spendlark AI Monitor");
    const QString c = config("c.json", "com.spendlark.Spendlark.network-extension", "127.0.0.2", "Spendlark AI Monitor");
    const QString d = config("d.json", "com.spendlark.Proxy.network-extension", "127.0.0.1", "Spendlark AI Monitor");

    LegacyNetworkExtensionConfigSweep sweep(std::make_shared<DefaultLegacyProxyConfigClient>());
    const auto actions = detectAll(sweep);
    const QString description = "Legacy transparent-proxy config (provider com.spendlark.Spendlark.network-extension)";
    ASSERT_EQ(descriptionsOf(actions), (QStringList{description, description}));
    for (const auto& action : actions)
        EXPECT_EQ(resolveNow(action), Status::removed());
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_TRUE(QFile::exists(c));
    EXPECT_TRUE(QFile::exists(d));
    EXPECT_FALSE(LegacyNetworkExtensionConfigSweep::isLegacyConfig(std::nullopt, QString("127.0.0.1"), QString("Spendlark AI Monitor")));
}

#include "CertificateService.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

int tool(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

QString listing(const QString& db)
{
    QProcess p;
    p.start("certutil", {"-L", "-d", db});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The login-keychain part on a real NSS database of the sandbox HOME: the legacy authority goes,
// another authority stays with its trust.
TEST(LegacyCACertificatesSweep, LegacyAuthorityLeavesTheUsersNSSDatabase)
{
    SandboxHome sandbox;
    const QString db = "sql:" + sandbox.home() + "/.pki/nssdb";
    QDir().mkpath(sandbox.home() + "/.pki/nssdb");
    ASSERT_EQ(tool("certutil", {"-N", "-d", db, "--empty-password"}), 0);
    for (const QString name : {"Spendlark Monitor CA", "Other Root CA"}) {
        const QString pem = sandbox.outside() + '/' + name + ".pem";
        QDir().mkpath(sandbox.outside());
        ASSERT_EQ(tool("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout",
                                   sandbox.outside() + "/key.pem", "-subj", "/CN=" + name, "-days", "2", "-out", pem}),
                  0);
        ASSERT_EQ(tool("certutil", {"-A", "-d", db, "-n", name, "-t", "C,,", "-i", pem}), 0);
    }

    LegacyCACertificatesSweep sweep(std::make_shared<DefaultLegacyCertificateClient>(), QString());
    const auto actions = detectAll(sweep);
    ASSERT_EQ(descriptionsOf(actions), QStringList{"Legacy CA (login keychain): Spendlark Monitor CA"});
    EXPECT_EQ(resolveNow(actions[0]), Status::removed());
    const QString after = listing(db);
    EXPECT_FALSE(after.contains("Spendlark Monitor CA")) << after.toStdString();
    EXPECT_TRUE(after.contains(QRegularExpression("Other Root CA\\s+C,,"))) << after.toStdString();
    EXPECT_TRUE(detectAll(sweep).isEmpty());
}
