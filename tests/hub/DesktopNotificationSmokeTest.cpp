#include "FreedesktopNotificationCenter.h"
#include "IniPreferenceStore.h"
#include "NotificationManager.h"
#include "Scheduler.h"

#include "hub/PrivateBus.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An X server of the test's own, on a display number it picks itself.
struct Xvfb {
    Xvfb()
    {
        process.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp")});
        if (process.waitForStarted(5000) && process.waitForReadyRead(10000))
            display = QLatin1Char(':') + QString::fromUtf8(process.readLine()).trimmed();
    }
    ~Xvfb()
    {
        process.terminate();
        process.waitForFinished(3000);
    }
    QProcess process;
    QString display;
};

QString dunstctl(PrivateBus& bus, const QString& command)
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("dunstctl"), command.split(QLatin1Char(' ')));
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The real notification daemon shows what we send and takes back what we close.
TEST(DesktopNotificationSmoke, DunstShowsAndClosesOurNotices)
{
    Xvfb x;
    ASSERT_FALSE(x.display.isEmpty());
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp());
    QTemporaryDir home;
    bus.start(QStringLiteral("dunst"), {}, {QStringLiteral("DISPLAY=") + x.display, QStringLiteral("HOME=") + home.path()});
    ASSERT_TRUE(bus.waitForName(QStringLiteral("org.freedesktop.Notifications")));

    IniPreferenceStore prefs(home.filePath(QStringLiteral("prefs.conf")));
    ManualClock clock;
    ManualScheduler scheduler(clock);
    FreedesktopNotificationCenter center(bus.connection(), prefs, clock, scheduler);
    NotificationManager manager(center, prefs, clock, scheduler);

    manager.sendCertHealthAttentionNotification();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dunstctl(bus, QStringLiteral("count displayed")).trimmed() == "1"; }, 5000));
    manager.sendCertHealthRecoveredNotification();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dunstctl(bus, QStringLiteral("count history")).trimmed() == "1"; }, 5000));
    const QString closed = dunstctl(bus, QStringLiteral("history"));
    EXPECT_TRUE(closed.contains(QStringLiteral("AI telemetry isn't being captured. Click to fix."))) << closed.toStdString();
    EXPECT_TRUE(closed.contains(QStringLiteral("\"Spendlark\""))) << closed.toStdString();
    EXPECT_EQ(dunstctl(bus, QStringLiteral("count displayed")).trimmed(), QStringLiteral("1"));
}
