#include "MenuBarController.h"

#include "ActivationPolicy.h"
#include "Clock.h"
#include "HubLog.h"
#include "HubState.h"
#include "MainThread.h"
#include "ProfileManager.h"
#include "Scheduler.h"
#include "SharedDataStore.h"

#include <QTimeZone>

using namespace std::chrono;

namespace {

constexpr auto kDebounce = milliseconds(150);
constexpr auto kSettingsDelay = milliseconds(150);
constexpr auto kFeedbackCloseDelay = milliseconds(1500);
// A popup closes itself on the press that lands on its own status item; the click that follows
// is the same gesture and must not open it again.
constexpr auto kSameClickWindow = milliseconds(400);

} // namespace

MenuBarController::MenuBarController(Services services, HubState& state, QObject* parent)
    : QObject(parent), m(std::move(services)), m_state(state)
{
}

MenuBarController::~MenuBarController() { m_windows.reset(); }

QDateTime MenuBarController::now() const { return m.clock->now(); }

void MenuBarController::schedule(milliseconds delay, QObject* context, std::function<void()> work)
{
    m.scheduler->schedule(delay, context, std::move(work));
}

std::optional<QUuid> MenuBarController::activeProfileId() const
{
    const auto& active = m.profileManager->activeProfile();
    return active ? std::optional<QUuid>(active->id) : std::nullopt;
}

bool MenuBarController::activeHasUsageCredentials() const
{
    const auto& active = m.profileManager->activeProfile();
    return active && active->hasUsageCredentials(now());
}

StatusBarUI::Action MenuBarController::toggleAction()
{
    QPointer<MenuBarController> self(this);
    return [self](StatusButton* sender) {
        if (self)
            self->togglePopover(sender);
    };
}

MenuBarIconConfiguration MenuBarController::credentialLessForm(const MenuBarIconConfiguration& config)
{
    MenuBarIconConfiguration form = config;
    form.showRemainingPercentage = false;
    form.showTimeMarker = true;
    form.usePaceColoring = true;
    for (auto& metric : form.metrics)
        metric.isEnabled = false;
    return form;
}

// MARK: - Status items

void MenuBarController::createStatusItems()
{
    if (m_statusBar)
        m_statusBar->cleanup();
    m_statusBar = m.makeStatusBarUI();
    QPointer<MenuBarController> self(this);
    m_statusBar->appearanceDidChange = [self] {
        if (self)
            self->statusBarAppearanceDidChange();
    };
    CertHealthSource* health = m.certHealth;
    m_statusBar->badgeProvider = [health] { return health->badgeState(); };
}

void MenuBarController::removeStatusItems()
{
    m_dismissalMonitors = false;
    if (m_windows && m_windows->hasDetachedWindow())
        m_windows->closeDetachedWindow();
    if (m_statusBar) {
        m_statusBar->cleanup();
        m_statusBar.reset();
    }
}

bool MenuBarController::hasValidStatusBar() const { return m_statusBar && m_statusBar->hasValidStatusBar(); }

void MenuBarController::setupSingleProfileItems(const MenuBarIconConfiguration& config)
{
    if (m_statusBar)
        m_statusBar->setup(toggleAction(), config);
}

void MenuBarController::setupMultiProfileItems()
{
    const MultiProfileDisplayConfig config = m.profileManager->multiProfileConfig();
    if (m_statusBar)
        m_statusBar->setupMultiProfile(m.profileManager->profiles(), toggleAction());
    QPointer<MenuBarController> self(this);
    MainThread::post(this, [self, config] {
        if (self && self->m_statusBar)
            self->m_statusBar->updateMultiProfileButtons(self->m.profileManager->profiles(), config);
    });
}

void MenuBarController::setupSingleProfileMode()
{
    const auto& active = m.profileManager->activeProfile();
    if (!active)
        return;
    setupSingleProfileItems(active->hasUsageCredentials(now()) ? active->iconConfig : credentialLessForm(active->iconConfig));
    QPointer<MenuBarController> self(this);
    MainThread::post(this, [self] {
        if (self)
            self->updateAllStatusBarIcons();
    });
    HubLog::log(QStringLiteral("MenuBarManager: Single profile mode enabled"));
}

void MenuBarController::updateMenuBarDisplay(const MenuBarIconConfiguration& config)
{
    if (m.profileManager->displayMode() == ProfileDisplayMode::multi) {
        HubLog::log(QStringLiteral("MenuBarManager: Skipping updateMenuBarDisplay (in multi-profile mode)"));
        return;
    }
    if (m_statusBar)
        m_statusBar->updateConfiguration(toggleAction(), activeHasUsageCredentials() ? config : credentialLessForm(config));
    QPointer<MenuBarController> self(this);
    MainThread::post(this, [self] {
        if (self)
            self->updateAllStatusBarIcons();
    });
}

