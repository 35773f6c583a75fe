// The refresh slider dragged from 10 to 300 seconds (29 writes of the profile list) with ten
// profiles of four secrets each kept in the real Secret Service, against 29 saves of the same
// list over an in-memory secret store. Unchanged secrets must not be written again, so the
// two stay within 1.5x of each other.

#include "BudgetService.h"
#include "GeneralSettingsView.h"
#include "KeychainSecretStore.h"
#include "NotificationControls.h"

#include "settings/ProfileManagerFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSlider>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class NoPermission final : public NotificationPermission
{
public:
    void checkAuthorised(QObject*, std::function<void(bool)> done) override { done(false); }
};

class SilentPlayer final : public SoundPlayer
{
public:
    void playEvent(const QString&) override {}
};

QList<Profile> tenProfiles()
{
    QList<Profile> list;
    for (int i = 0; i < 10; ++i) {
        Profile p(QStringLiteral("Profile %1").arg(i));
        p.claudeSessionKey = QStringLiteral("sk-ant-sid01-%1-").arg(i) + QString(80, QLatin1Char('k'));
        p.apiSessionKey = QStringLiteral("sk-ant-api-%1-").arg(i) + QString(80, QLatin1Char('a'));
        p.cliCredentialsJSON = QStringLiteral("{\"claudeAiOauth\":{\"accessToken\":\"t%1\"}}").arg(i);
        p.openAITokenSetJSON = QStringLiteral("{\"access_token\":\"o%1\"}").arg(i);
        list << p;
    }
    return list;
}

// The budget card needs a service; the drag never reads it.
struct TempBudgets {
    QTemporaryDir dir;
    DatabaseManager db{dir.filePath(QStringLiteral("Spendlark/spendlark.db")),
                       QCoreApplication::applicationDirPath() + QStringLiteral("/../share/spendlark/migrations")};
    BudgetService service{db};
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double sliderDragMs(SecretStore& keyring)
{
    ProfileManagerFixture f([](const Profile& p) { return p; }, &keyring);
    const QList<Profile> list = tenProfiles();
    f.seed(list, list.first().id);
    f.manager->loadProfiles();
    NoPermission permission;
    SilentPlayer player;
    SoundLibrary sounds(QStringLiteral("/nonexistent"), player);
    GeneralSettingsView::Services s;
    s.manager = f.manager.get();
    s.permission = &permission;
    s.sounds = &sounds;
    TempBudgets budgets;
    s.budgets = &budgets.service;
    GeneralSettingsView view(s);
    auto* slider = view.findChild<QSlider*>(QStringLiteral("refreshSlider"));
    slider->setSliderDown(true);
    slider->setValue(1);
    QElapsedTimer timer;
    timer.start();
    for (int step = 2; step <= 30; ++step)
        slider->setValue(step);
    const double ms = timer.nsecsElapsed() / 1e6;
    slider->setSliderDown(false);
    return ms;
}

double plainSavesMs()
{
    InMemoryPreferenceStore defaults;
    InMemorySecretStore secrets;
    ProfileStore store(defaults, secrets);
    QList<Profile> list = tenProfiles();
    store.saveProfiles(list);
    QElapsedTimer timer;
    timer.start();
    for (int step = 2; step <= 30; ++step) {
        list[0].refreshInterval = step * 10;
        store.saveProfiles(list);
    }
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTranslator english;
    if (english.load(QStringLiteral("spendlark_en"), QCoreApplication::applicationDirPath() + QStringLiteral("/../share/spendlark/i18n")))
        QCoreApplication::installTranslator(&english);
    const QString service = QStringLiteral("com.spendlark.bench.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    KeychainSecretStore keyring(service);
    std::vector<double> drag, plain;
    for (int round = 0; round < 7; ++round) {
        drag.push_back(sliderDragMs(keyring));
        plain.push_back(plainSavesMs());
    }
    keyring.deleteAll();
    const double d = median(drag), p = median(plain);
    std::printf("slider drag 10->300 (29 writes), 10 profiles x 4 secrets, real Secret Service: median %.1f ms\n", d);
    std::printf("29 ProfileStore::saveProfiles, same list, in-memory secrets:                 median %.1f ms\n", p);
    std::printf("ratio %.2f (goal <= 1.5): %s\n", d / p, d / p <= 1.5 ? "met" : "NOT met");
    return 0;
}
