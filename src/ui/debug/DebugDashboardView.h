#pragma once

#include "DebugServices.h"
#include "DebugTab.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class DebugTabBar;
class QLabel;
class QProgressBar;
class QVBoxLayout;
class SettingsButton;

// Where a running diagnostics collection is: the step about to run, of how many, and what.
struct DiagnosticsProgress {
    int step = 0;
    int total = 0;
    QString stage;
    bool operator==(const DiagnosticsProgress&) const = default;
};

// The Debug Tools page's own state: the selected tab and the diagnostics collection.
class DebugDashboardModel : public QObject
{
    Q_OBJECT
public:
    explicit DebugDashboardModel(DebugServices services, QObject* parent = nullptr);

    DebugTab selectedTab() const { return m_selectedTab; }
    // Selecting the tab already selected changes nothing.
    void setSelectedTab(DebugTab tab);

    bool isCollectingDiagnostics() const { return m_isCollectingDiagnostics; }
    const std::optional<QString>& diagnosticsError() const { return m_diagnosticsError; }
    // Where the last archive of this page was written.
    const std::optional<QString>& lastArchive() const { return m_lastArchive; }
    const DiagnosticsProgress& progress() const { return m_progress; }

    // Builds one archive on the Desktop on the thread pool. The run is not tied to the page:
    // it finishes, logs and reveals the archive even when the page is gone by then.
    void collectDiagnostics();
    void clearDiagnosticsError();

    const DebugServices& services() const { return m_s; }

Q_SIGNALS:
    void selectedTabChanged();
    void collectingChanged();
    void diagnosticsErrorChanged();
    void progressChanged();

private:
    void setProgress(const DiagnosticsProgress& progress);
    void finishCollection(const std::optional<QString>& message, const std::optional<QString>& archive);

    DebugServices m_s;
    DebugTab m_selectedTab = DebugTab::initStatus;
    bool m_isCollectingDiagnostics = false;
    std::optional<QString> m_diagnosticsError;
    std::optional<QString> m_lastArchive;
    DiagnosticsProgress m_progress;
};

// The "Debug Tools" page: header with Collect Diagnostics, the tab bar, and the view of the
// selected tab, made anew each time its tab is selected and deleted when another one is.
class DebugDashboardView : public QWidget
{
    Q_OBJECT
public:
    explicit DebugDashboardView(QWidget* parent = nullptr);
    explicit DebugDashboardView(DebugServices services, QWidget* parent = nullptr);

    DebugDashboardModel* model() const { return m_model; }
    QWidget* currentTabView() const { return m_tabView; }

    // The view a tab shows, made with the page's services.
    static QWidget* makeTabView(DebugTab tab, const DebugServices& services);

private:
    void showSelectedTab();
    void redrawHeader();
    void presentErrorIfSet();

    DebugDashboardModel* m_model = nullptr;
    SettingsButton* m_collect = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_progressStage = nullptr;
    QLabel* m_savedTo = nullptr;
    DebugTabBar* m_tabBar = nullptr;
    QVBoxLayout* m_tabHost = nullptr;
    QPointer<QWidget> m_tabView;
    bool m_alertShown = false;
};
