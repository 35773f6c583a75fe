#include "SingleInstance.h"

#include "AppPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The longest path a socket address holds: its field less the NUL that ends the path.
constexpr qsizetype maxSocketPath = qsizetype(sizeof(sockaddr_un::sun_path)) - 1;
bool fitsSocketAddress(const QByteArray& path) { return path.size() <= maxSocketPath; }

// A real folder (not a link) of this user that no one else may write into.
bool ownedAndClosed(const QByteArray& path, mode_t forbidden)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & forbidden) == 0;
}

// <runtime>/Spendlark made private; false when the runtime folder or it is not this user's.
bool preparePrivateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray parent = slash > 0 ? path.left(slash) : QByteArray("/");
    if (!ownedAndClosed(parent, S_IWGRP | S_IWOTH)) {
        // A runtime folder that does not exist yet is made here, this user's alone.
        if (::mkdir(parent.constData(), 0700) != 0 || !ownedAndClosed(parent, S_IWGRP | S_IWOTH))
            return false;
    }
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    if (!ownedAndClosed(path, S_IRWXG | S_IRWXO)) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || ::chmod(path.constData(), 0700) != 0)
            return false;
    }
    return true;
}

std::optional<uid_t> peerUID(int fd)
{
    ucred cred {};
    socklen_t length = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return std::nullopt;
    return cred.uid;
}

struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

InstancePlaces InstancePlaces::standard()
{
    QString problem;
    const QString runtime = AppPaths::runtimeDir(&problem);
    if (runtime.isEmpty())
        return {{}, QStringLiteral("no private runtime folder: ") + problem};
    return {runtime + QStringLiteral("/Spendlark"), {}};
}

InstanceLock::InstanceLock(InstancePlaces places)
    : m_places(std::move(places))
{
}

InstanceLock::~InstanceLock()
{
    for (int fd : {m_fd, m_folderFd})
        if (fd >= 0)
            ::close(fd);
}

InstanceLock& InstanceLock::shared()
{
    static InstanceLock lock;
    return lock;
}

bool InstanceLock::tryLock()
{
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(m_places.lockFile());
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // Who holds it, for the message of a start that finds it held and unanswered.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, pid.constData(), size_t(pid.size()), 0);
    m_fd = fd;
    return true;
}

qint64 InstanceLock::holderPID() const
{
    QFile file(m_places.lockFile());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.read(32).trimmed().toLongLong();
}

InstanceLock::Claim InstanceLock::claim(InstanceClaimTiming timing)
{
    if (m_fd >= 0)
        return Claim::claimed;
    m_problem.clear();
    if (m_places.folder.isEmpty()) {
        m_problem = m_places.problem;
        return Claim::unguarded;
    }
    if (!preparePrivateFolder(m_places.folder)) {
        m_problem = m_places.folder + QStringLiteral(" is not a private folder of this user");
        return Claim::unguarded;
    }
    // A lock file that cannot even be opened (not ours, a link) guards nothing.
    {
        const QByteArray path = QFile::encodeName(m_places.lockFile());
        Descriptor probe {::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)};
        if (probe.fd < 0) {
            m_problem = m_places.lockFile() + QStringLiteral(" cannot be opened: ") + QString::fromLocal8Bit(std::strerror(errno));
            return Claim::unguarded;
        }
    }
    // A socket path too long for a socket address (a deep home folder) is reached through the
    // folder's descriptor instead, by this start and by the instance alike.
    if (!fitsSocketAddress(QFile::encodeName(m_places.socketFile())) && m_folderFd < 0)
        m_folderFd = ::open(QFile::encodeName(m_places.folder).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const auto deadline = Clock::now() + timing.deadline;
    for (;;) {
        if (tryLock())
            return Claim::claimed;
        // Held: the instance answers once its application object exists, and stops
        // answering when it begins to quit; then the lock goes with its process. Waiting
        // helps nothing when no address reaches it.
        const QString address = socketAddress(&m_problem);
        if (address.isEmpty())
            return Claim::unreachable;
        if (askToShow(address, timing.answer))
            return Claim::shownRunning;
        if (Clock::now() >= deadline)
            return Claim::notAnswering;
        std::this_thread::sleep_for(timing.step);
    }
}

QString InstanceLock::socketAddress(QString* problem) const
{
    const QString file = m_places.socketFile();
    const QByteArray encoded = QFile::encodeName(file);
    if (fitsSocketAddress(encoded))
        return file;
    // /proc/self/fd/<n> is this process's own way into the folder; it fits any address.
    const QString viaFolder = QStringLiteral("/proc/self/fd/%1").arg(m_folderFd);
    if (m_folderFd >= 0 && QFileInfo(viaFolder).isDir())
        return viaFolder + u'/' + QFileInfo(file).fileName();
    if (problem)
        *problem = QStringLiteral("the path of its socket, %1, is %2 bytes long, more than a socket address holds (%3), and no shorter way to it "
                                  "was found")
                       .arg(file)
                       .arg(encoded.size())
                       .arg(maxSocketPath);
    return {};
}

bool InstanceLock::askToShow(const QString& socketFile, std::chrono::milliseconds answerTimeout)
{
    const QByteArray path = QFile::encodeName(socketFile);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (!fitsSocketAddress(path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));

    // Non-blocking: a full backlog answers at once instead of holding this start.
    Descriptor s {::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    if (s.fd < 0 || ::connect(s.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return false;
    // Only an instance of this same user is asked.
    if (peerUID(s.fd) != ::geteuid())
        return false;
    const qsizetype requestLength = qsizetype(sizeof InstanceServer::request) - 1;
    if (::send(s.fd, InstanceServer::request, size_t(requestLength), MSG_NOSIGNAL) != requestLength)
        return false;

    const QByteArray expected(InstanceServer::answer);
    QByteArray received;
    const auto deadline = Clock::now() + answerTimeout;
    while (!received.contains('\n') && received.size() < 64) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p {s.fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char buffer[64];
        const ssize_t n = ::recv(s.fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return false; // closed without an answer: it is on its way out
        received.append(buffer, n);
    }
    return received == expected;
}

// MARK: the instance's end

InstanceServer::InstanceServer(const InstanceLock& lock, QObject* parent)
    : QObject(parent)
{
    if (!lock.isHeld())
        return;
    const QString path = lock.socketAddress(&m_error);
    if (path.isEmpty())
        return;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by an instance that crashed; the lock says none other is running.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        m_error = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceServer::onNewConnection);
}

InstanceServer::~InstanceServer() { close(); }

bool InstanceServer::isListening() const { return m_server && m_server->isListening(); }

void InstanceServer::close()
{
    if (m_server)
        m_server->close();
}

void InstanceServer::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (peerUID(int(socket->socketDescriptor())) != ::geteuid()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The request is one short line; nothing longer is taken in.
        socket->setReadBufferSize(64);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadable(socket); });
        // A peer that never finishes its request is not waited for.
        QTimer::singleShot(5000, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            onReadable(socket);
    }
}

void InstanceServer::onReadable(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= qint64(sizeof request))
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine();
    if (line != QByteArray(request)) {
        socket->abort();
        return;
    }
    socket->write(answer, qint64(sizeof answer) - 1);
    socket->flush();
    socket->disconnectFromServer();
    Q_EMIT showRequested();
}
