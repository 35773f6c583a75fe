#include "DebugShipperView.h"

#include "DebugAlerts.h"
#include "DebugFormat.h"
#include "DebugLog.h"
#include "DebugRow.h"
#include "DebugWidgets.h"
#include "DesignTokens.h"
#include "RelativeTimeTicker.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "ShipperMonitor.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Holds the client and the monitor itself, so it completes and logs when the tab is gone.
QCoro::Task<std::optional<QString>> retry(std::shared_ptr<DBAdminClient> admin, ShipperMonitor* monitor)
{
    std::optional<QString> message;
    try {
        const std::int64_t n = co_await admin->retryFailed();
        DebugLog::logSystem(QStringLiteral("[debug_shipper] requeued %1 failed events").arg(n));
    } catch (const std::exception& error) {
        message = DebugFormat::describe(error);
        DebugLog::logSystem(QStringLiteral("[debug_shipper] retry-failed error: ") + *message);
    }
    co_await monitor->refresh();
    co_return message;
}

} // namespace

DebugShipperModel::DebugShipperModel(const DebugServices& services, QObject* parent)
    : QObject(parent)
    , m_s(services)
    , m_admin(std::make_shared<DBAdminClient>(services.adminBase))
{
    ShipperMonitor* m = &monitor();
    for (auto signal : {&ShipperMonitor::isRunningChanged, &ShipperMonitor::deliveredChanged, &ShipperMonitor::pendingChanged,
                        &ShipperMonitor::failedChanged, &ShipperMonitor::lastDeliveryAtChanged, &ShipperMonitor::lastErrorChanged})
        connect(m, signal, this, &DebugShipperModel::changed);
}

DebugShipperModel::~DebugShipperModel() { disappear(); }

bool DebugShipperModel::canRetry() const { return !m_isBusy && monitor().failed() != 0; }

void DebugShipperModel::appear()
{
    if (m_shown)
        return;
    m_shown = true;
    monitor().start();
}

void DebugShipperModel::disappear()
{
    if (!m_shown)
        return;
    m_shown = false;
    monitor().stop();
}

void DebugShipperModel::refresh() { QCoro::connect(monitor().refresh(), this, [] {}); }

void DebugShipperModel::retryFailed()
{
    m_isBusy = true;
    Q_EMIT changed();
    QCoro::connect(retry(m_admin, &monitor()), this, [this](const std::optional<QString>& message) {
        m_isBusy = false;
        m_mutationError = message;
        Q_EMIT changed();
        Q_EMIT mutationErrorChanged();
    });
}

void DebugShipperModel::clearMutationError()
{
    if (!m_mutationError)
        return;
    m_mutationError.reset();
    Q_EMIT mutationErrorChanged();
}

// ---------------------------------------------------------------------------------------

