#include "ManagedPolicy.h"

#include "TestSwitches.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcPolicy, "spendlark.platform.policy")

constexpr qint64 kMaxPolicyBytes = 1 << 20;

bool inGroup(gid_t gid)
{
    if (getegid() == gid)
        return true;
    const int n = getgroups(0, nullptr);
    if (n <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(n));
    const int got = getgroups(n, groups.data());
    for (int i = 0; i < got; ++i) {
        if (groups[static_cast<size_t>(i)] == gid)
            return true;
    }
    return false;
}

// Whether the current user could change the file's content (the owner can always chmod it).
bool userCanWrite(const struct stat& st)
{
    const uid_t me = geteuid();
    if (me == 0 || st.st_uid == me)
        return true;
    if ((st.st_mode & S_IWGRP) && inGroup(st.st_gid))
        return true;
    return (st.st_mode & S_IWOTH) != 0;
}

// A test's own policy file: in test programs only, the file that the test switch
// SPENDLARK_POLICY_FILE names may belong to the user running the test.
bool isTestsOwnFile(const struct stat& st)
{
    const char* fixture = TestSwitches::value("SPENDLARK_POLICY_FILE");
    struct stat named {};
    return fixture && st.st_uid == geteuid() && ::stat(fixture, &named) == 0 && named.st_dev == st.st_dev
        && named.st_ino == st.st_ino;
}

QString trustProblem(const struct stat& st)
{
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("not a regular file");
    if (st.st_mode & S_IWOTH)
        return QStringLiteral("world-writable");
    if (isTestsOwnFile(st))
        return {};
    const bool rootOnly = st.st_uid == 0 && !(st.st_mode & (S_IWGRP | S_IWOTH));
    if (userCanWrite(st) && !rootOnly)
        return QStringLiteral("writable by the current user");
    return {};
}

QStringList differingKeys(const QVariantMap& a, const QVariantMap& b)
{
    QStringList keys;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        auto other = b.constFind(it.key());
        if (other == b.cend() || other.value() != it.value())
            keys << it.key();
    }
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        if (!a.contains(it.key()))
            keys << it.key();
    }
    keys.sort();
    return keys;
}

} // namespace

ManagedPolicy::ManagedPolicy(QString path, QObject* parent)
    : QObject(parent)
    , m_path(std::move(path))
{
    Loaded loaded = load(m_path);
    m_values = std::move(loaded.values);
    m_problem = std::move(loaded.problem);
    if (!m_problem.isEmpty())
        qCWarning(lcPolicy) << "ignoring managed policy" << m_path << ":" << m_problem;

    // The watcher needs an event loop: it lives on the main thread.
    auto* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread() && !parent) {
        moveToThread(app->thread());
        QMetaObject::invokeMethod(this, [this] { startWatching(); }, Qt::QueuedConnection);
    } else {
        startWatching();
    }
}

ManagedPolicy::~ManagedPolicy() = default;

QVariantMap ManagedPolicy::values() const
{
    QMutexLocker lock(&m_mutex);
    return m_values;
}

bool ManagedPolicy::contains(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.contains(key);
}

QVariant ManagedPolicy::value(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.value(key);
}

QString ManagedPolicy::problem() const
{
    QMutexLocker lock(&m_mutex);
    return m_problem;
}

ManagedPolicy::Loaded ManagedPolicy::load(const QString& path)
{
    Loaded result;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            result.problem = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    // Judge and read the same open file, so a swap between the check and the read cannot help.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.problem = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return result;
    }
    result.problem = trustProblem(st);
    if (result.problem.isEmpty() && st.st_size > kMaxPolicyBytes)
        result.problem = QStringLiteral("larger than 1 MiB");
    if (!result.problem.isEmpty()) {
        ::close(fd);
        return result;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.problem = QStringLiteral("cannot be read");
        return result;
    }
    const QByteArray bytes = file.read(kMaxPolicyBytes + 1);
    if (bytes.trimmed().isEmpty())
        return result; // an empty file forces nothing
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        result.problem = QStringLiteral("not a JSON object");
        return result;
    }
    result.values = doc.object().toVariantMap();
    return result;
}

void ManagedPolicy::reload()
{
    Loaded loaded = load(m_path);
    QStringList changedKeys;
    {
        QMutexLocker lock(&m_mutex);
        changedKeys = differingKeys(m_values, loaded.values);
        if (loaded.problem != m_problem && !loaded.problem.isEmpty())
            qCWarning(lcPolicy) << "ignoring managed policy" << m_path << ":" << loaded.problem;
        m_values = std::move(loaded.values);
        m_problem = std::move(loaded.problem);
    }
    if (!changedKeys.isEmpty())
        Q_EMIT changed(changedKeys);
}

void ManagedPolicy::startWatching()
{
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        rearm();
        reload();
    });
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        rearm();
        reload();
    });
    rearm();
    // A change between the first read and the watch would otherwise go unseen.
    reload();
}

// Watches the file when it exists and the nearest existing folder above it, so that a
// replaced, deleted or newly created file is noticed.
void ManagedPolicy::rearm()
{
    if (!m_watcher)
        return;
    // Always watch afresh: after an atomic replace the old watch may still name the old file.
    if (m_watcher->files().contains(m_path))
        m_watcher->removePath(m_path);
    if (QFileInfo::exists(m_path))
        m_watcher->addPath(m_path);
    const QStringList dirs = m_watcher->directories();
    QString dir = QFileInfo(m_path).absolutePath();
    while (!QFileInfo(dir).isDir() && dir != QDir::rootPath())
        dir = QFileInfo(dir).absolutePath();
    for (const QString& d : dirs) {
        if (d != dir)
            m_watcher->removePath(d);
    }
    if (!m_watcher->directories().contains(dir))
        m_watcher->addPath(dir);
}
