// The cleanup card and preview sheet over the cleanup's own sweeps and a real cleanup log.
#include "CleanupPreviewSheet.h"
#include "DebugInitStatusView.h"
#include "DebugTestSupport.h"
#include "DebugWidgets.h"
#include "LogBootstrap.h"
#include "ReconcileService.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "support/WaitUntil.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

namespace {

ReconcilePlanItem item(const QString& description, QStringList gates = {})
{
    PendingReconcileAction pending;
    pending.description = description;
    pending.gates = std::move(gates);
    return {QUuid::createUuid(), QStringLiteral("sweep"), pending};
}

TEST(CleanupPreviewTest, LinkNotes)
{
    const auto marker = item("~/.sl/marker", {"~/.sl/a", "~/.sl/b", "~/.sl/gone"});
    const auto a = item("~/.sl/a");
    const auto b1 = item("~/.sl/b");
    const auto b2 = item("~/.sl/b"); // two items with one description
    const auto lone = item("~/.sl/lone");
    const auto orphanGate = item("~/.sl/orphan-marker", {"~/.sl/nowhere"});
    const ReconcilePlan plan({marker, a, b1, b2, lone, orphanGate});

    EXPECT_EQ(CleanupPreviewSheet::linkNote(plan, marker),
              QStringLiteral("This file is what identifies these items as Spendlark's. Removing it without them would leave them "
                             "unrecognizable to any future cleanup:\n\n• ~/.sl/a\n• ~/.sl/b\n• ~/.sl/b\n\nThey are checked and "
                             "unchecked together."));
    EXPECT_EQ(CleanupPreviewSheet::linkNote(plan, a),
              QStringLiteral("This item is only identifiable as Spendlark's because of:\n\n• ~/.sl/marker\n\nKeeping this item also "
                             "keeps that file, so it can still be recognized later."));
    EXPECT_EQ(CleanupPreviewSheet::linkNote(plan, b2), CleanupPreviewSheet::linkNote(plan, b1));
    EXPECT_EQ(CleanupPreviewSheet::linkNote(plan, lone), std::nullopt);
    EXPECT_EQ(CleanupPreviewSheet::linkNote(plan, orphanGate), std::nullopt);
}

TEST(CleanupPreviewTest, TheSheetKeepsLinkedItemsTogether)
{
    const auto marker = item("marker", {"a", "b"});
    const ReconcilePlan plan({marker, item("a"), item("b"), item("plain")});
    ReconcileSelection selection = plan.allSelected();
    int cancels = 0, confirms = 0;
    CleanupPreviewSheet sheet(plan, {[&] { return selection; }, [&](const ReconcileSelection& s) { selection = s; }},
                              [&] { ++cancels; }, [&] { ++confirms; });
    auto* counts = sheet.findChild<QLabel*>(QStringLiteral("reviewCounts"));
    auto* all = sheet.findChild<QPushButton*>(QStringLiteral("selectAllButton"));
    auto* remove = sheet.findChild<SettingsButton*>(QStringLiteral("removeButton"));
    EXPECT_TRUE(counts->text().startsWith(QStringLiteral("4 found, 4 selected.")));
    EXPECT_EQ(all->text(), QStringLiteral("Deselect All"));
    EXPECT_EQ(remove->text(), QStringLiteral("Remove 4 Items"));
    EXPECT_EQ(sheet.findChildren<LinkedItemBadge*>().size(), 3);

    sheet.checkBox(1)->click(); // a off: its marker goes too
    EXPECT_FALSE(sheet.checkBox(0)->isChecked());
    EXPECT_TRUE(sheet.checkBox(2)->isChecked());
    sheet.checkBox(0)->click(); // marker on: a and b with it
    EXPECT_TRUE(sheet.checkBox(1)->isChecked());
    sheet.checkBox(0)->click(); // marker off: a and b stay
    EXPECT_TRUE(sheet.checkBox(1)->isChecked());
    EXPECT_TRUE(sheet.checkBox(2)->isChecked());

    EXPECT_EQ(all->text(), QStringLiteral("Select All")) << "the marker is unchecked";
    all->click();
    EXPECT_EQ(selection, plan.allSelected());
    EXPECT_EQ(all->text(), QStringLiteral("Deselect All"));
    all->click();
    EXPECT_TRUE(selection.isEmpty());
    EXPECT_EQ(remove->text(), QStringLiteral("Remove Selected"));
    EXPECT_FALSE(remove->isEnabled());
    QTest::mouseClick(sheet.findChild<SettingsButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(confirms, 0);
}

// The cleanup's own sweeps in a temporary home, with the cleanup log in the home's log folder.
// The legacy ingest-key sweep is left out: its item lives in the keyring every test shares.
struct CleanupFixture : ::testing::Test {
    QTemporaryDir dir;
    QList<QPair<const char*, QByteArray>> savedEnv;
    InfrastructureStatus board;
    std::shared_ptr<ScriptedAlerts> alerts = std::make_shared<ScriptedAlerts>();
    std::shared_ptr<RecordingRevealer> revealer = std::make_shared<RecordingRevealer>();
    DebugServices services = testServices(alerts, revealer);
    QPointer<CleanupPreviewSheet> sheet;
    bool closed = false;

    QString home() const { return dir.filePath(QStringLiteral("home")); }
    QString cacheArtifact() const { return home() + QStringLiteral("/.cache/com.spendlark.Spendlark"); }
    QString certsArtifact() const { return home() + QStringLiteral("/.sl-monitor-certs"); }
    QString logPath() const { return LogBootstrap::defaultLogDirectory() + QStringLiteral("/sl-reconcile.log"); }

    void setEnv(const char* name, const QString& value)
    {
        savedEnv.append({name, qgetenv(name)});
        qputenv(name, value.toUtf8());
    }
    static void plant(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("legacy");
    }

    void SetUp() override
    {
        setEnv("HOME", home());
        setEnv("XDG_CONFIG_HOME", home() + QStringLiteral("/.config"));
        setEnv("XDG_DATA_HOME", home() + QStringLiteral("/.local/share"));
        setEnv("XDG_CACHE_HOME", home() + QStringLiteral("/.cache"));
        // The session-environment sweeps never reach a systemd manager.
        setEnv("SPENDLARK_SYSTEMCTL", QStringLiteral("/bin/false"));
        services.board = &board;
        services.flag = [](ConfigFlag f) { return f == ConfigFlag::debugLegacyCleanup; };
        services.cleanupSweeps = [] {
            ReconcileSweeps sweeps = ReconcileService::defaultSweeps();
            std::erase_if(sweeps, [](const auto& s) { return s->id() == QStringLiteral("sweep-a.legacy-ingest-key"); });
            return sweeps;
        };
        services.presentSheet = [this](QWidget* content, QWidget*) -> std::function<void()> {
            sheet = qobject_cast<CleanupPreviewSheet*>(content);
            return [this, content] {
                closed = true;
                content->deleteLater();
            };
        };
    }
    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        for (auto it = savedEnv.crbegin(); it != savedEnv.crend(); ++it)
            qputenv(it->first, it->second);
    }
    QString log() const
    {
        QFile f(logPath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    SettingsSectionCard* card(DebugInitStatusView& view) const
    {
        return view.findChild<SettingsSectionCard*>(QStringLiteral("cleanupCard"));
    }
    void perform(SettingsSectionCard* card, const QString& answer)
    {
        alerts->answers = {answer};
        QTest::mouseClick(card->findChild<SettingsButton*>(QStringLiteral("performCleanupButton")), Qt::LeftButton);
    }
    // The sheet's row of a description, or -1.
    int row(const QString& description) const
    {
        for (int i = 0; sheet->checkBox(i); ++i)
            if (sheet->checkBox(i)->accessibleName() == description)
                return i;
        return -1;
    }
};

TEST_F(CleanupFixture, AnAcceptedPlanRemovesWhatIsChosenAndLogsTheRun)
{
    plant(cacheArtifact());
    plant(certsArtifact() + QStringLiteral("/ca.pem"));
    DebugInitStatusView view(services);
    view.show();
    auto* c = card(view);
    ASSERT_TRUE(c && c->isVisible());
    perform(c, QStringLiteral("Review Artifacts…"));
    EXPECT_EQ(alerts->shown[0].messageText, QStringLiteral("Clean up legacy artifacts?"));
    ASSERT_TRUE(waitUntil([&] { return !sheet.isNull(); }));
    const int cacheRow = row(QStringLiteral("Legacy Library artifact: ") + cacheArtifact());
    const int certsRow = row(QStringLiteral("Legacy CA directory: ") + certsArtifact());
    ASSERT_GE(cacheRow, 0);
    ASSERT_GE(certsRow, 0);
    EXPECT_FALSE(sheet->checkBox(2)) << "only the two planted artifacts are found";
    sheet->checkBox(certsRow)->click();
    QTest::mouseClick(sheet->findChild<SettingsButton*>(QStringLiteral("removeButton")), Qt::LeftButton);
    EXPECT_TRUE(closed);
    ASSERT_TRUE(waitUntil([&] { return cardSubtitle(c).endsWith(QStringLiteral(", 1 skipped at your request")); }))
        << cardSubtitle(c).toStdString();
    EXPECT_EQ(cardSubtitle(c), QStringLiteral("Removed 1 item across 2 areas, 1 skipped at your request"));
    EXPECT_FALSE(QFileInfo::exists(cacheArtifact()));
    EXPECT_TRUE(QFileInfo::exists(certsArtifact() + QStringLiteral("/ca.pem"))) << "the declined item stays";

    const QString text = log();
    EXPECT_TRUE(text.startsWith(QStringLiteral("--- cleanup run @ "))) << text.toStdString();
    EXPECT_TRUE(text.contains(cacheArtifact())) << text.toStdString();
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("--- ended: 1 removed, 0 edited, 1 declined, 0 skipped, 0 failed ---")))
        << text.toStdString();
    auto* results = c->findChild<SettingsButton*>(QStringLiteral("viewResultsButton"));
    EXPECT_TRUE(results->isVisible());
    QTest::mouseClick(results, Qt::LeftButton);
    EXPECT_EQ(revealer->revealed, QStringList{logPath()});
}

TEST_F(CleanupFixture, CancelRemovesAndWritesNothing)
{
    plant(cacheArtifact());
    DebugInitStatusView view(services);
    view.show();
    auto* c = card(view);
    const QString before = cardSubtitle(c);
    perform(c, QStringLiteral("Cancel"));
    QTest::qWait(50);
    EXPECT_TRUE(sheet.isNull()) << "the confirmation's Cancel builds no plan";
    perform(c, QStringLiteral("Review Artifacts…"));
    ASSERT_TRUE(waitUntil([&] { return !sheet.isNull(); }));
    QTest::mouseClick(sheet->findChild<SettingsButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_TRUE(closed);
    QTest::qWait(50);
    EXPECT_TRUE(QFileInfo::exists(cacheArtifact()));
    EXPECT_FALSE(QFileInfo::exists(logPath()));
    EXPECT_EQ(cardSubtitle(c), before);
    EXPECT_TRUE(c->findChild<SettingsButton*>(QStringLiteral("performCleanupButton"))->isEnabled());
}

TEST_F(CleanupFixture, NothingFoundOpensNoSheet)
{
    DebugInitStatusView view(services);
    view.show();
    auto* c = card(view);
    perform(c, QStringLiteral("Review Artifacts…"));
    ASSERT_TRUE(waitUntil([&] { return cardSubtitle(c) == QStringLiteral("Nothing to clean up — no legacy artifacts found"); }));
    EXPECT_TRUE(sheet.isNull());
    EXPECT_FALSE(c->findChild<SettingsButton*>(QStringLiteral("viewResultsButton"))->isVisible());
    EXPECT_FALSE(QFileInfo::exists(logPath()));
}

// A sweep stuck on a file (a FIFO nobody writes to, a hung tool) holds up its own plan, never the
// page: the plan is made off the main thread, and the page finishes once the sweep lets go.
class StuckSweep final : public ReconcileSweep
{
public:
    QString id() const override { return QStringLiteral("sweep-stuck"); }
    QString displayName() const override { return QStringLiteral("Stuck"); }
    QCoro::Task<QList<PendingReconcileAction>> detect() override
    {
        ranOn = QThread::currentThread();
        entered.release();
        release.acquire();
        co_return QList<PendingReconcileAction> {};
    }
    std::atomic<QThread*> ranOn {nullptr};
    QSemaphore entered;
    QSemaphore release;
};

TEST_F(CleanupFixture, ASweepThatHangsLeavesThePageResponsive)
{
    auto stuck = std::make_shared<StuckSweep>();
    services.cleanupSweeps = [stuck] { return ReconcileSweeps {stuck}; };
    DebugInitStatusView view(services);
    view.show();
    auto* c = card(view);
    // Let go however the test ends, so the pool can finish.
    const auto letGo = qScopeGuard([&] { stuck->release.release(); });
    perform(c, QStringLiteral("Review Artifacts…"));
    ASSERT_TRUE(stuck->entered.tryAcquire(1, 10000)) << "the plan never started";
    EXPECT_NE(stuck->ranOn.load(), QThread::currentThread());
    // The main thread is free meanwhile: a timer posted now fires.
    bool fired = false;
    QTimer::singleShot(0, &view, [&] { fired = true; });
    EXPECT_TRUE(waitUntil([&] { return fired; }));
    stuck->release.release();
    ASSERT_TRUE(waitUntil([&] { return cardSubtitle(c) == QStringLiteral("Nothing to clean up — no legacy artifacts found"); }))
        << cardSubtitle(c).toStdString();
}

} // namespace
