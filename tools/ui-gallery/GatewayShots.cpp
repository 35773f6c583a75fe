// The Rewrite page over temporary files and in-memory stores, in the settings window.

#include "GatewayShots.h"

#include "GatewayRewriteContextBridge.h"
#include "GatewayRewriteRuleEditorSheet.h"
#include "GatewayRewriteRulesModel.h"
#include "GatewayRewriteRulesView.h"
#include "GatewayRewriteView.h"
#include "InMemoryPreferenceStore.h"
#include "ProxyError.h"
#include "ProxyManager.h"
#include "SecretStore.h"
#include "SettingsWindow.h"

#include "ui/SettingsFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Files and stores for one shot; kept for the life of the gallery.
struct World {
    QTemporaryDir dir;
    InMemoryPreferenceStore prefs;
    InMemorySecretStore secrets;
    GatewayRewriteContextBridge bridge {dir.filePath(QStringLiteral("Spendlark")), prefs};
    ProxyManager proxy;
    std::function<void(std::function<void(std::exception_ptr)>)> activation;

    World()
        : proxy([this] {
            ProxyManager::Environment e;
            e.appData = dir.filePath(QStringLiteral("Spendlark"));
            e.appGroup = [] { return nullptr; };
            e.defaults = &prefs;
            e.secrets = &secrets;
            e.rewriteContext = &bridge;
            return e;
        }())
    {
    }

    GatewayRewriteServices services()
    {
        GatewayRewriteServices s;
        s.bridge = &bridge;
        s.writer = [this](const GatewayRewriteRuleSet& set) { bridge.writeUserRules(set); };
        s.proxy = &proxy;
        s.secrets = &secrets;
        s.defaults = &prefs;
        s.applyGatewayRewriteChange = activation;
        return s;
    }

    void writeRules(const QList<GatewayRewriteRule>& rules, bool enabled)
    {
        bridge.writeUserRules(GatewayRewriteRuleSet {enabled, rules});
    }
};

GatewayRewriteRule rule(const QString& from, const QString& to)
{
    GatewayRewriteRule r;
    r.match.host = from;
    r.to.host = to;
    return r;
}

GatewayRewriteRule headerRule()
{
    GatewayRewriteRule r = rule(QStringLiteral("api.anthropic.com"), QStringLiteral("llm-gateway.corp.example"));
    r.match.pathPrefix = QStringLiteral("/v1/");
    r.to.pathPrefix = QStringLiteral("/anthropic/");
    r.headers.set = {{QStringLiteral("Authorization"), QStringLiteral("Bearer ${secret:GATEWAY_TOKEN}")},
                     {QStringLiteral("X-Team"), QStringLiteral("platform")}};
    r.headers.remove = {QStringLiteral("Cookie")};
    r.onError = QStringLiteral("fail");
    return r;
}

World* newWorld()
{
    static QList<World*> keep;
    auto* w = new World;
    keep << w;
    return w;
}

QWidget* inWindow(World* world, GatewayRewriteTab tab, std::function<void(GatewayRewriteView*)> prepare = {})
{
    static SettingsFixture* fx = new SettingsFixture;
    SettingsContext c = fx->context();
    auto* window = SettingsWindowBuilder::makeWindow(QSize(720, 750), c, [world, tab, prepare](SettingsSection s) -> QWidget* {
        if (s != SettingsSection::gatewayRewrite)
            return new SettingsPlaceholderPage(s);
        auto* page = new GatewayRewriteView(world->services());
        page->setSelectedTab(tab);
        if (prepare)
            prepare(page);
        return page;
    });
    SettingsWindowBuilder::view(window)->select(SettingsSection::gatewayRewrite);
    return window;
}

GatewayRewriteRulesModel* rulesModel(GatewayRewriteView* page)
{
    return static_cast<GatewayRewriteRulesView*>(page->tabContent())->model();
}

} // namespace

std::vector<GalleryShot> gatewayShots()
{
    std::vector<GalleryShot> shots;
    auto add = [&](const char* name, const char* state, std::function<QWidget*()> make) {
        shots.push_back({QString::fromLatin1(name), QString::fromLatin1(state), std::move(make)});
    };
    add("page-rewrite-rules", "empty", [] { return inWindow(newWorld(), GatewayRewriteTab::rules); });
    add("page-rewrite-rules", "pending", [] {
        World* w = newWorld();
        w->writeRules({headerRule(), rule(QStringLiteral("api.openai.com"), QStringLiteral("llm-gateway.corp.example"))}, true);
        w->prefs.set(GatewayRewriteContextBridge::snapshotKey, QStringLiteral("{}"));
        return inWindow(w, GatewayRewriteTab::rules);
    });
    add("page-rewrite-rules", "activating", [] {
        World* w = newWorld();
        w->writeRules({headerRule()}, true);
        w->activation = [](std::function<void(std::exception_ptr)>) {}; // never answers
        return inWindow(w, GatewayRewriteTab::rules, [](GatewayRewriteView* page) {
            rulesModel(page)->refresh();
            rulesModel(page)->activate();
        });
    });
    add("page-rewrite-rules", "managed", [] {
        World* w = newWorld();
        w->writeRules({headerRule()}, true);
        w->prefs.setForced(GatewayRewriteContextBridge::managedKey, QVariantMap {{QStringLiteral("enabled"), true}});
        return inWindow(w, GatewayRewriteTab::rules);
    });
    add("page-rewrite-rules", "error", [] {
        World* w = newWorld();
        w->writeRules({headerRule()}, true);
        w->prefs.set(GatewayRewriteContextBridge::snapshotKey, QStringLiteral("{}"));
        w->activation = [](std::function<void(std::exception_ptr)> done) {
            done(std::make_exception_ptr(GatewayRewriteActivationError::monitorNotReady()));
        };
        return inWindow(w, GatewayRewriteTab::rules, [](GatewayRewriteView* page) {
            rulesModel(page)->refresh();
            rulesModel(page)->activate();
        });
    });
    add("rule-editor", "invalid-add", [] {
        auto* sheet = new GatewayRewriteRuleEditorSheet(nullptr, std::nullopt, {}, {});
        sheet->load();
        return sheet;
    });
    add("rule-editor", "edit-with-headers", [] {
        auto* sheet = new GatewayRewriteRuleEditorSheet(nullptr, headerRule(), {}, {});
        sheet->load();
        return sheet;
    });
    add("page-rewrite-secrets", "empty", [] { return inWindow(newWorld(), GatewayRewriteTab::namedSecrets); });
    add("page-rewrite-secrets", "mixed", [] {
        World* w = newWorld();
        QDir().mkpath(w->bridge.appData());
        QFile context(w->bridge.overridePath());
        if (context.open(QIODevice::WriteOnly))
            context.write(R"({"h":["${secret:GATEWAY_TOKEN}","${secret:TEAM_KEY}","${secret:ORG_SECRET}"]})");
        context.close();
        w->secrets.write(SecretIdentifier::gatewayRewriteSecret(QStringLiteral("GATEWAY_TOKEN")), QStringLiteral("gw-live-0123456789abcdef"));
        w->prefs.setForced(QStringLiteral("SpendlarkGatewayRewriteSecret_ORG_SECRET"), QStringLiteral("org-provided-value-000000"));
        w->secrets.write(SecretIdentifier::gatewayRewriteSecret(QStringLiteral("ORG_SECRET")), QStringLiteral("org-provided-value-000000"));
        return inWindow(w, GatewayRewriteTab::namedSecrets);
    });
    return shots;
}
