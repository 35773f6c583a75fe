#include "ClaudeConfigEditor.h"
#include "PrototypeJSCollectorSweep.h"
#include "ReconcileService.h"
#include "SweepTestSupport.h"

namespace {

using Status = ReconcileActionStatus;
using json = nlohmann::json;
using Outcome = ClaudeConfigEditor::Outcome;

json parse(const QByteArray& bytes) { return json::parse(bytes.toStdString()); }

} // namespace

TEST(ClaudeConfigEditor, EditsWithOneTimeBackupAndSortedKeys)
{
    SandboxHome sandbox;
    const ClaudeConfigEditor editor;
    const QString file = sandbox.home() + "/settings.json";
    const auto drop = [](const char* key) {
        return [key](const json& o) -> std::optional<json> {
            if (!o.contains(key))
                return std::nullopt;
            json out = o;
            out.erase(key);
            return out;
        };
    };
    EXPECT_EQ(editor.editJSONObject(file, drop("a")), Outcome::noChange());
    for (const QByteArray& bad : {QByteArray("[1]"), QByteArray("{\"a\": 1 // c\n}"), QByteArray("{\"a\":1,}")}) {
        sandbox.writeAt(file, bad);
        EXPECT_EQ(editor.editJSONObject(file, drop("a")), Outcome::failed("not valid JSON \u2014 left untouched"));
        EXPECT_EQ(SandboxHome::read(file), bad);
    }
    EXPECT_FALSE(QFile::exists(file + ".bak-sl-reconcile"));

    const QByteArray original = "{\"z\": {\"y\": 1, \"b\": [true, 1.5, null]}, \"a\": 1, \"m\": \"x\"}";
    sandbox.writeAt(file, original);
    EXPECT_EQ(editor.editJSONObject(file, drop("nope")), Outcome::noChange());
    EXPECT_FALSE(QFile::exists(file + ".bak-sl-reconcile"));
    EXPECT_EQ(editor.editJSONObject(file, drop("a")), Outcome::edited());
    EXPECT_EQ(editor.editJSONObject(file, drop("m")), Outcome::edited());
    EXPECT_EQ(SandboxHome::read(file + ".bak-sl-reconcile"), original) << "the backup keeps the state before the first edit";
    const QString text = QString::fromUtf8(SandboxHome::read(file));
    EXPECT_LT(text.indexOf("\"b\""), text.indexOf("\"y\"")) << text.toStdString();
    EXPECT_EQ(parse(SandboxHome::read(file)), parse("{\"z\": {\"b\": [true, 1.5, null], \"y\": 1}}"));
}

TEST(ClaudeConfigEditor, NumbersTheEditDoesNotTouchKeepTheirExactText)
{
    SandboxHome sandbox;
    const ClaudeConfigEditor editor;
    const QString file = sandbox.home() + "/.claude.json";
    // Integers past 64 bits, texts a reader would write differently, and plain ones.
    const QByteArray numbers[] = {"123456789012345678901234567890", "-98765432109876543210987654321", "18446744073709551616",
                                  "1.50", "1e3", "2E-7", "-0", "0.1", "-0.0", "1.0", "42", "-7", "3.14159265358979323846264338327950288"};
    QByteArray original = "{\"mcpServers\": {\"quillpost\": {\"command\": \"node\"}, \"other\": {\"port\": 8080}}, \"values\": [";
    for (const QByteArray& n : numbers)
        original += n + (&n == &numbers[std::size(numbers) - 1] ? "" : ", ");
    original += "], \"big\": {\"id\": 123456789012345678901234567890}, \"note\": \"1e3 stays text\"}";
    sandbox.writeAt(file, original);

    EXPECT_EQ(editor.editJSONObject(file, PrototypeJSCollectorSweep::removingMcpEntry), Outcome::edited());
    const QByteArray edited = SandboxHome::read(file);
    for (const QByteArray& n : numbers)
        EXPECT_TRUE(edited.contains(n)) << n.constData() << " in " << edited.constData();
    EXPECT_TRUE(edited.contains("\"id\": 123456789012345678901234567890")) << edited.constData();
    EXPECT_TRUE(edited.contains("\"note\": \"1e3 stays text\"")) << edited.constData();
    EXPECT_FALSE(edited.contains("e+29")) << edited.constData();
    EXPECT_FALSE(edited.contains("sl-verbatim")) << edited.constData();
    // Still JSON, the entry gone, the rest in place.
    const json after = parse(edited);
    EXPECT_FALSE(after["mcpServers"].contains("quillpost"));
    EXPECT_EQ(after["mcpServers"]["other"]["port"], 8080);
    EXPECT_EQ(after["values"].size(), std::size(numbers));
}

