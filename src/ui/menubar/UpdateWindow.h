#pragma once

#include "UpdateManager.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The small window of an update session: what was found, with "Install and Relaunch" and
// "Later", then the download and install progress, or the outcome of a check the user asked
// for. It follows the update manager's session and shows and hides itself with it.
class UpdateWindow final : public QWidget
{
    Q_OBJECT
public:
    // What the window shows for a session; decided without a screen.
    struct Content {
        bool visible = false;
        QString title;
        QString detail;
        bool showInstall = false;
        bool showLater = false;
        bool showOk = false;
        bool showProgress = false;
        qint64 progressMaximum = 0; // 0: busy indicator
        qint64 progressValue = 0;
    };
    // currentVersion: this build, as the user knows it ("1.0.0 (100)").
    static Content contentFor(const UpdateManager::Session& session, const QString& currentVersion);

    explicit UpdateWindow(UpdateManager& manager, QWidget* parent = nullptr);

    // Shows a session's state (the manager's own on every change).
    void render(const UpdateManager::Session& session);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<UpdateManager> m_manager;
    QLabel* m_title;
    QLabel* m_detail;
    QProgressBar* m_progress;
    QPushButton* m_install;
    QPushButton* m_later;
    QPushButton* m_ok;
    UpdateManager::Stage m_stage = UpdateManager::Stage::idle;
};
