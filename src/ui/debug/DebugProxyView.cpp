#include "DebugProxyView.h"

#include "DebugAlerts.h"
#include "DebugFormat.h"
#include "DebugLog.h"
#include "DebugRow.h"
#include "DebugWidgets.h"
#include "DesignTokens.h"
#include "FileRevealer.h"
#include "HealthMonitoring.h"
#include "MainThread.h"
#include "ProxyLogTail.h"
#include "ProxyManager.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QScrollArea>
#include <QThreadPool>
#include <QVBoxLayout>

DebugProxyModel::DebugProxyModel(const DebugServices& services, QObject* parent)
    : QObject(parent)
    , m_s(services)
{
}

quint16 DebugProxyModel::proxyPort() const { return m_s.proxy().proxyPort(); }
QString DebugProxyModel::logPath() const { return m_s.proxy().proxyLogPath(); }

void DebugProxyModel::loadState()
{
    ProxyManager& proxy = m_s.proxy();
    const std::optional<qint32> pid = proxy.processIdentifier();
    m_proxyRunning = pid.has_value();
    m_proxyPID = pid;
    m_proxyStartedAt = proxy.startedAt();
    Q_EMIT changed();

    const std::uint64_t generation = ++m_loadGeneration;
    QPointer<DebugProxyModel> self(this);
    ProxyManager* manager = &proxy;
    QThreadPool::globalInstance()->start([self, manager, generation] {
        const TrustEnvironment::Variables env = manager->activeEnvironmentVars();
        bool owns = false;
        if (const auto running = manager->processIdentifier())
            owns = ProxyManager::portHeldBy(manager->proxyPort(), *running);
        const QString tail = ProxyLogTail::lastLines(manager->proxyLogPath(), 20);
        MainThread::post([self, generation, env, owns, tail] {
            // A result for a view that has gone lands nowhere; an older load never
            // overwrites a newer one.
            if (!self || generation != self->m_loadGeneration)
                return;
            self->m_envVars = env;
            self->m_ownsPort = owns;
            self->m_logTail = tail;
            Q_EMIT self->changed();
        });
    });
}

void DebugProxyModel::restartProxy()
{
    m_isRestarting = true;
    Q_EMIT changed();
    QPointer<DebugProxyModel> self(this);
    ProxyManager* manager = &m_s.proxy();
    //% "Process restarted but did not bind the port within 5 seconds."
    const QString unboundMessage = qtTrId("debug.proxy.unbound");
    QThreadPool::globalInstance()->start([self, manager, unboundMessage] {
        std::optional<QString> message;
        try {
            manager->restart(QStringLiteral("manual-debug"));
            const bool bound = manager->waitForPort(5);
            DebugLog::logSystem(QStringLiteral("[debug_proxy] manual restart done (port bound: %1)").arg(bound ? 1 : 0));
            if (!bound)
                message = unboundMessage;
        } catch (const std::exception& error) {
            message = DebugFormat::describe(error);
            DebugLog::logSystem(QStringLiteral("[debug_proxy] manual restart error: ") + *message);
        }
        MainThread::post([self, message] {
            if (!self)
                return;
            self->m_isRestarting = false;
            self->m_restartError = message;
            Q_EMIT self->changed();
            Q_EMIT self->restartErrorChanged();
            self->loadState();
        });
    });
}

void DebugProxyModel::clearRestartError()
{
    if (!m_restartError)
        return;
    m_restartError.reset();
    Q_EMIT restartErrorChanged();
}

// ---------------------------------------------------------------------------------------

namespace {

// The log block: text on the text-background colour, clipped to a rounded rectangle.
class LogBox : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        fillRounded(p, rect(), 6, SystemColors::textBackground());
    }
};

// The log's scrolling area: as tall as its text, up to the cap. A plain scroll area keeps the
// size of the text it first held, which is none.
class LogScrollArea : public QScrollArea
{
public:
    static constexpr int kMaxHeight = 200 - 16; // the block is at most 200 high with its padding

    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const QSize text = widget() ? widget()->sizeHint() : QSize();
        int height = text.height();
        if (text.width() > viewport()->width())
            height += horizontalScrollBar()->sizeHint().height();
        return {text.width(), qMin(height, kMaxHeight)};
    }
    QSize minimumSizeHint() const override { return {0, qMin(sizeHint().height(), kMaxHeight)}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        // Whether the horizontal bar is needed follows the width.
        if (sizeHint().height() != height())
            updateGeometry();
    }
};

} // namespace

