// The popover root offscreen over the real hub and the real capture services on fakes.

#include "PopoverWorld.h"

#include "CertHealthCopy.h"
#include "DashboardWidgets.h"
#include "DesignTokens.h"
#include "Clock.h"
#include "InMemoryPreferenceStore.h"
#include "PopoverHost.h"
#include "PopoverSections.h"
#include "Theme.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QLayout>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

double contrast(const QColor& a, const QColor& b)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto lum = [&](const QColor& c) { return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF()); };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

struct PopoverViewTest : ::testing::Test, PopoverWorld {
    Profile a = webProfile(QStringLiteral("Alpha"));
    Profile b = webProfile(QStringLiteral("Beta"));

    void SetUp() override { seed({a, b}, a.id); }

    // The view in a shown, active top-level window, so keys and focus behave as in the popup.
    std::unique_ptr<PopoverContentView> shown()
    {
        auto view = makeView();
        view->show();
        view->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
        return view;
    }
    static void drainEvents()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(PopoverViewTest, RefreshCallsBackOnceAndSpinsForOneSecond)
{
    auto view = makeView();
    HeaderIconButton* refresh = view->header()->refreshButton();
    QTest::mouseClick(refresh, Qt::LeftButton);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(refresh->isRefreshing());
    EXPECT_FALSE(refresh->isEnabled());

    // A press meanwhile does nothing, whether through the button or the model.
    QTest::mouseClick(refresh, Qt::LeftButton);
    view->model()->refreshPressed();
    EXPECT_EQ(refreshes, 1);

    scheduler.advance(999ms);
    EXPECT_TRUE(refresh->isRefreshing());
    scheduler.advance(1ms);
    EXPECT_FALSE(refresh->isRefreshing());
    EXPECT_TRUE(refresh->isEnabled());

    QTest::mouseClick(view->header()->settingsButton(), Qt::LeftButton);
    EXPECT_EQ(preferencesOpened, 1);
}

TEST_F(PopoverViewTest, ChangesInOneTurnGiveOneEvaluationAndSectionsUpdateInPlace)
{
    auto view = makeView();
    const int before = view->model()->evaluationCount();
    QWidget* strip = view->monitorStatus();
    watchdog->start();
    watchdog->applyProbeResult(true);
    extension->setBypass(true);
    profiles.manager->setDisplayMode(ProfileDisplayMode::multi);
    drainEvents();
    EXPECT_EQ(view->model()->evaluationCount(), before + 1);
    EXPECT_EQ(view->monitorStatus(), strip);
    EXPECT_EQ(view->monitorStatus()->statusText(), QStringLiteral("Bypass active — telemetry paused"));
    EXPECT_TRUE(view->viewedProfileRow()->isVisibleTo(view.get()));
    EXPECT_EQ(view->viewedProfileRow()->state().initials, QStringLiteral("AL"));
}

TEST_F(PopoverViewTest, KeyboardPicksAProfileAndAnOpenMenuSurvivesUpdates)
{
    profiles.defaults.set(QStringLiteral("app.ui.profiles.enabled"), true);
    auto view = shown();
    ProfileSwitcherCompact* switcher = view->header()->switcher();
    ASSERT_TRUE(switcher->isVisible());
    EXPECT_EQ(switcher->text(), QStringLiteral("Alpha"));

    switcher->setFocus();
    QTest::keyClick(switcher, Qt::Key_Down, Qt::AltModifier);
    QMenu* menu = switcher->profileMenu();
    ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 4); // two profiles, the divider, the management entry
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_TRUE(actions[2]->isSeparator());

    // An update while the menu is open leaves it as it is.
    extension->setBypass(true);
    drainEvents();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->actions(), actions);

    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(menu->activeAction(), actions[1]);
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return profiles.manager->activeProfile() && profiles.manager->activeProfile()->id == b.id; }));
    ASSERT_TRUE(waitUntil([&] { return switcher->text() == QStringLiteral("Beta"); }));
}

