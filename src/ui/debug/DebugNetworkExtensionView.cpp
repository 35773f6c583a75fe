#include "DebugNetworkExtensionView.h"

#include "DebugFormat.h"
#include "DebugRow.h"
#include "DebugWidgets.h"
#include "ExtensionUnit.h"
#include "DesignTokens.h"
#include "HealthMonitoring.h"
#include "NetworkExtensionManager.h"
#include "PreferenceStore.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"

#include "extension/SharedStoreKeys.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <unistd.h>

namespace StoreKeys = slne::SharedStoreKeys;

QString DebugNetworkExtensionView::logCommand(unsigned uid)
{
    return QStringLiteral("journalctl -f -u ") + SystemdExtensionUnit::unitName(uid);
}

DebugNetworkExtensionView::SharedValues DebugNetworkExtensionView::readSharedValues(PreferenceStore* store)
{
    SharedValues v;
    if (!store)
        return v;
    store->sync(); // what the extension wrote last
    v.bypassEnabled = store->boolean(QLatin1StringView(StoreKeys::bypassEnabled));
    v.monitorHealthy = store->boolean(QLatin1StringView(StoreKeys::monitorHealthy));
    v.interceptedDomains = store->stringList(QLatin1StringView(StoreKeys::interceptedDomains)).value_or(QStringList());
    return v;
}

namespace {

// The command block: monospaced, selectable, on the text-background colour.
class CommandBox : public QWidget
{
public:
    explicit CommandBox(const QString& command, QWidget* parent)
        : QWidget(parent)
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(8, 8, 8, 8);
        auto* text = new TokenLabel(command, kitFont(10, QFont::Normal, true), SystemColors::label, TokenLabel::Role::primary, this);
        text->setObjectName(QStringLiteral("logCommand"));
        text->setTextFormat(Qt::PlainText);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setWordWrap(true);
        l->addWidget(text);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        fillRounded(p, rect(), 4, SystemColors::textBackground());
    }
};

void addRows(QVBoxLayout* column, QWidget* parent, const QList<QWidget*>& rows, const QList<int>& dividersAfter)
{
    for (int i = 0; i < rows.size(); ++i) {
        column->addWidget(rows[i]);
        if (dividersAfter.contains(i))
            column->addWidget(makeDivider(parent));
    }
}

} // namespace

