#include "Clock.h"
#include "PreferenceStore.h"
#include "Prompts.h"
#include "SecretService.h"
#include "SecretStore.h"
#include "HTTPTransport.h"
#include "InMemoryPreferenceStore.h"
#include "IniPreferenceStore.h"
#include "AppPaths.h"
#include "SharedDataStore.h"
#include "Sheet.h"
#include "app/AboutView.h"
#include "app/GitHubService.h"

#include "AppPagesTestSupport.h"
#include "http/FakeHTTPServer.h"
#include "ui/WidgetTestSupport.h"

#include <QCoroTask>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs a task to its end on the event loop; its exception, if any, is rethrown here (it is
// caught inside the task, as waiting on a task that throws does not return).
template <typename T>
T runTask(QCoro::Task<T> task)
{
    std::exception_ptr error;
    auto caught = [](QCoro::Task<T> t, std::exception_ptr* e) -> QCoro::Task<T> {
        try {
            co_return co_await std::move(t);
        } catch (...) {
            *e = std::current_exception();
        }
        co_return T{};
    };
    T value = QCoro::waitFor(caught(std::move(task), &error));
    if (error)
        std::rethrow_exception(error);
    return value;
}

GitHubService::Settings settingsFor(const FakeHTTPServer& server)
{
    return {server.baseURL(), QStringLiteral("https://github.example"), QStringLiteral("o"), QStringLiteral("r")};
}

const QByteArray kTwo = R"([
  {"login":"ada","id":1,"avatar_url":"https://avatars.example/1","html_url":"https://github.example/ada","contributions":12,"extra":true},
  {"login":"bob","id":2,"avatar_url":"http://evil.example/2","html_url":"http://evil.example/bob","contributions":3}
])";

} // namespace

TEST(GitHubService, SendsOnePlainGetAndDecodesInOrder)
{
    FakeHTTPServer server;
    server.route("GET", "/repos/o/r/contributors", FakeReply::json(200, kTwo));
    HTTPTransport transport(HTTPTransport::ProxyUse::none);
    GitHubService service(settingsFor(server), transport);
    const QList<Contributor> list = runTask(service.fetchContributors());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0], (Contributor{"ada", 1, "https://avatars.example/1", "https://github.example/ada", 12}));
    EXPECT_EQ(list[1].login, QStringLiteral("bob"));
    const auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].target, "/repos/o/r/contributors");
    EXPECT_EQ(sent[0].header("Accept"), QByteArray("application/vnd.github.v3+json"));
    EXPECT_FALSE(sent[0].header("Authorization"));
    EXPECT_TRUE(sent[0].body.isEmpty());
}

TEST(GitHubService, FailuresAreTyped)
{
    struct Case {
        int status;
        QByteArray body;
        std::optional<QString> httpError; // none: a decoding error
    };
    const Case cases[] = {
        {200, R"([{"login":"x","id":1,"html_url":"h","contributions":1}])", std::nullopt},
        {200, R"({"login":"x"})", std::nullopt},
        {204, {}, QStringLiteral("HTTP error: 204")},
        {202, "[]", QStringLiteral("HTTP error: 202")},
        {403, R"({"message":"rate limited"})", QStringLiteral("HTTP error: 403")},
    };
    for (const Case& c : cases) {
        FakeHTTPServer server;
        server.route("GET", "/repos/o/r/contributors", FakeReply::json(c.status, c.body));
        HTTPTransport transport(HTTPTransport::ProxyUse::none);
        GitHubService service(settingsFor(server), transport);
        if (c.httpError) {
            try {
                runTask(service.fetchContributors());
                ADD_FAILURE() << c.status;
            } catch (const GitHubError& e) {
                EXPECT_EQ(e.kind(), GitHubError::Kind::httpError);
                EXPECT_EQ(e.statusCode(), c.status);
                EXPECT_EQ(e.errorDescription(), *c.httpError);
            }
        } else {
            EXPECT_THROW(runTask(service.fetchContributors()), nlohmann::json::exception) << c.body.toStdString();
        }
    }
    HTTPTransport transport(HTTPTransport::ProxyUse::none);
    GitHubService bad({QStringLiteral("https://api.example"), {}, QStringLiteral("o w n e r"), QStringLiteral("r")}, transport);
    try {
        runTask(bad.fetchContributors());
        ADD_FAILURE();
    } catch (const GitHubError& e) {
        EXPECT_EQ(e.errorDescription(), QStringLiteral("Invalid GitHub URL"));
    }
}

TEST(AboutPage, BuildLine)
{
    const std::tuple<QString, QString, QString> cases[] = {
        {"unknown", "unknown", "x86_64 · unknown · unknown"},
        {"0123456789abcdef0123456789abcdef01234567", "2025-01-15T10:00:00Z", "x86_64 · 0123456 · 2025-01-15"},
        {"abcdef", "2025-01", "x86_64 · abcdef · 2025-01"},
    };
    for (const auto& [sha, date, expected] : cases)
        EXPECT_EQ(AboutModel::buildDetails(QStringLiteral("x86_64"), sha, date), expected);
}

