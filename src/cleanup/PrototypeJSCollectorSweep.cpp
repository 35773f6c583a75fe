#include "PrototypeJSCollectorSweep.h"

#include "AppPaths.h"
#include "FileIdentity.h"
#include "ProcessRunner.h"
#include "RegularFile.h"
#include "SafeRemove.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace {

using Status = ReconcileActionStatus;
using json = nlohmann::json;

const char* const kToolMatcher = "mcp__quillpost__tag_task_context";
const QStringList kHookScripts = {QStringLiteral("hooks/session-start.sh"), QStringLiteral("hooks/auto-detect-project.js"),
                                  QStringLiteral("hooks/on-context-tagged.sh"), QStringLiteral("hooks/enforce-context.js")};
const QStringList kSkillDirs = {QStringLiteral("skills/tag-task-context"), QStringLiteral("skills/spend-report")};
const QString kSkillsStamp = QStringLiteral("skills/.quillpost-version");
const QStringList kPlainDeletePaths = {
    QStringLiteral("telemetry-config.json"), QStringLiteral("telemetry-cursor.json"), QStringLiteral("collector.log"),
    QStringLiteral("collector.log.1"), QStringLiteral("telemetry-session.json"), QStringLiteral("telemetry-hook-state"),
    kSkillsStamp, QStringLiteral(".quillpost-version")};
const QString kStartMarker = QStringLiteral("<!-- quillpost:start -->");
const QString kEndMarker = QStringLiteral("<!-- quillpost:end -->");
constexpr qint64 kFirstRecordLimit = 1048576;

QCoro::Task<Status> done(Status status) { co_return status; }

QString text(const json& value) { return QString::fromStdString(value.get<std::string>()); }

Status removeStatus(const QString& path)
{
    const QString error = SafeRemove::removeItem(path);
    return error.isEmpty() ? Status::removed() : Status::failed(error);
}

// Anything at the path; a link counts by its target.
bool exists(const QString& path) { return QFileInfo::exists(path); }

struct Removable {
    const char* name;
    std::vector<const char*> values;
};

const std::vector<Removable>& removableEnvValues()
{
    static const std::vector<Removable> values = {
        {"CLAUDE_CODE_ENABLE_TELEMETRY", {"1", "true"}},
        {"OTEL_LOGS_EXPORTER", {"otlp"}},
        {"OTEL_EXPORTER_OTLP_PROTOCOL", {"http/json", "http/protobuf"}},
        {"OTEL_EXPORTER_OTLP_ENDPOINT", {"http://localhost:4318", "http://127.0.0.1:4318", "http://localhost:4317"}},
    };
    return values;
}

json removingPrototypeEnv(json env)
{
    env.erase("QUILLPOST_PATH");
    for (const auto& r : removableEnvValues()) {
        const auto it = env.find(r.name);
        if (it == env.end() || !it->is_string())
            continue;
        const std::string value = it->get<std::string>();
        if (std::any_of(r.values.begin(), r.values.end(), [&](const char* v) { return value == v; }))
            env.erase(it);
    }
    return env;
}

bool isListOfObjects(const json& value)
{
    return value.is_array() && std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_object(); });
}

std::pair<json, int> removingPrototypeHooks(const json& hooks, const std::optional<QString>& checkoutPath)
{
    json result = json::object();
    int removed = 0;
    for (auto event = hooks.begin(); event != hooks.end(); ++event) {
        if (!isListOfObjects(event.value())) {
            result[event.key()] = event.value();
            continue;
        }
        json groups = json::array();
        for (const json& group : event.value()) {
            const auto matcher = group.find("matcher");
            if (matcher != group.end() && matcher->is_string() && matcher->get<std::string>() == kToolMatcher) {
                ++removed;
                continue;
            }
            const auto inner = group.find("hooks");
            const json hooksList = inner != group.end() && isListOfObjects(*inner) ? *inner : json::array();
            json kept = json::array();
            for (const json& hook : hooksList) {
                if (PrototypeJSCollectorSweep::isPrototypeHook(hook, checkoutPath))
                    ++removed;
                else
                    kept.push_back(hook);
            }
            if (kept.empty() && !hooksList.empty())
                continue;
            json copy = group;
            copy["hooks"] = kept;
            groups.push_back(copy);
        }
        if (!groups.empty())
            result[event.key()] = groups;
    }
    return {result, removed};
}

