#include "AboutModel.h"

#include "AppEvents.h"
#include "BuildInfo.h"
#include "ConfigFlag.h"
#include "GitHubService.h"
#include "HTTPTransport.h"
#include "LegacySettings.h"
#include "LoggingService.h"
#include "PreferenceStore.h"
#include "SharedDataStore.h"
#include "UpdateManager.h"
#include "WebAddress.h"

#include <QCoreApplication>
#include <QCoroCore>
#include <QDesktopServices>

AboutModel::Services AboutModel::Services::standard()
{
    Services s;
    s.github = &GitHubService::shared();
    s.store = &SharedDataStore::shared();
    s.flags = &PreferenceStore::shared();
    s.avatars = &HTTPTransport::shared();
    s.checkForUpdates = [] { UpdateManager::shared().checkForUpdates(); };
    s.resetPreferences = [] { MigrationService::shared().resetAppData(); };
    s.quit = [] { QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection); };
    s.showSetupWizard = [] { AppEvents::shared().post(AppEvents::showSetupWizard); };
    s.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    s.arch = BuildInfo::arch();
    s.gitSHA = BuildInfo::gitSHA();
    s.buildDate = BuildInfo::buildDate();
    s.version = BuildInfo::version();
    return s;
}

AboutModel::AboutModel(Services services, QObject* parent)
    : QObject(parent)
    , m_s(std::move(services))
{
}

QString AboutModel::buildDetails(const QString& arch, const QString& gitSHA, const QString& buildDate)
{
    const QString sha = gitSHA.size() > 6 ? gitSHA.left(7) : gitSHA;
    return QStringList{arch, sha, buildDate.left(10)}.join(QStringLiteral(" \u00B7 "));
}

QString AboutModel::buildDetails() const { return buildDetails(m_s.arch, m_s.gitSHA, m_s.buildDate); }

bool AboutModel::checksAllowed() const
{
    return m_s.flags ? ConfigFlag(ConfigFlag::allowCheckForUpdates).isEnabled(*m_s.flags)
                     : ConfigFlag(ConfigFlag::allowCheckForUpdates).isEnabled();
}

void AboutModel::checkForUpdates()
{
    if (checksAllowed() && m_s.checkForUpdates)
        m_s.checkForUpdates();
}

AboutModel::ContributorsForm AboutModel::contributorsForm() const
{
    if (!m_contributors.isEmpty())
        return ContributorsForm::list;
    if (m_loading)
        return ContributorsForm::loading;
    if (m_error)
        return ContributorsForm::failed;
    return ContributorsForm::hidden;
}

void AboutModel::appear()
{
    if (m_contributors.isEmpty() && !m_loading)
        fetchContributors();
}

namespace {

struct FetchOutcome {
    QList<Contributor> list;
    std::optional<QString> error;
};

// Turns every failure into its description, so nothing escapes the task.
QCoro::Task<FetchOutcome> fetchCaught(GitHubService* github)
{
    FetchOutcome out;
    try {
        out.list = co_await github->fetchContributors();
    } catch (const GitHubError& e) {
        out.error = e.errorDescription();
    } catch (const HTTPTransportError& e) {
        out.error = e.errorDescription();
    } catch (const std::exception& e) {
        out.error = QString::fromUtf8(e.what());
    }
    co_return out;
}

} // namespace

void AboutModel::fetchContributors()
{
    m_loading = true;
    m_error.reset();
    Q_EMIT contributorsChanged();
    QCoro::connect(fetchCaught(m_s.github), this, [this](const FetchOutcome& out) {
        if (out.error)
            m_error = out.error;
        else
            m_contributors = out.list;
        m_loading = false;
        Q_EMIT contributorsChanged();
    });
}

void AboutModel::openRepository()
{
    const QUrl url = m_s.github->repositoryPage();
    if (url.isValid() && m_s.openUrl)
        m_s.openUrl(url);
}

void AboutModel::openIssues()
{
    const QUrl url(m_s.github->repositoryPage().toString() + QStringLiteral("/issues"));
    if (url.isValid() && m_s.openUrl)
        m_s.openUrl(url);
}

void AboutModel::openProfile(const Contributor& contributor)
{
    const QUrl url(contributor.htmlUrl, QUrl::StrictMode);
    if (isSafeWebAddress(url) && m_s.openUrl)
        m_s.openUrl(url);
}

namespace {

QCoro::Task<QByteArray> downloadCaught(HTTPTransport* transport, QUrl url)
{
    try {
        HTTPRequest request;
        request.url = url;
        const HTTPResponse response = co_await transport->send(request);
        co_return response.body;
    } catch (const std::exception&) {
        co_return QByteArray();
    }
}

} // namespace

void AboutModel::loadAvatar(const Contributor& contributor, QObject* context, std::function<void(const QImage&)> done)
{
    const QUrl url(contributor.avatarUrl, QUrl::StrictMode);
    if (!isSafeWebAddress(url) || !m_s.avatars) {
        done(QImage());
        return;
    }
    QCoro::connect(downloadCaught(m_s.avatars, url), context, [done = std::move(done)](const QByteArray& bytes) {
        QImage image;
        if (bytes.isEmpty() || !image.loadFromData(bytes))
            image = QImage();
        done(image);
    });
}

void AboutModel::runSetupWizard()
{
    LoggingService::shared().log(QStringLiteral("AboutView: Setup Wizard button clicked - posting notification"));
    if (m_s.showSetupWizard)
        m_s.showSetupWizard();
}

void AboutModel::resetAppData()
{
    LoggingService::shared().log(QStringLiteral("AboutView: Resetting app data..."));
    if (m_s.resetPreferences)
        m_s.resetPreferences();
    LoggingService::shared().log(QStringLiteral("AboutView: App data reset complete, quitting app"));
    if (m_s.quit)
        m_s.quit();
}

void AboutModel::feedbackSubmitted() { m_s.store->saveHasSubmittedFeedback(true); }
void AboutModel::feedbackRemindLater() {}
void AboutModel::feedbackDontAskAgain() { m_s.store->saveNeverShowFeedbackPrompt(true); }
