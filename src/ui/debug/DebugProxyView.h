#pragma once

#include "DebugServices.h"
#include "TrustEnvironment.h"

#include <QDateTime>
#include <QObject>
#include <QWidget>

#include <optional>

class DebugIndicatorRow;
class DebugRow;
class DebugStatusLine;
class QVBoxLayout;
class SettingsButton;
class TokenLabel;

// The Proxy tab's state: the monitor process, its port, the trust variables and the log tail,
// all read off the main thread, and the manual restart.
class DebugProxyModel : public QObject
{
    Q_OBJECT
public:
    explicit DebugProxyModel(const DebugServices& services, QObject* parent = nullptr);

    bool proxyRunning() const { return m_proxyRunning; }
    std::optional<qint32> proxyPID() const { return m_proxyPID; }
    std::optional<QDateTime> proxyStartedAt() const { return m_proxyStartedAt; }
    const TrustEnvironment::Variables& envVars() const { return m_envVars; }
    const QString& logTail() const { return m_logTail; }
    bool ownsPort() const { return m_ownsPort; }
    bool isRestarting() const { return m_isRestarting; }
    const std::optional<QString>& restartError() const { return m_restartError; }
    quint16 proxyPort() const;
    QString logPath() const;

    void loadState();
    void restartProxy();
    void clearRestartError();

Q_SIGNALS:
    void changed();
    void restartErrorChanged();

private:
    DebugServices m_s;
    bool m_proxyRunning = false;
    std::optional<qint32> m_proxyPID;
    std::optional<QDateTime> m_proxyStartedAt;
    TrustEnvironment::Variables m_envVars;
    QString m_logTail;
    bool m_ownsPort = false;
    bool m_isRestarting = false;
    std::optional<QString> m_restartError;
    std::uint64_t m_loadGeneration = 0;
};

class DebugProxyView : public QWidget
{
    Q_OBJECT
public:
    explicit DebugProxyView(const DebugServices& services, QWidget* parent = nullptr);

    DebugProxyModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void presentErrorIfSet();

    DebugServices m_s;
    DebugProxyModel* m_model;
    bool m_loadedOnShow = false;
    bool m_alertShown = false;
    DebugStatusLine* m_status = nullptr;
    DebugRow* m_pid = nullptr;
    DebugRow* m_port = nullptr;
    DebugRow* m_uptime = nullptr;
    DebugIndicatorRow* m_watchdog = nullptr;
    DebugIndicatorRow* m_ownsPort = nullptr;
    TokenLabel* m_noEnv = nullptr;
    QWidget* m_envRows = nullptr;
    QVBoxLayout* m_envLayout = nullptr;
    TokenLabel* m_noLog = nullptr;
    QWidget* m_logBox = nullptr;
    TokenLabel* m_logText = nullptr;
    QWidget* m_logScroll = nullptr;
    SettingsButton* m_refresh = nullptr;
    SettingsButton* m_restart = nullptr;
};