// The skill folders that exist now, in order.
QStringList existingSkillDirs(const QString& claudeDir)
{
    QStringList out;
    for (const QString& dir : kSkillDirs)
        if (exists(claudeDir + u'/' + dir))
            out << claudeDir + u'/' + dir;
    return out;
}

} // namespace

PrototypeJSCollectorSweep::PrototypeJSCollectorSweep(const CleanupPlace& home, BootOut bootOutLaunchAgent,
                                                     const CleanupPlace& unitDirectory)
    : m_home(home)
    , m_bootOut(bootOutLaunchAgent ? std::move(bootOutLaunchAgent) : BootOut(&PrototypeJSCollectorSweep::launchctlBootOut))
    , m_unitDirectory(unitDirectory)
{
}

void PrototypeJSCollectorSweep::launchctlBootOut(const QString& label)
{
    try {
        ProcessRunner::runWithTimeout(AppPaths::systemctlPath(),
                                      {QStringLiteral("--user"), QStringLiteral("disable"), QStringLiteral("--now"),
                                       label + QStringLiteral(".service")},
                                      30);
    } catch (const ProcessRunError&) {
    }
}

QString PrototypeJSCollectorSweep::displayPath(const QString& path) const
{
    if (path.startsWith(m_home.path + u'/'))
        return u'~' + path.mid(m_home.path.size());
    return path;
}

bool PrototypeJSCollectorSweep::isPrototypeHook(const json& hook, const std::optional<QString>& checkoutPath)
{
    const auto command = hook.find("command");
    if (command == hook.end() || !command->is_string())
        return false;
    const QString cmd = text(*command);
    for (const QString& script : kHookScripts)
        if (cmd.contains(script))
            return true;
    if (!checkoutPath)
        return false;
    QString path = *checkoutPath;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    // A root or home checkout would match every command that names a file.
    const QString home = QDir::cleanPath(qEnvironmentVariable("HOME"));
    if (path.isEmpty() || path == QStringLiteral("/") || (!home.isEmpty() && QDir::cleanPath(path) == home))
        return false;
    for (qsizetype at = cmd.indexOf(path); at >= 0; at = cmd.indexOf(path, at + 1)) {
        const qsizetype after = at + path.size();
        if (after == cmd.size())
            return true;
        const QChar next = cmd.at(after);
        if (next == u'/' || next == u'"' || next == u'\'' || next == u' ')
            return true;
    }
    return false;
}

std::optional<PrototypeJSCollectorSweep::SettingsCleanup> PrototypeJSCollectorSweep::settingsCleanup(const json& settings)
{
    SettingsCleanup out{settings, 0, 0};
    const auto envIt = settings.find("env");
    const json env = envIt != settings.end() && envIt->is_object() ? *envIt : json::object();
    std::optional<QString> checkout;
    if (const auto q = env.find("QUILLPOST_PATH"); q != env.end() && q->is_string())
        checkout = text(*q);
    if (const auto hooks = settings.find("hooks"); hooks != settings.end() && hooks->is_object()) {
        auto [reduced, removed] = removingPrototypeHooks(*hooks, checkout);
        if (removed > 0) {
            out.hooksRemoved = removed;
            if (reduced.empty())
                out.settings.erase("hooks");
            else
                out.settings["hooks"] = reduced;
        }
    }
    if (!env.empty()) {
        const json left = removingPrototypeEnv(env);
        if (left.size() < env.size()) {
            out.envRemoved = int(env.size() - left.size());
            if (left.empty())
                out.settings.erase("env");
            else
                out.settings["env"] = left;
        }
    }
    if (out.hooksRemoved + out.envRemoved < 1)
        return std::nullopt;
    return out;
}

bool PrototypeJSCollectorSweep::hasMcpEntry(const json& object)
{
    const auto servers = object.find("mcpServers");
    return servers != object.end() && servers->is_object() && servers->contains("quillpost");
}

std::optional<json> PrototypeJSCollectorSweep::removingMcpEntry(const json& object)
{
    if (!hasMcpEntry(object))
        return std::nullopt;
    json out = object;
    out["mcpServers"].erase("quillpost");
    if (out["mcpServers"].empty())
        out.erase("mcpServers");
    return out;
}

