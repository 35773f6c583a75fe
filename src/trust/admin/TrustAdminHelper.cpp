// spendlark-trust-admin: the privileged step of registering a user's local certificate
// authority with the machine's trust store. Run through pkexec only:
//
//   spendlark-trust-admin install          one CA certificate as PEM on standard input
//   spendlark-trust-admin remove SHA1      40 hexadecimal digits
//
// The user is PKEXEC_UID and nothing else; each user has exactly one file,
// <anchors>/spendlark/proxy-ca-<uid>.crt, and a verb touches no other. update-ca-certificates
// then runs with a clean environment. Exit status: 0 done, 1 failed, 2 refused (bad call).
//
// install registers only the user's own certificate authority: the one whose certificate is in
// that user's Spendlark data folder, <home>/.local/share/Spendlark/certs/sl-monitor-ca-cert.pem,
// <home> being the user's home in the password database. The file is read with the user's own
// rights (never root's, so no link can make root read another file), and standard input must
// hold that very certificate; any other is refused.
//
// The three overrides below (test switches) are read only by the helper's test copy.
#include "TestSwitches.h"
#include "ToolRun.h"

#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr size_t kMaxInput = 256 * 1024;
constexpr int kUpdateTimeoutSeconds = 120;

int refuse(const char* message)
{
    std::fprintf(stderr, "spendlark-trust-admin: %s\n", message);
    return 2;
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "spendlark-trust-admin: %s\n", message.c_str());
    return 1;
}

bool parseUid(const char* text, unsigned long* uid)
{
    if (!text || !*text || std::strlen(text) > 10)
        return false;
    for (const char* p = text; *p; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return false;
    *uid = std::strtoul(text, nullptr, 10);
    return *uid < 0x7fffffffUL;
}

bool isSHA1(const char* text)
{
    if (std::strlen(text) != 40)
        return false;
    for (const char* p = text; *p; ++p)
        if (!std::isxdigit(static_cast<unsigned char>(*p)))
            return false;
    return true;
}

std::string switchOr(const char* name, const char* fallback)
{
    const char* value = TestSwitches::value(name);
    return value ? value : fallback;
}

using X509Ptr = std::unique_ptr<X509, decltype(&X509_free)>;

// Exactly one certificate authority in the PEM text; none otherwise.
X509Ptr singleCA(const std::string& pem)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(pem.data(), int(pem.size())), &BIO_free);
    X509Ptr first(PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr), &X509_free);
    if (!first)
        return {nullptr, &X509_free};
    X509Ptr second(PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr), &X509_free);
    if (second)
        return {nullptr, &X509_free};
    if (X509_check_ca(first.get()) < 1 || !(X509_get_extension_flags(first.get()) & EXFLAG_CA))
        return {nullptr, &X509_free};
    return first;
}

std::string sha1Hex(X509* cert)
{
    unsigned char* der = nullptr;
    const int length = i2d_X509(cert, &der);
    if (length <= 0)
        return {};
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(der, size_t(length), digest);
    OPENSSL_free(der);
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : digest) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

bool readAll(int fd, std::string* out, size_t limit)
{
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out->append(buffer, size_t(n));
        if (out->size() > limit)
            return false;
    }
}

