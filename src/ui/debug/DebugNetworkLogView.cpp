#include "DebugNetworkLogView.h"

#include "AppPageSupport.h"
#include "DebugAlerts.h"
#include "DebugWidgets.h"
#include "DesignTokens.h"
#include "NetworkLogDetailView.h"
#include "NetworkLogModel.h"
#include "NetworkLoggerService.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

QString DebugNetworkLog::formatTimeRemaining(double seconds)
{
    // Beyond this a stored end time is absurd; the text only has to stay a number.
    constexpr double kLimit = double(std::numeric_limits<qint64>::max() / 2);
    if (std::isnan(seconds) || seconds < 0)
        seconds = 0;
    const qint64 n = static_cast<qint64>(std::trunc(std::min(seconds, kLimit)));
    if (n < 60)
        return QString::number(n) + QLatin1Char('s');
    return QString::number(n / 60) + QStringLiteral("m ") + QString::number(n % 60) + QLatin1Char('s');
}

// ---------------------------------------------------------------------------------------
// List

NetworkLogListView::NetworkLogListView(QWidget* parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("networkLogList"));
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(false);
    setCursor(Qt::PointingHandCursor);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setItemDelegate(new NetworkLogRowDelegate(this));
    verticalScrollBar()->setSingleStep(NetworkLogRowDelegate::rowHeight());
}

void NetworkLogListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    const int before = verticalScrollBar()->value();
    QListView::rowsInserted(parent, start, end);
    // A reader further down keeps the rows they were reading; at the top the newest show.
    if (start == 0 && before > 0) {
        doItemsLayout();
        verticalScrollBar()->setValue(before + (end - start + 1) * NetworkLogRowDelegate::rowHeight());
    }
}

void NetworkLogListView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        Q_EMIT clicked(currentIndex());
        return;
    }
    QListView::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------
// Panel

DebugNetworkLogView::DebugNetworkLogView(const DebugServices& services, QWidget* parent)
    : QWidget(parent)
    , m_s(services)
    , m_service(m_s.networkLog())
{
    setObjectName(QStringLiteral("DebugNetworkLogView"));
    QVBoxLayout* column = makeTabColumn(this);
    column->setSpacing(24);

    // Capture card (the page above the tabs carries the heading).
    QVBoxLayout* capture = nullptr;
    QWidget* captureContent = makeColumn(16, &capture);

    QVBoxLayout* durationBlock = nullptr;
    QWidget* duration = makeColumn(8, &durationBlock, captureContent);
    //% "Logging Duration"
    durationBlock->addWidget(new TokenLabel(qtTrId("debug.logging_duration"), DesignTokens::Typography::bodyMedium(),
                                            SystemColors::label, TokenLabel::Role::primary, duration));
    QStringList labels;
    for (LoggingDuration d : allLoggingDurations())
        labels << loggingDurationDisplayName(d);
    m_duration = new SegmentedPicker(labels, 0, [this](int index) {
        m_selectedDuration = allLoggingDurations().value(index, LoggingDuration::fifteenMinutes);
    }, duration);
    m_duration->setObjectName(QStringLiteral("durationPicker"));
    durationBlock->addWidget(m_duration, 0, Qt::AlignLeft);
    capture->addWidget(duration);
    capture->addWidget(makeDivider(captureContent));

    auto* statusLine = new QWidget(captureContent);
    auto* statusRow = new QHBoxLayout(statusLine);
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(10);
    m_dot = new DebugDot(8, SystemColors::gray, statusLine);
    m_dot->setObjectName(QStringLiteral("captureDot"));
    statusRow->addWidget(m_dot, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_status = new TokenLabel(QString(), DesignTokens::Typography::bodyMedium(), SystemColors::secondaryLabel,
                              TokenLabel::Role::other, statusLine);
    m_status->setObjectName(QStringLiteral("captureStatus"));
    texts->addWidget(m_status);
    m_countdown = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                 TokenLabel::Role::secondary, statusLine);
    m_countdown->setObjectName(QStringLiteral("countdown"));
    texts->addWidget(m_countdown);
    statusRow->addLayout(texts);
    statusRow->addStretch(1);
    capture->addWidget(statusLine);
    capture->addWidget(makeDivider(captureContent));

    auto* buttons = new QWidget(captureContent);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(12);
    using V = SettingsButton::SettingsButtonVariant;
    //% "Start Logging"
    m_start = new SettingsButton(qtTrId("debug.start_logging"), QStringLiteral("play.fill"), V::primary, [this] {
        m_service.startLogging(loggingDurationRawValue(m_selectedDuration));
    }, buttons);
    m_start->setObjectName(QStringLiteral("startButton"));
    //% "Stop Logging"
    m_stop = new SettingsButton(qtTrId("debug.stop_logging"), QStringLiteral("stop.fill"), V::destructive,
                                [this] { m_service.stopLogging(); }, buttons);
    m_stop->setObjectName(QStringLiteral("stopButton"));
    //% "Clear Logs"
    m_clear = new SettingsButton(qtTrId("debug.clear_logs"), QStringLiteral("trash"), V::secondary,
                                 [this] { confirmClear(); }, buttons);
    m_clear->setObjectName(QStringLiteral("clearButton"));
    buttonRow->addWidget(m_start);
    buttonRow->addWidget(m_stop);
    buttonRow->addWidget(m_clear);
    buttonRow->addStretch(1);
    capture->addWidget(buttons);

    //% "Network Logger"
    const QString captureTitle = qtTrId("debug.network_logger");
    //% "Capture the app's own HTTP requests for a limited time. Credentials are masked."
    const QString captureSubtitle = qtTrId("debug.network_logger_desc");
    auto* captureCard = new SettingsSectionCard(captureTitle, captureSubtitle, captureContent, this);
    captureCard->setObjectName(QStringLiteral("captureCard"));
    column->addWidget(captureCard);

    // Captured requests.
    QVBoxLayout* requests = nullptr;
    QWidget* requestsContent = makeColumn(0, &requests);
    //% "No requests captured yet"
    m_empty = makeEmptyLine(qtTrId("debug.no_requests"), requestsContent);
    m_empty->setObjectName(QStringLiteral("noRequests"));
    requests->addWidget(m_empty);
    m_model = new NetworkLogModel(m_service, this);
    m_list = new NetworkLogListView(requestsContent);
    m_list->setModel(m_model);
    requests->addWidget(m_list);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { openRow(index.row()); });
    //% "Captured Requests"
    m_requestsCard = new SettingsSectionCard(qtTrId("debug.captured_requests"), QString(), requestsContent, this);
    m_requestsCard->setObjectName(QStringLiteral("requestsCard"));
    column->addWidget(m_requestsCard);

    // The countdown moves once a second while the tab is on screen; the list follows the
    // service's changes only.
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &DebugNetworkLogView::redrawCountdown);

    connect(&m_service, &NetworkLoggerService::sessionChanged, this, &DebugNetworkLogView::redraw);
    redraw();
}

