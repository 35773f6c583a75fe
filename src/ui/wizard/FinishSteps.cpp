#include "FinishSteps.h"

#include "MonitorControl.h"
#include "PreferenceStore.h"
#include "SecretService.h"
#include "SecretStore.h"
#include "ToggleSwitch.h"
#include "WizardChrome.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace SystemColors;

// MARK: confirm

ConfirmStepSetup::ConfirmStepSetup(SetupWizardModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("confirmStep"));
    const SetupWizardState& s = m_model.state();
    const WizardStepFrame frame = WizardStepFrame::make(this);
    //% "Review configuration"
    frame.content->addWidget(new SetupStepHeader(m_model.state().stepNumber(SetupWizardStep::confirm), qtTrId("wizard.review_config"), this));

    auto* card = new WizardPanel([] { return withAlpha(secondaryLabel(), 0.05); }, 10, this);
    card->setObjectName(QStringLiteral("summaryCard"));
    auto* cardBox = new QVBoxLayout(card);
    cardBox->setContentsMargins(16, 16, 16, 16);
    cardBox->setSpacing(16);
    //% "Summary"
    cardBox->addWidget(wizardText(qtTrId("wizard.config_summary"), 14, QFont::DemiBold, [] { return label(); }, false, card));
    if (s.skippedClaudeAILogin) {
        auto* row = new QWidget(card);
        row->setObjectName(QStringLiteral("skippedLoginRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        line->addWidget(new WizardGlyph(QStringLiteral("info.circle"), 12, [] { return secondaryLabel(); }, row));
        //% "Claude sign-in skipped. You can add it later in Settings."
        line->addWidget(wizardText(qtTrId("setup.skip_login.summary"), 12, QFont::Normal, [] { return secondaryLabel(); }, true, row), 1);
        cardBox->addWidget(row);
    } else {
        auto* keyRow = new QVBoxLayout;
        keyRow->setSpacing(6);
        //% "Session key"
        keyRow->addWidget(wizardText(qtTrId("wizard.session_key"), 12, QFont::Medium, [] { return secondaryLabel(); }, false, card));
        auto* masked = new TokenLabel(maskedSessionKey(s.sessionKey), kitFont(11, QFont::Normal, true), [] { return label(); },
                                      TokenLabel::Role::other, card);
        masked->setObjectName(QStringLiteral("maskedSessionKey"));
        keyRow->addWidget(masked);
        cardBox->addLayout(keyRow);
        cardBox->addWidget(makeDivider(card));
        auto* orgRow = new QVBoxLayout;
        orgRow->setSpacing(6);
        //% "Organization"
        orgRow->addWidget(wizardText(qtTrId("wizard.organization"), 12, QFont::Medium, [] { return secondaryLabel(); }, false, card));
        if (s.selectedOrgId) {
            const auto it = std::find_if(s.testedOrganizations.begin(), s.testedOrganizations.end(),
                                         [&](const AccountInfo& o) { return o.uuid == *s.selectedOrgId; });
            if (it != s.testedOrganizations.end()) {
                auto* name = wizardText(it->name, 13, QFont::Normal, [] { return label(); }, false, card);
                name->setObjectName(QStringLiteral("organizationName"));
                orgRow->addWidget(name);
                //% "ID: %1"
                auto* id = new TokenLabel(qtTrId("wizard.organization_id").arg(it->uuid), kitFont(11, QFont::Normal, true),
                                          [] { return secondaryLabel(); }, TokenLabel::Role::other, card);
                id->setObjectName(QStringLiteral("organizationId"));
                orgRow->addWidget(id);
            }
        }
        cardBox->addLayout(orgRow);
    }
    frame.content->addWidget(card);

    if (!s.skippedClaudeAILogin) {
        auto* section = new QWidget(this);
        section->setObjectName(QStringLiteral("autoStartSection"));
        auto* box = new QVBoxLayout(section);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(10);
        box->addWidget(makeDivider(section));
        auto* titleRow = new QHBoxLayout;
        titleRow->setSpacing(6);
        //% "Start Claude sessions automatically"
        titleRow->addWidget(wizardText(qtTrId("setup.auto_start_session"), 13, QFont::DemiBold, [] { return label(); }, false, section));
        //% "BETA"
        auto* badge = wizardText(qtTrId("session.beta_badge"), 9, QFont::Bold, [] { return QColor(Qt::white); }, false, section);
        badge->setContentsMargins(6, 2, 6, 2);
        badge->setBackground([] { return orange(); });
        titleRow->addWidget(badge);
        titleRow->addStretch(1);
        box->addLayout(titleRow);
        //% "When your Claude session window has ended, Spendlark sends a tiny message to start the next one, so its reset time is known."
        box->addWidget(wizardText(qtTrId("setup.auto_start_session.description"), 11, QFont::Normal, [] { return secondaryLabel(); }, true, section));
        auto* toggleRow = new QHBoxLayout;
        toggleRow->setSpacing(8);
        auto* toggle = new ToggleSwitch(Binding<bool> {[this] { return m_model.state().autoStartSessionEnabled; },
                                                       [this](const bool& on) { m_model.edit([&](SetupWizardState& st) { st.autoStartSessionEnabled = on; }); }},
                                        section);
        toggle->setObjectName(QStringLiteral("autoStartToggle"));
        toggleRow->addWidget(toggle);
        //% "Enable auto-start"
        toggleRow->addWidget(wizardText(qtTrId("setup.enable_auto_start"), 12, QFont::Medium, [] { return label(); }, false, section));
        toggleRow->addStretch(1);
        box->addLayout(toggleRow);
        frame.content->addWidget(section);
    }

    m_error = new WizardStatusBox({}, WizardStatusBox::StatusType::error, this);
    m_error->setObjectName(QStringLiteral("confirmErrorBox"));
    frame.content->addWidget(m_error);

    m_back = new WizardButton(qtTrId("common.back"), WizardButton::Style::bordered, this);
    m_back->setObjectName(QStringLiteral("backButton"));
    frame.footer->addWidget(m_back);
    frame.footer->addStretch(1);
    m_next = new WizardButton(qtTrId("common.next"), WizardButton::Style::prominent, this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    m_next->setMinimumWidth(60);
    frame.footer->addWidget(m_next);
    connect(m_back, &QPushButton::clicked, this, [this] { m_model.edit([](SetupWizardState& st) { st.currentStep = SetupWizardStep::identity; }); });
    connect(m_next, &QPushButton::clicked, this, [this] { m_model.saveConfiguration(); });
    connect(&m_model, &SetupWizardModel::rootChanged, this, &ConfirmStepSetup::refresh);
    refresh();
}

void ConfirmStepSetup::refresh()
{
    const bool saving = m_model.isSaving();
    m_back->setEnabled(!saving);
    m_next->setEnabled(!saving);
    m_next->setBusy(saving);
    const auto& error = m_model.confirmError();
    m_error->set(error.value_or(QString()), WizardStatusBox::StatusType::error);
    m_error->setVisible(error.has_value());
}

// MARK: ingest key

ApiKeyStepSetup::ApiKeyStepSetup(SetupWizardModel& model, std::function<void()> onFinish, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_onFinish(std::move(onFinish))
    , m_keyStored(model.services().secrets->exists(SecretIdentifier::ingestApiKey()))
{
    setObjectName(QStringLiteral("apiKeyStep"));
    build();
}

QString ApiKeyStepSetup::keyToStore(const QString& typed) { return typed.trimmed(); }

void ApiKeyStepSetup::build()
{
    const WizardStepFrame frame = WizardStepFrame::make(this);
    frame.content->addWidget(new SetupStepHeader(m_model.state().stepNumber(SetupWizardStep::apiKey), //% "Spendlark API Key"
                                                    qtTrId("wizard.spendlark_key.title"), this));
    if (m_keyStored) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(new WizardGlyph(QStringLiteral("checkmark.circle.fill"), 14, [] { return green(); }, this), 0, Qt::AlignTop);
        const bool managed = SecretService::managedIngestKey(*m_model.services().defaults).has_value();
        //% "Managed by your organization."
        const QString managedText = qtTrId("Managed by your organization.");
        //% "Your Spendlark API key is already configured."
        const QString storedText = qtTrId("Your Spendlark API key is already configured.");
        auto* text = wizardText(managed ? managedText : storedText, 13, QFont::Normal, [] { return label(); }, true, this);
        text->setObjectName(QStringLiteral("keyConfiguredText"));
        row->addWidget(text, 1);
        frame.content->addLayout(row);
        frame.footer->addStretch(1);
        //% "Done"
        auto* done = new WizardButton(qtTrId("Done"), WizardButton::Style::prominent, this);
        done->setObjectName(QStringLiteral("doneButton"));
        frame.footer->addWidget(done);
        connect(done, &QPushButton::clicked, this, [this] { m_onFinish(); });
        return;
    }
    //% "Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings."
    frame.content->addWidget(wizardText(qtTrId("Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings."),
                                        13, QFont::Normal, [] { return secondaryLabel(); }, true, this));
    auto* group = new QVBoxLayout;
    group->setSpacing(6);
    //% "Ingest API Key"
    group->addWidget(wizardText(qtTrId("Ingest API Key"), 13, QFont::Medium, [] { return label(); }, false, this));
    auto* field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("ingestKeyField"));
    field->setEchoMode(QLineEdit::Password);
    //% "Paste your API key"
    field->setPlaceholderText(qtTrId("Paste your API key"));
    field->setFont(kitFont(12, QFont::Normal, true));
    field->setStyleSheet(QStringLiteral("QLineEdit{padding:10px;border-radius:6px;border:1px solid %1;background:%2;}")
                             .arg(withAlpha(gray(), 0.2).name(QColor::HexArgb), textBackground().name()));
    field->setText(m_model.state().ingestApiKey);
    group->addWidget(field);
    frame.content->addLayout(group);
    if (m_errorMessage) {
        auto* box = new WizardStatusBox(*m_errorMessage, WizardStatusBox::StatusType::error, this);
        frame.content->addWidget(box);
    }
    //% "Skip"
    auto* skip = new WizardButton(qtTrId("Skip"), WizardButton::Style::bordered, this);
    skip->setObjectName(QStringLiteral("skipButton"));
    frame.footer->addWidget(skip);
    frame.footer->addStretch(1);
    auto* done = new WizardButton(qtTrId("Done"), WizardButton::Style::prominent, this);
    done->setObjectName(QStringLiteral("doneButton"));
    frame.footer->addWidget(done);
    const auto update = [this, done] { done->setEnabled(!keyToStore(m_model.state().ingestApiKey).isEmpty()); };
    connect(field, &QLineEdit::textEdited, this, [this, update](const QString& text) {
        m_model.edit([&](SetupWizardState& s) { s.ingestApiKey = text; });
        update();
    });
    update();
    connect(skip, &QPushButton::clicked, this, [this] {
        m_model.services().defaults->set(QString::fromLatin1(WizardKeys::hasDismissedApiKeyPrompt), true);
        m_onFinish();
    });
    connect(done, &QPushButton::clicked, this, &ApiKeyStepSetup::saveAndContinue);
}

void ApiKeyStepSetup::saveAndContinue()
{
    const QString key = keyToStore(m_model.state().ingestApiKey);
    if (key.isEmpty())
        return;
    const SetupWizardServices& services = m_model.services();
    m_errorMessage.reset();
    try {
        services.secrets->write(SecretIdentifier::ingestApiKey(), key);
    } catch (const SecretStoreError& e) {
        //% "Failed to save: %1"
        m_errorMessage = qtTrId("common.failed_to_save").arg(e.description());
    } catch (const std::exception& e) {
        //% "Failed to save: %1"
        m_errorMessage = qtTrId("common.failed_to_save").arg(QString::fromUtf8(e.what()));
    }
    if (m_errorMessage) {
        // Rebuilt on the next turn: the click that failed is still running.
        QMetaObject::invokeMethod(this, [this] {
            qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
            delete layout();
            build();
        }, Qt::QueuedConnection);
        return;
    }
    services.monitor->applyIngestKeyChange();
    m_onFinish();
}
