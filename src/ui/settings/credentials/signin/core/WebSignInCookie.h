#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// What a web sign-in hands back: the "sessionKey" cookie's value exactly as the browser holds
// it, and its expiry (none for a cookie that lives only as long as the browsing session).
struct ConsoleCookieResult {
    QString sessionKey;
    std::optional<QDateTime> expiryDate;

    bool operator==(const ConsoleCookieResult&) const = default;
};

// Domain matching of RFC 6265: the cookie's domain, less one leading dot, is the host itself or
// ends in "." followed by it. "evilclaude.ai" and "claude.ai.evil.com" do not match "claude.ai".
bool cookieDomainMatches(const QString& cookieDomain, const QString& host);
