// Our folders and files stay owner-only whatever the umask, and an earlier version's looser
// ones are tightened.

#include "AppGroupStore.h"
#include "AppPaths.h"
#include "IniPreferenceStore.h"
#include "PrivateFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

int modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A temporary home with its XDG folders, under the usual umask 022, for the object's life.
struct LooseHome {
    QTemporaryDir dir;
    mode_t previousMask = ::umask(022);
    QByteArray previous[3] = {qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CACHE_HOME")};

    LooseHome()
    {
        qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
        qputenv("XDG_CACHE_HOME", (dir.path() + "/cache").toUtf8());
    }
    ~LooseHome()
    {
        ::umask(previousMask);
        qputenv("XDG_CONFIG_HOME", previous[0]);
        qputenv("XDG_DATA_HOME", previous[1]);
        qputenv("XDG_CACHE_HOME", previous[2]);
    }
    // Every folder 0700 and every file without group or other bits, under each of ours.
    void expectPrivate() const
    {
        for (const QString& root : PrivateFiles::ourFolders()) {
            if (!QFileInfo::exists(root))
                continue;
            EXPECT_EQ(modeOf(root), 0700) << root.toStdString();
            QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const QFileInfo info(path);
                if (info.isSymLink())
                    continue;
                if (info.isDir())
                    EXPECT_EQ(modeOf(path), 0700) << path.toStdString();
                else
                    EXPECT_EQ(modeOf(path) & 0077, 0) << path.toStdString() << " " << std::oct << modeOf(path);
            }
        }
    }
};

void plant(const QString& path, int mode)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
}

} // namespace

TEST(PrivateFiles, StoresWriteOwnerOnlyFilesInOwnerOnlyFoldersUnderUmask022)
{
    LooseHome h;
    IniPreferenceStore preferences(AppPaths::preferencesFile());
    preferences.set("profileName", "Work");
    PreferenceStore* group = AppGroupStore::shared();
    ASSERT_NE(group, nullptr);
    group->set("chatgptEmail", "someone@example.com");
    // A second write replaces the file and keeps its mode.
    preferences.set("profileName", "Home");
    EXPECT_EQ(modeOf(AppPaths::preferencesFile()), 0600);
    EXPECT_EQ(modeOf(AppPaths::appGroupFile()), 0600);
    EXPECT_EQ(modeOf(AppPaths::configDir()), 0700);

    ASSERT_TRUE(AppPaths::ensurePrivateDir(AppPaths::appSupportDir() + "/certs"));
    EXPECT_EQ(modeOf(AppPaths::appSupportDir()), 0700) << "a parent made on the way is private too";
    h.expectPrivate();
}

TEST(PrivateFiles, AnEarlierVersionsLooseFoldersAndFilesAreTightened)
{
    LooseHome h;
    QTemporaryDir outside;
    plant(outside.path() + "/shared.txt", 0644);
    plant(AppPaths::preferencesFile(), 0644);
    plant(AppPaths::appGroupFile(), 0664);
    plant(AppPaths::proxyConfigDir() + "/spendlark-1.json", 0644);
    plant(AppPaths::appSupportDir() + "/spendlark.db", 0644);
    plant(AppPaths::logsDir() + "/spendlark-app.log", 0640);
    plant(AppPaths::cacheHome() + "/Spendlark/updates/x", 0666);
    plant(AppPaths::appSupportDir() + "/bin/tool", 0755);
    for (const QString& folder : {AppPaths::configDir(), AppPaths::proxyConfigDir(), AppPaths::appSupportDir(), AppPaths::logsDir()})
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    // A link out of our folder: what it points to is not ours to change.
    QFile::link(outside.path() + "/shared.txt", AppPaths::appSupportDir() + "/linked");

    PrivateFiles::tightenOurFolders();
    h.expectPrivate();
    EXPECT_EQ(modeOf(AppPaths::appSupportDir() + "/bin/tool"), 0700) << "the owner keeps what it had";
    EXPECT_EQ(modeOf(outside.path() + "/shared.txt"), 0644);
}