TEST(ClaudeConfigEditor, StripsTheFirstMarkedBlockOnly)
{
    SandboxHome sandbox;
    const ClaudeConfigEditor editor;
    const QString file = sandbox.home() + "/CLAUDE.md";
    const struct {
        QByteArray before;
        Outcome outcome;
        QByteArray after;
    } cases[] = {
        {"a\n<s>\nx\n<e>\nb\n", Outcome::edited(), "a\nb\n"},
        {"a\r\n<s>\r\nx\r\n<e>\r\nb\r\n", Outcome::edited(), "a\r\n\r\nb\r\n"},
        {"<e>\n<s>\nx\n", Outcome::noChange(), "<e>\n<s>\nx\n"},
        {"<s>1<e>\n<s>2<e>\n", Outcome::edited(), "<s>2<e>\n"},
    };
    for (const auto& c : cases) {
        QFile::remove(file + ".bak-sl-reconcile");
        sandbox.writeAt(file, c.before);
        EXPECT_EQ(editor.stripBlock(file, "<s>", "<e>"), c.outcome) << c.before.toStdString();
        EXPECT_EQ(SandboxHome::read(file), c.after);
    }
}

TEST(PrototypeJSCollectorSweep, SettingsCleanupCases)
{
    const std::optional<QString> none;
    const struct {
        const char* name;
        const char* settings;
        const char* expected; // null: nothing to remove
        int hooks;
        int env;
    } cases[] = {
        {"matcher group and prototype script go, then the event, then hooks",
         R"({"hooks":{"PreToolUse":[{"matcher":"mcp__quillpost__tag_task_context","hooks":[]},
                                    {"hooks":[{"command":"node ~/q/hooks/enforce-context.js"}]}]},"other":1})",
         R"({"other":1})", 2, 0},
        {"only one of three hooks is the prototype's",
         R"({"hooks":{"Stop":[{"hooks":[{"command":"a"},{"command":"bash hooks/session-start.sh"},{"command":"b"}]}],"Empty":[]}})",
         R"({"hooks":{"Stop":[{"hooks":[{"command":"a"},{"command":"b"}]}]}})", 1, 0},
        {"checkout path as a whole path; the variable goes whatever it holds",
         R"({"env":{"QUILLPOST_PATH":"/opt/qp","KEEP":"1"},"hooks":{"S":[{"hooks":[{"command":"/opt/qp/run"},{"command":"/opt/qpx/run"},{"command":"x '/opt/qp'"}]}]}})",
         R"({"env":{"KEEP":"1"},"hooks":{"S":[{"hooks":[{"command":"/opt/qpx/run"}]}]}})", 2, 1},
        {"a checkout path of / matches nothing",
         R"({"env":{"QUILLPOST_PATH":"/"},"hooks":{"S":[{"hooks":[{"command":"/bin/true"}]}]}})",
         R"({"hooks":{"S":[{"hooks":[{"command":"/bin/true"}]}]}})", 0, 1},
        {"telemetry variables only with the prototype's exact values",
         R"({"env":{"CLAUDE_CODE_ENABLE_TELEMETRY":"true","OTEL_LOGS_EXPORTER":"otlp","OTEL_EXPORTER_OTLP_PROTOCOL":"grpc","OTEL_EXPORTER_OTLP_ENDPOINT":"http://localhost:4317"}})",
         R"({"env":{"OTEL_EXPORTER_OTLP_PROTOCOL":"grpc"}})", 0, 3},
        {"TRUE in capitals and the number 1 stay",
         R"({"env":{"CLAUDE_CODE_ENABLE_TELEMETRY":"TRUE","OTEL_LOGS_EXPORTER":1},"hooks":{"E":[]}})", nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = PrototypeJSCollectorSweep::settingsCleanup(json::parse(c.settings));
        if (!c.expected) {
            EXPECT_FALSE(result.has_value());
            continue;
        }
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->settings, json::parse(c.expected));
        EXPECT_EQ(result->hooksRemoved, c.hooks);
        EXPECT_EQ(result->envRemoved, c.env);
    }
    SandboxHome sandbox;
    const json command = {{"command", (sandbox.home() + "/bin/tool").toStdString()}};
    EXPECT_FALSE(PrototypeJSCollectorSweep::isPrototypeHook(command, sandbox.home() + "/")) << "the home folder is no checkout";
}

