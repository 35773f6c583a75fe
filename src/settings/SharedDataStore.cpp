#include "SharedDataStore.h"

#include "Clock.h"
#include "Constants.h"
#include "PreferenceReads.h"
#include "PreferenceStore.h"
#include "SettingsLog.h"

#include <QFileInfo>
#include <QTime>

namespace {

const QString kFirstLaunchDate = QStringLiteral("firstLaunchDate");
const QString kLastStarPrompt = QStringLiteral("lastGitHubStarPromptDate");
const QString kHasStarred = QStringLiteral("hasStarredGitHub");
const QString kNeverStarPrompt = QStringLiteral("neverShowGitHubPrompt");
const QString kLastFeedbackPrompt = QStringLiteral("lastFeedbackPromptDate");
const QString kHasSubmittedFeedback = QStringLiteral("hasSubmittedFeedback");
const QString kNeverFeedbackPrompt = QStringLiteral("neverShowFeedbackPrompt");
const QString kPopoverTimeDisplay = QStringLiteral("popoverTimeDisplay");
const QString kPopoverShowRemaining = QStringLiteral("popoverShowRemainingTime");
const QString kContextEnhancement = QStringLiteral("app.contextEnhancement.enabled");

constexpr qint64 kOneDay = 86'400;

// Whole elapsed seconds; negative when the clock went back.
double secondsBetween(const QDateTime& from, const QDateTime& to) { return double(from.msecsTo(to)) / 1000.0; }

} // namespace

SharedDataStore& SharedDataStore::shared()
{
    static SharedDataStore store(PreferenceStore::shared(), Clock::system());
    return store;
}

SharedDataStore::SharedDataStore(PreferenceStore& defaults, const Clock& clock)
    : m_defaults(defaults)
    , m_clock(clock)
{
    SettingsLog::log(QStringLiteral("SharedDataStore: Using standard app container storage"));
}

void SharedDataStore::setFlag(const char* key, bool v) { m_defaults.set(QString::fromLatin1(key), v); }
bool SharedDataStore::flag(const char* key, bool whenAbsent) const { return PreferenceReads::flag(m_defaults, QString::fromLatin1(key), whenAbsent); }

void SharedDataStore::saveStatuslineShowModel(bool v) { setFlag("statuslineShowModel", v); }
bool SharedDataStore::loadStatuslineShowModel() const { return flag("statuslineShowModel", true); }
void SharedDataStore::saveStatuslineShowDirectory(bool v) { setFlag("statuslineShowDirectory", v); }
bool SharedDataStore::loadStatuslineShowDirectory() const { return flag("statuslineShowDirectory", true); }
void SharedDataStore::saveStatuslineShowBranch(bool v) { setFlag("statuslineShowBranch", v); }
bool SharedDataStore::loadStatuslineShowBranch() const { return flag("statuslineShowBranch", true); }
void SharedDataStore::saveStatuslineShowUsage(bool v) { setFlag("statuslineShowUsage", v); }
bool SharedDataStore::loadStatuslineShowUsage() const { return flag("statuslineShowUsage", true); }
void SharedDataStore::saveStatuslineShowProgressBar(bool v) { setFlag("statuslineShowProgressBar", v); }
bool SharedDataStore::loadStatuslineShowProgressBar() const { return flag("statuslineShowProgressBar", true); }
void SharedDataStore::saveStatuslineShowResetTime(bool v) { setFlag("statuslineShowResetTime", v); }
bool SharedDataStore::loadStatuslineShowResetTime() const { return flag("statuslineShowResetTime", true); }
void SharedDataStore::saveStatuslineShowContext(bool v) { setFlag("statuslineShowContext", v); }
bool SharedDataStore::loadStatuslineShowContext() const { return flag("statuslineShowContext", true); }
void SharedDataStore::saveStatuslineContextAsTokens(bool v) { setFlag("statuslineContextAsTokens", v); }
bool SharedDataStore::loadStatuslineContextAsTokens() const { return flag("statuslineContextAsTokens", false); }
void SharedDataStore::saveStatuslineShowProfile(bool v) { setFlag("statuslineShowProfile", v); }
bool SharedDataStore::loadStatuslineShowProfile() const { return flag("statuslineShowProfile", false); }

void SharedDataStore::saveHasCompletedSetup(bool v) { setFlag("hasCompletedSetup", v); }