bool PrototypeJSCollectorSweep::isTelemetryDataFileName(const QString& name)
{
    if (name == QStringLiteral("telemetry.jsonl"))
        return true;
    const QString prefix = QStringLiteral("telemetry."), suffix = QStringLiteral(".jsonl");
    if (!name.startsWith(prefix) || !name.endsWith(suffix) || name.size() != prefix.size() + 14 + suffix.size())
        return false;
    const QString middle = name.mid(prefix.size(), 14);
    return std::all_of(middle.begin(), middle.end(), [](QChar c) { return c.isNumber(); });
}

bool PrototypeJSCollectorSweep::hasPrototypeEventContent(const QString& path)
{
    const auto read = RegularFile::read(path, kFirstRecordLimit);
    if (!read || read->isEmpty())
        return false;
    const QByteArray& head = *read;
    const qsizetype newline = head.indexOf('\n');
    const QByteArray record = newline >= 0 ? head.left(newline) : head;
    const json value = json::parse(record.constBegin(), record.constEnd(), nullptr, false, false);
    if (value.is_discarded() || !value.is_object())
        return false;
    const auto type = value.find("event_type");
    if (type == value.end() || !type->is_string())
        return false;
    const std::string t = type->get<std::string>();
    return t == "task_context" || t == "inference_usage" || t == "api_call";
}

QStringList PrototypeJSCollectorSweep::prototypeSkillDirs() const { return existingSkillDirs(claudeDir()); }

