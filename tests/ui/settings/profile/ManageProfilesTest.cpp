#include "AppEvents.h"
#include "ErrorPresenter.h"
#include "KeychainSecretStore.h"
#include "ManageProfilesView.h"
#include "MultiProfileCards.h"
#include "ProfileRow.h"
#include "ProfileStaticContextEditor.h"
#include "SecretService.h"
#include "SharedDataStore.h"

#include "settings/ProfileManagerFixture.h"
#include "support/WaitUntil.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Answers the delete confirmation with the button at `answer`.
class AnsweringAlerts final : public ErrorAlertDisplay
{
public:
    int answer = 1;
    QList<ErrorAlert> shown;
    void present(const ErrorAlert& alert, QObject*, std::function<void(const QString&)> done) override
    {
        shown << alert;
        done(alert.buttons.value(answer));
    }
};

struct PageFixture {
    ProfileManagerFixture f;
    SharedDataStore store{f.defaults, f.clock};
    std::shared_ptr<AnsweringAlerts> alerts = std::make_shared<AnsweringAlerts>();

    explicit PageFixture(SecretStore* secrets = nullptr, int profiles = 3)
        : f([](const Profile& p) { return p; }, secrets)
    {
        QList<Profile> list;
        for (int i = 0; i < profiles; ++i)
            list << Profile(QStringLiteral("P%1").arg(i + 1), f.clock.now());
        f.seed(list, list.first().id);
        f.manager->loadProfiles();
    }
    ProfileManager& manager() { return *f.manager; }
    const Profile& at(int i) { return f.manager->profiles()[i]; }
};

// Counts the posts of one notification while alive; `seen` records the display mode each
// delivery found when it ran on the main loop.
struct PostCounter {
    QObject context;
    int count = 0;
    QList<ProfileDisplayMode> seen;
    PostCounter(const QString& name, ProfileManager* manager = nullptr)
    {
        AppEvents::shared().observe(
            name, &context,
            [this, manager] {
                ++count;
                if (manager)
                    seen << manager->displayMode();
            },
            Qt::QueuedConnection);
    }
};

ProfileRow* rowFor(ManageProfilesView& view, const QUuid& id)
{
    for (auto* row : view.rows())
        if (row->model()->profile().id == id)
            return row;
    return nullptr;
}

} // namespace

TEST(ManageProfiles, CreateKeepsTheNameAsTypedAndNeverActivates)
{
    PageFixture p(nullptr, 1);
    ManageProfilesView view(p.manager(), p.store, p.alerts);
    const QUuid active = p.manager().activeProfile()->id;
    struct Case {
        QString typed;
        bool generated;
    };
    const Case cases[] = {{QString(), true}, {QStringLiteral("   "), false}, {QStringLiteral("P1"), false}};
    for (const auto& c : cases) {
        ManageProfilesModel* m = view.model();
        m->openCreateSheet();
        m->setNewProfileName(c.typed);
        m->createNewProfile();
        const Profile& made = p.manager().profiles().last();
        if (c.generated) {
            EXPECT_FALSE(made.name.isEmpty());
            for (int i = 0; i + 1 < p.manager().profiles().size(); ++i)
                EXPECT_NE(p.manager().profiles()[i].name, made.name);
        } else {
            EXPECT_EQ(made.name, c.typed);
        }
        EXPECT_TRUE(made.isSelectedForDisplay);
        EXPECT_FALSE(m->showingCreateProfile());
        EXPECT_TRUE(m->newProfileName().isEmpty());
        EXPECT_EQ(p.manager().activeProfile()->id, active);
    }
    EXPECT_EQ(p.f.stored().size(), 4);

    view.model()->openCreateSheet();
    view.model()->setNewProfileName(QStringLiteral("typed"));
    view.model()->cancelCreate();
    EXPECT_EQ(p.manager().profiles().size(), 4);
    EXPECT_TRUE(view.model()->newProfileName().isEmpty());
}

TEST(ManageProfiles, NRowsNMinusOneDividersAndTheButtonsEachRowShows)
{
    for (int n : {1, 3}) {
        PageFixture p(nullptr, n);
        ManageProfilesView view(p.manager(), p.store, p.alerts);
        ASSERT_EQ(view.rows().size(), n);
        EXPECT_EQ(view.dividerCount(), n - 1);
        for (auto* row : view.rows()) {
            const bool active = row->model()->isActive();
            EXPECT_EQ(row->findChild<QWidget*>(QStringLiteral("activeBadge"))->isVisibleTo(&view), active);
            EXPECT_EQ(row->findChild<QWidget*>(QStringLiteral("activateButton"))->isVisibleTo(&view), !active);
            EXPECT_EQ(row->findChild<QWidget*>(QStringLiteral("deleteButton"))->isVisibleTo(&view), n >= 2);
        }
    }
}

