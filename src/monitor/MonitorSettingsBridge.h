#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class PreferenceStore;

// How the monitor's settings meet the application's: the port everyone reads, the mirror of
// the monitor's own configuration file (line-oriented YAML) into the App Group store, and the
// names of the rewrite secrets the configuration files refer to.
namespace MonitorSettingsBridge {

constexpr quint16 defaultPort = 9090;
constexpr const char* managedPortPreference = "SpendlarkMonitorPort";

// "monitorPort" of the App Group store when it is 1 to 65535, else 9090 (also without a store).
quint16 proxyPort(PreferenceStore* appGroup);

// The value of the first line that starts with "key:" once blanks are trimmed; blanks and
// then quotation marks trimmed from what follows. Anything after it (a comment) is part of
// the value. None when there is no such line or the value is empty.
std::optional<QString> extractYAMLValue(const QString& key, const QStringList& lines);

// Mirrors ingest_url, log_level and (unless the port is managed) monitor_port into the App
// Group store. An unreadable file changes nothing.
void bridgeConfigToDefaults(const QString& configPath, PreferenceStore* appGroup, const PreferenceStore& defaults);

// Names in "${secret:NAME}" references (letters, digits, underscores), each once, in order.
QStringList referencedSecretNames(const QString& yaml);
QStringList referencedSecretNames(const QList<std::optional<QString>>& yamls);
bool isValidSecretName(const QString& name);

} // namespace MonitorSettingsBridge
