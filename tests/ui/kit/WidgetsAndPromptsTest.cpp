#include "MenuBarWidgets.h"
#include "Prompts.h"
#include "ToggleSwitch.h"

#include "http/FakeHTTPServer.h"
#include "ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using Section = MetricIconCard::OptionSection;

TEST(IconStylePicker, CardsShareTheWidthAndEveryClickWrites)
{
    QWidget host;
    host.resize(560, 100);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    MenuBarIconStyle style = MenuBarIconStyle::percentageOnly;
    int writes = 0;
    auto* picker = new IconStylePicker({[&] { return style; }, [&](const MenuBarIconStyle& s) {
                                           style = s;
                                           ++writes;
                                       }},
                                       &host);
    layout->addWidget(picker);
    layout->addStretch();
    host.show();
    layout->activate();
    EXPECT_EQ(picker->height(), 80);
    for (auto* card : picker->cards())
        EXPECT_NEAR(card->width(), 102.4, 1.0);
    EXPECT_TRUE(picker->cards()[2]->isChecked());
    QTest::mouseClick(picker->cards()[2], Qt::LeftButton, {}, QPoint(3, 3)); // the empty corner counts
    QTest::mouseClick(picker->cards()[2], Qt::LeftButton);
    EXPECT_EQ(writes, 2);
    QTest::mouseClick(picker->cards()[0], Qt::LeftButton);
    EXPECT_EQ(style, MenuBarIconStyle::battery);
    EXPECT_TRUE(picker->cards()[0]->isChecked());
    EXPECT_FALSE(picker->cards()[2]->isChecked());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(picker->cards()[0])->role(), QAccessible::RadioButton);
}

TEST(MetricIconCard, SectionsFollowTypeSwitchAndStyle)
{
    using T = MenuBarMetricType;
    using St = MenuBarIconStyle;
    struct Case {
        T type;
        bool on;
        St style;
        bool picker;
        Section option;
    };
    const Case cases[] = {
        {T::session, false, St::battery, false, Section::none},  {T::session, true, St::battery, true, Section::session},
        {T::session, true, St::progressBar, true, Section::session}, {T::session, true, St::percentageOnly, true, Section::none},
        {T::week, true, St::percentageOnly, true, Section::week},  {T::week, true, St::icon, true, Section::none},
        {T::api, true, St::compact, false, Section::api},          {T::api, false, St::compact, false, Section::none},
        {T::localSpend, true, St::percentageOnly, true, Section::none},
    };
    for (const Case& c : cases) {
        MetricIconConfig config;
        config.metricType = c.type;
        config.isEnabled = c.on;
        config.iconStyle = c.style;
        EXPECT_EQ(MetricIconCard::showsStylePicker(c.type, config), c.picker) << int(c.type) << int(c.style);
        EXPECT_EQ(MetricIconCard::optionSection(c.type, config), c.option) << int(c.type) << int(c.style);
    }
}

TEST(MetricIconCard, EachWriteReplacesOneFieldThenCallsOnConfigChangedOnce)
{
    MetricIconConfig config = MetricIconConfig::sessionDefault();
    config.isEnabled = false;
    config.showNextSessionTime = true;
    int changes = 0;
    QList<MetricIconConfig> seenAtChange;
    MetricIconCard card(MenuBarMetricType::session, {[&] { return config; }, [&](const MetricIconConfig& c) { config = c; }},
                        [&] {
                            ++changes;
                            seenAtChange << config;
                        });
    card.resize(560, 400);
    card.show();
    EXPECT_FALSE(card.stylePicker());
    QTest::mouseClick(card.findChild<ToggleSwitch*>(QStringLiteral("metricSwitch")), Qt::LeftButton);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(seenAtChange.last().isEnabled);
    ASSERT_TRUE(waitUntil([&] { return card.stylePicker() != nullptr; }));
    // The countdown switch comes back as it was.
    auto* countdown = card.findChild<ToggleSwitch*>(QStringLiteral("countdownSwitch"));
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(countdown->isChecked());

    QTest::mouseClick(card.stylePicker()->cards()[config.iconStyle == MenuBarIconStyle::battery ? 0 : 1], Qt::LeftButton);
    EXPECT_EQ(changes, 2); // the style already selected is written again
    QTest::mouseClick(card.stylePicker()->cards()[2], Qt::LeftButton);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(seenAtChange.last().iconStyle, MenuBarIconStyle::percentageOnly);
    EXPECT_EQ(seenAtChange.last().metricType, MenuBarMetricType::session);
    EXPECT_TRUE(waitUntil([&] { return card.findChild<ToggleSwitch*>(QStringLiteral("countdownSwitch")) == nullptr; }));

    MetricIconConfig api = MetricIconConfig::apiDefault();
    api.isEnabled = true;
    int apiChanges = 0;
    MetricIconCard apiCard(MenuBarMetricType::api, {[&] { return api; }, [&](const MetricIconConfig& c) { api = c; }},
                           [&] { ++apiChanges; });
    apiCard.show();
    EXPECT_FALSE(apiCard.stylePicker());
    QTest::mouseClick(apiCard.findChild<QRadioButton*>(QStringLiteral("mode_both")), Qt::LeftButton);
    EXPECT_EQ(api.apiDisplayMode, APIDisplayMode::both);
    EXPECT_EQ(apiChanges, 1);
}

