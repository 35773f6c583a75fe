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

    bool operator==(const OpenAIUsageError&) const = default;
};
