#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

// A failure of the configuration store: what() describes it.
class ProxyConfigurationError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One transparent-proxy configuration: a JSON file in a proxy.d folder with the keys
// "providerBundleIdentifier", "serverAddress", "localizedDescription" and "enabled". Shared by
// reference, like the system's configuration objects: a change is kept in memory until saved.
struct ProxyConfiguration {
    QString filePath;                                 // empty until it is first saved
    bool managed = false;                             // from the managed folder: never written or removed
    std::optional<QString> providerBundleIdentifier; // none when the file has no readable one
    std::optional<QString> serverAddress;
    std::optional<QString> localizedDescription;
    bool isEnabled = false;
    // Who wrote it: true for a managed file only root can change, false for a file of the
    // application's own folder, none for anything else (a managed file the user could write).
    std::optional<bool> payloadInfoIsPresent;
};
using ProxyConfigurationRef = std::shared_ptr<ProxyConfiguration>;

// The stored configurations: load all, save, reload and remove one. Main thread. Every
// operation throws ProxyConfigurationError on failure.
class TransparentProxyPreferences
{
public:
    virtual ~TransparentProxyPreferences() = default;
    virtual QList<ProxyConfigurationRef> loadAll() = 0;
    virtual void save(ProxyConfiguration& configuration) = 0;
    virtual void reload(ProxyConfiguration& configuration) = 0;
    virtual void remove(const ProxyConfiguration& configuration) = 0;
};

// The configurations in two folders: the administrator's managed folder (read only) first,
// then the application's own; each in file-name order. Saves are atomic; a new configuration
// gets a new file in the application's folder.
class ProxyConfigurationFiles : public TransparentProxyPreferences
{
public:
    ProxyConfigurationFiles(QString managedDir, QString appDir);

    QString managedDir() const { return m_managedDir; }
    QString appDir() const { return m_appDir; }

    QList<ProxyConfigurationRef> loadAll() override;
    void save(ProxyConfiguration& configuration) override;
    void reload(ProxyConfiguration& configuration) override;
    void remove(const ProxyConfiguration& configuration) override;

    // One file as read from a folder of the given kind; a file that cannot be read or parsed
    // gives a configuration without a provider identifier. When `failure` is given, a file
    // that cannot be opened or parsed sets it and the result is not to be used.
    static ProxyConfiguration read(const QString& path, bool managed, QString* failure = nullptr);

private:
    QString m_managedDir;
    QString m_appDir;
};
