#include "SharedStore.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace slne {

namespace {

// All that is left to read from `fd`. A read error ends it too; `failed` tells the two apart
// (errno then holds the error).
std::string readToEnd(int fd, bool* failed = nullptr)
{
    std::string data;
    char buf[8192];
    if (failed)
        *failed = false;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && failed)
            *failed = true;
        if (n <= 0)
            break;
        data.append(buf, size_t(n));
    }
    return data;
}

void appendUtf8(std::string& out, unsigned cp)
{
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void chopTrailingSpaces(std::string& s, size_t limit)
{
    while (s.size() > limit && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Unescapes one QSettings value text into a text or, when it holds an unquoted comma, a list.
bool unescapedStringList(std::string_view str, std::string& text, std::vector<std::string>& list)
{
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    size_t i = 0;
    auto skipSpaces = [&] {
        while (i < str.size() && (str[i] == ' ' || str[i] == '\t'))
            ++i;
    };
    skipSpaces();
    size_t chopLimit = text.size();
    while (i < str.size()) {
        char ch = str[i];
        if (ch == '\\') {
            ++i;
            if (i >= str.size())
                break;
            ch = str[i++];
            static const char codes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                            {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool done = false;
            for (const auto& c : codes) {
                if (ch == c[0]) {
                    text.push_back(c[1]);
                    done = true;
                    break;
                }
            }
            if (done) {
                chopLimit = text.size();
                continue;
            }
            if (ch == 'x') {
                unsigned v = 0;
                int digits = 0;
                while (i < str.size() && hexDigit(str[i]) >= 0 && digits < 4) {
                    v = v * 16 + unsigned(hexDigit(str[i++]));
                    ++digits;
                }
                if (digits)
                    appendUtf8(text, v);
            } else if (ch >= '0' && ch <= '7') {
                unsigned v = unsigned(ch - '0');
                int digits = 1;
                while (i < str.size() && str[i] >= '0' && str[i] <= '7' && digits < 6) {
                    v = v * 8 + unsigned(str[i++] - '0');
                    ++digits;
                }
                appendUtf8(text, v);
            } else if (ch == '\n' || ch == '\r') {
                if (i < str.size() && (str[i] == '\n' || str[i] == '\r') && str[i] != ch)
                    ++i;
            }
            chopLimit = text.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                chopLimit = text.size();
            }
        } else if (ch == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingSpaces(text, chopLimit);
            isList = true;
            list.push_back(text);
            text.clear();
            quoted = false;
            ++i;
            skipSpaces();
            chopLimit = 0;
        } else {
            size_t j = i + 1;
            while (j < str.size() && str[j] != '\\' && str[j] != '"' && str[j] != ',')
                ++j;
            text.append(str.substr(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        chopTrailingSpaces(text, chopLimit);
    if (isList)
        list.push_back(text);
    return isList;
}

// One logical line of the file: its whole span (with line end) and, for key lines,
// where the key and value are.
struct Line {
    size_t begin = 0;
    size_t end = 0; // past the line end
    std::string_view content;
};

// Splits like QSettings: quotes may span line ends, a backslash escapes the next character,
// ";" at a line start is a comment line, elsewhere outside quotes it ends the line's content.
std::vector<Line> logicalLines(std::string_view data)
{
    std::vector<Line> lines;
    size_t i = 0;
    while (i < data.size()) {
        Line line;
        line.begin = i;
        bool inQuotes = false;
        size_t contentEnd = std::string_view::npos;
        while (i < data.size()) {
            char ch = data[i];
            if ((ch == '\n' || ch == '\r') && !inQuotes)
                break;
            if (ch == '\\') {
                i += 2;
                continue;
            }
            if (ch == '"')
                inQuotes = !inQuotes;
            if (ch == ';' && !inQuotes && contentEnd == std::string_view::npos)
                contentEnd = i;
            ++i;
        }
        if (i > data.size())
            i = data.size();
        size_t stop = contentEnd == std::string_view::npos ? i : contentEnd;
        line.content = data.substr(line.begin, stop - line.begin);
        if (i < data.size() && data[i] == '\r')
            ++i;
        if (i < data.size() && data[i] == '\n')
            ++i;
        line.end = i;
        lines.push_back(line);
    }
    return lines;
}

bool plainText(std::string_view s)
{
    if (s.empty())
        return true;
    for (char c : s) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
                  c == '_' || c == ':' || c == '/' || c == '+';
        if (!ok)
            return false;
    }
    return true;
}

std::int64_t mtimeNsOf(const struct stat& st)
{
    return std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

} // namespace

namespace ini {

IniValue decodeValue(std::string_view raw)
{
    std::string text;
    std::vector<std::string> list;
    IniValue v;
    auto fixAt = [](std::string& s, bool& invalid) {
        invalid = false;
        if (s.rfind("@@", 0) == 0)
            s.erase(0, 1);
        else if (s == "@Invalid()")
            invalid = true;
    };
    if (unescapedStringList(trim(raw), text, list)) {
        v.kind = IniValue::Kind::List;
        for (auto& item : list) {
            bool invalid = false;
            fixAt(item, invalid);
            v.items.push_back(invalid ? std::string() : item);
        }
        return v;
    }
    bool invalid = false;
    fixAt(text, invalid);
    if (invalid) {
        v.kind = IniValue::Kind::Invalid;
        return v;
    }
    v.kind = IniValue::Kind::Text;
    v.items.push_back(std::move(text));
    return v;
}

std::string encodeValue(const StoreValue& value)
{
    if (auto b = std::get_if<bool>(&value))
        return *b ? "true" : "false";
    if (auto i = std::get_if<std::int64_t>(&value))
        return std::to_string(*i);
    if (auto d = std::get_if<double>(&value)) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, *d);
        return std::string(buf, r.ptr);
    }
    std::string s = std::get<std::string>(value);
    if (s.rfind('@', 0) == 0)
        s.insert(0, "@");
    if (plainText(s))
        return s;
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%x", c);
                out += buf;
            } else {
                out.push_back(char(c));
            }
        }
    }
    out += "\"";
    return out;
}

std::string encodeKey(std::string_view key)
{
    std::string out;
    for (unsigned char c : key) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-' || c == '.';
        if (plain) {
            out.push_back(char(c));
        } else if (c == '/') {
            out.push_back('\\');
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string decodeKey(std::string_view key)
{
    std::string out;
    key = trim(key);
    for (size_t i = 0; i < key.size(); ++i) {
        char c = key[i];
        if (c == '%' && i + 2 < key.size() && hexDigit(key[i + 1]) >= 0 && hexDigit(key[i + 2]) >= 0) {
            out.push_back(char(hexDigit(key[i + 1]) * 16 + hexDigit(key[i + 2])));
            i += 2;
        } else if (c == '\\') {
            out.push_back('/');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

namespace {
bool isGeneralHeader(std::string_view content, bool& isSection)
{
    content = trim(content);
    isSection = !content.empty() && content.front() == '[';
    if (!isSection)
        return false;
    size_t close = content.find(']');
    std::string name = decodeKey(content.substr(1, close == std::string_view::npos ? content.size() - 1 : close - 1));
    return name == "General";
}
} // namespace

std::vector<std::pair<std::string, std::string>> generalEntries(std::string_view file)
{
    std::vector<std::pair<std::string, std::string>> entries;
    bool inGeneral = true; // keys before any section header belong to the top level
    for (const Line& line : logicalLines(file)) {
        bool isSection = false;
        bool general = isGeneralHeader(line.content, isSection);
        if (isSection) {
            inGeneral = general;
            continue;
        }
        if (!inGeneral)
            continue;
        size_t eq = line.content.find('=');
        if (eq == std::string_view::npos)
            continue;
        std::string key = decodeKey(line.content.substr(0, eq));
        if (key.empty())
            continue;
        std::string raw(line.content.substr(eq + 1));
        bool replaced = false;
        for (auto& e : entries) {
            if (e.first == key) {
                e.second = raw;
                replaced = true;
            }
        }
        if (!replaced)
            entries.emplace_back(std::move(key), std::move(raw));
    }
    return entries;
}

std::string mergeGeneral(std::string_view file, const StoreWrite& values)
{
    std::vector<Line> lines = logicalLines(file);
    std::vector<bool> written(values.size(), false);
    std::string out;
    bool inGeneral = true;
    bool sawGeneral = false;
    bool anyHeader = false;
    auto appendMissing = [&](std::string& dest) {
        for (size_t k = 0; k < values.size(); ++k) {
            if (written[k])
                continue;
            dest += encodeKey(values[k].first) + "=" + encodeValue(values[k].second) + "\n";
            written[k] = true;
        }
    };
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        std::string_view whole = file.substr(line.begin, line.end - line.begin);
        bool isSection = false;
        bool general = isGeneralHeader(line.content, isSection);
        if (isSection) {
            if (inGeneral && sawGeneral) {
                // Leaving [General]: new keys go before the blank line that ends it.
                while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\n\n") == 0)
                    out.pop_back();
                appendMissing(out);
                out += "\n";
            }
            anyHeader = true;
            inGeneral = general;
            sawGeneral = sawGeneral || general;
            out.append(whole);
            continue;
        }
        if (inGeneral) {
            size_t eq = line.content.find('=');
            if (eq != std::string_view::npos) {
                std::string key = decodeKey(line.content.substr(0, eq));
                bool replaced = false;
                for (size_t k = 0; k < values.size(); ++k) {
                    if (values[k].first == key) {
                        if (!written[k])
                            out += encodeKey(key) + "=" + encodeValue(values[k].second) + "\n";
                        written[k] = true;
                        replaced = true;
                    }
                }
                if (replaced)
                    continue;
            }
        }
        out.append(whole);
        if (!whole.empty() && whole.back() != '\n' && n + 1 == lines.size())
            out += "\n";
    }
    bool missing = false;
    for (bool w : written)
        missing = missing || !w;
    if (!missing)
        return out;
    if (sawGeneral && inGeneral) {
        while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\n\n") == 0)
            out.pop_back();
        appendMissing(out);
        return out;
    }
    if (!anyHeader) {
        std::string head = "[General]\n";
        appendMissing(head);
        return head + out;
    }
    // Only other sections so far: [General] goes first, as QSettings writes it.
    std::string head = "[General]\n";
    appendMissing(head);
    head += "\n";
    return head + out;
}

} // namespace ini

std::optional<std::int64_t> SharedStore::integer(const std::string& key)
{
    auto v = value(key);
    if (!v || v->kind != IniValue::Kind::Text)
        return std::nullopt;
    std::string_view s = trim(v->items.front());
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    std::int64_t out = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return out;
}

std::optional<bool> SharedStore::boolean(const std::string& key)
{
    auto v = value(key);
    if (!v || v->kind != IniValue::Kind::Text)
        return std::nullopt;
    std::string s(trim(v->items.front()));
    for (auto& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (s == "true")
        return true;
    if (s == "false")
        return false;
    std::int64_t n = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    if (!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size())
        return n != 0;
    return std::nullopt;
}

std::optional<double> SharedStore::real(const std::string& key)
{
    auto v = value(key);
    if (!v || v->kind != IniValue::Kind::Text)
        return std::nullopt;
    std::string_view s = trim(v->items.front());
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    double out = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return out;
}

std::optional<std::vector<std::string>> SharedStore::stringList(const std::string& key)
{
    auto v = value(key);
    if (!v)
        return std::nullopt;
    if (v->kind == IniValue::Kind::Invalid)
        return std::vector<std::string>{};
    if (v->kind == IniValue::Kind::Text && v->items.front().empty())
        return std::vector<std::string>{};
    return v->items;
}

IniSharedStore::IniSharedStore(std::string path) : path_(std::move(path)) {}

std::string IniSharedStore::defaultPath()
{
    std::string base;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && x[0] == '/') {
        base = x;
    } else {
        const char* home = std::getenv("HOME");
        std::string h = home && home[0] == '/' ? home : "";
        if (h.empty()) {
            if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
                h = pw->pw_dir;
        }
        if (h.empty())
            return {};
        base = h + "/.config";
    }
    return base + "/Spendlark/group.com.spendlark.Proxy.conf";
}

bool IniSharedStore::refreshLocked()
{
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
        cached_ = true;
        dev_ = 0;
        ino_ = 0;
        size_ = -1;
        entries_.clear();
        return true;
    }
    if (cached_ && st.st_dev == dev_ && st.st_ino == ino_ && st.st_size == size_ && mtimeNsOf(st) == mtimeNs_)
        return true;
    int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        entries_.clear();
        cached_ = false;
        return false;
    }
    std::string data = readToEnd(fd);
    struct stat st2 {};
    ::fstat(fd, &st2);
    ::close(fd);
    entries_ = ini::generalEntries(data);
    cached_ = true;
    dev_ = st2.st_dev;
    ino_ = st2.st_ino;
    size_ = st2.st_size;
    mtimeNs_ = mtimeNsOf(st2);
    return true;
}

namespace {
// The store batching on this thread, and whether it has looked at the file yet.
thread_local const IniSharedStore* batchStore = nullptr;
thread_local int batchDepth = 0;
thread_local bool batchFresh = false;
} // namespace

void IniSharedStore::beginBatch()
{
    if (batchDepth++ == 0) {
        batchStore = this;
        batchFresh = false;
    }
}

void IniSharedStore::endBatch()
{
    if (--batchDepth == 0)
        batchStore = nullptr;
}

std::optional<IniValue> IniSharedStore::value(const std::string& key)
{
    std::lock_guard lock(mutex_);
    bool batched = batchStore == this;
    if (!batched || !batchFresh)
        refreshLocked();
    if (batched)
        batchFresh = true;
    for (const auto& [k, raw] : entries_) {
        if (k == key)
            return ini::decodeValue(raw);
    }
    return std::nullopt;
}

// The lock protocol of QSettings (QLockFile): "<file>.lock" created exclusively and held
// with flock while the file is rewritten. A lock file nobody holds is stale and removed.
namespace {

// Whether the program named in a lock file ("pid\nprogram\nhost\n…", as QLockFile writes it)
// still runs on this machine: QLockFile releases its file lock just before removing the
// file, so an unlocked file is not yet proof that its owner is gone.
bool ownerAlive(const std::string& content)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (lines.size() < 3 && start <= content.size()) {
        std::size_t end = content.find('\n', start);
        lines.push_back(content.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (lines.size() < 2)
        return false;
    char host[HOST_NAME_MAX + 1] = {};
    ::gethostname(host, sizeof host - 1);
    if (lines.size() > 2 && !lines[2].empty() && lines[2] != host)
        return false;
    long pid = 0;
    auto r = std::from_chars(lines[0].data(), lines[0].data() + lines[0].size(), pid);
    if (r.ec != std::errc() || pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno != EPERM))
        return false;
    char exe[PATH_MAX];
    ssize_t n = ::readlink(("/proc/" + std::to_string(pid) + "/exe").c_str(), exe, sizeof exe - 1);
    if (n <= 0)
        return true; // cannot tell: take it as running
    std::string path(exe, std::size_t(n));
    return path.substr(path.rfind('/') + 1) == lines[1];
}

} // namespace

int IniSharedStore::acquireLock(std::string& why)
{
    std::string lockPath = path_ + ".lock";
    std::string lastError;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (;;) {
        int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                char host[HOST_NAME_MAX + 1] = {};
                ::gethostname(host, sizeof host - 1);
                std::string content = std::to_string(::getpid()) + "\nspendlark-network-extension\n" + host + "\n";
                ssize_t ignored = ::write(fd, content.data(), content.size());
                (void)ignored;
                return fd;
            }
            ::close(fd);
        } else if (errno == EEXIST) {
            int other = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
            if (other < 0 && errno != ENOENT)
                lastError = std::strerror(errno);
            if (other >= 0) {
                bool unheld = ::flock(other, LOCK_EX | LOCK_NB) == 0;
                struct stat byPath {}, byFd {};
                if (unheld && ::fstat(other, &byFd) == 0 && ::stat(lockPath.c_str(), &byPath) == 0 &&
                    byFd.st_ino == byPath.st_ino) {
                    // Nobody holds it: its owner died. Wait a moment so a fresh owner that has
                    // created but not yet locked the file is not mistaken for a dead one; one
                    // whose owner still runs is stale only at QLockFile's own age of 30 s.
                    auto age = std::chrono::system_clock::now().time_since_epoch() -
                               std::chrono::seconds(byFd.st_mtim.tv_sec);
                    if (age > std::chrono::seconds(2) && (age > std::chrono::seconds(30) || !ownerAlive(readToEnd(other))))
                        ::unlink(lockPath.c_str());
                }
                ::close(other);
            }
        } else {
            why = std::strerror(errno);
            return -1;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            why = lastError.empty() ? "held by another program" : lastError;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void IniSharedStore::releaseLock(int fd)
{
    ::unlink((path_ + ".lock").c_str());
    ::close(fd);
}

bool IniSharedStore::write(const StoreWrite& values, std::string* error)
{
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    if (path_.empty())
        return fail("no store path");
    std::lock_guard lock(writeMutex_);
    std::string dir = path_.substr(0, path_.rfind('/'));
    ::mkdir(dir.c_str(), 0700);
    std::string lockError;
    int lockFd = acquireLock(lockError);
    if (lockFd < 0)
        return fail("cannot take the lock file " + path_ + ".lock: " + lockError);
    // Read afresh under the lock so the application's latest values are kept. Only a missing
    // file is an empty one: a file that cannot be read now holds keys this write must not drop.
    std::string data;
    mode_t mode = 0600;
    std::optional<std::int64_t> oldMtimeNs;
    if (int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat st {};
        bool failed = ::fstat(fd, &st) != 0;
        if (!failed) {
            mode = st.st_mode & 07777;
            oldMtimeNs = mtimeNsOf(st);
            data = readToEnd(fd, &failed);
        }
        int readErrno = errno;
        ::close(fd);
        if (failed) {
            releaseLock(lockFd);
            return fail("cannot read " + path_ + ": " + std::strerror(readErrno));
        }
    } else if (errno != ENOENT) {
        int openErrno = errno;
        releaseLock(lockFd);
        return fail("cannot read " + path_ + ": " + std::strerror(openErrno));
    }
    std::string merged = ini::mergeGeneral(data, values);
    std::string tmp = dir + "/.group.com.spendlark.Proxy.conf.XXXXXX";
    int fd = ::mkstemp(tmp.data());
    bool ok = fd >= 0;
    if (ok) {
        ::fchmod(fd, mode);
        size_t off = 0;
        while (ok && off < merged.size()) {
            ssize_t n = ::write(fd, merged.data() + off, merged.size() - off);
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            if (ok)
                off += size_t(n);
        }
        // QSettings takes a file of the same size and the same modification time in whole
        // milliseconds as unchanged and would write its stale copy back over ours. File times
        // move in clock ticks, so a rewrite in the same tick is stamped with the precise time,
        // waiting out the millisecond when needed (never ahead of the clock unless the old
        // stamp already is).
        struct stat written {};
        if (ok && oldMtimeNs && ::fstat(fd, &written) == 0 && mtimeNsOf(written) / 1000000 <= *oldMtimeNs / 1000000) {
            const std::int64_t oldMs = *oldMtimeNs / 1000000;
            auto realNs = [] {
                return std::int64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
            };
            std::int64_t ns = realNs();
            if (ns / 1000000 <= oldMs && oldMs - ns / 1000000 < 5) {
                std::this_thread::sleep_for(std::chrono::nanoseconds((oldMs + 1) * 1000000 - ns));
                ns = realNs();
            }
            ns = std::max(ns, (oldMs + 1) * 1000000);
            struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(ns / 1000000000), long(ns % 1000000000)}};
            ::futimens(fd, times);
        }
        ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(tmp.c_str(), path_.c_str()) == 0;
        if (!ok) {
            int writeErrno = errno;
            ::unlink(tmp.c_str());
            errno = writeErrno;
        }
    }
    std::string why = ok ? std::string() : "cannot replace " + path_ + ": " + std::strerror(errno);
    releaseLock(lockFd);
    {
        std::lock_guard cacheLock(mutex_);
        cached_ = false;
    }
    return ok || fail(why);
}

} // namespace slne
