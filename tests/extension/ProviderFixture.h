// A provider on loopback with injected original destinations, resolver, source programs,
// rule installer, clock and short deadlines, over a real store file.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/TempTemplate.h"
#include "ExtensionFakes.h"
#include "TransparentProxyProvider.h"

namespace slne::fakes {

class FakeResolver : public Resolver {
public:
    std::vector<std::string> resolve(const std::string& name, std::string& error) override
    {
        std::chrono::milliseconds delay;
        std::vector<std::string> out;
        {
            std::lock_guard lock(mutex);
            delay = slowName == name ? this->delay : std::chrono::milliseconds(0);
            ++lookups[name];
            if (auto it = table.find(name); it != table.end())
                out = it->second;
        }
        if (delay.count())
            std::this_thread::sleep_for(delay);
        if (out.empty())
            error = "Name or service not known";
        return out;
    }
    void set(const std::string& name, std::vector<std::string> addresses)
    {
        std::lock_guard lock(mutex);
        table[name] = std::move(addresses);
    }
    int lookupCount(const std::string& name)
    {
        std::lock_guard lock(mutex);
        return lookups[name];
    }
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> table;
    std::map<std::string, int> lookups;
    std::chrono::milliseconds delay{0};
    std::string slowName; // only this name answers after the delay
};

class FakeOriginalDestination : public OriginalDestination {
public:
    std::optional<Endpoint> lookup(int) override
    {
        std::lock_guard lock(mutex);
        return destination;
    }
    void set(std::optional<Endpoint> e)
    {
        std::lock_guard lock(mutex);
        destination = std::move(e);
    }
    std::mutex mutex;
    std::optional<Endpoint> destination;
};

class FakeSourceApps : public SourceAppResolver {
public:
    std::string identify(const Endpoint&, const Endpoint&) override
    {
        if (beforeAnswer)
            beforeAnswer();
        std::lock_guard lock(mutex);
        return identifier;
    }
    void set(std::string id)
    {
        std::lock_guard lock(mutex);
        identifier = std::move(id);
    }
    std::mutex mutex;
    std::string identifier;
    std::function<void()> beforeAnswer; // set before the start
};

class FakeRules : public RuleInstaller {
public:
    std::string install(const std::string& ruleset) override
    {
        std::lock_guard lock(mutex);
        installed.push_back(ruleset);
        return failWith;
    }
    std::string remove() override
    {
        std::lock_guard lock(mutex);
        ++removed;
        return {};
    }
    std::mutex mutex;
    std::vector<std::string> installed;
    int removed = 0;
    std::string failWith;
};

// Tells whatever owner the test sets; none set: the owner the kernel tells.
class FakeSocketOwners : public SocketOwners {
public:
    std::optional<unsigned> peerOwner(int fd, bool& localShortage) override
    {
        {
            std::lock_guard lock(mutex);
            ++asked;
        }
        if (beforeAnswer)
            beforeAnswer();
        std::lock_guard lock(mutex);
        return owner ? *owner : kernel.peerOwner(fd, localShortage);
    }
    void set(std::optional<std::optional<unsigned>> o)
    {
        std::lock_guard lock(mutex);
        owner = o;
    }
    std::mutex mutex;
    std::optional<std::optional<unsigned>> owner;
    int asked = 0;
    std::function<void()> beforeAnswer; // set before the start
    KernelSocketOwners kernel;
};

} // namespace slne::fakes

class ProviderTest : public ::testing::Test {
protected:
    using Provider = slne::TransparentProxyProvider;

    void SetUp() override
    {
        std::string tmpl = tempTemplate("slne-provider");
        dir = ::mkdtemp(tmpl.data());
        path = dir + "/group.com.spendlark.Proxy.conf";
        store = std::make_shared<slne::IniSharedStore>(path);
        resolver = std::make_shared<slne::fakes::FakeResolver>();
        original = std::make_shared<slne::fakes::FakeOriginalDestination>();
        sources = std::make_shared<slne::fakes::FakeSourceApps>();
        rules = std::make_shared<slne::fakes::FakeRules>();
        owners = std::make_shared<slne::fakes::FakeSocketOwners>();
        resolver->set("api.test.example", {"127.0.0.1"});
    }

    void TearDown() override
    {
        provider.reset();
        std::string cmd = "rm -rf '" + dir + "'";
        int ignored = std::system(cmd.c_str());
        (void)ignored;
    }

    static slne::RelayTimeouts shortTimeouts()
    {
        using ms = std::chrono::milliseconds;
        slne::RelayTimeouts t;
        t.loopbackConnect = ms(250);
        t.connectReply = ms(400);
        t.originDialAttempt = ms(300);
        t.originResolve = ms(300);
        t.clientFirstRead = ms(500);
        t.write = ms(500);
        t.passDial = ms(500);
        t.writeStall = ms(2000);
        return t;
    }

