// The cleanup card and preview sheet over fake sweeps and a real cleanup log.
#include "CleanupPreviewSheet.h"
#include "DebugInitStatusView.h"
#include "DebugTestSupport.h"
#include "DebugWidgets.h"
#include "ReconcileService.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "support/WaitUntil.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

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
    EXPECT_EQ(remove->text(), QStringLiteral("Remove 4 Item(s)"));
    EXPECT_EQ(sheet.findChildren<LinkedItemBadge*>().size(), 3);

    sheet.checkBox(1)->click(); // a off: its marker goes too
    EXPECT_FALSE(sheet.checkBox(0)->isChecked());
    EXPECT_TRUE(sheet.checkBox(2)->isChecked());
    sheet.checkBox(0)->click(); // marker on: a and b with it
    EXPECT_TRUE(sheet.checkBox(1)->isChecked());
    sheet.checkBox(0)->click(); // marker off: a and b stay
    EXPECT_TRUE(sheet.checkBox(1)->isChecked());
    EXPECT_TRUE(sheet.checkBox(2)->isChecked());

    all->click();
    EXPECT_EQ(all->text(), QStringLiteral("Select All")) << "one item was unchecked";
    EXPECT_EQ(selection, plan.allSelected());
    all->click();
    EXPECT_TRUE(selection.isEmpty());
    EXPECT_EQ(remove->text(), QStringLiteral("Remove Selected"));
    EXPECT_FALSE(remove->isEnabled());
    QTest::mouseClick(sheet.findChild<SettingsButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(confirms, 0);
}

// A sweep that finds what it is given and removes it.
class FakeSweep : public ReconcileSweep
{
public:
    explicit FakeSweep(QStringList found) : m_found(std::move(found)) {}
    QString id() const override { return QStringLiteral("fake-sweep"); }
    QString displayName() const override { return QStringLiteral("Fake"); }
    QCoro::Task<QList<PendingReconcileAction>> detect() override
    {
        QList<PendingReconcileAction> out;
        for (const QString& d : m_found)
            out << PendingReconcileAction(d, []() -> QCoro::Task<ReconcileActionStatus> { co_return ReconcileActionStatus::removed(); });
        co_return out;
    }

private:
    QStringList m_found;
};

struct CleanupFixture : ::testing::Test {
    QTemporaryDir dir;
    InfrastructureStatus board;
    std::shared_ptr<ScriptedAlerts> alerts = std::make_shared<ScriptedAlerts>();
    std::shared_ptr<RecordingRevealer> revealer = std::make_shared<RecordingRevealer>();
    DebugServices services = testServices(alerts, revealer);
    QPointer<CleanupPreviewSheet> sheet;
    bool closed = false;

    void SetUp() override
    {
        services.board = &board;
        services.flag = [](ConfigFlag f) { return f == ConfigFlag::debugLegacyCleanup; };
        services.cleanupLogPath = dir.filePath(QStringLiteral("sl-reconcile.log"));
        services.cleanupSweeps = [] {
            return ReconcileSweeps{std::make_shared<FakeSweep>(QStringList{"~/.sl/one", "~/.sl/two", "~/.sl/three"})};
        };
        services.presentSheet = [this](QWidget* content, QWidget*) -> std::function<void()> {
            sheet = qobject_cast<CleanupPreviewSheet*>(content);
            return [this, content] {
                closed = true;
                content->deleteLater();
            };
        };
    }
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }
    QString log() const
    {
        QFile f(services.cleanupLogPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(CleanupFixture, ADeclinedItemIsLoggedAndSummarised)
{
    DebugInitStatusView view(services);
    view.show();
    auto* card = view.findChild<SettingsSectionCard*>(QStringLiteral("cleanupCard"));
    ASSERT_TRUE(card && card->isVisible());
    alerts->answers = {QStringLiteral("Review Artifacts…")};
    QTest::mouseClick(card->findChild<SettingsButton*>(QStringLiteral("performCleanupButton")), Qt::LeftButton);
    EXPECT_EQ(alerts->shown[0].messageText, QStringLiteral("Clean up legacy artifacts?"));
    ASSERT_TRUE(waitUntil([&] { return !sheet.isNull(); }));
    sheet->checkBox(1)->click();
    QTest::mouseClick(sheet->findChild<SettingsButton*>(QStringLiteral("removeButton")), Qt::LeftButton);
    EXPECT_TRUE(closed);
    ASSERT_TRUE(waitUntil([&] { return cardSubtitle(card).endsWith(QStringLiteral(", 1 skipped at your request")); }))
        << cardSubtitle(card).toStdString();
    const QString text = log();
    EXPECT_TRUE(text.startsWith(QStringLiteral("--- cleanup run @ "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("--- ended: ")));
    auto* results = card->findChild<SettingsButton*>(QStringLiteral("viewResultsButton"));
    EXPECT_TRUE(results->isVisible());
    QTest::mouseClick(results, Qt::LeftButton);
    EXPECT_EQ(revealer->revealed, QStringList{services.cleanupLogPath});
}

TEST_F(CleanupFixture, CancelWritesNothing)
{
    DebugInitStatusView view(services);
    view.show();
    auto* card = view.findChild<SettingsSectionCard*>(QStringLiteral("cleanupCard"));
    const QString before = cardSubtitle(card);
    alerts->answers = {QStringLiteral("Cancel")};
    QTest::mouseClick(card->findChild<SettingsButton*>(QStringLiteral("performCleanupButton")), Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_TRUE(sheet.isNull());
    alerts->answers = {QStringLiteral("Review Artifacts…")};
    QTest::mouseClick(card->findChild<SettingsButton*>(QStringLiteral("performCleanupButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !sheet.isNull(); }));
    QTest::mouseClick(sheet->findChild<SettingsButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_FALSE(QFile::exists(services.cleanupLogPath));
    EXPECT_EQ(cardSubtitle(card), before);
}

TEST_F(CleanupFixture, NothingFoundOpensNoSheet)
{
    services.cleanupSweeps = [] { return ReconcileSweeps{std::make_shared<FakeSweep>(QStringList{})}; };
    DebugInitStatusView view(services);
    view.show();
    auto* card = view.findChild<SettingsSectionCard*>(QStringLiteral("cleanupCard"));
    alerts->answers = {QStringLiteral("Review Artifacts…")};
    QTest::mouseClick(card->findChild<SettingsButton*>(QStringLiteral("performCleanupButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return cardSubtitle(card) == QStringLiteral("Nothing to clean up — no legacy artifacts found"); }));
    EXPECT_TRUE(sheet.isNull());
    EXPECT_FALSE(card->findChild<SettingsButton*>(QStringLiteral("viewResultsButton"))->isVisible());
}

} // namespace
