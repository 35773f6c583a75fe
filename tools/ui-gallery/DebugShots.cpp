// The Debug Tools page and its tabs over fakes: a fake monitor API on loopback, a temporary
// database, a start-up board, an App Group store in memory and a monitor that is not running.

#include "DebugShots.h"

#include "AlertSheetDisplay.h"
#include "AppPaths.h"
#include "Backdrop.h"
#include "CleanupPreviewSheet.h"
#include "DatabaseManager.h"
#include "DebugDashboardView.h"
#include "DebugDatabaseView.h"
#include "DebugInitStatusView.h"
#include "DebugInstallHistoryView.h"
#include "DebugNetworkExtensionView.h"
#include "DebugProxyView.h"
#include "DebugShipperView.h"
#include "DebugTabBar.h"
#include "DesignTokens.h"
#include "FileRevealer.h"
#include "HealthMonitoring.h"
#include "InMemoryPreferenceStore.h"
#include "InfrastructureStatus.h"
#include "InstallHistoryStore.h"
#include "NetworkExtensionManager.h"
#include "ProxyLifecycleLog.h"
#include "ProxyManager.h"
#include "ReconcileService.h"
#include "SettingsButton.h"
#include "ShipperMonitor.h"

#include "monitor/FakeMonitorAPI.h"
#include "support/WaitUntil.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

class NoReveal : public FileRevealer
{
public:
    void reveal(const QString&) override {}
};

class StillWatchdog : public HealthMonitoring
{
public:
    bool isHealthy() const override { return healthy; }
    bool isWatching() const override { return true; }
    qint64 failCount() const override { return healthy ? 0 : 2; }
    void start() override {}
    void applyProbeResult(bool) override {}
    bool healthy = true;
};

// Answers every confirmation with its first button.
class FirstButton : public ErrorAlertDisplay
{
public:
    void present(const ErrorAlert& alert, QObject*, std::function<void(const QString&)> done) override
    {
        done(alert.buttons.value(0));
    }
};

// Early-build leftovers: a marker that identifies two config entries, and plain files.
QStringList galleryFindings()
{
    return {QStringLiteral("~/.claude/.sl-prototype-stamp"), QStringLiteral("~/.claude/settings.json: hook \"sl-collector\""),
            QStringLiteral("~/.claude/.mcp.json: server \"sl-telemetry\""),
            QStringLiteral("Legacy Library artifact: ~/.cache/com.spendlark.Spendlark"),
            QStringLiteral("Legacy CA directory: ~/.sl-monitor-certs"),
            QStringLiteral("Legacy preference domain: group.com.burnwatch.shared")};
}

class GallerySweep : public ReconcileSweep
{
public:
    QString id() const override { return QStringLiteral("gallery"); }
    QString displayName() const override { return QStringLiteral("Gallery leftovers"); }
    QCoro::Task<QList<PendingReconcileAction>> detect() override
    {
        const QStringList found = galleryFindings();
        QList<PendingReconcileAction> out;
        for (int i = 0; i < found.size(); ++i) {
            const bool edit = i == 1 || i == 2;
            PendingReconcileAction::Perform perform = [edit]() -> QCoro::Task<ReconcileActionStatus> {
                const QUrl file = QUrl::fromLocalFile(QStringLiteral("/home/user/.claude/settings.json"));
                co_return edit ? ReconcileActionStatus::backedUp(file, QUrl(file.toString() + QStringLiteral(".bak-sl-reconcile")))
                               : ReconcileActionStatus::removed();
            };
            out << PendingReconcileAction(found[i], {}, i == 0 ? QStringList{found[1], found[2]} : QStringList{}, perform);
        }
        co_return out;
    }
};

