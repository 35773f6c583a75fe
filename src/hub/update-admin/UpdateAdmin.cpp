#include "UpdateAdmin.h"

#include "Ed25519Check.h"
#include "ToolRun.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A package may not make us fill the disk.
constexpr off_t kMaxPackageBytes = off_t(2) << 30;
constexpr int kQueryTimeoutSeconds = 60;
constexpr int kInstallTimeoutSeconds = 900;

int refuse(const std::string& message)
{
    std::fprintf(stderr, "spendlark-update-admin: %s\n", message.c_str());
    return 2;
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "spendlark-update-admin: %s\n", message.c_str());
    return 1;
}

bool parseUid(const char* text)
{
    if (!text || !*text || std::strlen(text) > 10)
        return false;
    for (const char* p = text; *p; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return false;
    return std::strtoul(text, nullptr, 10) < 0x7fffffffUL;
}

// A folder of ours: made with `mode` when missing, then it must be a real folder owned by us
// that nobody else can write.
bool ensureOwnFolder(const std::string& path, mode_t mode)
{
    if (::mkdir(path.c_str(), mode) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0)
        return false;
    return ::chmod(path.c_str(), mode) == 0;
}

struct ToolResult {
    bool ran = false; // false: not started, or killed at its time limit
    int status = -1;
    std::string out;
};

// A tool of dpkg's, by absolute path, with a clean environment and no standard input; its
// standard output captured (or passed to our standard error), its errors passed on.
ToolResult runTool(const std::vector<std::string>& argv, int timeoutSeconds, bool captureOutput)
{
    using Outcome = ToolRun::Result::Outcome;
    ToolRun::Result r = ToolRun::run(
        argv, {.limit = std::chrono::seconds(timeoutSeconds),
               .environment = {"PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C", "DEBIAN_FRONTEND=noninteractive"},
               .output = captureOutput ? ToolRun::Output::capture : ToolRun::Output::toStderr,
               .outputLimit = 65536});
    if (r.outcome != Outcome::exited && r.outcome != Outcome::signalled)
        return {};
    return {true, r.outcome == Outcome::exited ? r.status : 128 + r.status, std::move(r.output)};
}

std::string trimmed(std::string s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.pop_back();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    return s.substr(i);
}

// Copies standard input into a new file of the staging folder; the open copy (for the
// signature check) and its path, or a failure text.
bool stageFromInput(const std::string& folder, int* fd, std::string* path, std::string* why)
{
    std::string name = folder + "/spendlark-update-XXXXXX.deb";
    *fd = ::mkostemps(name.data(), 4, O_CLOEXEC);
    if (*fd < 0) {
        *why = std::string("cannot create the copy: ") + std::strerror(errno);
        return false;
    }
    *path = name;
    off_t total = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *why = std::string("cannot read the package: ") + std::strerror(errno);
            return false;
        }
        if (n == 0)
            break;
        total += n;
        if (total > kMaxPackageBytes) {
            *why = "the package is too large";
            return false;
        }
        for (ssize_t written = 0; written < n;) {
            const ssize_t w = ::write(*fd, buffer + written, size_t(n - written));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                *why = std::string("cannot write the copy: ") + std::strerror(errno);
                return false;
            }
            written += w;
        }
    }
    if (total == 0) {
        *why = "no package on standard input";
        return false;
    }
    if (::fsync(*fd) != 0) {
        *why = std::string("cannot write the copy: ") + std::strerror(errno);
        return false;
    }
    return true;
}

bool signatureHolds(int fd, const std::string& signature, const std::string& key)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size <= 0)
        return false;
    void* map = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (map == MAP_FAILED)
        return false;
    const bool ok = Ed25519Check::verify(static_cast<const unsigned char*>(map), size_t(st.st_size), signature, key);
    ::munmap(map, size_t(st.st_size));
    return ok;
}