namespace {

struct About {
    FakeHTTPServer server;
    HTTPTransport transport{HTTPTransport::ProxyUse::none};
    InMemoryPreferenceStore prefs;
    SharedDataStore store{prefs, Clock::system()};
    std::unique_ptr<GitHubService> github;
    std::shared_ptr<RecordingAlerts> alerts = std::make_shared<RecordingAlerts>();
    QList<QUrl> opened;
    int quits = 0, resets = 0, wizards = 0, checks = 0;
    std::function<void(AboutModel::Services&)> adjust; // changes the services before the page is made
    std::unique_ptr<AboutView> view;

    About() { github = std::make_unique<GitHubService>(settingsFor(server), transport); }

    void open()
    {
        AboutModel::Services s;
        s.github = github.get();
        s.store = &store;
        s.flags = &prefs;
        s.checkForUpdates = [this] { ++checks; };
        s.resetPreferences = [this] { ++resets; };
        s.quit = [this] { ++quits; };
        s.showSetupWizard = [this] { ++wizards; };
        s.openUrl = [this](const QUrl& u) { opened << u; };
        s.arch = QStringLiteral("x86_64");
        s.version = QStringLiteral("2.1.0");
        if (adjust)
            adjust(s);
        view = std::make_unique<AboutView>(s, transport, alerts);
        view->resize(530, 750);
        view->show();
    }
    template <typename T = QWidget>
    T* find(const char* name) const { return view->findChild<T*>(QLatin1String(name)); }
};

} // namespace

TEST(AboutPage, ContributorForms)
{
    {
        About a;
        a.server.route("GET", "/repos/o/r/contributors", FakeReply::json(200, "[]"));
        a.open();
        ASSERT_TRUE(waitUntil([&] { return !a.view->model()->isLoadingContributors(); }));
        EXPECT_FALSE(a.find("contributors")->isVisible()) << "an empty list hides the section";
    }
    {
        About a;
        FakeReply failing = FakeReply::json(500, "{}");
        failing.delay = std::chrono::milliseconds(200);
        a.server.route("GET", "/repos/o/r/contributors", QList<FakeReply>{failing, FakeReply::json(200, kTwo)});
        a.open();
        EXPECT_EQ(a.view->model()->contributorsForm(), AboutModel::ContributorsForm::loading);
        ASSERT_TRUE(waitUntil([&] { return a.find("contributorsRetry") != nullptr; }));
        EXPECT_EQ(a.find<QLabel>("contributorsHeading")->text(), QStringLiteral("Contributors (0)"));
        EXPECT_TRUE(a.find("contributorsFailed"));
        EXPECT_EQ(*a.view->model()->contributorsError(), QStringLiteral("HTTP error: 500"));
        a.find<QAbstractButton>("contributorsRetry")->click();
        EXPECT_EQ(a.view->model()->contributorsForm(), AboutModel::ContributorsForm::loading);
        ASSERT_TRUE(waitUntil([&] { return a.find("contributorsGrid") != nullptr; }));
        EXPECT_EQ(a.find<QLabel>("contributorsHeading")->text(), QStringLiteral("Contributors (2)"));
        EXPECT_EQ(a.server.requests().size(), 2);

        // Profiles open only over https; the plain-http avatar is never fetched.
        a.find<QAbstractButton>("avatar_1")->click();
        a.find<QAbstractButton>("avatar_2")->click();
        EXPECT_EQ(a.opened, QList<QUrl>{QUrl(QStringLiteral("https://github.example/ada"))});
        auto* insecure = a.find<ContributorAvatar>("avatar_2");
        EXPECT_TRUE(waitUntil([&] { return !insecure->isLoadingImage(); }));
        EXPECT_FALSE(insecure->hasImage());
    }
}

