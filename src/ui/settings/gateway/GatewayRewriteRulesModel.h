#pragma once

#include "GatewayRewriteRule.h"
#include "GatewayRewriteServices.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class GatewayRewriteRulesStore;
class PreferenceStore;

// Follows one managed preference key while the page that owns it is shown: each change of
// the key, announced on whatever thread made it, reaches onChange later on the context's
// (main) thread, and never once the context or the observer is gone.
class ManagedGatewayRewriteRuleSetObserver : public QObject
{
    Q_OBJECT
public:
    ManagedGatewayRewriteRuleSetObserver(PreferenceStore& defaults, QString key, QObject* context);
    ~ManagedGatewayRewriteRuleSetObserver() override;

    const QString& key() const { return m_key; }
    bool observing() const { return m_observing; }
    // Starts following the key; a second call does nothing.
    void observe();
    void stop();

    std::function<void()> onChange;

private:
    PreferenceStore& m_defaults;
    const QString m_key;
    QObject* m_context;
    bool m_observing = false;
    QMetaObject::Connection m_connection;
};

// The summary line of a rule in the list: its match path, header counts and on-error action.
QString gatewayRewriteRuleSummary(const GatewayRewriteRule& rule);

// The Rules tab without a screen: the user's rule set as last read or written, the managed
// test, the editor's state, the last failure, and activation in the monitor. Every change is
// written to the user rule file at once; activation restarts the monitor. Main thread.
class GatewayRewriteRulesModel : public QObject
{
    Q_OBJECT
public:
    explicit GatewayRewriteRulesModel(GatewayRewriteServices services, QObject* parent = nullptr);
    ~GatewayRewriteRulesModel() override;

    const QList<GatewayRewriteRule>& rules() const;
    bool enabled() const;
    bool isManaged() const { return m_isManaged; }
    const std::optional<GatewayRewriteRule>& editingRule() const { return m_editingRule; }
    bool showingEditor() const { return m_showingEditor; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    bool activating() const { return m_activating; }
    bool pending() const { return m_pending; }
    ManagedGatewayRewriteRuleSetObserver& managedObserver() { return *m_managedObserver; }

    // Reloads the managed test, the user's rule set and the pending test.
    void refresh();
    void refreshPending();
    // True (after a refresh) while a policy forces the rule set: user actions then stop.
    bool blockedByManaged();

    void setEnabled(bool enabled);
    void save(const GatewayRewriteRule& rule);
    void deleteRule(const GatewayRewriteRule& rule);
    void activate();
    // Opens the editor for a new rule, or for one of the list.
    void addRule();
    void editRule(const GatewayRewriteRule& rule);
    void cancelEditor();

    // The tab came into view, or left it.
    void appear();
    void disappear();

    // Texts that follow the state.
    QString toggleCaption() const;
    QString statusText() const;
    QString activateTitle() const;
    QString rulesSubtitle() const;

Q_SIGNALS:
    void changed();
    // showingEditor or editingRule changed.
    void editorChanged();

private:
    void setShowingEditor(bool showing);
    void finishActivation(const std::exception_ptr& error);
    void setStore(std::unique_ptr<GatewayRewriteRulesStore> store);
    // Applies a user's change unless a policy blocks it; false (with the failure shown) when
    // it was blocked or could not be written.
    bool change(const QString& failurePrefix, const std::function<void(GatewayRewriteRulesStore&)>& edit);
    std::function<void(const GatewayRewriteRuleSet&)> writer() const;

    GatewayRewriteServices m_services;
    std::unique_ptr<GatewayRewriteRulesStore> m_store;
    bool m_isManaged = false;
    std::optional<GatewayRewriteRule> m_editingRule;
    bool m_showingEditor = false;
    std::optional<QString> m_errorMessage;
    bool m_activating = false;
    bool m_pending = false;
    ManagedGatewayRewriteRuleSetObserver* m_managedObserver;
};
