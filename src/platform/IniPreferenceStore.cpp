#include "IniPreferenceStore.h"

#include "AppPaths.h"
#include "ManagedPolicy.h"
#include "PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// QSettings writes under a lock file beside the settings, made empty and then filled in with
// who holds it. A writer killed in between leaves it empty, and Qt cannot tell such a lock
// from a live one: the next write, often on the main thread of the restarted program, waits
// until the lock is 30 s old. A live maker holds the file's flock from the moment it made it,
// so an empty lock that nobody holds, and that has been so for a moment, is abandoned.
void clearAbandonedLock(const QByteArray& settingsPath)
{
    using namespace std::chrono;
    constexpr auto settle = milliseconds(500);
    const QByteArray lockPath = settingsPath + ".lock";
    for (;;) {
        const int fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            return;
        struct stat st;
        milliseconds age {0};
        bool abandoned = false;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            age = duration_cast<milliseconds>(system_clock::now().time_since_epoch())
                - duration_cast<milliseconds>(seconds(st.st_mtim.tv_sec) + nanoseconds(st.st_mtim.tv_nsec));
            // Still the same file, and still empty, now that it is held here.
            struct stat again;
            abandoned = age >= settle && ::stat(lockPath.constData(), &again) == 0 && again.st_ino == st.st_ino
                && again.st_dev == st.st_dev && ::fstat(fd, &st) == 0 && st.st_size == 0;
            if (abandoned)
                ::unlink(lockPath.constData());
        }
        ::close(fd);
        if (abandoned || age <= milliseconds(0) || age >= settle)
            return;
        // Just made: give a live maker the moment it needs to take its flock.
        std::this_thread::sleep_for(settle - age);
    }
}

} // namespace

// QSettings flushes itself later from an event it posts to itself on a write; that flush takes
// the store's lock like every other use, and waits while a write batch is open.
class LockedSettings final : public QSettings
{
public:
    LockedSettings(const QString& path, QMutex& mutex, IniPreferenceStore& store)
        : QSettings(path, QSettings::IniFormat)
        , m_mutex(mutex)
        , m_store(store)
    {
    }

protected:
    bool event(QEvent* e) override
    {
        QMutexLocker lock(&m_mutex);
        if (e->type() == QEvent::UpdateRequest && !m_store.settingsMayFlush())
            return true;
        return QSettings::event(e);
    }

private:
    QMutex& m_mutex;
    IniPreferenceStore& m_store;
};

IniPreferenceStore::IniPreferenceStore(QString path, QString policyPath)
    : m_path(std::move(path))
    , m_encodedPath(QFile::encodeName(m_path))
    , m_settings(std::make_unique<LockedSettings>(m_path, m_mutex, *this))
{
    // Signals of the policy watcher, and the settings' own deferred flush, are delivered on
    // the main thread.
    auto* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        moveToThread(app->thread());
        m_settings->moveToThread(app->thread());
    }
    // What a write batch still holds reaches the file before the program ends.
    if (app)
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            QMutexLocker lock(&m_mutex);
            if (m_heldBack)
                writeNow();
        });
    if (!policyPath.isEmpty()) {
        m_policy = std::make_unique<ManagedPolicy>(std::move(policyPath));
        connect(m_policy.get(), &ManagedPolicy::changed, this, [this](const QStringList& keys) {
            for (const QString& key : keys)
                Q_EMIT valueChanged(key);
            Q_EMIT policyChanged();
        }, Qt::DirectConnection);
    }
}

IniPreferenceStore::~IniPreferenceStore()
{
    QMutexLocker lock(&m_mutex);
    if (m_heldBack)
        writeNow();
}

void IniPreferenceStore::writeNow()
{
    clearAbandonedLock(m_encodedPath);
    m_settings->sync();
    m_seen = stamp();
    m_heldBack = false;
}

bool IniPreferenceStore::settingsMayFlush()
{
    if (!isBatchingWrites()) {
        clearAbandonedLock(m_encodedPath);
        return true;
    }
    m_heldBack = true;
    if (!m_holdBackLimitArmed) {
        m_holdBackLimitArmed = true;
        QTimer::singleShot(maxHoldBackMs, this, [this] {
            QMutexLocker lock(&m_mutex);
            m_holdBackLimitArmed = false;
            if (m_heldBack)
                writeNow();
        });
    }
    return false;
}

void IniPreferenceStore::writeHeldBack()
{
    QMutexLocker lock(&m_mutex);
    if (m_heldBack && !isBatchingWrites())
        writeNow();
}

bool IniPreferenceStore::isUsable() const
{
    const QFileInfo info(m_path);
    if (!info.absoluteDir().exists() && !AppPaths::ensurePrivateDir(info.absolutePath()))
        return false;
    if (!info.exists())
        return ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) == 0;
    return info.isFile() && info.isReadable() && info.isWritable();
}

void IniPreferenceStore::createPrivatelyIfMissing()
{
    // The settings keep the mode of the file they replace: made owner-only before the first
    // write, it stays so. The empty file made here is this store's own: a read does not take it
    // for a change from elsewhere (which would write out what a batch holds back).
    if (stamp().size < 0) {
        PrivateFiles::ensureFile(m_path);
        m_seen = stamp();
    }
}

IniPreferenceStore::FileStamp IniPreferenceStore::stamp() const
{
    struct stat st;
    if (::stat(m_encodedPath.constData(), &st) != 0)
        return {};
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec,
            st.st_ctim.tv_sec * 1'000'000'000LL + st.st_ctim.tv_nsec};
}

QSettings& IniPreferenceStore::fresh() const
{
    // One stat tells whether another process replaced or changed the file since the settings
    // last matched it; only then are they brought up to date (QSettings parses it again).
    const FileStamp now = stamp();
    if (now != m_seen || now.size < 0) {
        m_settings->sync();
        m_seen = now;
    }
    return *m_settings;
}

QVariant IniPreferenceStore::value(const QString& key) const
{
    if (m_policy && m_policy->contains(key))
        return m_policy->value(key);
    QMutexLocker lock(&m_mutex);
    return fresh().value(key);
}

bool IniPreferenceStore::contains(const QString& key) const
{
    if (m_policy && m_policy->contains(key))
        return true;
    QMutexLocker lock(&m_mutex);
    return fresh().contains(key);
}

void IniPreferenceStore::set(const QString& key, const QVariant& value)
{
    {
        QMutexLocker lock(&m_mutex);
        createPrivatelyIfMissing();
        m_settings->setValue(key, value);
        if (isBatchingWrites())
            m_heldBack = true;
        else
            writeNow();
    }
    Q_EMIT valueChanged(key);
}

void IniPreferenceStore::remove(const QString& key)
{
    {
        QMutexLocker lock(&m_mutex);
        createPrivatelyIfMissing();
        m_settings->remove(key);
        if (isBatchingWrites())
            m_heldBack = true;
        else
            writeNow();
    }
    Q_EMIT valueChanged(key);
}

QStringList IniPreferenceStore::keys() const
{
    QStringList result;
    {
        QMutexLocker lock(&m_mutex);
        result = fresh().allKeys();
    }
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
    QMutexLocker lock(&m_mutex);
    writeNow();
}

PreferenceStore& PreferenceStore::shared()
{
    static IniPreferenceStore* store = new IniPreferenceStore(AppPaths::preferencesFile(), AppPaths::policyFile());
    return *store;
}
