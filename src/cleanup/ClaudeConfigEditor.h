#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

// Edits a file of the Claude Code tool: read, change in memory, and only when something changes
// keep a one-time backup "<file>.bak-sl-reconcile" beside it and replace the file atomically.
// A linked file is edited at its target; the link stays.
class ClaudeConfigEditor
{
public:
    struct Outcome {
        enum class Case { failed, edited, noChange };
        Case kind = Case::noChange;
        QString message; // failed

        static Outcome failed(QString message) { return {Case::failed, std::move(message)}; }
        static Outcome edited() { return {Case::edited, {}}; }
        static Outcome noChange() { return {Case::noChange, {}}; }
        bool operator==(const Outcome&) const = default;
    };

    using Transform = std::function<std::optional<nlohmann::json>(const nlohmann::json& object)>;

    Outcome editJSONObject(const QString& path, const Transform& transform) const;
    Outcome stripBlock(const QString& path, const QString& startMarker, const QString& endMarker) const;
    // Copies the file beside itself unless something is already at the backup path. Returns the
    // empty string or what failed.
    QString backUp(const QString& path) const;

    static QString backupPath(const QString& path) { return path + QStringLiteral(".bak-sl-reconcile"); }

    // The file's top-level object when it is strict JSON; nothing otherwise.
    static std::optional<nlohmann::json> readJSONObject(const QString& path);
};
