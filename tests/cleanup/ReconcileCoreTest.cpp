#include "CleanupSummaryViewModel.h"
#include "FakeSweep.h"
#include "FileIdentity.h"
#include "ReconcileCommand.h"
#include "ReconcileLogWriter.h"
#include "ReconcilePlan.h"
#include "ReconcileService.h"

#include "coro/AwaitTask.h"
#include "ui/EnglishTexts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const auto* const kEnglish = ::testing::AddGlobalTestEnvironment(new EnglishTexts);

using Status = ReconcileActionStatus;

struct RunOutcome {
    QStringList lines;
    QList<ReconcileResult> results;
    std::shared_ptr<QStringList> performed = std::make_shared<QStringList>();
};

// Plans and runs the sweeps with the given descriptions left out of the selection.
RunOutcome runSweeps(const std::function<ReconcileSweeps(std::shared_ptr<QStringList>)>& make,
              const QStringList& declined = {}, bool passSelection = true)
{
    RunOutcome run;
    ReconcileService service(make(run.performed), [&run](const QString& line) { run.lines << line; });
    const ReconcilePlan plan = *awaitTask(service.plan()).value;
    std::optional<ReconcileSelection> selection;
    if (passSelection) {
        selection = plan.allSelected();
        for (const auto& item : plan.items())
            if (declined.contains(item.description()))
                selection->remove(item.id);
    }
    run.results = *awaitTask(service.run(plan, selection)).value;
    return run;
}

ReconcileSweeps oneSweep(std::shared_ptr<QStringList> performed, QList<FakeSweep::Finding> findings)
{
    return {std::make_shared<FakeSweep>(QStringLiteral("sweep-a.legacy-proxy-env"),
                                        QStringLiteral("Legacy proxy environment variables"), std::move(findings),
                                        std::move(performed))};
}

ReconcilePlanItem item(const QString& description, QStringList gates = {})
{
    return ReconcilePlanItem{QUuid::createUuid(), QStringLiteral("s"), PendingReconcileAction(description, {}, gates, {})};
}

QStringList descriptions(const QList<ReconcilePlanItem>& items)
{
    QStringList out;
    for (const auto& i : items)
        out << i.description();
    return out;
}

} // namespace

TEST(FileIdentity, TextIsFileNumberAndShortestSecondsWithFraction)
{
    EXPECT_EQ(FileIdentity::text(12, 3.5), "12|3.5");
    EXPECT_EQ(FileIdentity::text(12, -1.0), "12|-1.0");
    EXPECT_EQ(FileIdentity::text(7, 1700000000.0), "7|1700000000.0");
    EXPECT_EQ(FileIdentity::text(18446744073709551615ull, 0.1), "18446744073709551615|0.1");
}

TEST(FileIdentity, UnchangedFollowsTheItemNotItsContent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    const auto writeFile = [&path](const char* text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };

    const auto absentAtSnapshot = FileIdentity::unchanged(path);
    writeFile("a");
    EXPECT_FALSE(absentAtSnapshot()) << "a file made after the snapshot is not the one found";

    const auto check = FileIdentity::unchanged(path);
    writeFile("rewritten in place");
    EXPECT_TRUE(check());

    // Kept open so the new file cannot reuse the old inode.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    ASSERT_TRUE(QFile::remove(path));
    writeFile("recreated");
    EXPECT_FALSE(check());

    EXPECT_FALSE(FileIdentity::isSame(std::nullopt, std::nullopt));

    // A link is the item itself, never what it points at.
    ASSERT_TRUE(QFile::link(path, dir.filePath(QStringLiteral("link"))));
    EXPECT_NE(FileIdentity::of(dir.filePath(QStringLiteral("link"))), FileIdentity::of(path));
}

