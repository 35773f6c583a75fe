#include "Clock.h"
#include "HTTPTransport.h"
#include "InMemoryPreferenceStore.h"
#include "SharedDataStore.h"
#include "SettingsButton.h"
#include "app/MobileAppView.h"
#include "app/MobileInterestClient.h"

#include "AppPagesTestSupport.h"
#include "http/FakeHTTPServer.h"
#include "support/FreePort.h"
#include "ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct Mobile {
    FakeHTTPServer server;
    InMemoryPreferenceStore prefs;
    SharedDataStore store{prefs, Clock::system()};
    HTTPTransport transport{HTTPTransport::ProxyUse::none};
    std::shared_ptr<RecordingAlerts> alerts = std::make_shared<RecordingAlerts>();
    std::unique_ptr<MobileInterestClient> client;
    std::unique_ptr<MobileAppView> view;

    explicit Mobile(QUrl endpoint = {})
    {
        if (endpoint.isEmpty())
            endpoint = QUrl(server.baseURL() + QStringLiteral("/interest"));
        client = std::make_unique<MobileInterestClient>(endpoint, store, transport);
    }
    void open()
    {
        view = std::make_unique<MobileAppView>(*client, alerts);
        view->show();
    }
    SettingsButton* button() const { return view->findChild<SettingsButton*>(QStringLiteral("notifyButton")); }
    bool confirmed() const { return view->findChild<QWidget*>(QStringLiteral("confirmation"))->isVisible(); }
};

} // namespace

TEST(MobileAppPage, A2xxAnswerIsStoredAndShowsTheConfirmation)
{
    for (const int status : {200, 204, 299}) {
        Mobile m;
        m.server.route("POST", "/interest", FakeReply::text(status, {}));
        m.open();
        ASSERT_TRUE(m.button()) << status;
        EXPECT_FALSE(m.confirmed());
        m.button()->click();
        ASSERT_TRUE(waitUntil([&] { return m.confirmed(); })) << status;
        EXPECT_TRUE(m.prefs.boolean(QStringLiteral("mobileApp.notifyMe"))) << status;
        EXPECT_TRUE(m.alerts->shown.isEmpty()) << status;
        const auto sent = m.server.requests("POST", "/interest");
        ASSERT_EQ(sent.size(), 1);
        EXPECT_TRUE(sent.first().body.isEmpty());
        m.open();
        EXPECT_TRUE(m.confirmed()) << "a later visit opens on the confirmation";
        EXPECT_FALSE(m.button());
    }
}

TEST(MobileAppPage, FailuresShowTheAlertStoreNothingAndFreeTheButton)
{
    struct Case {
        const char* name;
        std::optional<int> status; // none: nobody listens
        QString endpoint;          // empty: the fake server
    };
    const Case cases[] = {
        {"300", 300, {}}, {"404", 404, {}}, {"500", 500, {}},
        {"refused", std::nullopt, QStringLiteral("http://127.0.0.1:%1/interest").arg(freePort())},
        {"plain http elsewhere", std::nullopt, QStringLiteral("http://example.invalid/interest")},
        {"not an address", std::nullopt, QStringLiteral("::not a url")},
    };
    for (const Case& c : cases) {
        Mobile m(c.endpoint.isEmpty() ? QUrl() : QUrl(c.endpoint));
        if (c.status)
            m.server.route("POST", "/interest", FakeReply::text(*c.status, "no"));
        m.open();
        m.button()->click();
        ASSERT_TRUE(waitUntil([&] { return !m.alerts->shown.isEmpty(); })) << c.name;
        EXPECT_EQ(m.alerts->shown.size(), 1) << c.name;
        ASSERT_TRUE(waitUntil([&] { return m.button() && m.button()->isEnabled(); })) << c.name;
        EXPECT_FALSE(m.prefs.contains(QStringLiteral("mobileApp.notifyMe"))) << c.name;
        EXPECT_FALSE(m.confirmed()) << c.name;
    }
}

TEST(MobileAppPage, ADoubleClickSendsOneRequest)
{
    Mobile m;
    FakeReply slow = FakeReply::text(200, {});
    slow.delay = 300ms;
    m.server.route("POST", "/interest", slow);
    m.open();
    SettingsButton* first = m.button();
    first->click();
    first->click();
    ASSERT_TRUE(m.button());
    EXPECT_FALSE(m.button()->isEnabled()) << "disabled while submitting";
    m.button()->click();
    ASSERT_TRUE(waitUntil([&] { return m.confirmed(); }));
    EXPECT_EQ(m.server.requests("POST", "/interest").size(), 1);
}

TEST(MobileAppPage, AnAnswerAfterThePageWentIsStillStored)
{
    Mobile m;
    FakeReply slow = FakeReply::text(204, {});
    slow.delay = 200ms;
    m.server.route("POST", "/interest", slow);
    m.open();
    m.button()->click();
    m.view.reset();
    ASSERT_TRUE(waitUntil([&] { return m.prefs.boolean(QStringLiteral("mobileApp.notifyMe")); }));
    EXPECT_TRUE(m.alerts->shown.isEmpty());
}