void MenuBarController::updateAllStatusBarIcons()
{
    if (!m_statusBar)
        return;
    if (m.profileManager->displayMode() == ProfileDisplayMode::multi)
        m_statusBar->updateMultiProfileButtons(m.profileManager->profiles(), m.profileManager->multiProfileConfig());
    else
        m_statusBar->updateAllButtons(m_state.usage(), m_state.apiUsage(), m_state.localSpend(), m_state.apiKeyMonthlySpend());
}

void MenuBarController::redrawProfileItems()
{
    if (m_statusBar)
        m_statusBar->updateMultiProfileButtons(m.profileManager->profiles(), m.profileManager->multiProfileConfig());
}

void MenuBarController::statusBarAppearanceDidChange()
{
    delete m_updateDebounceTimer;
    m_updateDebounceTimer = new QObject(this);
    QPointer<MenuBarController> self(this);
    schedule(kDebounce, m_updateDebounceTimer, [self] {
        if (self)
            self->updateAllStatusBarIcons();
    });
}

// MARK: - Popover

void MenuBarController::setupPopover()
{
    if (!m_windows)
        m_windows = m.makeWindows();
    m_windows->setupPopover();
}

void MenuBarController::recreatePopover()
{
    if (!m_windows)
        return;
    if (m_windows->hasPopover() && m_windows->isPopoverShown())
        closePopover();
    m_windows->setupPopover();
    HubLog::log(QStringLiteral("MenuBarManager: Popover recreated for profile switch"));
}

void MenuBarController::togglePopover(StatusButton* sender)
{
    StatusButton* anchor = sender;
    if (!anchor) {
        if (!m_statusBar)
            return;
        if (m_statusBar->isInMultiProfileMode()) {
            if (const auto active = activeProfileId())
                anchor = m_statusBar->button(*active);
        }
        if (!anchor)
            anchor = m_statusBar->primaryButton();
        if (!anchor)
            return;
    }

    m.certHealth->refresh();

    std::optional<Profile> clicked;
    if (m_statusBar && m_statusBar->isInMultiProfileMode()) {
        if (const auto id = m_statusBar->profileId(anchor)) {
            for (const Profile& p : m.profileManager->profiles())
                if (p.id == *id) {
                    clicked = p;
                    break;
                }
        }
    }
    if (clicked) {
        m_state.setClickedProfileId(std::optional<QUuid>(clicked->id));
        m_state.setClickedProfileUsage(
            std::optional<ClaudeUsage>(clicked->claudeUsage.value_or(ClaudeUsage::empty(now(), QTimeZone::systemTimeZone()))));
        m_state.setClickedProfileAPIUsage(clicked->apiUsage);
        HubLog::log(QStringLiteral("Multi-profile popover: showing data for '") + clicked->name + QStringLiteral("'"));
    } else {
        m_state.setClickedProfileId(activeProfileId());
        m_state.setClickedProfileUsage(std::optional<ClaudeUsage>());
        m_state.setClickedProfileAPIUsage(std::optional<APIUsage>());
    }

    if (m_windows && m_windows->hasDetachedWindow()) {
        m_windows->closeDetachedWindow();
        m_currentPopoverButton = nullptr;
        return;
    }
    if (!m_windows || !m_windows->hasPopover())
        return;
    if (!m_windows->isPopoverShown()) {
        // The press that closed the popup was this item's own click.
        const bool sameGesture = m_lastDismissedAnchor == anchor && m.clock->steadyNow() - m_lastDismissedAt < kSameClickWindow;
        m_lastDismissedAnchor = nullptr;
        if (sameGesture)
            return;
        showPopoverUnder(anchor);
        return;
    }
    if (m_currentPopoverButton == anchor) {
        closePopover();
        return;
    }
    m_windows->performClosePopover();
    showPopoverUnder(anchor);
}

void MenuBarController::showPopoverUnder(StatusButton* button)
{
    stopMonitoringForPopoverDismissal();
    m_windows->showPopover(button);
    m_currentPopoverButton = button;
    startMonitoringForPopoverDismissal();
}

void MenuBarController::closePopover()
{
    if (m_windows && m_windows->hasPopover())
        m_windows->performClosePopover();
    stopMonitoringForPopoverDismissal();
    m_currentPopoverButton = nullptr;
}

void MenuBarController::openPopoverFromNotification()
{
    if (!m_windows || !m_windows->hasPopover() || m_windows->isPopoverShown())
        return;
    m.activation->activate();
    togglePopover(nullptr);
}

void MenuBarController::showForAnotherStart()
{
    if (!hasValidStatusBar() || !m_windows || !m_windows->hasPopover()) {
        preferencesClicked();
        return;
    }
    m.activation->activate();
    // Already on screen, attached or torn off: nothing to open.
    if (m_windows->isPopoverShown() || m_windows->hasDetachedWindow())
        return;
    togglePopover(nullptr);
}

