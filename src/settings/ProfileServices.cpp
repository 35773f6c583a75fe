#include "ProfileServices.h"

#include "IdentityTaxonomy.h"
#include "InstalledService.h"
#include "JsonSupport.h"
#include "Profile.h"

#include <mutex>

namespace {

// What shared() hands out while nothing is installed: it forwards each call to what is
// installed at the time of the call, so a holder taken early still reaches the real one later.
// Until then it does nothing: no login to copy, no status line, no history.
class InstalledClaudeCode final : public ClaudeCodeCredentialSync
{
public:
    std::optional<QString> readSystemCredentials() override
    {
        auto* p = installedService<ClaudeCodeCredentialSync>().load();
        return p ? p->readSystemCredentials() : std::nullopt;
    }
    bool isTokenExpired(const QString& json) override
    {
        auto* p = installedService<ClaudeCodeCredentialSync>().load();
        return p ? p->isTokenExpired(json) : ClaudeCodeCredentialSync::isTokenExpired(json);
    }
    std::optional<QString> extractAccessToken(const QString& json) override
    {
        auto* p = installedService<ClaudeCodeCredentialSync>().load();
        return p ? p->extractAccessToken(json) : ClaudeCodeCredentialSync::extractAccessToken(json);
    }
    void syncToProfile(const QUuid& id) override
    {
        if (auto* p = installedService<ClaudeCodeCredentialSync>().load())
            p->syncToProfile(id);
    }
    void resyncBeforeSwitching(const QUuid& id) override
    {
        if (auto* p = installedService<ClaudeCodeCredentialSync>().load())
            p->resyncBeforeSwitching(id);
    }
    void applyProfileCredentials(const QUuid& id) override
    {
        if (auto* p = installedService<ClaudeCodeCredentialSync>().load())
            p->applyProfileCredentials(id);
    }
};

class InstalledStatusline final : public StatuslineControl
{
public:
    void updateScriptsIfInstalled() override
    {
        if (auto* p = installedService<StatuslineControl>().load())
            p->updateScriptsIfInstalled();
    }
    void updateProfileNameInConfig(const QString& name) override
    {
        if (auto* p = installedService<StatuslineControl>().load())
            p->updateProfileNameInConfig(name);
    }
    void discardUsageCache() override
    {
        if (auto* p = installedService<StatuslineControl>().load())
            p->discardUsageCache();
    }
};

class InstalledHistory final : public UsageHistoryEraser
{
public:
    void deleteHistory(const QUuid& id) override
    {
        if (auto* p = installedService<UsageHistoryEraser>().load())
            p->deleteHistory(id);
    }
};

} // namespace

bool ClaudeCodeCredentialSync::isTokenExpired(const QString& credentialsJSON) { return isCliTokenExpired(credentialsJSON); }

std::optional<QString> ClaudeCodeCredentialSync::extractAccessToken(const QString& credentialsJSON)
{
    const auto oauth = cliOAuthObject(credentialsJSON);
    if (!oauth)
        return std::nullopt;
    auto token = oauth->find("accessToken");
    if (token == oauth->end() || !token->is_string())
        return std::nullopt;
    return QString::fromStdString(token->get<std::string>());
}

ClaudeCodeCredentialSync& ClaudeCodeCredentialSync::shared() { return installedServiceOr<ClaudeCodeCredentialSync, InstalledClaudeCode>(); }
void ClaudeCodeCredentialSync::install(ClaudeCodeCredentialSync* sync) { installedService<ClaudeCodeCredentialSync>().store(sync); }

StatuslineControl& StatuslineControl::shared() { return installedServiceOr<StatuslineControl, InstalledStatusline>(); }
void StatuslineControl::install(StatuslineControl* control) { installedService<StatuslineControl>().store(control); }

UsageHistoryEraser& UsageHistoryEraser::shared() { return installedServiceOr<UsageHistoryEraser, InstalledHistory>(); }
void UsageHistoryEraser::install(UsageHistoryEraser* eraser) { installedService<UsageHistoryEraser>().store(eraser); }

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
