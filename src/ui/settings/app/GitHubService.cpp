#include "GitHubService.h"

#include "HTTPTransport.h"
#include "JsonRead.h"

#include <QCoroCore>

void from_json(const nlohmann::json& j, Contributor& c)
{
    JsonRead::requireObject(j, "contributor");
    c.login = JsonRead::required<QString>(j, "login");
    c.id = JsonRead::required<qint64>(j, "id");
    c.avatarUrl = JsonRead::required<QString>(j, "avatar_url");
    c.htmlUrl = JsonRead::required<QString>(j, "html_url");
    c.contributions = JsonRead::required<qint64>(j, "contributions");
}

void to_json(nlohmann::json& j, const Contributor& c)
{
    j = nlohmann::json{{"login", c.login.toStdString()},
                       {"id", c.id},
                       {"avatar_url", c.avatarUrl.toStdString()},
                       {"html_url", c.htmlUrl.toStdString()},
                       {"contributions", c.contributions}};
}

GitHubError::GitHubError(Kind kind, int status, const std::string& text)
    : std::runtime_error(text)
    , m_kind(kind)
    , m_status(status)
{
}

GitHubError GitHubError::httpError(int statusCode)
{
    return GitHubError(Kind::httpError, statusCode, "HTTP error: " + std::to_string(statusCode));
}
GitHubError GitHubError::invalidURL() { return GitHubError(Kind::invalidURL, 0, "Invalid GitHub URL"); }
GitHubError GitHubError::invalidResponse() { return GitHubError(Kind::invalidResponse, 0, "Invalid response from GitHub"); }

GitHubService::Settings GitHubService::Settings::build()
{
    return {QStringLiteral(SL_GITHUB_API_BASE), QStringLiteral(SL_GITHUB_WEB_BASE), QStringLiteral(SL_GITHUB_OWNER),
            QStringLiteral(SL_GITHUB_REPO)};
}

GitHubService& GitHubService::shared()
{
    static GitHubService* service = new GitHubService(Settings::build(), HTTPTransport::shared());
    return *service;
}

GitHubService::GitHubService(Settings settings, HTTPTransport& transport)
    : m_settings(std::move(settings))
    , m_transport(transport)
{
}

QUrl GitHubService::repositoryPage() const
{
    return QUrl(m_settings.webBase + QLatin1Char('/') + m_settings.repoOwner + QLatin1Char('/') + m_settings.repoName);
}

QCoro::Task<QList<Contributor>> GitHubService::fetchContributors()
{
    const QString text = m_settings.apiBase + QStringLiteral("/repos/") + m_settings.repoOwner + QLatin1Char('/')
        + m_settings.repoName + QStringLiteral("/contributors");
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        throw GitHubError::invalidURL();
    HTTPRequest request;
    request.url = url;
    request.timeout = std::chrono::seconds(10);
    request.setHeader("Accept", "application/vnd.github.v3+json");
    const HTTPResponse response = co_await m_transport.send(request);
    if (response.statusCode != 200)
        throw GitHubError::httpError(response.statusCode);
    const nlohmann::json body = nlohmann::json::parse(response.body.toStdString());
    if (!body.is_array())
        throw nlohmann::json::type_error::create(302, "contributors: type must be array", nullptr);
    QList<Contributor> list;
    for (const auto& item : body)
        list.append(item.get<Contributor>());
    co_return list;
}
