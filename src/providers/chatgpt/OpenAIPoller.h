#pragma once

#include "OpenAIUsageError.h"
#include "Profile.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

// The pacing of ChatGPT usage reads: at least 60 s between attempts, back-off after failures,
// and a pause after a refusal or a lost sign-in that only new credentials lift.
struct OpenAIPoller {
    static constexpr double minimumInterval = 60;
    static constexpr double firstBackoff = 60;
    static constexpr double maximumBackoff = 300;
    static constexpr double driftBackoff = 300; // after a 429, or a reply that cannot be used

    std::optional<QDateTime> lastAttempt;
    double backoff = 0; // seconds
    bool isPaused = false;

    bool shouldPoll(const QDateTime& now) const;
    void recordAttempt(const QDateTime& now);
    void recordSuccess(const QDateTime& now);
    void record(const OpenAIUsageError& error, const QDateTime& now);
    void recordTransientFailure(const QDateTime& now); // 60, 120, 240, 300, 300, …
    void recordRateLimited(const QDateTime& now);
    void recordDrift(const QDateTime& now);
    void pause();
    void resume(); // due at once

    bool operator==(const OpenAIPoller&) const = default;
};

// Which profile and ChatGPT account a read was made for, so a result that arrives after the
// credentials changed can be told apart and dropped.
struct ChatGPTCredentialIdentity {
    QUuid profileId;
    std::optional<QString> accountId;

    // None without a profile, or for one without a ChatGPT token set.
    static std::optional<ChatGPTCredentialIdentity> of(const std::optional<Profile>& profile);

    bool operator==(const ChatGPTCredentialIdentity&) const = default;
};
