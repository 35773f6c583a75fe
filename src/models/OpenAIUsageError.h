#pragma once

#include <QString>

// Why the last ChatGPT usage fetch failed, as the usage poller publishes it beside the last
// usage record. The detail is a short diagnostic text.
struct OpenAIUsageError
{
    enum class Kind {
        forbidden,   // the endpoint refused the signed-in account (HTTP 403)
        unavailable, // HTTP 404 and the other client errors
        undecodable, // the reply did not decode
        transient,   // HTTP 500 and above, an HTML page instead of JSON, or a transport failure
        signedOut,   // the profile has no usable ChatGPT sign-in
        rateLimited, // HTTP 429
    };

    Kind kind = Kind::transient;
    QString detail; // empty for signedOut and rateLimited

    static OpenAIUsageError forbidden(QString detail) { return {Kind::forbidden, std::move(detail)}; }
    static OpenAIUsageError unavailable(QString detail) { return {Kind::unavailable, std::move(detail)}; }
    static OpenAIUsageError undecodable(QString detail) { return {Kind::undecodable, std::move(detail)}; }
    static OpenAIUsageError transient(QString detail) { return {Kind::transient, std::move(detail)}; }
    static OpenAIUsageError signedOut() { return {Kind::signedOut, {}}; }
    static OpenAIUsageError rateLimited() { return {Kind::rateLimited, {}}; }

    // A refusal or a lost sign-in: polling pauses until the credentials change.
    bool isTerminal() const { return kind == Kind::forbidden || kind == Kind::signedOut; }
    // The case and its payload, e.g. `transient(detail: "HTTP 503")` or `signedOut`.
    QString description() const
    {
        static const char* const names[] = {"forbidden", "unavailable", "undecodable", "transient", "signedOut", "rateLimited"};
        const QString name = QLatin1String(names[int(kind)]);
        if (kind == Kind::signedOut || kind == Kind::rateLimited)
            return name;
        QString escaped = detail;
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        return name + QStringLiteral("(detail: \"") + escaped + QStringLiteral("\")");
    }

    bool operator==(const OpenAIUsageError&) const = default;
};
