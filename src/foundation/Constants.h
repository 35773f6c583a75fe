#pragma once

#include <QString>
#include <QStringList>

// File-system locations and fixed names that belong to no single service.
namespace Constants {

namespace ClaudePaths {
// $HOME when set, else the account's home folder. Evaluated on every call.
QString homeDirectory();
// $CLAUDE_CONFIG_DIR when set (taken as is: no tilde expansion, no existence check),
// else homeDirectory() + "/.claude".
QString claudeDirectory();
} // namespace ClaudePaths

// What the platform keeps per application identifier under a user's Library folder.
namespace ProxyLibraryArtifacts {
const QStringList& subpaths();
// One location per subpath, in order, appended to the given folder.
QStringList urls(const QString& relativeTo);
} // namespace ProxyLibraryArtifacts

// Leftovers of the product's earlier editions, for the legacy cleanup.
namespace LegacyArtifacts {
const QStringList& librarySubpaths();
const QStringList& preferenceDomains();
const QStringList& proxyEnvironmentKeys();
QStringList libraryURLs(const QString& relativeTo);
// <XDG data home>/Spendlark/certs/mitmproxy-ca-cert.pem
QString mitmproxyCACertPath();
} // namespace LegacyArtifacts

namespace OpenAI {
// "http://localhost:" + port + "/auth/callback"
QString redirectURI(quint16 port);
} // namespace OpenAI

} // namespace Constants
