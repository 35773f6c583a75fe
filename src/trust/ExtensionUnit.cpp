#include "ExtensionUnit.h"

#include "ProcessRunner.h"

#include <QStringList>

QString SystemdExtensionUnit::unitName(unsigned uid)
{
    return QStringLiteral("com.spendlark.Proxy.network-extension@%1.service").arg(uid);
}

SystemdExtensionUnit::SystemdExtensionUnit(QString systemctl, QString unit, double timeout)
    : m_systemctl(std::move(systemctl))
    , m_unit(std::move(unit))
    , m_timeout(timeout)
{
}

ExtensionUnitState SystemdExtensionUnit::parseShow(const QByteArray& output)
{
    ExtensionUnitState s;
    for (const QByteArray& raw : output.split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        const QString value = QString::fromUtf8(line.mid(eq + 1));
        if (key == "LoadState")
            s.installed = value == QLatin1String("loaded");
        else if (key == "ActiveState")
            s.activeState = value;
        else if (key == "UnitFileState")
            s.enabled = value == QLatin1String("enabled") || value == QLatin1String("enabled-runtime");
    }
    if (!s.installed)
        return {};
    return s;
}

ExtensionUnitState SystemdExtensionUnit::state()
{
    try {
        const ProcessRunResult r = ProcessRunner::runWithTimeout(
            m_systemctl,
            {QStringLiteral("show"), QStringLiteral("--property=LoadState"), QStringLiteral("--property=ActiveState"),
             QStringLiteral("--property=UnitFileState"), QStringLiteral("--"), m_unit},
            m_timeout);
        if (r.exitCode != 0)
            return {};
        return parseShow(r.stdout);
    } catch (const ProcessRunError&) {
        return {};
    }
}

void SystemdExtensionUnit::run(const QString& verb)
{
    ProcessRunResult r;
    try {
        r = ProcessRunner::runWithTimeout(m_systemctl, {QStringLiteral("--no-ask-password"), verb, QStringLiteral("--"), m_unit}, m_timeout);
    } catch (const ProcessRunError& e) {
        throw ExtensionUnitError(QStringLiteral("systemctl %1 %2: %3").arg(verb, m_unit, QString::fromUtf8(e.what())).toStdString());
    }
    if (r.exitCode != 0) {
        const QString message = QString::fromUtf8(r.stderr).trimmed();
        throw ExtensionUnitError((message.isEmpty() ? QStringLiteral("systemctl %1 %2 exited %3").arg(verb, m_unit).arg(r.exitCode) : message).toStdString());
    }
}

void SystemdExtensionUnit::start() { run(QStringLiteral("start")); }

void SystemdExtensionUnit::stop() { run(QStringLiteral("stop")); }

TunnelStatus tunnelStatus(bool configurationEnabled, const ExtensionUnitState& unit, bool extensionRunning)
{
    if (!configurationEnabled)
        return TunnelStatus::disconnected;
    if (!unit.installed)
        return TunnelStatus::invalid;
    const QString& s = unit.activeState;
    if (s == QLatin1String("active") || s == QLatin1String("reloading"))
        return extensionRunning ? TunnelStatus::connected : TunnelStatus::connecting;
    if (s == QLatin1String("activating"))
        return TunnelStatus::connecting;
    if (s == QLatin1String("deactivating"))
        return TunnelStatus::disconnecting;
    return TunnelStatus::disconnected;
}
