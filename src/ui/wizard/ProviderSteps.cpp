#include "ProviderSteps.h"

#include "ChatGPTSignInCoordinator.h"
#include "ProfileManager.h"
#include "WizardChrome.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWindow>

#include <QCoroTask>

using namespace SystemColors;

namespace {

QWidget* stepTitleBlock(const QString& title, TokenLabel* description, QWidget* parent)
{
    auto* block = new QWidget(parent);
    auto* box = new QVBoxLayout(block);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);
    auto* t = wizardText(title, 16, QFont::DemiBold, [] { return label(); }, true, block);
    t->setObjectName(QStringLiteral("stepTitle"));
    box->addWidget(t);
    description->setParent(block);
    box->addWidget(description);
    return block;
}

} // namespace

// MARK: provider choice

SelectProvidersStepSetup::SelectProvidersStepSetup(SetupWizardModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("selectProvidersStep"));
    const WizardStepFrame frame = WizardStepFrame::make(this);
    //% "Which accounts do you want to track?"
    frame.content->addWidget(stepTitleBlock(qtTrId("Which accounts do you want to track?"),
                                            //% "Pick one or both. You can add the other later from Settings."
                                            wizardText(qtTrId("Pick one or both. You can add the other later from Settings."), 12,
                                                       QFont::Normal, [] { return secondaryLabel(); }, true),
                                            this));
    auto* rows = new QVBoxLayout;
    rows->setSpacing(10);
    for (SignInProvider provider : allSignInProviders()) {
        auto* row = new WizardClickPanel({}, 8, this);
        row->setObjectName(QStringLiteral("providerRow_") + rawValue(provider));
        row->setFocusPolicy(Qt::StrongFocus);
        row->setCursor(Qt::PointingHandCursor);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(14, 14, 14, 14);
        line->setSpacing(12);
        auto* lead = new WizardGlyph(icon(provider), 18, {}, row);
        lead->setObjectName(QStringLiteral("leadingSymbol"));
        lead->setFixedWidth(24);
        line->addWidget(lead, 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        texts->addWidget(wizardText(displayName(provider), 13, QFont::Medium, [] { return label(); }, false, row));
        texts->addWidget(wizardText(subtitle(provider), 11, QFont::Normal, [] { return secondaryLabel(); }, true, row));
        line->addLayout(texts, 1);
        auto* trail = new WizardGlyph(QStringLiteral("circle"), 16, {}, row);
        trail->setObjectName(QStringLiteral("selectionMark"));
        line->addWidget(trail, 0, Qt::AlignVCenter);
        connect(row, &WizardClickPanel::clicked, this, [this, provider] { toggle(provider); });
        rows->addWidget(row);
        m_rows << row;
    }
    frame.content->addLayout(rows);
    frame.footer->addStretch(1);
    //% "Next"
    m_next = new WizardButton(qtTrId("common.next"), WizardButton::Style::prominent, this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    frame.footer->addWidget(m_next);
    connect(m_next, &QPushButton::clicked, this, [this] {
        m_model.edit([](SetupWizardState& s) {
            s.skippedClaudeAILogin = !s.selectedProviders.contains(SignInProvider::anthropic);
            s.currentStep = SetupWizardRouter::next(SetupWizardStep::selectProviders, s.selectedProviders, s.skippedClaudeAILogin);
        });
    });
    connect(&m_model, &SetupWizardModel::stateChanged, this, &SelectProvidersStepSetup::refresh);
    refresh();
}

void SelectProvidersStepSetup::toggle(SignInProvider provider)
{
    m_model.edit([provider](SetupWizardState& s) {
        if (s.selectedProviders.contains(provider))
            s.selectedProviders.remove(provider);
        else
            s.selectedProviders.insert(provider);
    });
}

void SelectProvidersStepSetup::refresh()
{
    const SetupWizardState& s = m_model.state();
    for (int i = 0; i < m_rows.size(); ++i) {
        const bool selected = s.selectedProviders.contains(allSignInProviders()[i]);
        WizardClickPanel* row = m_rows[i];
        row->setProperty("isSelected", selected);
        row->setFill([selected] { return selected ? withAlpha(accent(), 0.08) : withAlpha(label(), 0.03); });
        row->setOutline([selected] { return selected ? withAlpha(accent(), 0.5) : withAlpha(label(), 0.08); });
        row->findChild<WizardGlyph*>(QStringLiteral("leadingSymbol"))
            ->setSymbol(icon(allSignInProviders()[i]), [selected] { return selected ? accent() : secondaryLabel(); });
        row->findChild<WizardGlyph*>(QStringLiteral("selectionMark"))
            ->setSymbol(selected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
                        [selected] { return selected ? accent() : withAlpha(secondaryLabel(), 0.4); });
    }
    m_next->setEnabled(!s.selectedProviders.isEmpty());
}

// MARK: ChatGPT sign-in

ChatGPTSignInStepSetup::ChatGPTSignInStepSetup(SetupWizardModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_signIn(model.services().makeSignInCoordinator(this))
{
    setObjectName(QStringLiteral("chatGPTSignInStep"));
    const WizardStepFrame frame = WizardStepFrame::make(this);
    frame.content->addWidget(stepTitleBlock(
        //% "Sign in to ChatGPT"
        qtTrId("Sign in to ChatGPT"),
        wizardText(//% "Sign in with your ChatGPT work account to see your credit balance. Your browser will open."
                   qtTrId("chatgpt.signin_prompt"), 12,
                   QFont::Normal, [] { return secondaryLabel(); }, true),
        this));

    m_signedInBox = new WizardPanel([] { return withAlpha(green(), 0.08); }, 8, this);
    m_signedInBox->setObjectName(QStringLiteral("signedInBox"));
    {
        auto* row = new QHBoxLayout(m_signedInBox);
        row->setContentsMargins(14, 14, 14, 14);
        row->setSpacing(8);
        row->addWidget(new WizardGlyph(QStringLiteral("checkmark.circle.fill"), 16, [] { return green(); }, m_signedInBox), 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        //% "Signed in"
        texts->addWidget(wizardText(qtTrId("Signed in"), 12, QFont::Medium, [] { return label(); }, false, m_signedInBox));
        m_email = wizardText({}, 11, QFont::Normal, [] { return secondaryLabel(); }, false, m_signedInBox);
        m_email->setObjectName(QStringLiteral("signedInEmail"));
        texts->addWidget(m_email);
        row->addLayout(texts, 1);
    }
    frame.content->addWidget(m_signedInBox);

    m_errorBox = new WizardPanel([] { return withAlpha(orange(), 0.08); }, 8, this);
    m_errorBox->setObjectName(QStringLiteral("signInErrorBox"));
    {
        auto* row = new QHBoxLayout(m_errorBox);
        row->setContentsMargins(14, 14, 14, 14);
        row->setSpacing(8);
        row->addWidget(new WizardGlyph(QStringLiteral("exclamationmark.triangle.fill"), 14, [] { return orange(); }, m_errorBox), 0, Qt::AlignTop);
        m_errorText = wizardText({}, 12, QFont::Normal, [] { return secondaryLabel(); }, true, m_errorBox);
        m_errorText->setObjectName(QStringLiteral("signInErrorText"));
        row->addWidget(m_errorText, 1);
    }
    frame.content->addWidget(m_errorBox);

    m_signInButton = new WizardButton({}, WizardButton::Style::prominent, this);
    m_signInButton->setObjectName(QStringLiteral("chatGPTSignInButton"));
    frame.content->addWidget(m_signInButton, 0, Qt::AlignLeft);
    connect(m_signInButton, &QPushButton::clicked, this, &ChatGPTSignInStepSetup::signIn);

    //% "Back"
    auto* back = new WizardButton(qtTrId("common.back"), WizardButton::Style::bordered, this);
    back->setObjectName(QStringLiteral("backButton"));
    frame.footer->addWidget(back);
    frame.footer->addStretch(1);
    //% "Skip"
    m_skip = new WizardButton(qtTrId("Skip"), WizardButton::Style::plain, this);
    m_skip->setObjectName(QStringLiteral("skipButton"));
    frame.footer->addWidget(m_skip);
    m_next = new WizardButton(qtTrId("common.next"), WizardButton::Style::prominent, this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    frame.footer->addWidget(m_next);
    connect(back, &QPushButton::clicked, this, [this] {
        m_model.edit([](SetupWizardState& s) {
            s.currentStep = SetupWizardRouter::previous(SetupWizardStep::chatGPTSignIn, s.selectedProviders, s.skippedClaudeAILogin);
        });
    });
    connect(m_skip, &QPushButton::clicked, this, &ChatGPTSignInStepSetup::advance);
    connect(m_next, &QPushButton::clicked, this, &ChatGPTSignInStepSetup::advance);

    connect(m_signIn, &ChatGPTSignInCoordinator::stateChanged, this, &ChatGPTSignInStepSetup::refresh);
    if (ProfileManager* profiles = m_model.services().profiles)
        connect(profiles, &ProfileManager::activeProfileChanged, this, &ChatGPTSignInStepSetup::refresh);
    refresh();
}

ChatGPTSignInStepSetup::~ChatGPTSignInStepSetup()
{
    // Leaving the step ends a running sign-in: the listener closes and both ports are free.
    m_signIn->cancel();
}

bool ChatGPTSignInStepSetup::isSignedIn() const
{
    const auto& active = m_model.services().profiles->activeProfile();
    return active && active->hasChatGPT();
}

void ChatGPTSignInStepSetup::refresh()
{
    const bool signedIn = isSignedIn();
    const auto& state = m_signIn->state();
    const bool waiting = state.kind == ChatGPTSignInCoordinator::State::Kind::waitingForBrowser;
    m_signedInBox->setVisible(signedIn);
    const auto& active = m_model.services().profiles->activeProfile();
    const QString email = active && active->chatGPTEmail ? *active->chatGPTEmail : QString();
    m_email->setText(email);
    m_email->setVisible(!email.isEmpty());
    const bool failed = state.kind == ChatGPTSignInCoordinator::State::Kind::failed;
    m_errorBox->setVisible(failed);
    m_errorText->setText(failed ? state.message : QString());
    m_signInButton->setEnabled(!waiting);
    // The browser's page must not end up behind the wizard.
    m_onTop.set(this, waiting);
    if (waiting) {
        //% "Waiting for your browser…"
        m_signInButton->setBusy(true, qtTrId("Waiting for your browser…"));
    } else {
        m_signInButton->setBusy(false);
        m_signInButton->setIconSymbol(QStringLiteral("arrow.up.forward.app"));
        //% "Sign in again"
        const QString again = qtTrId("Sign in again");
        //% "Sign in with ChatGPT"
        const QString first = qtTrId("Sign in with ChatGPT");
        m_signInButton->setText(signedIn ? again : first);
    }
    m_skip->setVisible(!signedIn);
    m_next->setEnabled(!waiting);
}

void ChatGPTSignInStepSetup::advance()
{
    m_model.edit([](SetupWizardState& s) {
        s.currentStep = SetupWizardRouter::next(SetupWizardStep::chatGPTSignIn, s.selectedProviders, s.skippedClaudeAILogin);
    });
}

void ChatGPTSignInStepSetup::signIn()
{
    m_signIn->setWindow(window());
    QPointer<SetupWizardModel> model(&m_model);
    // The result lands in the wizard's record, also when the step has been left meanwhile.
    QCoro::connect(m_signIn->signIn(), &m_model, [model](bool signedIn) {
        if (model)
            model->edit([signedIn](SetupWizardState& s) { s.completedChatGPTSignIn = signedIn; });
    });
}