TEST(ManageProfiles, RenameStoresOnlyARealChangeAndOnlyTheName)
{
    PageFixture p;
    ManageProfilesView view(p.manager(), p.store, p.alerts);
    const QUuid id = p.at(0).id;
    ProfileRow* row = rowFor(view, id);
    ASSERT_TRUE(row);
    // The stored record moves on after the row's copy was drawn (a usage refresh).
    p.manager().updateRefreshInterval(120, id);

    struct Case {
        QString shownName; // the row copy's name before the rename
        QString typed;
        QString stored;    // the name stored afterwards
    };
    const Case cases[] = {
        {QStringLiteral("caf\u00e9"), QStringLiteral("cafe\u0301"), QStringLiteral("caf\u00e9")}, // canonically equal: no call
        {QStringLiteral("caf\u00e9"), QStringLiteral("Caf\u00e9"), QStringLiteral("Caf\u00e9")},  // a case change is a change
        {QStringLiteral("Caf\u00e9"), QString(), QStringLiteral("Caf\u00e9")},                     // empty: nothing
        {QStringLiteral("Caf\u00e9"), QStringLiteral("  spaced  "), QStringLiteral("  spaced  ")},
    };
    p.manager().updateProfile(id, [](Profile& pr) { pr.name = QStringLiteral("caf\u00e9"); });
    for (const auto& c : cases) {
        Profile copy = p.manager().profiles()[0];
        ASSERT_EQ(copy.name, c.shownName);
        copy.refreshInterval = 30; // the row holds an older copy
        row->setProfile(copy);
        p.f.journal.events.clear();
        row->model()->startRename();
        EXPECT_EQ(row->model()->editedName(), c.shownName);
        row->model()->setEditedName(c.typed);
        row->model()->saveProfileName();
        EXPECT_FALSE(row->model()->isEditing());
        EXPECT_EQ(p.f.stored()[0].name, c.stored) << c.typed.toStdString();
        EXPECT_EQ(p.f.stored()[0].refreshInterval, 120) << "the rename wrote back the row's older copy";
        if (c.stored == c.shownName)
            EXPECT_FALSE(p.f.journal.events.contains(QStringLiteral("saveProfiles"))) << c.typed.toStdString();
    }
}

TEST(ManageProfiles, SwitchIsQueuedAndDeleteRemovesSecretsAndActivatesTheFirstRemaining)
{
    const QString service = QStringLiteral("com.spendlark.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    KeychainSecretStore keyring(service);
    PageFixture p(&keyring);
    ManageProfilesView view(p.manager(), p.store, p.alerts);
    const QUuid first = p.at(0).id, second = p.at(1).id, third = p.at(2).id;
    p.manager().saveCredentials(second, ProfileCredentials{QStringLiteral("sk-ant-sid01-second"), QStringLiteral("org"), {}, {}, {}, {}, {}});

    rowFor(view, second)->model()->activate();
    EXPECT_EQ(p.manager().activeProfile()->id, first) << "activation runs on a later turn";
    ASSERT_TRUE(waitUntil([&] { return p.manager().activeProfile()->id == second; }, 5000));

    ProfileRow* row = rowFor(view, second);
    EXPECT_TRUE(row->model()->deleteConfirmationText().contains(QStringLiteral("P2")));
    row->confirmDelete();
    EXPECT_EQ(p.alerts->shown.size(), 1);
    ASSERT_TRUE(waitUntil([&] { return p.manager().activeProfile() && p.manager().activeProfile()->id == first; }, 5000));
    EXPECT_EQ(view.rows().size(), 2);
    EXPECT_FALSE(rowFor(view, second));
    EXPECT_TRUE(rowFor(view, third));

    QProcess tool;
    tool.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("service"), service, QStringLiteral("account"),
                                                SecretIdentifier::claudeSessionKey(second)});
    ASSERT_TRUE(tool.waitForFinished(20000));
    EXPECT_TRUE(tool.readAllStandardOutput().isEmpty());
    keyring.deleteAll();
}