// A real folder (not a link), made 0755 when missing.
bool ensureFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int runUpdate(const std::string& tool)
{
    using Outcome = ToolRun::Result::Outcome;
    const ToolRun::Result r = ToolRun::run({tool}, {.limit = std::chrono::seconds(kUpdateTimeoutSeconds),
                                                    .environment = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C"}});
    if (r.exitedWith(0))
        return 0;
    switch (r.outcome) {
    case Outcome::exited:
    case Outcome::signalled:
        return fail("update-ca-certificates failed (status " + std::to_string(r.outcome == Outcome::exited ? r.status : 128 + r.status) + ")");
    case Outcome::timedOut:
        return fail("update-ca-certificates did not finish in time");
    case Outcome::waitFailed:
        return fail("cannot wait for update-ca-certificates");
    case Outcome::notStarted:
        break;
    }
    return fail("cannot start update-ca-certificates");
}

// The user's CA certificate file, read with the user's rights in a child process: its bytes,
// or false when the user cannot read it.
bool readAsUser(uid_t uid, gid_t gid, const std::string& path, std::string* out)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return false;
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        if (::geteuid() != uid
            && (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0))
            ::_exit(1);
        if (::geteuid() != uid)
            ::_exit(1);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            ::_exit(1);
        std::string bytes;
        if (!readAll(fd, &bytes, kMaxInput))
            ::_exit(1);
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = ::write(pipeFds[1], bytes.data() + sent, bytes.size() - sent);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                ::_exit(1);
            sent += size_t(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    const bool read = readAll(pipeFds[0], out, kMaxInput);
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// True when `ca` is the certificate authority in the user's Spendlark data folder.
bool isUsersCA(X509* ca, uid_t uid, const std::string& homeOverride, std::string* why)
{
    const passwd* pw = ::getpwuid(uid);
    if (!pw) {
        *why = "user " + std::to_string(uid) + " is not in the password database";
        return false;
    }
    const std::string home = homeOverride.empty() ? std::string(pw->pw_dir) : homeOverride;
    const std::string path = home + "/.local/share/Spendlark/certs/sl-monitor-ca-cert.pem";
    std::string pem;
    if (!readAsUser(uid, pw->pw_gid, path, &pem)) {
        *why = "this user has no Spendlark certificate authority in " + path;
        return false;
    }
    std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(pem.data(), int(pem.size())), &BIO_free);
    X509Ptr users(PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr), &X509_free);
    if (!users || X509_cmp(users.get(), ca) != 0) {
        *why = "the certificate is not this user's Spendlark certificate authority (" + path + ")";
        return false;
    }
    return true;
}

int install(const std::string& folder, const std::string& file, const std::string& update, uid_t uid, const std::string& home)
{
    std::string pem;
    if (!readAll(STDIN_FILENO, &pem, kMaxInput))
        return fail("the certificate on standard input is unreadable or too large");
    X509Ptr ca = singleCA(pem);
    if (!ca)
        return fail("standard input must hold exactly one CA certificate in PEM form");
    std::string why;
    if (!isUsersCA(ca.get(), uid, home, &why))
        return refuse(why.c_str());
    if (!ensureFolder(folder))
        return fail("cannot use the folder " + folder);

    // Written anew from the parsed certificate, never the bytes as given.
    const std::string temporary = file + ".new";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail("cannot write " + temporary + ": " + std::strerror(errno));
    FILE* out = ::fdopen(fd, "w");
    const bool written = out && PEM_write_X509(out, ca.get()) == 1 && std::fflush(out) == 0 && ::fsync(fd) == 0;
    if (out)
        std::fclose(out);
    else
        ::close(fd);
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return fail("cannot write " + file);
    }
    return runUpdate(update);
}

int remove(const std::string& file, const char* sha1, const std::string& update)
{
    FILE* in = std::fopen(file.c_str(), "r");
    if (!in) {
        std::fprintf(stderr, "spendlark-trust-admin: nothing registered for this user\n");
        return 0;
    }
    X509Ptr registered(PEM_read_X509(in, nullptr, nullptr, nullptr), &X509_free);
    std::fclose(in);
    std::string wanted(sha1);
    for (char& c : wanted)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    if (registered && sha1Hex(registered.get()) != wanted) {
        std::fprintf(stderr, "spendlark-trust-admin: this user's registered certificate has another fingerprint; left as is\n");
        return 0;
    }
    if (::unlink(file.c_str()) != 0)
        return fail("cannot remove " + file + ": " + std::strerror(errno));
    return runUpdate(update);
}

} // namespace

int main(int argc, char** argv)
{
    ::umask(022);
    unsigned long uid = 0;
    if (!parseUid(std::getenv("PKEXEC_UID"), &uid))
        return refuse("must be run through pkexec (PKEXEC_UID missing or invalid)");
    const std::string anchors = switchOr("SPENDLARK_TRUST_ADMIN_ANCHORS", "/usr/local/share/ca-certificates");
    const std::string update = switchOr("SPENDLARK_TRUST_ADMIN_UPDATE", "/usr/sbin/update-ca-certificates");
    const std::string home = switchOr("SPENDLARK_TRUST_ADMIN_HOME", "");
    const std::string folder = anchors + "/spendlark";
    const std::string file = folder + "/proxy-ca-" + std::to_string(uid) + ".crt";

    if (argc == 2 && std::strcmp(argv[1], "install") == 0)
        return install(folder, file, update, uid_t(uid), home);
    if (argc == 3 && std::strcmp(argv[1], "remove") == 0) {
        if (!isSHA1(argv[2]))
            return refuse("remove needs a SHA-1 fingerprint of 40 hexadecimal digits");
        return remove(file, argv[2], update);
    }
    return refuse("usage: spendlark-trust-admin install | remove SHA1");
}
