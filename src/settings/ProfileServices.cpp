#include "ProfileServices.h"

#include "IdentityTaxonomy.h"
#include "JsonSupport.h"
#include "Profile.h"

#include <atomic>
#include <mutex>

namespace {

template <typename T>
struct Slot {
    std::atomic<T*> installed{nullptr};
    T& get(T& standIn) const
    {
        T* p = installed.load();
        return p ? *p : standIn;
    }
};

class NoClaudeCode final : public ClaudeCodeCredentialSync
{
public:
    std::optional<QString> readSystemCredentials() override { return std::nullopt; }
    void syncToProfile(const QUuid&) override {}
    void resyncBeforeSwitching(const QUuid&) override {}
    void applyProfileCredentials(const QUuid&) override {}
};

class NoStatusline final : public StatuslineControl
{
public:
    void updateScriptsIfInstalled() override {}
    void updateProfileNameInConfig(const QString&) override {}
};

class NoUsageHistory final : public UsageHistoryEraser
{
public:
    void deleteHistory(const QUuid&) override {}
};

Slot<ClaudeCodeCredentialSync>& cliSlot()
{
    static Slot<ClaudeCodeCredentialSync> s;
    return s;
}
Slot<StatuslineControl>& statuslineSlot()
{
    static Slot<StatuslineControl> s;
    return s;
}
Slot<UsageHistoryEraser>& historySlot()
{
    static Slot<UsageHistoryEraser> s;
    return s;
}

} // namespace

bool ClaudeCodeCredentialSync::isTokenExpired(const QString& credentialsJSON) { return isCliTokenExpired(credentialsJSON); }

std::optional<QString> ClaudeCodeCredentialSync::extractAccessToken(const QString& credentialsJSON)
{
    const auto doc = Json::parse(credentialsJSON.toUtf8());
    if (!doc || !doc->is_object())
        return std::nullopt;
    auto oauth = doc->find("claudeAiOauth");
    if (oauth == doc->end() || !oauth->is_object())
        return std::nullopt;
    auto token = oauth->find("accessToken");
    if (token == oauth->end() || !token->is_string())
        return std::nullopt;
    return QString::fromStdString(token->get<std::string>());
}

ClaudeCodeCredentialSync& ClaudeCodeCredentialSync::shared()
{
    static NoClaudeCode standIn;
    return cliSlot().get(standIn);
}
void ClaudeCodeCredentialSync::install(ClaudeCodeCredentialSync* sync) { cliSlot().installed = sync; }

StatuslineControl& StatuslineControl::shared()
{
    static NoStatusline standIn;
    return statuslineSlot().get(standIn);
}
void StatuslineControl::install(StatuslineControl* control) { statuslineSlot().installed = control; }

UsageHistoryEraser& UsageHistoryEraser::shared()
{
    static NoUsageHistory standIn;
    return historySlot().get(standIn);
}
void UsageHistoryEraser::install(UsageHistoryEraser* eraser) { historySlot().installed = eraser; }

namespace IdentityDatabase {
namespace {
std::mutex& factoryMutex()
{
    static std::mutex m;
    return m;
}
WriterFactory& factorySlot()
{
    static WriterFactory f;
    return f;
}
} // namespace

void installActiveIdentityWriterFactory(WriterFactory factory)
{
    std::lock_guard lock(factoryMutex());
    factorySlot() = std::move(factory);
}

std::unique_ptr<ActiveIdentityWriter> makeActiveIdentityWriter()
{
    WriterFactory factory;
    {
        std::lock_guard lock(factoryMutex());
        factory = factorySlot();
    }
    return factory ? factory() : nullptr;
}
} // namespace IdentityDatabase
