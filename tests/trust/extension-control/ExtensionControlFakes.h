#pragma once

#include "Clock.h"
#include "ExtensionControlLog.h"
#include "ExtensionUnit.h"
#include "InMemoryPreferenceStore.h"
#include "InfrastructureStatus.h"
#include "MainThread.h"
#include "NetworkExtensionManager.h"
#include "ProxyConfiguration.h"
#include "ProxyLifecycleLog.h"
#include "ProxyManaging.h"
#include "SystemExtensionRequests.h"

#include "coro/AwaitTask.h"
#include "logging/LogTapCapture.h"
#include "settings/QtPrinters.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <sys/stat.h>

// The extension control's log lines for the life of the object.
class ExtensionLog : public LogTapCapture<ExtensionControlLog>
{
public:
    // The first line with this message.
    std::optional<LogTapLine> line(const QString& message) const
    {
        for (const auto& l : lines())
            if (l.message == message)
                return l;
        return std::nullopt;
    }
};

// The user's extension instance as a test sets it; stop() takes it down unless told otherwise.
class FakeUnit final : public ExtensionUnitControl
{
public:
    ExtensionUnitState current {true, true, QStringLiteral("inactive")};
    QStringList calls;
    bool failStart = false;
    bool stopTakesEffect = true;

    ExtensionUnitState state() override { return current; }
    void start() override
    {
        calls << QStringLiteral("start");
        if (failStart)
            throw ExtensionUnitError("Access denied");
        current.activeState = QStringLiteral("active");
    }
    void stop() override
    {
        calls << QStringLiteral("stop");
        if (stopTakesEffect)
            current.activeState = QStringLiteral("inactive");
    }
};

// Records the requests; the test answers them as the system would, from the event loop.
class FakeRequests final : public SystemExtensionRequesting
{
public:
    QList<SysExtRequestOperation> submitted;
    SystemExtensionRequestDelegate* delegate = nullptr;
    // Answers given at once (queued) to each request, when set.
    std::function<void(SysExtRequestOperation, SystemExtensionRequestDelegate*)> autoAnswer;

    void submit(SysExtRequestOperation operation, SystemExtensionRequestDelegate* d, QObject*) override
    {
        submitted << operation;
        delegate = d;
        if (autoAnswer)
            MainThread::post([this, operation, d] { autoAnswer(operation, d); });
    }
    void finish(qint64 result) { delegate->requestDidFinish(result); }
    void fail(const QString& description, int code) { delegate->requestDidFail(SystemExtensionRequestError(description, code)); }
    void needsApproval() { delegate->requestNeedsUserApproval(); }
};

class FakeProxy final : public ProxyManaging
{
public:
    bool running = false;
    bool portAnswers = true;
    int portWaits = 0;
    bool isRunning() override { return running; }
    bool start() override { return false; }
    void stop() override {}
    bool waitForPort(double) override
    {
        ++portWaits;
        return portAnswers;
    }
    void killOrphanedMonitor() override {}
    void setProxyEnvironment() override {}
    quint16 proxyPort() override { return 0; }
    bool verifyOwnership() override { return true; }
    void beginTermination() override {}
};

// The configuration files, with saves and removals that can be refused.
class RefusingFiles final : public ProxyConfigurationFiles
{
public:
    using ProxyConfigurationFiles::ProxyConfigurationFiles;
    bool refuseSave = false;
    int refuseRemovalAt = -1; // the removal with this number (from 0) fails
    int removals = 0;
    int saves = 0;

    void save(ProxyConfiguration& c) override
    {
        ++saves;
        if (refuseSave)
            throw ProxyConfigurationError("The configuration could not be saved");
        ProxyConfigurationFiles::save(c);
    }
    void remove(const ProxyConfiguration& c) override
    {
        if (removals++ == refuseRemovalAt)
            throw ProxyConfigurationError("The configuration could not be removed");
        ProxyConfigurationFiles::remove(c);
    }
};

// A manager over temporary proxy.d folders, with fakes for the instance, the requests and the
// monitor, an in-memory App Group store, its own board and journal, and waits that only advance
// a manual clock.
struct ManagerHarness {
    QTemporaryDir root;
    std::shared_ptr<RefusingFiles> files = std::make_shared<RefusingFiles>(managedDir(), appDir());
    std::shared_ptr<FakeUnit> unit = std::make_shared<FakeUnit>();
    std::shared_ptr<FakeRequests> requests = std::make_shared<FakeRequests>();
    InMemoryPreferenceStore group;
    FakeProxy proxy;
    ProxyLifecycleLog lifecycle {root.path() + QStringLiteral("/data")};
    InfrastructureStatus board;
    ManualClock clock;
    QList<qint64> sleeps; // milliseconds
    bool binaryPresent = true;
    PreferenceStore* appGroup = &group; // nullptr: the store is unavailable
    std::unique_ptr<NetworkExtensionManager> manager;

    ManagerHarness()
    {
        QDir().mkpath(managedDir());
        QDir().mkpath(appDir());
    }

    QString managedDir() const { return root.path() + QStringLiteral("/etc/proxy.d"); }
    QString appDir() const { return root.path() + QStringLiteral("/config/proxy.d"); }

    NetworkExtensionManager& make()
    {
        NetworkExtensionManager::Dependencies d;
        d.preferences = files;
        d.unit = unit;
        d.requests = requests;
        d.appGroup = [this]() -> PreferenceStore* { return appGroup; };
        d.proxy = &proxy;
        d.lifecycle = &lifecycle;
        d.board = &board;
        d.extensionBinaryPresent = [this] { return binaryPresent; };
        d.clock = &clock;
        d.sleep = [this](std::chrono::milliseconds ms) -> QCoro::Task<void> {
            sleeps << ms.count();
            clock.advance(ms);
            co_return;
        };
        manager = std::make_unique<NetworkExtensionManager>(std::move(d));
        return *manager;
    }

    // A configuration file; mode as given (the test runs as root, so files are root's).
    static QString writeConfig(const QString& dir, const QString& name, const QJsonObject& object, QFile::Permissions mode = {})
    {
        const QString path = dir + QLatin1Char('/') + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QJsonDocument(object).toJson());
        f.close();
        if (mode)
            f.setPermissions(mode);
        return path;
    }
    static QJsonObject ours(bool enabled, const QString& description = QStringLiteral("Spendlark AI Monitor"))
    {
        return {{QStringLiteral("providerBundleIdentifier"), NetworkExtensionManager::extensionBundleID},
                {QStringLiteral("serverAddress"), QStringLiteral("127.0.0.1")},
                {QStringLiteral("localizedDescription"), description},
                {QStringLiteral("enabled"), enabled}};
    }
    static QJsonObject read(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    QStringList appFiles() const { return QDir(appDir()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name); }

    // The extension runs: the instance is active and the store says so.
    void extensionUp()
    {
        unit->current = {true, true, QStringLiteral("active")};
        group.set(QStringLiteral("extensionRunning"), true);
    }

    std::optional<InfrastructureStatus::StepStatus> boardStep()
    {
        QCoreApplication::processEvents();
        return board.status(InfrastructureStatus::Step::networkExtension);
    }

    // The journal's event names, in order.
    QStringList events() const
    {
        QStringList out;
        QFile f(lifecycle.filePath());
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (const auto e = ProxyLifecycleEvent::decode(line))
                out << e->event + (e->reason ? QLatin1Char(' ') + *e->reason : QString());
        return out;
    }
};

inline void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
