#include "DelegateHarness.h"

#include "QuitReason.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

void launchToTheMenuBar(DelegateHarness& h, AppDelegate& delegate)
{
    h.profiles.defaults.set(QStringLiteral("hasShownWizardOnce"), true);
    h.profiles.defaults.set(QStringLiteral("hasCompletedSetup"), true);
    h.launch(delegate);
    h.journal.events.clear();
}

} // namespace

TEST(Shutdown, RunsItsStepsInOrderOnceAndRecordsWhyTheApplicationQuits)
{
    const struct {
        std::optional<QString> pending;
        QString recorded;
    } cases[] = {{QuitReason::user, "user"}, {QuitReason::signal, "signal"}, {QuitReason::update, "update"}, {std::nullopt, "logout"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recorded.toStdString());
        QuitReason::clearPending();
        DelegateHarness h;
        h.hubs.trayShowsItems = true;
        AppDelegate delegate(h.services());
        launchToTheMenuBar(h, delegate);
        ASSERT_TRUE(h.database.isOpen());
        // The tray is taken down only after the monitor has stopped, and the coordinator has
        // stopped restarting it before that.
        h.monitor.owner.onStop = [&h] {
            h.journal.add(h.hubs.last->hasValidStatusBar() ? QStringLiteral("tray shown") : QStringLiteral("tray gone"));
            h.journal.add(h.monitor.coordinator().isTerminating() ? QStringLiteral("coordinator terminating") : QStringLiteral("coordinator running"));
        };
        if (c.pending)
            QuitReason::setPending(*c.pending);
        // A name typed on the identity page and not yet committed.
        h.identityEditor.load(QStringLiteral("Ada"), QString(), std::nullopt);
        h.identityEditor.setUserName(QStringLiteral("Ada Lovelace"));

        delegate.applicationWillTerminate();
        EXPECT_EQ(h.appGroup.value(QStringLiteral("monitorHealthy")), QVariant(false));
        EXPECT_EQ(h.journal.all(), (QStringList{QStringLiteral("lifecycle app-quit reason=%1 pid=%2 exit=-").arg(c.recorded).arg(::getpid()),
                                                "identity.commit Ada Lovelace", "foreignProxy.stop", "monitor.beginTermination", "disableProxy.start",
                                                "disableProxy.done", "stopMonitor", "tray shown", "coordinator terminating"}));
        EXPECT_FALSE(h.hubs.last->hasValidStatusBar()) << "the status items are gone";
        EXPECT_TRUE(h.log.contains(QStringLiteral("AppDelegate: recorded app-quit reason=") + c.recorded));
        EXPECT_FALSE(h.database.isOpen());
        EXPECT_FALSE(delegate.observingTaxonomyKey());

        // A second quit request, and changes after the quit, do nothing.
        delegate.applicationWillTerminate();
        h.profiles.defaults.set(QStringLiteral("taxonomy"), QVariantMap{});
        QCoreApplication::processEvents();
        EXPECT_EQ(h.journal.count(QStringLiteral("stopMonitor")), 1);
        EXPECT_EQ(h.journal.all().size(), 9);
    }
    QuitReason::clearPending();
}

TEST(Shutdown, ASignalAsksToQuitAndASessionEndRecordsLogout)
{
    QuitReason::clearPending();
    DelegateHarness h;
    AppDelegate delegate(h.services());
    delegate.handleTerminationSignal(SIGTERM);
    EXPECT_EQ(h.quitRequests, 1);
    EXPECT_EQ(QuitReason::pending(), QuitReason::signal);

    QuitReason::clearPending();
    delegate.handleSessionEnding();
    delegate.handleTerminationSignal(SIGTERM); // the session manager's own SIGTERM that follows
    EXPECT_EQ(QuitReason::pending(), QuitReason::logout);
    QuitReason::clearPending();
}

TEST(Shutdown, AProxyDisableThatNeverAnswersIsLeftAtTheDeadlineAndTheMonitorStillStops)
{
    QuitReason::clearPending();
    DelegateHarness h;
    h.extension.disableNeverAnswers = true;
    AppDelegate delegate(h.services()); // deadline 300 ms in place of 4 s
    launchToTheMenuBar(h, delegate);

    QElapsedTimer timer;
    timer.start();
    delegate.applicationWillTerminate();
    EXPECT_GE(timer.elapsed(), 300);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_TRUE(h.journal.contains(QStringLiteral("disableProxy.start")));
    EXPECT_FALSE(h.journal.contains(QStringLiteral("disableProxy.done")));
    EXPECT_GT(h.journal.indexOf(QStringLiteral("stopMonitor")), h.journal.indexOf(QStringLiteral("disableProxy.start")));
}

TEST(Shutdown, QuitWhileTheFirstWizardIsOpenSkipsOnlyTheMenuBar)
{
    QuitReason::clearPending();
    DelegateHarness h;
    AppDelegate delegate(h.services());
    h.launch(delegate);
    ASSERT_TRUE(delegate.setupWindow());
    h.journal.events.clear();
    delegate.applicationWillTerminate();
    EXPECT_TRUE(h.journal.contains(QStringLiteral("stopMonitor")));
    EXPECT_TRUE(h.hubs.worlds.empty());
    // The wizard window closing as the application quits makes no menu bar.
    delegate.setupWindow()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(h.journal.contains(QStringLiteral("menubar.make")));
}