TEST_F(PopoverViewTest, BypassWritesTheAppGroupFileAndResumeNeedsNoFlag)
{
    profiles.defaults.setForced(QStringLiteral("app.ui.bypass.enabled"), true);
    watchdog->start();
    watchdog->applyProbeResult(true);
    auto view = makeView();
    MonitorStatusBar* strip = view->monitorStatus();
    EXPECT_EQ(strip->statusText(), QStringLiteral("Monitor healthy"));
    ASSERT_TRUE(strip->bypassButton());
    EXPECT_EQ(strip->bypassButton()->text(), QStringLiteral("Bypass"));

    QTest::mouseClick(strip->bypassButton(), Qt::LeftButton);
    drainEvents();
    EXPECT_TRUE(appGroupBypass());
    EXPECT_EQ(strip->statusText(), QStringLiteral("Bypass active — telemetry paused"));
    ASSERT_TRUE(strip->bypassButton());
    EXPECT_EQ(strip->bypassButton()->text(), QStringLiteral("Resume"));

    // The flag withdrawn while paused: resuming stays possible, pausing again does not.
    profiles.defaults.removeForced(QStringLiteral("app.ui.bypass.enabled"));
    view->model()->evaluate();
    ASSERT_TRUE(strip->bypassButton());
    QTest::mouseClick(strip->bypassButton(), Qt::LeftButton);
    drainEvents();
    EXPECT_FALSE(appGroupBypass());
    EXPECT_EQ(strip->statusText(), QStringLiteral("Monitor healthy"));
    EXPECT_EQ(strip->bypassButton(), nullptr);

    // A user-set flag counts as well.
    profiles.defaults.set(QStringLiteral("app.ui.bypass.enabled"), true);
    view->model()->evaluate();
    EXPECT_NE(strip->bypassButton(), nullptr);
}

TEST_F(PopoverViewTest, AlertRowsFollowTheWatchdogAndTheDetector)
{
    watchdog->start();
    auto view = makeView();
    EXPECT_EQ(view->monitorStatus()->statusText(), QStringLiteral("Checking monitor…"));
    for (int i = 0; i < MonitorWatchdog::failThreshold; ++i)
        watchdog->applyProbeResult(false);
    detectorCycle(ProbeOutcome::classified(AnchorClass::localTrusted, QStringLiteral("X")));
    ASSERT_TRUE(detector->isWarning());
    drainEvents();
    EXPECT_TRUE(view->monitorStatus()->state().isAlert);
    EXPECT_EQ(view->monitorStatus()->statusText(), QStringLiteral("Monitor unhealthy — failing open"));
    watchdog->applyProbeResult(true);
    watchdog->applyProbeResult(true);
    drainEvents();
    EXPECT_EQ(view->monitorStatus()->statusText(), QStringLiteral("A network extension is redirecting AI traffic — telemetry paused"));
    EXPECT_FALSE(view->monitorStatus()->state().helpText.isEmpty());
}

TEST_F(PopoverViewTest, FixRunsOneRepairThenTheNoticeIsSeenAndDismissed)
{
    certHealthNow = int(CertHealth::untrusted);
    cert->refresh();
    cert->outcomeClearDelay = 600s;
    auto view = makeView();
    CertHealthSection* section = view->certSection();
    ASSERT_TRUE(section->isVisibleTo(view.get()));
    QAbstractButton* fix = section->card()->fixButton();
    EXPECT_EQ(fix->text(), QStringLiteral("Approve Certificate…"));

    // The repair is held until both presses are in, as a slow password prompt would hold it.
    holdRepairs = true;
    QTest::mouseClick(fix, Qt::LeftButton);
    EXPECT_FALSE(fix->isEnabled()) << "disabled while the repair runs";
    QTest::mouseClick(fix, Qt::LeftButton);
    holdRepairs = false;
    ASSERT_TRUE(waitUntil([&] { return cert->lastOutcome().has_value(); }));
    drainEvents();
    EXPECT_EQ(repairs.load(), 1);
    EXPECT_EQ(cert->lastOutcome()->kind, CertRecoveryOutcome::Kind::recovered);
    EXPECT_TRUE(section->card()->state().isResolved);
    EXPECT_TRUE(cert->outcomeSeen()) << "the notice was put on screen";

    QTest::mouseClick(section->card()->dismissButton(), Qt::LeftButton);
    drainEvents();
    EXPECT_FALSE(cert->lastOutcome().has_value());
    EXPECT_FALSE(section->isVisibleTo(view.get()));
}

