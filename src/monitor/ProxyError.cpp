#include "ProxyError.h"

ProxyError::ProxyError(Case c, int port, std::int32_t pid, QString path, QString reason)
    : m_case(c)
    , m_port(port)
    , m_pid(pid)
    , m_path(std::move(path))
    , m_reason(std::move(reason))
    , m_what()
{
    m_what = errorDescription().toStdString();
}

ProxyError ProxyError::portHeldByForeignProcess(int port, std::int32_t pid, const QString& path, const QString& reason)
{
    return ProxyError(Case::portHeldByForeignProcess, port, pid, path, reason);
}

ProxyError ProxyError::portHeldByUnkillableMonitor(int port, std::int32_t pid, const QString& path)
{
    return ProxyError(Case::portHeldByUnkillableMonitor, port, pid, path);
}

ProxyError ProxyError::noCertificate() { return ProxyError(Case::noCertificate, 0, 0, {}); }

ProxyError ProxyError::monitorBinaryNotFound() { return ProxyError(Case::monitorBinaryNotFound, 0, 0, {}); }

QString ProxyError::errorDescription() const
{
    switch (m_case) {
    case Case::portHeldByForeignProcess:
        return QStringLiteral("Port %1 is held by another process (PID %2, %3). "
                              "sl-monitor can't start until it's freed or a different monitor_port is configured.")
                   .arg(QString::number(m_port), QString::number(m_pid), m_path)
            + (m_reason.isEmpty() ? QString() : QLatin1Char(' ') + m_reason);
    case Case::portHeldByUnkillableMonitor:
        return QStringLiteral("Port %1 is held by a sl-monitor this app can't terminate (PID %2, %3) — likely launched by a "
                              "privileged process. Free it (or reboot); sl-monitor can't start until the port is released.")
            .arg(QString::number(m_port), QString::number(m_pid), m_path);
    case Case::noCertificate:
        return QStringLiteral("CA certificate not generated. Run setup first.");
    case Case::monitorBinaryNotFound:
        return QStringLiteral("sl-monitor binary not found. Build with: cd proxy && make build");
    }
    return {};
}

QString GatewayRewriteActivationError::errorDescription() const
{
    return QStringLiteral("The monitor restarted but did not come up with the saved rules. Your changes are saved but not "
                          "yet active — check the proxy status and try again.");
}

const char* GatewayRewriteActivationError::what() const noexcept
{
    static const std::string text = GatewayRewriteActivationError(Case::monitorNotReady).errorDescription().toStdString();
    return text.c_str();
}
