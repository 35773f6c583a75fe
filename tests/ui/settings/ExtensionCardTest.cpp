// The application page over the real extension manager (temporary configuration folders, fake
// instance and requests).
#include "Clock.h"
#include "ExtensionControlFakes.h"
#include "LaunchAtLoginManager.h"
#include "MonitorWatchdog.h"
#include "SettingToggle.h"
#include "ToggleSwitch.h"
#include "app/AppSettingsView.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

struct ExtensionPage {
    QTemporaryDir dir;
    LaunchAtLoginManager launch{dir.filePath(QStringLiteral("autostart/com.spendlark.Proxy.desktop")), QStringLiteral("/usr/bin/spendlark"),
                                [] { return false; }};
    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'760'000'000, Qt::UTC)};
    MonitorWatchdog watchdog{MonitorWatchdog::Options{{}, nullptr, &clock, std::chrono::milliseconds(3'600'000), [](auto) {}, [] { return std::optional<qint32>(); }}};
    std::unique_ptr<AppSettingsView> view;

    explicit ExtensionPage(ExtensionControl& extension)
    {
        AppSettingsModel::Services s;
        s.launchAtLogin = &launch;
        s.extension = &extension;
        s.watchdog = &watchdog;
        s.proxyPort = [] { return quint16(9090); };
        s.now = [this] { return clock.now(); };
        view = std::make_unique<AppSettingsView>(s);
        view->show();
    }
    template <typename T = QWidget>
    T* find(const char* name) const { return view->findChild<T*>(QLatin1String(name)); }
    bool shown(const char* name) const { return find(name)->isVisibleTo(view.get()); }
};

} // namespace

TEST(AppSettingsPage, TheCardDrivesTheRealExtensionManager)
{
    const auto stateText = [](ExtensionPage& p) { return p.find<QLabel>("extensionState")->text(); };
    {
        SCOPED_TRACE("nothing installed: Install submits the activation, and the approval wait shows its hint");
        ManagerHarness h;
        NetworkExtensionManager& m = h.make();
        ExtensionPage p(m);
        ASSERT_TRUE(waitUntil([&] { return stateText(p) == QStringLiteral("Not Installed"); }));
        p.find<QAbstractButton>("installExtension")->click();
        EXPECT_EQ(h.requests->submitted, QList<SysExtRequestOperation>{SysExtRequestOperation::activate});
        EXPECT_EQ(stateText(p), QStringLiteral("Activating..."));
        h.requests->needsApproval();
        ASSERT_TRUE(waitUntil([&] { return stateText(p) == QStringLiteral("Pending Approval"); }));
        EXPECT_TRUE(p.shown("approvalHint"));
    }
    {
        SCOPED_TRACE("our enabled configuration: the switch is on, and turning it off saves it disabled");
        ManagerHarness h;
        const QString file = ManagerHarness::writeConfig(h.appDir(), QStringLiteral("spendlark-1.json"), ManagerHarness::ours(true));
        h.extensionUp();
        h.proxy.running = true;
        NetworkExtensionManager& m = h.make();
        ExtensionPage p(m);
        ASSERT_TRUE(waitUntil([&] { return stateText(p) == QStringLiteral("Active"); }));
        auto* proxy = p.find<SettingToggle>("proxySwitch");
        ASSERT_TRUE(p.shown("proxySwitch"));
        EXPECT_TRUE(proxy->toggle()->isChecked());
        proxy->toggle()->click();
        ASSERT_TRUE(waitUntil([&] { return !m.isEnabled(); }));
        EXPECT_FALSE(ManagerHarness::read(file).value(QStringLiteral("enabled")).toBool(true));
        ASSERT_TRUE(waitUntil([&] { return stateText(p) == QStringLiteral("Installed"); }));
        EXPECT_FALSE(proxy->toggle()->isChecked());
    }
}

