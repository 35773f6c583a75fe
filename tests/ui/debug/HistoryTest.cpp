// The History tab over a real history file in a temporary folder.
#include "DebugDashboardView.h"
#include "DebugInstallHistoryView.h"
#include "DebugTabBar.h"
#include "DebugTestSupport.h"
#include "DesignTokens.h"
#include "InMemoryPreferenceStore.h"
#include "InstallHistoryStore.h"
#include "SettingsButton.h"
#include "SettingsPages.h"
#include "support/WaitUntil.h"

#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct HistoryFixture : ::testing::Test {
    QTemporaryDir dir;
    InMemoryPreferenceStore defaults;
    QString path = dir.filePath(QStringLiteral("Spendlark/install-history.json"));
    InstallHistoryStore store{path, defaults};
    std::shared_ptr<ScriptedAlerts> alerts = std::make_shared<ScriptedAlerts>();
    std::shared_ptr<RecordingRevealer> revealer = std::make_shared<RecordingRevealer>();
    DebugServices services = [this] {
        DebugServices s = testServices(alerts, revealer);
        s.history = &store;
        return s;
    }();
    DebugLogLines log;

    void writeFile(const QByteArray& json)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
    }

    std::unique_ptr<DebugInstallHistoryView> shownView()
    {
        auto view = std::make_unique<DebugInstallHistoryView>(services);
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->resize(640, 400);
        view->show();
        return view;
    }
};

struct Table {
    QStringList versions;
    QList<QLabel*> sources;
    // The table's direct children from top to bottom: 'H' header, 'R' row, '-' divider.
    QString shape;
};

Table readTable(QWidget* view)
{
    Table t;
    auto* table = view->findChild<QWidget*>(QStringLiteral("historyTable"));
    if (!table || !table->isVisible())
        return t;
    auto* layout = table->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* w = layout->itemAt(i)->widget();
        if (w->objectName() == QLatin1String("historyHeader")) {
            t.shape += QLatin1Char('H');
        } else if (w->objectName() == QLatin1String("historyRow")) {
            t.shape += QLatin1Char('R');
            const auto cells = w->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            t.versions << cells.value(0)->text();
            t.sources << cells.value(1);
        } else {
            t.shape += QLatin1Char('-');
        }
    }
    return t;
}

QString emptyText(QWidget* view)
{
    auto* label = view->findChild<QLabel*>(QStringLiteral("historyEmpty"));
    return label && label->isVisible() ? label->text() : QString();
}

TEST_F(HistoryFixture, WithoutAFileSaysSoAndRevealingRaisesNothing)
{
    DebugInstallHistoryView view(services);
    EXPECT_FALSE(view.model()->hasLoaded());
    view.setAttribute(Qt::WA_DontShowOnScreen);
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("historyEmpty"))->text(), QStringLiteral("Loading…"));

    view.show();
    EXPECT_EQ(emptyText(&view), QStringLiteral("No history recorded yet"));
    EXPECT_TRUE(readTable(&view).shape.isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("[debug_history] loaded 0 history record(s)")));

    auto* open = view.findChild<SettingsButton*>(QStringLiteral("openHistoryButton"));
    EXPECT_EQ(open->text(), QStringLiteral("Open in File Manager"));
    open->click();
    EXPECT_EQ(revealer->revealed, QStringList{path});
    EXPECT_TRUE(alerts->shown.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(HistoryFixture, OneRecordHasHeaderDividerAndRowWithNoDividerAfter)
{
    writeFile(R"([{"version":"1.4.0","timestamp":"2026-01-05T15:04:00Z","source":"pkg"}])");
    auto view = shownView();
    const Table t = readTable(view.get());
    EXPECT_EQ(t.shape, QStringLiteral("H-R"));
    EXPECT_EQ(t.versions, QStringList{"1.4.0"});
    EXPECT_TRUE(emptyText(view.get()).isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("[debug_history] loaded 1 history record(s)")));
}

