#include "EffectiveProxy.h"

#include "MainThread.h"
#include "Reachability.h"

#include <QDBusConnection>
#include <QNetworkInformation>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QUrl>

namespace EffectiveProxy {
namespace {

QString variable(const QProcessEnvironment& e, const QString& lower)
{
    const QString value = e.value(lower);
    return value.isEmpty() ? e.value(lower.toUpper()) : value;
}

} // namespace

bool exempted(const QString& host, const QString& noProxy)
{
    const QString name = host.toLower();
    for (QString entry : noProxy.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
        entry = entry.toLower();
        if (entry == QLatin1String("*"))
            return true;
        if (!entry.startsWith(QLatin1Char('[')) && entry.count(QLatin1Char(':')) == 1)
            entry = entry.section(QLatin1Char(':'), 0, 0); // a port on the entry
        while (entry.startsWith(QLatin1Char('.')) || entry.startsWith(QLatin1Char('*')))
            entry.remove(0, 1);
        if (!entry.isEmpty() && (name == entry || name.endsWith(QLatin1Char('.') + entry)))
            return true;
    }
    return false;
}

std::optional<QString> forHost(const QString& host, const QProcessEnvironment& environment, const SystemLookup& system)
{
    QString proxy = variable(environment, QStringLiteral("https_proxy"));
    if (proxy.isEmpty())
        proxy = variable(environment, QStringLiteral("all_proxy"));
    if (!proxy.isEmpty())
        return exempted(host, variable(environment, QStringLiteral("no_proxy"))) ? std::nullopt : std::optional<QString>(proxy);
    return system ? system(host) : std::nullopt;
}

std::optional<QString> forHost(const QString& host) { return forHost(host, QProcessEnvironment::systemEnvironment(), &systemProxy); }

std::optional<QString> systemProxy(const QString& host)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPath(QStringLiteral("/"));
    for (const QNetworkProxy& p : QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url))) {
        QString scheme;
        switch (p.type()) {
        case QNetworkProxy::NoProxy:
        case QNetworkProxy::DefaultProxy: return std::nullopt;
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::HttpCachingProxy: scheme = QStringLiteral("http"); break;
        case QNetworkProxy::Socks5Proxy: scheme = QStringLiteral("socks5h"); break;
        default: continue;
        }
        if (p.hostName().isEmpty())
            continue;
        QUrl out;
        out.setScheme(scheme);
        out.setHost(p.hostName());
        out.setPort(p.port());
        return out.toString();
    }
    return std::nullopt;
}

} // namespace EffectiveProxy

PathChangeMonitor& PathChangeMonitor::shared()
{
    static auto* monitor = MainThread::adopt(new PathChangeMonitor());
    return *monitor;
}

PathChangeMonitor::PathChangeMonitor(QObject* parent)
    : QObject(parent)
{
    auto* reachability = new SystemReachabilitySource(this);
    connect(reachability, &ReachabilitySource::pathUpdated, this, &PathChangeMonitor::pathChanged);
    reachability->start();
    if (QNetworkInformation* info = QNetworkInformation::instance())
        connect(info, &QNetworkInformation::transportMediumChanged, this, &PathChangeMonitor::pathChanged);
    QDBusConnection::sessionBus().connect(QString(), QString(), QStringLiteral("ca.desrt.dconf.Writer"), QStringLiteral("Notify"), this,
                                          SLOT(onDconfNotify(QString, QStringList, QString)));
}

void PathChangeMonitor::onDconfNotify(const QString& prefix, const QStringList& changes, const QString&)
{
    const QString proxyTree = QStringLiteral("/system/proxy/");
    bool touched = prefix.startsWith(proxyTree) || (proxyTree.startsWith(prefix) && changes.isEmpty());
    for (const QString& change : changes)
        touched |= (prefix + change).startsWith(proxyTree);
    if (touched)
        Q_EMIT pathChanged();
}