DebugShipperView::DebugShipperView(const DebugServices& services, QWidget* parent)
    : QWidget(parent)
    , m_s(services)
    , m_model(new DebugShipperModel(m_s, this))
{
    setObjectName(QStringLiteral("DebugShipperView"));
    QVBoxLayout* column = makeTabColumn(this);

    // Shipper Status
    QVBoxLayout* status = nullptr;
    QWidget* statusContent = makeColumn(12, &status);
    m_status = new DebugStatusLine(statusContent);
    m_status->setObjectName(QStringLiteral("shipperStatus"));
    status->addWidget(m_status);
    status->addWidget(makeDivider(statusContent));
    m_delivered = debugRow(//% "Delivered"
                           qtTrId("debug.shipper.delivered"), QString(), statusContent);
    m_delivered->setObjectName(QStringLiteral("deliveredRow"));
    status->addWidget(m_delivered);
    status->addWidget(makeDivider(statusContent));
    m_lastDelivery = debugRow(//% "Last Delivery"
                              qtTrId("debug.shipper.last_delivery"), QString(), statusContent);
    m_lastDelivery->setObjectName(QStringLiteral("lastDeliveryRow"));
    status->addWidget(m_lastDelivery);
    QVBoxLayout* errorColumn = nullptr;
    m_errorBlock = makeColumn(4, &errorColumn, statusContent);
    m_errorBlock->setObjectName(QStringLiteral("lastErrorBlock"));
    errorColumn->addWidget(makeDivider(m_errorBlock));
    errorColumn->addWidget(new TokenLabel(//% "Last Error"
                                          qtTrId("debug.shipper.last_error"), kitFont(11, QFont::Medium), SystemColors::secondaryLabel,
                                          TokenLabel::Role::secondary, m_errorBlock));
    m_errorText = new TokenLabel(QString(), kitFont(11, QFont::Normal, true), SystemColors::red, TokenLabel::Role::other, m_errorBlock);
    m_errorText->setObjectName(QStringLiteral("lastErrorText"));
    m_errorText->setTextFormat(Qt::PlainText);
    m_errorText->setWordWrap(true);
    m_errorText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    errorColumn->addWidget(m_errorText);
    status->addWidget(m_errorBlock);
    column->addWidget(new SettingsSectionCard(//% "Shipper Status"
                                              qtTrId("debug.shipper.status_title"), //% "Telemetry delivery to Spendlark"
                                              qtTrId("debug.shipper.status_subtitle"),
                                              statusContent, this));

    // Delivery Pipeline
    QVBoxLayout* pipeline = nullptr;
    QWidget* pipelineContent = makeColumn(8, &pipeline);
    m_pendingBar = new DebugBarRow(//% "Pending"
                                   qtTrId("debug.db.pending"), SystemColors::yellow, pipelineContent);
    m_pendingBar->setObjectName(QStringLiteral("pendingBar"));
    m_deliveredBar = new DebugBarRow(//% "Delivered"
                                     qtTrId("debug.shipper.delivered"), SystemColors::green, pipelineContent);
    m_deliveredBar->setObjectName(QStringLiteral("deliveredBar"));
    m_failedBar = new DebugBarRow(//% "Failed"
                                  qtTrId("debug.db.failed"), SystemColors::orange, pipelineContent);
    m_failedBar->setObjectName(QStringLiteral("failedBar"));
    pipeline->addWidget(m_pendingBar);
    pipeline->addWidget(m_deliveredBar);
    pipeline->addWidget(m_failedBar);
    pipeline->addWidget(makeDivider(pipelineContent));
    {
        auto* row = new QWidget(pipelineContent);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new TokenLabel(//% "Total"
                                    qtTrId("debug.shipper.total"), kitFont(11, QFont::DemiBold), SystemColors::label, TokenLabel::Role::primary, row));
        h->addStretch(1);
        m_total = new TokenLabel(QStringLiteral("0"), kitFont(11, QFont::DemiBold, true), SystemColors::label, TokenLabel::Role::primary, row);
        m_total->setObjectName(QStringLiteral("totalCount"));
        h->addWidget(m_total);
        pipeline->addWidget(row);
    }
    column->addWidget(new SettingsSectionCard(//% "Delivery Pipeline"
                                              qtTrId("debug.shipper.pipeline_title"), //% "Current event delivery counts"
                                              qtTrId("debug.shipper.pipeline_subtitle"),
                                              pipelineContent, this));

    // Actions
    auto* actions = new QWidget(this);
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    using V = SettingsButton::SettingsButtonVariant;
    auto* refresh = new SettingsButton(//% "Refresh"
                                       qtTrId("debug.refresh"), QStringLiteral("arrow.clockwise"), V::primary,
                                       [this] { m_model->refresh(); }, actions);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    refresh->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(refresh);
    //% "Retry Failed"
    m_retry = new SettingsButton(qtTrId("debug.shipper.retry_failed_button"), QStringLiteral("arrow.uturn.up"), V::secondary,
                                 [this] { m_model->retryFailed(); }, actions);
    m_retry->setObjectName(QStringLiteral("retryFailedButton"));
    row->addWidget(m_retry);
    row->addStretch(1);
    column->addWidget(actions);

    connect(m_model, &DebugShipperModel::changed, this, &DebugShipperView::redraw);
    new RelativeTimeTicker(this, [this] { showLastDelivery(); });
    connect(m_model, &DebugShipperModel::mutationErrorChanged, this, &DebugShipperView::presentErrorIfSet);
    redraw();
}

void DebugShipperView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->appear();
}

void DebugShipperView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_model->disappear();
}

void DebugShipperView::showLastDelivery()
{
    m_lastDelivery->setValue(DebugFormat::formatOptionalDate(m_model->monitor().lastDeliveryAt(), m_s.now()));
}

void DebugShipperView::redraw()
{
    const ShipperMonitor& m = m_model->monitor();
    if (m.isRunning())
        m_status->set(//% "Running"
                      qtTrId("debug.running"), SystemColors::green);
    else
        m_status->set(//% "Stopped"
                      qtTrId("debug.stopped"), SystemColors::red);
    //% "%n event(s)"
    m_delivered->setValue(qtTrId("debug.shipper.events", int(m.delivered())));
    showLastDelivery();
    m_errorBlock->setVisible(m.lastError().has_value());
    m_errorText->setText(m.lastError().value_or(QString()));
    const std::int64_t total = m.total();
    m_pendingBar->set(m.pending(), total);
    m_deliveredBar->set(m.delivered(), total);
    m_failedBar->set(m.failed(), total);
    m_total->setText(QString::number(total));
    m_retry->setVisible(m_s.flag(ConfigFlag::debugRetryFailed));
    m_retry->setEnabled(m_model->canRetry());
}

void DebugShipperView::presentErrorIfSet()
{
    const auto& error = m_model->mutationError();
    if (!error || m_alertShown)
        return;
    m_alertShown = true;
    //% "Retry failed"
    DebugAlerts::presentError(*m_s.alerts, this, window(), qtTrId("debug.shipper.retry_failed"), *error, [this] {
        m_alertShown = false;
        m_model->clearMutationError();
    });
}
