#include "ClaudeCodeModel.h"

#include "Profile.h"
#include "ProfileManager.h"
#include "SharedDataStore.h"
#include "StatuslineService.h"

namespace {

constexpr std::array<StatuslineSwitch, 9> kStoredOrder{StatuslineSwitch::model,       StatuslineSwitch::directory,
                                                       StatuslineSwitch::branch,      StatuslineSwitch::context,
                                                       StatuslineSwitch::contextAsTokens, StatuslineSwitch::usage,
                                                       StatuslineSwitch::progressBar, StatuslineSwitch::resetTime,
                                                       StatuslineSwitch::profile};

bool load(const SharedDataStore& store, StatuslineSwitch s)
{
    switch (s) {
    case StatuslineSwitch::model: return store.loadStatuslineShowModel();
    case StatuslineSwitch::directory: return store.loadStatuslineShowDirectory();
    case StatuslineSwitch::branch: return store.loadStatuslineShowBranch();
    case StatuslineSwitch::context: return store.loadStatuslineShowContext();
    case StatuslineSwitch::contextAsTokens: return store.loadStatuslineContextAsTokens();
    case StatuslineSwitch::usage: return store.loadStatuslineShowUsage();
    case StatuslineSwitch::progressBar: return store.loadStatuslineShowProgressBar();
    case StatuslineSwitch::resetTime: return store.loadStatuslineShowResetTime();
    case StatuslineSwitch::profile: return store.loadStatuslineShowProfile();
    }
    return false;
}

void save(SharedDataStore& store, StatuslineSwitch s, bool v)
{
    switch (s) {
    case StatuslineSwitch::model: return store.saveStatuslineShowModel(v);
    case StatuslineSwitch::directory: return store.saveStatuslineShowDirectory(v);
    case StatuslineSwitch::branch: return store.saveStatuslineShowBranch(v);
    case StatuslineSwitch::context: return store.saveStatuslineShowContext(v);
    case StatuslineSwitch::contextAsTokens: return store.saveStatuslineContextAsTokens(v);
    case StatuslineSwitch::usage: return store.saveStatuslineShowUsage(v);
    case StatuslineSwitch::progressBar: return store.saveStatuslineShowProgressBar(v);
    case StatuslineSwitch::resetTime: return store.saveStatuslineShowResetTime(v);
    case StatuslineSwitch::profile: return store.saveStatuslineShowProfile(v);
    }
}

QString errorText(const std::exception& e)
{
    QString description = QString::fromUtf8(e.what());
    if (const auto* s = dynamic_cast<const StatuslineError*>(&e))
        description = s->errorDescription();
    //% "Error: %1"
    return qtTrId("error.generic").arg(description);
}

} // namespace

QString ClaudeCodeModel::preferenceKey(StatuslineSwitch s)
{
    switch (s) {
    case StatuslineSwitch::model: return QStringLiteral("statuslineShowModel");
    case StatuslineSwitch::directory: return QStringLiteral("statuslineShowDirectory");
    case StatuslineSwitch::branch: return QStringLiteral("statuslineShowBranch");
    case StatuslineSwitch::context: return QStringLiteral("statuslineShowContext");
    case StatuslineSwitch::contextAsTokens: return QStringLiteral("statuslineContextAsTokens");
    case StatuslineSwitch::usage: return QStringLiteral("statuslineShowUsage");
    case StatuslineSwitch::progressBar: return QStringLiteral("statuslineShowProgressBar");
    case StatuslineSwitch::resetTime: return QStringLiteral("statuslineShowResetTime");
    case StatuslineSwitch::profile: return QStringLiteral("statuslineShowProfile");
    }
    return {};
}

ClaudeCodeModel::ClaudeCodeModel(QObject* parent)
    : ClaudeCodeModel(StatuslineService::shared(), SharedDataStore::shared(), [] { return ProfileManager::shared().activeProfile(); }, parent)
{
}