// Everything the shots share, made once.
struct World {
    QTemporaryDir dir;
    FakeMonitorAPI api;
    DatabaseManager db{dir.filePath(QStringLiteral("spendlark.db")), AppPaths::shareDir() + QStringLiteral("/migrations")};
    InfrastructureStatus board;
    ShipperMonitor shipper{std::make_shared<ShipperHealthClient>(QUrl(api.baseURL() + QStringLiteral("/shipper"))), 5};
    StillWatchdog watchdog;
    InMemoryPreferenceStore group;
    ProxyLifecycleLog lifecycle{dir.filePath(QStringLiteral("data"))};
    std::unique_ptr<ProxyManager> proxy;
    std::unique_ptr<NetworkExtensionManager> extension;
    NoReveal revealer;
    InMemoryPreferenceStore historyDefaults;
    InstallHistoryStore history{dir.filePath(QStringLiteral("install-history.json")), historyDefaults};

    World()
    {
        QFile historyFile(history.filePath());
        if (historyFile.open(QIODevice::WriteOnly))
            historyFile.write(R"([
  {"version": "1.2.0", "timestamp": "2026-03-02T09:14:00Z", "source": "pkg"},
  {"version": "1.3.0", "timestamp": "2026-05-19T17:40:00Z", "source": "sparkle"},
  {"version": "1.3.2", "timestamp": "2026-07-08T08:02:00Z", "source": "sparkle"},
  {"version": "1.4.0-beta.2", "timestamp": "2026-11-30T21:55:00Z", "source": "pkg"}
])");

        try {
            db.open();
            db.inTransaction([&] {
                for (int i = 0; i < 1234; ++i)
                    db.execute(QStringLiteral("INSERT INTO telemetry_events (event_id, epoch) VALUES (?, ?)"),
                               {QStringLiteral("g%1").arg(i), 1765432000 + i});
            });
        } catch (...) {
        }
        QStringList rows;
        const char* statuses[] = {"delivered", "pending", "failed", "shipped", "queued"};
        for (int i = 0; i < 10; ++i)
            rows << QStringLiteral(R"({"epoch":%1,"event_id":"evt-%2-7d3f9a1c2b4e","trace_id":"4bf92f3577b34da6a3ce929d0e0e4736","payload_bytes":%3,"delivery_status":"%4"})")
                        .arg(1765432000 - 60 * i)
                        .arg(i)
                        .arg(900 + 317 * i)
                        .arg(QLatin1String(statuses[i % 5]));
        api.route("GET", "/debug/db/recent", FakeReply::json(200, (QLatin1Char('[') + rows.join(',') + QLatin1Char(']')).toUtf8()));

        using Step = InfrastructureStatus::Step;
        using State = InfrastructureStatus::State;
        // A start whose monitor port is taken: the rows the bring-up reports, the extension's
        // activation still waiting when the summary is written.
        board.update(Step::venv, State::ok, QStringLiteral("sl-monitor (no venv needed)"));
        board.update(Step::certGenerate, State::ok, QStringLiteral("CA cert + key present"));
        board.update(Step::certInstall, State::ok, QStringLiteral("Already trusted"));
        board.update(Step::certTrust, State::ok, QStringLiteral("CA cert trusted"));
        board.update(Step::certBundle, State::ok, QStringLiteral("Combined bundle ready (221 KB)"));
        board.update(Step::database, State::ok, QStringLiteral("Database ready"));
        board.update(Step::proxy, State::failed, QStringLiteral("Port 9090 not responding — possible port collision (see /opt/spendlark/share/spendlark/docs/operations/debugging.md)"));
        board.update(Step::shipper, State::ok, QStringLiteral("Delivery via sl-monitor (Go shipper)"));
        board.update(Step::networkExtension, State::inProgress, QStringLiteral("Waiting for administrator approval — no authentication agent is running"));
        board.logSummary();

        group.set(QStringLiteral("monitorHealthy"), true);
        group.set(QStringLiteral("interceptedDomains"), QStringList{"api.anthropic.com", "api.openai.com", "chatgpt.com"});
        group.set(QStringLiteral("extensionRunning"), true);
        group.set(QStringLiteral("extensionTotalFlows"), 1200);
        group.set(QStringLiteral("extensionMatchedFlows"), 312);
        group.set(QStringLiteral("extensionPassedFlows"), 888);
        const double now = double(QDateTime::currentSecsSinceEpoch());
        group.set(QStringLiteral("extensionStartedAt"), now - 7530);
        group.set(QStringLiteral("extensionLastHeartbeat"), now - 4);
        group.set(QStringLiteral("extensionLastFlowAt"), now - 95);

