#include "ProfileContextBridge.h"

#include "settings/LogCapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(ProfileContextBridge, WritesSortedCompactPairsWithoutTrailingNewline)
{
    QTemporaryDir dir;
    const QString appData = dir.filePath(QStringLiteral("missing/Spendlark"));
    ProfileContextBridge bridge(appData);
    Profile p(QStringLiteral("ML team"));
    p.staticContext = QMap<QString, QString>{{QStringLiteral("team"), QStringLiteral("ml")}, {QStringLiteral("cost_center"), QStringLiteral("42")}};
    LogCapture log;

    EXPECT_EQ(bridge.write(p), appData + QStringLiteral("/profile-context.json"));
    EXPECT_EQ(readAll(bridge.overridePath()), QByteArray(R"({"cost_center":"42","team":"ml"})"));
    EXPECT_TRUE(log.contains(QStringLiteral("ProfileContextBridge: wrote 2 KVP(s) to ") + bridge.overridePath()
                             + QStringLiteral(" for profile 'ML team'")));
    // only the file itself is left in the folder: the temporary copy was moved over it
    EXPECT_EQ(QDir(appData).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("profile-context.json")});

    p.staticContext = QMap<QString, QString>{{QStringLiteral("url"), QStringLiteral("https://x/y")}, {QStringLiteral("q"), QStringLiteral("say \"hi\"\u00e9")}};
    bridge.write(p);
    EXPECT_EQ(readAll(bridge.overridePath()), QByteArray(R"({"q":"say \"hi\")") + QByteArray("\xc3\xa9") + R"(","url":"https:\/\/x\/y"})");
}

TEST(ProfileContextBridge, NoProfileOrNoContextWritesAnEmptyObject)
{
    QTemporaryDir dir;
    ProfileContextBridge bridge(dir.path());
    LogCapture log;
    bridge.write(std::nullopt);
    EXPECT_EQ(readAll(bridge.overridePath()), QByteArray("{}"));
    bridge.write(Profile(QStringLiteral("Plain")));
    EXPECT_EQ(readAll(bridge.overridePath()), QByteArray("{}"));
    EXPECT_EQ(log.messages(), (QStringList{
                                  QStringLiteral("ProfileContextBridge: wrote 0 KVP(s) to ") + bridge.overridePath() + QStringLiteral(" for profile 'none'"),
                                  QStringLiteral("ProfileContextBridge: wrote 0 KVP(s) to ") + bridge.overridePath() + QStringLiteral(" for profile 'Plain'"),
                              }));
}

TEST(ProfileContextBridge, AFolderThatCannotBeMadeThrowsAndLogsNothing)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    blocker.open(QIODevice::WriteOnly);
    blocker.close();
    ProfileContextBridge bridge(dir.filePath(QStringLiteral("file/Spendlark")));
    LogCapture log;
    EXPECT_THROW(bridge.write(std::nullopt), ProfileContextError);
    EXPECT_TRUE(log.lines().empty());
}
