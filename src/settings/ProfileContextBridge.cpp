#include "ProfileContextBridge.h"

#include "AppPaths.h"
#include "JsonSupport.h"
#include "SettingsLog.h"

#include <QDir>
#include <QSaveFile>

ProfileContextBridge& ProfileContextBridge::shared()
{
    static ProfileContextBridge bridge(AppPaths::appSupportDir());
    return bridge;
}

ProfileContextBridge::ProfileContextBridge(QString appDataDir)
    : m_appData(std::move(appDataDir))
{
}

QString ProfileContextBridge::overridePath() const { return m_appData + QStringLiteral("/profile-context.json"); }

QString ProfileContextBridge::write(const std::optional<Profile>& profile)
{
    if (!AppPaths::ensurePrivateDir(m_appData))
        throw ProfileContextError("Could not create the folder " + m_appData.toStdString());

    QMap<QString, QString> context;
    if (profile && profile->staticContext)
        context = *profile->staticContext;
    nlohmann::json object = nlohmann::json::object(); // sorted keys
    for (auto it = context.cbegin(); it != context.cend(); ++it)
        object[it.key().toStdString()] = it.value().toStdString();
    const QByteArray bytes = Json::dumpBytes(object, Json::WriteOptions{true, -1});

    const QString path = overridePath();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ProfileContextError("Could not write " + path.toStdString() + ": " + file.errorString().toStdString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw ProfileContextError("Could not write " + path.toStdString() + ": " + file.errorString().toStdString());

    SettingsLog::log(QStringLiteral("ProfileContextBridge: wrote ") + QString::number(context.size()) + QStringLiteral(" KVP(s) to ")
                     + path + QStringLiteral(" for profile '") + (profile ? profile->name : QStringLiteral("none"))
                     + QStringLiteral("'"));
    return path;
}