DebugNetworkExtensionView::DebugNetworkExtensionView(const DebugServices& services, QWidget* parent)
    : QWidget(parent)
    , m_s(services)
{
    setObjectName(QStringLiteral("DebugNetworkExtensionView"));
    QVBoxLayout* column = makeTabColumn(this);

    // Extension Status
    QVBoxLayout* status = nullptr;
    QWidget* statusContent = makeColumn(12, &status);
    m_state = new DebugStatusLine(statusContent);
    m_state->setObjectName(QStringLiteral("extensionState"));
    m_enabled = debugRow(//% "Enabled"
                         qtTrId("debug.ne.enabled"), QString(), statusContent);
    m_process = new DebugIndicatorRow(//% "NE Process"
                                      qtTrId("debug.ne.process"), statusContent);
    m_process->setObjectName(QStringLiteral("processRow"));
    m_uptime = debugRow(//% "NE Uptime"
                        qtTrId("debug.ne.uptime"), QString(), statusContent);
    m_uptime->setObjectName(QStringLiteral("uptimeRow"));
    m_heartbeat = debugRow(//% "Last Heartbeat"
                           qtTrId("debug.ne.last_heartbeat"), QString(), statusContent);
    m_heartbeat->setObjectName(QStringLiteral("heartbeatRow"));
    addRows(status, statusContent, {m_state, m_enabled, m_process, m_uptime, m_heartbeat}, {0, 1, 2, 3});
    column->addWidget(new SettingsSectionCard(//% "Extension Status"
                                              qtTrId("debug.ne.status_title"), //% "System extension lifecycle and health"
                                              qtTrId("debug.ne.status_subtitle"),
                                              statusContent, this));

    // Flow Statistics
    QVBoxLayout* flows = nullptr;
    QWidget* flowsContent = makeColumn(12, &flows);
    m_totalFlows = debugRow(//% "Total Flows Seen"
                            qtTrId("debug.ne.total_flows"), QString(), flowsContent);
    m_totalFlows->setObjectName(QStringLiteral("totalFlowsRow"));
    m_matched = new DebugBarRow(//% "AI Provider Match"
                                qtTrId("debug.ne.matched"), SystemColors::green, flowsContent);
    m_matched->setObjectName(QStringLiteral("matchedBar"));
    m_passed = new DebugBarRow(//% "Passed Through"
                               qtTrId("debug.ne.passed"), SystemColors::gray, flowsContent);
    m_passed->setObjectName(QStringLiteral("passedBar"));
    m_lastFlow = debugRow(//% "Last Flow"
                          qtTrId("debug.ne.last_flow"), QString(), flowsContent);
    m_lastFlow->setObjectName(QStringLiteral("lastFlowRow"));
    addRows(flows, flowsContent, {m_totalFlows, m_matched, m_passed, m_lastFlow}, {0, 2});
    column->addWidget(new SettingsSectionCard(//% "Flow Statistics"
                                              qtTrId("debug.ne.flows_title"),
                                              //% "Traffic observed by the network extension (Phase 1: observe-only)"
                                              qtTrId("debug.ne.flows_subtitle"),
                                              flowsContent, this));

    // Extension Configuration
    QVBoxLayout* config = nullptr;
    QWidget* configContent = makeColumn(12, &config);
    m_bypass = debugRow(//% "Bypass Enabled"
                        qtTrId("debug.ne.bypass"), QString(), configContent);
    m_bypass->setObjectName(QStringLiteral("bypassRow"));
    m_monitorHealth = new DebugIndicatorRow(//% "Monitor Health"
                                            qtTrId("debug.ne.monitor_health"), configContent);
    m_monitorHealth->setObjectName(QStringLiteral("monitorHealthRow"));
    QVBoxLayout* domains = nullptr;
    QWidget* domainsBlock = makeColumn(4, &domains, configContent);
    domains->addWidget(new TokenLabel(//% "Intercepted Domains"
                                      qtTrId("debug.ne.domains"), kitFont(11, QFont::Medium), SystemColors::secondaryLabel,
                                      TokenLabel::Role::secondary, domainsBlock));
    m_domains = makeColumn(4, &m_domainLines, domainsBlock);
    m_domains->setObjectName(QStringLiteral("domainLines"));
    domains->addWidget(m_domains);
    addRows(config, configContent, {m_bypass, m_monitorHealth, domainsBlock}, {0, 1});
    column->addWidget(new SettingsSectionCard(//% "Extension Configuration"
                                              qtTrId("debug.ne.config_title"), //% "Shared state via App Group defaults"
                                              qtTrId("debug.ne.config_subtitle"),
                                              configContent, this));

    // Console Logging
    QVBoxLayout* console = nullptr;
    QWidget* consoleContent = makeColumn(8, &console);
    //% "Stream NE logs with:"
    console->addWidget(new TokenLabel(qtTrId("debug.ne.stream_logs"), kitFont(11), SystemColors::secondaryLabel,
                                      TokenLabel::Role::secondary, consoleContent));
    console->addWidget(new CommandBox(logCommand(::getuid()), consoleContent));
    column->addWidget(new SettingsSectionCard(//% "Console Logging"
                                              qtTrId("debug.ne.console_title"), //% "View NE logs in real time"
                                              qtTrId("debug.ne.console_subtitle"),
                                              consoleContent, this));

    auto* refresh = new SettingsButton(//% "Refresh"
                                       qtTrId("debug.refresh"), QStringLiteral("arrow.clockwise"),
                                       SettingsButton::SettingsButtonVariant::primary,
                                       [this] { m_s.extension().refreshExtensionHealth(); }, this);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    refresh->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    column->addWidget(refresh, 0, Qt::AlignLeft);

    NetworkExtensionManager* manager = &m_s.extension();
    connect(manager, &NetworkExtensionManager::healthRefreshed, this, &DebugNetworkExtensionView::publish);
    connect(manager, &NetworkExtensionManager::stateChanged, this, &DebugNetworkExtensionView::publish);
    connect(manager, &NetworkExtensionManager::isEnabledChanged, this, &DebugNetworkExtensionView::publish);
    connect(manager, &NetworkExtensionManager::extensionRunningChanged, this, &DebugNetworkExtensionView::publish);
    HealthMonitoring* watchdog = &m_s.health();
    connect(watchdog, &HealthMonitoring::healthAssigned, this, &DebugNetworkExtensionView::publish);
    connect(watchdog, &HealthMonitoring::failCountAssigned, this, &DebugNetworkExtensionView::publish);
    publish();
}

