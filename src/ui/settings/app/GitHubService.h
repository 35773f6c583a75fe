#pragma once

#include "Contributor.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <stdexcept>

class HTTPTransport;

class GitHubError : public std::runtime_error
{
public:
    enum class Kind { httpError, invalidURL, invalidResponse };
    static GitHubError httpError(int statusCode);
    static GitHubError invalidURL();
    static GitHubError invalidResponse();

    Kind kind() const { return m_kind; }
    int statusCode() const { return m_status; }
    QString errorDescription() const { return QString::fromUtf8(what()); }

private:
    GitHubError(Kind kind, int status, const std::string& text);
    Kind m_kind;
    int m_status;
};

// Reads the contributor list of the repository: one unauthenticated GET per call, one page
// only, nothing kept between calls. Main thread.
class GitHubService
{
public:
    struct Settings {
        QString apiBase;   // e.g. "https://api.github.com"
        QString webBase;   // e.g. "https://github.com"
        QString repoOwner;
        QString repoName;
        static Settings build();
    };

    static GitHubService& shared();
    GitHubService(Settings settings, HTTPTransport& transport);
    virtual ~GitHubService() = default;

    const Settings& settings() const { return m_settings; }
    // The repository's web page.
    QUrl repositoryPage() const;

    // The list in the order sent. Throws GitHubError, HTTPTransportError, or the JSON
    // library's error for a body that is not an array of complete contributors.
    virtual QCoro::Task<QList<Contributor>> fetchContributors();

private:
    Settings m_settings;
    HTTPTransport& m_transport;
};
