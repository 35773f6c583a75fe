#include "Constants.h"

#include "AppPaths.h"

#include <QDir>

namespace {

QStringList appendedTo(const QString& folder, const QStringList& subpaths)
{
    QStringList out;
    out.reserve(subpaths.size());
    const QString base = folder.endsWith(u'/') && folder.size() > 1 ? folder.chopped(1) : folder;
    for (const QString& sub : subpaths)
        out << (base == QLatin1String("/") ? base + sub : base + u'/' + sub);
    return out;
}

} // namespace

QString Constants::ClaudePaths::homeDirectory()
{
    if (qEnvironmentVariableIsSet("HOME"))
        return qEnvironmentVariable("HOME");
    return QDir::homePath();
}

QString Constants::ClaudePaths::claudeDirectory()
{
    if (qEnvironmentVariableIsSet("CLAUDE_CONFIG_DIR"))
        return qEnvironmentVariable("CLAUDE_CONFIG_DIR");
    return appendedTo(homeDirectory(), {QStringLiteral(".claude")}).constFirst();
}

const QStringList& Constants::ProxyLibraryArtifacts::subpaths()
{
    static const QStringList list {
        QStringLiteral("Caches/com.spendlark.Proxy"),
        QStringLiteral("HTTPStorages/com.spendlark.Proxy"),
        QStringLiteral("HTTPStorages/com.spendlark.Proxy.binarycookies"),
        QStringLiteral("WebKit/com.spendlark.Proxy"),
        QStringLiteral("Group Containers/group.com.spendlark.Proxy"),
        QStringLiteral("Saved Application State/com.spendlark.Proxy.savedState"),
        QStringLiteral("Preferences/group.com.spendlark.Proxy.plist"),
        QStringLiteral("Preferences/com.spendlark.Proxy.plist"),
    };
    return list;
}

QStringList Constants::ProxyLibraryArtifacts::urls(const QString& relativeTo) { return appendedTo(relativeTo, subpaths()); }

const QStringList& Constants::LegacyArtifacts::librarySubpaths()
{
    static const QStringList list {
        QStringLiteral("Caches/com.spendlark.Spendlark"),
        QStringLiteral("HTTPStorages/com.spendlark.Spendlark"),
        QStringLiteral("HTTPStorages/com.spendlark.Spendlark.binarycookies"),
        QStringLiteral("WebKit/com.spendlark.Spendlark"),
        QStringLiteral("Group Containers/group.com.spendlark.Spendlark"),
        QStringLiteral("Saved Application State/com.spendlark.Spendlark.savedState"),
        QStringLiteral("Group Containers/group.com.burnwatch.shared"),
    };
    return list;
}

const QStringList& Constants::LegacyArtifacts::preferenceDomains()
{
    static const QStringList list {
        QStringLiteral("com.spendlark.Spendlark"),
        QStringLiteral("group.com.spendlark.Spendlark"),
        QStringLiteral("group.com.burnwatch.shared"),
    };
    return list;
}

const QStringList& Constants::LegacyArtifacts::proxyEnvironmentKeys()
{
    static const QStringList list {QStringLiteral("HTTP_PROXY"), QStringLiteral("HTTPS_PROXY")};
    return list;
}

QStringList Constants::LegacyArtifacts::libraryURLs(const QString& relativeTo)
{
    return appendedTo(relativeTo, librarySubpaths());
}

QString Constants::LegacyArtifacts::mitmproxyCACertPath()
{
    return AppPaths::dataHome() + QStringLiteral("/Spendlark/certs/mitmproxy-ca-cert.pem");
}

QString Constants::OpenAI::redirectURI(quint16 port)
{
    return QStringLiteral("http://localhost:") + QString::number(port) + QStringLiteral("/auth/callback");
}
