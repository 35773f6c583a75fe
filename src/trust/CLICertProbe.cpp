#include "CLICertProbe.h"

#include "AppPaths.h"
#include "ChildSpawn.h"
#include "NSSDatabase.h"
#include "TrustLog.h"
#include "X509Support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStringDecoder>

#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const QString kComponent = QStringLiteral("foreign-proxy");

void log(LogLevel level, const QString& message) { TrustLog::logComponent(level, kComponent, message); }

QString secondsText(double seconds)
{
    QString text = QString::number(seconds, 'g', 12);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

using X509Ptr = std::unique_ptr<X509, decltype(&X509_free)>;

X509Ptr fromDER(const QByteArray& der)
{
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    return X509Ptr(d2i_X509(nullptr, &p, long(der.size())), &X509_free);
}

// The environment of a probe: ours without proxy settings, plus the host's own proxy.
QList<QByteArray> probeEnvironment(const std::optional<QString>& proxy)
{
    static const QList<QByteArray> proxyNames {"https_proxy=", "HTTPS_PROXY=", "all_proxy=", "ALL_PROXY=",
                                               "no_proxy=",    "NO_PROXY=",    "http_proxy=", "HTTP_PROXY="};
    QList<QByteArray> out;
    for (char** e = environ; e && *e; ++e) {
        const QByteArray entry(*e);
        bool isProxy = false;
        for (const QByteArray& name : proxyNames)
            isProxy |= entry.startsWith(name);
        if (!isProxy)
            out << entry;
    }
    if (proxy)
        out << "https_proxy=" + proxy->toUtf8();
    return out;
}

struct Pipe {
    int read = -1;
    int write = -1;
    bool open()
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return false;
        read = fds[0];
        write = fds[1];
        return true;
    }
    void closeRead()
    {
        if (read >= 0)
            ::close(read);
        read = -1;
    }
    void closeWrite()
    {
        if (write >= 0)
            ::close(write);
        write = -1;
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
};

// Reads both pipes until both reach end of file or the deadline passes; true at end of file.
bool drain(Pipe& out, Pipe& err, QByteArray& outBytes, QByteArray& errBytes, const QElapsedTimer& clock, qint64 deadlineMs)
{
    char buffer[16384];
    while (out.read >= 0 || err.read >= 0) {
        const qint64 left = deadlineMs - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd fds[2];
        int n = 0;
        Pipe* owners[2];
        QByteArray* sinks[2];
        if (out.read >= 0) {
            fds[n] = {out.read, POLLIN, 0};
            owners[n] = &out;
            sinks[n++] = &outBytes;
        }
        if (err.read >= 0) {
            fds[n] = {err.read, POLLIN, 0};
            owners[n] = &err;
            sinks[n++] = &errBytes;
        }
        const int ready = ::poll(fds, nfds_t(n), int(std::min<qint64>(left, 1000)));
        if (ready < 0 && errno != EINTR)
            return false;
        for (int i = 0; i < n && ready > 0; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0)
                sinks[i]->append(buffer, got);
            else if (got == 0 || errno != EINTR)
                owners[i]->closeRead();
        }
    }
    return true;
}

// Waits up to `seconds` for the child's exit: its status, or none while it still runs.
std::optional<int> waitFor(pid_t pid, double seconds)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : (WIFSIGNALED(status) ? WTERMSIG(status) : status);
        if (r < 0 && errno != EINTR)
            return -1;
        if (clock.elapsed() >= qint64(seconds * 1000))
            return std::nullopt;
        ::usleep(5000);
    }
}