        ProxyManager::Environment env;
        env.appData = dir.filePath(QStringLiteral("data"));
        env.monitorDirs = {dir.filePath(QStringLiteral("nothing"))};
        env.appGroup = [this]() -> PreferenceStore* { return &group; };
        env.lifecycle = &lifecycle;
        proxy = std::make_unique<ProxyManager>(env);
        QDir().mkpath(env.appData);
        QFile log(proxy->proxyLogPath());
        if (log.open(QIODevice::WriteOnly | QIODevice::Truncate))
            for (int i = 0; i < 26; ++i)
                log.write(QStringLiteral("2026-12-14T15:%1:02Z INFO relay host=api.anthropic.com status=200 bytes=%2\n")
                              .arg(10 + i)
                              .arg(1800 + 37 * i)
                              .toUtf8());

        NetworkExtensionManager::Dependencies d = NetworkExtensionManager::Dependencies::live();
        d.appGroup = [this]() -> PreferenceStore* { return &group; };
        d.lifecycle = &lifecycle;
        d.board = &board;
        d.proxy = proxy.get();
        extension = std::make_unique<NetworkExtensionManager>(std::move(d));
        extension->refreshExtensionHealth();
    }

    DebugServices services(bool flags, const QUrl& monitor = {})
    {
        DebugServices s = DebugServices::standard();
        s.alerts = std::make_shared<AlertSheetDisplay>();
        s.revealer = [this]() -> FileRevealer& { return revealer; };
        s.desktopFolder = [] { return std::optional<QString>(QStringLiteral("/tmp")); };
        s.collectDiagnostics = [](const DiagnosticCollectOptions& o) -> QString {
            o.progress(4, 9, QStringLiteral("logs"));
            QThread::msleep(200);
            throw DiagnosticBundleError::zipFailed(QStringLiteral("gallery"));
        };
        s.flag = [flags](ConfigFlag) { return flags; };
        s.database = &db;
        s.shipperMonitor = &shipper;
        s.proxyManager = proxy.get();
        s.watchdog = &watchdog;
        s.extensionManager = extension.get();
        s.board = &board;
        s.history = &history;
        s.shipperEndpoint = monitor.isEmpty() ? QUrl(api.baseURL() + QStringLiteral("/shipper")) : monitor;
        s.adminBase = monitor.isEmpty() ? QUrl(api.baseURL()) : monitor;
        s.appGroup = [this]() -> PreferenceStore* { return &group; };
        s.systemTrust.isInSystemKeychain = [] { return false; };
        return s;
    }
};

World& world()
{
    static World* w = new World;
    return *w;
}

// Kept alive for the widgets made from them.
DebugServices& keep(DebugServices s)
{
    static std::vector<std::unique_ptr<DebugServices>> all;
    all.push_back(std::make_unique<DebugServices>(std::move(s)));
    return *all.back();
}

QWidget* page(DebugTab tab, bool flags, const std::function<void(DebugDashboardView*)>& after = {})
{
    auto* p = new DebugDashboardView(keep(world().services(flags)));
    p->setAttribute(Qt::WA_DontShowOnScreen);
    p->show();
    p->model()->setSelectedTab(tab);
    if (after)
        after(p);
    QCoreApplication::processEvents();
    return new Backdrop(p, 720, 900);
}

template <typename View>
QWidget* tab(bool flags, const std::function<bool(View*)>& ready, const QUrl& monitor = {})
{
    auto* v = new View(keep(world().services(flags, monitor)));
    v->setAttribute(Qt::WA_DontShowOnScreen);
    v->show();
    waitUntil([&] { return ready(v); }, 1000);
    return new Backdrop(v, 640);
}

