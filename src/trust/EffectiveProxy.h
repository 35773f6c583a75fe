#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <optional>

// The proxy that a client of this user would use for https://HOST/: the environment's proxy
// variables (https_proxy, all_proxy, no_proxy, in either case) when one is set, else the
// desktop's proxy settings (GNOME's manual or automatic configuration, through Qt's system
// proxy lookup). "http://host:port" or similar, or none for a direct connection.
namespace EffectiveProxy {

using SystemLookup = std::function<std::optional<QString>(const QString& host)>;

std::optional<QString> forHost(const QString& host, const QProcessEnvironment& environment, const SystemLookup& system);
std::optional<QString> forHost(const QString& host); // this process's environment and the desktop
// Whether no_proxy's list exempts the host.
bool exempted(const QString& host, const QString& noProxy);
std::optional<QString> systemProxy(const QString& host);

} // namespace EffectiveProxy

// Changes of the machine's network path or proxy settings: reachability changes (the system's
// reachability source), transport changes where QNetworkInformation is what it follows, and
// writes under dconf's /system/proxy/. Main thread.
class PathChangeMonitor : public QObject
{
    Q_OBJECT
public:
    static PathChangeMonitor& shared();
    explicit PathChangeMonitor(QObject* parent = nullptr);

Q_SIGNALS:
    void pathChanged();

private Q_SLOTS:
    void onDconfNotify(const QString& prefix, const QStringList& changes, const QString& tag);
};
