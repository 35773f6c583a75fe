#pragma once

#include "CleanupPlaces.h"
#include "ClaudeConfigEditor.h"
#include "ReconcileAction.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

// What the maker's earlier telemetry prototype left in the user's Claude Code setup: hooks and
// variables in settings.json, MCP entries, a marked block in CLAUDE.md, two skills with their
// stamp, a user service, plain files and data files. Edits keep a backup.
class PrototypeJSCollectorSweep final : public ReconcileSweep
{
public:
    using BootOut = std::function<void(const QString& label)>;

    // unitDirectory: where the prototype's user service lives (<config>/systemd/user).
    explicit PrototypeJSCollectorSweep(const CleanupPlace& home = CleanupPlaces::home(), BootOut bootOutLaunchAgent = {},
                                       const CleanupPlace& unitDirectory = CleanupPlaces::configHome().child(QStringLiteral("systemd/user")));

    QString id() const override { return QStringLiteral("prototype-js-collector"); }
    QString displayName() const override { return QStringLiteral("Prototype JS Collector"); }
    QCoro::Task<QList<PendingReconcileAction>> detect() override;

    static constexpr const char* launchAgentLabel = "com.spendlark.quillpost-collector";
    // systemctl --user disable --now <label>.service; nothing it does is looked at.
    static void launchctlBootOut(const QString& label);

    struct SettingsCleanup {
        nlohmann::json settings;
        int hooksRemoved = 0;
        int envRemoved = 0;
    };
    static std::optional<SettingsCleanup> settingsCleanup(const nlohmann::json& settings);
    static bool isPrototypeHook(const nlohmann::json& hook, const std::optional<QString>& checkoutPath);
    static bool hasMcpEntry(const nlohmann::json& object);
    static std::optional<nlohmann::json> removingMcpEntry(const nlohmann::json& object);
    static bool isTelemetryDataFileName(const QString& name);
    static bool hasPrototypeEventContent(const QString& path);

private:
    QString displayPath(const QString& path) const;
    QString claudeDir() const { return m_home.path + QStringLiteral("/.claude"); }
    QStringList prototypeSkillDirs() const;

    CleanupPlace m_home;
    BootOut m_bootOut;
    CleanupPlace m_unitDirectory;
    ClaudeConfigEditor m_editor;
};
