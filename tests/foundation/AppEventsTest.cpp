#include "AppEvents.h"
#include "FunnyNameGenerator.h"
#include "InMemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

TEST(AppEvents, DeliversByExactNameOnlyAndRepeatsEveryPost)
{
    QObject context;
    int language = 0, credentials = 0;
    AppEvents::shared().observe(AppEvents::languageChanged, &context, [&] { ++language; });
    AppEvents::shared().observe(AppEvents::credentialsChanged, &context, [&] { ++credentials; });

    AppEvents::shared().post(QStringLiteral("languageChanged")); // lower-case l: another name
    EXPECT_EQ(language, 0);
    AppEvents::shared().post(QStringLiteral("LanguageChanged"));
    AppEvents::shared().post(AppEvents::credentialsChanged);
    AppEvents::shared().post(AppEvents::credentialsChanged);
    EXPECT_EQ(language, 1);
    EXPECT_EQ(credentials, 2);

    const QStringList names {AppEvents::credentialsChanged, AppEvents::menuBarIconConfigChanged,
                             AppEvents::displayModeChanged, AppEvents::showSetupWizard,
                             AppEvents::autoSwitchProfileTriggered, AppEvents::languageChanged, AppEvents::openSettings};
    EXPECT_EQ(names, (QStringList {"credentialsChanged", "menuBarIconConfigChanged", "displayModeChanged",
                                   "showSetupWizard", "autoSwitchProfileTriggered", "LanguageChanged", "openSettings"}));
}

TEST(AppEvents, PostFromAWorkerRunsTheObserverOnItsOwnThread)
{
    QObject context; // lives on the main thread
    QThread* ranOn = nullptr;
    AppEvents::shared().observe(AppEvents::displayModeChanged, &context, [&] { ranOn = QThread::currentThread(); });
    std::unique_ptr<QThread> worker(QThread::create([] { AppEvents::shared().post(AppEvents::displayModeChanged); }));
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    for (int i = 0; i < 100 && !ranOn; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(ranOn, QThread::currentThread());
}

TEST(AppEvents, RefreshIntervalReadsZeroWhenUnset)
{
    InMemoryPreferenceStore store;
    EXPECT_EQ(refreshInterval(store), 0.0);
    store.set("refreshInterval", "90");
    EXPECT_EQ(refreshInterval(store), 90.0);
}

TEST(FunnyNameGenerator, PicksAFreeNameOrFallsBackToANumberedProfile)
{
    const QStringList& names = FunnyNameGenerator::names();
    ASSERT_EQ(names.size(), 30);
    EXPECT_EQ(names.first(), "Quantum Llama");
    EXPECT_EQ(names[21], "Stellar Seahorse");
    EXPECT_EQ(names.last(), "Awesome Axolotl");

    EXPECT_TRUE(names.contains(FunnyNameGenerator::getRandomName({})));

    for (int missing : {0, 13, 29}) {
        QStringList taken = names;
        const QString free = taken.takeAt(missing);
        std::reverse(taken.begin(), taken.end());
        taken << taken.first(); // duplicates are fine
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(FunnyNameGenerator::getRandomName(taken), free);
    }

    QStringList all = names;
    all << "Profile 1234" << "Someone Else";
    const QRegularExpression fallback(QStringLiteral("^Profile [1-9][0-9]{3}$"));
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(fallback.match(FunnyNameGenerator::getRandomName(all)).hasMatch());

    // Case differs: not excluded.
    QStringList lower;
    for (const QString& n : names)
        lower << n.toLower();
    EXPECT_TRUE(names.contains(FunnyNameGenerator::getRandomName(lower)));

    // Every name can come up.
    QSet<QString> seen;
    for (int i = 0; i < 3000 && seen.size() < 30; ++i)
        seen.insert(FunnyNameGenerator::getRandomName());
    EXPECT_EQ(seen.size(), 30);
}
