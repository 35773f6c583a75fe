#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

struct OpenAIEndpoints;

// The per-attempt values of an authorization-code sign-in with PKCE (S256). None of them is
// stored or logged: they live for one attempt only.
namespace PKCE {

// 43 base64url characters from 32 random bytes, for the code verifier and for the state.
QString makeVerifier();
QString makeState();
// base64url(SHA-256(UTF-8 of the verifier text)).
QString challenge(const QString& verifier);

// `count` bytes from the system's secure source, or from QRandomGenerator::system() when that
// reports failure. The source can be replaced for tests (an empty function restores it).
QByteArray randomData(int count);
using SecureSource = std::function<bool(unsigned char* buffer, int count)>;
void setSecureSourceForTesting(SecureSource source);

} // namespace PKCE

namespace OpenAIAuthorizeURL {

// The browser address of the authorize page: the ten query items in their fixed order, each
// percent-encoded as a query component (a space as "%20"; ":" and "/" kept).
QUrl build(const OpenAIEndpoints& endpoints, const QString& redirectURI, const QString& challenge, const QString& state);

} // namespace OpenAIAuthorizeURL
