// A policy file read by the live preference store locks exactly the controls whose keys it
// forces, on the pages the real settings window builds.
#include "AppPageSupport.h"
#include "ConfigFlag.h"
#include "SettingToggle.h"
#include "ToggleSwitch.h"
#include "SettingsPages.h"
#include "SettingsWindow.h"
#include "UpdateManager.h"

#include "support/FileBytes.h"
#include "ui/SettingsFixture.h"
#include "ui/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Clicks the sidebar entry of the section and returns the page it shows.
QWidget* openPage(SettingsView* view, SettingsSection section)
{
    const QString raw = SettingsSections::rawValue(section);
    QWidget* entry = view->findChild<QWidget*>(QStringLiteral("app_") + raw);
    if (!entry)
        entry = view->findChild<QWidget*>(QStringLiteral("bottom_") + raw);
    if (!entry)
        return nullptr;
    QTest::mouseClick(entry, Qt::LeftButton);
    return view->selectedSection() == section ? view->currentPage() : nullptr;
}

QStringList disabledNames(QWidget* page, const QString& prefix)
{
    QStringList out;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->objectName().startsWith(prefix) && !w->isEnabled())
            out << w->objectName();
    out.sort();
    return out;
}

} // namespace

TEST(SettingsPolicy, AForcedKeyLocksItsControlAndNothingElse)
{
    // The live preference store reads its folder and policy file when a process first uses it,
    // which a case run before in this process may have done: the pages are checked in a child
    // process of their own, with its preferences under this folder.
    constexpr const char* kChild = "SL_SETTINGS_POLICY_CHILD";
    if (qEnvironmentVariableIsEmpty(kChild)) {
        QTemporaryDir home;
        const QString policy = home.filePath(QStringLiteral("managed.json"));
        ASSERT_TRUE(writeFileBytes(policy, QByteArray(R"({"AllowCheckForUpdates": false, ")") + UpdateManager::automaticChecksKey
                                               + R"(": true, "popoverTimeDisplay": "both", "statuslineShowModel": false, "appLanguage": "de"})"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChild), QStringLiteral("1"));
        env.insert(QStringLiteral("SPENDLARK_POLICY_FILE"), policy);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("CLAUDE_CONFIG_DIR"), home.filePath(QStringLiteral("claude")));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SettingsPolicy.AForcedKeyLocksItsControlAndNothingElse")});
        ASSERT_TRUE(child.waitForFinished(110000));
        const QByteArray out = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << out.constData();
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.constData();
        return;
    }

    SettingsFixture fx;
    // Three of the pages are behind flags that are off unless turned on.
    for (const auto flag : {ConfigFlag::popoverSettings, ConfigFlag::language, ConfigFlag::shortcuts})
        fx.prefs.set(ConfigFlag(flag).rawValue(), true);
    std::unique_ptr<BorderlessSettingsWindow> window(
        SettingsWindowBuilder::makeWindow(QSize(720, 750), fx.context(), [](SettingsSection s) { return SettingsPages::makePage(s); }));
    window->show();
    SettingsView* view = SettingsWindowBuilder::view(window.get());
    ASSERT_TRUE(view);

    {
        SCOPED_TRACE("updates: the switch and the check button");
        QWidget* page = openPage(view, SettingsSection::updates);
        ASSERT_TRUE(page);
        EXPECT_EQ(disabledNames(page, QStringLiteral("autoCheck")), QStringList{QStringLiteral("autoCheckSwitch")});
        EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("checkNowButton"))->isEnabled());
        EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("managedNote"))->isVisible());
    }
    {
        SCOPED_TRACE("popover: the time display only, on its forced value");
        QWidget* page = openPage(view, SettingsSection::popover);
        ASSERT_TRUE(page);
        auto* display = page->findChild<SegmentedPicker*>(QStringLiteral("timeDisplayPicker"));
        EXPECT_FALSE(display->isEnabled());
        EXPECT_EQ(display->selectedIndex(), 2);
        EXPECT_TRUE(page->findChild<SegmentedPicker*>(QStringLiteral("timeFormatPicker"))->isEnabled());
    }
    {
        SCOPED_TRACE("status line: the model switch only, off");
        QWidget* page = openPage(view, SettingsSection::claudeCode);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->findChildren<SettingToggle*>(QRegularExpression(QStringLiteral("^switch_"))).size(), 9);
        EXPECT_EQ(disabledNames(page, QStringLiteral("switch_")), QStringList{QStringLiteral("switch_statuslineShowModel")});
        EXPECT_FALSE(page->findChild<SettingToggle*>(QStringLiteral("switch_statuslineShowModel"))->toggle()->isChecked());
        EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("applyButton"))->isEnabled());
    }
    {
        SCOPED_TRACE("language: every row, German checked");
        QWidget* page = openPage(view, SettingsSection::language);
        ASSERT_TRUE(page);
        const QStringList rows = disabledNames(page, QStringLiteral("language_"));
        EXPECT_EQ(rows.size(), 9) << rows.join(QLatin1Char(' ')).toStdString();
        auto* german = page->findChild<QWidget*>(QStringLiteral("language_de"));
        ASSERT_TRUE(german);
        EXPECT_TRUE(german->findChild<QWidget*>(QStringLiteral("checkmark")));
    }
    {
        SCOPED_TRACE("shortcuts: none forced, none locked");
        QWidget* page = openPage(view, SettingsSection::shortcuts);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->findChildren<QWidget*>(QStringLiteral("recorder")).size(), 4);
        for (QWidget* recorder : page->findChildren<QWidget*>(QStringLiteral("recorder")))
            EXPECT_TRUE(recorder->isEnabled()) << recorder->parentWidget()->objectName().toStdString();
        EXPECT_TRUE(page->findChildren<QWidget*>(QStringLiteral("managedNote")).isEmpty());
    }
}