TEST(CertHealthSectionShown, AnOutcomeArrivingWhileTheCardIsOnScreenCountsAsShown)
{
    CertHealthSection section;
    int shown = 0;
    section.onShown = [&] { ++shown; };
    CertCardState needsRepair;
    needsRepair.visible = true;
    needsRepair.health = CertHealth::untrusted;
    needsRepair.title = QStringLiteral("needs repair");
    section.apply(needsRepair);
    section.apply(needsRepair);
    EXPECT_EQ(shown, 1);
    CertCardState resolved = needsRepair;
    resolved.isResolved = true;
    resolved.title = QStringLiteral("repaired");
    section.apply(resolved);
    section.apply(resolved);
    EXPECT_EQ(shown, 2) << "the outcome reached the screen without the card hiding first";
    section.apply(CertCardState{});
    section.apply(resolved);
    EXPECT_EQ(shown, 3);
}

TEST_F(PopoverViewTest, DotsOpenOnlyHttpsAddressesAndBannersRunTheirAction)
{
    auto view = makeView();
    QTest::mouseClick(view->serviceStatus()->claudeDot(), Qt::LeftButton);
    QTest::mouseClick(view->serviceStatus()->spendLarkDot(), Qt::LeftButton);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://status.example.com"))});
    EXPECT_EQ(accessibleName(view->serviceStatus()->claudeDot()), QStringLiteral("Claude status: status unknown"));

    // A real pass against the fake server, then ten minutes without one.
    hub->refreshUsage();
    ASSERT_TRUE(settle());
    drainEvents();
    EXPECT_EQ(view->serviceStatus()->ageText(), QStringLiteral("0s ago"));
    clock.advance(10min);
    view->model()->evaluate();
    ASSERT_TRUE(view->banner()->isVisibleTo(view.get()));
    EXPECT_EQ(view->banner()->message(), QStringLiteral("Last updated 10 min ago"));
    EXPECT_FALSE(view->banner()->showsChevron());
    EXPECT_EQ(view->serviceStatus()->ageText(), QStringLiteral("10m ago"));
    QTest::mouseClick(view->banner(), Qt::LeftButton);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(PopoverViewTest, TabWalksEveryControlInOrderAndEveryControlIsNamed)
{
    profiles.defaults.set(QStringLiteral("app.ui.profiles.enabled"), true);
    profiles.defaults.set(QStringLiteral("app.ui.bypass.enabled"), true);
    certHealthNow = int(CertHealth::missing);
    cert->refresh();
    watchdog->start();
    makeHub();
    hub->refreshUsage();
    ASSERT_TRUE(settle());
    clock.advance(6min);
    auto view = shown();

    QStringList expected;
    for (QWidget* w : view->focusChain())
        if (w->isVisibleTo(view.get()) && w->isEnabled())
            expected << w->objectName();
    EXPECT_EQ(expected.mid(0, 7), (QStringList{"profileSwitcher", "refreshButton", "settingsButton", "claudeStatusDot",
                                               "spendLarkStatusDot", "certFixButton", "statusBanner"}));
    EXPECT_EQ(expected.last(), QStringLiteral("bypassButton"));

    // The shown popup focuses its first control; Tab walks on from there.
    if (!QApplication::focusWidget())
        QTest::keyClick(view.get(), Qt::Key_Tab);
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), expected[expected.size() - 2]);

    // Every control has a name for assistive technologies, and the switcher's entries too.
    for (QWidget* w : view->focusChain())
        if (w->isVisibleTo(view.get()))
            EXPECT_FALSE(accessibleName(w).isEmpty()) << w->objectName().toStdString() << " " << w->metaObject()->className();
    EXPECT_EQ(accessibleName(view->header()->refreshButton()), QStringLiteral("Refresh"));
    EXPECT_EQ(accessibleName(view->header()->settingsButton()), QStringLiteral("Settings"));
    for (QAction* action : view->header()->switcher()->profileMenu()->actions())
        EXPECT_TRUE(action->isSeparator() || !action->text().isEmpty());

    // Enter and Space activate.
    view->header()->settingsButton()->setFocus();
    QTest::keyClick(view->header()->settingsButton(), Qt::Key_Return);
    QTest::keyClick(view->header()->settingsButton(), Qt::Key_Space);
    EXPECT_EQ(preferencesOpened, 2);
}

