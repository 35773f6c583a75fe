#include "DesignTokens.h"
#include "KitWidgets.h"
#include "SettingsWindow.h"
#include "Theme.h"

#include "ui/SettingsFixture.h"
#include "ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <memory>

// The appearance part of the desktop portal, on its own connection to the private bus.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit FakePortal(uint scheme)
        : scheme(scheme)
        , bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal")))
    {
        bus.registerObject(QString::fromLatin1(Theme::portalPath), this, QDBusConnection::ExportAllSlots);
        bus.registerService(name());
    }
    ~FakePortal() override
    {
        bus.unregisterService(name());
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }
    static QString name() { return QStringLiteral("org.spendlark.test.Portal.p%1").arg(QCoreApplication::applicationPid()); }

    void change(uint value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(Theme::portalPath),
                                                         QString::fromLatin1(Theme::portalInterface), QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(value));
        bus.send(signal);
    }

    uint scheme;
    int reads = 0;
    QDBusConnection bus;

public Q_SLOTS:
    QDBusVariant Read(const QString& ns, const QString& key)
    {
        ++reads;
        if (ns == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
        return QDBusVariant(QVariant(QString()));
    }
};

namespace {

// Every token label of the widget against what lies behind it on screen.
void expectReadable(QWidget* root, const char* when)
{
    const QImage image = root->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    int checked = 0;
    for (TokenLabel* label : root->findChildren<TokenLabel*>()) {
        if (!label->isVisible() || label->role() == TokenLabel::Role::other || label->text().isEmpty())
            continue;
        const QPoint at = label->mapTo(root, QPoint(1, 1));
        const QColor behind = image.pixelColor(int(at.x() * dpr), int(at.y() * dpr));
        const QColor text = SystemColors::over(label->resolvedColor(), behind);
        const double need = label->role() == TokenLabel::Role::primary ? 4.5 : 3.0;
        EXPECT_GE(contrastRatio(text, behind), need) << when << ": " << qPrintable(label->text());
        ++checked;
    }
    EXPECT_GT(checked, 3) << when;
}

} // namespace

TEST(Theme, PortalDarkThenALiveSwitchToLightRepaintsTheOpenWindow)
{
    FakePortal portal(1);
    Theme theme(FakePortal::name());
    theme.start();
    ASSERT_TRUE(waitUntil([&] { return Theme::isDark(); }));
    EXPECT_EQ(theme.scheme(), Theme::Scheme::dark);
    EXPECT_EQ(portal.reads, 1);
    EXPECT_EQ(SettingsColors::success(), QColor(60, 199, 95));

    SettingsFixture fx;
    fx.seed({Profile(QStringLiteral("Work"))});
    std::unique_ptr<BorderlessSettingsWindow> window(SettingsWindowBuilder::makeWindow(QSize(720, 750), fx.context(), {}));
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    const QColor darkSidebar = window->grab().toImage().pixelColor(100, 420);
    EXPECT_LT(darkSidebar.lightness(), 60);
    expectReadable(window.get(), "dark");

    portal.change(2);
    ASSERT_TRUE(waitUntil([&] { return !Theme::isDark(); }));
    const QColor lightSidebar = window->grab().toImage().pixelColor(100, 420);
    EXPECT_GT(lightSidebar.lightness(), 200);
    EXPECT_EQ(SettingsColors::success(), QColor(27, 107, 52));
    expectReadable(window.get(), "after the switch to light");

    // 0 means no preference: the palette the application started with decides (light here).
    portal.change(1);
    ASSERT_TRUE(waitUntil([&] { return Theme::isDark(); }));
    portal.change(0);
    EXPECT_TRUE(waitUntil([&] { return !Theme::isDark(); }));
}

TEST(Theme, WithoutAPortalTheStartPaletteDecides)
{
    for (const bool darkStart : {false, true}) {
        QApplication::setPalette(Theme::palette(darkStart ? Theme::Scheme::dark : Theme::Scheme::light, QColor(0, 122, 255)));
        Theme theme(QStringLiteral("org.spendlark.test.NoPortal"));
        theme.start();
        QTest::qWait(50);
        EXPECT_EQ(Theme::isDark(), darkStart);
        EXPECT_EQ(theme.scheme(), darkStart ? Theme::Scheme::dark : Theme::Scheme::light);
        EXPECT_EQ(SystemColors::accent(), QColor(0, 122, 255));
    }
}

TEST(Theme, LightWindowTextIsReadable)
{
    Theme theme(QStringLiteral("org.spendlark.test.NoPortal"));
    theme.force(Theme::Scheme::light);
    SettingsFixture fx;
    fx.seed({Profile(QStringLiteral("Work"))});
    std::unique_ptr<BorderlessSettingsWindow> window(SettingsWindowBuilder::makeWindow(QSize(720, 750), fx.context(), {}));
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    expectReadable(window.get(), "light");
}

#include "ThemeTest.moc"
