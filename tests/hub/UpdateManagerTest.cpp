#include "HubLog.h"
#include "InMemoryPreferenceStore.h"
#include "InstallHistoryStore.h"
#include "Scheduler.h"
#include "UpdateInstaller.h"
#include "UpdateManager.h"
#include "UpdateSignature.h"

#include "hub/LoopbackHttpsServer.h"
#include "hub/TestCrypto.h"
#include "logging/LogTapCapture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using namespace std::chrono_literals;
using Stage = UpdateManager::Stage;

namespace {

class FakeInstaller final : public UpdateInstaller
{
public:
    explicit FakeInstaller(PreferenceStore& prefs) : m_prefs(prefs) {}
    QCoro::Task<std::optional<QString>> install(QString packagePath, QByteArray packageSignature) override
    {
        ++calls;
        signature = packageSignature;
        QFile file(packagePath);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        pendingMarkerAtInstall = m_prefs.string(InstallHistoryStore::kPendingUpdateKey);
        co_return result;
    }

    int calls = 0;
    QByteArray bytes;
    QByteArray signature;
    std::optional<QString> pendingMarkerAtInstall;
    std::optional<QString> result;

private:
    PreferenceStore& m_prefs;
};

struct FeedItem {
    qint64 build = 200;
    QString version = QStringLiteral("1.2.0");
    QString channel;            // empty: no sl:channel element
    QByteArray package = QByteArray(300'000, 'p');
    std::optional<QByteArray> signature; // none: signed with the test key; empty: no attribute
    QString url;                // empty: served by the test server
    qint64 lengthDelta = 0;     // added to the announced length
    QByteArray served;          // empty: the package itself
};

struct Updates {
    Updates()
    {
        tls.trustForClients();
        server = std::make_unique<LoopbackHttpsServer>(tls.serverConfiguration());
        installer = std::make_shared<FakeInstaller>(prefs);
    }

    void start(qint64 currentBuild = 100)
    {
        UpdateManager::Collaborators c;
        c.defaults = &prefs;
        c.clock = &clock;
        c.scheduler = &scheduler;
        c.installer = installer;
        c.feedURL = server->url(QStringLiteral("/appcast.xml"));
        c.publicKey = key.publicKey();
        c.currentBuild = currentBuild;
        c.downloadFolder = downloads();
        c.markPendingUpdate = [this](const QString& v) { history.markPendingSparkleUpdate(v); };
        c.setPendingQuitReason = [this](const QString& reason) { quitReason = reason; };
        c.relaunch = [this] { ++relaunches; };
        c.parseFeed = parseFeed;
        manager = std::make_unique<UpdateManager>(std::move(c));
    }

    QString downloads() const { return dir.filePath(QStringLiteral("updates")); }

    void publish(const std::vector<FeedItem>& items)
    {
        QByteArray xml = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\" xmlns:sl=\"https://spendlark.com/xmlns/appcast\">"
                         "<channel><title>Spendlark</title>";
        for (const FeedItem& item : items) {
            const QByteArray path = "/pkg-" + QByteArray::number(item.build) + ".deb";
            const QString url = item.url.isEmpty() ? server->url(QString::fromLatin1(path)).toString() : item.url;
            const QByteArray signature = item.signature.value_or(key.sign(item.package));
            xml += "<item><title>Version " + item.version.toUtf8() + "</title><sl:version>" + QByteArray::number(item.build)
                + "</sl:version><sl:shortVersionString>" + item.version.toUtf8() + "</sl:shortVersionString>";
            if (!item.channel.isEmpty())
                xml += "<sl:channel>" + item.channel.toUtf8() + "</sl:channel>";
            xml += "<enclosure url=\"" + url.toUtf8() + "\" length=\"" + QByteArray::number(item.package.size() + item.lengthDelta)
                + "\" type=\"application/vnd.debian.binary-package\"";
            if (!signature.isEmpty())
                xml += " sl:edSignature=\"" + signature.toBase64() + "\"";
            xml += "/></item>";
            server->route(path, {200, item.served.isEmpty() ? item.package : item.served, "application/octet-stream"});
        }
        xml += "</channel></rss>";
        server->route("/appcast.xml", {200, xml, "application/rss+xml"});
    }

    bool waitFor(std::initializer_list<Stage> stages, int ms = 10000)
    {
        return QTest::qWaitFor([&] {
            return std::find(stages.begin(), stages.end(), manager->session().stage) != stages.end();
        }, ms);
    }

