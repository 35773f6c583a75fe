#include "DebugServices.h"

#include "AlertSheetDisplay.h"
#include "AppGroupStore.h"
#include "AppPaths.h"
#include "CertificateService.h"
#include "Clock.h"
#include "DBAdminClient.h"
#include "DatabaseManager.h"
#include "FileRevealer.h"
#include "InfrastructureStatus.h"
#include "InstallHistoryStore.h"
#include "MonitorWatchdog.h"
#include "NetworkExtensionManager.h"
#include "NetworkLoggerService.h"
#include "ProxyManager.h"
#include "ShipperHealthClient.h"
#include "ShipperMonitor.h"
#include "Sheet.h"

#include <QPointer>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

std::optional<QString> DebugServices::standardDesktopFolder()
{
    // An account without a desktop folder still gets its archive, in the home folder.
    for (const QString& path : {QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), AppPaths::home()})
        if (!path.isEmpty() && QFileInfo(path).isDir())
            return QDir(path).absolutePath();
    return std::nullopt;
}

DebugServices DebugServices::standard()
{
    DebugServices s;
    s.alerts = std::make_shared<AlertSheetDisplay>();
    s.revealer = []() -> FileRevealer& { return FileRevealer::shared(); };
    s.desktopFolder = &DebugServices::standardDesktopFolder;
    s.collectDiagnostics = [](const DiagnosticCollectOptions& o) { return DiagnosticBundleService::shared().collect(o); };
    s.flag = [](ConfigFlag f) { return f.isEnabled(); };
    s.clock = &Clock::system();
    s.shipperEndpoint = ShipperHealthClient::defaultEndpoint();
    s.adminBase = DBAdminClient::defaultBase();
    s.appGroup = [] { return AppGroupStore::shared(); };
    s.presentSheet = [](QWidget* content, QWidget* window) -> std::function<void()> {
        auto* sheet = new Sheet(window, content);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->present();
        QPointer<Sheet> guard(sheet);
        return [guard] {
            if (guard)
                guard->close();
        };
    };
    s.systemTrust.isInSystemKeychain = [] { return CertificateService::shared().isInSystemKeychain(); };
    s.systemTrust.registerCA = [] { CertificateService::shared().registerInSystemKeychain(); };
    s.systemTrust.unregisterCA = [] { CertificateService::shared().unregisterFromSystemKeychain(); };
    return s;
}

DatabaseManager& DebugServices::db() const { return database ? *database : DatabaseManager::shared(); }
ShipperMonitor& DebugServices::shipper() const { return shipperMonitor ? *shipperMonitor : ShipperMonitor::shared(); }
ProxyManager& DebugServices::proxy() const { return proxyManager ? *proxyManager : ProxyManager::shared(); }
HealthMonitoring& DebugServices::health() const { return watchdog ? *watchdog : MonitorWatchdog::shared(); }
NetworkExtensionManager& DebugServices::extension() const
{
    return extensionManager ? *extensionManager : NetworkExtensionManager::shared();
}
InfrastructureStatus& DebugServices::infrastructure() const { return board ? *board : InfrastructureStatus::shared(); }
InstallHistoryStore& DebugServices::installHistory() const { return history ? *history : InstallHistoryStore::shared(); }
NetworkLoggerService& DebugServices::networkLog() const
{
    return networkLogger ? *networkLogger : NetworkLoggerService::shared();
}
QDateTime DebugServices::now() const { return (clock ? *clock : Clock::system()).now(); }