QWidget* previewSheet()
{
    const QStringList found = galleryFindings();
    QList<ReconcilePlanItem> items;
    for (int i = 0; i < found.size(); ++i) {
        PendingReconcileAction pending;
        pending.description = found[i];
        if (i == 0)
            pending.gates = {found[1], found[2]};
        items << ReconcilePlanItem{QUuid::createUuid(), QStringLiteral("gallery"), pending};
    }
    const ReconcilePlan plan(items);
    auto selection = std::make_shared<ReconcileSelection>(plan.allSelected());
    selection->remove(items[4].id);
    auto* sheet = new CleanupPreviewSheet(plan, {[selection] { return *selection; }, [selection](const ReconcileSelection& s) { *selection = s; }},
                                          [] {}, [] {});
    return new Backdrop(sheet, 552);
}

// The Init tab after a cleanup in which one finding was kept and two config files were edited.
QWidget* cleanedUp()
{
    DebugServices s = world().services(true);
    s.alerts = std::make_shared<FirstButton>();
    s.cleanupSweeps = [] { return ReconcileSweeps{std::make_shared<GallerySweep>()}; };
    s.cleanupLogPath = world().dir.filePath(QStringLiteral("sl-reconcile.log"));
    s.presentSheet = [](QWidget* content, QWidget*) -> std::function<void()> {
        auto* sheet = static_cast<CleanupPreviewSheet*>(content);
        QMetaObject::invokeMethod(sheet, [sheet] {
            sheet->checkBox(4)->click();
            sheet->findChild<SettingsButton*>(QStringLiteral("removeButton"))->click();
        }, Qt::QueuedConnection);
        return [sheet] { sheet->deleteLater(); };
    };
    auto* v = new DebugInitStatusView(keep(std::move(s)));
    v->setAttribute(Qt::WA_DontShowOnScreen);
    v->show();
    v->findChild<SettingsButton*>(QStringLiteral("performCleanupButton"))->click();
    waitUntil([v] { return v->findChild<SettingsButton*>(QStringLiteral("viewResultsButton"))->isVisible(); }, 2000);
    return new Backdrop(v, 640);
}

// Draws the tab as it is before its first read: the read that showing it starts is left out.
class HistoryBeforeRead : public DebugInstallHistoryView
{
public:
    using DebugInstallHistoryView::DebugInstallHistoryView;

protected:
    void showEvent(QShowEvent* event) override { QWidget::showEvent(event); }
};

QWidget* historyTab(bool read, bool empty)
{
    DebugServices s = world().services(false);
    if (empty) {
        static InMemoryPreferenceStore defaults;
        static InstallHistoryStore none(world().dir.filePath(QStringLiteral("no-history/install-history.json")), defaults);
        s.history = &none;
    }
    DebugServices& kept = keep(std::move(s));
    auto* v = read ? new DebugInstallHistoryView(kept) : new HistoryBeforeRead(kept);
    v->setAttribute(Qt::WA_DontShowOnScreen);
    v->show();
    return new Backdrop(v, 640);
}

QWidget* alert(const QString& title, const QString& message, const QStringList& buttons)
{
    return new Backdrop(new AlertSheetView(ErrorAlert{title, message, ErrorAlertStyle::warning, buttons}), 420);
}

} // namespace

