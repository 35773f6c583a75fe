#include "ProxyConfiguration.h"

#include "AppPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kMaxFileSize = 64 * 1024;

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The ".json" names of a folder, sorted by their bytes; none when the folder does not exist.
std::vector<std::string> jsonNames(const QString& dir)
{
    std::vector<std::string> names;
    DIR* d = ::opendir(QFile::encodeName(dir).constData());
    if (!d) {
        if (errno == ENOENT || errno == ENOTDIR)
            return names;
        throw ProxyConfigurationError(QStringLiteral("Cannot read the proxy configurations in %1: %2").arg(dir, errnoText(errno)).toStdString());
    }
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0 && name[0] != '.')
            names.push_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

// Only root can change the file (and, unless we are root, we cannot write it ourselves).
bool onlyRootCanChange(const struct stat& st, const QString& path)
{
    if (st.st_uid != 0 || (st.st_mode & (S_IWGRP | S_IWOTH)))
        return false;
    if (::getuid() == 0)
        return true;
    return ::access(QFile::encodeName(path).constData(), W_OK) != 0;
}

void writeFile(const QString& path, const ProxyConfiguration& c)
{
    QJsonObject o;
    if (c.providerBundleIdentifier)
        o.insert(QStringLiteral("providerBundleIdentifier"), *c.providerBundleIdentifier);
    if (c.serverAddress)
        o.insert(QStringLiteral("serverAddress"), *c.serverAddress);
    if (c.localizedDescription)
        o.insert(QStringLiteral("localizedDescription"), *c.localizedDescription);
    o.insert(QStringLiteral("enabled"), c.isEnabled);
    // Owner-only, whatever the umask: the file names the user's capture settings.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(QJsonDocument(o).toJson()) < 0 || !file.commit())
        throw ProxyConfigurationError(QStringLiteral("Cannot save the proxy configuration %1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace

ProxyConfigurationFiles::ProxyConfigurationFiles(QString managedDir, QString appDir)
    : m_managedDir(std::move(managedDir))
    , m_appDir(std::move(appDir))
{
}

ProxyConfiguration ProxyConfigurationFiles::read(const QString& path, bool managed, QString* failure)
{
    ProxyConfiguration c;
    c.filePath = path;
    c.managed = managed;
    const auto fail = [&](const QString& why) {
        if (failure)
            *failure = why;
        return c;
    };

    // Non-blocking, so a FIFO planted in the folder cannot hang the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return fail(errnoText(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileSize) {
        ::close(fd);
        return fail(QStringLiteral("not a regular file of at most 64 KiB"));
    }
    if (managed)
        c.payloadInfoIsPresent = onlyRootCanChange(st, path) ? std::optional<bool>(true) : std::nullopt;
    else
        c.payloadInfoIsPresent = false;

    QFile file;
    QByteArray bytes;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        bytes = file.read(kMaxFileSize + 1);
    else
        ::close(fd);
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return fail(QStringLiteral("not a JSON object"));

    const QJsonObject o = doc.object();
    const auto text = [&o](const char* key) -> std::optional<QString> {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    c.providerBundleIdentifier = text("providerBundleIdentifier");
    c.serverAddress = text("serverAddress");
    c.localizedDescription = text("localizedDescription");
    c.isEnabled = o.value(QStringLiteral("enabled")).toBool(false);
    return c;
}

QList<ProxyConfigurationRef> ProxyConfigurationFiles::loadAll()
{
    QList<ProxyConfigurationRef> out;
    for (const bool managed : {true, false}) {
        const QString& dir = managed ? m_managedDir : m_appDir;
        if (dir.isEmpty())
            continue;
        for (const std::string& name : jsonNames(dir))
            out << std::make_shared<ProxyConfiguration>(read(dir + QLatin1Char('/') + QFile::decodeName(name.c_str()), managed));
    }
    return out;
}

void ProxyConfigurationFiles::save(ProxyConfiguration& c)
{
    if (c.managed)
        throw ProxyConfigurationError(
            QStringLiteral("The proxy configuration %1 is managed by the administrator and cannot be changed").arg(c.filePath).toStdString());
    if (c.filePath.isEmpty()) {
        if (!AppPaths::ensurePrivateDir(m_appDir))
            throw ProxyConfigurationError(QStringLiteral("Cannot create the folder %1").arg(m_appDir).toStdString());
        c.filePath = m_appDir + QStringLiteral("/spendlark-") + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".json");
        c.payloadInfoIsPresent = false;
    }
    writeFile(c.filePath, c);
}

void ProxyConfigurationFiles::reload(ProxyConfiguration& c)
{
    QString failure;
    ProxyConfiguration fresh = read(c.filePath, c.managed, &failure);
    if (!failure.isEmpty())
        throw ProxyConfigurationError(QStringLiteral("Cannot read the proxy configuration %1: %2").arg(c.filePath, failure).toStdString());
    c = std::move(fresh);
}

void ProxyConfigurationFiles::remove(const ProxyConfiguration& c)
{
    if (c.managed)
        throw ProxyConfigurationError(
            QStringLiteral("The proxy configuration %1 is managed by the administrator and cannot be removed").arg(c.filePath).toStdString());
    if (c.filePath.isEmpty() || ::unlink(QFile::encodeName(c.filePath).constData()) != 0)
        throw ProxyConfigurationError(
            QStringLiteral("Cannot remove the proxy configuration %1: %2").arg(c.filePath, errnoText(c.filePath.isEmpty() ? ENOENT : errno)).toStdString());
}
