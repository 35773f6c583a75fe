#include "InstallHistoryStore.h"

#include "StorageLog.h"

#include "AppPaths.h"
#include "DecimalText.h"
#include "JsonSupport.h"
#include "PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace {

void logLine(const QString& text)
{
    StorageLog::logSystem(QStringLiteral("[install_history] ") + text);
}

InstallHistoryRecord decodeRecord(const nlohmann::json& j)
{
    if (!j.is_object())
        throw std::runtime_error("a record is not an object");
    for (const char* key : {"version", "timestamp", "source"})
        if (!j.contains(key) || !j.at(key).is_string())
            throw std::runtime_error(std::string("missing or non-text \"") + key + "\"");
    InstallHistoryRecord record;
    record.version = QString::fromStdString(j.at("version").get<std::string>());
    const QString stamp = QString::fromStdString(j.at("timestamp").get<std::string>());
    const auto when = Json::parseIso8601(stamp, Json::Fraction::Forbidden);
    if (!when)
        throw std::runtime_error("timestamp \"" + stamp.toStdString() + "\" is not an ISO 8601 date");
    record.timestamp = *when;
    const std::string source = j.at("source").get<std::string>();
    if (source == "pkg")
        record.source = InstallSource::pkg;
    else if (source == "sparkle")
        record.source = InstallSource::sparkle;
    else
        throw std::runtime_error("unknown source \"" + source + "\"");
    return record;
}

} // namespace

QString installSourceRawValue(InstallSource source)
{
    return source == InstallSource::sparkle ? QStringLiteral("sparkle") : QStringLiteral("pkg");
}

QString InstallHistoryRecord::id() const
{
    return version + QLatin1Char('-') + shortestDecimalText(double(timestamp.toMSecsSinceEpoch()) / 1000.0);
}

InstallHistoryStore::InstallHistoryStore(QString filePath, PreferenceStore& defaults, const Clock& clock)
    : m_filePath(std::move(filePath))
    , m_defaults(defaults)
    , m_clock(clock)
{
}

QString InstallHistoryStore::defaultFilePath()
{
    return AppPaths::appSupportDir() + QStringLiteral("/install-history.json");
}

InstallHistoryStore& InstallHistoryStore::shared()
{
    static InstallHistoryStore instance(defaultFilePath(), PreferenceStore::shared());
    return instance;
}

std::vector<InstallHistoryRecord> InstallHistoryStore::records()
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        logLine(QStringLiteral("no history file at ") + m_filePath);
        return {};
    }
    const QByteArray bytes = file.readAll();
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed) {
        logLine(QStringLiteral("no history file at ") + m_filePath);
        return {};
    }

    try {
        const auto parsed = Json::parse(bytes);
        if (!parsed)
            throw std::runtime_error("the file is not valid JSON");
        if (!parsed->is_array())
            throw std::runtime_error("the file does not hold a list");
        std::vector<InstallHistoryRecord> out;
        for (const auto& element : *parsed)
            out.push_back(decodeRecord(element));
        return out;
    } catch (const std::exception& e) {
        logLine(QStringLiteral("corrupt history file, preserving aside: ") + QString::fromUtf8(e.what()));
        const QString aside = m_filePath + QStringLiteral(".corrupt");
        QFile::remove(aside);
        QFile::rename(m_filePath, aside);
        return {};
    }
}

void InstallHistoryStore::recordLaunchIfNeeded(const QString& currentVersion)
{
    auto list = records();
    const std::optional<QString> marker = m_defaults.string(kPendingUpdateKey);

    if (!list.empty() && list.back().version == currentVersion) {
        if (marker) {
            logLine(QStringLiteral("discarding stale pending Sparkle version ") + *marker + QStringLiteral(" on no-op launch"));
            m_defaults.remove(kPendingUpdateKey);
        }
        logLine(QStringLiteral("version ") + currentVersion + QStringLiteral(" already recorded — no-op"));
        return;
    }

    InstallSource source = InstallSource::pkg;
    if (marker && *marker == currentVersion) {
        logLine(QStringLiteral("version change to ") + currentVersion + QStringLiteral(" matches pending Sparkle update"));
        source = InstallSource::sparkle;
    } else if (list.empty()) {
        logLine(QStringLiteral("first launch — recording install of ") + currentVersion);
    } else if (marker) {
        logLine(QStringLiteral("stale pending Sparkle version ") + *marker + QStringLiteral(" ignored; recording ")
                + currentVersion + QStringLiteral(" as pkg"));
    } else {
        logLine(QStringLiteral("version change to ") + currentVersion + QStringLiteral(" with no Sparkle marker — pkg"));
    }

    m_defaults.remove(kPendingUpdateKey);
    list.push_back({currentVersion, m_clock.now(), source});
    write(list);
}

void InstallHistoryStore::markPendingSparkleUpdate(const QString& version)
{
    logLine(QStringLiteral("marking pending Sparkle update: ") + version);
    m_defaults.set(kPendingUpdateKey, version);
}

void InstallHistoryStore::write(const std::vector<InstallHistoryRecord>& list)
{
    try {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& record : list)
            array.push_back({{"version", record.version.toStdString()},
                             {"timestamp", Json::formatIso8601(record.timestamp).toStdString()},
                             {"source", installSourceRawValue(record.source).toStdString()}});
        const QByteArray bytes = Json::dumpBytes(array, Json::WriteOptions{.indent = 2});

        const QString folder = QFileInfo(m_filePath).absolutePath();
        if (!AppPaths::ensurePrivateDir(folder))
            throw std::runtime_error("cannot create folder " + folder.toStdString());
        QSaveFile file(m_filePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw std::runtime_error(file.errorString().toStdString());
        logLine(QStringLiteral("wrote %1 record(s) to %2").arg(list.size()).arg(m_filePath));
    } catch (const std::exception& e) {
        logLine(QStringLiteral("write failed: ") + QString::fromUtf8(e.what()));
    }
}
