#pragma once

#include <QByteArray>
#include <QString>

// Ed25519 over a package's exact bytes, checked with OpenSSL.
namespace UpdateSignature {

// The public key built into the program (raw 32 bytes), or empty when the build has none.
QByteArray builtInPublicKey();

// True when `signature` (64 bytes) is the key's signature over the whole file. The file is
// mapped, not copied; a missing or unreadable file, a key or signature of the wrong size
// give false.
bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey);
bool verify(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);

} // namespace UpdateSignature
