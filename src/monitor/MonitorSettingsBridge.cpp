#include "MonitorSettingsBridge.h"

#include "MonitorLog.h"
#include "PreferenceStore.h"

#include "extension/SharedStoreKeys.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace StoreKeys = slne::SharedStoreKeys;

namespace {

const QString kMonitorPort = QLatin1StringView(StoreKeys::monitorPort);
const QString kLogLevel = QLatin1StringView(StoreKeys::logLevel);
const QString kIngestURL = QStringLiteral("ingestURL");

QString trimmed(const QString& s, const QString& chars)
{
    qsizetype begin = 0, end = s.size();
    while (begin < end && chars.contains(s.at(begin)))
        ++begin;
    while (end > begin && chars.contains(s.at(end - 1)))
        --end;
    return s.mid(begin, end - begin);
}

// A whole decimal integer, as the configuration file's numbers are read; none otherwise.
std::optional<qint64> decimal(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 v = text->toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

} // namespace

quint16 MonitorSettingsBridge::proxyPort(PreferenceStore* appGroup)
{
    if (!appGroup)
        return defaultPort;
    const qint64 v = appGroup->integer(kMonitorPort);
    return v < 1 || v > 65535 ? defaultPort : quint16(v);
}

std::optional<QString> MonitorSettingsBridge::extractYAMLValue(const QString& key, const QStringList& lines)
{
    static const QString blanks = QStringLiteral(" \t");
    static const QString quotes = QStringLiteral("\"'");
    const QString prefix = key + QLatin1Char(':');
    for (const QString& line : lines) {
        const QString t = trimmed(line, blanks);
        if (!t.startsWith(prefix))
            continue;
        const QString value = trimmed(trimmed(t.mid(prefix.size()), blanks), quotes);
        if (value.isEmpty())
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

void MonitorSettingsBridge::bridgeConfigToDefaults(const QString& configPath, PreferenceStore* appGroup, const PreferenceStore& defaults)
{
    QFile file(configPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(file.readAll());
    if (decoder.hasError())
        return;
    static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|[\\n\\r\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]"));
    const QStringList lines = text.split(lineBreaks);

    if (const auto url = extractYAMLValue(QStringLiteral("ingest_url"), lines)) {
        if (appGroup)
            appGroup->set(kIngestURL, *url);
        MonitorLog::logInfo(QStringLiteral("ProxyManager: ingest_url override: ") + *url);
    } else if (appGroup) {
        appGroup->remove(kIngestURL);
    }

    const auto level = decimal(extractYAMLValue(QStringLiteral("log_level"), lines));
    if (level && *level >= 1) {
        if (appGroup)
            appGroup->set(kLogLevel, *level);
        MonitorLog::logInfo(QStringLiteral("ProxyManager: log_level: ") + QString::number(*level));
    } else if (appGroup) {
        appGroup->remove(kLogLevel);
    }

    if (defaults.isForced(QString::fromLatin1(managedPortPreference)))
        return;
    const auto port = decimal(extractYAMLValue(QStringLiteral("monitor_port"), lines));
    if (port && *port >= 1 && *port <= 65535) {
        if (appGroup)
            appGroup->set(kMonitorPort, *port);
        MonitorLog::logInfo(QStringLiteral("ProxyManager: monitor_port: ") + QString::number(*port));
    } else if (appGroup) {
        appGroup->remove(kMonitorPort);
    }
}

bool MonitorSettingsBridge::isValidSecretName(const QString& name)
{
    // Anchored at the very end: "$" alone would also accept a name followed by a line break.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]+")));
    return pattern.match(name).hasMatch();
}

QStringList MonitorSettingsBridge::referencedSecretNames(const QString& yaml)
{
    static const QRegularExpression placeholder(QStringLiteral("\\$\\{secret:([^}]+)\\}"));
    QStringList names;
    for (auto it = placeholder.globalMatch(yaml); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (name.isEmpty() || !isValidSecretName(name) || names.contains(name))
            continue;
        names << name;
    }
    return names;
}

QStringList MonitorSettingsBridge::referencedSecretNames(const QList<std::optional<QString>>& yamls)
{
    QStringList names;
    for (const auto& text : yamls) {
        if (!text)
            continue;
        for (const QString& name : referencedSecretNames(*text))
            if (!names.contains(name))
                names << name;
    }
    return names;
}
