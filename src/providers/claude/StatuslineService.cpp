#include "StatuslineService.h"

#include "AtomicFile.h"
#include "ClaudeAPIService.h"
#include "ClaudeLog.h"
#include "Clock.h"
#include "Constants.h"
#include "JsonNumbers.h"
#include "JsonSupport.h"
#include "ProfileManager.h"
#include "SecretService.h"
#include "SecretStore.h"
#include "SessionKeyValidator.h"
#include "StatuslineScripts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// A value for a single-quoted shell word: every quote closed, escaped and reopened.
QString singleQuoted(const QString& value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// Control characters (line breaks included) become blanks, so a name stays on its line and
// sends nothing to the terminal: C0, DEL and C1 (U+0080-U+009F, where U+009B is an 8-bit CSI).
QString blanked(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            c = QLatin1Char(' ');
    return out;
}

// Inside double quotes a sourcing shell still expands $, ` and \ and ends at ": each gets a
// backslash, so the file assigns exactly the name and runs nothing.
QString profileNameLine(const QString& name)
{
    QString escaped;
    for (const QChar c : blanked(name)) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$') || c == QLatin1Char('`'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QStringLiteral("PROFILE_NAME=\"") + escaped + QLatin1Char('"');
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Could not read " + path.toStdString() + ": " + file.errorString().toStdString());
    return file.readAll();
}

qint64 wholePercent(double value)
{
    if (!std::isfinite(value))
        return 0;
    if (value >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (value <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

} // namespace

StatuslineError::StatuslineError(Kind kind)
    : m_kind(kind)
    , m_what(errorDescription().toStdString())
{
}

QString StatuslineError::errorDescription() const
{
    switch (m_kind) {
    case Kind::noActiveProfile:
        //% "No active profile found. Please create or select a profile first."
        return qtTrId("claudecode.error.no_profile");
    case Kind::sessionKeyNotFound:
        //% "Session key not found in active profile. Please configure your session key first."
        return qtTrId("claudecode.error.no_session_key");
    case Kind::organizationNotConfigured:
        //% "Organization not configured in active profile. Please select an organization in the app settings."
        return qtTrId("claudecode.error.no_organization");
    }
    return {};
}

StatuslineService& StatuslineService::shared()
{
    static StatuslineService* service = new StatuslineService();
    return *service;
}

StatuslineService::StatuslineService() : StatuslineService(Collaborators{}) {}

StatuslineService::StatuslineService(Collaborators collaborators)
    : placeholderFetcherScript(StatuslineScripts::placeholderFetcher())
    , bashScript(StatuslineScripts::statuslineCommand())
    , m_c(std::move(collaborators))
{
    if (m_c.webBaseURL.isEmpty())
        m_c.webBaseURL = ClaudeEndpoints{}.baseURL;
}

std::optional<Profile> StatuslineService::activeProfile() const
{
    return m_c.activeProfile ? m_c.activeProfile() : ProfileManager::shared().activeProfile();
}

QString StatuslineService::claudeDirectory() const
{
    return m_c.claudeDirectory ? m_c.claudeDirectory() : Constants::ClaudePaths::claudeDirectory();
}

QString StatuslineService::filePath(const char* name) const { return claudeDirectory() + QLatin1Char('/') + QLatin1String(name); }

QString StatuslineService::statusLineCommand() const
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+@%:,=~-]+$"));
    const QString path = filePath(statuslineScriptName);
    return QStringLiteral("bash ") + (plain.match(path).hasMatch() ? path : singleQuoted(path));
}

QString StatuslineService::generatedFetcher(const QUuid& profileId, const QString& organizationId) const
{
    // The script names the keyring item of the profile's key, never the key itself.
    QString text = StatuslineScripts::fetcherTemplate();
    text.replace(QStringLiteral("@KEY_SERVICE@"), singleQuoted(QString::fromLatin1(SecretService::storeServiceName)));
    text.replace(QStringLiteral("@KEY_ACCOUNT@"), singleQuoted(SecretIdentifier::claudeSessionKey(profileId)));
    text.replace(QStringLiteral("@ORGANIZATION_ID@"), singleQuoted(organizationId));
    text.replace(QStringLiteral("@BASE_URL@"), singleQuoted(m_c.webBaseURL));
    return text;
}

void StatuslineService::installScripts(bool injectSessionKey)
{
    const QString folder = claudeDirectory();
    if (!QDir().mkpath(folder))
        throw std::runtime_error("Could not create the folder " + folder.toStdString());

    QString fetcher;
    if (injectSessionKey) {
        const auto profile = activeProfile();
        if (!profile)
            throw StatuslineError(StatuslineError::Kind::noActiveProfile);
        if (!profile->claudeSessionKey)
            throw StatuslineError(StatuslineError::Kind::sessionKeyNotFound);
        if (!profile->organizationId)
            throw StatuslineError(StatuslineError::Kind::organizationNotConfigured);
        fetcher = generatedFetcher(profile->id, *profile->organizationId);
        ClaudeLog::log(QStringLiteral("Injected session key and org ID from profile '") + profile->name + QStringLiteral("' into statusline"));
    } else {
        fetcher = placeholderFetcherScript;
        ClaudeLog::log(QStringLiteral("Installed placeholder statusline fetcher script"));
    }
    // Owner-only from its first byte on: it may hold the session key.
    AtomicFile::write(filePath(fetcherScriptName), fetcher.toUtf8(), 0700);
    AtomicFile::write(filePath(statuslineScriptName), bashScript.toUtf8(), 0755);
}

void StatuslineService::removeSessionKeyFromScript()
{
    AtomicFile::write(filePath(fetcherScriptName), placeholderFetcherScript.toUtf8(), 0700);
    ClaudeLog::log(QStringLiteral("Removed session key from statusline fetcher script"));
}

void StatuslineService::updateConfiguration(bool showModel, bool showDirectory, bool showBranch, bool showContext,
                                            bool contextAsTokens, bool showUsage, bool showProgressBar, bool showResetTime,
                                            bool showProfile, const QString& profileName)
{
    auto flag = [](const char* key, bool on) { return QLatin1String(key) + QLatin1Char('=') + QLatin1Char(on ? '1' : '0'); };
    const QStringList lines = {
        flag("SHOW_MODEL", showModel),
        flag("SHOW_DIRECTORY", showDirectory),
        flag("SHOW_BRANCH", showBranch),
        flag("SHOW_CONTEXT", showContext),
        flag("CONTEXT_AS_TOKENS", contextAsTokens),
        flag("SHOW_USAGE", showUsage),
        flag("SHOW_PROGRESS_BAR", showProgressBar),
        flag("SHOW_RESET_TIME", showResetTime),
        flag("SHOW_PROFILE", showProfile),
        profileNameLine(profileName),
    };
    AtomicFile::write(filePath(configFileName), lines.join(QLatin1Char('\n')).toUtf8());
}

void StatuslineService::updateProfileNameInConfig(const QString& name)
{
    const QString path = filePath(configFileName);
    if (!QFileInfo::exists(path))
        return;
    QString text = QString::fromUtf8(readFile(path));
    // The whole line is replaced, so a name holding quotes can never leave a fragment behind.
    static const QRegularExpression line(QStringLiteral("^PROFILE_NAME=[^\\n]*"), QRegularExpression::MultilineOption);
    const auto match = line.match(text);
    if (match.hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(), profileNameLine(name));
    else
        text += QLatin1Char('\n') + profileNameLine(name) + QLatin1Char('\n');
    AtomicFile::write(path, text.toUtf8());
}

void StatuslineService::updateClaudeCodeSettings(bool enabled)
{
    const QString path = filePath(settingsFileName);
    if (enabled)
        installScripts(true);
    else
        removeSessionKeyFromScript();

    // The tool's other settings keep their numbers exactly as written.
    Json::VerbatimNumbers numbers;
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    if (QFileInfo::exists(path)) {
        const QByteArray text = readFile(path);
        const auto parsed = numbers.parse<nlohmann::ordered_json>(text);
        const nlohmann::ordered_json found = parsed ? *parsed : nlohmann::ordered_json::parse(text.toStdString());
        if (found.is_object())
            settings = found;
        else if (!enabled)
            return;
    } else if (!enabled) {
        return;
    }
    if (enabled)
        settings["statusLine"] = nlohmann::ordered_json{{"type", "command"}, {"command", statusLineCommand().toStdString()}};
    else
        settings.erase("statusLine");
    AtomicFile::write(path, QByteArray::fromStdString(numbers.dump(settings, 2)));
}

bool StatuslineService::isInstalled() const
{
    return QFileInfo::exists(filePath(fetcherScriptName)) && QFileInfo::exists(filePath(statuslineScriptName));
}

void StatuslineService::writeUsageCache(const ClaudeUsage& usage, const std::optional<QString>& profileName)
{
    const QDateTime now = (m_c.clock ? *m_c.clock : Clock::system()).now();
    QStringList lines = {
        QStringLiteral("UTILIZATION=") + QString::number(wholePercent(usage.effectiveSessionPercentage(now))),
        QStringLiteral("RESETS_AT=") + Json::formatIso8601(usage.sessionResetTime),
        QStringLiteral("TIMESTAMP=") + QString::number(now.toSecsSinceEpoch()),
    };
    if (profileName)
        lines << QStringLiteral("PROFILE_NAME=") + blanked(*profileName);
    try {
        AtomicFile::write(filePath(usageCacheFileName), lines.join(QLatin1Char('\n')).toUtf8());
    } catch (const AtomicFileError&) {
    }
}

void StatuslineService::updateScriptsIfInstalled()
{
    // The fetcher follows the active profile: it names that profile's key, or is the
    // placeholder when the profile cannot have one, so it never goes on reading another
    // profile's key. At start this also replaces a fetcher of an earlier version, which may
    // hold the key in its text.
    if (!isInstalled())
        return;
    try {
        installScripts(true);
    } catch (const StatuslineError&) {
        removeSessionKeyFromScript();
    }
}

void StatuslineService::discardUsageCache()
{
    QFile::remove(filePath(usageCacheFileName));
}

bool StatuslineService::hasValidSessionKey() const
{
    const auto profile = activeProfile();
    if (!profile || !profile->claudeSessionKey)
        return false;
    try {
        SessionKeyValidator().validate(*profile->claudeSessionKey);
        return true;
    } catch (const SessionKeyValidationError&) {
        return false;
    }
}
