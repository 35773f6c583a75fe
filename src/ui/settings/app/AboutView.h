#pragma once

#include "GitHubService.h"
#include "Sheet.h"

#include <QAbstractButton>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ErrorAlertDisplay;
class HTTPTransport;
class PreferenceStore;
class QGridLayout;
class QVBoxLayout;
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

// One avatar: downloads its image each time it appears, over https only.
class ContributorAvatar : public QAbstractButton
{
    Q_OBJECT
public:
    ContributorAvatar(Contributor contributor, HTTPTransport& transport, QWidget* parent = nullptr);
    const Contributor& contributor() const { return m_contributor; }
    bool isLoadingImage() const { return m_loading; }
    bool hasImage() const { return !m_image.isNull(); }
    void loadAvatar();
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Contributor m_contributor;
    HTTPTransport& m_transport;
    QImage m_image;
    bool m_loading = true;
};

class AboutView : public QWidget
{
    Q_OBJECT
public:
    explicit AboutView(QWidget* parent = nullptr);
    AboutView(AboutModel::Services services, HTTPTransport& avatars, std::shared_ptr<ErrorAlertDisplay> alerts,
              QWidget* parent = nullptr);

    AboutModel* model() const { return m_model; }
    // The open feedback sheet, while there is one.
    Sheet* feedbackSheet() const { return m_feedback; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void drawContributors();
    void showFeedback();
    void closeFeedback();
    void confirmReset();

    AboutModel* m_model = nullptr;
    HTTPTransport& m_avatars;
    std::shared_ptr<ErrorAlertDisplay> m_alerts;
    QWidget* m_contributorsBox = nullptr;
    QPointer<Sheet> m_feedback;
};
