#include "GatewayRewriteLog.h"
#include "GatewayRewriteRuleEditorSheet.h"
#include "GatewayRewriteRulesModel.h"
#include "GatewayRewriteRulesView.h"
#include "IniPreferenceStore.h"
#include "ToggleSwitch.h"

#include "logging/LogTapCapture.h"

#include "GatewayTestSupport.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using GatewayLogCapture = LogTapCapture<GatewayRewriteLog>;

constexpr QFileDevice::Permissions kPermissionBits = QFileDevice::Permissions(0x7077);

// The Rules tab shown offscreen over a world.
struct RulesTab {
    std::unique_ptr<GatewayRewriteRulesView> view;

    explicit RulesTab(GatewayWorld& world)
    {
        view = std::make_unique<GatewayRewriteRulesView>(world.services());
        view->resize(520, 700);
        view->show();
    }
    GatewayRewriteRulesModel* model() const { return view->model(); }
    QWidget* get(const char* name) const { return child(view.get(), QString::fromLatin1(name)); }
    QString text(const char* name) const { return labelText(view.get(), QString::fromLatin1(name)); }
    QList<GatewayRewriteRuleRow*> rows() const
    {
        QList<GatewayRewriteRuleRow*> out;
        for (QWidget* w : laidOut(get("ruleRows")))
            if (auto* row = qobject_cast<GatewayRewriteRuleRow*>(w))
                out << row;
        return out;
    }
    GatewayRewriteRuleEditorSheet* sheet() const { return view->editorSheet(); }

    // Opens the editor (Add Rule or a row's edit button), fills the hosts and saves.
    void saveThroughEditor(QWidget* opener, const QString& from, const QString& to)
    {
        click(opener);
        ASSERT_TRUE(sheet());
        ASSERT_TRUE(waitUntil([&] { return sheet()->isVisible(); }));
        if (!from.isNull())
            typeInto(child<QLineEdit>(sheet(), QStringLiteral("matchHostField")), from);
        typeInto(child<QLineEdit>(sheet(), QStringLiteral("toHostField")), to);
        click(child(sheet(), QStringLiteral("saveButton")));
    }
    bool switchOn() const { return static_cast<ToggleSwitch*>(get("enableSwitch"))->isChecked(); }
};

} // namespace

TEST(GatewayRewriteRulesTab, WithoutAFileTheSwitchIsOffAndDisabled)
{
    GatewayWorld world;
    RulesTab tab(world);
    EXPECT_FALSE(tab.model()->enabled());
    EXPECT_FALSE(tab.get("enableSwitch")->isEnabled());
    EXPECT_EQ(tab.text("enableCaption"), QStringLiteral("Add at least one rule to enable redirection."));
    EXPECT_EQ(labelText(tab.get("rulesCard"), QStringLiteral("cardSubtitle")),
              QStringLiteral("No rules configured. AI provider traffic is sent to its provider unchanged."));
    EXPECT_TRUE(tab.get("emptyRulesNote")->isVisible());
    EXPECT_EQ(tab.text("statusLabel"), QStringLiteral("Running monitor is up to date")); // never activated
    EXPECT_FALSE(QFile::exists(world.bridge->userRulesPath()));

    // A set that is on without rules shows off, and showing it writes nothing.
    const QByteArray onWithoutRules = R"({"enabled":true,"rules":[]})";
    ASSERT_TRUE(writeFileBytes(world.bridge->userRulesPath(), onWithoutRules));
    RulesTab again(world);
    EXPECT_FALSE(again.model()->enabled());
    EXPECT_FALSE(again.switchOn());
    EXPECT_EQ(world.userFile(), onWithoutRules);
}

