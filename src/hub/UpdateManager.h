#pragma once

#include "Appcast.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class HTTPTransport;
class PreferenceStore;
class QNetworkAccessManager;
class Scheduler;
class UpdateInstaller;

// The answers and log lines of the update windows' delegate.
class UpdateUserDriver final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Updates found by a scheduled check are shown without taking the focus.
    bool supportsGentleReminders() const { return true; }
    bool shouldShowScheduledUpdate(bool immediateFocus) const;
    void willShowUpdate(bool handledByFramework, const QString& version);
    void didAttendToUpdate(const QString& version);
    void updateSessionWillFinish();
};

// Offers signed updates from the feed https://<update host>/appcast.xml: checks on the user's
// request and every 24 h while scheduled checks are on, shows what it found through the update
// window, and installs a package only after its Ed25519 signature over exactly the downloaded
// bytes checked out. Honours the managed flag AllowCheckForUpdates and the channels named in
// "app.updates.channel". Main thread.
class UpdateManager final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
    Q_PROPERTY(bool automaticallyChecksForUpdates READ automaticallyChecksForUpdates NOTIFY
                   automaticallyChecksForUpdatesChanged)
public:
    static inline const QSet<QString> allowedChannels{QStringLiteral("stable")};
    static constexpr const char* channelKey = "app.updates.channel";
    static constexpr const char* automaticChecksKey = "app.updates.automaticChecks";
    static constexpr const char* lastCheckKey = "app.updates.lastCheckDate";
    static constexpr std::chrono::hours checkInterval{24};
    // A check that is due at start waits this long, so it never slows the launch.
    static constexpr std::chrono::seconds firstCheckDelay{60};

    struct Collaborators {
        PreferenceStore* defaults = nullptr;    // null: PreferenceStore::shared()
        const Clock* clock = nullptr;           // null: Clock::system()
        Scheduler* scheduler = nullptr;         // null: Scheduler::system()
        HTTPTransport* transport = nullptr;     // the feed; null: HTTPTransport::shared()
        QNetworkAccessManager* network = nullptr; // packages; null: one of its own
        std::shared_ptr<UpdateInstaller> installer; // null: pkexec spendlark-update-admin
        std::optional<QUrl> feedURL;            // none: https://<update host>/appcast.xml
        std::optional<QByteArray> publicKey;    // none: the key built into the program
        std::optional<qint64> currentBuild;     // none: this build's number
        QString downloadFolder;                 // empty: <cache>/Spendlark/updates
        std::function<void(const QString&)> markPendingUpdate; // empty: the install history's marker
        std::function<void(const QString&)> setPendingQuitReason; // empty: the application's QuitReason
        std::function<void()> relaunch;         // empty: start the installed program, then quit
        std::function<Appcast::Feed(const QByteArray&)> parseFeed; // called off the main thread; empty: Appcast::parse
    };

    enum class Stage { idle, checking, available, downloading, verifying, installing, relaunching, upToDate, failed };
    struct Session {
        Stage stage = Stage::idle;
        bool userInitiated = false;
        bool gentle = false;         // shown by a scheduled check: no focus taken
        std::optional<AppcastItem> item;
        qint64 bytesReceived = 0;
        QString message;             // failed: what went wrong, for the user
    };

    static UpdateManager& shared();
    explicit UpdateManager(Collaborators collaborators, QObject* parent = nullptr);
    ~UpdateManager() override;

    bool canCheckForUpdates() const { return m_canCheckForUpdates; }
    bool automaticallyChecksForUpdates() const { return m_automaticallyChecksForUpdates; }
    void checkForUpdates();
    void setAutomaticallyChecksForUpdates(bool enabled);

    // When the last check ran (scheduled or asked for); none before the first.
    std::optional<QDateTime> lastUpdateCheckDate() const;
    // The organisation forces the automatic-check preference.
    bool isAutomaticCheckForced() const;
    // The managed flag AllowCheckForUpdates is on or absent.
    bool policyAllowsChecks() const;

    QString updateFeedURL() const;
    QSet<QString> allowedUpdateChannels() const;
    void willInstallUpdate(const QString& version);
    void willRelaunchForUpdate();

    UpdateUserDriver& userDriver() { return m_userDriver; }
    const Session& session() const { return m_session; }

    // The update window's buttons.
    void installUpdate();  // "Install and Relaunch"
    void remindLater();    // "Later"
    void dismiss();        // closes a finished session's message

Q_SIGNALS:
    void canCheckForUpdatesChanged();
    void automaticallyChecksForUpdatesChanged();
    void sessionChanged();

private:
    bool storedAutomaticChecks() const;
    void scheduleNextCheck();
    void startCheck(bool userInitiated);
    QCoro::Task<void> runCheck(bool userInitiated);
    QCoro::Task<void> runInstall(AppcastItem item);
    QCoro::Task<QByteArray> fetchFeed();
    // Downloads into the private folder; returns the file or throws std::runtime_error.
    QCoro::Task<QString> download(AppcastItem item);
    void setStage(Stage stage);
    void fail(const QString& logText, const QString& userText);
    void finishSession();
    QString packagePath() const;

    Collaborators m_c;
    PreferenceStore& m_defaults;
    const Clock& m_clock;
    Scheduler& m_scheduler;
    std::unique_ptr<QNetworkAccessManager> m_ownNetwork;
    QNetworkAccessManager* m_network;
    UpdateUserDriver m_userDriver;
    bool m_canCheckForUpdates = false;
    bool m_automaticallyChecksForUpdates = false;
    quint64 m_scheduleGeneration = 0;
    Session m_session;
};
