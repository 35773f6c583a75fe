#include "InMemoryPreferenceStore.h"
#include "Scheduler.h"
#include "UpdateWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

using Stage = UpdateManager::Stage;

namespace {

// English texts for the keys the window shows, as the shipped table will have them.
class EnglishTexts final : public QTranslator
{
public:
    EnglishTexts() { QCoreApplication::installTranslator(this); }
    ~EnglishTexts() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* id, const char*, int) const override
    {
        static const QHash<QByteArray, QString> texts{
            {"update.window.title", "Software Update"},
            {"update.window.available.title", "A new version of Spendlark is available"},
            {"update.window.available.detail", "Spendlark %1 is available. You have %2."},
            {"update.window.downloading", "Downloading Spendlark %1…"},
            {"update.window.failed.title", "Update failed"},
            {"update.window.install_and_relaunch", "Install and Relaunch"},
            {"update.window.later", "Later"},
            {"update.window.ok", "OK"},
        };
        return texts.value(id);
    }
};

AppcastItem found()
{
    AppcastItem item;
    item.buildNumber = 200;
    item.shortVersionString = QStringLiteral("1.2.0");
    item.length = 40 * 1024 * 1024;
    return item;
}

UpdateManager::Session session(Stage stage, bool userInitiated = true)
{
    UpdateManager::Session s;
    s.stage = stage;
    s.userInitiated = userInitiated;
    s.item = found();
    return s;
}

struct Window {
    Window()
    {
        UpdateManager::Collaborators c;
        c.defaults = &prefs;
        c.clock = &clock;
        c.scheduler = &scheduler;
        c.feedURL = QUrl(QStringLiteral("https://127.0.0.1:1/appcast.xml"));
        c.publicKey = QByteArray(32, 'k');
        manager = std::make_unique<UpdateManager>(std::move(c));
        window = std::make_unique<UpdateWindow>(*manager);
    }
    template <typename T>
    T* find(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    void save(const char* name) const
    {
        const QByteArray dir = qgetenv("SPENDLARK_RENDER_DIR");
        if (!dir.isEmpty())
            window->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
    }

    EnglishTexts english;
    InMemoryPreferenceStore prefs;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::unique_ptr<UpdateManager> manager;
    std::unique_ptr<UpdateWindow> window;
};

} // namespace

TEST(UpdateWindow, OffersTheFoundVersionWithInstallAndLater)
{
    Window w;
    EXPECT_FALSE(w.window->isVisible());
    w.window->render(session(Stage::available, false));
    EXPECT_TRUE(w.window->isVisible());
    EXPECT_TRUE(w.window->testAttribute(Qt::WA_ShowWithoutActivating) == false);
    EXPECT_TRUE(w.find<QLabel>("detailLabel")->text().startsWith(QStringLiteral("Spendlark 1.2.0 (200) is available.")))
        << w.find<QLabel>("detailLabel")->text().toStdString();
    EXPECT_EQ(w.find<QPushButton>("installButton")->text(), QStringLiteral("Install and Relaunch"));
    EXPECT_TRUE(w.find<QPushButton>("installButton")->isVisible());
    EXPECT_TRUE(w.find<QPushButton>("laterButton")->isVisible());
    EXPECT_FALSE(w.find<QPushButton>("okButton")->isVisible());
    w.save("update-window-available.png");

    auto downloading = session(Stage::downloading);
    downloading.bytesReceived = 10 * 1024 * 1024;
    w.window->render(downloading);
    EXPECT_FALSE(w.find<QPushButton>("installButton")->isVisible());
    EXPECT_EQ(w.find<QProgressBar>("progressBar")->value() * 4, w.find<QProgressBar>("progressBar")->maximum());
    w.save("update-window-downloading.png");

    w.window->render(session(Stage::idle));
    EXPECT_FALSE(w.window->isVisible());
}

TEST(UpdateWindow, ShowsOutcomesOnlyOfChecksTheUserAskedFor)
{
    const std::tuple<Stage, bool, bool> cases[] = {
        {Stage::checking, true, true},   {Stage::checking, false, false}, {Stage::upToDate, true, true},
        {Stage::upToDate, false, false}, {Stage::failed, true, true},     {Stage::available, false, true},
    };
    for (const auto& [stage, userInitiated, visible] : cases)
        EXPECT_EQ(UpdateWindow::contentFor(session(stage, userInitiated), QStringLiteral("1.0.0 (100)")).visible, visible)
            << int(stage) << userInitiated;

    Window w;
    auto failed = session(Stage::failed);
    failed.message = QStringLiteral("The update is not signed by Spendlark and was not installed.");
    w.window->render(failed);
    EXPECT_EQ(w.find<QLabel>("detailLabel")->text(), failed.message);
    EXPECT_TRUE(w.find<QPushButton>("okButton")->isVisible());
    w.save("update-window-failed.png");
}
