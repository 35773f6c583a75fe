#include "ClaudeSteps.h"

#include "BrowserOpener.h"
#include "WizardChrome.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace SystemColors;

// MARK: session key

EnterKeyStepSetup::EnterKeyStepSetup(SetupWizardModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("enterKeyStep"));
    const WizardStepFrame frame = WizardStepFrame::make(this);
    //% "Connect your Claude account"
    frame.content->addWidget(new SetupStepHeader(m_model.state().stepNumber(SetupWizardStep::enterKey), qtTrId("setup.step.get_session_key"), this));
    //% "Spendlark reads your Claude usage with your browser session key. It stays in your keyring."
    frame.content->addWidget(wizardText(qtTrId("setup.step.get_session_key.description"), 13, QFont::Normal, [] { return secondaryLabel(); }, true, this));

    auto* signInGroup = new QVBoxLayout;
    signInGroup->setSpacing(8);
    //% "Sign in to Claude and your session key is picked up for you."
    signInGroup->addWidget(wizardText(qtTrId("personal.signin_description"), 12, QFont::Normal, [] { return secondaryLabel(); }, true, this));
    //% "Sign in to Claude"
    m_signIn = new WizardButton(qtTrId("personal.signin_button"), WizardButton::Style::prominent, this);
    m_signIn->setObjectName(QStringLiteral("claudeSignInButton"));
    m_signIn->setIconSymbol(QStringLiteral("globe"));
    m_signIn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    signInGroup->addWidget(m_signIn);
    frame.content->addLayout(signInGroup);
    connect(m_signIn, &QPushButton::clicked, this, &EnterKeyStepSetup::openSheet);

    // The advanced disclosure, collapsed whenever the page is shown anew.
    //% "Advanced: enter a session key by hand"
    m_disclosure = new WizardButton(qtTrId("personal.advanced_manual_key"), WizardButton::Style::plain, this);
    m_disclosure->setObjectName(QStringLiteral("manualKeyDisclosure"));
    m_disclosure->setLabelFont(kitFont(12, QFont::Medium));
    m_disclosure->setIconSymbol(QStringLiteral("chevron.right"));
    m_disclosure->setCheckable(true);
    frame.content->addWidget(m_disclosure, 0, Qt::AlignLeft);

    m_manual = new QWidget(this);
    m_manual->setObjectName(QStringLiteral("manualKeyContent"));
    auto* manual = new QVBoxLayout(m_manual);
    manual->setContentsMargins(0, 8, 0, 0);
    manual->setSpacing(12);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    //% "Open Claude.ai"
    auto* openSite = new WizardButton(qtTrId("setup.open_claude_ai"), WizardButton::Style::bordered, m_manual);
    openSite->setObjectName(QStringLiteral("openClaudeSiteButton"));
    openSite->setIconSymbol(QStringLiteral("safari"));
    m_instructionsButton = new WizardButton({}, WizardButton::Style::bordered, m_manual);
    m_instructionsButton->setObjectName(QStringLiteral("instructionsButton"));
    buttons->addWidget(openSite, 1);
    buttons->addWidget(m_instructionsButton, 1);
    manual->addLayout(buttons);
    connect(openSite, &QPushButton::clicked, this, [this] {
        QUrl home = m_model.services().claudeWebHost;
        home.setPath(QStringLiteral("/"));
        m_model.services().browser->openURL(home);
    });
    connect(m_instructionsButton, &QPushButton::clicked, this,
            [this] { m_model.edit([](SetupWizardState& s) { s.showInstructions = !s.showInstructions; }); });

    m_instructions = new WizardPanel([] { return SystemColors::textBackground(); }, 8, m_manual);
    m_instructions->setObjectName(QStringLiteral("instructionRows"));
    auto* rows = new QVBoxLayout(m_instructions);
    rows->setContentsMargins(16, 16, 16, 16);
    rows->setSpacing(8);
    //% "Open Claude.ai in your browser and sign in."
    rows->addWidget(new InstructionRow(qtTrId("setup.instruction.step1"), m_instructions));
    //% "Open the browser's developer tools and find the site's cookies."
    rows->addWidget(new InstructionRow(qtTrId("setup.instruction.step2"), m_instructions));
    //% "Copy the value of the cookie named sessionKey."
    rows->addWidget(new InstructionRow(qtTrId("setup.instruction.step3"), m_instructions));
    //% "Paste it below and press Test Connection."
    rows->addWidget(new InstructionRow(qtTrId("setup.instruction.step4"), m_instructions));
    manual->addWidget(m_instructions);
    manual->addWidget(makeDivider(m_manual));

    auto* fieldGroup = new QVBoxLayout;
    fieldGroup->setSpacing(12);
    //% "Session key"
    fieldGroup->addWidget(wizardText(qtTrId("personal.label_session_key"), 13, QFont::Medium, [] { return label(); }, false, m_manual));
    m_keyField = new QLineEdit(m_manual);
    m_keyField->setObjectName(QStringLiteral("sessionKeyField"));
    //% "sk-ant-sid01-…"
    m_keyField->setPlaceholderText(qtTrId("personal.placeholder_session_key"));
    m_keyField->setFont(kitFont(12, QFont::Normal, true));
    m_keyField->setEchoMode(QLineEdit::Password);
    m_keyField->setStyleSheet(QStringLiteral("QLineEdit{padding:10px;border-radius:6px;border:1px solid %1;background:%2;}")
                                  .arg(withAlpha(gray(), 0.2).name(QColor::HexArgb), textBackground().name()));
    fieldGroup->addWidget(m_keyField);
    //% "Paste the whole key; it is checked before anything is sent."
    fieldGroup->addWidget(wizardText(qtTrId("setup.paste_session_key"), 11, QFont::Normal, [] { return secondaryLabel(); }, true, m_manual));
    manual->addLayout(fieldGroup);
    connect(m_keyField, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.edit([&](SetupWizardState& s) { s.sessionKey = text; }); });

    auto* testRow = new QHBoxLayout;
    testRow->addStretch(1);
    //% "Test connection"
    m_test = new WizardButton(qtTrId("wizard.test_connection"), WizardButton::Style::prominent, m_manual);
    m_test->setObjectName(QStringLiteral("testConnectionButton"));
    m_test->setMinimumWidth(130);
    testRow->addWidget(m_test);
    manual->addLayout(testRow);
    connect(m_test, &QPushButton::clicked, this, [this] { m_model.testConnection(); });
    frame.content->addWidget(m_manual);
    m_manual->setVisible(false);
    connect(m_disclosure, &QPushButton::toggled, this, [this](bool open) {
        m_manual->setVisible(open);
        m_disclosure->setIconSymbol(open ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"));
    });

    m_status = new WizardStatusBox({}, WizardStatusBox::StatusType::success, this);
    frame.content->addWidget(m_status);

    //% "Cancel"
    auto* cancel = new WizardButton(qtTrId("common.cancel"), WizardButton::Style::bordered, this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    frame.footer->addWidget(cancel);
    frame.footer->addStretch(1);
    //% "Skip for now"
    auto* skip = new WizardButton(qtTrId("setup.skip_login"), WizardButton::Style::plain, this);
    skip->setObjectName(QStringLiteral("skipButton"));
    frame.footer->addWidget(skip);
    connect(cancel, &QPushButton::clicked, this, [this] { m_model.dismiss(); });
    connect(skip, &QPushButton::clicked, this, [this] {
        m_model.edit([](SetupWizardState& s) {
            s.skippedClaudeAILogin = true;
            s.currentStep = SetupWizardRouter::stepAfterSkippingAnthropic(s.selectedProviders);
        });
    });

    connect(&m_model, &SetupWizardModel::stateChanged, this, &EnterKeyStepSetup::refresh);
    refresh();
}

EnterKeyStepSetup::~EnterKeyStepSetup()
{
    // A sheet that goes with its step was not cancelled by anyone, and the model may already be
    // gone (the wizard's window deletes it before its pages): no word about it to the model.
    if (m_sheet) {
        m_sheet->disconnect(this);
        delete m_sheet;
    }
}

void EnterKeyStepSetup::refresh()
{
    const SetupWizardState& s = m_model.state();
    const bool validating = s.validationState.isValidating();
    m_signIn->setEnabled(!validating);
    if (m_keyField->text() != s.sessionKey)
        m_keyField->setText(s.sessionKey);
    m_test->setEnabled(!validating && !s.sessionKey.isEmpty());
    m_test->setBusy(validating);
    m_instructions->setVisible(s.showInstructions);
    //% "Hide Instructions"
    const QString hide = qtTrId("setup.hide_instructions");
    //% "Show Instructions"
    const QString show = qtTrId("setup.show_instructions");
    m_instructionsButton->setText(s.showInstructions ? hide : show);
    m_instructionsButton->setIconSymbol(s.showInstructions ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"));
    if (s.validationState.isSuccess() || s.validationState.isError()) {
        m_status->set(s.validationState.message,
                      s.validationState.isSuccess() ? WizardStatusBox::StatusType::success : WizardStatusBox::StatusType::error);
        m_status->show();
    } else {
        m_status->hide();
    }
    if (!s.showingAuthSheet && m_sheet)
        closeSheet();
    // The sign-in page may open in a window of its own, which the wizard must not cover.
    m_onTop.set(this, s.showingAuthSheet);
}

void EnterKeyStepSetup::openSheet()
{
    if (m_sheet || !m_model.services().openAuthSheet)
        return;
    m_model.edit([](SetupWizardState& s) { s.showingAuthSheet = true; });
    const SetupWizardServices& services = m_model.services();
    QUrl login = services.claudeWebHost;
    login.setPath(QStringLiteral("/login"));
    QPointer<EnterKeyStepSetup> self(this);
    auto onSuccess = [self](const QString& key) {
        if (!self)
            return;
        self->m_model.edit([&](SetupWizardState& s) {
            s.showingAuthSheet = false;
            s.sessionKey = key;
        });
        self->m_model.testConnectionAfterAuth();
    };
    auto onCancel = [self] {
        if (self)
            self->m_model.edit([](SetupWizardState& s) { s.showingAuthSheet = false; });
    };
    auto onFailure = [self](const QString& message) {
        if (self)
            self->m_model.edit([&](SetupWizardState& s) {
                s.showingAuthSheet = false;
                s.validationState = ValidationState::error(message);
            });
    };
    //% "Sign in to Claude"
    const QString title = qtTrId("personal.signin_sheet_title");
    m_sheet = services.openAuthSheet(this, title, login, services.claudeWebHost.host(), onSuccess, onCancel, onFailure);
    // A sheet closed by the system (Esc, its window's close button) counts as cancelled.
    // The sheet lives in the wizard's window, which may delete it after the model when it closes:
    // only a model that is still there hears of it.
    if (m_sheet)
        connect(m_sheet, &QObject::destroyed, this, [self, model = QPointer<SetupWizardModel>(&m_model)] {
            if (self && model && model->state().showingAuthSheet)
                model->edit([](SetupWizardState& s) { s.showingAuthSheet = false; });
        });
}

void EnterKeyStepSetup::closeSheet()
{
    if (m_sheet)
        m_sheet->deleteLater();
    m_sheet = nullptr;
}

// MARK: organisation

SelectOrgStepSetup::SelectOrgStepSetup(SetupWizardModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("selectOrgStep"));
    // Preselection when the page comes into view.
    const SetupWizardState& s = m_model.state();
    if (!s.selectedOrgId && !s.testedOrganizations.empty()) {
        const QString first = s.testedOrganizations.front().uuid;
        m_model.edit([&](SetupWizardState& st) { st.selectedOrgId = first; });
    }
    const WizardStepFrame frame = WizardStepFrame::make(this);
    //% "Select organization"
    frame.content->addWidget(new SetupStepHeader(m_model.state().stepNumber(SetupWizardStep::selectOrg), qtTrId("wizard.select_organization"), this));
    //% "Your session key can see these organizations."
    frame.content->addWidget(wizardText(qtTrId("wizard.select_org_title"), 13, QFont::Normal, [] { return label(); }, true, this));
    //% "Pick the one whose usage Spendlark should track."
    frame.content->addWidget(wizardText(qtTrId("wizard.select_org_subtitle"), 12, QFont::Normal, [] { return secondaryLabel(); }, true, this));
    m_list = new QVBoxLayout;
    m_list->setSpacing(12);
    frame.content->addLayout(m_list);

    auto* back = new WizardButton(qtTrId("common.back"), WizardButton::Style::bordered, this);
    back->setObjectName(QStringLiteral("backButton"));
    frame.footer->addWidget(back);
    frame.footer->addStretch(1);
    m_next = new WizardButton(qtTrId("common.next"), WizardButton::Style::prominent, this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    frame.footer->addWidget(m_next);
    connect(back, &QPushButton::clicked, this, [this] {
        m_model.edit([](SetupWizardState& st) {
            st.currentStep = SetupWizardRouter::previous(SetupWizardStep::selectOrg, st.selectedProviders, st.skippedClaudeAILogin);
        });
    });
    connect(m_next, &QPushButton::clicked, this, [this] {
        m_model.edit([](SetupWizardState& st) {
            st.currentStep = SetupWizardRouter::next(SetupWizardStep::selectOrg, st.selectedProviders, st.skippedClaudeAILogin);
        });
    });
    connect(&m_model, &SetupWizardModel::stateChanged, this, &SelectOrgStepSetup::refresh);
    refresh();
}

void SelectOrgStepSetup::refresh()
{
    while (QLayoutItem* item = m_list->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // A row's own click may be what is running now.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const SetupWizardState& s = m_model.state();
    for (const AccountInfo& org : s.testedOrganizations) {
        const bool selected = s.selectedOrgId && *s.selectedOrgId == org.uuid;
        auto* row = new WizardClickPanel([selected] { return selected ? withAlpha(accent(), 0.1) : QColor(Qt::transparent); }, 8, this);
        row->setOutline([selected] { return selected ? accent() : withAlpha(gray(), 0.3); });
        row->setObjectName(QStringLiteral("orgRow_") + org.uuid);
        row->setProperty("isSelected", selected);
        row->setCursor(Qt::PointingHandCursor);
        row->setFocusPolicy(Qt::StrongFocus);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(12, 12, 12, 12);
        line->setSpacing(12);
        line->addWidget(new WizardGlyph(selected ? QStringLiteral("circle.fill") : QStringLiteral("circle"), 14,
                                        [selected] { return selected ? accent() : secondaryLabel(); }, row),
                        0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        auto* nameRow = new QHBoxLayout;
        nameRow->setSpacing(8);
        nameRow->addWidget(wizardText(org.name, 13, QFont::Medium, [] { return label(); }, false, row));
        auto* badge = wizardText(org.accountType(), 10, QFont::Medium, [] { return secondaryLabel(); }, false, row);
        badge->setObjectName(QStringLiteral("accountTypeBadge"));
        badge->setContentsMargins(6, 2, 6, 2);
        badge->setBackground([] { return withAlpha(secondaryLabel(), 0.15); });
        nameRow->addWidget(badge);
        nameRow->addStretch(1);
        texts->addLayout(nameRow);
        texts->addWidget(new TokenLabel(org.uuid, kitFont(11, QFont::Normal, true), [] { return secondaryLabel(); }, TokenLabel::Role::other, row));
        line->addLayout(texts, 1);
        const QString uuid = org.uuid;
        connect(row, &WizardClickPanel::clicked, this, [this, uuid] { m_model.edit([&](SetupWizardState& st) { st.selectedOrgId = uuid; }); });
        m_list->addWidget(row);
    }
    m_next->setEnabled(s.selectedOrgId.has_value());
}