std::vector<GalleryShot> debugShots()
{
    std::vector<GalleryShot> shots;
    auto add = [&](const char* name, const char* state, std::function<QWidget*()> make) {
        shots.push_back({QString::fromLatin1(name), QString::fromLatin1(state), std::move(make)});
    };
    const QUrl dead(QStringLiteral("http://127.0.0.1:9"));
    add("debug-page", "init", [] { return page(DebugTab::initStatus, true); });
    add("debug-page", "init-no-flags", [] { return page(DebugTab::initStatus, false); });
    add("debug-page", "collecting", [] {
        return page(DebugTab::initStatus, false, [](DebugDashboardView* p) {
            p->model()->collectDiagnostics();
            waitUntil([p] { return p->model()->progress().step > 0; }, 500);
        });
    });
    add("debug-page", "tab-hover", [] {
        return page(DebugTab::proxy, false, [](DebugDashboardView* p) {
            p->findChild<DebugTabBar*>()->item(DebugTab::shipper)->setHovered(true);
        });
    });
    add("debug-database", "loading", [] { return tab<DebugDatabaseView>(false, [](auto*) { return true; }); });
    add("debug-database", "loaded", [] { return tab<DebugDatabaseView>(false, [](auto* v) { return !v->model()->isLoading(); }); });
    add("debug-database", "unreachable",
        [dead] { return tab<DebugDatabaseView>(false, [](auto* v) { return !v->model()->isLoading(); }, dead); });
    add("debug-shipper", "running", [] {
        return tab<DebugShipperView>(true, [](auto* v) { return v->model()->monitor().isRunning(); });
    });
    add("debug-shipper", "no-retry-flag", [] {
        return tab<DebugShipperView>(false, [](auto* v) { return v->model()->monitor().isRunning(); });
    });
    add("debug-proxy", "stopped", [] { return tab<DebugProxyView>(true, [](auto* v) { return !v->model()->logTail().isEmpty(); }); });
    add("debug-extension", "active", [] { return tab<DebugNetworkExtensionView>(false, [](auto*) { return true; }); });
    add("debug-init", "board", [] { return tab<DebugInitStatusView>(true, [](auto*) { return true; }); });
    add("debug-init", "cleanup-done", [] { return cleanedUp(); });
    add("debug-cleanup", "preview-sheet", [] { return previewSheet(); });
    add("debug-history", "loading", [] { return historyTab(false, false); });
    add("debug-history", "empty", [] { return historyTab(true, true); });
    add("debug-history", "table", [] { return historyTab(true, false); });
    add("debug-page", "history", [] { return page(DebugTab::installHistory, false); });
    add("debug-alert", "cleanup-confirm", [] {
        return alert(QStringLiteral("Clean up legacy artifacts?"),
                     QStringLiteral("This removes leftover files, certificates, and configuration from an early build of Spendlark (0.1.7 or "
                                    "earlier). Only continue if you know you need this. This is a destructive operation and cannot be "
                                    "undone. You'll see exactly what would be removed before anything is deleted."),
                     {"Review Artifacts…", "Cancel"});
    });
    add("debug-alert", "diagnostics",
        [] { return alert(QStringLiteral("Diagnostics collection failed"), QStringLiteral("Diagnostic zip failed: Desktop directory not found"), {"OK"}); });
    add("debug-alert", "clean-confirm", [] {
        return alert(QStringLiteral("Delete delivered rows?"),
                     QStringLiteral("Purges rows already shipped (telemetry_events + round_trip_records + shipping_state). Pending/failed rows are kept."),
                     {"Clean", "Cancel"});
    });
    add("debug-alert", "vacuum-confirm", [] {
        return alert(QStringLiteral("Vacuum the database?"), QStringLiteral("Reclaims free space on disk. Safe; may take a moment."), {"Vacuum", "Cancel"});
    });
    add("debug-alert", "maintenance", [] { return alert(QStringLiteral("Maintenance failed"), QStringLiteral("The server returned a bad response."), {"OK"}); });
    add("debug-alert", "retry", [] { return alert(QStringLiteral("Retry failed"), QStringLiteral("Connection refused"), {"OK"}); });
    add("debug-alert", "restart", [] {
        return alert(QStringLiteral("Restart failed"), QStringLiteral("Process restarted but did not bind the port within 5 seconds."), {"OK"});
    });
    add("debug-alert", "trust-store", [] {
        return alert(QStringLiteral("System trust store"),
                     QStringLiteral("System trust store operation failed: admin authorization was cancelled by the user (-128 errSecUserCanceled)"), {"OK"});
    });
    return shots;
}