    int feedRequests() const
    {
        int n = 0;
        for (const QByteArray& r : server->requests())
            n += r.startsWith("GET /appcast.xml ");
        return n;
    }

    LoopbackTls tls;
    std::unique_ptr<LoopbackHttpsServer> server;
    TestSigningKey key;
    InMemoryPreferenceStore prefs;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    QTemporaryDir dir;
    InstallHistoryStore history{dir.filePath(QStringLiteral("install-history.json")), prefs, clock};
    std::shared_ptr<FakeInstaller> installer;
    QString quitReason;
    int relaunches = 0;
    std::function<Appcast::Feed(const QByteArray&)> parseFeed;
    std::unique_ptr<UpdateManager> manager;
};

// A feed of one item whose enclosure carries `extra` attributes besides its own, with markup
// before it.
QByteArray feedWith(const QByteArray& before, int extra)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\" xmlns:sl=\"https://spendlark.com/xmlns/appcast\">" + before
        + "<channel><item><sl:version>900</sl:version><enclosure url=\"https://h/p.deb\" length=\"7\"";
    for (int i = 0; i < extra; ++i)
        xml += " x" + QByteArray::number(i) + "=\"value\"";
    return xml + "/></item></channel></rss>";
}

} // namespace

TEST(UpdateManager, ReadsChannelsFromThePreference)
{
    Updates u;
    ASSERT_TRUE(u.tls.isValid());
    u.start();
    const std::pair<std::optional<QString>, QSet<QString>> cases[] = {
        {std::nullopt, {"stable"}},
        {QString(), {"stable"}},
        {QStringLiteral("stable"), {"stable"}},
        {QStringLiteral("beta,  beta , nightly,"), {"stable", "beta", "nightly"}},
        {QStringLiteral("beta nightly"), {"stable", "beta", "nightly"}},
    };
    for (const auto& [value, expected] : cases) {
        if (value)
            u.prefs.set(QStringLiteral("app.updates.channel"), *value);
        else
            u.prefs.remove(QStringLiteral("app.updates.channel"));
        EXPECT_EQ(u.manager->allowedUpdateChannels(), expected) << value.value_or(QStringLiteral("<absent>")).toStdString();
    }
}

TEST(UpdateManager, AForbiddingPolicyTurnsChecksOff)
{
    Updates u;
    ASSERT_TRUE(u.tls.isValid());
    LogTapCapture<HubLog> log;
    u.prefs.setForced(QStringLiteral("AllowCheckForUpdates"), false);
    u.start();
    EXPECT_FALSE(u.manager->automaticallyChecksForUpdates());
    EXPECT_TRUE(u.manager->canCheckForUpdates());
    u.manager->setAutomaticallyChecksForUpdates(true);
    EXPECT_FALSE(u.manager->automaticallyChecksForUpdates());
    EXPECT_TRUE(log.contains(QStringLiteral("Scheduled update checks: false")));

    u.publish({FeedItem{}});
    u.manager->checkForUpdates();
    u.scheduler.advance(48h);
    QTest::qWait(100);
    EXPECT_TRUE(log.contains(QStringLiteral("Manual update check suppressed by policy")));
    EXPECT_FALSE(log.contains(QStringLiteral("Manual update check triggered")));
    EXPECT_EQ(u.feedRequests(), 0);
    EXPECT_EQ(u.manager->session().stage, Stage::idle);
}

TEST(UpdateManager, WithoutAPolicyTheStoredAutomaticSettingStays)
{
    Updates u;
    ASSERT_TRUE(u.tls.isValid());
    u.start();
    EXPECT_TRUE(u.manager->automaticallyChecksForUpdates());
    u.prefs.set(QStringLiteral("app.updates.automaticChecks"), false);
    u.start();
    EXPECT_FALSE(u.manager->automaticallyChecksForUpdates());
}