TEST_F(HistoryFixture, KeepsFileOrderWhateverTheTimesAndColoursTheSource)
{
    // The middle record is the newest and the last the oldest; the same record twice at the end
    // still gets its divider.
    writeFile(R"([
        {"version":"1.2.0","timestamp":"2026-03-01T10:00:00Z","source":"pkg"},
        {"version":"1.3.0","timestamp":"2026-09-01T10:00:00Z","source":"sparkle"},
        {"version":"1.1.0","timestamp":"2025-12-01T10:00:00Z","source":"pkg"},
        {"version":"1.1.0","timestamp":"2025-12-01T10:00:00Z","source":"pkg"}])");
    auto view = shownView();
    const Table t = readTable(view.get());
    EXPECT_EQ(t.versions, (QStringList{"1.2.0", "1.3.0", "1.1.0", "1.1.0"}));
    EXPECT_EQ(t.shape, QStringLiteral("H-R-R-R-R"));
    ASSERT_EQ(t.sources.size(), 4);
    EXPECT_EQ(t.sources[0]->text(), QStringLiteral("pkg"));
    EXPECT_EQ(t.sources[1]->text(), QStringLiteral("sparkle"));
    EXPECT_EQ(qobject_cast<TokenLabel*>(t.sources[0])->resolvedColor(), SystemColors::label());
    EXPECT_EQ(qobject_cast<TokenLabel*>(t.sources[1])->resolvedColor(), SystemColors::blue());
    EXPECT_NE(SystemColors::label(), SystemColors::blue());
    EXPECT_TRUE(t.sources[0]->textInteractionFlags() & Qt::TextSelectableByMouse);
}

TEST_F(HistoryFixture, RefreshAndReturningToTheTabReadTheFileAgain)
{
    store.recordLaunchIfNeeded(QStringLiteral("1.0.0"));
    DebugDashboardView page(services);
    page.setAttribute(Qt::WA_DontShowOnScreen);
    page.show();
    page.model()->setSelectedTab(DebugTab::installHistory);
    auto* view = qobject_cast<DebugInstallHistoryView*>(page.currentTabView());
    ASSERT_TRUE(view);
    EXPECT_EQ(readTable(view).versions, QStringList{"1.0.0"});

    // The application records a new version while the tab is open.
    defaults.set(InstallHistoryStore::kPendingUpdateKey, QStringLiteral("1.1.0"));
    store.recordLaunchIfNeeded(QStringLiteral("1.1.0"));
    EXPECT_EQ(readTable(view).versions, QStringList{"1.0.0"});
    view->findChild<SettingsButton*>(QStringLiteral("refreshButton"))->click();
    Table t = readTable(view);
    EXPECT_EQ(t.versions, (QStringList{"1.0.0", "1.1.0"}));
    EXPECT_EQ(t.sources.value(1)->text(), QStringLiteral("sparkle"));

    store.recordLaunchIfNeeded(QStringLiteral("1.2.0"));
    page.model()->setSelectedTab(DebugTab::database);
    page.model()->setSelectedTab(DebugTab::installHistory);
    view = qobject_cast<DebugInstallHistoryView*>(page.currentTabView());
    ASSERT_TRUE(view);
    EXPECT_EQ(readTable(view).versions, (QStringList{"1.0.0", "1.1.0", "1.2.0"}));
    EXPECT_EQ(log.lines().filter(QStringLiteral("[debug_history] loaded")).size(), 3);
}

TEST(HistoryDateText, AbbreviatedDateAndShortTimeInTheLocale)
{
    const QDateTime when(QDate(2026, 1, 5), QTime(15, 4, 27), Qt::UTC);
    const QTimeZone utc = QTimeZone::utc();
    const auto normal = [](QString s) { return s.replace(QChar(0x202F), QLatin1Char(' ')); };
    EXPECT_EQ(normal(DebugInstallHistoryView::dateText(when, QLocale(QLocale::English, QLocale::UnitedStates), utc)),
              QStringLiteral("Jan 5, 2026, 3:04 PM"));
    EXPECT_EQ(DebugInstallHistoryView::dateText(when, QLocale(QLocale::German, QLocale::Germany), utc),
              QStringLiteral("5. Jan. 2026, 15:04"));
    EXPECT_EQ(DebugInstallHistoryView::dateText(when, QLocale::c(), utc), QStringLiteral("5 Jan 2026, 15:04"));
    EXPECT_EQ(DebugInstallHistoryView::dateText(when, QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone("Asia/Tokyo")).left(6),
              QStringLiteral("Jan 6,"));
}

TEST(HistoryReach, TheDebugSectionReachesTheHistoryTabThroughItsTabBar)
{
    std::unique_ptr<QWidget> page(SettingsPages::makePage(SettingsSection::debug));
    auto* dashboard = qobject_cast<DebugDashboardView*>(page.get());
    ASSERT_TRUE(dashboard);
    page->setAttribute(Qt::WA_DontShowOnScreen);
    page->show();
    dashboard->findChild<DebugTabBar*>()->item(DebugTab::installHistory)->click();
    auto* view = qobject_cast<DebugInstallHistoryView*>(dashboard->currentTabView());
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->model()->hasLoaded());
}

} // namespace
