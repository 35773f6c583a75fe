// The Init tab's legacy cleanup card: plan, preview sheet, run with its log, and the summary.
#include "DebugCleanupSection.h"

#include "CleanupPreviewSheet.h"
#include "CleanupSummaryViewModel.h"
#include "DebugAlerts.h"
#include "DebugWidgets.h"
#include "DesignTokens.h"
#include "FileRevealer.h"
#include "LogBootstrap.h"
#include "LoggingService.h"
#include "ReconcileLogWriter.h"
#include "ReconcileService.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QtConcurrent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The sweeps look through the user's files and tools, any of which can be slow or stuck, so
// the plan is made on a worker thread with an event loop of its own, never on the main thread.
QCoro::Task<ReconcilePlan> buildPlan(ReconcileSweeps sweeps)
{
    QFuture<ReconcilePlan> plan = QtConcurrent::run([sweeps = std::move(sweeps)]() mutable {
        // The default logger: nothing of the planning reaches the cleanup log.
        ReconcileService service(std::move(sweeps));
        return QCoro::waitFor(service.plan());
    });
    co_return co_await plan;
}

// Holds the writer and the service itself: the run and its log complete when the tab is gone.
QCoro::Task<CleanupSummaryViewModel> runPlan(ReconcileSweeps sweeps, QString logPath, ReconcilePlan plan,
                                             ReconcileSelection selection)
{
    auto writer = std::make_shared<ReconcileLogWriter>(logPath);
    writer->beginRun();
    ReconcileService service(std::move(sweeps), [writer](const QString& line) {
        LoggingService::shared().log(line);
        writer->record(line);
    });
    const QList<ReconcileResult> results = co_await service.run(std::move(plan), std::move(selection));
    writer->endRun(results);
    co_return CleanupSummaryViewModel(results);
}

class LegacyCleanupCard : public SettingsSectionCard
{
public:
    LegacyCleanupCard(const DebugServices& services, QWidget* content, QWidget* parent)
        //% "Legacy Artifact Cleanup"
        : SettingsSectionCard(qtTrId("debug.cleanup.title"), defaultSubtitle(), content, parent)
        , m_s(services)
    {
        setObjectName(QStringLiteral("cleanupCard"));
        auto* column = static_cast<QVBoxLayout*>(content->layout());
        auto* buttons = new QWidget(content);
        auto* row = new QHBoxLayout(buttons);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        m_perform = new SettingsButton(QString(), QStringLiteral("trash"), SettingsButton::SettingsButtonVariant::primary,
                                       [this] { confirm(); }, buttons);
        m_perform->setObjectName(QStringLiteral("performCleanupButton"));
        m_perform->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        //% "View cleanup results"
        m_results = new SettingsButton(qtTrId("debug.cleanup.view_results"), QStringLiteral("doc.text.magnifyingglass"),
                                       SettingsButton::SettingsButtonVariant::secondary,
                                       [this] { m_s.revealer().reveal(logPath()); }, buttons);
        m_results->setObjectName(QStringLiteral("viewResultsButton"));
        row->addWidget(m_perform);
        row->addWidget(m_results);
        row->addStretch(1);
        column->addWidget(buttons);
        m_notice = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                  TokenLabel::Role::secondary, content);
        m_notice->setObjectName(QStringLiteral("backupNotice"));
        m_notice->setWordWrap(true);
        column->addWidget(m_notice);
        redraw();
    }

    ~LegacyCleanupCard() override
    {
        if (m_closeSheet)
            m_closeSheet();
    }

private:
    static QString defaultSubtitle()
    {
        //% "Remove artifacts from very early versions of the Spendlark app."
        return qtTrId("debug.cleanup.subtitle");
    }

    QString logPath() const
    {
        return m_s.cleanupLogPath.isEmpty() ? LogBootstrap::defaultLogDirectory() + QStringLiteral("/sl-reconcile.log")
                                            : m_s.cleanupLogPath;
    }
    ReconcileSweeps sweeps() const { return m_s.cleanupSweeps ? m_s.cleanupSweeps() : ReconcileService::defaultSweeps(); }

    void redraw()
    {
        //% "Cleaning…"
        const QString cleaning = qtTrId("debug.cleanup.cleaning");
        //% "Perform Cleanup"
        const QString perform = qtTrId("debug.cleanup.perform");
        m_perform->setText(m_isCleaning ? cleaning : perform);
        m_perform->setEnabled(!m_isCleaning);
        setCardSubtitle(this, m_summary ? m_summary->summary : defaultSubtitle());
        m_results->setVisible(m_summary && m_summary->showResultsAffordance);
        m_notice->setVisible(m_summary && m_summary->showBackupNotice);
        m_notice->setText(m_summary ? m_summary->backupNotice : QString());
    }

    void confirm()
    {
        //% "Clean up legacy artifacts?"
        const QString title = qtTrId("debug.cleanup.confirm_title");
        //% "This removes leftover files, certificates, and configuration from an early build of Spendlark (0.1.7 or earlier). Only continue if you know you need this. This is a destructive operation and cannot be undone. You'll see exactly what would be removed before anything is deleted."
        const QString message = qtTrId("debug.cleanup.confirm_message");
        //% "Review Artifacts…"
        const QString review = qtTrId("debug.cleanup.review");
        DebugAlerts::confirm(*m_s.alerts, this, window(), title, message, {review, DebugAlerts::cancelButton()},
                             [this, review](const QString& button) {
                                 if (button == review)
                                     loadPreview();
                             });
    }

    void loadPreview()
    {
        m_isCleaning = true;
        redraw();
        QCoro::connect(buildPlan(sweeps()), this, [this](const ReconcilePlan& plan) {
            m_isCleaning = false;
            if (plan.isEmpty()) {
                m_summary = CleanupSummaryViewModel(QList<ReconcileResult>{});
            } else {
                m_plan = plan;
                m_selection = plan.allSelected();
                showPreview();
            }
            redraw();
        });
    }

    void showPreview()
    {
        const ReconcilePlan plan = *m_plan;
        auto* sheet = new CleanupPreviewSheet(
            plan, {[this] { return m_selection; }, [this](const ReconcileSelection& s) { m_selection = s; }},
            [this] { closePreview(); },
            [this, plan] {
                closePreview();
                runReconcile(plan, m_selection);
            });
        m_closeSheet = m_s.presentSheet(sheet, window());
    }

    void closePreview()
    {
        if (auto close = std::exchange(m_closeSheet, {}))
            close();
    }

    void runReconcile(const ReconcilePlan& plan, const ReconcileSelection& selection)
    {
        m_isCleaning = true;
        redraw();
        QCoro::connect(runPlan(sweeps(), logPath(), plan, selection), this, [this](const CleanupSummaryViewModel& summary) {
            m_isCleaning = false;
            m_summary = summary;
            redraw();
        });
    }

    DebugServices m_s;
    SettingsButton* m_perform = nullptr;
    SettingsButton* m_results = nullptr;
    TokenLabel* m_notice = nullptr;
    bool m_isCleaning = false;
    std::optional<ReconcilePlan> m_plan;
    ReconcileSelection m_selection;
    std::optional<CleanupSummaryViewModel> m_summary;
    std::function<void()> m_closeSheet;
};

} // namespace

QWidget* makeLegacyCleanupSection(const DebugServices& services, QWidget* parent)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    return new LegacyCleanupCard(services, content, parent);
}
