#include "DebugDashboardView.h"

#include "AppPageSupport.h"
#include "DebugAlerts.h"
#include "DebugDatabaseView.h"
#include "DebugInitStatusView.h"
#include "DebugInstallHistoryView.h"
#include "DebugLog.h"
#include "DebugNetworkExtensionView.h"
#include "DebugNetworkLogView.h"
#include "DebugProxyView.h"
#include "DebugShipperView.h"
#include "DebugTabBar.h"
#include "DesignTokens.h"
#include "FileRevealer.h"
#include "MainThread.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QThreadPool>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------------------
// Model

DebugDashboardModel::DebugDashboardModel(DebugServices services, QObject* parent)
    : QObject(parent)
    , m_s(std::move(services))
{
}

void DebugDashboardModel::setSelectedTab(DebugTab tab)
{
    if (tab == m_selectedTab)
        return;
    m_selectedTab = tab;
    Q_EMIT selectedTabChanged();
}

void DebugDashboardModel::collectDiagnostics()
{
    m_isCollectingDiagnostics = true;
    m_progress = {};
    Q_EMIT collectingChanged();
    Q_EMIT progressChanged();

    QPointer<DebugDashboardModel> self(this);
    auto desktopFolder = m_s.desktopFolder;
    auto collect = m_s.collectDiagnostics;
    auto revealer = m_s.revealer;
    QThreadPool::globalInstance()->start([self, desktopFolder, collect, revealer] {
        std::optional<QString> archive;
        std::optional<QString> message;
        try {
            const std::optional<QString> desktop = desktopFolder();
            if (!desktop)
                throw DiagnosticBundleError::zipFailed(QStringLiteral("Desktop directory not found"));
            DiagnosticCollectOptions options = DiagnosticCollectOptions::dashboardDefaults(*desktop);
            options.progress = [self](int step, int total, const QString& stage) {
                MainThread::post([self, step, total, stage] {
                    if (self)
                        self->setProgress({step, total, stage});
                });
            };
            archive = collect(options);
            DebugLog::logSystem(QStringLiteral("[debug_diag] bundle written: ") + *archive);
        } catch (const DiagnosticBundleError& error) {
            message = error.errorDescription();
        } catch (const std::exception& error) {
            message = QString::fromUtf8(error.what());
        }
        if (message)
            DebugLog::logSystem(QStringLiteral("[debug_diag] bundle failed: ") + *message);
        MainThread::post([self, archive, message, revealer] {
            if (self)
                self->finishCollection(message, archive);
            if (archive)
                revealer().reveal(*archive);
        });
    });
}

void DebugDashboardModel::setProgress(const DiagnosticsProgress& progress)
{
    if (!m_isCollectingDiagnostics || progress == m_progress)
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
}

void DebugDashboardModel::finishCollection(const std::optional<QString>& message, const std::optional<QString>& archive)
{
    m_isCollectingDiagnostics = false;
    m_diagnosticsError = message;
    if (archive)
        m_lastArchive = archive;
    Q_EMIT collectingChanged();
    Q_EMIT diagnosticsErrorChanged();
}

void DebugDashboardModel::clearDiagnosticsError()
{
    if (!m_diagnosticsError)
        return;
    m_diagnosticsError.reset();
    Q_EMIT diagnosticsErrorChanged();
}

// ---------------------------------------------------------------------------------------
// Page

DebugDashboardView::DebugDashboardView(QWidget* parent)
    : DebugDashboardView(DebugServices::standard(), parent)
{
}

