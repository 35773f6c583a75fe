#include "GatewayRewriteContextBridge.h"

#include "AppPaths.h"
#include "JsonSupport.h"
#include "MonitorLog.h"
#include "PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QVariantList>

#include <cmath>

const QString GatewayRewriteContextBridge::managedKey = QStringLiteral("SpendlarkGatewayRewrite");
const QString GatewayRewriteContextBridge::snapshotKey = QStringLiteral("GatewayRewriteActivatedSnapshot");

namespace {

const QString kLogPrefix = QStringLiteral("GatewayRewriteContextBridge: ");

[[noreturn]] void fail(const QString& message) { throw GatewayRewriteBridgeError(message.toStdString()); }

// A managed value as JSON; what JSON cannot hold (a date, raw bytes) fails the write.
nlohmann::json toJson(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return value.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            break;
        return d;
    }
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        nlohmann::json list = nlohmann::json::array();
        for (const QVariant& item : value.toList())
            list.push_back(toJson(item));
        return list;
    }
    case QMetaType::QVariantMap: {
        nlohmann::json object = nlohmann::json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object[it.key().toStdString()] = toJson(it.value());
        return object;
    }
    default:
        break;
    }
    fail(QStringLiteral("the managed gateway-rewrite rules hold a value JSON cannot represent (%1)")
             .arg(QString::fromLatin1(value.metaType().name())));
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString liveDataFolder()
{
    // Only an absolute XDG_DATA_HOME or HOME names a data folder; without one there is none,
    // and nothing is written elsewhere.
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty() && QDir::isAbsolutePath(value))
            return AppPaths::appSupportDir();
    }
    return {};
}

} // namespace

GatewayRewriteContextBridge& GatewayRewriteContextBridge::shared()
{
    static GatewayRewriteContextBridge* bridge = new GatewayRewriteContextBridge(liveDataFolder(), PreferenceStore::shared());
    return *bridge;
}

GatewayRewriteContextBridge::GatewayRewriteContextBridge(QString appData, PreferenceStore& defaults)
    : m_appData(std::move(appData))
    , m_defaults(defaults)
{
}

QString GatewayRewriteContextBridge::userRulesPath() const { return m_appData + QStringLiteral("/gateway-rewrite-user-rules.json"); }

QString GatewayRewriteContextBridge::overridePath() { return m_appData + QStringLiteral("/gateway-rewrite-context.json"); }

bool GatewayRewriteContextBridge::isManaged() const { return m_defaults.isForced(managedKey); }

void GatewayRewriteContextBridge::ensureFolder() const
{
    if (m_appData.isEmpty())
        fail(QStringLiteral("There is no data folder for the gateway-rewrite files (neither XDG_DATA_HOME nor HOME names one)."));
    if (!AppPaths::ensurePrivateDir(m_appData))
        fail(QStringLiteral("Could not create the folder %1").arg(m_appData));
}

void GatewayRewriteContextBridge::writeFile(const QString& path, const QByteArray& bytes) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Could not write %1: %2").arg(path, file.errorString()));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("Could not write %1: %2").arg(path, file.errorString()));
}

QString GatewayRewriteContextBridge::write()
{
    ensureFolder();

    std::optional<nlohmann::json> dictionary;
    if (isManaged()) {
        if (const auto managed = m_defaults.map(managedKey))
            dictionary = toJson(*managed);
    }
    if (!dictionary) {
        // The user's object as it stands, not checked against the rule form: the monitor is
        // the judge of what it can apply.
        if (const auto bytes = readFile(userRulesPath())) {
            if (auto parsed = Json::parse(*bytes); parsed && parsed->is_object())
                dictionary = std::move(*parsed);
        }
    }
    if (!dictionary)
        dictionary = nlohmann::json::object();

    const QString path = overridePath();
    writeFile(path, Json::dumpBytes(*dictionary));
    const QString count = dictionary->empty() ? QStringLiteral("empty") : QStringLiteral("%1 key(s)").arg(dictionary->size());
    MonitorLog::log(kLogPrefix + QStringLiteral("wrote gateway-rewrite override (%1) to %2").arg(count, path));
    return path;
}

QString GatewayRewriteContextBridge::writeUserRules(const GatewayRewriteRuleSet& set)
{
    ensureFolder();
    const QString path = userRulesPath();
    writeFile(path, set.encoded());
    MonitorLog::log(kLogPrefix + QStringLiteral("wrote %1 user-authored rule(s) to %2").arg(set.rules.size()).arg(path));
    return path;
}

std::optional<GatewayRewriteRuleSet> GatewayRewriteContextBridge::readUserRules() const
{
    if (m_appData.isEmpty())
        return std::nullopt;
    const auto bytes = readFile(userRulesPath());
    if (!bytes)
        return std::nullopt;
    return GatewayRewriteRuleSet::decode(*bytes);
}

QString GatewayRewriteContextBridge::serializedUserRuleSet() const
{
    return QString::fromUtf8(readUserRules().value_or(GatewayRewriteRuleSet::empty()).encoded());
}

bool GatewayRewriteContextBridge::hasPendingChanges() const
{
    const auto snapshot = m_defaults.string(snapshotKey);
    if (!snapshot)
        return false;
    return *snapshot != serializedUserRuleSet();
}

void GatewayRewriteContextBridge::recordActivatedSnapshotIfReady(bool ready)
{
    if (ready)
        recordActivatedSnapshot();
}

void GatewayRewriteContextBridge::recordActivatedSnapshot() { m_defaults.set(snapshotKey, serializedUserRuleSet()); }
