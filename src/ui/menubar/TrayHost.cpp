#include "TrayHost.h"

#include "AppEvents.h"
#include "QuitReason.h"
#include "Theme.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>

#include <algorithm>

namespace {

class SystemTrayHost final : public TrayHost
{
public:
    TrayItem* createItem() override { return new SystemTrayItem(menu()); }

    int screenCount() const override { return int(QGuiApplication::screens().size()); }

    bool isDark() const override { return Theme::isDark(); }

    QList<qreal> devicePixelRatios() const override
    {
        QList<qreal> ratios{1.0, 2.0};
        for (const QScreen* screen : QGuiApplication::screens())
            if (!ratios.contains(screen->devicePixelRatio()))
                ratios << screen->devicePixelRatio();
        std::sort(ratios.begin(), ratios.end());
        return ratios;
    }

private:
    QMenu* menu()
    {
        if (!m_menu) {
            m_menu = new QMenu;
            auto* quit = m_menu->addAction(QString());
            quit->setObjectName(QStringLiteral("quitAction"));
            QObject::connect(quit, &QAction::triggered, m_menu, [] {
                QuitReason::setPending(QuitReason::user);
                QCoreApplication::quit();
            });
            auto retranslate = [quit] {
                //% "Quit Spendlark"
                quit->setText(qtTrId("menubar.quit"));
            };
            retranslate();
            AppEvents::shared().observe(AppEvents::languageChanged, m_menu, retranslate, Qt::QueuedConnection);
        }
        return m_menu;
    }

    QPointer<QMenu> m_menu;
};

} // namespace

TrayHost& TrayHost::system()
{
    static SystemTrayHost host;
    return host;
}

SystemTrayItem::SystemTrayItem(QMenu* contextMenu)
    : m_icon(new QSystemTrayIcon(this))
{
    m_icon->setContextMenu(contextMenu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            Q_EMIT clicked();
    });
}

SystemTrayItem::~SystemTrayItem() = default;

void SystemTrayItem::setIcon(const QIcon& icon)
{
    m_icon->setIcon(icon);
    // Shown once it has something to show; a tray refuses an empty icon.
    if (m_visible && !icon.isNull())
        m_icon->show();
}

void SystemTrayItem::setToolTip(const QString& text) { m_icon->setToolTip(text); }

void SystemTrayItem::setVisible(bool visible)
{
    m_visible = visible;
    m_icon->setVisible(visible && !m_icon->icon().isNull());
}

bool SystemTrayItem::isVisible() const { return m_visible; }

bool SystemTrayItem::isShown() const { return m_icon->isVisible(); }

bool SystemTrayItem::hasButton() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

QRect SystemTrayItem::geometry() const { return m_icon->geometry(); }

void SystemTrayItem::remove()
{
    m_icon->setIcon(QIcon());
    m_icon->hide();
}