DebugProxyView::DebugProxyView(const DebugServices& services, QWidget* parent)
    : QWidget(parent)
    , m_s(services)
    , m_model(new DebugProxyModel(m_s, this))
{
    setObjectName(QStringLiteral("DebugProxyView"));
    QVBoxLayout* column = makeTabColumn(this);

    // Proxy Process
    QVBoxLayout* process = nullptr;
    QWidget* processContent = makeColumn(12, &process);
    m_status = new DebugStatusLine(processContent);
    m_status->setObjectName(QStringLiteral("proxyStatus"));
    m_pid = debugRow(QStringLiteral("PID"), QStringLiteral("—"), processContent);
    m_pid->setObjectName(QStringLiteral("pidRow"));
    m_port = debugRow(//% "Port"
                      qtTrId("debug.proxy.port"), QString(), processContent);
    m_port->setObjectName(QStringLiteral("portRow"));
    m_uptime = debugRow(//% "Uptime"
                        qtTrId("debug.proxy.uptime"), QStringLiteral("—"), processContent);
    m_uptime->setObjectName(QStringLiteral("uptimeRow"));
    m_watchdog = new DebugIndicatorRow(//% "Watchdog"
                                       qtTrId("debug.proxy.watchdog"), processContent);
    m_watchdog->setObjectName(QStringLiteral("watchdogRow"));
    m_ownsPort = new DebugIndicatorRow(//% "Owns port"
                                       qtTrId("debug.proxy.owns_port"), processContent);
    m_ownsPort->setObjectName(QStringLiteral("ownsPortRow"));
    const QList<QWidget*> lines{m_status, m_pid, m_port, m_uptime, m_watchdog, m_ownsPort};
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            process->addWidget(makeDivider(processContent));
        process->addWidget(lines[i]);
    }
    column->addWidget(new SettingsSectionCard(//% "Proxy Process"
                                              qtTrId("debug.proxy.process_title"), //% "Local API monitor (sl-monitor)"
                                              qtTrId("debug.proxy.process_subtitle"),
                                              processContent, this));

    // Proxy Environment
    QVBoxLayout* env = nullptr;
    QWidget* envContent = makeColumn(0, &env);
    //% "No environment variables set"
    m_noEnv = makeEmptyLine(qtTrId("debug.proxy.no_env"), envContent);
    m_noEnv->setObjectName(QStringLiteral("noEnvironment"));
    env->addWidget(m_noEnv);
    m_envRows = makeColumn(8, &m_envLayout, envContent);
    m_envRows->setObjectName(QStringLiteral("environmentRows"));
    env->addWidget(m_envRows);
    //% "Active user-session environment variables"
    column->addWidget(new SettingsSectionCard(QStringLiteral("Proxy Environment"), qtTrId("debug.proxy.env_subtitle"),
                                              envContent, this));

    // Proxy Log
    QVBoxLayout* log = nullptr;
    QWidget* logContent = makeColumn(0, &log);
    //% "No log output"
    m_noLog = makeEmptyLine(qtTrId("debug.proxy.no_log"), logContent);
    m_noLog->setObjectName(QStringLiteral("noLog"));
    log->addWidget(m_noLog);
    m_logBox = new LogBox(logContent);
    auto* boxLayout = new QVBoxLayout(m_logBox);
    boxLayout->setContentsMargins(8, 8, 8, 8);
    auto* scroll = new LogScrollArea(m_logBox);
    m_logScroll = scroll;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_logText = new TokenLabel(QString(), kitFont(11, QFont::Normal, true), SystemColors::label, TokenLabel::Role::primary, scroll);
    m_logText->setObjectName(QStringLiteral("logTail"));
    m_logText->setTextFormat(Qt::PlainText);
    m_logText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_logText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(m_logText);
    boxLayout->addWidget(scroll);
    log->addWidget(m_logBox);
    column->addWidget(new SettingsSectionCard(//% "Proxy Log"
                                              qtTrId("debug.proxy.log_title"), //% "Last 20 lines of proxy.log"
                                              qtTrId("debug.proxy.log_subtitle"), logContent, this));

    // Actions
    auto* actions = new QWidget(this);
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    using V = SettingsButton::SettingsButtonVariant;
    m_refresh = new SettingsButton(//% "Refresh"
                                   qtTrId("debug.refresh"), QStringLiteral("arrow.clockwise"), V::primary,
                                   [this] { m_model->loadState(); }, actions);
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    m_refresh->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_restart = new SettingsButton(//% "Restart"
                                   qtTrId("debug.proxy.restart"), QStringLiteral("arrow.triangle.2.circlepath"), V::secondary,
                                   [this] { m_model->restartProxy(); }, actions);
    m_restart->setObjectName(QStringLiteral("restartButton"));
    //% "Open Log in File Manager"
    auto* open = new SettingsButton(qtTrId("debug.proxy.open_log"), QStringLiteral("doc.text"), V::secondary,
                                    [this] { m_s.revealer().reveal(m_model->logPath()); }, actions);
    open->setObjectName(QStringLiteral("openLogButton"));
    row->addWidget(m_refresh);
    row->addWidget(m_restart);
    row->addWidget(open);
    row->addStretch(1);
    column->addWidget(actions);

    connect(m_model, &DebugProxyModel::changed, this, &DebugProxyView::redraw);
    connect(m_model, &DebugProxyModel::restartErrorChanged, this, &DebugProxyView::presentErrorIfSet);
    HealthMonitoring& watchdog = m_s.health();
    connect(&watchdog, &HealthMonitoring::healthAssigned, this, &DebugProxyView::redraw);
    connect(&watchdog, &HealthMonitoring::failCountAssigned, this, &DebugProxyView::redraw);
    redraw();
}