TEST(ProfileSelectionRow, LettersFollowTheFirstEntryOfEachMetric)
{
    Profile p(QStringLiteral("Work"));
    p.iconConfig.metrics = {};
    EXPECT_TRUE(ProfileSelectionRow::metricLetters(p).isEmpty());
    MetricIconConfig session = MetricIconConfig::sessionDefault();
    session.isEnabled = true;
    MetricIconConfig week = MetricIconConfig::weekDefault();
    week.isEnabled = false;
    MetricIconConfig api = MetricIconConfig::apiDefault();
    api.isEnabled = true;
    MetricIconConfig laterSession = session;
    laterSession.isEnabled = false;
    p.iconConfig.metrics = {session, week, api, laterSession};
    EXPECT_EQ(ProfileSelectionRow::metricLetters(p), (QStringList{QStringLiteral("S"), QStringLiteral("A")}));

    int toggles = 0;
    ProfileSelectionRow row(p, false, true, [&] { ++toggles; });
    row.resize(400, row.sizeHint().height());
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(200, row.height() / 2));
    EXPECT_EQ(toggles, 1);
    EXPECT_FALSE(row.isChecked());
}

namespace {

struct Form {
    QString submitted;
    int submits = 0;
    int reminds = 0;
    std::unique_ptr<FeedbackPromptView> view;
    explicit Form(const QString& url, int timeoutMs = 15000)
    {
        view = std::make_unique<FeedbackPromptView>(
            [this](const QString& n, const QString& r, const QString& e, const QString& m) {
                ++submits;
                submitted = QStringList{n, r, e, m}.join(QLatin1Char('|'));
            },
            [this] { ++reminds; }, [] {}, FeedbackEndpoint{QUrl(url), timeoutMs});
        view->show();
    }
    void fill()
    {
        QTest::keyClicks(view->findChild<QLineEdit*>(QStringLiteral("feedbackName")), QStringLiteral(" Ada "));
        QTest::keyClicks(view->findChild<QLineEdit*>(QStringLiteral("feedbackEmail")), QStringLiteral("ada@example.com "));
    }
    QAbstractButton* submit() { return view->findChild<QAbstractButton*>(QStringLiteral("feedbackSubmit")); }
    bool settled() { return !view->model().isSubmitting(); }
};

} // namespace

TEST(FeedbackPrompt, SubmitNeedsVisibleNameAndContact)
{
    Form form(QStringLiteral("https://feedback.invalid/"));
    EXPECT_FALSE(form.submit()->isEnabled());
    QTest::keyClicks(form.view->findChild<QLineEdit*>(QStringLiteral("feedbackName")), QStringLiteral("   "));
    QTest::keyClicks(form.view->findChild<QLineEdit*>(QStringLiteral("feedbackEmail")), QStringLiteral(" \t "));
    EXPECT_FALSE(form.submit()->isEnabled());
    QTest::keyClicks(form.view->findChild<QLineEdit*>(QStringLiteral("feedbackEmail")), QStringLiteral("a"));
    EXPECT_FALSE(form.submit()->isEnabled());
    QTest::keyClicks(form.view->findChild<QLineEdit*>(QStringLiteral("feedbackName")), QStringLiteral("b"));
    EXPECT_TRUE(form.submit()->isEnabled());
    EXPECT_EQ(FeedbackRoles::fromRawValue(QStringLiteral("Other")), FeedbackRole::other);
    EXPECT_FALSE(FeedbackRoles::fromRawValue(QStringLiteral("other")));
}

