#include "UpdateWindow.h"

#include "BuildInfo.h"
#include "TranslatedFormat.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using Stage = UpdateManager::Stage;

UpdateWindow::Content UpdateWindow::contentFor(const UpdateManager::Session& session, const QString& currentVersion)
{
    Content c;
    const QString found = session.item ? session.item->displayVersion() : QString();
    switch (session.stage) {
    case Stage::idle:
        return c;
    case Stage::checking:
        if (!session.userInitiated)
            return c;
        c.visible = true;
        //% "Checking for updates…"
        c.title = qtTrId("update.window.checking");
        c.showProgress = true;
        return c;
    case Stage::available:
        c.visible = true;
        //% "A new version of Spendlark is available"
        c.title = qtTrId("update.window.available.title");
        //% "Spendlark %1 is available. You have %2."
        c.detail = translatedFormat(qtTrId("update.window.available.detail"), {found, currentVersion});
        c.showInstall = c.showLater = true;
        return c;
    case Stage::downloading:
        c.visible = true;
        //% "Downloading Spendlark %1…"
        c.title = translatedFormat(qtTrId("update.window.downloading"), {found});
        c.showProgress = true;
        c.progressMaximum = session.item ? session.item->length : 0;
        c.progressValue = session.bytesReceived;
        return c;
    case Stage::verifying:
        c.visible = true;
        //% "Checking the update's signature…"
        c.title = qtTrId("update.window.verifying");
        c.showProgress = true;
        return c;
    case Stage::installing:
        c.visible = true;
        //% "Installing Spendlark %1…"
        c.title = translatedFormat(qtTrId("update.window.installing"), {found});
        //% "Enter your password if the system asks for it."
        c.detail = qtTrId("update.window.installing.detail");
        c.showProgress = true;
        return c;
    case Stage::relaunching:
        c.visible = true;
        //% "Restarting Spendlark…"
        c.title = qtTrId("update.window.relaunching");
        c.showProgress = true;
        return c;
    case Stage::upToDate:
        if (!session.userInitiated)
            return c;
        c.visible = true;
        //% "You're up to date"
        c.title = qtTrId("update.window.up_to_date.title");
        //% "Spendlark %1 is the newest version available."
        c.detail = translatedFormat(qtTrId("update.window.up_to_date.detail"), {currentVersion});
        c.showOk = true;
        return c;
    case Stage::failed:
        c.visible = true;
        //% "Update failed"
        c.title = qtTrId("update.window.failed.title");
        c.detail = session.message;
        c.showOk = true;
        return c;
    }
    return c;
}

UpdateWindow::UpdateWindow(UpdateManager& manager, QWidget* parent)
    : QWidget(parent, Qt::Window), m_manager(&manager)
{
    setObjectName(QStringLiteral("updateWindow"));
    //% "Software Update"
    setWindowTitle(qtTrId("update.window.title"));
    setMinimumWidth(420);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    QFont bold = m_title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    m_title->setFont(bold);
    m_title->setWordWrap(true);
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("detailLabel"));
    m_detail->setWordWrap(true);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setTextVisible(false);

    //% "Install and Relaunch"
    m_install = new QPushButton(qtTrId("update.window.install_and_relaunch"), this);
    m_install->setObjectName(QStringLiteral("installButton"));
    m_install->setDefault(true);
    //% "Later"
    m_later = new QPushButton(qtTrId("update.window.later"), this);
    m_later->setObjectName(QStringLiteral("laterButton"));
    //% "OK"
    m_ok = new QPushButton(qtTrId("update.window.ok"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_later);
    buttons->addWidget(m_install);
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(m_title);
    layout->addWidget(m_detail);
    layout->addWidget(m_progress);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(m_install, &QPushButton::clicked, this, [this] {
        if (m_manager)
            m_manager->installUpdate();
    });
    connect(m_later, &QPushButton::clicked, this, [this] {
        if (m_manager)
            m_manager->remindLater();
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_manager)
            m_manager->dismiss();
        hide();
    });
    connect(&manager, &UpdateManager::sessionChanged, this, [this] {
        if (m_manager)
            render(m_manager->session());
    });
    render(manager.session());
}

void UpdateWindow::render(const UpdateManager::Session& session)
{
    m_stage = session.stage;
    const QString current = BuildInfo::version() + QStringLiteral(" (") + BuildInfo::buildNumber() + QLatin1Char(')');
    const Content c = contentFor(session, current);
    m_title->setText(c.title);
    m_detail->setText(c.detail);
    m_detail->setVisible(!c.detail.isEmpty());
    m_progress->setVisible(c.showProgress);
    // QProgressBar counts in int; kilobytes keep large packages in range.
    m_progress->setRange(0, int(c.progressMaximum / 1024));
    m_progress->setValue(int(c.progressValue / 1024));
    m_install->setVisible(c.showInstall);
    m_later->setVisible(c.showLater);
    m_ok->setVisible(c.showOk);
    if (!c.visible) {
        hide();
        return;
    }
    // Found by a scheduled check: shown without taking the focus from what the user does.
    setAttribute(Qt::WA_ShowWithoutActivating, session.gentle);
    if (!isVisible()) {
        show();
        if (!session.gentle) {
            raise();
            activateWindow();
        }
    }
}

void UpdateWindow::closeEvent(QCloseEvent* event)
{
    // Closing the offer is "Later"; closing a message dismisses it; a running install goes on.
    if (m_manager && m_stage == Stage::available)
        m_manager->remindLater();
    else if (m_manager && (m_stage == Stage::upToDate || m_stage == Stage::failed))
        m_manager->dismiss();
    event->accept();
}
