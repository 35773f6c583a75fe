#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <string>

// Every way a ChatGPT sign-in or token request can fail.
class OpenAIAuthError : public std::exception
{
public:
    enum class Kind {
        declined,            // the browser callback carried an OAuth error (code, description)
        noEligibleWorkspace, // the exchange was refused for the account's workspace (detail)
        exchangeFailed,      // the exchange was refused otherwise, or a 2xx reply did not decode (status, detail)
        refreshRejected,     // the token endpoint refused the refresh token (detail)
        transient,           // no HTTP answer, or a status outside 200-499 (detail)
        portsUnavailable,    // the loopback listener could bind neither port
        timedOut,            // no browser callback in time
        stateMismatch,       // the callback's state was not the one sent
        cancelled,           // the waiting sign-in was cancelled
    };

    static OpenAIAuthError declined(QString code, std::optional<QString> description);
    static OpenAIAuthError noEligibleWorkspace(std::optional<QString> detail);
    static OpenAIAuthError exchangeFailed(int status, QString detail);
    static OpenAIAuthError refreshRejected(QString detail);
    static OpenAIAuthError transient(QString detail);
    static OpenAIAuthError portsUnavailable() { return OpenAIAuthError(Kind::portsUnavailable); }
    static OpenAIAuthError timedOut() { return OpenAIAuthError(Kind::timedOut); }
    static OpenAIAuthError stateMismatch() { return OpenAIAuthError(Kind::stateMismatch); }
    static OpenAIAuthError cancelled() { return OpenAIAuthError(Kind::cancelled); }

    Kind kind() const { return m_kind; }
    const QString& code() const { return m_code; }                       // declined
    const std::optional<QString>& description() const { return m_text; } // declined: the provider's text
    const std::optional<QString>& detail() const { return m_text; }      // the other cases that carry one
    int status() const { return m_status; }                               // exchangeFailed

    // The case and its payload, e.g. `transient(detail: "HTTP 503: …")`.
    QString debugDescription() const;
    const char* what() const noexcept override { return m_what.c_str(); }

    bool operator==(const OpenAIAuthError& other) const
    {
        return m_kind == other.m_kind && m_code == other.m_code && m_text == other.m_text && m_status == other.m_status;
    }

private:
    explicit OpenAIAuthError(Kind kind, QString code = {}, std::optional<QString> text = std::nullopt, int status = 0);

    Kind m_kind;
    QString m_code;
    std::optional<QString> m_text;
    int m_status;
    std::string m_what;
};

// The token manager's own failures.
class OpenAITokenManagerError : public std::exception
{
public:
    enum class Kind { signedOut, persistenceFailed };
    explicit OpenAITokenManagerError(Kind kind) : m_kind(kind) {}
    static OpenAITokenManagerError signedOut() { return OpenAITokenManagerError(Kind::signedOut); }
    static OpenAITokenManagerError persistenceFailed() { return OpenAITokenManagerError(Kind::persistenceFailed); }

    Kind kind() const { return m_kind; }
    const char* what() const noexcept override { return m_kind == Kind::signedOut ? "signedOut" : "persistenceFailed"; }
    bool operator==(const OpenAITokenManagerError& other) const { return m_kind == other.m_kind; }

private:
    Kind m_kind;
};