QCoro::Task<QList<PendingReconcileAction>> PrototypeJSCollectorSweep::detect()
{
    QList<PendingReconcileAction> found;
    if (!m_home.ok())
        co_return found;
    const QString claude = claudeDir();
    const ClaudeConfigEditor editor = m_editor;
    const auto removePending = [this](const QString& path) {
        return PendingReconcileAction(displayPath(path), FileIdentity::unchanged(path), {},
                                      [path]() { return done(removeStatus(path)); });
    };
    const auto editPending = [this](const QString& target, const QString& detail,
                                    std::function<ClaudeConfigEditor::Outcome()> change) {
        return PendingReconcileAction(displayPath(target) + QStringLiteral(": ") + detail, [target, change]() {
            const auto outcome = change();
            switch (outcome.kind) {
            case ClaudeConfigEditor::Outcome::Case::edited:
                return done(Status::backedUp(QUrl::fromLocalFile(target),
                                             QUrl::fromLocalFile(ClaudeConfigEditor::backupPath(target))));
            case ClaudeConfigEditor::Outcome::Case::noChange:
                return done(Status::skipped(QStringLiteral("no change needed")));
            case ClaudeConfigEditor::Outcome::Case::failed:
                break;
            }
            return done(Status::failed(outcome.message));
        });
    };
    const auto settingsTransform = [](const json& object) -> std::optional<json> {
        if (const auto cleanup = settingsCleanup(object))
            return cleanup->settings;
        return std::nullopt;
    };

    // 1. The prototype's user service.
    if (m_unitDirectory.ok()) {
        const QString unit = m_unitDirectory.path + QStringLiteral("/") + QString::fromLatin1(launchAgentLabel)
            + QStringLiteral(".service");
        if (SafeRemove::exists(unit)) {
            const BootOut bootOut = m_bootOut;
            found << PendingReconcileAction(displayPath(unit), FileIdentity::unchanged(unit), {}, [unit, bootOut]() {
                bootOut(QString::fromLatin1(launchAgentLabel));
                return done(removeStatus(unit));
            });
        }
    }

    // 2. Hooks and variables in settings.json.
    const QString settingsPath = claude + QStringLiteral("/settings.json");
    if (const auto settings = ClaudeConfigEditor::readJSONObject(settingsPath)) {
        if (const auto cleanup = settingsCleanup(*settings)) {
            found << editPending(settingsPath,
                                 QStringLiteral("removed %1 hook(s) and %2 env var(s)").arg(cleanup->hooksRemoved).arg(cleanup->envRemoved),
                                 [editor, settingsPath, settingsTransform] { return editor.editJSONObject(settingsPath, settingsTransform); });
        }
    }

    // 3. The MCP entry in ~/.claude.json.
    const QString userConfig = m_home.path + QStringLiteral("/.claude.json");
    if (const auto config = ClaudeConfigEditor::readJSONObject(userConfig); config && hasMcpEntry(*config)) {
        found << editPending(userConfig, QStringLiteral("removed quillpost MCP entry"),
                             [editor, userConfig] { return editor.editJSONObject(userConfig, removingMcpEntry); });
    }

    // 4. The marked block in CLAUDE.md.
    const QString claudeMd = claude + QStringLiteral("/CLAUDE.md");
    if (const auto bytes = RegularFile::read(claudeMd)) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString textContent = decoder.decode(*bytes);
        if (!decoder.hasError() && textContent.contains(kStartMarker))
            found << editPending(claudeMd, QStringLiteral("removed quillpost marker block"),
                                 [editor, claudeMd] { return editor.stripBlock(claudeMd, kStartMarker, kEndMarker); });
    }

    // 5. A stray .mcp.json.
    const QString staleMcp = claude + QStringLiteral("/.mcp.json");
    if (const auto mcp = ClaudeConfigEditor::readJSONObject(staleMcp); mcp && hasMcpEntry(*mcp)) {
        const auto holdsOnly = [](const json& o) { return hasMcpEntry(o) && o.at("mcpServers").size() == 1 && o.size() == 1; };
        if (mcp->at("mcpServers").size() <= 1 && mcp->size() <= 1) {
            found << PendingReconcileAction(
                displayPath(staleMcp) + QStringLiteral(" (held only the prototype entry)"),
                [staleMcp, holdsOnly] {
                    const auto now = ClaudeConfigEditor::readJSONObject(staleMcp);
                    return now && holdsOnly(*now);
                },
                {},
                [editor, staleMcp] {
                    if (const QString error = editor.backUp(staleMcp); !error.isEmpty())
                        return done(Status::failed(error));
                    return done(removeStatus(staleMcp));
                });
        } else {
            found << editPending(staleMcp, QStringLiteral("removed quillpost MCP entry"),
                                 [editor, staleMcp] { return editor.editJSONObject(staleMcp, removingMcpEntry); });
        }
    }

    // 6. The skill folders, only with the prototype's stamp beside them.
    const QString stamp = claude + u'/' + kSkillsStamp;
    const QStringList skillDirs = prototypeSkillDirs();
    if (exists(stamp)) {
        for (const QString& dir : skillDirs) {
            const auto same = FileIdentity::unchanged(dir);
            found << PendingReconcileAction(displayPath(dir), [stamp, same] { return exists(stamp) && same(); }, {},
                                            [dir]() { return done(removeStatus(dir)); });
        }
    }

    // 7. Plain files; the stamp is a gate over the skill folders.
    for (const QString& relative : kPlainDeletePaths) {
        const QString path = claude + u'/' + relative;
        if (!exists(path))
            continue;
        if (relative == kSkillsStamp) {
            QStringList gates;
            for (const QString& dir : skillDirs)
                gates << displayPath(dir);
            found << PendingReconcileAction(displayPath(path), {}, gates, [path]() { return done(removeStatus(path)); });
        } else {
            found << removePending(path);
        }
    }

    // 8. Data files recognised by name and first record.
    QStringList candidates;
    for (const QString& name : QDir(claude).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (isTelemetryDataFileName(name))
            candidates << name;
    std::sort(candidates.begin(), candidates.end());
    for (const QString& name : candidates) {
        const QString path = claude + u'/' + name;
        if (!hasPrototypeEventContent(path))
            continue;
        found << PendingReconcileAction(displayPath(path), [path] { return hasPrototypeEventContent(path); }, {},
                                        [path]() { return done(removeStatus(path)); });
    }

    // 9. An unparsable settings.json, reported only beside other traces of the prototype.
    if (!found.isEmpty() && RegularFile::isRegular(settingsPath) && !ClaudeConfigEditor::readJSONObject(settingsPath)) {
        found << editPending(settingsPath, QStringLiteral("could not be parsed"),
                             [editor, settingsPath, settingsTransform] { return editor.editJSONObject(settingsPath, settingsTransform); });
    }
    co_return found;
}
