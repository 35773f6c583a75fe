#pragma once

#include <QDateTime>
#include <QString>

// Small rules the credential pages share.
namespace CredentialText {

// The number of user-perceived characters (grapheme clusters): an emoji with its modifiers
// counts one.
int characterCount(const QString& text);

// The last `count` user-perceived characters (all of a shorter text).
QString lastCharacters(const QString& text, int count);

// A secret as shown on screen: fewer than 21 characters give nine bullets whatever the length;
// longer ones their first 12 characters, five bullets and their last 4.
QString maskSecret(const QString& secret);

// Which expiry row a stored Console key gets, decided once when the page is built.
enum class ExpiryRow { expired, expiresSoon, later };
ExpiryRow expiryRow(const QDateTime& expiry, const QDateTime& now);

// True when every character may stand in a cookie value (RFC 6265 cookie-octet): printable
// ASCII without white space, '"', ',', ';' or '\'. A key with anything else would change the
// Cookie header it is sent in.
bool isCookieValueSafe(const QString& value);

} // namespace CredentialText
