// The shared store between the application and the extension: the INI file that the
// application writes with QSettings. This side reads the few keys it needs, fresh on each
// use, and merges its own keys into the file under the same lock file QSettings uses, so
// neither process loses the other's values.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <sys/types.h>

namespace slne {

// One value as QSettings' INI format carries it: a text, a list of texts, or @Invalid().
struct IniValue {
    enum class Kind { Text, List, Invalid };
    Kind kind = Kind::Text;
    std::vector<std::string> items; // one item for Text, none for Invalid
};

using StoreValue = std::variant<bool, std::int64_t, double, std::string>;
using StoreWrite = std::vector<std::pair<std::string, StoreValue>>;

namespace ini {
// Decodes the text after "key=" as QSettings does (quotes, escapes, comma lists, @-forms).
IniValue decodeValue(std::string_view raw);
// Encodes one value the way QSettings writes it.
std::string encodeValue(const StoreValue& value);
std::string encodeKey(std::string_view key);
std::string decodeKey(std::string_view key);
// Parses the [General] section of a whole file into decoded keys and raw values.
std::vector<std::pair<std::string, std::string>> generalEntries(std::string_view file);
// Returns the file with each given key set in [General]; every other line is kept as it was.
std::string mergeGeneral(std::string_view file, const StoreWrite& values);
} // namespace ini

class SharedStore {
public:
    virtual ~SharedStore() = default;
    // The value at a key of the [General] section, or nothing when the key is absent.
    virtual std::optional<IniValue> value(const std::string& key) = 0;
    // Sets the keys together in one write. False when the write failed; error then says why.
    virtual bool write(const StoreWrite& values, std::string* error = nullptr) = 0;

    // Reads on this thread while a Batch lives look at the file once, at the first of them:
    // the settings of one flow decision come from one state of the file.
    class Batch {
    public:
        explicit Batch(SharedStore* store) : store_(store)
        {
            if (store_)
                store_->beginBatch();
        }
        ~Batch()
        {
            if (store_)
                store_->endBatch();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SharedStore* store_;
    };

    // Typed reads; a value of another kind reads as absent.
    std::optional<std::int64_t> integer(const std::string& key);
    std::optional<bool> boolean(const std::string& key);
    std::optional<double> real(const std::string& key);
    std::optional<std::vector<std::string>> stringList(const std::string& key);

protected:
    virtual void beginBatch() {}
    virtual void endBatch() {}
};

class IniSharedStore : public SharedStore {
public:
    explicit IniSharedStore(std::string path);

    std::optional<IniValue> value(const std::string& key) override;
    bool write(const StoreWrite& values, std::string* error = nullptr) override;

    const std::string& path() const { return path_; }

    // $XDG_CONFIG_HOME/Spendlark/group.com.spendlark.Proxy.conf (HOME/.config when unset);
    // empty when neither is known.
    static std::string defaultPath();

protected:
    void beginBatch() override;
    void endBatch() override;

private:
    bool refreshLocked();
    int acquireLock(std::string& why);
    void releaseLock(int fd);

    std::string path_;
    std::mutex mutex_;      // the cached parse
    std::mutex writeMutex_; // one write at a time; readers never wait for a write
    // The parse is kept only while the file's identity, size and time are unchanged.
    bool cached_ = false;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    off_t size_ = -1;
    std::int64_t mtimeNs_ = 0;
    std::vector<std::pair<std::string, std::string>> entries_;
};

} // namespace slne
