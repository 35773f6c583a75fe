// The profile pages over fake profiles, each in the settings window.

#include "ProfilePageShots.h"

#include "AppPageShots.h"

#include "AlertSheetDisplay.h"
#include "BudgetService.h"
#include "Clock.h"
#include "DatabaseManager.h"
#include "SettingsWindow.h"
#include "SharedDataStore.h"
#include "UsageHistoryService.h"
#include "profile/AppearanceSettingsView.h"
#include "profile/ContextEnhancementSettingsView.h"
#include "profile/DailyBudgetCard.h"
#include "profile/GeneralSettingsView.h"
#include "profile/IdentitySettingsView.h"
#include "profile/ManageProfilesView.h"
#include "profile/NotificationControls.h"
#include "profile/ProfileStaticContextEditor.h"
#include "profile/UsageHistoryView.h"

#include "settings/ProfileManagerFixture.h"
#include "ui/SettingsFixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

class SilentPlayer final : public SoundPlayer
{
public:
    void playEvent(const QString&) override {}
};

class NoPermission final : public NotificationPermission
{
public:
    void checkAuthorised(QObject*, std::function<void(bool)> done) override { done(false); }
};

// One world of fakes per display mode, alive as long as the gallery.
struct ProfileWorld {
    ProfileManagerFixture f;
    SharedDataStore store{f.defaults, f.clock};
    QTemporaryDir dir;
    DatabaseManager db{dir.filePath(QStringLiteral("Spendlark/spendlark.db")),
                       QCoreApplication::applicationDirPath() + QStringLiteral("/../share/spendlark/migrations")};
    BudgetService budgets{db, f.clock};
    UsageHistoryService history{f.defaults, f.clock};
    SilentPlayer player;
    SoundLibrary sounds{QStringLiteral("/usr/share/sounds/freedesktop/stereo"), player};
    NoPermission permission;
    IdentityFieldEditor editor{[](const QString&, const QString&, const std::optional<QUuid>&) {}};
    ContextEnhancementManager context{f.defaults};

    explicit ProfileWorld(bool multi)
    {
        Profile work(QStringLiteral("Work"), f.clock.now().addDays(-40));
        work.hasCliAccount = true;
        work.userName = QStringLiteral("Ada Lovelace");
        work.department = QStringLiteral("Research");
        work.staticContext = QMap<QString, QString>{{QStringLiteral("team"), QStringLiteral("platform")},
                                                    {QStringLiteral("cost_center"), QStringLiteral("CC-42")}};
        work.notificationSettings.customThresholds = {60, 20, 85};
        work.notificationSettings.threshold90Enabled = false;
        work.refreshInterval = 60;
        Profile personal(QStringLiteral("Personal"), f.clock.now().addDays(-12));
        personal.isSelectedForDisplay = multi;
        Profile client(QStringLiteral("Client"), f.clock.now().addDays(-3));
        f.seed({work, personal, client}, work.id);
        f.manager->loadProfiles();
        if (multi)
            f.manager->setDisplayMode(ProfileDisplayMode::multi);
        try {
            db.open();
            db.execute(QStringLiteral("INSERT INTO round_trip_records (event_id, epoch, provider, usage, request_extras) VALUES "
                                      "('1', 1, 'anthropic', '{\"estimated_cost_usd\":4.5}', '{\"api_key_prefix\":\"sk-ant-api03-Ab\"}'),"
                                      "('2', 2, 'openai', '{\"estimated_cost_usd\":1.25}', '{\"api_key_prefix\":\"sk-proj-Xy\"}')"));
            budgets.setGlobalBudget(50);
            budgets.setKeyBudget(20, QStringLiteral("sk-ant-api03-Ab"));
        } catch (const std::exception&) {
            // the budget card then shows empty
        }
        UsageHistoryData data;
        const QDateTime now = f.clock.now();
        for (int h = 7 * 24; h >= 0; h -= 3) {
            UsageSnapshot s;
            s.id = QUuid::createUuid();
            s.timestamp = now.addSecs(-h * 3600);
            s.triggeringResetTime = s.timestamp;
            s.resetType = ResetType::sessionReset;
            s.sessionPercentage = 10 + (h * 37 % 80);
            data.snapshots.push_back(s);
            if (h % 12 == 0) {
                UsageSnapshot w = s;
                w.id = QUuid::createUuid();
                w.resetType = ResetType::weeklyReset;
                w.sessionPercentage.reset();
                w.weeklyPercentage = 60 - h / 6.0;
                data.snapshots.push_back(w);
            }
            if (h % 48 == 0) {
                UsageSnapshot b = s;
                b.id = QUuid::createUuid();
                b.resetType = ResetType::billingCycle;
                b.sessionPercentage.reset();
                b.apiSpendCents = 1200 + h * 10;
                data.snapshots.push_back(b);
            }
        }
        history.saveHistory(data, work.id);
        editor.load(*work.userName, *work.department, work.id);
    }
};

