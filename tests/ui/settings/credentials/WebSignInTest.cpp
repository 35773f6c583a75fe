#include "ConsoleAuthWebView.h"

#include "support/FileBytes.h"
#include "ui/WidgetTestSupport.h"
#include "websignin/FakeLoginSite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>

namespace {

// The embedded browser's settings go in before the test program makes its application object.
const bool kPrepared = [] {
    prepareWebSignIn();
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    return true;
}();

QNetworkCookie cookie(const QByteArray& name, const QByteArray& value, const QString& domain)
{
    QNetworkCookie c(name, value);
    c.setDomain(domain);
    c.setPath(QStringLiteral("/"));
    return c;
}

// The browser's helper processes that are children of this test program.
int webEngineChildren()
{
    int count = 0;
    const QString self = QString::number(::getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLatin1(stat.readAll());
        const int close = line.lastIndexOf(QLatin1Char(')'));
        const QString name = line.mid(line.indexOf(QLatin1Char('(')) + 1, close - line.indexOf(QLatin1Char('(')) - 1);
        const QStringList rest = line.mid(close + 2).split(QLatin1Char(' '));
        if (rest.size() > 1 && rest[1] == self && name.startsWith(QStringLiteral("QtWebEngine")))
            ++count;
    }
    return count;
}

} // namespace

TEST(WebSignIn, CookieDomainMatchingFollowsRFC6265)
{
    struct Case {
        const char* cookieDomain;
        const char* host;
        bool matches;
    } cases[] = {
        {"claude.ai", "claude.ai", true},
        {".claude.ai", "claude.ai", true},
        {"x.claude.ai", "claude.ai", true},
        {"a.b.claude.ai", "claude.ai", true},
        {"Claude.AI", "claude.ai", true},
        {"evilclaude.ai", "claude.ai", false},
        {"claude.ai.evil.com", "claude.ai", false},
        {"..claude.ai", "claude.ai", false},
        {"ai", "claude.ai", false},
        {"", "claude.ai", false},
        {"claude.ai", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cookieDomainMatches(QString::fromLatin1(c.cookieDomain), QString::fromLatin1(c.host)), c.matches)
            << c.cookieDomain << " vs " << c.host;
}

TEST(WebSignIn, TheFirstMatchingCookieOfAFinishedPageIsDeliveredOnceAndLater)
{
    QList<ConsoleCookieResult> delivered;
    ConsoleAuthWebView::Coordinator coordinator(QStringLiteral("claude.ai"),
                                                [&](const ConsoleCookieResult& r) { delivered << r; });
    const QDateTime expiry = QDateTime::currentDateTimeUtc().addDays(30);
    coordinator.cookieAdded(cookie("SessionKey", "wrong-case", QStringLiteral("claude.ai")));
    coordinator.cookieAdded(cookie("sessionKey", "other-site", QStringLiteral("evilclaude.ai")));
    QNetworkCookie first = cookie("sessionKey", "first", QStringLiteral(".claude.ai"));
    first.setExpirationDate(expiry);
    coordinator.cookieAdded(first);
    coordinator.cookieAdded(cookie("sessionKey", "second", QStringLiteral("x.claude.ai")));
    EXPECT_FALSE(coordinator.foundCookie()) << "no page has finished loading yet";

    coordinator.loadFinished(false);
    EXPECT_FALSE(coordinator.foundCookie()) << "a failed load runs no check";
    coordinator.loadFinished(true);
    EXPECT_TRUE(coordinator.foundCookie());
    EXPECT_TRUE(delivered.isEmpty()) << "the delivery waits for a later pass of the main loop";
    coordinator.loadFinished(true);
    QCoreApplication::processEvents();
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0].sessionKey, QStringLiteral("first"));
    ASSERT_TRUE(delivered[0].expiryDate);
    EXPECT_EQ(delivered[0].expiryDate->toSecsSinceEpoch(), expiry.toSecsSinceEpoch());

    coordinator.cookieAdded(cookie("sessionKey", "changed", QStringLiteral("claude.ai")));
    coordinator.loadFinished(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered.size(), 1) << "nothing after the first delivery";
}

