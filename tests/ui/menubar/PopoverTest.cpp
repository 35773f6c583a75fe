// The popover host offscreen, driven by the real hub over a recording tray.

#include "hub/MenuBarTestSupport.h"

#include "MenuBarComposition.h"
#include "PopoverHost.h"
#include "StatusBarUIManager.h"

#include "ui/RecordingTray.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {

// Content with a control for each of the two callbacks the host hands it.
QWidget* buttonsContent(MenuBarManager&, std::function<void()> onRefresh, std::function<void()> onPreferences)
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* refresh = new QPushButton(QStringLiteral("Refresh"), content);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    auto* settings = new QPushButton(QStringLiteral("Settings"), content);
    settings->setObjectName(QStringLiteral("settingsButton"));
    layout->addWidget(refresh);
    layout->addWidget(settings);
    QObject::connect(refresh, &QPushButton::clicked, content, std::move(onRefresh));
    QObject::connect(settings, &QPushButton::clicked, content, std::move(onPreferences));
    content->setMinimumWidth(PopoverHost::detachedWidth);
    return content;
}

struct PopoverTest : ::testing::Test, HubFixture {
    RecordingTrayHost tray;
    Profile a = webProfile(QStringLiteral("Alpha"));
    Profile b = webProfile(QStringLiteral("Beta"));

    void SetUp() override
    {
        ClaudeUsage forB;
        forB.sessionPercentage = 77;
        b.claudeUsage = forB;
        seed({a, b}, a.id);
    }

    MenuBarManager& start(ProfileDisplayMode mode)
    {
        profiles.manager->setDisplayMode(mode);
        hub = makeMenuBarManager(services(), &buttonsContent, &tray);
        hub->setup();
        drain();
        return *hub;
    }
    PopoverHost& host() { return *static_cast<PopoverHost*>(hub->windows()); }
    RecordingTrayItem* itemOf(const Profile& p)
    {
        return static_cast<RecordingTrayItem*>(hub->statusBarUIManager()->button(p.id));
    }
    void advanceAndDrain(std::chrono::milliseconds by)
    {
        scheduler.advance(by);
        drain();
    }
    bool sendKey(QWidget* to, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &press);
        return press.isAccepted();
    }
};

TEST_F(PopoverTest, SameItemTwiceClosesAnotherItemMovesIt)
{
    start(ProfileDisplayMode::multi);
    RecordingTrayItem* alpha = itemOf(a);
    RecordingTrayItem* beta = itemOf(b);
    ASSERT_TRUE(alpha && beta);

    alpha->click();
    ASSERT_TRUE(host().isPopoverShown());
    EXPECT_EQ(hub->clickedProfileId(), a.id);
    EXPECT_EQ(certHealth.refreshes, 1);
    alpha->click();
    EXPECT_FALSE(host().isPopoverShown());
    EXPECT_EQ(certHealth.refreshes, 2);

    alpha->click();
    beta->click();
    EXPECT_TRUE(host().isPopoverShown());
    EXPECT_EQ(hub->currentPopoverButton(), beta);
    EXPECT_EQ(hub->clickedProfileId(), b.id);
    ASSERT_TRUE(hub->clickedProfileUsage());
    EXPECT_DOUBLE_EQ(hub->clickedProfileUsage()->sessionPercentage, 77);
}