void killAndReap(pid_t pid)
{
    ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

CLICertProbe::TrustLayout CLICertProbe::TrustLayout::live()
{
    TrustLayout t;
    t.systemBundle = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");
    t.shippedRootsDir = QStringLiteral("/usr/share/ca-certificates/mozilla");
    t.nssDatabase = AppPaths::home() + QStringLiteral("/.pki/nssdb");
    return t;
}

CLICertProbe::CLICertProbe(QString helperPath, double timeout, std::optional<QString> ourCAPath, TrustLayout layout, ProxyForHost proxyForHost)
    : m_helperPath(std::move(helperPath))
    , m_timeout(timeout)
    , m_ourCAPath(std::move(ourCAPath))
    , m_layout(std::move(layout))
    , m_proxyForHost(std::move(proxyForHost))
{
}

QString CLICertProbe::bundledHelperPath() { return AppPaths::libexecDir() + QStringLiteral("/sl-probe"); }

QList<QByteArray> CLICertProbe::parsePEMChain(const QString& text) { return X509Support::parsePEMChain(text); }

std::optional<QString> CLICertProbe::issuerCommonName(const QByteArray& der)
{
    const auto name = X509Support::issuerCommonName(der);
    return name ? std::optional<QString>(X509Support::outsideText(*name)) : std::nullopt;
}

std::optional<QByteArray> CLICertProbe::firstCertDER(const QString& pemFile) { return X509Support::firstCertDER(pemFile); }

ProbeOutcome CLICertProbe::probe(const QString& host)
{
    const auto chain = capturedChain(host);
    if (!chain || chain->isEmpty())
        return outcome(chain, std::nullopt, host, {}, {});
    const QList<QByteArray> admin = adminSet();
    const QList<QByteArray> user = userSet();
    QList<QByteArray> roots = X509Support::certificatesInFile(m_layout.systemBundle);
    roots += user;
    const auto anchor = evaluatedAnchor(*chain, roots);
    return outcome(chain, anchor, host, admin, user);
}

std::optional<QList<QByteArray>> CLICertProbe::capturedChain(const QString& host)
{
    Pipe out, err, in;
    if (!out.open() || !err.open() || !in.open()) {
        log(LogLevel::Error, QStringLiteral("probe(") + host + QStringLiteral("): failed to spawn sl-probe at ") + m_helperPath
                                 + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    in.closeWrite(); // the program gets end of file on its standard input
    const QList<QByteArray> environment = probeEnvironment(m_proxyForHost ? m_proxyForHost(host) : std::nullopt);
    ChildSpawn spawn;
    spawn.executable = QFile::encodeName(m_helperPath);
    spawn.arguments = {host.toUtf8()};
    spawn.environment = &environment;
    spawn.stdinFd = in.read;
    spawn.stdoutFd = out.write;
    spawn.stderrFd = err.write;
    pid_t pid = -1;
    if (const int error = spawn.spawn(&pid); error != 0) {
        log(LogLevel::Error, QStringLiteral("probe(") + host + QStringLiteral("): failed to spawn sl-probe at ") + m_helperPath
                                 + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
        return std::nullopt;
    }
    in.closeRead();
    out.closeWrite();
    err.closeWrite();

    QElapsedTimer clock;
    clock.start();
    QByteArray stdoutBytes, stderrBytes;
    const qint64 deadline = qint64(m_timeout * 1000);
    if (!drain(out, err, stdoutBytes, stderrBytes, clock, deadline)) {
        log(LogLevel::Debug, QStringLiteral("probe(") + host + QStringLiteral("): TLS capture timed out after ") + secondsText(m_timeout)
                                 + QStringLiteral("s — inconclusive"));
        ::kill(pid, SIGTERM);
        const bool closed = drain(out, err, stdoutBytes, stderrBytes, clock, deadline + qint64(killGrace * 1000));
        const qint64 graceLeft = deadline + qint64(killGrace * 1000) - clock.elapsed();
        if (!closed || !waitFor(pid, std::max<qint64>(graceLeft, 0) / 1000.0))
            killAndReap(pid);
        return std::nullopt;
    }
    // Both streams ended; the program is leaving. A program that lingers after closing them
    // gets the same grace as one that timed out.
    std::optional<int> exitStatus = waitFor(pid, killGrace);
    if (!exitStatus) {
        ::kill(pid, SIGTERM);
        exitStatus = waitFor(pid, killGrace);
        if (!exitStatus) {
            killAndReap(pid);
            exitStatus = SIGKILL;
        }
    }

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(stdoutBytes);
    if (utf8.hasError()) {
        log(LogLevel::Info, QStringLiteral("probe(") + host + QStringLiteral("): sl-probe stdout was not UTF-8 (exit ")
                                + QString::number(*exitStatus) + QStringLiteral(") — inconclusive"));
        return std::nullopt;
    }
    const QList<QByteArray> chain = parsePEMChain(text);
    if (chain.isEmpty()) {
        QStringDecoder errDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString errText = errDecoder.decode(stderrBytes);
        if (errDecoder.hasError())
            errText.clear();
        log(LogLevel::Info, QStringLiteral("probe(") + host + QStringLiteral("): sl-probe captured no chain (exit ") + QString::number(*exitStatus)
                                + QStringLiteral("): ") + X509Support::outsideText(errText.trimmed()) + QStringLiteral(" — inconclusive"));
        return std::nullopt;
    }
    return chain;
}

std::optional<QByteArray> CLICertProbe::evaluatedAnchor(const QList<QByteArray>& chain, const QList<QByteArray>& roots)
{
    if (chain.isEmpty())
        return std::nullopt;
    X509Ptr leaf = fromDER(chain.first());
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), &X509_STORE_free);
    std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509)*)> untrusted(sk_X509_new_null(),
                                                                         [](STACK_OF(X509)* s) { sk_X509_pop_free(s, X509_free); });
    if (!leaf || !store || !untrusted)
        return std::nullopt;
    for (const QByteArray& der : roots)
        if (X509Ptr root = fromDER(der))
            X509_STORE_add_cert(store.get(), root.get());
    for (qsizetype i = 1; i < chain.size(); ++i)
        if (X509Ptr x = fromDER(chain.at(i)))
            sk_X509_push(untrusted.get(), x.release());
    // Any certificate of the store anchors a path, root or not, as trust settings do.
    X509_STORE_set_flags(store.get(), X509_V_FLAG_PARTIAL_CHAIN);
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> ctx(X509_STORE_CTX_new(), &X509_STORE_CTX_free);
    if (!ctx || X509_STORE_CTX_init(ctx.get(), store.get(), leaf.get(), untrusted.get()) != 1)
        return std::nullopt;
    if (X509_verify_cert(ctx.get()) != 1)
        return std::nullopt;
    STACK_OF(X509)* path = X509_STORE_CTX_get0_chain(ctx.get());
    if (!path || sk_X509_num(path) == 0)
        return std::nullopt;
    X509* anchor = sk_X509_value(path, sk_X509_num(path) - 1);
    unsigned char* der = nullptr;
    const int length = i2d_X509(anchor, &der);
    if (length <= 0)
        return std::nullopt;
    QByteArray out(reinterpret_cast<const char*>(der), length);
    OPENSSL_free(der);
    return out;
}