TEST(ManageProfiles, ADeletedActiveProfileIsReplacedEvenWhenASwitchWasRunning)
{
    PageFixture p;
    const QUuid first = p.at(0).id, second = p.at(1).id, third = p.at(2).id;
    p.f.monitor.running = true;
    bool deleted = false;
    // While the switch to the second profile restarts the monitor (a nested event loop in the
    // real program), that profile is deleted and the queued replacement comes due.
    p.f.monitor.onRestart = [&](const QString&) {
        if (deleted)
            return;
        deleted = true;
        p.manager().deleteProfile(second);
        QCoreApplication::sendPostedEvents();
    };
    p.manager().activateProfile(second);
    ASSERT_TRUE(deleted);
    ASSERT_TRUE(waitUntil([&] { return p.manager().activeProfile() && p.manager().activeProfile()->id != second; }, 5000))
        << "the deleted profile stayed active\n" << p.f.log.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(p.manager().activeProfile()->id, first);
    EXPECT_NE(p.manager().activeProfile()->id, third);
}

TEST(MultiProfileCards, AtLeastOneStaysSelectedAndEveryChangePostsOnce)
{
    PageFixture p;
    MultiProfileSettingsModel model(p.manager(), p.store);
    PostCounter posts(QString(AppEvents::displayModeChanged), &p.manager());

    model.setMultiMode(true);
    ASSERT_TRUE(waitUntil([&] { return posts.count == 1; }));
    EXPECT_EQ(posts.seen.last(), ProfileDisplayMode::multi) << "a queued observer sees the new mode";

    // Three selected → deselect two, the last one stays.
    struct Step {
        int index;
        bool accepted;
        int selectedAfter;
    };
    const Step steps[] = {{0, true, 2}, {1, true, 1}, {2, false, 1}, {0, true, 2}};
    int expectedPosts = 1;
    for (const auto& s : steps) {
        EXPECT_EQ(model.toggleSelection(p.at(s.index).id), s.accepted) << s.index;
        expectedPosts += s.accepted ? 1 : 0;
        p.f.runMainLoop();
        EXPECT_EQ(model.selectedCount(), s.selectedAfter) << s.index;
        EXPECT_EQ(model.showsAtLeastOneWarning(), s.selectedAfter == 1);
    }
    ASSERT_TRUE(waitUntil([&] { return posts.count == expectedPosts; }));

    const MultiProfileDisplayConfig before = p.manager().multiProfileConfig();
    model.setIconStyle(MultiProfileIconStyle::compact);
    p.f.runMainLoop();
    model.setOption(MultiProfileSettingsModel::Option::usePaceColoring, false);
    p.f.runMainLoop();
    MultiProfileDisplayConfig expected = before;
    expected.iconStyle = MultiProfileIconStyle::compact;
    expected.usePaceColoring = false;
    EXPECT_EQ(p.manager().multiProfileConfig(), expected);
    ASSERT_TRUE(waitUntil([&] { return posts.count == expectedPosts + 2; }));

    PostCounter none(QString(AppEvents::displayModeChanged));
    EXPECT_FALSE(model.autoSwitchEnabled());
    model.setAutoSwitchEnabled(true);
    EXPECT_TRUE(p.f.defaults.value(QStringLiteral("autoSwitchProfileEnabled")).toBool());
    QCoreApplication::processEvents();
    EXPECT_EQ(none.count, 0);
}

TEST(BusinessContextEditor, ActiveProfileSaveRewritesTheContextFileAndRestartsTheMonitor)
{
    PageFixture p;
    p.f.monitor.running = true;
    // The id of the list's own entry, which the update replaces.
    p.manager().updateStaticContext(QMap<QString, QString>{{QStringLiteral("team"), QStringLiteral("a")},
                                                           {QStringLiteral("Cost"), QStringLiteral("b")}},
                                    p.at(0).id);
    p.f.monitor.restarts.clear();

    StaticContextEditorModel editor(p.manager(), p.at(0));
    editor.load();
    ASSERT_EQ(editor.rows().size(), 2);
    EXPECT_EQ(editor.rows()[0].key, QStringLiteral("Cost")) << "upper-case initial first";
    EXPECT_TRUE(editor.isActive());
    for (const auto& row : QList<ContextKVPRow>(editor.rows()))
        editor.remove(row.id);
    editor.save();
    EXPECT_FALSE(p.manager().profiles()[0].staticContext.has_value());
    EXPECT_EQ(p.f.bridge.contents().trimmed(), QByteArray("{}"));
    EXPECT_EQ(p.f.monitor.restarts, QStringList{QStringLiteral("profile-context-edit")});

    StaticContextEditorModel other(p.manager(), p.at(1));
    EXPECT_FALSE(other.isActive());
    other.add(QStringLiteral("team"));
    other.save();
    EXPECT_EQ(p.f.monitor.restarts.size(), 1) << "another profile's context restarts nothing";
}
