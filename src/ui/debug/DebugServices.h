#pragma once

#include "ConfigFlag.h"
#include "DiagnosticBundleService.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Clock;
class DatabaseManager;
class ErrorAlertDisplay;
class FileRevealer;
class HealthMonitoring;
class InfrastructureStatus;
class InstallHistoryStore;
class NetworkExtensionManager;
class NetworkLoggerService;
class PreferenceStore;
class QWidget;
class ReconcileSweep;
class ProxyManager;
class ShipperMonitor;

// What the Debug Tools page and its tabs reach outside themselves. standard() gives the
// running program's; tests replace single members with fakes.
struct DebugServices {
    // Every alert and confirmation of the page (an answered button title comes back).
    std::shared_ptr<ErrorAlertDisplay> alerts;
    // Shows a file selected in the file manager.
    std::function<FileRevealer&()> revealer;
    // Where the archive goes: the user's desktop folder, else the home folder; none when
    // neither exists.
    std::function<std::optional<QString>()> desktopFolder;
    // Builds one diagnostics archive; throws DiagnosticBundleError. Runs on a pool thread.
    std::function<QString(const DiagnosticCollectOptions&)> collectDiagnostics;
    // A managed feature flag, read afresh at each call.
    std::function<bool(ConfigFlag)> flag;
    Clock* clock = nullptr;

    // The shared objects the tabs read; null means the process-wide instance, taken at use.
    DatabaseManager* database = nullptr;
    ShipperMonitor* shipperMonitor = nullptr;
    ProxyManager* proxyManager = nullptr;
    HealthMonitoring* watchdog = nullptr;
    NetworkExtensionManager* extensionManager = nullptr;
    InfrastructureStatus* board = nullptr;
    InstallHistoryStore* history = nullptr;
    NetworkLoggerService* networkLogger = nullptr;
    // The monitor's local API, for the clients each Database and Shipper view makes.
    QUrl shipperEndpoint;
    QUrl adminBase;
    // The App Group store the Extension tab reads; nullptr: it cannot be opened.
    std::function<PreferenceStore*()> appGroup;
    // The CA in the machine-wide trust store (blocking; run off the main thread).
    struct SystemTrust {
        std::function<bool()> isInSystemKeychain;
        std::function<void()> registerCA;
        std::function<void()> unregisterCA;
    } systemTrust;

    // The legacy cleanup's sweeps (empty: the cleanup service's default ones) and its log
    // (empty: "sl-reconcile.log" in the log folder).
    std::function<std::vector<std::shared_ptr<ReconcileSweep>>()> cleanupSweeps;
    QString cleanupLogPath;
    // Puts a sheet with this content on the window and returns what closes it.
    std::function<std::function<void()>(QWidget* content, QWidget* window)> presentSheet;

    DatabaseManager& db() const;
    ShipperMonitor& shipper() const;
    ProxyManager& proxy() const;
    HealthMonitoring& health() const;
    NetworkExtensionManager& extension() const;
    InfrastructureStatus& infrastructure() const;
    InstallHistoryStore& installHistory() const;
    NetworkLoggerService& networkLog() const;
    QDateTime now() const;

    static DebugServices standard();
    // The desktop folder as the XDG user folders name it, when it exists; else the home folder.
    static std::optional<QString> standardDesktopFolder();
};