void MenuBarController::popoverDismissedByOutsideClick()
{
    if (!m_dismissalMonitors || !m_windows || m_windows->hasDetachedWindow())
        return;
    m_lastDismissedAnchor = m_currentPopoverButton;
    m_lastDismissedAt = m.clock->steadyNow();
    closePopover();
}

bool MenuBarController::popoverEscapePressed()
{
    if (!m_dismissalMonitors || !m_windows || !m_windows->hasPopover() || !m_windows->isPopoverShown()
        || m_windows->hasDetachedWindow())
        return false;
    closePopover();
    return true;
}

void MenuBarController::popoverWillDetach() { stopMonitoringForPopoverDismissal(); }

void MenuBarController::closePopoverOrWindow()
{
    if (!m_windows)
        return;
    if (m_windows->hasDetachedWindow())
        m_windows->closeDetachedWindow();
    else if (m_windows->hasPopover())
        m_windows->performClosePopover();
}

// MARK: - Windows and prompts

void MenuBarController::releaseWindows() { m_windows.reset(); }

void MenuBarController::preferencesClicked()
{
    closePopoverOrWindow();
    if (!m_windows)
        return;
    if (m_windows->isSettingsWindowVisible()) {
        m_windows->frontSettingsWindow();
        m.activation->activate();
        return;
    }
    // A second request inside the delay would build a second window.
    if (m_settingsPending)
        return;
    m_settingsPending = true;
    QPointer<MenuBarController> self(this);
    schedule(kSettingsDelay, this, [self] {
        if (!self)
            return;
        self->m_settingsPending = false;
        if (!self->m_windows)
            return;
        self->m.activation->setPolicy(ActivationPolicy::Policy::regular);
        self->m_windows->openSettingsWindow([self] {
            if (self)
                self->m.activation->setPolicy(ActivationPolicy::Policy::accessory);
        });
        self->m.activation->activate();
    });
}

void MenuBarController::showGitHubStarPrompt()
{
    // Without a repository to send the person to, there is nothing to ask for.
    if (!m.repositoryURL.isValid() || m.repositoryURL.isEmpty()) {
        HubLog::log(QStringLiteral("MenuBarManager: No repository address configured; the star prompt is not offered"));
        return;
    }
    if (!m_windows)
        m_windows = m.makeWindows();
    if (m_windows->isStarPromptVisible()) {
        m_windows->frontStarPrompt();
        m.activation->activate();
        return;
    }
    m.activation->setPolicy(ActivationPolicy::Policy::regular);
    QPointer<MenuBarController> self(this);
    MenuBarWindows::StarPromptActions actions;
    actions.star = [self] {
        if (!self)
            return;
        // Recorded only once the browser has been asked to open the page.
        if (self->m_windows->openURL(self->m.repositoryURL))
            self->m.sharedData->saveHasStarredGitHub(true);
        else
            HubLog::log(QStringLiteral("MenuBarManager: The repository page could not be opened; the star is not recorded"));
        self->m_windows->closeStarPrompt();
    };
    actions.maybeLater = [self] {
        if (self)
            self->m_windows->closeStarPrompt();
    };
    actions.dontAskAgain = [self] {
        if (!self)
            return;
        self->m.sharedData->saveNeverShowGitHubPrompt(true);
        self->m_windows->closeStarPrompt();
    };
    actions.closed = [self] {
        if (self)
            self->m.activation->setPolicy(ActivationPolicy::Policy::accessory);
    };
    m_windows->showStarPrompt(std::move(actions));
    m.sharedData->saveLastGitHubStarPromptDate(now());
    m.activation->activate();
}

void MenuBarController::showFeedbackPrompt()
{
    if (!m_windows)
        m_windows = m.makeWindows();
    if (m_windows->isFeedbackPromptVisible()) {
        m_windows->frontFeedbackPrompt();
        m.activation->activate();
        return;
    }
    m.activation->setPolicy(ActivationPolicy::Policy::regular);
    QPointer<MenuBarController> self(this);
    MenuBarWindows::FeedbackPromptActions actions;
    // The form reports only an answer the feedback service accepted.
    actions.submitted = [self] {
        if (!self)
            return;
        self->m.sharedData->saveHasSubmittedFeedback(true);
        self->schedule(kFeedbackCloseDelay, self, [self] {
            if (self)
                self->m_windows->closeFeedbackPrompt();
        });
    };
    actions.remindLater = [self] {
        if (!self)
            return;
        self->m.sharedData->saveLastFeedbackPromptDate(self->now());
        self->m_windows->closeFeedbackPrompt();
    };
    actions.dontAskAgain = [self] {
        if (!self)
            return;
        self->m.sharedData->saveNeverShowFeedbackPrompt(true);
        self->m_windows->closeFeedbackPrompt();
    };
    actions.closed = [self] {
        if (self)
            self->m.activation->setPolicy(ActivationPolicy::Policy::accessory);
    };
    m_windows->showFeedbackPrompt(std::move(actions));
    m.sharedData->saveLastFeedbackPromptDate(now());
    m.activation->activate();
}