bool SharedDataStore::hasCompletedSetup()
{
    if (flag("hasCompletedSetup", false))
        return true;
    if (QFileInfo::exists(Constants::ClaudePaths::homeDirectory() + QStringLiteral("/.claude-session-key"))) {
        saveHasCompletedSetup(true);
        return true;
    }
    return false;
}

bool SharedDataStore::hasShownWizardOnce() const { return flag("hasShownWizardOnce", false); }
void SharedDataStore::markWizardShown() { setFlag("hasShownWizardOnce", true); }

void SharedDataStore::saveFirstLaunchDate(const QDateTime& date) { m_defaults.set(kFirstLaunchDate, date); }
std::optional<QDateTime> SharedDataStore::loadFirstLaunchDate() const { return m_defaults.date(kFirstLaunchDate); }
void SharedDataStore::saveLastGitHubStarPromptDate(const QDateTime& date) { m_defaults.set(kLastStarPrompt, date); }
std::optional<QDateTime> SharedDataStore::loadLastGitHubStarPromptDate() const { return m_defaults.date(kLastStarPrompt); }
void SharedDataStore::saveHasStarredGitHub(bool v) { m_defaults.set(kHasStarred, v); }
bool SharedDataStore::loadHasStarredGitHub() const { return PreferenceReads::flag(m_defaults, kHasStarred, false); }
void SharedDataStore::saveNeverShowGitHubPrompt(bool v) { m_defaults.set(kNeverStarPrompt, v); }
bool SharedDataStore::loadNeverShowGitHubPrompt() const { return PreferenceReads::flag(m_defaults, kNeverStarPrompt, false); }

bool SharedDataStore::shouldShowGitHubStarPrompt()
{
    const QDateTime now = m_clock.now();
    if (loadNeverShowGitHubPrompt() || loadHasStarredGitHub())
        return false;
    const auto firstLaunch = loadFirstLaunchDate();
    if (!firstLaunch) {
        saveFirstLaunchDate(now);
        return false;
    }
    if (secondsBetween(*firstLaunch, now) < kOneDay)
        return false;
    const auto lastPrompt = loadLastGitHubStarPromptDate();
    if (!lastPrompt)
        return true;
    return secondsBetween(*lastPrompt, now) >= 10 * kOneDay;
}

void SharedDataStore::resetGitHubStarPromptForTesting()
{
    for (const auto& key : {kFirstLaunchDate, kLastStarPrompt, kHasStarred, kNeverStarPrompt})
        m_defaults.remove(key);
}

void SharedDataStore::saveLastFeedbackPromptDate(const QDateTime& date) { m_defaults.set(kLastFeedbackPrompt, date); }
std::optional<QDateTime> SharedDataStore::loadLastFeedbackPromptDate() const { return m_defaults.date(kLastFeedbackPrompt); }
void SharedDataStore::saveHasSubmittedFeedback(bool v) { m_defaults.set(kHasSubmittedFeedback, v); }
bool SharedDataStore::loadHasSubmittedFeedback() const { return PreferenceReads::flag(m_defaults, kHasSubmittedFeedback, false); }
void SharedDataStore::saveNeverShowFeedbackPrompt(bool v) { m_defaults.set(kNeverFeedbackPrompt, v); }
bool SharedDataStore::loadNeverShowFeedbackPrompt() const { return PreferenceReads::flag(m_defaults, kNeverFeedbackPrompt, false); }

bool SharedDataStore::shouldShowFeedbackPrompt() const
{
    const QDateTime now = m_clock.now();
    if (loadNeverShowFeedbackPrompt() || loadHasSubmittedFeedback())
        return false;
    const auto firstLaunch = loadFirstLaunchDate();
    if (!firstLaunch)
        return false;
    if (secondsBetween(*firstLaunch, now) < 7 * kOneDay)
        return false;
    const auto lastPrompt = loadLastFeedbackPromptDate();
    if (!lastPrompt)
        return true;
    return secondsBetween(*lastPrompt, now) >= 7 * kOneDay;
}

void SharedDataStore::resetFeedbackPromptForTesting()
{
    for (const auto& key : {kLastFeedbackPrompt, kHasSubmittedFeedback, kNeverFeedbackPrompt})
        m_defaults.remove(key);
}

QString SharedDataStore::shortcutKey(ShortcutAction action)
{
    switch (action) {
    case ShortcutAction::togglePopover:
        return QStringLiteral("shortcutTogglePopover");
    case ShortcutAction::refresh:
        return QStringLiteral("shortcutRefresh");
    case ShortcutAction::openSettings:
        return QStringLiteral("shortcutOpenSettings");
    case ShortcutAction::nextProfile:
        return QStringLiteral("shortcutNextProfile");
    }
    return {};
}