TEST(PrototypeJSCollectorSweep, DataFileNames)
{
    for (const char* name : {"telemetry.jsonl", "telemetry.20240101120000.jsonl"})
        EXPECT_TRUE(PrototypeJSCollectorSweep::isTelemetryDataFileName(name)) << name;
    for (const char* name : {"telemetry.2024010112000.jsonl", "telemetry.2024010112000a.jsonl", "telemetry.jsonl.1", "Telemetry.jsonl"})
        EXPECT_FALSE(PrototypeJSCollectorSweep::isTelemetryDataFileName(name)) << name;
}

namespace {

// A home with every trace of the prototype, plus the user's own things and planted links.
struct PrototypeHome {
    SandboxHome sandbox;
    QString h = sandbox.home();
    QString c = h + "/.claude";
    QStringList bootedOut;

    PrototypeHome()
    {
        sandbox.write(".config/systemd/user/com.spendlark.quillpost-collector.service", "[Unit]\n");
        sandbox.write(".claude/settings.json",
                      R"({"env":{"QUILLPOST_PATH":"/opt/qp","MINE":"1"},"hooks":{"Stop":[{"hooks":[{"command":"/opt/qp/hooks/session-start.sh"},{"command":"my-hook"}]}]},"theme":"dark"})");
        sandbox.write(".claude.json", R"({"mcpServers":{"quillpost":{},"mine":{"command":"x"}},"numStartups":3})");
        sandbox.write(".claude/CLAUDE.md", "mine\n<!-- quillpost:start -->\nq\n<!-- quillpost:end -->\nmore\n");
        sandbox.write(".claude/.mcp.json", R"({"mcpServers":{"quillpost":{}}})");
        sandbox.write(".claude/skills/tag-task-context/SKILL.md");
        sandbox.write(".claude/skills/.quillpost-version", "1");
        sandbox.write(".claude/skills/my-skill/SKILL.md");
        sandbox.write(".claude/collector.log");
        sandbox.write(".claude/.quillpost-version");
        sandbox.write(".claude/telemetry.jsonl", "{\"event_type\":\"api_call\"}\n{\"event_type\":\"other\"}\n");
        sandbox.write(".claude/telemetry.20240101120000.jsonl", "{\"event_type\":\"other\"}\n");
        // The second skill folder is a link to a canary tree; a data folder is a link as well.
        QFile::link(sandbox.canary(), c + "/skills/spend-report");
        QFile::link(sandbox.outside() + "/canary", c + "/telemetry-hook-state");
    }

    PrototypeJSCollectorSweep sweep()
    {
        return PrototypeJSCollectorSweep(CleanupPlaces::home(), [this](const QString& label) { bootedOut << label; },
                                         CleanupPlaces::configHome().child("systemd/user"));
    }
};

} // namespace

