#include "IniPreferenceStore.h"

#include "AppPaths.h"
#include "ManagedPolicy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <unistd.h>

IniPreferenceStore::IniPreferenceStore(QString path, QString policyPath)
    : m_path(std::move(path))
{
    // Signals of the policy watcher are delivered on the main thread.
    auto* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        moveToThread(app->thread());
    if (!policyPath.isEmpty()) {
        m_policy = std::make_unique<ManagedPolicy>(std::move(policyPath));
        connect(m_policy.get(), &ManagedPolicy::changed, this, [this](const QStringList& keys) {
            for (const QString& key : keys)
                Q_EMIT valueChanged(key);
            Q_EMIT policyChanged();
        }, Qt::DirectConnection);
    }
}

IniPreferenceStore::~IniPreferenceStore() = default;

bool IniPreferenceStore::isUsable() const
{
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    if (!info.exists())
        return ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) == 0;
    return info.isFile() && info.isReadable() && info.isWritable();
}

QVariant IniPreferenceStore::value(const QString& key) const
{
    if (m_policy && m_policy->contains(key))
        return m_policy->value(key);
    QSettings settings(m_path, QSettings::IniFormat);
    return settings.value(key);
}

bool IniPreferenceStore::contains(const QString& key) const
{
    if (m_policy && m_policy->contains(key))
        return true;
    QSettings settings(m_path, QSettings::IniFormat);
    return settings.contains(key);
}

void IniPreferenceStore::set(const QString& key, const QVariant& value)
{
    {
        QSettings settings(m_path, QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
    }
    Q_EMIT valueChanged(key);
}

void IniPreferenceStore::remove(const QString& key)
{
    {
        QSettings settings(m_path, QSettings::IniFormat);
        settings.remove(key);
        settings.sync();
    }
    Q_EMIT valueChanged(key);
}

QStringList IniPreferenceStore::keys() const
{
    QSettings settings(m_path, QSettings::IniFormat);
    QStringList result = settings.allKeys();
    if (m_policy) {
        const QVariantMap forced = m_policy->values();
        for (auto it = forced.cbegin(); it != forced.cend(); ++it) {
            if (!result.contains(it.key()))
                result << it.key();
        }
    }
    result.sort();
    return result;
}

bool IniPreferenceStore::isForced(const QString& key) const
{
    return m_policy && m_policy->contains(key);
}

void IniPreferenceStore::sync()
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.sync();
}

PreferenceStore& PreferenceStore::shared()
{
    static IniPreferenceStore* store = new IniPreferenceStore(AppPaths::preferencesFile(), AppPaths::policyFile());
    return *store;
}
