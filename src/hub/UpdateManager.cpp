#include "UpdateManager.h"

#include "AppPaths.h"
#include "BuildInfo.h"
#include "Clock.h"
#include "ConfigFlag.h"
#include "HTTPTransport.h"
#include "HubLog.h"
#include "InstallHistoryStore.h"
#include "MainThread.h"
#include "PreferenceReads.h"
#include "PreferenceStore.h"
#include "QuitReason.h"
#include "Scheduler.h"
#include "UpdateInstaller.h"
#include "UpdateSignature.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QtConcurrent>

#include <QCoroFuture>
#include <QCoroNetworkReply>

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds feedTimeout{30'000};
// A feed lists releases in a few kilobytes; a larger answer is not one.
constexpr qint64 maxFeedBytes = qint64(4) << 20;
constexpr int downloadTimeoutMs = 60'000;
// A feed may not make us fill the disk, whatever length it announces.
constexpr qint64 maxPackageBytes = qint64(2) << 30;

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

QNetworkRequest requestFor(const QUrl& url, int timeoutMs)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    // Redirects may move between https hosts (a download mirror), never down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return request;
}

bool isHttps(const QUrl& url) { return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty(); }

} // namespace

// UpdateUserDriver

bool UpdateUserDriver::shouldShowScheduledUpdate(bool immediateFocus) const
{
    Q_UNUSED(immediateFocus);
    return true;
}

void UpdateUserDriver::willShowUpdate(bool handledByFramework, const QString& version)
{
    if (handledByFramework)
        HubLog::logInfo(QStringLiteral("Showing update alert for version ") + version);
}

void UpdateUserDriver::didAttendToUpdate(const QString& version)
{
    HubLog::logInfo(QStringLiteral("User attended to update: ") + version);
}

void UpdateUserDriver::updateSessionWillFinish() { HubLog::logInfo(QStringLiteral("Update session finished")); }

// UpdateManager

UpdateManager& UpdateManager::shared()
{
    return MainThread::sharedUntilQuit<UpdateManager>([] { return new UpdateManager(Collaborators{}); });
}

