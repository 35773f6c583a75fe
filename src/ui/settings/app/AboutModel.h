#pragma once

#include "Contributor.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class GitHubService;
class HTTPTransport;
class PreferenceStore;
class SharedDataStore;

// The About page's decisions: the build line, the contributor list's four forms, the links,
// the feedback answers and the reset. Everything it changes belongs to the services it is
// given.
class AboutModel : public QObject
{
    Q_OBJECT
public:
    struct Services {
        GitHubService* github = nullptr;
        SharedDataStore* store = nullptr;
        const PreferenceStore* flags = nullptr;      // for AllowCheckForUpdates
        HTTPTransport* avatars = nullptr;            // where contributor pictures come from
        std::function<void()> checkForUpdates;
        std::function<void()> resetPreferences;       // MigrationService::resetAppData
        std::function<void()> quit;
        std::function<void()> showSetupWizard;        // posts showSetupWizard
        std::function<void(const QUrl&)> openUrl;     // the default browser
        QString arch;
        QString gitSHA;
        QString buildDate;
        QString version;
        static Services standard();
    };
    enum class ContributorsForm { list, loading, failed, hidden };

    explicit AboutModel(Services services, QObject* parent = nullptr);

    static QString buildDetails(const QString& arch, const QString& gitSHA, const QString& buildDate);
    QString buildDetails() const;
    QString version() const { return m_s.version; }
    bool checksAllowed() const;
    void checkForUpdates();

    const QList<Contributor>& contributors() const { return m_contributors; }
    bool isLoadingContributors() const { return m_loading; }
    const std::optional<QString>& contributorsError() const { return m_error; }
    ContributorsForm contributorsForm() const;
    // On each appearance: fetch when the list is empty and none is under way.
    void appear();
    void fetchContributors();

    void openRepository();
    void openIssues();
    // A contributor's profile, only over https (plain http only to this machine).
    void openProfile(const Contributor& contributor);
    // Downloads a contributor's picture, only over https (plain http only to this machine).
    // `done` gets a null image for an unsafe address or a failed download, and is dropped
    // when `context` is gone first.
    void loadAvatar(const Contributor& contributor, QObject* context, std::function<void(const QImage&)> done);
    void runSetupWizard();
    void resetAppData();

    void feedbackSubmitted();
    void feedbackRemindLater();
    void feedbackDontAskAgain();

Q_SIGNALS:
    void contributorsChanged();

private:
    Services m_s;
    QList<Contributor> m_contributors;
    bool m_loading = false;
    std::optional<QString> m_error;
};