TEST_F(PopoverViewTest, TextsKeepTheirContrastLightAndDark)
{
    certHealthNow = int(CertHealth::untrusted);
    cert->refresh();
    cert->setLastOutcome(CertRecoveryOutcome::of(CertRecoveryOutcome::Kind::declined));
    auto view = makeView();
    for (Theme::Scheme scheme : {Theme::Scheme::light, Theme::Scheme::dark}) {
        Theme::shared().force(scheme);
        SCOPED_TRACE(scheme == Theme::Scheme::light ? "light" : "dark");
        const QColor background = VisualEffectBackground::resolved();
        const QColor primary = SystemColors::over(SystemColors::label(), background);
        const QColor secondary = SystemColors::over(SystemColors::secondaryLabel(), background);
        EXPECT_GE(contrast(primary, background), 4.5);
        EXPECT_GE(contrast(secondary, background), 3.0);

        // Tinted cards: the banners, the alert row and the certificate card.
        QList<QColor> tints;
        for (PopoverColor c : {PopoverColor::red, PopoverColor::orange, PopoverColor::yellow})
            tints << resolveColor(c);
        tints << CertHealthPalette::broken() << CertHealthPalette::resolved();
        for (const QColor& t : tints) {
            const QColor card = SystemColors::over(SystemColors::withAlpha(t, 0.12), background);
            EXPECT_GE(contrast(SystemColors::over(SystemColors::label(), card), card), 4.5) << t.name().toStdString();
            EXPECT_GE(contrast(SystemColors::over(SystemColors::secondaryLabel(), card), card), 3.0) << t.name().toStdString();
        }
        // Coloured texts: the outcome line on the certificate card and the bypass capsule.
        auto* outcome = view->certSection()->card()->findChild<TokenLabel*>(QStringLiteral("certOutcome"));
        ASSERT_TRUE(outcome);
        const QColor certCard = SystemColors::over(SystemColors::withAlpha(CertHealthPalette::broken(), 0.12), background);
        EXPECT_GE(contrast(outcome->resolvedColor(), certCard), 3.0);
        for (bool on : {false, true}) {
            const QColor capsule = SystemColors::over(BypassButton::capsuleColor(on), background);
            EXPECT_GE(contrast(BypassButton::textColor(on), capsule), 3.0);
        }
    }
    Theme::shared().force(Theme::Scheme::light);
}