TEST(PendingReconcileAction, ResolveChecksValidityBeforePerforming)
{
    bool performed = false;
    PendingReconcileAction stale(QStringLiteral("x"), [] { return false; }, {}, [&]() -> QCoro::Task<Status> {
        performed = true;
        co_return Status::removed();
    });
    EXPECT_EQ(*awaitTask(stale.resolve()).value, Status::skipped(QStringLiteral("changed since it was detected \u2014 left untouched")));
    EXPECT_FALSE(performed);

    PendingReconcileAction plain(QStringLiteral("x"), [&]() -> QCoro::Task<Status> {
        performed = true;
        co_return Status::failed(QStringLiteral("boom"));
    });
    EXPECT_EQ(*awaitTask(plain.resolve()).value, Status::failed(QStringLiteral("boom")));
    EXPECT_TRUE(performed);

    EXPECT_NE(Status::skipped(QStringLiteral("a")), Status::skipped(QStringLiteral("A")));
}

TEST(ReconcilePlan, SelectionFollowsGatesOneLevelDeep)
{
    const auto gate = item(QStringLiteral("stamp"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("nowhere")});
    const auto gate2 = item(QStringLiteral("stamp2"), {QStringLiteral("a")});
    const auto a = item(QStringLiteral("a"));
    const auto b = item(QStringLiteral("b"));
    const ReconcilePlan plan({gate, a, b, gate2});

    EXPECT_TRUE(ReconcilePlan().allSelected().isEmpty());
    EXPECT_EQ(descriptions(plan.dependents(gate)), (QStringList{"a", "b"}));
    EXPECT_EQ(descriptions(plan.gates(a)), (QStringList{"stamp", "stamp2"}));

    auto selection = plan.selection({}, gate, true);
    EXPECT_EQ(selection, (ReconcileSelection{gate.id, a.id, b.id}));
    selection = plan.selection(selection, b, false);
    EXPECT_EQ(selection, (ReconcileSelection{a.id}));

    EXPECT_EQ(plan.selection(plan.allSelected(), gate, false), (ReconcileSelection{a.id, b.id, gate2.id}));
    EXPECT_EQ(plan.selection({}, a, true), (ReconcileSelection{a.id}));
    EXPECT_EQ(plan.selection(plan.allSelected(), a, false), (ReconcileSelection{b.id}));

    EXPECT_EQ(descriptions(ReconcilePlan::executionOrder({item("A", {"x"}), item("B"), item("C", {"y"}), item("D")})),
              (QStringList{"B", "D", "A", "C"}));
}

TEST(ReconcileService, WritesSweepAndItemLinesAfterPerforming)
{
    const RunOutcome run = runSweeps([](auto performed) {
        return oneSweep(performed, {{"A"}, {"B"}});
    }, {QStringLiteral("B")});
    EXPECT_EQ(run.lines, (QStringList{
        "[SWEEP]     Legacy proxy environment variables \u2014 2 item(s)",
        "[SUCCEEDED] sweep-a.legacy-proxy-env: removed \u2014 A",
        "[DECLINED] sweep-a.legacy-proxy-env: user declined \u2014 B",
    }));
    EXPECT_EQ(*run.performed, QStringList{"A"});
    ASSERT_EQ(run.results.size(), 1);
    EXPECT_TRUE(run.results[0].detected);
}