ProfileWorld& world(bool multi)
{
    static ProfileWorld* single = new ProfileWorld(false);
    static ProfileWorld* many = new ProfileWorld(true);
    return multi ? *many : *single;
}

GeneralSettingsView* general(bool multi)
{
    ProfileWorld& w = world(multi);
    GeneralSettingsView::Services s;
    s.manager = w.f.manager.get();
    s.budgets = &w.budgets;
    s.permission = &w.permission;
    s.sendEnabledAlert = [] {};
    s.sounds = &w.sounds;
    auto* view = new GeneralSettingsView(s);
    view->budgetModel()->refreshBudgetState();
    return view;
}

CombinedUsageChartModel::Environment chartEnvironment(ProfileWorld& w)
{
    CombinedUsageChartModel::Environment e;
    e.clock = &w.f.clock;
    e.uses24HourTime = [] { return true; };
    e.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    e.timeZone = QTimeZone::utc();
    return e;
}

} // namespace

std::vector<GalleryShot> profilePageShots()
{
    std::vector<GalleryShot> shots;
    auto add = [&](const char* name, const char* state, std::function<QWidget*()> make) {
        shots.push_back({QString::fromLatin1(name), QString::fromLatin1(state), std::move(make)});
    };
    for (const bool multi : {false, true}) {
        const char* state = multi ? "multi" : "single";
        add("page-profiles", state, [multi] {
            return inWindow(SettingsSection::manageProfiles, [multi] {
                ProfileWorld& w = world(multi);
                return new ManageProfilesView(*w.f.manager, w.store, std::make_shared<AlertSheetDisplay>());
            });
        });
        add("page-appearance", state, [multi] {
            return inWindow(SettingsSection::appearance, [multi] { return new AppearanceSettingsView(*world(multi).f.manager); });
        });
    }
    add("page-general", "default", [] { return inWindow(SettingsSection::general, [] { return general(false); }); });
    add("page-identity", "default", [] {
        return inWindow(SettingsSection::identity, [] {
            ProfileWorld& w = world(false);
            return new IdentitySettingsView(*w.f.manager, w.f.defaults, w.editor);
        });
    });
    add("page-identity", "managed", [] {
        return inWindow(SettingsSection::identity, [] {
            ProfileWorld& w = world(true);
            w.f.defaults.setForced(IdentitySettingsView::userNameKey, QStringLiteral("Forced Name"));
            return new IdentitySettingsView(*w.f.manager, w.f.defaults, w.editor);
        });
    });
    add("page-privacy", "default", [] {
        return inWindow(SettingsSection::privacy, [] { return new ContextEnhancementSettingsView(world(false).context); });
    });
    add("page-history", "week", [] {
        return inWindow(SettingsSection::history, [] {
            ProfileWorld& w = world(false);
            auto* view = new UsageHistoryView(*w.f.manager, w.history, chartEnvironment(w));
            view->setSelectedTimeScale(ChartTimeScale::days7);
            view->loadHistory();
            return view;
        });
    });
    add("sheet-create-profile", "default", [] {
        static auto* model = new ManageProfilesModel(*world(false).f.manager);
        model->setNewProfileName(QStringLiteral("Side project"));
        return new CreateProfileSheet(model);
    });
    add("sheet-business-context", "active", [] {
        ProfileWorld& w = world(false);
        auto* editor = new ProfileStaticContextEditor(*w.f.manager, w.f.manager->profiles()[0], [] {});
        editor->model()->load();
        return editor;
    });
    add("card-multiprofile-warning", "default", [] { return new MultiProfileModeWarningCard([] {}); });
    return shots;
}
