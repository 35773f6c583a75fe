#pragma once

#include <QObject>
#include <QString>

#include <chrono>

class QLocalServer;
class QLocalSocket;

// One menu-bar application per user. The running one holds an exclusive lock on a file in the
// user's runtime folder (the kernel drops it when the process ends, however it ends, so a
// crashed instance never leaves a stale claim) and answers on a local socket beside it. A
// second start asks it, over that socket, to show itself, and leaves.
//
// Both files live in <runtime>/Spendlark, a folder of this user's only (0700); a folder that
// is not, or no private runtime folder at all, leaves the start unguarded.
struct InstancePlaces {
    QString folder;  // empty when no private runtime folder can be had
    QString problem = {}; // why, then
    QString lockFile() const { return folder + QStringLiteral("/instance.lock"); }
    QString socketFile() const { return folder + QStringLiteral("/instance.socket"); }

    // <AppPaths::runtimeDir()>/Spendlark
    static InstancePlaces standard();
};

struct InstanceClaimTiming {
    // How long a second start keeps trying to reach the running instance, or to take the lock
    // once that instance is on its way out (its shutdown may take several seconds).
    std::chrono::milliseconds deadline{20000};
    std::chrono::milliseconds step{100};
    // How long one request waits for the answer.
    std::chrono::milliseconds answer{5000};
};

// The lock of this process. Taken before any application object exists, kept until the
// process ends; its descriptor is never inherited by the programs this one starts.
class InstanceLock
{
public:
    enum class Claim {
        claimed,        // this process is the instance
        shownRunning,   // another instance runs and was asked to show itself
        notAnswering,   // another instance holds the lock but never answered
        unguarded,      // no private folder for the lock: the start goes on without one
        unreachable,    // another instance holds the lock, and no socket address reaches it
    };

    explicit InstanceLock(InstancePlaces places = InstancePlaces::standard());
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock, or asks the instance that holds it to show itself. Blocks up to
    // timing.deadline while the holder neither answers nor lets go.
    Claim claim(InstanceClaimTiming timing = {});
    bool isHeld() const { return m_fd >= 0; }
    const InstancePlaces& places() const { return m_places; }
    // The process id the holder wrote into the lock file, or 0.
    qint64 holderPID() const;
    // Why the last claim was unguarded or unreachable; empty otherwise.
    const QString& problem() const { return m_problem; }

    // The path that reaches the socket from this process, once claimed: its own when it fits a
    // socket address, else the same file through this process's descriptor of its folder.
    // Empty, with the reason in `problem` when given, when neither does.
    QString socketAddress(QString* problem = nullptr) const;

    // One request to the instance answering on the socket: true when it answered that it
    // shows itself.
    static bool askToShow(const QString& socketFile, std::chrono::milliseconds answerTimeout);

    // The lock of this process (InstancePlaces::standard()).
    static InstanceLock& shared();

private:
    bool tryLock();

    InstancePlaces m_places;
    QString m_problem;
    int m_fd = -1;
    int m_folderFd = -1; // for a socket path too long for a socket address
};

// The instance's end of the socket: answers each request of a later start of the same user
// and reports it. Listens only while this process holds the lock; made once the application
// object exists.
class InstanceServer : public QObject
{
    Q_OBJECT
public:
    explicit InstanceServer(const InstanceLock& lock, QObject* parent = nullptr);
    ~InstanceServer() override;

    bool isListening() const;
    // Why the socket could not be opened while this process holds the lock; empty otherwise.
    QString errorString() const { return m_error; }
    // At quit: later starts find no one answering and wait for the lock instead.
    void close();

    static constexpr char request[] = "show\n";
    static constexpr char answer[] = "shown\n";

Q_SIGNALS:
    // Another start of this user asked the application to show itself.
    void showRequested();

private:
    void onNewConnection();
    void onReadable(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
    QString m_error;
};