TEST(GatewayRewriteRulesTab, EveryChangeIsWrittenAtOnceInListOrder)
{
    GatewayWorld world;
    RulesTab tab(world);
    GatewayLogCapture log;

    tab.saveThroughEditor(tab.get("addRuleButton"), QStringLiteral("a"), QStringLiteral("b"));
    ASSERT_TRUE(waitUntil([&] { return !tab.sheet(); }));
    EXPECT_EQ(world.userFile(),
              R"({"enabled":false,"rules":[{"headers":{"remove":[],"set":{}},"match":{"host":"a","path_prefix":""},"on_error":"passthrough","to":{"host":"b","path_prefix":""}}]})");
    EXPECT_EQ(QFileInfo(world.bridge->userRulesPath()).permissions() & kPermissionBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(log.contains(QStringLiteral("GatewayRewriteRulesView: saved 1 user-authored rule(s)")));
    EXPECT_EQ(tab.text("enableCaption"), QStringLiteral("Off keeps your rules but sends AI traffic to its provider unchanged."));

    ASSERT_TRUE(tab.get("enableSwitch")->isEnabled());
    click(tab.get("enableSwitch"));
    EXPECT_TRUE(world.userFile().startsWith(R"({"enabled":true,)"));
    EXPECT_TRUE(tab.switchOn());
    EXPECT_TRUE(log.contains(QStringLiteral("GatewayRewriteRulesView: set enabled=true")));

    // New rules go last; an edited one stays where it is.
    tab.saveThroughEditor(tab.get("addRuleButton"), QStringLiteral("c"), QStringLiteral("d"));
    ASSERT_TRUE(waitUntil([&] { return !tab.sheet(); }));
    ASSERT_EQ(tab.rows().size(), 2);
    tab.saveThroughEditor(child(tab.rows().first(), QStringLiteral("editRuleButton")), QString(), QStringLiteral("b2"));
    ASSERT_TRUE(waitUntil([&] { return !tab.sheet(); }));
    auto set = GatewayRewriteRuleSet::decode(world.userFile());
    ASSERT_TRUE(set);
    ASSERT_EQ(set->rules.size(), 2);
    EXPECT_EQ(set->rules[0].to.host, QStringLiteral("b2"));
    EXPECT_EQ(set->rules[1].match.host, QStringLiteral("c"));
    EXPECT_TRUE(set->enabled);

    // Deleting down to none turns the set off.
    click(child(tab.rows().first(), QStringLiteral("deleteRuleButton")));
    EXPECT_TRUE(log.contains(QStringLiteral("GatewayRewriteRulesView: deleted a user-authored rule (1 remaining)")));
    click(child(tab.rows().first(), QStringLiteral("deleteRuleButton")));
    EXPECT_TRUE(log.contains(QStringLiteral("GatewayRewriteRulesView: deleted a user-authored rule (0 remaining)")));
    EXPECT_EQ(world.userFile(), R"({"enabled":false,"rules":[]})");
    EXPECT_FALSE(tab.switchOn());
    EXPECT_FALSE(tab.get("enableSwitch")->isEnabled());
}

TEST(GatewayRewriteRulesTab, AFailedSaveKeepsTheEditorOpenAndTheListAsItWas)
{
    GatewayWorld world;
    GatewayRewriteRulesStore({}, false, [&](const GatewayRewriteRuleSet& s) { world.bridge->writeUserRules(s); })
        .save(makeRule(QStringLiteral("a"), QStringLiteral("b")));
    RulesTab tab(world);
    ASSERT_EQ(tab.rows().size(), 1);

    // The data folder can no longer take the file (a file stands where the folder was; tests
    // run as root, for whom a read-only mode is no obstacle).
    ASSERT_TRUE(QDir(world.sandbox.dataDir()).removeRecursively());
    ASSERT_TRUE(writeFileBytes(world.sandbox.dataDir(), "not a folder"));
    GatewayLogCapture log;
    tab.saveThroughEditor(tab.get("addRuleButton"), QStringLiteral("c"), QStringLiteral("d"));
    EXPECT_TRUE(tab.text("errorMessage").startsWith(QStringLiteral("Failed to save: Could not create the folder"))) << tab.text("errorMessage").toStdString();
    EXPECT_TRUE(tab.get("errorMessage")->isVisible());
    ASSERT_TRUE(tab.sheet());
    EXPECT_TRUE(tab.sheet()->isVisible());
    EXPECT_EQ(tab.rows().size(), 1);
    EXPECT_TRUE(log.messages().filter(QStringLiteral("GatewayRewriteRulesView")).isEmpty());

    // A switch that cannot be written stays where it was.
    click(child(tab.sheet(), QStringLiteral("cancelButton")));
    ASSERT_TRUE(waitUntil([&] { return !tab.sheet(); }));
    click(tab.get("enableSwitch"));
    EXPECT_TRUE(tab.text("errorMessage").startsWith(QStringLiteral("Failed to update: ")));
    EXPECT_FALSE(tab.switchOn());
    EXPECT_EQ(tab.rows().size(), 1);
}

TEST(GatewayRewriteRulesTab, ActivationRestartsTheMonitorAndTellsWhetherItIsUpToDate)
{
    GatewayWorld world(nullptr, nullptr, 4);
    world.sandbox.installMonitor();
    RulesTab tab(world);
    tab.saveThroughEditor(tab.get("addRuleButton"), QStringLiteral("a"), QStringLiteral("b"));
    ASSERT_TRUE(waitUntil([&] { return !tab.sheet(); }));
    EXPECT_EQ(tab.text("statusLabel"), QStringLiteral("Running monitor is up to date")); // nothing activated yet

    click(tab.get("activateButton"));
    EXPECT_TRUE(tab.model()->activating());
    EXPECT_EQ(child<QAbstractButton>(tab.view.get(), QStringLiteral("activateButton"))->text(), QStringLiteral("Activating\u2026"));
    EXPECT_FALSE(tab.get("activateButton")->isEnabled());
    // The switch still writes while the monitor restarts.
    click(tab.get("enableSwitch"));
    EXPECT_TRUE(world.userFile().startsWith(R"({"enabled":true,)"));
    ASSERT_TRUE(waitUntil([&] { return !tab.model()->activating(); }, 20000));
    EXPECT_EQ(child<QAbstractButton>(tab.view.get(), QStringLiteral("activateButton"))->text(), QStringLiteral("Activate Changes"));
    EXPECT_TRUE(tab.get("activateButton")->isEnabled());
    EXPECT_FALSE(tab.get("errorMessage")->isVisible());
    EXPECT_EQ(tab.text("statusLabel"), QStringLiteral("Running monitor is up to date"));
    // The monitor got the saved rule; whether the switch flip made it in depends on when the
    // restart wrote its override, so only the rules are compared.
    const auto rulesOf = [](const QByteArray& json) { return QJsonDocument::fromJson(json).object().value(QStringLiteral("rules")); };
    EXPECT_EQ(rulesOf(readFileBytes(world.bridge->overridePath())), rulesOf(world.userFile()));

    // A saved change is pending until the next activation.
    tab.saveThroughEditor(tab.get("addRuleButton"), QStringLiteral("c"), QStringLiteral("d"));
    ASSERT_TRUE(waitUntil([&] { return !tab.sheet(); }));
    EXPECT_EQ(tab.text("statusLabel"), QStringLiteral("Changes pending \u2014 activate to apply"));

    // A monitor that never comes up: the failure, and the change still pending.
    world.sandbox.installMonitor(QStringLiteral("hang"));
    click(tab.get("activateButton"));
    ASSERT_TRUE(waitUntil([&] { return !tab.model()->activating(); }, 30000));
    EXPECT_EQ(tab.text("errorMessage"),
              QStringLiteral("Activation failed: The monitor restarted but did not come up with the saved rules. Your changes are saved "
                             "but not yet active \u2014 check the proxy status and try again."));
    EXPECT_EQ(tab.text("statusLabel"), QStringLiteral("Changes pending \u2014 activate to apply"));
}

TEST(GatewayRewriteRulesTab, ACompletionAfterTheTabIsGoneDoesNothing)
{
    GatewayWorld world;
    world.sandbox.installMonitor();
    auto tab = std::make_unique<RulesTab>(world);
    click(tab->get("activateButton"));
    tab.reset();
    // The restart completes and its answer finds no tab.
    ASSERT_TRUE(waitUntil([&] { return world.proxy->isRunning() && world.proxy->lastGatewayRewriteStartReady(); }, 20000));
    QTest::qWait(50);
}

TEST(GatewayRewriteRulesTab, APolicyClosesTheEditorAndHidesTheUsersRulesUntilItGoes)
{
    QTemporaryDir tmp;
    const QString policy = tmp.path() + QStringLiteral("/managed.json");
    qputenv("SPENDLARK_POLICY_FILE", policy.toLocal8Bit());
    IniPreferenceStore prefs(tmp.path() + QStringLiteral("/prefs.conf"), policy);
    GatewayWorld world(&prefs);
    GatewayRewriteRulesStore store({}, true, [&](const GatewayRewriteRuleSet& s) { world.bridge->writeUserRules(s); });
    store.save(makeRule(QStringLiteral("a"), QStringLiteral("b")));
    store.save(makeRule(QStringLiteral("c"), QStringLiteral("d")));
    store.setEnabled(true);
    const QByteArray userBytes = world.userFile();

    RulesTab tab(world);
    ASSERT_EQ(tab.rows().size(), 2);
    click(child(tab.rows().first(), QStringLiteral("editRuleButton")));
    ASSERT_TRUE(tab.sheet());

    ASSERT_TRUE(writeFileBytes(policy, R"({"SpendlarkGatewayRewrite": {"enabled": true, "rules": []}})"));
    ASSERT_TRUE(waitUntil([&] { return tab.model()->isManaged(); }));
    ASSERT_TRUE(waitUntil([&] { return !tab.sheet(); }));
    EXPECT_FALSE(tab.model()->editingRule());
    EXPECT_FALSE(tab.get("redirectCard")->isVisible());
    EXPECT_FALSE(tab.get("addRuleButton")->isVisible());
    EXPECT_TRUE(tab.get("managedRulesNote")->isVisible());
    EXPECT_TRUE(tab.rows().isEmpty());
    EXPECT_EQ(labelText(tab.get("rulesCard"), QStringLiteral("cardSubtitle")),
              QStringLiteral("Managed by your organization \u2014 set by your organization's policy and can't be changed here."));
    // An action that still arrives only refreshes.
    tab.model()->deleteRule(store.rules().first());
    EXPECT_EQ(world.userFile(), userBytes);

    ASSERT_TRUE(QFile::remove(policy));
    ASSERT_TRUE(waitUntil([&] { return !tab.model()->isManaged(); }));
    EXPECT_EQ(tab.rows().size(), 2);
    EXPECT_TRUE(tab.get("redirectCard")->isVisible());
    EXPECT_TRUE(tab.switchOn());
    EXPECT_EQ(world.userFile(), userBytes);
    qunsetenv("SPENDLARK_POLICY_FILE");
}

TEST(GatewayRewriteRulesTab, AChangeOfTheKeyMidEditLeavesOneRuleAfterSave)
{
    GatewayWorld world;
    GatewayRewriteRulesStore({}, false, [&](const GatewayRewriteRuleSet& s) { world.bridge->writeUserRules(s); })
        .save(makeRule(QStringLiteral("a"), QStringLiteral("b")));
    RulesTab tab(world);
    click(child(tab.rows().first(), QStringLiteral("editRuleButton")));
    ASSERT_TRUE(tab.sheet());
    // The key changes without forcing anything: the tab reads the set again, the editor stays.
    int refreshes = 0;
    QObject::connect(tab.model(), &GatewayRewriteRulesModel::changed, tab.view.get(), [&] { ++refreshes; });
    world.defaults->set(GatewayRewriteContextBridge::managedKey, QVariantMap {{QStringLiteral("enabled"), false}});
    ASSERT_TRUE(waitUntil([&] { return refreshes > 0; }));
    ASSERT_TRUE(tab.sheet());
    typeInto(child<QLineEdit>(tab.sheet(), QStringLiteral("toHostField")), QStringLiteral("b2"));
    click(child(tab.sheet(), QStringLiteral("saveButton")));
    const auto set = GatewayRewriteRuleSet::decode(world.userFile());
    ASSERT_TRUE(set);
    ASSERT_EQ(set->rules.size(), 1);
    EXPECT_EQ(set->rules[0].to.host, QStringLiteral("b2"));

    // Hidden: no changes followed; shown again: the set is read again.
    tab.view->hide();
    EXPECT_FALSE(tab.model()->managedObserver().observing());
    tab.view->show();
    EXPECT_TRUE(tab.model()->managedObserver().observing());
}