TEST(PrototypeJSCollectorSweep, FindsEveryTraceInOrderAndRemovesOnlyThem)
{
    PrototypeHome home;
    auto sweep = std::make_shared<PrototypeJSCollectorSweep>(home.sweep());
    const auto actions = detectAll(*sweep);
    EXPECT_EQ(descriptionsOf(actions), (QStringList{
        "~/.config/systemd/user/com.spendlark.quillpost-collector.service",
        "~/.claude/settings.json: removed 1 hook(s) and 1 env var(s)",
        "~/.claude.json: removed quillpost MCP entry",
        "~/.claude/CLAUDE.md: removed quillpost marker block",
        "~/.claude/.mcp.json (held only the prototype entry)",
        "~/.claude/skills/tag-task-context",
        "~/.claude/skills/spend-report",
        "~/.claude/collector.log",
        "~/.claude/telemetry-hook-state",
        "~/.claude/skills/.quillpost-version",
        "~/.claude/.quillpost-version",
        "~/.claude/telemetry.jsonl",
    }));
    EXPECT_EQ(actions[9].gates, (QStringList{"~/.claude/skills/tag-task-context", "~/.claude/skills/spend-report"}));

    QStringList lines;
    ReconcileService service({sweep}, [&lines](const QString& l) { lines << l; });
    const auto results = *awaitTask(service.run()).value;
    for (const auto& action : results.at(0).actions)
        EXPECT_TRUE(action.status.kind == Status::Case::removed || action.status.kind == Status::Case::backedUp)
            << action.description.toStdString() << " " << action.status.caseText().toStdString();
    EXPECT_EQ(results.at(0).actions.last().description, "~/.claude/skills/.quillpost-version") << "the gate runs last";
    EXPECT_EQ(home.bootedOut, QStringList{"com.spendlark.quillpost-collector"});

    EXPECT_TRUE(home.sandbox.canaryIntact());
    EXPECT_EQ(parse(SandboxHome::read(home.c + "/settings.json")),
              json::parse(R"({"env":{"MINE":"1"},"hooks":{"Stop":[{"hooks":[{"command":"my-hook"}]}]},"theme":"dark"})"));
    EXPECT_EQ(parse(SandboxHome::read(home.h + "/.claude.json")), json::parse(R"({"mcpServers":{"mine":{"command":"x"}},"numStartups":3})"));
    EXPECT_EQ(SandboxHome::read(home.c + "/CLAUDE.md"), "mine\nmore\n");
    EXPECT_TRUE(QFile::exists(home.c + "/settings.json.bak-sl-reconcile"));
    EXPECT_TRUE(QFile::exists(home.c + "/.mcp.json.bak-sl-reconcile"));
    EXPECT_FALSE(QFileInfo::exists(home.c + "/.mcp.json"));
    EXPECT_FALSE(QFileInfo(home.c + "/skills/spend-report").isSymLink());
    EXPECT_TRUE(QFile::exists(home.c + "/skills/my-skill/SKILL.md"));
    EXPECT_TRUE(QFile::exists(home.c + "/telemetry.20240101120000.jsonl"));

    EXPECT_TRUE(detectAll(*sweep).isEmpty()) << "nothing is left to find";
}

TEST(PrototypeJSCollectorSweep, GateStaysWhenAFolderChangedAndEditsOfALinkedFileGoToItsTarget)
{
    SandboxHome sandbox;
    sandbox.write(".claude/skills/spend-report/SKILL.md");
    sandbox.write(".claude/skills/.quillpost-version", "1");
    const QString target = sandbox.writeAt(sandbox.outside() + "/dotfiles/settings.json", R"({"env":{"QUILLPOST_PATH":"/q"}})");
    ASSERT_TRUE(QFile::link(target, sandbox.home() + "/.claude/settings.json"));

    auto sweep = std::make_shared<PrototypeJSCollectorSweep>(CleanupPlaces::home(), [](const QString&) {});
    ReconcileService service({sweep}, {});
    const ReconcilePlan plan = *awaitTask(service.plan()).value;
    ASSERT_EQ(plan.items().size(), 3);
    QDir(sandbox.home() + "/.claude/skills/spend-report").removeRecursively();
    sandbox.write(".claude/skills/spend-report/other");
    const auto results = *awaitTask(service.run(plan)).value;
    const auto& actions = results.at(0).actions;
    EXPECT_EQ(actions[0].status.kind, Status::Case::backedUp);
    EXPECT_EQ(actions[1].status, Status::skipped(Status::kChangedSinceDetected));
    EXPECT_EQ(actions[2].status, Status::skipped("kept \u2014 1 item(s) it identifies were not removed"));
    EXPECT_TRUE(QFileInfo(sandbox.home() + "/.claude/settings.json").isSymLink());
    EXPECT_EQ(parse(SandboxHome::read(target)), json::object());
}

TEST(PrototypeJSCollectorSweep, UnparsableSettingsOnlyBesideOtherTraces)
{
    SandboxHome sandbox;
    sandbox.write(".claude/settings.json", "{broken");
    PrototypeJSCollectorSweep sweep(CleanupPlaces::home(), [](const QString&) {});
    EXPECT_TRUE(detectAll(sweep).isEmpty());
    sandbox.write(".claude/collector.log");
    const auto actions = detectAll(sweep);
    ASSERT_EQ(descriptionsOf(actions), (QStringList{"~/.claude/collector.log", "~/.claude/settings.json: could not be parsed"}));
    EXPECT_EQ(resolveNow(actions[1]), Status::failed("not valid JSON \u2014 left untouched"));
}
