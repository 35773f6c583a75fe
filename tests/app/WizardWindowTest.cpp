// The shell's "Spendlark Setup" window holding the real wizard, and the launch decision after
// what the wizard saved or did not save.

#include "DelegateHarness.h"

#include "AppEvents.h"
#include "CertHealthMonitor.h"
#include "ChatGPTSignInCoordinator.h"
#include "SetupWizardView.h"

#include <QAbstractButton>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Makes the real wizard over the harness's stores.
class RealWizard final
{
public:
    explicit RealWizard(DelegateHarness& h)
        : m_h(h)
    {
    }
    QWidget* makeSetupWizardView(std::function<void()> dismiss)
    {
        SetupWizardServices s;
        s.profiles = m_h.profiles.manager.get();
        s.profileStore = &m_h.profiles.store;
        s.cliSync = &m_h.profiles.cli;
        s.defaults = &m_h.profiles.defaults;
        s.sharedData = &m_h.sharedData;
        s.secrets = &m_h.secrets;
        s.monitor = &m_h.profiles.monitor;
        s.statusline = &m_h.profiles.statusline;
        s.database = &m_h.database;
        s.certMonitor = &m_cert;
        s.loadSchema = [] { return std::nullopt; };
        s.postCredentialsChanged = [] {};
        auto* view = new SetupWizardView(std::move(s), std::move(dismiss));
        views << view;
        return view;
    }
    QList<QPointer<SetupWizardView>> views;

private:
    DelegateHarness& m_h;
    CertHealthMonitor m_cert {[] { return CertHealth::healthy; }, CertRecoveryActions {}, [] { return std::int32_t(0); }, [] { return true; },
                             [](CertHealthNotification) {}};
};

} // namespace

TEST(SetupWizardWindow, HostsTheWizardAndTheNextLaunchFollowsWhatWasSaved)
{
    ASSERT_TRUE(installEnglishTexts());
    DelegateHarness h;
    Profile profile(QStringLiteral("Work"));
    h.profiles.seed({profile}, profile.id);
    RealWizard wizard(h);
    h.makeWizardView = [&wizard](std::function<void()> dismiss) { return wizard.makeSetupWizardView(std::move(dismiss)); };
    AppDelegate delegate(h.services());
    h.launch(delegate);

    QPointer<QWidget> window = delegate.setupWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Spendlark Setup"));
    ASSERT_EQ(wizard.views.size(), 1);
    EXPECT_EQ(wizard.views[0]->window(), window.data());
    EXPECT_EQ(window->size(), QSize(580, 680));
    ASSERT_TRUE(waitUntil([&] { return wizard.views[0]->model().mode().kind == SetupMode::Kind::manualSetup; }));

    // Closed at the provider page: nothing saved, so the next launch shows it again.
    window->close();
    ASSERT_TRUE(waitUntil([&] { return window.isNull(); }));
    EXPECT_FALSE(h.sharedData.hasCompletedSetup());
    EXPECT_TRUE(delegate.shouldShowSetupWizard());

    // Asked for again: a fresh wizard; finished from its certificate step, the window closes.
    AppEvents::shared().post(AppEvents::showSetupWizard);
    ASSERT_TRUE(waitUntil([&] { return delegate.setupWindow() != nullptr && wizard.views.size() == 2; }));
    SetupWizardView* second = wizard.views[1];
    ASSERT_TRUE(waitUntil([&] { return second->model().mode().kind == SetupMode::Kind::manualSetup; }));
    EXPECT_EQ(second->model().state().currentStep, SetupWizardStep::selectProviders);
    second->model().setMode(SetupMode::certTrust());
    auto* finish = second->findChild<QAbstractButton*>(QStringLiteral("finishButton"));
    ASSERT_TRUE(finish);
    finish->click();
    ASSERT_TRUE(waitUntil([&] { return delegate.setupWindow() == nullptr; }));

    // A ChatGPT sign-in alone is enough to skip the wizard; so is a completed setup.
    h.profiles.manager->updateChatGPTTokenSet(QStringLiteral("{}"), profile.id);
    EXPECT_FALSE(delegate.shouldShowSetupWizard());
    h.profiles.manager->updateChatGPTTokenSet(std::nullopt, profile.id);
    EXPECT_TRUE(delegate.shouldShowSetupWizard());
    h.sharedData.saveHasCompletedSetup(true);
    EXPECT_FALSE(delegate.shouldShowSetupWizard());
}
