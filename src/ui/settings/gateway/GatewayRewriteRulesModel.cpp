#include "GatewayRewriteRulesModel.h"

#include "GatewayRewriteContextBridge.h"
#include "GatewayRewriteLog.h"
#include "GatewayRewriteRulesStore.h"
#include "PreferenceStore.h"
#include "ProxyManager.h"

#include <QPointer>

ManagedGatewayRewriteRuleSetObserver::ManagedGatewayRewriteRuleSetObserver(PreferenceStore& defaults, QString key, QObject* context)
    : QObject(context)
    , m_defaults(defaults)
    , m_key(std::move(key))
    , m_context(context)
{
}

ManagedGatewayRewriteRuleSetObserver::~ManagedGatewayRewriteRuleSetObserver() { stop(); }

void ManagedGatewayRewriteRuleSetObserver::observe()
{
    if (m_observing)
        return;
    // Queued: the store may announce a change on any thread, and the page is touched only on
    // its own. The context ends the connection with the page.
    m_connection = connect(
        &m_defaults, &PreferenceStore::valueChanged, m_context ? m_context : this,
        [self = QPointer<ManagedGatewayRewriteRuleSetObserver>(this)](const QString& key) {
            if (self && self->m_observing && key == self->m_key && self->onChange)
                self->onChange();
        },
        Qt::QueuedConnection);
    m_observing = true;
}

void ManagedGatewayRewriteRuleSetObserver::stop()
{
    if (!m_observing)
        return;
    disconnect(m_connection);
    m_observing = false;
}

QString gatewayRewriteRuleSummary(const GatewayRewriteRule& rule)
{
    QStringList parts;
    if (!rule.match.pathPrefix.isEmpty())
        //% "path %1"
        parts << qtTrId("gateway.rules.summary.path").arg(rule.match.pathPrefix);
    if (!rule.headers.set.isEmpty())
        //% "%n header(s) set"
        parts << qtTrId("gateway.rules.summary.headers_set", int(rule.headers.set.size()));
    if (!rule.headers.remove.isEmpty())
        //% "%n header(s) removed"
        parts << qtTrId("gateway.rules.summary.headers_removed", int(rule.headers.remove.size()));
    // on_error and its value are the rule file's own words.
    parts << QStringLiteral("on_error: ") + (rule.onError.isEmpty() ? QStringLiteral("passthrough") : rule.onError);
    return parts.join(QStringLiteral(" \u2022 "));
}

namespace {

bool sameContent(GatewayRewriteRule a, const GatewayRewriteRule& b)
{
    a.id = b.id;
    return a == b;
}

} // namespace