TEST_F(PopoverViewTest, BackgroundPressesReachTheHostAndTallContentScrolls)
{
    makeHub();
    hub->refreshUsage();
    ASSERT_TRUE(settle());
    PopoverWindow window;
    int tearOffs = 0;
    window.onTearOff = [&] { ++tearOffs; };
    auto view = makeView();
    PopoverContentView* content = view.release();
    window.setContent(content);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto drag = [&](QWidget* from, QPoint start) {
        QTest::mousePress(from, Qt::LeftButton, {}, start);
        const QPoint end = start + QPoint(30, 30);
        QMouseEvent move(QEvent::MouseMove, QPointF(end), from->mapToGlobal(QPointF(end)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(from, &move);
        QTest::mouseRelease(from, Qt::LeftButton, {}, end);
    };
    // The header's empty middle, then the refresh button.
    drag(content->header(), QPoint(40, content->header()->height() / 2));
    EXPECT_EQ(tearOffs, 1) << "a press on the background reaches the popup";
    drag(content->header()->refreshButton(), content->header()->refreshButton()->rect().center());
    EXPECT_EQ(tearOffs, 1) << "a control keeps its press";

    // Shorter than its content: the dashboard scrolls, the header and strip stay.
    window.resize(window.width(), window.minimumSizeHint().height());
    drainEvents();
    EXPECT_GT(content->scrollArea()->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(content->header()->geometry().top() >= 0);
    EXPECT_LE(content->monitorStatus()->geometry().bottom(), content->height());
}


namespace {

// A profile with a row of every kind: Claude's session, weekly and model windows, the
// Console's credits and cost, extra usage, and ChatGPT's credits and two windows.
PopoverInputs everyKindOfRow(const QDateTime& now, bool allRows)
{
    PopoverInputs in;
    in.now = now;
    Profile p(QStringLiteral("Work"), now.addDays(-1));
    p.claudeSessionKey = QStringLiteral("sk-ant-sid01-test");
    p.organizationId = QStringLiteral("org-test");
    ClaudeUsage& u = in.usage;
    u.hasSessionLimits = true;
    u.sessionPercentage = 42;
    u.sessionResetTime = now.addSecs(7200);
    OpenAIUsage ai;
    ai.rateLimit = OpenAIUsage::RateLimit{};
    ai.rateLimit->secondaryWindow = OpenAIUsage::Window{57, 604800, std::nullopt, double(now.addDays(3).toSecsSinceEpoch())};
    if (allRows) {
        u.hasWeeklyLimits = true;
        u.weeklyPercentage = 10;
        u.weeklyResetTime = now.addDays(3);
        u.opusWeeklyTokensUsed = 10;
        u.opusWeeklyPercentage = 22;
        u.sonnetWeeklyTokensUsed = 10;
        u.sonnetWeeklyPercentage = 31;
        u.sonnetWeeklyResetTime = now.addDays(4);
        u.costUsed = 1234.0;
        u.costLimit = 5000.0;
        APIUsage console{2500, now.addDays(10), 7500, QStringLiteral("USD"), 2500.0};
        console.costBySource = std::vector<APICostSource>{{"k1", "Prod server", APICostSourceType::api, 1200, {}},
                                                          {"k2", "Staging box", APICostSourceType::api, 800, {}},
                                                          {"k3", "Laptop key", APICostSourceType::cli, 500, {}}};
        in.apiUsage = console;
        ai.credits = OpenAIUsage::Credits{12.34, true, false, false};
        ai.rateLimit->primaryWindow = OpenAIUsage::Window{35, 18000, std::nullopt, double(now.addSecs(7200).toSecsSinceEpoch())};
    }
    p.openAIUsage = ai;
    in.profiles = {p};
    in.activeProfile = p;
    in.capture = {true, true, true, false, false, false};
    return in;
}

} // namespace

// The popover as the host opens it, at most as tall as the screen: scrolled to its end, the
// last row lies wholly inside the scroll area, and everything the scroll brought in is painted
// (a translucent popup shows unpainted pixels as black).
TEST_F(PopoverViewTest, TheLastRowScrollsIntoViewOnAPaintedPopupAsTallAsItsContent)
{
    makeHub();
    struct Case {
        const char* name;
        bool allRowsAtOpening;
        bool allRowsLater;
    };
    for (const Case& c : {Case{"every kind of row", true, true}, Case{"two rows", false, false},
                          Case{"rows arriving while open", false, true}}) {
        SCOPED_TRACE(c.name);
        PopoverInputs inputs = everyKindOfRow(clock.now(), c.allRowsAtOpening);
        PopoverContentView* view = nullptr;
        PopoverHost host(*hub, [&](MenuBarManager&, std::function<void()>, std::function<void()>) {
            PopoverViewModel::Sources s;
            s.clock = &clock;
            s.preferences = &profiles.defaults;
            s.inputs = [&inputs] { return inputs; };
            view = new PopoverContentView(new PopoverViewModel(std::move(s), {}, {}));
            return view;
        });
        host.setupPopover();
        host.showPopover(nullptr);
        PopoverWindow* window = host.popover();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        if (c.allRowsLater != c.allRowsAtOpening) {
            inputs = everyKindOfRow(clock.now(), true);
            view->model()->evaluate();
        }
        auto* dashboard = view->dashboard();
        ASSERT_EQ(dashboard->itemKeys().last(), QStringLiteral("chatgpt.weekly"));
        QWidget* last = dashboard->itemWidget(QStringLiteral("chatgpt.weekly"));
        QScrollArea* scroll = view->scrollArea();
        QScrollBar* bar = scroll->verticalScrollBar();

        // As tall as the content, within the screen; a scroll bar only when the screen cuts it.
        const QRect screen = window->screen()->availableGeometry();
        ASSERT_TRUE(waitUntil([&] {
            return window->height() == std::min(window->sizeHint().height(), screen.height()) && screen.contains(window->geometry());
        })) << window->geometry().height() << " for " << window->sizeHint().height() << " on " << screen.height();
        const bool cut = window->sizeHint().height() > screen.height();
        EXPECT_EQ(cut, c.allRowsLater);
        EXPECT_EQ(bar->maximum() > 0, cut);

        // What the screen shows of the scroll area is what its widgets draw: nothing left
        // unpainted, nothing stale.
        QWidget* viewport = scroll->viewport();
        const QRect area(viewport->mapTo(window, QPoint()), viewport->size());
        auto shown = [&] { return window->screen()->grabWindow(window->winId()).toImage(); };
        auto differences = [&] {
            const QImage onScreen = shown();
            const QImage drawn = window->grab().toImage();
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    count += onScreen.pixel(x, y) != drawn.pixel(x, y) || qAlpha(drawn.pixel(x, y)) != 255;
            return count;
        };
        ASSERT_TRUE(waitUntil([&] { return differences() == 0; })) << "the opening is drawn";

        // Scrolled to the end a wheel step at a time, each step drawn, the last row is whole,
        // above the strip, and painted.
        while (bar->value() < bar->maximum()) {
            const QImage before = shown();
            bar->setValue(bar->value() + bar->singleStep() * 3);
            ASSERT_TRUE(waitUntil([&] { return shown() != before; }));
        }
        const QRect row(last->mapTo(viewport, QPoint()), last->size());
        EXPECT_TRUE(viewport->rect().contains(row)) << row.y() << "+" << row.height() << " in " << viewport->height();
        EXPECT_LE(area.bottom(), view->monitorStatus()->mapTo(window, QPoint()).y());
        EXPECT_EQ(differences(), 0);
        if (c.allRowsAtOpening) {
            const QString artifacts = QStringLiteral(SL_BUILD_DIR "/test-artifacts");
            QDir().mkpath(artifacts);
            window->screen()->grabWindow(window->winId()).save(artifacts + QStringLiteral("/popover-scrolled-to-end.png"));
        }
        host.performClosePopover();
    }
}

// A translation runs longer than the English: every banner keeps its whole text, and with it
// where to go next ("Open Settings for details"), in every language the program ships.
TEST(PopoverBanners, ShowTheirWholeTextInEveryLanguage)
{
    const ManualClock clock(QDateTime(QDate(2026, 3, 31), QTime(12, 0), Qt::UTC));
    InMemoryPreferenceStore preferences;
    struct Case {
        const char* name;
        std::function<void(PopoverInputs&)> set;
    };
    const std::vector<Case> cases{
        {"start-up failed", [](PopoverInputs& in) { in.hasProxyStartupError = true; }},
        {"session expired", [](PopoverInputs& in) { in.hasCredentialError = true; }},
        {"unreachable", [](PopoverInputs& in) { in.consecutiveRefreshFailures = 3; }},
        {"stale", [&](PopoverInputs& in) { in.lastSuccessfulRefreshTime = clock.now().addSecs(-17 * 60); }},
    };
    for (const char* code : {"en", "de", "es", "fr", "it", "pt", "ja", "ko", "zh-cn"}) {
        QTranslator language;
        if (std::string_view(code) != "en")
            ASSERT_TRUE(language.load(QStringLiteral("spendlark_") + QLatin1String(code), QStringLiteral(SL_BUILD_DIR "/share/spendlark/i18n")));
        QCoreApplication::installTranslator(&language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(code) + ": " + c.name);
            PopoverViewModel::Sources s;
            s.clock = &clock;
            s.preferences = &preferences;
            s.inputs = [&] {
                PopoverInputs in;
                in.now = clock.now();
                c.set(in);
                return in;
            };
            PopoverContentView view(new PopoverViewModel(std::move(s), {}, {}));
            view.show();
            view.resize(PopoverContentView::contentWidth, view.layout()->totalHeightForWidth(PopoverContentView::contentWidth));
            QCoreApplication::processEvents();
            StatusBannerView* banner = view.banner();
            ASSERT_TRUE(banner->isVisibleTo(&view));
            const QStringList lines = banner->lines();
            const auto squeezed = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
            EXPECT_EQ(squeezed(lines.join(QString())), squeezed(banner->message())) << lines.join(QLatin1Char('|')).toStdString();
            EXPECT_GE(banner->height(), int(lines.size() * QFontMetricsF(banner->font()).lineSpacing()) + 12);
        }
        QCoreApplication::removeTranslator(&language);
    }
}