TEST_F(PopoverTest, EscapeClosesAndIsConsumedButNotInTheTornOffWindow)
{
    start(ProfileDisplayMode::single);
    auto* item = static_cast<RecordingTrayItem*>(hub->statusBarUIManager()->primaryButton());
    ASSERT_TRUE(item);
    item->click();
    ASSERT_TRUE(host().isPopoverShown());
    EXPECT_FALSE(sendKey(host().popover(), Qt::Key_A));
    EXPECT_TRUE(host().isPopoverShown());
    EXPECT_TRUE(sendKey(host().popover(), Qt::Key_Escape));
    EXPECT_FALSE(host().isPopoverShown());
    EXPECT_FALSE(hub->isMonitoringPopoverDismissal());

    item->click();
    host().detach();
    QWidget* torn = host().detachedWindow();
    ASSERT_TRUE(torn);
    EXPECT_EQ(torn->size(), QSize(320, 600));
    EXPECT_TRUE(torn->windowFlags() & Qt::Tool);
    EXPECT_TRUE(torn->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(host().isPopoverShown());
    sendKey(torn, Qt::Key_Escape);
    EXPECT_TRUE(torn->isVisible());

    // A click while torn off closes the window and opens nothing; the next one opens.
    item->click();
    EXPECT_FALSE(host().hasDetachedWindow());
    EXPECT_FALSE(host().isPopoverShown());
    item->click();
    EXPECT_TRUE(host().isPopoverShown());
}

TEST_F(PopoverTest, TheContentCallbacksRefreshAndOpenSettings)
{
    start(ProfileDisplayMode::single);
    static_cast<RecordingTrayItem*>(hub->statusBarUIManager()->primaryButton())->click();
    auto* refresh = host().popover()->findChild<QPushButton*>(QStringLiteral("refreshButton"));
    auto* settings = host().popover()->findChild<QPushButton*>(QStringLiteral("settingsButton"));
    ASSERT_TRUE(refresh && settings);
    const int before = usageRequests();
    refresh->click();
    EXPECT_TRUE(waitUntil([&] { return usageRequests() > before; }));
    settings->click();
    EXPECT_FALSE(host().isPopoverShown());
    advanceAndDrain(150ms);
    ASSERT_TRUE(host().settingsWindow());
    EXPECT_EQ(host().settingsWindow()->windowTitle(), QStringLiteral("Spendlark - Settings"));
    EXPECT_EQ(activation.policy(), ActivationPolicy::Policy::regular);
    host().settingsWindow()->close();
    EXPECT_TRUE(waitUntil([&] { return activation.policy() == ActivationPolicy::Policy::accessory; }));
}

TEST_F(PopoverTest, EachOpeningBuildsFreshContentAndAClosingLetsTheOldOneGo)
{
    start(ProfileDisplayMode::single);
    auto* item = static_cast<RecordingTrayItem*>(hub->statusBarUIManager()->primaryButton());
    ASSERT_TRUE(item);
    item->click();
    ASSERT_TRUE(host().isPopoverShown());
    QPointer<QWidget> first = host().popover()->content();
    ASSERT_TRUE(first);
    item->click();
    EXPECT_FALSE(host().isPopoverShown());
    drain();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(host().popover()->content(), nullptr);

    // Closed by one of its own controls: the content outlives the click that closed it.
    item->click();
    QPointer<QWidget> second = host().popover()->content();
    auto* settings = host().popover()->findChild<QPushButton*>(QStringLiteral("settingsButton"));
    ASSERT_TRUE(second && settings);
    settings->click();
    EXPECT_FALSE(host().isPopoverShown());
    EXPECT_FALSE(second.isNull());
    drain();
    EXPECT_TRUE(second.isNull());
    item->click();
    EXPECT_TRUE(host().isPopoverShown());
    EXPECT_TRUE(host().popover()->findChild<QPushButton*>(QStringLiteral("refreshButton")));
}

TEST_F(PopoverTest, ASwitchRebuildsThePopover)
{
    start(ProfileDisplayMode::single);
    // Marked rather than compared by address: the new popover may be made where the old one was.
    host().popover()->setProperty("madeBeforeTheSwitch", true);
    profiles.manager->activateProfile(b.id);
    drain();
    ASSERT_NE(host().popover(), nullptr);
    EXPECT_FALSE(host().popover()->property("madeBeforeTheSwitch").toBool());
    EXPECT_TRUE(hubLog.contains(QStringLiteral("MenuBarManager: Popover recreated for profile switch")));
}

TEST_F(PopoverTest, PlacementTouchesTheIconAndStaysOnScreen)
{
    const QRect screen(0, 0, 1000, 800);
    const QRect available(0, 0, 1000, 770);
    const QSize size(320, 200);
    struct Case {
        const char* name;
        QRect icon;
        std::optional<QPoint> cursor;
        QPoint expected;
    };
    const Case cases[] = {
        {"top bar: below the icon", QRect(500, 0, 22, 24), std::nullopt, QPoint(350, 24)},
        {"bottom bar: above it, inside the free area", QRect(500, 776, 22, 24), std::nullopt, QPoint(350, 570)},
        {"at the right edge: pulled in", QRect(990, 0, 10, 24), std::nullopt, QPoint(680, 24)},
        {"no geometry: at the cursor", QRect(), QPoint(200, 100), QPoint(40, 101)},
        {"no cursor either: top-right", QRect(), std::nullopt, QPoint(680, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopoverHost::placement(size, c.icon, screen, available, c.cursor), c.expected) << c.name;
}

} // namespace
