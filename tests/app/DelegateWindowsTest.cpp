#include "DelegateHarness.h"

#include "AppEvents.h"
#include "SetupWindow.h"

#include <QPointer>

#include <gtest/gtest.h>

TEST(SetupWizardWindow, EachRequestOpensAWindowAndOnlyTheLastCloseReturnsToTheTray)
{
    ASSERT_TRUE(installEnglishTexts());
    DelegateHarness h;
    auto services = h.services();
    services.demoSchemaPath = QStringLiteral(SL_BUILD_DIR "/share/spendlark/demo-identity-schema.plist");
    AppDelegate delegate(std::move(services));
    h.launch(delegate);

    // First launch: the wizard, no menu bar yet.
    QPointer<QWidget> first = delegate.setupWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Spendlark Setup"));
    EXPECT_TRUE(first->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(first->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(first->minimumSize(), first->maximumSize()) << "not resizable: the content's size";
    EXPECT_EQ(first->size(), QSize(300, 200));
    EXPECT_EQ(h.activation.policy(), ActivationPolicy::Policy::regular);
    EXPECT_FALSE(h.journal.contains(QStringLiteral("menubar.make")));
    EXPECT_TRUE(h.profiles.defaults.boolean(QStringLiteral("hasShownWizardOnce")));
    EXPECT_TRUE(h.profiles.defaults.map(QStringLiteral("departments"))) << "the demo schema is seeded when the wizard opens";
    if (qEnvironmentVariableIsSet("SL_SAVE_PNG"))
        first->grab().save(qEnvironmentVariable("SL_SAVE_PNG"));

    // The About page asks again while the first is open: a second window.
    AppEvents::shared().post(AppEvents::showSetupWizard);
    ASSERT_TRUE(waitUntil([&] { return delegate.openSetupWindowCount() == 2; }));
    QPointer<QWidget> second = delegate.setupWindow();
    ASSERT_NE(second, first);

    // Closing the older one leaves the newer one as it is.
    first->close();
    ASSERT_TRUE(waitUntil([&] { return h.journal.contains(QStringLiteral("menubar.setup")); }));
    EXPECT_EQ(delegate.setupWindow(), second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(h.activation.policy(), ActivationPolicy::Policy::regular) << "a wizard window is still open";
    ASSERT_TRUE(waitUntil([&] { return first.isNull(); })) << "the closed window is released";

    second->close();
    EXPECT_EQ(delegate.setupWindow(), nullptr);
    EXPECT_EQ(h.activation.policy(), ActivationPolicy::Policy::accessory);

    // A later wizard, finished from inside: back to the tray, and still one menu bar.
    AppEvents::shared().post(AppEvents::showSetupWizard);
    ASSERT_TRUE(waitUntil([&] { return delegate.setupWindow() != nullptr; }));
    EXPECT_EQ(h.activation.policy(), ActivationPolicy::Policy::regular);
    h.wizard.lastDismiss();
    QCoreApplication::processEvents();
    EXPECT_EQ(delegate.setupWindow(), nullptr);
    EXPECT_EQ(h.activation.policy(), ActivationPolicy::Policy::accessory);
    EXPECT_EQ(h.journal.count(QStringLiteral("menubar.make")), 1);
    EXPECT_TRUE(h.log.contains(QStringLiteral("AppDelegate: Received showSetupWizard notification")));
}

TEST(Notifications, ACertificateHealthAnswerOpensThePopoverOnALaterTurn)
{
    DelegateHarness h;
    h.profiles.defaults.set(QStringLiteral("hasShownWizardOnce"), true);
    h.profiles.defaults.set(QStringLiteral("hasCompletedSetup"), true);
    AppDelegate delegate(h.services());
    h.launch(delegate);
    RecordingWindows& windows = *h.hubs.world().windows;

    delegate.didReceiveNotificationResponse(QStringLiteral("com.spendlark.CertHealth.attention"));
    EXPECT_EQ(windows.shows, 0) << "queued, after the answer is acknowledged";
    ASSERT_TRUE(waitUntil([&] { return windows.shows == 1; }));
    windows.shown = false;

    for (const char* other : {"com.spendlark.Usage.threshold", "com.spendlark.CertHealth", "x.com.spendlark.CertHealth.attention"})
        delegate.didReceiveNotificationResponse(QString::fromLatin1(other));
    QCoreApplication::processEvents();
    EXPECT_EQ(windows.shows, 1);
}

TEST(Notifications, AnAnswerWhileTheWizardIsOpenDoesNothing)
{
    DelegateHarness h;
    AppDelegate delegate(h.services());
    h.launch(delegate);
    ASSERT_TRUE(delegate.setupWindow());
    delegate.didReceiveNotificationResponse(QStringLiteral("com.spendlark.CertHealth.recovered"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(h.hubs.worlds.empty()) << "no menu bar to open a popover from";
}

// Another start asked the application to show itself: the menu bar shows its popover (or its
// settings window), an open wizard comes forward instead, a request during the launch is
// honoured once the launch is done, and none is once the quit began.
TEST(AnotherStart, ShowsTheMenuBarOrTheOpenWizardAndWaitsForTheLaunch)
{
    const QString asked = QStringLiteral("AppDelegate: another start asked this instance to show itself");
    {
        DelegateHarness h;
        h.hubs.trayShowsItems = true;
        h.profiles.defaults.set(QStringLiteral("hasShownWizardOnce"), true);
        h.profiles.defaults.set(QStringLiteral("hasCompletedSetup"), true);
        AppDelegate delegate(h.services());
        delegate.showForAnotherStart();
        EXPECT_TRUE(h.log.contains(asked));
        h.launch(delegate);
        RecordingWindows& windows = *h.hubs.world().windows;
        EXPECT_EQ(windows.shows, 1) << "the popover, once the menu bar exists";

        windows.shown = false;
        delegate.showForAnotherStart();
        EXPECT_EQ(windows.shows, 2);
        windows.shown = false;
        delegate.applicationWillTerminate();
        delegate.showForAnotherStart();
        EXPECT_EQ(windows.shows, 2) << "quitting";
    }
    {
        ASSERT_TRUE(installEnglishTexts());
        DelegateHarness h;
        AppDelegate delegate(h.services());
        h.launch(delegate);
        QPointer<QWidget> wizard = delegate.setupWindow();
        ASSERT_TRUE(wizard);
        wizard->hide();
        delegate.showForAnotherStart();
        EXPECT_TRUE(wizard->isVisible());
        EXPECT_TRUE(h.hubs.worlds.empty());
        EXPECT_EQ(delegate.openSetupWindowCount(), 1) << "the open wizard, not a new one";
    }
}
