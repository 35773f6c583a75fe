#pragma once

#include "DebugServices.h"

#include <QStringList>
#include <QWidget>

class DebugBarRow;
class DebugIndicatorRow;
class DebugRow;
class DebugStatusLine;
class QVBoxLayout;
class TokenLabel;

// The Extension tab: the manager's lifecycle state and the extension's own counters, and the
// values the application shares with it through the App Group store. It keeps no state of
// its own; the App Group values are read again each time the manager or the watchdog
// publishes, never while painting.
class DebugNetworkExtensionView : public QWidget
{
    Q_OBJECT
public:
    struct SharedValues {
        bool bypassEnabled = false;
        bool monitorHealthy = false;
        QStringList interceptedDomains;
    };
    // The three App Group values; all absent when the store cannot be opened.
    static SharedValues readSharedValues(PreferenceStore* store);

    explicit DebugNetworkExtensionView(const DebugServices& services, QWidget* parent = nullptr);

    const SharedValues& sharedValues() const { return m_shared; }

    // The command that follows the extension's log: the journal of the user's instance.
    static QString logCommand(unsigned uid);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void publish();

    DebugServices m_s;
    SharedValues m_shared;
    bool m_refreshedOnShow = false;
    DebugStatusLine* m_state = nullptr;
    DebugRow* m_enabled = nullptr;
    DebugIndicatorRow* m_process = nullptr;
    DebugRow* m_uptime = nullptr;
    DebugRow* m_heartbeat = nullptr;
    DebugRow* m_totalFlows = nullptr;
    DebugBarRow* m_matched = nullptr;
    DebugBarRow* m_passed = nullptr;
    DebugRow* m_lastFlow = nullptr;
    DebugRow* m_bypass = nullptr;
    DebugIndicatorRow* m_monitorHealth = nullptr;
    QWidget* m_domains = nullptr;
    QVBoxLayout* m_domainLines = nullptr;
};
