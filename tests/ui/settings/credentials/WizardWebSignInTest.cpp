// The setup wizard's key step with the real web sign-in sheet, against a loopback site.

#include "ConsoleAuthSheet.h"
#include "Sheet.h"

#include "WizardFixture.h"
#include "websignin/FakeLoginSite.h"

#include <QPointer>
#include <QPushButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

TEST(WizardWebSignIn, TheSitesCookieFillsAndTestsTheKeyAndASecondSheetStartsWithout)
{
    const QString canary = QStringLiteral("sk-ant-sid01-wizard") + QString(40, QLatin1Char('w'));
    FakeLoginSite site(canary, QDateTime::currentDateTimeUtc().addDays(14));
    WizardFixture f;
    f.scriptOrganizations(kTwoOrgs);
    QList<QPointer<ConsoleAuthSheet>> sheets;
    f.open([&](SetupWizardServices& s) {
        // The site stands for the Claude web host; "localhost" is the look-alike.
        s.claudeWebHost = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(site.server.port()));
        s.openAuthSheet = [&](QWidget* parent, const QString& title, const QUrl& loginURL, const QString& cookieDomain,
                              std::function<void(const QString&)> onSuccess, std::function<void()> onCancel) -> QWidget* {
            auto* sheet = new ConsoleAuthSheet(title, loginURL, cookieDomain,
                                               [onSuccess](const ConsoleCookieResult& r) { onSuccess(r.sessionKey); }, std::move(onCancel));
            sheets << sheet;
            return ConsoleAuthSheet::present(parent->window(), sheet);
        };
    });
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));

    f.click(QStringLiteral("claudeSignInButton"));
    ASSERT_EQ(sheets.size(), 1);
    QWebEnginePage* page = sheets[0]->webView()->view()->page();
    ASSERT_TRUE(waitUntil([&] { return page->url().path() == QStringLiteral("/login") && !page->title().isEmpty(); }, 30000));
    EXPECT_EQ(page->url().host(), QStringLiteral("127.0.0.1"));

    // The look-alike host sets its own "sessionKey" and hands over to the site: nothing is taken.
    page->load(QUrl(site.startURL()));
    ASSERT_TRUE(waitUntil([&] { return page->url().host() == QStringLiteral("127.0.0.1") && page->title() == QStringLiteral("Sign in"); }, 15000));
    QTest::qWait(500);
    EXPECT_TRUE(f.orgRequests().isEmpty()) << "no key from the look-alike host";
    EXPECT_TRUE(f.model().state().sessionKey.isEmpty());

    // Signing in on the site fills the key and tests it.
    page->runJavaScript(QStringLiteral("document.getElementById('go').click();"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::selectOrg, 20000));
    EXPECT_EQ(f.model().state().sessionKey, canary);
    ASSERT_EQ(f.orgRequests().size(), 1);
    EXPECT_EQ(f.orgRequests()[0].header("Cookie"), QByteArray("sessionKey=") + canary.toUtf8());
    EXPECT_TRUE(waitUntil([&] { return sheets[0].isNull(); })) << "the step closes its sheet";

    // A second sheet starts with an empty cookie jar: the first sign-in is not found again.
    f.click(QStringLiteral("backButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));
    f.click(QStringLiteral("claudeSignInButton"));
    ASSERT_EQ(sheets.size(), 2);
    QWebEnginePage* second = sheets[1]->webView()->view()->page();
    ASSERT_TRUE(waitUntil([&] { return second->url().path() == QStringLiteral("/login") && !second->title().isEmpty(); }, 30000));
    ASSERT_TRUE(waitUntil([&] { return sheets[1]->webView()->coordinator()->checks() >= 1; }, 10000));
    QTest::qWait(300);
    EXPECT_EQ(f.orgRequests().size(), 1) << "the second sheet delivered the first one's cookie";
    EXPECT_TRUE(f.model().state().showingAuthSheet);
    sheets[1]->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    EXPECT_TRUE(waitUntil([&] { return !f.model().state().showingAuthSheet; }));
}
