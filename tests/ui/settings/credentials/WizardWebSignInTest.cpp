// The setup wizard's key step with the real web sign-in sheet and its helper, against a loopback
// site.

#include "ConsoleAuthSheet.h"
#include "Sheet.h"

#include "WizardFixture.h"
#include "websignin/FakeLoginSite.h"

#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const bool kBrowserFlags = [] {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    return true;
}();

bool running(qint64 pid) { return pid > 0 && QFile::exists(QStringLiteral("/proc/%1").arg(pid)); }

} // namespace

TEST(WizardWebSignIn, TheSitesCookieFillsAndTestsTheKeyAndASecondSheetStartsWithout)
{
    const QString canary = QStringLiteral("sk-ant-sid01-wizard") + QString(40, QLatin1Char('w'));
    FakeLoginSite site(canary, QDateTime::currentDateTimeUtc().addDays(14));
    WizardFixture f;
    f.scriptOrganizations(kTwoOrgs);
    QList<QPointer<ConsoleAuthSheet>> sheets;
    QUrl login;
    f.open([&](SetupWizardServices& s) {
        // The site stands for the Claude web host; "localhost" is the look-alike.
        s.claudeWebHost = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(site.server.port()));
        s.openAuthSheet = [&](QWidget* parent, const QString& title, const QUrl& loginURL, const QString& cookieDomain,
                              std::function<void(const QString&)> onSuccess, std::function<void()> onCancel,
                              std::function<void(const QString&)> onFailure) -> QWidget* {
            login = loginURL;
            // The first sheet starts on the look-alike host, which sets a "sessionKey" of its own and
            // hands over to the site's login, which posts itself.
            const QUrl start = sheets.isEmpty() ? QUrl(site.autoStartURL()) : loginURL;
            auto* sheet = new ConsoleAuthSheet(title, start, cookieDomain,
                                               [onSuccess](const ConsoleCookieResult& r) { onSuccess(r.sessionKey); }, std::move(onCancel),
                                               nullptr, std::move(onFailure));
            sheets << sheet;
            return ConsoleAuthSheet::present(parent->window(), sheet);
        };
    });
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));

    f.click(QStringLiteral("claudeSignInButton"));
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(login.path(), QStringLiteral("/login"));
    EXPECT_EQ(login.host(), QStringLiteral("127.0.0.1"));

    // Only the site's key fills the step and is tested.
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::selectOrg, 60000));
    EXPECT_FALSE(site.server.requests("GET", "/start-auto").isEmpty()) << "the look-alike host was visited";
    EXPECT_EQ(f.model().state().sessionKey, canary);
    ASSERT_EQ(f.orgRequests().size(), 1);
    EXPECT_EQ(f.orgRequests()[0].header("Cookie"), QByteArray("sessionKey=") + canary.toUtf8());
    EXPECT_TRUE(waitUntil([&] { return sheets[0].isNull(); })) << "the step closes its sheet";

    // A second sheet starts with an empty cookie jar: the first sign-in is not found again.
    f.click(QStringLiteral("backButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));
    f.click(QStringLiteral("claudeSignInButton"));
    ASSERT_EQ(sheets.size(), 2);
    bool shown = false;
    QObject::connect(sheets[1]->session(), &WebSignInSession::shown, sheets[1], [&] { shown = true; });
    const int loginsBefore = int(site.server.requests("GET", "/login").size());
    ASSERT_TRUE(waitUntil([&] { return shown && int(site.server.requests("GET", "/login").size()) > loginsBefore; }, 60000));
    QTest::qWait(1000);
    EXPECT_EQ(f.orgRequests().size(), 1) << "the second sheet delivered the first one's cookie";
    EXPECT_TRUE(f.model().state().showingAuthSheet);
    const qint64 helper = sheets[1]->session()->processId();
    sheets[1]->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    EXPECT_TRUE(waitUntil([&] { return !f.model().state().showingAuthSheet; }));
    EXPECT_TRUE(waitUntil([&] { return !running(helper); }, 15000)) << "the cancelled sheet's helper ended";
}

// The wizard closes with a sheet open: the sheet and its helper go with it.
TEST(WizardWebSignIn, ClosingTheWizardWithASheetOpenEndsTheHelper)
{
    FakeLoginSite site(QStringLiteral("sk-ant-sid01-closing"), std::nullopt);
    WizardFixture f;
    QPointer<ConsoleAuthSheet> sheet;
    f.open([&](SetupWizardServices& s) {
        s.claudeWebHost = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(site.server.port()));
        s.openAuthSheet = [&](QWidget* parent, const QString& title, const QUrl& loginURL, const QString& cookieDomain,
                              std::function<void(const QString&)> onSuccess, std::function<void()> onCancel,
                              std::function<void(const QString&)> onFailure) -> QWidget* {
            sheet = new ConsoleAuthSheet(title, loginURL, cookieDomain, [onSuccess](const ConsoleCookieResult& r) { onSuccess(r.sessionKey); },
                                         std::move(onCancel), nullptr, std::move(onFailure));
            return ConsoleAuthSheet::present(parent->window(), sheet);
        };
    });
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));
    f.click(QStringLiteral("claudeSignInButton"));
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(waitUntil([&] { return !site.server.requests("GET", "/login").isEmpty(); }, 60000));
    const qint64 helper = sheet->session()->processId();
    ASSERT_TRUE(running(helper));

    f.view.reset();
    EXPECT_TRUE(sheet.isNull()) << "the sheet went with the wizard";
    EXPECT_TRUE(waitUntil([&] { return !running(helper); }, 15000)) << "the helper outlived the wizard";
}

// The helper cannot start: the step says so where its status shows, and the sheet goes.
TEST(WizardWebSignIn, AMissingHelperIsReportedOnTheStep)
{
    WizardFixture f;
    QPointer<QWidget> opened;
    f.open([&](SetupWizardServices& s) {
        s.openAuthSheet = [&](QWidget* parent, const QString& title, const QUrl& loginURL, const QString& cookieDomain,
                              std::function<void(const QString&)> onSuccess, std::function<void()> onCancel,
                              std::function<void(const QString&)> onFailure) -> QWidget* {
            auto* sheet = new ConsoleAuthSheet(title, loginURL, cookieDomain, [onSuccess](const ConsoleCookieResult& r) { onSuccess(r.sessionKey); },
                                               std::move(onCancel), nullptr, std::move(onFailure),
                                               QStringLiteral("/nonexistent/spendlark-web-signin"));
            return opened = ConsoleAuthSheet::present(parent->window(), sheet);
        };
    });
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));
    f.click(QStringLiteral("claudeSignInButton"));
    ASSERT_TRUE(waitUntil([&] { return f.model().state().validationState.isError(); }));
    EXPECT_EQ(f.model().state().validationState.message, ConsoleAuthSheet::failureText());
    EXPECT_FALSE(f.model().state().showingAuthSheet);
    EXPECT_TRUE(waitUntil([&] { return opened.isNull(); }));
}