// The control fields of the package file: "Package: x" and "Version: y" lines.
bool packageFields(const std::string& path, std::string* package, std::string* version)
{
    const ToolResult r = runTool({"/usr/bin/dpkg-deb", "--field", path, "Package", "Version"}, kQueryTimeoutSeconds, true);
    if (!r.ran || r.status != 0)
        return false;
    size_t at = 0;
    while (at < r.out.size()) {
        const size_t end = r.out.find('\n', at);
        const std::string line = r.out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? r.out.size() : end + 1;
        if (line.rfind("Package:", 0) == 0)
            *package = trimmed(line.substr(8));
        else if (line.rfind("Version:", 0) == 0)
            *version = trimmed(line.substr(8));
    }
    return !package->empty() && !version->empty();
}

std::vector<std::string> withAdminDir(const UpdateAdminConfig& config, std::vector<std::string> argv)
{
    if (!config.dpkgAdminDir.empty())
        argv.insert(argv.begin() + 1, "--admindir=" + config.dpkgAdminDir);
    return argv;
}

// The version of the package as dpkg has it installed, or empty.
std::string installedVersion(const UpdateAdminConfig& config)
{
    const ToolResult r = runTool(withAdminDir(config, {"/usr/bin/dpkg-query", "--showformat=${db:Status-Status} ${Version}", "--show",
                                                       config.packageName}),
                                 kQueryTimeoutSeconds, true);
    if (!r.ran || r.status != 0)
        return {};
    const std::string out = trimmed(r.out);
    const std::string prefix = "installed ";
    return out.rfind(prefix, 0) == 0 ? trimmed(out.substr(prefix.size())) : std::string();
}

bool isNewer(const std::string& candidate, const std::string& installed)
{
    const ToolResult r = runTool({"/usr/bin/dpkg", "--compare-versions", candidate, "gt", installed}, kQueryTimeoutSeconds, false);
    return r.ran && r.status == 0;
}

int install(const std::string& signatureText, const UpdateAdminConfig& config)
{
    if (config.publicKey.size() != 32)
        return refuse("this build has no update signing key, so it installs no update");
    std::string signature;
    if (!Ed25519Check::decodeBase64(signatureText, &signature) || signature.size() != 64)
        return refuse("the signature must be 64 bytes in base64");
    const size_t slash = config.stagingDir.rfind('/');
    if (slash == std::string::npos || slash == 0 || !ensureOwnFolder(config.stagingDir.substr(0, slash), 0755)
        || !ensureOwnFolder(config.stagingDir, 0700))
        return fail("cannot use the folder " + config.stagingDir);

    int fd = -1;
    std::string copy;
    std::string why;
    int status = 0;
    if (!stageFromInput(config.stagingDir, &fd, &copy, &why)) {
        status = fail(why);
    } else if (!signatureHolds(fd, signature, config.publicKey)) {
        status = refuse("the package is not signed with Spendlark's update key");
    } else {
        std::string package, version;
        if (!packageFields(copy, &package, &version)) {
            status = refuse("the file is not a package dpkg can read");
        } else if (package != config.packageName) {
            status = refuse("the package is " + package + ", not " + config.packageName);
        } else {
            const std::string installed = installedVersion(config);
            if (installed.empty()) {
                status = refuse(config.packageName + " is not installed from its package; there is nothing to update");
            } else if (!isNewer(version, installed)) {
                status = refuse("version " + version + " is not newer than the installed " + installed);
            } else {
                std::fprintf(stderr, "spendlark-update-admin: installing %s %s over %s\n", package.c_str(), version.c_str(),
                             installed.c_str());
                const ToolResult r = runTool(withAdminDir(config, {"/usr/bin/dpkg", "--install", copy}), kInstallTimeoutSeconds, false);
                if (!r.ran)
                    status = fail("dpkg did not finish in time");
                else if (r.status != 0)
                    status = fail("dpkg exited " + std::to_string(r.status));
            }
        }
    }
    if (fd >= 0)
        ::close(fd);
    if (!copy.empty())
        ::unlink(copy.c_str());
    return status;
}

} // namespace

int runUpdateAdmin(int argc, char** argv, const UpdateAdminConfig& config)
{
    ::umask(022);
    if (!parseUid(std::getenv("PKEXEC_UID")))
        return refuse("must be run through pkexec (PKEXEC_UID missing or invalid)");
    if (argc == 3 && std::strcmp(argv[1], "install") == 0)
        return install(argv[2], config);
    return refuse("usage: spendlark-update-admin install SIGNATURE < package");
}