void SharedDataStore::saveShortcut(const std::optional<KeyCombo>& combo, ShortcutAction action)
{
    if (!combo) {
        m_defaults.remove(shortcutKey(action));
        return;
    }
    try {
        const nlohmann::json j = *combo;
        m_defaults.set(shortcutKey(action), QByteArray::fromStdString(j.dump()));
    } catch (const std::exception&) {
        // not stored, not reported
    }
}

std::optional<KeyCombo> SharedDataStore::loadShortcut(ShortcutAction action) const
{
    const auto bytes = m_defaults.data(shortcutKey(action));
    if (!bytes)
        return std::nullopt;
    try {
        return nlohmann::json::parse(bytes->toStdString()).get<KeyCombo>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool SharedDataStore::hasSeededShortcutDefaults() const { return flag("hasSeededShortcutDefaults", false); }
void SharedDataStore::markShortcutDefaultsSeeded() { setFlag("hasSeededShortcutDefaults", true); }

void SharedDataStore::saveAutoSwitchProfileEnabled(bool v) { setFlag("autoSwitchProfileEnabled", v); }
bool SharedDataStore::loadAutoSwitchProfileEnabled() const { return flag("autoSwitchProfileEnabled", false); }

void SharedDataStore::savePopoverTimeDisplay(PopoverTimeDisplay display) { m_defaults.set(kPopoverTimeDisplay, rawValue(display)); }

PopoverTimeDisplay SharedDataStore::loadPopoverTimeDisplay()
{
    if (const auto text = PreferenceReads::text(m_defaults, kPopoverTimeDisplay))
        if (const auto display = fromRawValue<PopoverTimeDisplay>(*text))
            return *display;
    if (m_defaults.contains(kPopoverShowRemaining)) {
        const PopoverTimeDisplay converted = PreferenceReads::flag(m_defaults, kPopoverShowRemaining, false)
            ? PopoverTimeDisplay::remainingTime
            : PopoverTimeDisplay::resetTime;
        savePopoverTimeDisplay(converted);
        m_defaults.remove(kPopoverShowRemaining);
        return converted;
    }
    return PopoverTimeDisplay::resetTime;
}

void SharedDataStore::saveTimeFormatPreference(TimeFormatPreference preference)
{
    m_defaults.set(QStringLiteral("timeFormatPreference"), rawValue(preference));
}

TimeFormatPreference SharedDataStore::loadTimeFormatPreference() const
{
    return fromStoredValue<TimeFormatPreference>(PreferenceReads::text(m_defaults, QStringLiteral("timeFormatPreference")));
}

bool SharedDataStore::uses24HourTime(const QLocale& locale) const
{
    switch (loadTimeFormatPreference()) {
    case TimeFormatPreference::twelveHour:
        return false;
    case TimeFormatPreference::twentyFourHour:
        return true;
    case TimeFormatPreference::system:
        break;
    }
    const QString text = locale.toString(m_clock.now().toLocalTime().time(), QLocale::ShortFormat);
    const QString am = locale.amText();
    const QString pm = locale.pmText();
    if (!am.isEmpty() && text.contains(am))
        return false;
    if (!pm.isEmpty() && text.contains(pm))
        return false;
    return true;
}

ContextEnhancementManager& ContextEnhancementManager::shared()
{
    static ContextEnhancementManager manager(PreferenceStore::shared());
    return manager;
}

ContextEnhancementManager::ContextEnhancementManager(PreferenceStore& defaults)
    : m_defaults(defaults)
{
}

bool ContextEnhancementManager::isEnabled() const { return PreferenceReads::flag(m_defaults, kContextEnhancement, true); }
void ContextEnhancementManager::setEnabled(bool enabled) { m_defaults.set(kContextEnhancement, enabled); }
bool ContextEnhancementManager::isManaged() const { return m_defaults.isForced(kContextEnhancement); }

bool SharedDataStore::isForced(const QString& key) const { return m_defaults.isForced(key); }

void SharedDataStore::saveMobileAppNotifyMe(bool v) { setFlag("mobileApp.notifyMe", v); }
bool SharedDataStore::loadMobileAppNotifyMe() const { return flag("mobileApp.notifyMe", false); }
