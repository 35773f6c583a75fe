#pragma once

#include <QString>

// Whether a failed attempt is tried again, and after how many seconds.
struct RetryDecision {
    enum class Kind { retry, doNotRetry };
    Kind kind = Kind::doNotRetry;
    double delay = 0;  // retry: seconds
    QString reason;    // doNotRetry

    static RetryDecision retry(double after) { return {Kind::retry, after, {}}; }
    static RetryDecision doNotRetry(const QString& reason) { return {Kind::doNotRetry, 0, reason}; }
    bool isRetry() const { return kind == Kind::retry; }
    bool operator==(const RetryDecision&) const = default;
};
