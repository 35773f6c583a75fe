#include "AppPaths.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

TEST(AppPaths, FollowsHomeAndXdgVariables)
{
    QTemporaryDir dir;
    const QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dir.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_EQ(AppPaths::appSupportDir(), dir.path() + "/.local/share/Spendlark");
    EXPECT_EQ(AppPaths::logsDir(), dir.path() + "/.local/share/Spendlark/logs");
    EXPECT_EQ(AppPaths::preferencesFile(), dir.path() + "/.config/Spendlark/com.spendlark.Proxy.conf");
    EXPECT_EQ(AppPaths::appGroupFile(), dir.path() + "/.config/Spendlark/group.com.spendlark.Proxy.conf");
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
    EXPECT_EQ(AppPaths::appSupportDir(), dir.path() + "/data/Spendlark");

    ASSERT_TRUE(AppPaths::ensurePrivateDir(dir.path() + "/a/b"));
    EXPECT_EQ(QFileInfo(dir.path() + "/a/b").permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                  | QFileDevice::WriteUser | QFileDevice::ExeUser);
    qputenv("HOME", oldHome);
    qputenv("XDG_DATA_HOME", oldData);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

// Without a runtime folder of its own the user's instances meet in the cache, where the
// uninstaller looks; when that cannot be had either, the caller learns why.
TEST(AppPaths, TheRuntimeFolderFallsBackIntoTheCacheOrSaysWhyNot)
{
    QTemporaryDir dir;
    const QString own = dir.path() + "/run", open = dir.path() + "/open", cache = dir.path() + "/cache";
    QDir().mkpath(own);
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(open);
    QFile::setPermissions(open, QFile::Permissions(0x7777));
    QFile blocker(dir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    QDir().mkpath(dir.path() + "/linked");
    QDir().mkpath(dir.path() + "/lcache/Spendlark");
    QFile::link(dir.path() + "/linked", dir.path() + "/lcache/Spendlark/runtime");

    struct Case {
        const char* name;
        QByteArray runtime, cache; // XDG_RUNTIME_DIR (empty: unset), XDG_CACHE_HOME
        QString expected;          // empty: none can be had
        QString problem;           // a part of the reason
    };
    const QList<Case> cases{
        {"the runtime folder of this user", own.toUtf8(), cache.toUtf8(), own, {}},
        {"no runtime folder", {}, cache.toUtf8(), cache + "/Spendlark/runtime", {}},
        {"a runtime folder others can write into", open.toUtf8(), cache.toUtf8(), cache + "/Spendlark/runtime", {}},
        {"a cache that cannot be made", {}, (dir.path() + "/file/cache").toUtf8(), {},
         "XDG_RUNTIME_DIR is not set to an absolute path, and cannot make " + dir.path() + "/file/cache: " + QString::fromLocal8Bit(std::strerror(ENOTDIR))},
        {"a fallback that is a link", open.toUtf8(), (dir.path() + "/lcache").toUtf8(), {},
         "XDG_RUNTIME_DIR (" + open + ") is not a private folder of this user, and " + dir.path()
             + "/lcache/Spendlark/runtime is not a private folder of this user"},
    };
    // Each case sets the two below; all three are as before once the test ends.
    const ScopedEnvironment environment{
        {"HOME", (dir.path() + "/home").toUtf8()}, {"XDG_RUNTIME_DIR", std::nullopt}, {"XDG_CACHE_HOME", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", c.runtime);
        qputenv("XDG_CACHE_HOME", c.cache);
        QString problem;
        EXPECT_EQ(AppPaths::runtimeDir(&problem).toStdString(), c.expected.toStdString());
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString());
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(QFileInfo(c.expected).permissions() & 0x0077, 0);
        }
    }
}
