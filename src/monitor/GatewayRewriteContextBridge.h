#pragma once

#include "GatewayRewriteContextWriting.h"
#include "GatewayRewriteRule.h"

#include <QString>

#include <optional>
#include <stdexcept>

class PreferenceStore;

// A rewrite file could not be written: no data folder, the folder or file could not be made,
// or the rule set in force cannot be written as JSON. Nothing was written.
class GatewayRewriteBridgeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The two files through which request-rewrite rules reach the monitor, both in the data
// folder (0700), both 0600 and replaced atomically; they hold rules and secret references,
// never secret values:
//   gateway-rewrite-user-rules.json  the user's own set, as the settings page saves it
//   gateway-rewrite-context.json     written before every monitor start from the set in
//                                    force: the managed "SpendlarkGatewayRewrite" dictionary
//                                    while a policy forces it, else the user's file as it
//                                    stands, else {}
// A managed set never changes the user's file. The bridge also keeps the user set that was
// live at the last ready start ("GatewayRewriteActivatedSnapshot") and tells whether the user
// has saved changes since.
//
// No mutable state: any thread. The settings page calls it on the main thread; the monitor
// launch calls write() and recordActivatedSnapshotIfReady() on its own thread.
class GatewayRewriteContextBridge final : public GatewayRewriteContextWriting
{
public:
    static const QString managedKey;  // "SpendlarkGatewayRewrite"
    static const QString snapshotKey; // "GatewayRewriteActivatedSnapshot"

    // The data folder of AppPaths (none when neither XDG_DATA_HOME nor HOME gives an absolute
    // folder) and the standard preferences.
    static GatewayRewriteContextBridge& shared();

    // appData: the data folder; empty means there is none, and every write fails clearly.
    // defaults: the standard preferences (managed key, snapshot).
    GatewayRewriteContextBridge(QString appData, PreferenceStore& defaults);

    const QString& appData() const { return m_appData; }
    QString userRulesPath() const;
    QString overridePath() override;
    bool isManaged() const;

    // Writes the context file and returns its path; throws GatewayRewriteBridgeError.
    QString write() override;
    // Writes the user's set (sorted keys, compact) and returns its path; throws
    // GatewayRewriteBridgeError.
    QString writeUserRules(const GatewayRewriteRuleSet& set);
    // The user's set with fresh rule ids; none when the file is missing or not a whole set.
    std::optional<GatewayRewriteRuleSet> readUserRules() const;

    // False before the first ready start; then whether the stored user set differs from the
    // one activated.
    bool hasPendingChanges() const;
    void recordActivatedSnapshotIfReady(bool ready) override;
    void recordActivatedSnapshot();

    // The user's set as writeUserRules() writes it (the empty set when there is none): a
    // fingerprint that depends only on the rules' content and order.
    QString serializedUserRuleSet() const;

private:
    void ensureFolder() const;
    void writeFile(const QString& path, const QByteArray& bytes) const;

    const QString m_appData;
    PreferenceStore& m_defaults;
};