    void writeStore(const std::string& general)
    {
        std::ofstream(path + ".tmp") << "[General]\n" << general;
        ::rename((path + ".tmp").c_str(), path.c_str());
    }

    std::string storeText()
    {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    void start(std::chrono::milliseconds heartbeat = std::chrono::milliseconds(60000),
               std::chrono::milliseconds refresh = std::chrono::milliseconds(60000))
    {
        slne::ProviderDependencies deps;
        deps.store = store;
        deps.resolver = resolver;
        deps.originalDestination = original;
        deps.sourceApps = sources;
        deps.rules = rules;
        deps.socketOwners = owners;
        deps.timeouts = shortTimeouts();
        deps.logger = slne::Logger([this](slne::LogLevel level, const std::string& line) {
            std::lock_guard lock(linesMutex);
            lines.push_back(line);
            if (level != slne::LogLevel::Debug)
                defaultLines.push_back(line);
        });
        if (useClock) {
            deps.now = [this] {
                // A clock that takes a moment to answer widens every window between taking
                // a value and publishing it.
                if (jitterClock) {
                    thread_local std::minstd_rand random(unsigned(std::hash<std::thread::id>()(std::this_thread::get_id())));
                    std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
                }
                return clock.load();
            };
        }
        provider = std::make_unique<Provider>(std::move(deps));
        slne::StartOptions options;
        options.listenAddress6.clear();
        // The fake monitors listen as this process's user: the user whose flows are claimed.
        options.uid = ::getuid();
        options.bypassGid = 977;
        options.workers = 4;
        options.pumpThreads = 1;
        options.heartbeatInterval = heartbeat;
        options.refreshInterval = refresh;
        ASSERT_EQ(provider->startProxy(options), "");
        ASSERT_NE(provider->listenPort(), 0);
    }

    int connectClient()
    {
        auto conn = slne::net::connectWithin(slne::Endpoint{"127.0.0.1", provider->listenPort()},
                                             std::chrono::milliseconds(5000));
        return conn.fd;
    }

    // One client exchange: send bytes, read the first answer line, close.
    std::string exchange(const std::string& bytes, std::chrono::milliseconds wait = std::chrono::milliseconds(5000))
    {
        auto conn = slne::net::connectWithin(slne::Endpoint{"127.0.0.1", provider->listenPort()},
                                             std::chrono::milliseconds(5000));
        int fd = conn.fd;
        // A flow reset at once can be reset before this side sees its connect complete: no answer either way.
        if (fd < 0)
            return conn.state == std::strerror(ECONNRESET) ? "" : "(connect failed)";
        slne::net::writeAll(fd, bytes.data(), bytes.size(), slne::Clock::now() + std::chrono::seconds(2));
        std::string answer;
        auto deadline = slne::Clock::now() + wait;
        while (answer.find('\n') == std::string::npos) {
            std::string part = slne::fakes::readFor(fd, 1, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                              deadline - slne::Clock::now()));
            if (part.empty())
                break;
            answer += part;
        }
        ::close(fd);
        return answer;
    }

    std::size_t loggedCount(const std::string& needle)
    {
        std::lock_guard lock(linesMutex);
        return std::size_t(std::count_if(lines.begin(), lines.end(),
                                         [&](const auto& l) { return l.find(needle) != std::string::npos; }));
    }

    bool loggedAtDefault(const std::string& needle)
    {
        std::lock_guard lock(linesMutex);
        return std::any_of(defaultLines.begin(), defaultLines.end(),
                           [&](const auto& l) { return l.find(needle) != std::string::npos; });
    }

    bool logged(const std::string& needle)
    {
        std::lock_guard lock(linesMutex);
        for (const auto& l : lines) {
            if (l.find(needle) != std::string::npos)
                return true;
        }
        return false;
    }

    void settle()
    {
        ASSERT_TRUE(provider->waitForIdle(std::chrono::seconds(5)));
        provider->flushStore();
    }

    std::string dir, path;
    std::shared_ptr<slne::IniSharedStore> store;
    std::shared_ptr<slne::fakes::FakeResolver> resolver;
    std::shared_ptr<slne::fakes::FakeOriginalDestination> original;
    std::shared_ptr<slne::fakes::FakeSourceApps> sources;
    std::shared_ptr<slne::fakes::FakeRules> rules;
    std::shared_ptr<slne::fakes::FakeSocketOwners> owners;
    std::mutex linesMutex;
    std::vector<std::string> lines;
    std::vector<std::string> defaultLines; // the lines above the debug level
    bool useClock = false;
    bool jitterClock = false;
    std::atomic<double> clock{1765700000.0};
    std::unique_ptr<Provider> provider;
};
