#include "OpenAIPoller.h"

#include <algorithm>

bool OpenAIPoller::shouldPoll(const QDateTime& now) const
{
    if (isPaused)
        return false;
    if (!lastAttempt)
        return true;
    const double elapsed = double(lastAttempt->msecsTo(now)) / 1000.0;
    return elapsed >= std::max(backoff, minimumInterval);
}

void OpenAIPoller::recordAttempt(const QDateTime& now) { lastAttempt = now; }

void OpenAIPoller::recordSuccess(const QDateTime& now)
{
    lastAttempt = now;
    backoff = 0;
}

void OpenAIPoller::recordTransientFailure(const QDateTime& now)
{
    lastAttempt = now;
    backoff = backoff == 0 ? firstBackoff : std::min(backoff * 2, maximumBackoff);
}

void OpenAIPoller::recordRateLimited(const QDateTime& now)
{
    lastAttempt = now;
    backoff = driftBackoff;
}

void OpenAIPoller::recordDrift(const QDateTime& now)
{
    lastAttempt = now;
    backoff = driftBackoff;
}

void OpenAIPoller::pause() { isPaused = true; }

void OpenAIPoller::resume()
{
    isPaused = false;
    backoff = 0;
    lastAttempt.reset();
}

void OpenAIPoller::record(const OpenAIUsageError& error, const QDateTime& now)
{
    using K = OpenAIUsageError::Kind;
    switch (error.kind) {
    case K::forbidden:
    case K::signedOut:
        pause();
        return;
    case K::transient:
        recordTransientFailure(now);
        return;
    case K::rateLimited:
        recordRateLimited(now);
        return;
    case K::unavailable:
    case K::undecodable:
        recordDrift(now);
        return;
    }
}

std::optional<ChatGPTCredentialIdentity> ChatGPTCredentialIdentity::of(const std::optional<Profile>& profile)
{
    if (!profile || !profile->hasChatGPT())
        return std::nullopt;
    return ChatGPTCredentialIdentity{profile->id, profile->chatGPTAccountId};
}