QList<QByteArray> CLICertProbe::adminSet() const
{
    QList<QByteArray> shipped;
    const QDir dir(m_layout.shippedRootsDir);
    for (const QString& name : dir.entryList({QStringLiteral("*.crt"), QStringLiteral("*.pem")}, QDir::Files))
        shipped += X509Support::certificatesInFile(dir.filePath(name));
    QList<QByteArray> out;
    for (const QByteArray& der : X509Support::certificatesInFile(m_layout.systemBundle))
        if (!shipped.contains(der))
            out << der;
    return out;
}

QList<QByteArray> CLICertProbe::userSet() const
{
    NSSDatabase db(m_layout.certutil, m_layout.nssDatabase, m_layout.certutilTimeout);
    if (!db.exists())
        return {}; // no user trust at all
    QList<QByteArray> out;
    try {
        const auto entries = db.list();
        if (!entries) {
            log(LogLevel::Error, QStringLiteral("trustSettingsDERSet(user): certutil -L failed — treating as empty; a foreign CA in "
                                                "this domain would be missed"));
            return {};
        }
        for (const NSSDatabase::Entry& e : *entries)
            if (NSSDatabase::trustsForSSL(e.trust))
                for (const QByteArray& der : db.certificatesNamed(e.nickname))
                    if (!out.contains(der))
                        out << der;
    } catch (const ProcessRunError& e) {
        log(LogLevel::Error, QStringLiteral("trustSettingsDERSet(user): certutil failed (") + QString::fromUtf8(e.what())
                                 + QStringLiteral(") — treating as empty; a foreign CA in this domain would be missed"));
        return {};
    }
    return out;
}

ProbeOutcome CLICertProbe::outcome(const std::optional<QList<QByteArray>>& chain, const std::optional<QByteArray>& anchor, const QString& host,
                                   const QList<QByteArray>& admin, const QList<QByteArray>& user) const
{
    if (!chain || chain->isEmpty() || !anchor)
        return ProbeOutcome::noResult();
    QByteArray ours;
    if (m_ourCAPath) {
        const auto der = firstCertDER(*m_ourCAPath);
        if (!der) {
            log(LogLevel::Error, QStringLiteral("probe(") + host + QStringLiteral("): our CA PEM configured but unreadable at ") + *m_ourCAPath
                                     + QStringLiteral(" — returning inconclusive to avoid misclassifying our own interception as foreign"));
            return ProbeOutcome::noResult();
        }
        ours = *der;
    }
    const AnchorClass anchorClass = ProxyInterceptionClassifier::classifyAnchor(*anchor, admin, user, ours);
    return ProbeOutcome::classified(anchorClass, issuerCommonName(chain->first()));
}
