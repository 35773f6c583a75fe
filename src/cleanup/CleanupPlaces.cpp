#include "CleanupPlaces.h"

#include "AppPaths.h"

#include <QDir>

CleanupPlace CleanupPlace::child(const QString& relative) const
{
    if (!ok())
        return *this;
    return CleanupPlace{path + u'/' + relative, {}};
}

namespace CleanupPlaces {

CleanupPlace checked(const QString& path, const QString& what)
{
    if (path.isEmpty())
        return {{}, what + QStringLiteral(" is not set")};
    if (!QDir::isAbsolutePath(path))
        return {{}, what + QStringLiteral(" is not an absolute path: ") + path};
    const QString clean = QDir::cleanPath(path);
    if (clean == QStringLiteral("/"))
        return {{}, what + QStringLiteral(" is the root folder")};
    return {clean, {}};
}

namespace {

// An XDG variable: unset or empty takes the default under HOME; set, it must be absolute.
CleanupPlace xdg(const char* variable, const QString& defaultUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty()) {
        const CleanupPlace h = home();
        return h.ok() ? CleanupPlace{h.path + defaultUnderHome, {}} : h;
    }
    return checked(value, QString::fromLatin1(variable));
}

} // namespace

CleanupPlace home() { return checked(qEnvironmentVariable("HOME"), QStringLiteral("HOME")); }
CleanupPlace dataHome() { return xdg("XDG_DATA_HOME", QStringLiteral("/.local/share")); }
CleanupPlace configHome() { return xdg("XDG_CONFIG_HOME", QStringLiteral("/.config")); }
CleanupPlace cacheHome() { return xdg("XDG_CACHE_HOME", QStringLiteral("/.cache")); }
CleanupPlace appSupportDir() { return dataHome().child(QStringLiteral("Spendlark")); }
CleanupPlace configDir() { return configHome().child(QStringLiteral("Spendlark")); }
// Named by the program's own function, so that what the program puts there (the runtime
// folder's fallback among it) is what goes; refused with the cache home.
CleanupPlace cacheDir() { return cacheHome().ok() ? CleanupPlace{AppPaths::cacheDir(), {}} : cacheHome(); }

} // namespace CleanupPlaces
