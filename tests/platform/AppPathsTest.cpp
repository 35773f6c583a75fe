#include "AppPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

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