TEST(FeedbackPrompt, AcceptedAnswerSendsOnePostThenThanksAndOneSubmit)
{
    FakeHTTPServer server;
    server.route("POST", "/feedback", FakeReply::json(201, "{}"));
    Form form(server.baseURL() + QStringLiteral("/feedback"));
    form.fill();
    QTest::mouseClick(form.submit(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return form.view->model().showThanks(); }));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].header("Content-Type"), QByteArray("application/json"));
    const QJsonObject body = QJsonDocument::fromJson(requests[0].body).object();
    EXPECT_EQ(body.size(), 4);
    EXPECT_EQ(body.value(QStringLiteral("name")).toString(), QStringLiteral(" Ada "));
    EXPECT_EQ(body.value(QStringLiteral("role")).toString(), QStringLiteral("Developer"));
    EXPECT_EQ(body.value(QStringLiteral("email")).toString(), QStringLiteral("ada@example.com "));
    EXPECT_TRUE(body.value(QStringLiteral("message")).isString());
    EXPECT_EQ(form.submits, 1);
    EXPECT_EQ(form.submitted, QStringLiteral(" Ada |Developer|ada@example.com |"));
    // The thanks view's close button asks to be closed, never submits again.
    QTest::mouseClick(form.view->findChild<QAbstractButton*>(QStringLiteral("feedbackClose")), Qt::LeftButton);
    EXPECT_EQ(form.reminds, 1);
    EXPECT_EQ(form.submits, 1);
}

TEST(FeedbackPrompt, RejectionsFailuresAndTimeoutsKeepTheForm)
{
    FakeHTTPServer server;
    server.route("POST", "/gone", FakeReply::text(404, "no"));
    FakeReply silent;
    silent.noAnswer = true;
    server.route("POST", "/silent", silent);
    // Answers that never end: a flood, and a trickle that never lets the line fall silent
    // (bounded only so that a client without a ceiling fails the test instead of the machine).
    FakeReply flood = FakeReply::json(200, QByteArray(256 << 10, ' '));
    flood.endlessBodyBytes = qint64(128) << 20;
    server.route("POST", "/flood", flood);
    FakeReply trickle = FakeReply::json(200, " ");
    trickle.endlessBodyBytes = 1 << 20;
    trickle.endlessBodyPause = std::chrono::milliseconds(20);
    server.route("POST", "/trickle", trickle);
    const quint16 closedPort = [] {
        FakeHTTPServer gone;
        return gone.port();
    }();
    using O = FeedbackPromptModel::Outcome;
    const std::pair<QString, O> cases[] = {{server.baseURL() + QStringLiteral("/gone"), O::rejected},
                                           {QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort), O::failed},
                                           {server.baseURL() + QStringLiteral("/silent"), O::failed},
                                           {server.baseURL() + QStringLiteral("/flood"), O::failed},
                                           {server.baseURL() + QStringLiteral("/trickle"), O::failed}};
    for (const auto& [url, outcome] : cases) {
        Form form(url, 300);
        form.fill();
        QTest::keyClicks(form.view->findChild<QPlainTextEdit*>(QStringLiteral("feedbackMessage")), QStringLiteral("It works"));
        auto* error = form.view->findChild<QLabel*>(QStringLiteral("feedbackError"));
        ASSERT_TRUE(error);
        QTest::mouseClick(form.submit(), Qt::LeftButton);
        EXPECT_TRUE(form.view->model().isSubmitting()) << qPrintable(url);
        ASSERT_TRUE(waitUntil([&] { return form.settled(); }, 8000)) << qPrintable(url);
        EXPECT_FALSE(form.view->model().showThanks()) << qPrintable(url);
        EXPECT_EQ(form.submits, 0) << qPrintable(url);
        EXPECT_TRUE(form.submit()->isEnabled()) << qPrintable(url);
        EXPECT_EQ(form.view->findChild<QLineEdit*>(QStringLiteral("feedbackName"))->text(), QStringLiteral(" Ada "));
        EXPECT_EQ(form.view->findChild<QPlainTextEdit*>(QStringLiteral("feedbackMessage"))->toPlainText(), QStringLiteral("It works"));
        // The failure shows in the form, and goes while the next try is under way.
        EXPECT_TRUE(error->isVisible()) << qPrintable(url);
        EXPECT_EQ(error->text(), *FeedbackPromptModel::errorText(outcome)) << qPrintable(url);
        QTest::mouseClick(form.submit(), Qt::LeftButton);
        EXPECT_FALSE(error->isVisible()) << qPrintable(url);
        ASSERT_TRUE(waitUntil([&] { return form.settled(); }, 8000)) << qPrintable(url);
        EXPECT_TRUE(error->isVisible()) << qPrintable(url);
    }
    for (const O o : {O::rejected, O::failed, O::notSent})
        EXPECT_FALSE(FeedbackPromptModel::errorText(o).value_or(QString()).isEmpty());
    EXPECT_FALSE(FeedbackPromptModel::errorText(O::accepted));
}