UpdateManager::UpdateManager(Collaborators collaborators, QObject* parent)
    : QObject(parent),
      m_c(std::move(collaborators)),
      m_defaults(m_c.defaults ? *m_c.defaults : PreferenceStore::shared()),
      m_clock(m_c.clock ? *m_c.clock : Clock::system()),
      m_scheduler(m_c.scheduler ? *m_c.scheduler : Scheduler::system()),
      m_ownNetwork(m_c.network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      m_network(m_c.network ? m_c.network : m_ownNetwork.get())
{
    if (!m_c.installer)
        m_c.installer = std::make_shared<PkexecUpdateInstaller>(AppPaths::libexecDir() + QStringLiteral("/spendlark-update-admin"));
    if (!m_c.feedURL)
        m_c.feedURL = QUrl(QStringLiteral("https://") + QStringLiteral(SL_UPDATE_HOST) + QStringLiteral("/appcast.xml"));
    if (!m_c.publicKey)
        m_c.publicKey = UpdateSignature::builtInPublicKey();
    if (!m_c.currentBuild) {
        bool ok = false;
        const qint64 build = BuildInfo::buildNumber().toLongLong(&ok);
        m_c.currentBuild = ok ? build : 0;
    }
    if (m_c.downloadFolder.isEmpty())
        m_c.downloadFolder = AppPaths::cacheDir() + QStringLiteral("/updates");
    if (!m_c.markPendingUpdate)
        m_c.markPendingUpdate = [](const QString& version) { InstallHistoryStore::shared().markPendingSparkleUpdate(version); };
    if (!m_c.setPendingQuitReason)
        m_c.setPendingQuitReason = [](const QString& reason) { QuitReason::setPending(reason); };
    if (!m_c.relaunch)
        m_c.relaunch = [] {
            // The installer replaced the program on disk; start the new one and leave.
            QProcess::startDetached(AppPaths::installPrefix() + QStringLiteral("/bin/spendlark"), {});
            QCoreApplication::quit();
        };

    // Nothing can be installed without a key to check packages against, nor fetched safely
    // from a feed that is not https.
    const bool configured = isHttps(*m_c.feedURL) && m_c.publicKey->size() == 32;
    if (!configured)
        HubLog::logWarning(QStringLiteral("Updates unavailable: this build has no https update feed or no update signing key"));

    if (!policyAllowsChecks() && storedAutomaticChecks())
        m_defaults.set(QLatin1String(automaticChecksKey), false);
    m_automaticallyChecksForUpdates = storedAutomaticChecks();
    m_canCheckForUpdates = configured;
    HubLog::logInfo(QStringLiteral("Update manager initialized with gentle reminders"));
    scheduleNextCheck();
}

UpdateManager::~UpdateManager() = default;

bool UpdateManager::policyAllowsChecks() const { return ConfigFlag(ConfigFlag::allowCheckForUpdates).isEnabled(m_defaults); }

std::optional<QDateTime> UpdateManager::lastUpdateCheckDate() const { return m_defaults.date(QLatin1String(lastCheckKey)); }

bool UpdateManager::isAutomaticCheckForced() const { return m_defaults.isForced(QLatin1String(automaticChecksKey)); }

bool UpdateManager::storedAutomaticChecks() const
{
    // On until the user or a forbidding policy turns it off.
    return PreferenceReads::flag(m_defaults, QLatin1String(automaticChecksKey), true);
}

QString UpdateManager::updateFeedURL() const { return m_c.feedURL->toString(); }

QSet<QString> UpdateManager::allowedUpdateChannels() const
{
    QSet<QString> channels = allowedChannels;
    const QString value = PreferenceReads::text(m_defaults, QLatin1String(channelKey)).value_or(QString());
    static const QRegularExpression separators(QStringLiteral("[, ]"));
    for (const QString& piece : value.split(separators, Qt::SkipEmptyParts)) {
        const QString name = piece.trimmed();
        if (!name.isEmpty() && name != QLatin1String("stable"))
            channels.insert(name);
    }
    return channels;
}

void UpdateManager::checkForUpdates()
{
    if (!policyAllowsChecks()) {
        HubLog::logInfo(QStringLiteral("Manual update check suppressed by policy"));
        return;
    }
    startCheck(true);
    HubLog::logInfo(QStringLiteral("Manual update check triggered"));
}

void UpdateManager::setAutomaticallyChecksForUpdates(bool enabled)
{
    const bool effective = enabled && policyAllowsChecks();
    m_defaults.set(QLatin1String(automaticChecksKey), effective);
    if (m_automaticallyChecksForUpdates != effective) {
        m_automaticallyChecksForUpdates = effective;
        Q_EMIT automaticallyChecksForUpdatesChanged();
    }
    HubLog::logInfo(QStringLiteral("Scheduled update checks: ") + boolText(effective));
    scheduleNextCheck();
}

void UpdateManager::willInstallUpdate(const QString& version)
{
    HubLog::logInfo(QStringLiteral("Will install update version ") + version);
    m_c.markPendingUpdate(version);
}

void UpdateManager::willRelaunchForUpdate()
{
    m_c.setPendingQuitReason(QuitReason::update);
    HubLog::logInfo(QStringLiteral("Updater will relaunch application (app-quit reason=update)"));
}

void UpdateManager::scheduleNextCheck()
{
    const quint64 generation = ++m_scheduleGeneration;
    if (!m_automaticallyChecksForUpdates || !m_canCheckForUpdates)
        return;
    const auto last = m_defaults.date(QLatin1String(lastCheckKey));
    const QDateTime now = m_clock.now();
    std::chrono::milliseconds wait = firstCheckDelay;
    if (last && *last <= now) {
        const qint64 untilDue = now.msecsTo(last->addMSecs(std::chrono::milliseconds(checkInterval).count()));
        wait = std::max<std::chrono::milliseconds>(std::chrono::milliseconds(untilDue), firstCheckDelay);
    }
    m_scheduler.schedule(wait, this, [this, generation] {
        if (generation != m_scheduleGeneration)
            return;
        m_defaults.set(QLatin1String(lastCheckKey), m_clock.now());
        if (policyAllowsChecks() && m_session.stage == Stage::idle)
            startCheck(false);
        scheduleNextCheck();
    });
}

void UpdateManager::startCheck(bool userInitiated)
{
    if (m_session.stage == Stage::available && userInitiated) {
        // The window already offers it; show it again.
        m_session.userInitiated = true;
        m_session.gentle = false;
        Q_EMIT sessionChanged();
        return;
    }
    if (m_session.stage != Stage::idle && m_session.stage != Stage::upToDate && m_session.stage != Stage::failed)
        return; // one session at a time
    if (!m_canCheckForUpdates) {
        m_session = Session{};
        if (userInitiated) {
            m_session.userInitiated = true;
            fail(QStringLiteral("Update check unavailable: no https feed or no signing key in this build"),
                 //% "This build of Spendlark cannot install updates."
                 qtTrId("update.error.unavailable"));
        }
        return;
    }
    m_session = Session{};
    m_session.userInitiated = userInitiated;
    setStage(Stage::checking);
    QCoro::connect(runCheck(userInitiated), this, [] {});
}

QCoro::Task<QByteArray> UpdateManager::fetchFeed()
{
    HTTPRequest request;
    request.url = *m_c.feedURL;
    request.timeout = feedTimeout;
    request.maxBodyBytes = maxFeedBytes;
    HTTPTransport& transport = m_c.transport ? *m_c.transport : HTTPTransport::shared();
    const HTTPResponse response = co_await transport.send(request);
    if (response.statusCode != 200)
        throw std::runtime_error("the update server answered HTTP " + std::to_string(response.statusCode));
    co_return response.body;
}

QCoro::Task<void> UpdateManager::runCheck(bool userInitiated)
{
    QPointer<UpdateManager> self(this);
    QByteArray xml;
    QString failure;
    try {
        xml = co_await fetchFeed();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    if (!failure.isEmpty()) {
        //% "Spendlark could not reach its update server."
        fail(QStringLiteral("Update check failed: ") + failure, qtTrId("update.error.feed"));
        co_return;
    }

    // Off the main thread: a feed of several MiB takes a while to read, and the tray must not
    // wait for it.
    struct Parsed {
        Appcast::Feed feed;
        QString error;
    };
    const std::function<Appcast::Feed(const QByteArray&)> parseFeed = m_c.parseFeed ? m_c.parseFeed : Appcast::parse;
    // The future is a named local: GCC 12 mishandles a lambda temporary inside co_await.
    QFuture<Parsed> parsing = QtConcurrent::run([xml = std::move(xml), parseFeed] {
        Parsed parsed;
        try {
            parsed.feed = parseFeed(xml);
        } catch (const AppcastError& e) {
            parsed.error = QString::fromUtf8(e.what());
        }
        return parsed;
    });
    const Parsed parsed = co_await parsing;
    if (!self)
        co_return;
    if (!parsed.error.isEmpty()) {
        //% "The update information could not be read."
        fail(QStringLiteral("Update check failed: ") + parsed.error, qtTrId("update.error.feed_format"));
        co_return;
    }
    const Appcast::Feed& feed = parsed.feed;
    for (const QString& line : feed.skipped)
        HubLog::logWarning(QStringLiteral("Update feed: skipped ") + line);

    const QSet<QString> channels = allowedUpdateChannels();
    for (const AppcastItem& item : feed.items)
        if (item.buildNumber > *m_c.currentBuild && channels.contains(item.channel))
            if (const auto reason = Appcast::unusableReason(item))
                HubLog::logWarning(QStringLiteral("Update ") + item.displayVersion() + QStringLiteral(" not offered: ") + *reason);

    const auto candidate = Appcast::bestCandidate(feed.items, *m_c.currentBuild, channels);
    if (!candidate) {
        HubLog::logInfo(QStringLiteral("No update available"));
        if (userInitiated) {
            setStage(Stage::upToDate);
            m_userDriver.updateSessionWillFinish();
        } else {
            m_session = Session{};
            m_userDriver.updateSessionWillFinish();
            Q_EMIT sessionChanged();
        }
        co_return;
    }
    if (!userInitiated && !m_userDriver.shouldShowScheduledUpdate(false)) {
        finishSession();
        co_return;
    }
    m_session.item = candidate;
    m_session.gentle = !userInitiated && m_userDriver.supportsGentleReminders();
    m_userDriver.willShowUpdate(true, candidate->displayVersion());
    setStage(Stage::available);
}

void UpdateManager::installUpdate()
{
    if (m_session.stage != Stage::available || !m_session.item)
        return;
    m_userDriver.didAttendToUpdate(m_session.item->displayVersion());
    QCoro::connect(runInstall(*m_session.item), this, [] {});
}

void UpdateManager::remindLater()
{
    if (m_session.stage != Stage::available || !m_session.item)
        return;
    m_userDriver.didAttendToUpdate(m_session.item->displayVersion());
    finishSession();
}

void UpdateManager::dismiss()
{
    if (m_session.stage == Stage::upToDate || m_session.stage == Stage::failed) {
        m_session = Session{};
        Q_EMIT sessionChanged();
    }
}

QString UpdateManager::packagePath() const { return m_c.downloadFolder + QStringLiteral("/Spendlark-update.deb"); }

QCoro::Task<QString> UpdateManager::download(AppcastItem item)
{
    if (!isHttps(item.packageURL))
        throw std::runtime_error("the package address is not https");
    if (item.length <= 0 || item.length > maxPackageBytes)
        throw std::runtime_error("the announced package length is out of range");
    if (!AppPaths::ensurePrivateDir(m_c.downloadFolder))
        throw std::runtime_error("cannot create the download folder");
    const QString path = packagePath();
    QFile::remove(path);
    // Created fresh and owner-only; never follows a link someone left at the name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot create the download file");
    // Shared with the progress handler, which may run after this frame is gone.
    struct Progress {
        QFile file;
        qint64 received = 0;
        bool tooLong = false;
        bool writeFailed = false;
    };
    auto progress = std::make_shared<Progress>();
    if (!progress->file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw std::runtime_error("cannot write the download file");
    }
    const qint64 limit = item.length;
    auto drain = [progress, limit](QNetworkReply* r) {
        if (progress->tooLong || progress->writeFailed)
            return;
        const QByteArray chunk = r->readAll();
        progress->received += chunk.size();
        if (progress->received > limit)
            progress->tooLong = true;
        else if (progress->file.write(chunk) != chunk.size())
            progress->writeFailed = true;
        if (progress->tooLong || progress->writeFailed)
            // Queued: an abort finishes the reply at once, which would resume the waiting
            // coroutine from inside this handler.
            QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
    };

    QPointer<UpdateManager> self(this);
    ReplyPtr reply(m_network->get(requestFor(item.packageURL, downloadTimeoutMs)));
    QNetworkReply* r = reply.get();
    QObject::connect(r, &QNetworkReply::readyRead, r, [r, drain, progress, self] {
        drain(r);
        if (self) {
            self->m_session.bytesReceived = progress->received;
            Q_EMIT self->sessionChanged();
        }
    });
    co_await r;
    QObject::disconnect(r, &QNetworkReply::readyRead, nullptr, nullptr);
    if (r->error() == QNetworkReply::NoError)
        drain(r);
    progress->file.close();
    const qint64 received = progress->received;
    const bool tooLong = progress->tooLong, writeFailed = progress->writeFailed;

    if (tooLong)
        throw std::runtime_error("the package is larger than the feed announced");
    if (writeFailed)
        throw std::runtime_error("the download could not be written");
    if (reply->error() != QNetworkReply::NoError)
        throw std::runtime_error(reply->errorString().toStdString());
    if (!isHttps(reply->url()))
        throw std::runtime_error("the package was not served over https");
    if (received != item.length)
        throw std::runtime_error(QStringLiteral("the package has %1 bytes, the feed announced %2")
                                     .arg(received)
                                     .arg(item.length)
                                     .toStdString());
    co_return path;
}

QCoro::Task<void> UpdateManager::runInstall(AppcastItem item)
{
    QPointer<UpdateManager> self(this);
    const QString version = item.shortVersionString.isEmpty() ? QString::number(item.buildNumber) : item.shortVersionString;
    setStage(Stage::downloading);

    QString path;
    QString failure;
    try {
        path = co_await download(item);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    if (!failure.isEmpty()) {
        QFile::remove(packagePath());
        //% "The update could not be downloaded."
        fail(QStringLiteral("Update download failed: ") + failure, qtTrId("update.error.download"));
        co_return;
    }

    setStage(Stage::verifying);
    const QByteArray signature = item.edSignature;
    const QByteArray key = *m_c.publicKey;
    // The future is a named local: GCC 12 mishandles a lambda temporary inside co_await.
    QFuture<bool> verifying = QtConcurrent::run([path, signature, key] {
        return UpdateSignature::verifyFile(path, signature, key);
    });
    const bool valid = co_await verifying;
    if (!self)
        co_return;
    if (!valid) {
        QFile::remove(path);
        //% "The update is not signed by Spendlark and was not installed."
        fail(QStringLiteral("Update signature check failed for ") + item.displayVersion() + QStringLiteral("; package deleted"),
             qtTrId("update.error.signature"));
        co_return;
    }

    willInstallUpdate(version);
    setStage(Stage::installing);
    const std::shared_ptr<UpdateInstaller> installer = m_c.installer;
    const std::optional<QString> installError = co_await installer->install(path, signature);
    QFile::remove(path);
    if (!self)
        co_return;
    if (installError) {
        //% "The update could not be installed."
        fail(QStringLiteral("Update installation failed: ") + *installError, qtTrId("update.error.install"));
        co_return;
    }
    setStage(Stage::relaunching);
    m_userDriver.updateSessionWillFinish();
    willRelaunchForUpdate();
    m_c.relaunch();
}

void UpdateManager::setStage(Stage stage)
{
    m_session.stage = stage;
    Q_EMIT sessionChanged();
}

void UpdateManager::fail(const QString& logText, const QString& userText)
{
    HubLog::logError(logText);
    m_session.message = userText;
    // Scheduled checks fail quietly; the next one tries again.
    if (!m_session.userInitiated && m_session.stage == Stage::checking) {
        m_session = Session{};
        m_userDriver.updateSessionWillFinish();
        Q_EMIT sessionChanged();
        return;
    }
    m_userDriver.updateSessionWillFinish();
    setStage(Stage::failed);
}

void UpdateManager::finishSession()
{
    m_userDriver.updateSessionWillFinish();
    m_session = Session{};
    Q_EMIT sessionChanged();
}