void DebugNetworkExtensionView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_refreshedOnShow) {
        m_refreshedOnShow = true;
        m_s.extension().refreshExtensionHealth();
    }
}

void DebugNetworkExtensionView::publish()
{
    const NetworkExtensionManager& m = m_s.extension();
    const QDateTime now = m_s.now();
    const auto state = m.state();
    m_state->set(DebugFormat::managerStateName(state), [state] { return DebugFormat::managerStateColor(state); });
    m_enabled->setValue(m.isEnabled() ? //% "Yes"
                                        qtTrId("debug.yes") : //% "No"
                                        qtTrId("debug.no"));
    if (m.extensionRunning())
        m_process->set(//% "Running"
                       qtTrId("debug.running"), SystemColors::green);
    else
        m_process->set(//% "Not Running"
                       qtTrId("debug.not_running"), [] { return SystemColors::withAlpha(SystemColors::gray(), 0.3); });
    m_uptime->setValue(DebugFormat::formatUptime(m.extensionStartedAt(), now, QStringLiteral("--")));
    m_heartbeat->setValue(DebugFormat::formatOptionalDate(m.extensionLastHeartbeat(), now));
    m_totalFlows->setValue(QString::number(m.extensionTotalFlows()));
    m_matched->set(m.extensionMatchedFlows(), m.extensionTotalFlows());
    m_passed->set(m.extensionPassedFlows(), m.extensionTotalFlows());
    m_lastFlow->setValue(DebugFormat::formatOptionalDate(m.extensionLastFlowAt(), now));

    m_shared = readSharedValues(m_s.appGroup ? m_s.appGroup() : nullptr);
    m_bypass->setValue(m_shared.bypassEnabled ? //% "Yes"
                                                qtTrId("debug.yes") : //% "No"
                                                qtTrId("debug.no"));
    if (m_shared.monitorHealthy)
        m_monitorHealth->set(//% "Healthy"
                             qtTrId("debug.healthy"), SystemColors::green);
    else
        m_monitorHealth->set(//% "Unhealthy"
                             qtTrId("debug.unhealthy"), SystemColors::red);
    while (QLayoutItem* item = m_domainLines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList lines = m_shared.interceptedDomains.isEmpty() ? QStringList{//% "Using defaults"
                                                                                  qtTrId("debug.ne.using_defaults")}
                                                                     : m_shared.interceptedDomains;
    const bool defaults = m_shared.interceptedDomains.isEmpty();
    for (const QString& line : lines) {
        auto* label = new TokenLabel(line, kitFont(10, QFont::Normal, true),
                                     defaults ? ColorToken(SystemColors::secondaryLabel) : ColorToken(SystemColors::label),
                                     TokenLabel::Role::other, m_domains);
        label->setObjectName(QStringLiteral("domainLine"));
        label->setTextFormat(Qt::PlainText);
        m_domainLines->addWidget(label);
    }
}