DebugNetworkLogView::~DebugNetworkLogView()
{
    // The sheet belongs to the window, not to the panel.
    if (auto close = std::exchange(m_closeDetail, {}))
        close();
}

bool DebugNetworkLogView::isTicking() const { return m_timer->isActive(); }

void DebugNetworkLogView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    redrawCountdown();
    m_timer->start();
}

void DebugNetworkLogView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer->stop();
}

void DebugNetworkLogView::redraw()
{
    const NetworkLoggingSession& session = m_service.session();
    const bool active = session.isActive;
    m_duration->setEnabled(!active);
    m_dot->setColor(active ? ColorToken(SystemColors::green) : ColorToken(SystemColors::gray));
    //% "Logging Active"
    const QString activeText = qtTrId("debug.logging_active");
    //% "Logging Inactive"
    const QString idleText = qtTrId("debug.logging_inactive");
    m_status->setText(active ? activeText : idleText);
    m_status->setColor(active ? ColorToken(SystemColors::green) : ColorToken(SystemColors::secondaryLabel));
    m_start->setVisible(!active);
    m_stop->setVisible(active);
    m_clear->setEnabled(!session.logs.isEmpty());

    const int count = int(session.logs.size());
    //% "%n request(s) logged"
    setCardSubtitle(m_requestsCard, qtTrId("debug.requests_logged", count));
    m_empty->setVisible(count == 0);
    m_list->setVisible(count > 0);
    m_list->setFixedHeight(std::min(count, NetworkLogListView::visibleRows) * NetworkLogRowDelegate::rowHeight());
    redrawCountdown();
}

void DebugNetworkLogView::redrawCountdown()
{
    const std::optional<double> remaining = m_service.session().isActive ? m_service.remainingTime() : std::nullopt;
    m_countdown->setVisible(remaining.has_value());
    if (remaining)
        //% "Stops in %1"
        m_countdown->setText(qtTrId("debug.stops_in").arg(DebugNetworkLog::formatTimeRemaining(*remaining)));
}

void DebugNetworkLogView::confirmClear()
{
    if (m_showClearConfirmation)
        return;
    m_showClearConfirmation = true;
    const QString clear = qtTrId("debug.clear_logs");
    //% "Cancel"
    const QString cancel = qtTrId("common.cancel");
    //% "Clear All Logs?"
    const QString title = qtTrId("debug.clear_all_logs");
    //% "This removes every captured request. A running capture goes on."
    const QString message = qtTrId("debug.clear_logs_message");
    DebugAlerts::confirm(*m_s.alerts, this, window(), title, message, {clear, cancel}, [this, clear](const QString& button) {
        m_showClearConfirmation = false;
        if (button == clear)
            m_service.clearLogs();
    });
}

void DebugNetworkLogView::openRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    closeDetail();
    m_selectedLog = m_model->entry(row);
    auto* detail = new NetworkLogDetailView(*m_selectedLog);
    m_detail = detail;
    connect(detail, &QObject::destroyed, this, [this, detail] {
        // Closed by any means: the sheet went with its content.
        if (m_detail == detail || !m_detail) {
            m_selectedLog.reset();
            m_closeDetail = {};
        }
    });
    m_closeDetail = m_s.presentSheet(detail, window());
    detail->setDismiss([this] { closeDetail(); });
}

void DebugNetworkLogView::closeDetail()
{
    if (auto close = std::exchange(m_closeDetail, {}))
        close();
    m_selectedLog.reset();
}
