#include "MenuBarStandIn.h"

#include "AppEvents.h"
#include "AppLog.h"
#include "AppPaths.h"
#include "QuitReason.h"
#include "ShortcutManager.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

QIcon logo()
{
    const QIcon icon(AppPaths::shareDir() + QStringLiteral("/icons/AppIcon.svg"));
    return icon.isNull() ? QApplication::windowIcon() : icon;
}

} // namespace

MenuBarStandIn::MenuBarStandIn() = default;

MenuBarStandIn::~MenuBarStandIn() { cleanup(); }

void MenuBarStandIn::setup()
{
    if (!m_tray) {
        m_menu = new QMenu;
        auto* quit = m_menu->addAction(QString());
        quit->setObjectName(QStringLiteral("quitAction"));
        QObject::connect(quit, &QAction::triggered, m_menu, [] {
            QuitReason::setPending(QuitReason::user);
            QCoreApplication::quit();
        });
        m_tray = new QSystemTrayIcon(logo());
        m_tray->setContextMenu(m_menu);
        m_languageWatcher = new QObject(m_menu);
        AppEvents::shared().observe(AppEvents::languageChanged, m_languageWatcher, [this] { retranslate(); }, Qt::QueuedConnection);
        retranslate();

        auto& shortcuts = ShortcutManager::shared();
        QPointer<QSystemTrayIcon> tray = m_tray;
        // No popover yet: the popover shortcut opens the tray's menu instead.
        shortcuts.onTogglePopover = [tray] {
            if (tray && tray->contextMenu())
                tray->contextMenu()->popup(QCursor::pos());
        };
        shortcuts.startListening();
    }
    m_tray->show();
}

void MenuBarStandIn::retranslate()
{
    if (!m_menu || !m_tray)
        return;
    //% "Quit Spendlark"
    m_menu->actions().constFirst()->setText(qtTrId("menubar.quit"));
    m_tray->setToolTip(QStringLiteral("Spendlark"));
}

bool MenuBarStandIn::hasValidStatusBar() const { return m_tray && m_tray->isVisible() && QSystemTrayIcon::isSystemTrayAvailable(); }

void MenuBarStandIn::cleanup()
{
    if (!m_tray && !m_menu)
        return;
    ShortcutManager::shared().stopListening();
    ShortcutManager::shared().onTogglePopover = nullptr;
    delete m_tray.data();
    delete m_menu.data();
}