TEST(ReconcileService, LineForEveryStatus)
{
    const QUrl original = QUrl::fromLocalFile(QStringLiteral("/h/.claude/settings.json"));
    const QUrl backup = QUrl::fromLocalFile(QStringLiteral("/h/.claude/settings.json.bak-sl-reconcile"));
    const struct {
        Status status;
        const char* line;
    } cases[] = {
        {Status::removed(), "[SUCCEEDED] s: removed \u2014 d"},
        {Status::backedUp(original, backup), "[SUCCEEDED] s: edited (backup: settings.json.bak-sl-reconcile) \u2014 d"},
        {Status::skipped("user declined"), "[DECLINED] s: user declined \u2014 d"},
        {Status::skipped("user declined "), "[SKIPPED] s: user declined  \u2014 d"},
        {Status::failed("no access"), "[FAILED] s: no access \u2014 d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReconcileService::formatLine("s", {"d", c.status}), QString::fromUtf8(c.line));
}

TEST(ReconcileService, GateRunsOnlyAfterEveryIdentifiedItemWent)
{
    const Status changed = Status::skipped(Status::kChangedSinceDetected);
    const struct {
        const char* name;
        QList<FakeSweep::Finding> findings;
        QStringList declined;
        Status gateStatus;
    } cases[] = {
        {"all removed or edited",
         {{"stamp", Status::removed(), {"a", "b"}}, {"a"},
          {"b", Status::backedUp(QUrl::fromLocalFile("/x"), QUrl::fromLocalFile("/x.bak"))}},
         {}, Status::removed()},
        {"one failed", {{"stamp", Status::removed(), {"a", "b"}}, {"a", Status::failed("no")}, {"b"}}, {},
         Status::skipped(ReconcileService::gateKeptReason(1))},
        {"one changed since detection", {{"stamp", Status::removed(), {"a"}}, {"a", Status::removed(), {}, false}}, {},
         Status::skipped("kept \u2014 1 item(s) it identifies were not removed")},
        {"both declined", {{"stamp", Status::removed(), {"a", "b"}}, {"a"}, {"b"}}, {"a", "b"},
         Status::skipped("kept \u2014 2 item(s) it identifies were not removed")},
        {"names an item that is not there", {{"stamp", Status::removed(), {"gone"}}}, {}, Status::removed()},
        {"gate itself declined", {{"stamp", Status::removed(), {"a"}}, {"a"}}, {"stamp"}, Status::skipped("user declined")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunOutcome run = runSweeps([&c](auto performed) { return oneSweep(performed, c.findings); }, c.declined);
        const auto& actions = run.results.at(0).actions;
        ASSERT_EQ(actions.size(), c.findings.size());
        EXPECT_EQ(actions.last().description, "stamp") << "gates come last";
        EXPECT_EQ(actions.last().status, c.gateStatus);
        EXPECT_EQ(run.performed->contains("stamp"), c.gateStatus == Status::removed());
    }
}

TEST(ReconcileService, SweepsWithoutFindingsAndNoSelection)
{
    const RunOutcome run = runSweeps([](auto performed) {
        ReconcileSweeps sweeps = oneSweep(performed, {{"A", Status::failed("x")}});
        sweeps.insert(sweeps.begin(), std::make_shared<FakeSweep>("empty", "Empty area", QList<FakeSweep::Finding>{}, performed));
        return sweeps;
    }, {}, false);
    EXPECT_EQ(run.lines.first(), "[SWEEP]     Empty area \u2014 nothing detected");
    ASSERT_EQ(run.results.size(), 2);
    EXPECT_EQ(run.results[0], (ReconcileResult{"empty", false, {}}));
    EXPECT_EQ(run.results[1].actions, (QList<ReconcileAction>{{"A", Status::failed("x")}})) << "no selection runs everything";
}

TEST(ReconcileService, DefaultSweepsAreTheNineInOrder)
{
    QStringList ids;
    for (const auto& sweep : ReconcileService::defaultSweeps())
        ids << sweep->id();
    EXPECT_EQ(ids, (QStringList{"sweep-a.legacy-preference-domains", "sweep-a.legacy-library-artifacts",
                                "sweep-a.legacy-monitor-certs-dir", "sweep-a.legacy-claude-session-key",
                                "sweep-a.legacy-ingest-key", "sweep-a.legacy-proxy-env",
                                "sweep-a.legacy-ca-certificates", "sweep-a.legacy-ne-config", "prototype-js-collector"}));
}

TEST(ReconcileLogWriter, HeaderServiceLinesAndCounts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logs/sl-reconcile.log"));
    {
        ReconcileLogWriter writer(path, [] {
            return QDateTime(QDate(2026, 3, 4), QTime(10, 15, 30, 700), Qt::UTC);
        });
        writer.beginRun();
        writer.record(QStringLiteral("[SWEEP]     Empty \u2014 nothing detected"));
        const QUrl u = QUrl::fromLocalFile(QStringLiteral("/x"));
        writer.endRun({{"s", true, {{"a", Status::removed()}, {"b", Status::backedUp(u, u)}, {"c", Status::skipped("user declined")},
                                    {"d", Status::skipped(Status::kChangedSinceDetected)}, {"e", Status::failed("f")},
                                    {"g", Status::removed()}}},
                       {"t", false, {}}});
        writer.endRun({});
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              "--- cleanup run @ 2026-03-04T10:15:30Z ---\n"
              "[SWEEP]     Empty \u2014 nothing detected\n"
              "--- ended: 2 removed, 1 edited, 1 declined, 1 skipped, 1 failed ---\n"
              "--- ended: 0 removed, 0 edited, 0 declined, 0 skipped, 0 failed ---\n");
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther), 0);
    EXPECT_TRUE(ReconcileLogWriter::defaultLogURL().endsWith("/Spendlark/logs/sl-reconcile.log"));
}

TEST(CleanupSummaryViewModel, SummaryTexts)
{
    const QUrl u = QUrl::fromLocalFile(QStringLiteral("/x"));
    const Status removed = Status::removed(), edited = Status::backedUp(u, u), declined = Status::skipped("user declined"),
                 failed = Status::failed("no"), changed = Status::skipped(Status::kChangedSinceDetected);
    const auto results = [](QList<QList<Status>> areas) {
        QList<ReconcileResult> out{{"none", false, {}}};
        for (const auto& area : areas) {
            ReconcileResult r{"s", true, {}};
            for (const auto& s : area)
                r.actions << ReconcileAction{"d", s};
            out << r;
        }
        return out;
    };
    const struct {
        QList<QList<Status>> areas;
        const char* summary;
        bool affordance;
        bool backup;
    } cases[] = {
        {{}, "Nothing to clean up \u2014 no legacy artifacts found", false, false},
        {{{removed, edited}, {removed}}, "Removed 3 items across 2 areas", true, true},
        {{{removed, failed, declined, removed}}, "Removed 2 items, 1 failed, 1 skipped at your request", true, false},
        {{{declined}, {declined}}, "Nothing removed \u2014 2 items skipped at your request", true, false},
        {{{changed}}, "Removed 0 items across 1 area", true, false},
        {{{declined, failed}}, "Removed 0 items, 1 failed, 1 skipped at your request", true, false},
    };
    for (const auto& c : cases) {
        const CleanupSummaryViewModel model(results(c.areas));
        EXPECT_EQ(model.summary, QString::fromUtf8(c.summary));
        EXPECT_EQ(model.showResultsAffordance, c.affordance) << c.summary;
        EXPECT_EQ(model.showBackupNotice, c.backup) << c.summary;
        EXPECT_TRUE(model.backupNotice.startsWith("Spendlark edited your Claude Code config and kept a backup"));
    }
}

TEST(ReconcileCommand, LinesAndExitCode)
{
    const auto command = [](QList<FakeSweep::Finding> findings, QStringList& lines) {
        auto performed = std::make_shared<QStringList>();
        ReconcileSweeps sweeps = findings.isEmpty() ? ReconcileSweeps{} : oneSweep(performed, findings);
        sweeps.push_back(std::make_shared<FakeSweep>("empty", "Empty", QList<FakeSweep::Finding>{}, performed));
        return *awaitTask(ReconcileCommand::run(sweeps, [&lines](const QString& l) { lines << l; })).value;
    };
    QStringList lines;
    EXPECT_EQ(command({}, lines), 0);
    EXPECT_EQ(lines, QStringList{"nothing to clean up"});

    lines.clear();
    EXPECT_EQ(command({{"A"}, {"B", Status::failed("said \"no\"\n")}}, lines), 1);
    EXPECT_EQ(lines, (QStringList{"sweep-a.legacy-proxy-env: A \u2014 removed",
                                  "sweep-a.legacy-proxy-env: B \u2014 failed(message: \"said \\\"no\\\"\\n\")"}));

    lines.clear();
    EXPECT_EQ(command({{"A", Status::removed(), {}, false}}, lines), 0);
    EXPECT_EQ(lines, QStringList{"sweep-a.legacy-proxy-env: A \u2014 skipped(reason: \"changed since it was detected "
                                 "\u2014 left untouched\")"});

    EXPECT_EQ(Status::backedUp(QUrl::fromLocalFile("/h/a b.json"), QUrl::fromLocalFile("/h/a b.json.bak")).caseText(),
              "backedUp(originalPath: file:///h/a%20b.json, backup: file:///h/a%20b.json.bak)");
}