TEST(FeedbackPrompt, PlainHttpOffLoopbackSendsNothing)
{
    for (const char* url : {"http://feedback.example.com/x", "ftp://127.0.0.1/x", "not a url", "https://user:pw@example.com/"})
        EXPECT_FALSE((FeedbackEndpoint{QUrl(QString::fromLatin1(url)), 1000}.isAllowed())) << url;
    for (const char* url : {"https://feedback.example.com/x", "http://127.0.0.1:9/x", "http://[::1]:9/x", "http://localhost:9/"})
        EXPECT_TRUE((FeedbackEndpoint{QUrl(QString::fromLatin1(url)), 1000}.isAllowed())) << url;
    FeedbackPromptModel model(FeedbackEndpoint{QUrl(QStringLiteral("http://feedback.example.com/x")), 1000});
    model.name = QStringLiteral("a");
    model.email = QStringLiteral("b");
    QList<FeedbackPromptModel::Outcome> outcomes;
    QObject::connect(&model, &FeedbackPromptModel::finished, [&](FeedbackPromptModel::Outcome o) { outcomes << o; });
    model.submit();
    EXPECT_FALSE(model.isSubmitting());
    EXPECT_EQ(outcomes, (QList<FeedbackPromptModel::Outcome>{FeedbackPromptModel::Outcome::notSent}));
}

TEST(FeedbackPrompt, AViewDestroyedMidRequestIsLeftAlone)
{
    FakeHTTPServer server;
    FakeReply slow = FakeReply::json(200, "{}");
    slow.delay = std::chrono::milliseconds(200);
    server.route("POST", "/slow", slow);
    int submits = 0;
    {
        auto* view = new FeedbackPromptView([&](auto&&...) { ++submits; }, {}, {},
                                            FeedbackEndpoint{QUrl(server.baseURL() + QStringLiteral("/slow")), 5000});
        view->model().name = QStringLiteral("a");
        view->model().email = QStringLiteral("b");
        view->model().submit();
        ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
        delete view;
    }
    QTest::qWait(400); // the answer arrives after the view is gone
    EXPECT_EQ(submits, 0);
}

TEST(StarPrompt, EachControlCallsItsOwnActionOnce)
{
    QStringList calls;
    GitHubStarPromptView view([&] { calls << QStringLiteral("star"); }, [&] { calls << QStringLiteral("later"); },
                              [&] { calls << QStringLiteral("never"); });
    view.show();
    for (const char* name : {"starButton", "starLater", "starNever"})
        QTest::mouseClick(view.findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("star"), QStringLiteral("later"), QStringLiteral("never")}));
    EXPECT_EQ(view.width(), 300);
}