void DebugProxyView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loadedOnShow) {
        m_loadedOnShow = true;
        m_model->loadState();
    }
}

void DebugProxyView::redraw()
{
    const DebugProxyModel& m = *m_model;
    if (m.proxyRunning())
        m_status->set(//% "Running"
                      qtTrId("debug.running"), SystemColors::green);
    else
        m_status->set(//% "Stopped"
                      qtTrId("debug.stopped"), SystemColors::red);
    m_pid->setValue(m.proxyPID() ? QString::number(*m.proxyPID()) : QStringLiteral("—"));
    m_port->setValue(QString::number(m.proxyPort()));
    m_uptime->setValue(DebugFormat::formatUptime(m.proxyStartedAt(), m_s.now(), QStringLiteral("—")));
    const HealthMonitoring& watchdog = m_s.health();
    if (watchdog.isHealthy())
        m_watchdog->set(//% "Healthy"
                        qtTrId("debug.healthy"), SystemColors::green);
    else
        m_watchdog->set(//% "Unhealthy (fails: %1)"
                        qtTrId("debug.proxy.unhealthy_fails").arg(watchdog.failCount()), SystemColors::red);
    if (m.ownsPort())
        m_ownsPort->set(//% "Yes (current build)"
                        qtTrId("debug.proxy.owns_port_yes"), SystemColors::green);
    else
        m_ownsPort->set(//% "No"
                        qtTrId("debug.no"), SystemColors::red);

    const auto& vars = m.envVars();
    m_noEnv->setVisible(vars.isEmpty());
    m_envRows->setVisible(!vars.isEmpty());
    while (QLayoutItem* item = m_envLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const auto& [name, value] : vars) {
        auto* line = new QWidget(m_envRows);
        line->setObjectName(QStringLiteral("environmentRow"));
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        const bool present = value.has_value();
        auto* dot = new DebugDot(6, present ? ColorToken(SystemColors::green)
                                            : ColorToken([] { return SystemColors::withAlpha(SystemColors::gray(), 0.3); }),
                                 line);
        h->addWidget(dot, 0, Qt::AlignTop);
        h->setAlignment(dot, Qt::AlignTop);
        dot->setContentsMargins(0, 4, 0, 0);
        auto* nameLabel = new TokenLabel(name, kitFont(11, QFont::Medium, true), SystemColors::label, TokenLabel::Role::primary, line);
        nameLabel->setFixedWidth(140);
        h->addWidget(nameLabel);
        //% "not set"
        auto* valueLabel = new TokenLabel(present ? *value : qtTrId("debug.proxy.not_set"), kitFont(11, QFont::Normal, true),
                                          present ? ColorToken(SystemColors::label) : ColorToken(SystemColors::secondaryLabel),
                                          TokenLabel::Role::other, line);
        valueLabel->setObjectName(QStringLiteral("environmentValue"));
        valueLabel->setTextFormat(Qt::PlainText);
        valueLabel->setElide(Qt::ElideMiddle);
        valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        h->addWidget(valueLabel, 1);
        m_envLayout->addWidget(line);
    }

    m_noLog->setVisible(m.logTail().isEmpty());
    m_logBox->setVisible(!m.logTail().isEmpty());
    if (m_logText->text() != m.logTail()) {
        m_logText->setText(m.logTail());
        m_logScroll->updateGeometry();
    }

    m_refresh->setEnabled(!m.isRestarting());
    m_restart->setVisible(m_s.flag(ConfigFlag::debugProxyRestart));
    m_restart->setEnabled(!m.isRestarting());
}

void DebugProxyView::presentErrorIfSet()
{
    const auto& error = m_model->restartError();
    if (!error || m_alertShown)
        return;
    m_alertShown = true;
    //% "Restart failed"
    DebugAlerts::presentError(*m_s.alerts, this, window(), qtTrId("debug.proxy.restart_failed"), *error, [this] {
        m_alertShown = false;
        m_model->clearRestartError();
    });
}
