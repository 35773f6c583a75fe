#include "PKCE.h"

#include "Base64URL.h"
#include "OpenAIConstants.h"
#include "OpenAIEndpoints.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <openssl/rand.h>

#include <mutex>

namespace {

std::mutex sourceMutex;
PKCE::SecureSource testSource;

bool secureRandom(unsigned char* buffer, int count)
{
    {
        std::lock_guard lock(sourceMutex);
        if (testSource)
            return testSource(buffer, count);
    }
    return RAND_bytes(buffer, count) == 1;
}

// Query-component encoding: RFC 3986 unreserved characters and the sub-delimiters and ":", "/",
// "?", "@" that a query may hold stay as they are; everything else (the space, "&", "=", "+",
// "#", "%", non-ASCII) becomes %XX. "&", "=" and "+" are escaped so no value can split an item.
QByteArray encodeQueryComponent(const QString& text)
{
    static const QByteArray keep = "-._~!$'()*,;:@/?";
    QByteArray out;
    for (const char byte : text.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || keep.contains(char(c))) {
            out.append(char(c));
        } else {
            static const char hex[] = "0123456789ABCDEF";
            out.append('%').append(hex[c >> 4]).append(hex[c & 0xF]);
        }
    }
    return out;
}

} // namespace

QByteArray PKCE::randomData(int count)
{
    QByteArray bytes(count, '\0');
    if (!secureRandom(reinterpret_cast<unsigned char*>(bytes.data()), count)) {
        for (int i = 0; i < count; ++i)
            bytes[i] = char(QRandomGenerator::system()->bounded(256));
    }
    return bytes;
}

void PKCE::setSecureSourceForTesting(SecureSource source)
{
    std::lock_guard lock(sourceMutex);
    testSource = std::move(source);
}

QString PKCE::makeVerifier() { return Base64URL::encode(randomData(32)); }
QString PKCE::makeState() { return Base64URL::encode(randomData(32)); }

QString PKCE::challenge(const QString& verifier)
{
    return Base64URL::encode(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256));
}

QUrl OpenAIAuthorizeURL::build(const OpenAIEndpoints& endpoints, const QString& redirectURI, const QString& challenge,
                               const QString& state)
{
    const std::pair<const char*, QString> items[] = {
        {"response_type", QStringLiteral("code")},
        {"client_id", endpoints.clientId},
        {"redirect_uri", redirectURI},
        {"scope", QStringLiteral("openid profile email offline_access")},
        {"code_challenge", challenge},
        {"code_challenge_method", QStringLiteral("S256")},
        {"state", state},
        {"id_token_add_organizations", QStringLiteral("true")},
        {"codex_cli_simplified_flow", QStringLiteral("true")},
        {"originator", QString::fromLatin1(OpenAIConstants::originator)},
    };
    QByteArray query;
    for (const auto& [name, value] : items) {
        if (!query.isEmpty())
            query.append('&');
        query.append(name).append('=').append(encodeQueryComponent(value));
    }
    QUrl url = endpoints.authorizeURL();
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}