TEST(UpdateManager, InstallsASignedNewerBuildAndRelaunches)
{
    Updates u;
    ASSERT_TRUE(u.tls.isValid());
    LogTapCapture<HubLog> log;
    FeedItem newest;
    newest.build = 250;
    newest.version = QStringLiteral("1.3.0");
    newest.package = QByteArray(200'000, 'n');
    FeedItem older;
    FeedItem current;
    current.build = 100;
    u.publish({older, newest, current});
    u.start();

    u.manager->checkForUpdates();
    ASSERT_TRUE(u.waitFor({Stage::available, Stage::failed, Stage::upToDate}));
    ASSERT_EQ(u.manager->session().stage, Stage::available);
    EXPECT_EQ(u.manager->session().item->buildNumber, 250);
    EXPECT_TRUE(log.contains(QStringLiteral("Showing update alert for version 1.3.0 (250)")));

    u.manager->installUpdate();
    ASSERT_TRUE(u.waitFor({Stage::relaunching, Stage::failed}));
    ASSERT_EQ(u.manager->session().stage, Stage::relaunching) << u.manager->session().message.toStdString();
    EXPECT_EQ(u.installer->calls, 1);
    EXPECT_EQ(u.installer->bytes, newest.package);
    EXPECT_EQ(u.installer->signature, u.key.sign(newest.package)) << "the helper gets the feed's signature to check again";
    EXPECT_EQ(u.installer->pendingMarkerAtInstall, QStringLiteral("1.3.0"));
    EXPECT_EQ(u.quitReason, QStringLiteral("update"));
    EXPECT_EQ(u.relaunches, 1);
    EXPECT_TRUE(log.contains(QStringLiteral("User attended to update: 1.3.0 (250)")));
    EXPECT_TRUE(log.contains(QStringLiteral("Updater will relaunch application (app-quit reason=update)")));
    EXPECT_TRUE(QDir(u.downloads()).isEmpty());
    EXPECT_EQ(QFileInfo(u.downloads()).permissions() & 0x0077, 0); // owner only
}

TEST(UpdateManager, InstallsNothingThatFailsItsChecks)
{
    TestSigningKey otherKey;
    FeedItem flipped;
    flipped.served = flipped.package;
    flipped.served[1234] = 'q';
    FeedItem wrongKey;
    wrongKey.signature = otherKey.sign(wrongKey.package);
    FeedItem unsigned_;
    unsigned_.signature = QByteArray();
    FeedItem longer;
    longer.lengthDelta = 1;
    FeedItem shorter;
    shorter.lengthDelta = -1;
    FeedItem plainHttp;
    plainHttp.url = QStringLiteral("http://127.0.0.1:9/pkg.deb");
    FeedItem beta;
    beta.channel = QStringLiteral("beta");
    // What each refusal says in the log.
    const std::tuple<const char*, FeedItem, QString> cases[] = {
        {"flipped byte", flipped, "Update signature check failed for 1.2.0 (200); package deleted"},
        {"wrong key", wrongKey, "Update signature check failed for 1.2.0 (200); package deleted"},
        {"no signature", unsigned_, "not offered: no valid signature"},
        {"length above", longer, "the package has 300000 bytes, the feed announced 300001"},
        {"length below", shorter, "the package is larger than the feed announced"},
        {"http package", plainHttp, "not offered: package address is not https"},
        {"beta on stable", beta, "No update available"},
    };
    for (const auto& [name, item, logged] : cases) {
        LogTapCapture<HubLog> log;
        Updates u;
        ASSERT_TRUE(u.tls.isValid());
        u.publish({item});
        u.start();
        u.manager->checkForUpdates();
        ASSERT_TRUE(u.waitFor({Stage::available, Stage::upToDate, Stage::failed})) << name;
        if (u.manager->session().stage == Stage::available) {
            u.manager->installUpdate();
            ASSERT_TRUE(u.waitFor({Stage::failed, Stage::relaunching})) << name;
            EXPECT_EQ(u.manager->session().stage, Stage::failed) << name;
        }
        EXPECT_TRUE(log.anyContains(logged)) << name;
        EXPECT_EQ(u.installer->calls, 0) << name;
        EXPECT_FALSE(u.prefs.contains(InstallHistoryStore::kPendingUpdateKey)) << name;
        EXPECT_EQ(u.relaunches, 0) << name;
        EXPECT_TRUE(!QDir(u.downloads()).exists() || QDir(u.downloads()).isEmpty()) << name;
    }
}

TEST(UpdateManager, ABetaBuildIsOfferedOnceItsChannelIsAllowed)
{
    Updates u;
    ASSERT_TRUE(u.tls.isValid());
    FeedItem beta;
    beta.build = 300;
    beta.channel = QStringLiteral("beta");
    u.publish({FeedItem{}, beta});
    u.prefs.set(QStringLiteral("app.updates.channel"), QStringLiteral("beta"));
    u.start();
    u.manager->checkForUpdates();
    ASSERT_TRUE(u.waitFor({Stage::available, Stage::upToDate, Stage::failed}));
    ASSERT_EQ(u.manager->session().stage, Stage::available);
    EXPECT_EQ(u.manager->session().item->buildNumber, 300);
}

TEST(UpdateManager, ChecksOnItsOwnEveryDayAndLaterWaitsForTheNextCheck)
{
    Updates u;
    ASSERT_TRUE(u.tls.isValid());
    LogTapCapture<HubLog> log;
    u.publish({FeedItem{}});
    u.start();
    u.scheduler.advance(59s);
    EXPECT_EQ(u.feedRequests(), 0);
    u.scheduler.advance(1s);
    ASSERT_TRUE(u.waitFor({Stage::available, Stage::failed}));
    ASSERT_EQ(u.manager->session().stage, Stage::available);
    EXPECT_TRUE(u.manager->session().gentle);
    EXPECT_FALSE(u.manager->session().userInitiated);

    u.manager->remindLater();
    EXPECT_EQ(u.manager->session().stage, Stage::idle);
    EXPECT_TRUE(log.contains(QStringLiteral("User attended to update: 1.2.0 (200)")));
    EXPECT_TRUE(log.contains(QStringLiteral("Update session finished")));

    u.scheduler.advance(23h);
    QTest::qWait(50);
    EXPECT_EQ(u.feedRequests(), 1);
    u.scheduler.advance(1h);
    ASSERT_TRUE(u.waitFor({Stage::available}));
    EXPECT_EQ(u.feedRequests(), 2);

    // Turned off, nothing more is fetched.
    u.manager->remindLater();
    u.manager->setAutomaticallyChecksForUpdates(false);
    u.scheduler.advance(72h);
    QTest::qWait(50);
    EXPECT_EQ(u.feedRequests(), 2);
}

TEST(UpdateSignature, ChecksTheWholeFile)
{
    TestSigningKey key;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.deb"));
    QByteArray data(100'000, 'x');
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    const QByteArray signature = key.sign(data);
    EXPECT_TRUE(UpdateSignature::verifyFile(path, signature, key.publicKey()));
    EXPECT_FALSE(UpdateSignature::verifyFile(path, signature, TestSigningKey().publicKey()));
    EXPECT_FALSE(UpdateSignature::verifyFile(path, signature.left(63), key.publicKey()));
    EXPECT_FALSE(UpdateSignature::verifyFile(dir.filePath(QStringLiteral("missing")), signature, key.publicKey()));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("!");
    f.close();
    EXPECT_FALSE(UpdateSignature::verifyFile(path, signature, key.publicKey()));
}

TEST(UpdateManager, AnOversizedFeedIsAnErrorAndAFeedOfManyItemsIsCut)
{
    // A feed one byte over its limit of 4 MiB: refused as soon as its length is announced.
    Updates u;
    ASSERT_TRUE(u.tls.isValid());
    LogTapCapture<HubLog> log;
    const QByteArray head = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>", tail = "</channel></rss>";
    const QByteArray oversized = head + QByteArray((4 << 20) + 1 - head.size() - tail.size(), ' ') + tail;
    ASSERT_EQ(oversized.size(), (4 << 20) + 1);
    u.server->route("/appcast.xml", {200, oversized, "application/rss+xml"});
    u.start();
    u.manager->checkForUpdates();
    ASSERT_TRUE(u.waitFor({Stage::failed, Stage::upToDate, Stage::available}, 30000)) << log.messages().join('\n').toStdString();
    EXPECT_EQ(u.manager->session().stage, Stage::failed);
    EXPECT_TRUE(log.anyContains(QStringLiteral("Update check failed: The answer is larger than 4194304 bytes.")))
        << log.messages().join('\n').toStdString();

    // Only the first items of a long feed are kept.
    QByteArray xml = "<rss version=\"2.0\" xmlns:sl=\"https://spendlark.com/xmlns/appcast\"><channel>";
    for (int i = 1; i <= 600; ++i)
        xml += "<item><sl:version>" + QByteArray::number(i) + "</sl:version><enclosure url=\"https://h/p.deb\" length=\"1\"/></item>";
    xml += "</channel></rss>";
    const Appcast::Feed feed = Appcast::parse(xml);
    ASSERT_EQ(feed.items.size(), Appcast::maxItems);
    EXPECT_EQ(feed.items.back().buildNumber, qint64(Appcast::maxItems));
    EXPECT_TRUE(feed.skipped.contains(QStringLiteral("100 items after the first 500")));
}

TEST(Appcast, MarkupBeyondWhatAFeedNeedsIsRefusedBeforeTheReaderSeesIt)
{
    QByteArray deep, nestedNamespaces, siblingNamespaces;
    for (int i = 0; i < 10'000; ++i)
        deep += "<d>";
    for (int i = 0; i < 100; ++i) {
        nestedNamespaces += "<n xmlns:p" + QByteArray::number(i) + "=\"urn:x\">";
        siblingNamespaces += "<n xmlns:p" + QByteArray::number(i) + "=\"urn:x\"/>";
    }
    nestedNamespaces += QByteArray("</n>").repeated(100);
    // Each item declares the namespace of its elements, which goes out of scope as it closes.
    QByteArray itemsDeclaringTheirNamespace = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel>";
    for (int i = 0; i < 600; ++i)
        itemsDeclaringTheirNamespace += "<item xmlns:sl=\"https://spendlark.com/xmlns/appcast\"><sl:version>900</sl:version>"
                                        "<enclosure url=\"https://h/p.deb\" length=\"7\"/></item>";
    itemsDeclaringTheirNamespace += "</channel></rss>";
    struct Case {
        const char* what;
        QByteArray xml;
        const char* refusal; // none: it parses
        size_t kept = 1;     // items read when it parses
    };
    const Case cases[] = {
        {"200,000 attributes on one element", feedWith({}, 200'000), "The update feed has an element with more than 32 attributes"},
        {"elements nested 10,000 deep", feedWith(deep, 0), "The update feed nests elements more than 256 deep"},
        {"100 namespace declarations in scope at once", feedWith(nestedNamespaces, 0),
         "The update feed declares more than 64 namespaces at once"},
        {"100 namespace declarations one after another", feedWith(siblingNamespaces, 0), nullptr},
        {"600 items, each declaring its namespace", itemsDeclaringTheirNamespace, nullptr, Appcast::maxItems},
        {"entities of its own",
         "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY e \"<x a='1'/>\">]><rss version=\"2.0\"><channel>&e;</channel></rss>",
         "The update feed declares a document type of its own"},
        {"up to the bounds, with markup hidden in comments, CDATA and values",
         feedWith("<!-- <a b=\"1\" c=\"2\"> --><title><![CDATA[<x y=\"1\" z=\"2\">]]></title><t v=\"a=b>c\"/>", 30), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const Appcast::Feed feed = Appcast::parse(c.xml);
            EXPECT_EQ(c.refusal, nullptr);
            ASSERT_EQ(feed.items.size(), c.kept);
            EXPECT_EQ(feed.items[0].buildNumber, 900);
            EXPECT_EQ(feed.items[0].length, 7);
        } catch (const AppcastError& e) {
            EXPECT_STREQ(e.what(), c.refusal);
        }
    }
}

TEST(UpdateManager, AHostileFeedIsReadOffTheMainThread)
{
    Updates u;
    ASSERT_TRUE(u.tls.isValid());
    LogTapCapture<HubLog> log;
    const QByteArray hostile = feedWith({}, 200'000);
    ASSERT_LT(hostile.size(), 4 << 20) << "under the size cap";
    u.server->route("/appcast.xml", {200, hostile, "application/rss+xml"});
    std::atomic<QThread*> readOn = nullptr;
    u.parseFeed = [&readOn](const QByteArray& xml) {
        readOn = QThread::currentThread();
        return Appcast::parse(xml);
    };
    u.start();
    u.manager->checkForUpdates();
    ASSERT_TRUE(u.waitFor({Stage::failed, Stage::upToDate, Stage::available}, 30000)) << log.messages().join('\n').toStdString();
    EXPECT_EQ(u.manager->session().stage, Stage::failed);
    EXPECT_TRUE(log.anyContains(QStringLiteral("Update check failed: The update feed has an element with more than 32 attributes")))
        << log.messages().join('\n').toStdString();
    ASSERT_NE(readOn.load(), nullptr);
    EXPECT_NE(readOn.load(), QThread::currentThread());
}