TEST(AboutPage, LinksWizardFeedbackAndReset)
{
    About a;
    a.server.route("GET", "/repos/o/r/contributors", FakeReply::json(200, "[]"));
    a.open();
    a.find<QAbstractButton>("link_star")->click();
    a.find<QAbstractButton>("link_issue")->click();
    EXPECT_EQ(a.opened, (QList<QUrl>{QUrl(QStringLiteral("https://github.example/o/r")), QUrl(QStringLiteral("https://github.example/o/r/issues"))}));
    a.find<QAbstractButton>("link_wizard")->click();
    EXPECT_EQ(a.wizards, 1);

    a.find<QAbstractButton>("checkUpdatesButton")->click();
    EXPECT_EQ(a.checks, 1);

    a.view->model()->feedbackRemindLater();
    EXPECT_TRUE(a.prefs.keys().isEmpty());
    a.view->model()->feedbackSubmitted();
    EXPECT_TRUE(a.prefs.boolean(QStringLiteral("hasSubmittedFeedback")));
    a.view->model()->feedbackDontAskAgain();
    EXPECT_TRUE(a.prefs.boolean(QStringLiteral("neverShowFeedbackPrompt")));

    a.alerts->answer = 0; // cancel
    a.find<QAbstractButton>("link_reset")->click();
    EXPECT_EQ(a.resets, 0);
    EXPECT_EQ(a.quits, 0);
    a.alerts->answer = 1; // reset
    a.find<QAbstractButton>("link_reset")->click();
    EXPECT_EQ(a.resets, 1);
    EXPECT_EQ(a.quits, 1);
}

TEST(AboutPage, TheUpdateControlFollowsThePolicy)
{
    About a;
    a.server.route("GET", "/repos/o/r/contributors", FakeReply::json(200, "[]"));
    a.prefs.setForced(QStringLiteral("AllowCheckForUpdates"), false);
    a.open();
    auto* control = a.find<QAbstractButton>("checkUpdatesButton");
    EXPECT_FALSE(control->isEnabled());
    EXPECT_EQ(control->toolTip(), QStringLiteral("Updates are managed by your organization."));
    a.view->model()->checkForUpdates();
    EXPECT_EQ(a.checks, 0);
}

// The live preferences (under a temporary config folder) and the session's real keyring.
TEST(AboutPage, ResetEmptiesThePreferencesKeepsTheKeyringAndQuitsOnce)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    PreferenceStore& live = PreferenceStore::shared();
    live.set(QStringLiteral("popoverTimeDisplay"), QStringLiteral("both"));
    live.set(QStringLiteral("hasSubmittedFeedback"), true);
    live.sync();
    SecretStore& keyring = SecretService::store();
    const QString secret = QStringLiteral("about-reset-test-%1").arg(QCoreApplication::applicationPid());
    keyring.write(secret, QStringLiteral("kept"));

    About a;
    a.server.route("GET", "/repos/o/r/contributors", FakeReply::json(200, "[]"));
    a.adjust = [](AboutModel::Services& s) {
        const AboutModel::Services standard = AboutModel::Services::standard();
        s.resetPreferences = standard.resetPreferences;
        s.store = standard.store;
        s.flags = standard.flags;
    };
    a.open();
    a.alerts->answer = 1; // reset
    a.find<QAbstractButton>("link_reset")->click();
    EXPECT_EQ(a.quits, 1);
    EXPECT_TRUE(live.keys().isEmpty()) << live.keys().join(QLatin1Char(' ')).toStdString();
    // On disk too: a fresh reader of the file finds nothing.
    EXPECT_TRUE(IniPreferenceStore(AppPaths::preferencesFile()).keys().isEmpty());
    EXPECT_EQ(keyring.read(secret), QStringLiteral("kept"));
    keyring.remove(secret);
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(AboutPage, TheFeedbackSheetClosesAMomentAfterTheThanks)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    About a;
    a.server.route("GET", "/repos/o/r/contributors", FakeReply::json(200, "[]"));
    a.server.route("POST", "/feedback", FakeReply::json(200, "{}"));
    PreferenceStore::shared().set(QLatin1String(FeedbackEndpoint::preferenceKey), a.server.baseURL() + QStringLiteral("/feedback"));
    a.open();
    a.find<QAbstractButton>("link_feedback")->click();
    QPointer<Sheet> sheet = a.view->feedbackSheet();
    ASSERT_TRUE(sheet);
    auto* form = sheet->findChild<FeedbackPromptView*>();
    ASSERT_TRUE(form);
    QElapsedTimer sinceThanks;
    qint64 openFor = -1;
    QObject::connect(&form->model(), &FeedbackPromptModel::submitted, [&] { sinceThanks.start(); });
    QObject::connect(sheet, &QObject::destroyed, [&] { openFor = sinceThanks.elapsed(); });
    form->model().name = QStringLiteral("Ada");
    form->model().email = QStringLiteral("ada@example.com");
    form->model().message = QStringLiteral("Works well");
    form->model().submit();
    ASSERT_TRUE(waitUntil([&] { return sinceThanks.isValid(); }, 10000));
    EXPECT_TRUE(a.prefs.boolean(QStringLiteral("hasSubmittedFeedback")));
    EXPECT_TRUE(sheet) << "the thanks is shown first";
    ASSERT_TRUE(waitUntil([&] { return !sheet; }, 15000));
    EXPECT_GE(openFor, 1450) << "closed before the thanks could be read";
    EXPECT_EQ(a.server.requests().size(), 2); // the contributors, then the one POST
    qunsetenv("XDG_CONFIG_HOME");
}