DebugDashboardView::DebugDashboardView(DebugServices services, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DebugDashboardView"));
    m_model = new DebugDashboardModel(std::move(services), this);

    AppPageScaffold scaffold(this);
    QWidget* column = scaffold.columnWidget();

    auto* header = new QWidget(column);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    //% "Debug Tools"
    const QString title = qtTrId("debug.title");
    //% "Inspect database, shipper, proxy, and network activity"
    const QString subtitle = qtTrId("debug.subtitle");
    headerRow->addWidget(new SettingsPageHeader(title, subtitle, header), 0, Qt::AlignTop);
    headerRow->addStretch(1);
    auto* collectColumn = new QVBoxLayout;
    collectColumn->setSpacing(4);
    //% "Collect Diagnostics"
    m_collect = new SettingsButton(qtTrId("debug.collect_diagnostics"), QStringLiteral("archivebox"),
                                   SettingsButton::SettingsButtonVariant::secondary,
                                   [this] { m_model->collectDiagnostics(); }, header);
    m_collect->setObjectName(QStringLiteral("collectDiagnosticsButton"));
    collectColumn->addWidget(m_collect, 0, Qt::AlignRight);
    m_progressBar = new QProgressBar(header);
    m_progressBar->setObjectName(QStringLiteral("diagnosticsProgress"));
    m_progressBar->setTextVisible(false);
    m_progressBar->setFixedHeight(6);
    collectColumn->addWidget(m_progressBar);
    m_progressStage = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                     TokenLabel::Role::secondary, header);
    m_progressStage->setObjectName(QStringLiteral("diagnosticsStage"));
    m_progressStage->setAlignment(Qt::AlignRight);
    collectColumn->addWidget(m_progressStage);
    // Where the archive went, also when no file manager shows it.
    m_savedTo = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary,
                               header);
    m_savedTo->setObjectName(QStringLiteral("diagnosticsSavedTo"));
    m_savedTo->setAlignment(Qt::AlignRight);
    m_savedTo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    collectColumn->addWidget(m_savedTo);
    headerRow->addLayout(collectColumn);
    scaffold.column()->addWidget(header);

    m_tabBar = new DebugTabBar({[this] { return m_model->selectedTab(); },
                                [this](const DebugTab& tab) { m_model->setSelectedTab(tab); }},
                               column);
    scaffold.column()->addWidget(m_tabBar);

    auto* host = new QWidget(column);
    host->setObjectName(QStringLiteral("debugTabHost"));
    m_tabHost = new QVBoxLayout(host);
    m_tabHost->setContentsMargins(0, 0, 0, 0);
    scaffold.column()->addWidget(host);
    scaffold.finish();

    connect(m_model, &DebugDashboardModel::selectedTabChanged, this, &DebugDashboardView::showSelectedTab);
    connect(m_model, &DebugDashboardModel::collectingChanged, this, &DebugDashboardView::redrawHeader);
    connect(m_model, &DebugDashboardModel::progressChanged, this, &DebugDashboardView::redrawHeader);
    connect(m_model, &DebugDashboardModel::diagnosticsErrorChanged, this, &DebugDashboardView::presentErrorIfSet);
    redrawHeader();
    showSelectedTab();
}

QWidget* DebugDashboardView::makeTabView(DebugTab tab, const DebugServices& services)
{
    switch (tab) {
    case DebugTab::initStatus: return new DebugInitStatusView(services);
    case DebugTab::database: return new DebugDatabaseView(services);
    case DebugTab::shipper: return new DebugShipperView(services);
    case DebugTab::proxy: return new DebugProxyView(services);
    case DebugTab::networkExtension: return new DebugNetworkExtensionView(services);
    case DebugTab::networkLog: return new DebugNetworkLogView(services);
    case DebugTab::installHistory: return new DebugInstallHistoryView(services);
    }
    return nullptr;
}

void DebugDashboardView::showSelectedTab()
{
    m_tabBar->sync();
    // The old tab's view and its state go; the new one starts from its initial state.
    delete m_tabView.data();
    m_tabView = makeTabView(m_model->selectedTab(), m_model->services());
    m_tabView->setParent(m_tabHost->parentWidget());
    m_tabHost->addWidget(m_tabView);
    m_tabView->show();
}

void DebugDashboardView::redrawHeader()
{
    const bool collecting = m_model->isCollectingDiagnostics();
    //% "Collecting…"
    m_collect->setText(collecting ? qtTrId("debug.collecting") : qtTrId("debug.collect_diagnostics"));
    m_collect->setEnabled(!collecting);
    const DiagnosticsProgress& progress = m_model->progress();
    m_progressBar->setVisible(collecting);
    m_progressStage->setVisible(collecting);
    m_progressBar->setRange(0, std::max(progress.total, 1));
    m_progressBar->setValue(progress.step);
    m_progressStage->setText(progress.stage);
    const std::optional<QString>& archive = m_model->lastArchive();
    //% "Saved to %1"
    m_savedTo->setText(archive ? qtTrId("debug.diagnostics_saved_to").arg(*archive) : QString());
    m_savedTo->setVisible(archive && !collecting);
}

void DebugDashboardView::presentErrorIfSet()
{
    const std::optional<QString>& error = m_model->diagnosticsError();
    if (!error || m_alertShown)
        return;
    m_alertShown = true;
    //% "Diagnostics collection failed"
    DebugAlerts::presentError(*m_model->services().alerts, this, window(), qtTrId("debug.diagnostics_failed"), *error,
                              [this] {
                                  m_alertShown = false;
                                  m_model->clearDiagnosticsError();
                              });
}