GatewayRewriteRulesModel::GatewayRewriteRulesModel(GatewayRewriteServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_store(std::make_unique<GatewayRewriteRulesStore>(QList<GatewayRewriteRule> {}, false, writer()))
    , m_managedObserver(new ManagedGatewayRewriteRuleSetObserver(*m_services.defaults, GatewayRewriteContextBridge::managedKey, this))
{
}

GatewayRewriteRulesModel::~GatewayRewriteRulesModel() = default;

std::function<void(const GatewayRewriteRuleSet&)> GatewayRewriteRulesModel::writer() const
{
    return m_services.writer ? m_services.writer : GatewayRewriteRulesStore::defaultWriter();
}

const QList<GatewayRewriteRule>& GatewayRewriteRulesModel::rules() const { return m_store->rules(); }

bool GatewayRewriteRulesModel::enabled() const { return m_store->enabled(); }

void GatewayRewriteRulesModel::setStore(std::unique_ptr<GatewayRewriteRulesStore> store)
{
    m_store = std::move(store);
}

void GatewayRewriteRulesModel::refresh()
{
    m_isManaged = m_services.bridge->isManaged();
    if (m_isManaged && (m_showingEditor || m_editingRule)) {
        m_showingEditor = false;
        m_editingRule.reset();
        Q_EMIT editorChanged();
    }
    const auto set = m_services.bridge->readUserRules();
    QList<GatewayRewriteRule> rules = set ? set->rules : QList<GatewayRewriteRule> {};
    // A rule that reads back as it was keeps its id, so an editor still open on it (a refresh
    // it did not close) replaces it on Save rather than adding a copy.
    QList<GatewayRewriteRule> previous = m_store->rules();
    for (GatewayRewriteRule& rule : rules) {
        const auto it = std::find_if(previous.begin(), previous.end(), [&](const GatewayRewriteRule& old) { return sameContent(old, rule); });
        if (it != previous.end()) {
            rule.id = it->id;
            previous.erase(it);
        }
    }
    setStore(std::make_unique<GatewayRewriteRulesStore>(std::move(rules), set && set->enabled, writer()));
    refreshPending();
    Q_EMIT changed();
}

void GatewayRewriteRulesModel::refreshPending()
{
    m_pending = m_services.bridge->hasPendingChanges();
    Q_EMIT changed();
}

bool GatewayRewriteRulesModel::blockedByManaged()
{
    if (!m_services.bridge->isManaged())
        return false;
    refresh();
    return true;
}

bool GatewayRewriteRulesModel::change(const QString& failure, const std::function<void(GatewayRewriteRulesStore&)>& edit)
{
    if (blockedByManaged())
        return false;
    // On a copy: a write that fails leaves the list and the switch as they were.
    auto copy = std::make_unique<GatewayRewriteRulesStore>(*m_store);
    try {
        edit(*copy);
    } catch (...) {
        m_errorMessage = failure.arg(gatewayRewriteErrorText(std::current_exception()));
        Q_EMIT changed();
        return false;
    }
    setStore(std::move(copy));
    m_errorMessage.reset();
    return true;
}

void GatewayRewriteRulesModel::setEnabled(bool enabled)
{
    //% "Failed to update: %1"
    if (!change(qtTrId("common.failed_to_update"), [enabled](GatewayRewriteRulesStore& s) { s.setEnabled(enabled); }))
        return;
    GatewayRewriteLog::log(QStringLiteral("GatewayRewriteRulesView: set enabled=") +
                           (m_store->enabled() ? QStringLiteral("true") : QStringLiteral("false")));
    refreshPending();
}

void GatewayRewriteRulesModel::save(const GatewayRewriteRule& rule)
{
    //% "Failed to save: %1"
    if (!change(qtTrId("common.failed_to_save"), [&rule](GatewayRewriteRulesStore& s) { s.save(rule); }))
        return;
    GatewayRewriteLog::log(QStringLiteral("GatewayRewriteRulesView: saved %1 user-authored rule(s)").arg(m_store->rules().size()));
    setShowingEditor(false);
    refreshPending();
}

void GatewayRewriteRulesModel::deleteRule(const GatewayRewriteRule& rule)
{
    //% "Failed to delete: %1"
    if (!change(qtTrId("common.failed_to_delete"), [&rule](GatewayRewriteRulesStore& s) { s.deleteRule(rule); }))
        return;
    GatewayRewriteLog::log(QStringLiteral("GatewayRewriteRulesView: deleted a user-authored rule (%1 remaining)").arg(m_store->rules().size()));
    refreshPending();
}

void GatewayRewriteRulesModel::activate()
{
    if (blockedByManaged())
        return;
    m_activating = true;
    Q_EMIT changed();
    // The completion comes on the main thread, possibly after the tab is gone.
    auto completion = [self = QPointer<GatewayRewriteRulesModel>(this)](std::exception_ptr error) {
        if (self)
            self->finishActivation(error);
    };
    if (m_services.applyGatewayRewriteChange)
        m_services.applyGatewayRewriteChange(std::move(completion));
    else
        m_services.proxy->applyGatewayRewriteChange(std::move(completion));
}

void GatewayRewriteRulesModel::finishActivation(const std::exception_ptr& error)
{
    m_activating = false;
    if (error)
        //% "Activation failed: %1"
        m_errorMessage = qtTrId("gateway.rules.activation_failed").arg(gatewayRewriteErrorText(error));
    else
        m_errorMessage.reset();
    refreshPending();
}

void GatewayRewriteRulesModel::setShowingEditor(bool showing)
{
    if (m_showingEditor == showing)
        return;
    m_showingEditor = showing;
    Q_EMIT editorChanged();
}

void GatewayRewriteRulesModel::addRule()
{
    m_editingRule.reset();
    m_showingEditor = true;
    Q_EMIT editorChanged();
}

void GatewayRewriteRulesModel::editRule(const GatewayRewriteRule& rule)
{
    m_editingRule = rule;
    m_showingEditor = true;
    Q_EMIT editorChanged();
}

void GatewayRewriteRulesModel::cancelEditor() { setShowingEditor(false); }

void GatewayRewriteRulesModel::appear()
{
    refresh();
    m_managedObserver->onChange = [this] { refresh(); };
    m_managedObserver->observe();
}

void GatewayRewriteRulesModel::disappear() { m_managedObserver->stop(); }

QString GatewayRewriteRulesModel::toggleCaption() const
{
    if (rules().isEmpty())
        //% "Add at least one rule to enable redirection."
        return qtTrId("gateway.rules.toggle_caption_empty");
    //% "Off keeps your rules but sends AI traffic to its provider unchanged."
    return qtTrId("gateway.rules.toggle_caption");
}

QString GatewayRewriteRulesModel::statusText() const
{
    if (m_pending)
        //% "Changes pending — activate to apply"
        return qtTrId("gateway.rules.status_pending");
    //% "Running monitor is up to date"
    return qtTrId("gateway.rules.status_current");
}

QString GatewayRewriteRulesModel::activateTitle() const
{
    if (m_activating)
        //% "Activating…"
        return qtTrId("gateway.rules.activating");
    //% "Activate Changes"
    return qtTrId("gateway.rules.activate");
}

QString GatewayRewriteRulesModel::rulesSubtitle() const
{
    if (m_isManaged)
        //% "Managed by your organization — set by your organization's policy and can't be changed here."
        return qtTrId("gateway.rules.managed_subtitle");
    if (rules().isEmpty())
        //% "No rules configured. AI provider traffic is sent to its provider unchanged."
        return qtTrId("gateway.rules.empty_subtitle");
    //% "Rules are evaluated in order; the first match wins. Save persists a rule immediately; Activate Changes makes saved rules live."
    return qtTrId("gateway.rules.subtitle");
}