ClaudeCodeModel::ClaudeCodeModel(StatuslineService& service, SharedDataStore& store,
                                 std::function<std::optional<Profile>()> activeProfile, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_store(store)
    , m_activeProfile(std::move(activeProfile))
{
    for (const StatuslineSwitch s : kStoredOrder)
        m_values[static_cast<int>(s)] = load(store, s);
}

bool ClaudeCodeModel::isLocked(StatuslineSwitch s) const { return m_store.isForced(preferenceKey(s)); }

void ClaudeCodeModel::setValue(StatuslineSwitch s, bool on)
{
    if (isLocked(s) || value(s) == on)
        return;
    m_values[static_cast<int>(s)] = on;
    Q_EMIT changed();
}

QString ClaudeCodeModel::generatePreview() const
{
    using S = StatuslineSwitch;
    QStringList pieces;
    if (value(S::directory))
        pieces << QStringLiteral("my-project");
    if (value(S::branch))
        pieces << QStringLiteral("\u2387 main");
    if (value(S::model))
        pieces << QStringLiteral("Opus");
    if (value(S::profile)) {
        const auto profile = m_activeProfile ? m_activeProfile() : std::nullopt;
        pieces << (profile ? profile->name : QStringLiteral("Profile"));
    }
    if (value(S::context))
        pieces << (value(S::contextAsTokens) ? QStringLiteral("Ctx: 96K") : QStringLiteral("Ctx: 48%"));
    if (value(S::usage)) {
        QString usage = QStringLiteral("Usage: 29%");
        if (value(S::progressBar))
            usage += QStringLiteral(" \u2593\u2593\u2593\u2591\u2591\u2591\u2591\u2591\u2591\u2591");
        if (value(S::resetTime))
            usage += QStringLiteral(" \u2192 Reset: 14:30");
        pieces << usage;
    }
    if (pieces.isEmpty())
        //% "No components selected"
        return qtTrId("claudecode.preview_no_components");
    return pieces.join(QStringLiteral(" \u2502 "));
}

void ClaudeCodeModel::applyConfiguration()
{
    using S = StatuslineSwitch;
    if (!value(S::model) && !value(S::directory) && !value(S::branch) && !value(S::context) && !value(S::usage) && !value(S::profile)) {
        //% "Select at least one component to show."
        report(qtTrId("claudecode.error_no_components"), false);
        return;
    }
    if (!m_service.hasValidSessionKey()) {
        //% "The active profile needs a valid Claude session key."
        report(qtTrId("claudecode.error_no_sessionkey"), false);
        return;
    }
    for (const S s : kStoredOrder)
        save(m_store, s, value(s));
    try {
        m_service.installScripts(false);
        const auto profile = m_activeProfile ? m_activeProfile() : std::nullopt;
        m_service.updateConfiguration(value(S::model), value(S::directory), value(S::branch), value(S::context),
                                      value(S::contextAsTokens), value(S::usage), value(S::progressBar), value(S::resetTime),
                                      value(S::profile), profile ? profile->name : QString());
        m_service.updateClaudeCodeSettings(true);
    } catch (const std::exception& e) {
        report(errorText(e), false);
        return;
    }
    //% "Status line applied. Restart Claude Code to see it."
    report(qtTrId("claudecode.success_applied"), true);
}

void ClaudeCodeModel::resetConfiguration()
{
    try {
        m_service.updateClaudeCodeSettings(false);
    } catch (const std::exception& e) {
        report(errorText(e), false);
        return;
    }
    //% "Status line turned off."
    report(qtTrId("claudecode.success_disabled"), true);
}

void ClaudeCodeModel::dismissMessage()
{
    m_message.reset();
    Q_EMIT changed();
}

void ClaudeCodeModel::report(const QString& message, bool success)
{
    m_message = message;
    m_success = success;
    Q_EMIT changed();
}