TEST(WebSignIn, ASessionCookieHasNoExpiryAndARemovedCookieIsNotTaken)
{
    QList<ConsoleCookieResult> delivered;
    ConsoleAuthWebView::Coordinator coordinator(QStringLiteral("claude.ai"),
                                                [&](const ConsoleCookieResult& r) { delivered << r; });
    coordinator.cookieAdded(cookie("sessionKey", "gone", QStringLiteral("claude.ai")));
    coordinator.cookieRemoved(cookie("sessionKey", "gone", QStringLiteral("claude.ai")));
    coordinator.loadFinished(true);
    coordinator.loadStarted();
    // A cookie that arrives while the next page loads waits for that page to finish.
    coordinator.cookieAdded(cookie("sessionKey", "session", QStringLiteral("claude.ai")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered.isEmpty());
    coordinator.loadFinished(true);
    QCoreApplication::processEvents();
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0], (ConsoleCookieResult{QStringLiteral("session"), std::nullopt}));
}

// The sign-in helper's browser, offscreen, against a loopback site: a decoy cookie from another
// host, a wrong-case cookie, a link that opens a new window, and the session cookie only after
// the form is posted.
TEST(WebSignIn, SignsInAgainstALoopbackSiteInAPrivateBrowser)
{
    for (const bool sessionCookie : {false, true}) {
        SCOPED_TRACE(sessionCookie ? "session cookie" : "cookie with expiry");
        const QString canary = QStringLiteral("sk-ant-sid01-canary") + QString::number(::getpid()) + QStringLiteral("-webSignIn");
        const QDateTime expiry = QDateTime::currentDateTimeUtc().addDays(14);
        FakeLoginSite site(canary, sessionCookie ? std::nullopt : std::optional<QDateTime>(expiry));
        if (!sessionCookie)
            EXPECT_EQ(webEngineChildren(), 0) << "the browser starts only with the first sheet";

        QList<ConsoleCookieResult> delivered;
        auto* sheet = new ConsoleAuthWebView(QUrl(site.startURL()), FakeLoginSite::cookieDomain(),
                                             [&](const ConsoleCookieResult& r) { delivered << r; });
        sheet->resize(520, 640);
        sheet->show();
        QWebEnginePage* page = sheet->view()->page();
        ASSERT_TRUE(waitUntil([&] { return page->url().path() == QStringLiteral("/login") && !page->title().isEmpty(); }, 30000));
        ASSERT_TRUE(waitUntil([&] { return sheet->coordinator()->checks() >= 1; }, 10000));
        // The store reports its cookies in its own time; each one is checked as it arrives.
        const auto holds = [&](const QByteArray& value) {
            const auto& held = sheet->coordinator()->cookies();
            return std::any_of(held.begin(), held.end(), [&](const QNetworkCookie& c) { return c.value() == value; });
        };
        EXPECT_TRUE(waitUntil([&] { return holds("decoy-from-another-host") && holds("wrong-case"); }, 10000))
            << "the decoy and the wrong-case cookie are in the store";
        QTest::qWait(300);
        EXPECT_TRUE(delivered.isEmpty()) << "neither the decoy nor the wrong-case cookie is taken";

        page->runJavaScript(QStringLiteral("document.getElementById('help').click();"));
        ASSERT_TRUE(waitUntil([&] { return page->url().path() == QStringLiteral("/popup"); }, 10000)) << "the new window loads here";
        EXPECT_EQ(qApp->topLevelWidgets().size(), 1) << "no second window";

        page->load(QUrl(site.loginURL()));
        ASSERT_TRUE(waitUntil([&] { return page->url().path() == QStringLiteral("/login") && page->title() == QStringLiteral("Sign in"); }, 10000));
        page->runJavaScript(QStringLiteral("document.getElementById('go').click();"));
        ASSERT_TRUE(waitUntil([&] { return !delivered.isEmpty(); }, 15000));
        QTest::qWait(200);
        ASSERT_EQ(delivered.size(), 1);
        EXPECT_EQ(delivered[0].sessionKey, canary);
        if (sessionCookie) {
            EXPECT_FALSE(delivered[0].expiryDate);
        } else {
            ASSERT_TRUE(delivered[0].expiryDate);
            EXPECT_EQ(delivered[0].expiryDate->toSecsSinceEpoch(), expiry.toSecsSinceEpoch());
        }
        EXPECT_EQ(sheet->coordinator()->foundDomain(), FakeLoginSite::cookieDomain());
        delete sheet;
        QTest::qWait(100);

        // Nothing of the sign-in is left on disk.
        QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.contains(QStringLiteral("/keyrings/")))
                continue;
            EXPECT_FALSE(QFileInfo(path).fileName().contains(QStringLiteral("cookie"), Qt::CaseInsensitive)) << path.toStdString();
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                EXPECT_FALSE(f.readAll().contains(canary.toUtf8())) << path.toStdString();
        }
    }
}
