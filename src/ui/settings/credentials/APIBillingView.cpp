#include "APIBillingView.h"

#include "APIBillingModel.h"
#include "AppPageSupport.h"
#include "CredentialText.h"
#include "CredentialWidgets.h"
#include "DateTexts.h"
#include "DesignTokens.h"
#include "SettingsComponents.h"
#include "StepIndicator.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

// --- APIEnterKeyStep -----------------------------------------------------------------------

APIEnterKeyStep::APIEnterKeyStep(APIBillingModel* model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("APIEnterKeyStep"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* signInBlock = new QVBoxLayout;
    signInBlock->setSpacing(8);
    //% "Sign in to extract your session key automatically."
    signInBlock->addWidget(makeText(qtTrId("Sign in to extract your session key automatically."), kitFont(12), SystemColors::secondaryLabel, this));
    //% "Sign in to Anthropic Console"
    m_signIn = new CredentialButton(qtTrId("Sign in to Anthropic Console"), QStringLiteral("globe"), true, this);
    m_signIn->setObjectName(QStringLiteral("signInButton"));
    connect(m_signIn, &QPushButton::clicked, model, &APIBillingModel::beginSignIn);
    signInBlock->addWidget(m_signIn, 0, Qt::AlignLeft);
    column->addLayout(signInBlock);

    auto* manual = new QWidget;
    auto* mv = new QVBoxLayout(manual);
    mv->setContentsMargins(0, 8, 0, 0);
    mv->setSpacing(8);
    //% "Console session key"
    mv->addWidget(makeText(qtTrId("api.label_api_session_key"), kitFont(12, QFont::Medium), SystemColors::secondaryLabel, manual));
    m_key = new QLineEdit(manual);
    m_key->setObjectName(QStringLiteral("apiSessionKeyField"));
    // The key is a secret: it is never shown as typed.
    m_key->setEchoMode(QLineEdit::Password);
    m_key->setFont(kitFont(12));
    //% "Paste your Console session key"
    m_key->setPlaceholderText(qtTrId("api.placeholder_api_session_key"));
    m_key->setTextMargins(6, 6, 6, 6);
    connect(m_key, &QLineEdit::textEdited, model, &APIBillingModel::setAPISessionKey);
    mv->addWidget(m_key);
    //% "Copy the sessionKey cookie from your browser while signed in to the Anthropic Console."
    mv->addWidget(makeText(qtTrId("api.help_api_session_key"), kitFont(11), SystemColors::secondaryLabel, manual));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_fetch = new CredentialButton(QString(), QStringLiteral("building.2"), true, manual);
    m_fetch->setObjectName(QStringLiteral("fetchButton"));
    connect(m_fetch, &QPushButton::clicked, model, &APIBillingModel::fetchOrganizations);
    row->addWidget(m_fetch);
    mv->addLayout(row);
    //% "Advanced: Manual Session Key"
    m_disclosure = new DisclosureGroup(qtTrId("Advanced: Manual Session Key"), manual, this);
    column->addWidget(m_disclosure);

    m_result = new ResultBox(this);
    column->addWidget(m_result);
    refresh();
}

void APIEnterKeyStep::refresh()
{
    const APIWizardState& s = m_model->wizardState();
    const bool validating = s.validationState.isValidating();
    m_signIn->setEnabled(m_model->canSignIn());
    if (m_key->text() != s.apiSessionKey)
        m_key->setText(s.apiSessionKey);
    m_fetch->setEnabled(m_model->canFetch());
    m_fetch->setBusy(validating);
    //% "Fetching…"
    const QString fetching = qtTrId("wizard.fetching");
    //% "Fetch organizations"
    const QString fetch = qtTrId("wizard.fetch_organizations");
    m_fetch->setText(validating ? fetching : fetch);
    m_result->display(s.validationState);
}

// --- APISelectOrgStep ----------------------------------------------------------------------

APISelectOrgStep::APISelectOrgStep(APIBillingModel* model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("APISelectOrgStep"));
    model->showSelectOrg();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    //% "Select organization"
    const QString title = qtTrId("wizard.select_organization");
    //% "Choose the organization whose usage this profile shows."
    const QString subtitle = qtTrId("wizard.choose_organization");
    column->addWidget(makeStepHeader(title, subtitle, this));
    m_list = new QVBoxLayout;
    m_list->setSpacing(8);
    column->addLayout(m_list);
    auto* nav = new QHBoxLayout;
    nav->setSpacing(10);
    //% "Back"
    auto* back = new CredentialButton(qtTrId("common.back"), QStringLiteral("chevron.left"), false, this);
    back->setObjectName(QStringLiteral("backButton"));
    connect(back, &QPushButton::clicked, model, &APIBillingModel::back);
    nav->addWidget(back);
    nav->addStretch(1);
    //% "Next"
    m_next = new CredentialButton(qtTrId("common.next"), QStringLiteral("chevron.right"), true, this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    connect(m_next, &QPushButton::clicked, model, &APIBillingModel::next);
    nav->addWidget(m_next);
    column->addLayout(nav);
    refresh();
}

void APISelectOrgStep::refresh()
{
    while (QLayoutItem* item = m_list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const APIWizardState& s = m_model->wizardState();
    for (const APIOrganization& o : s.testedOrganizations) {
        auto* row = new OrganizationRow(o.name, o.id, std::nullopt, s.selectedOrgId == o.id, this);
        const QString id = o.id;
        connect(row, &QAbstractButton::clicked, m_model, [model = m_model, id] { model->selectOrganization(id); });
        m_list->addWidget(row);
    }
    m_next->setEnabled(m_model->canGoNext());
}

// --- APIConfirmStep ------------------------------------------------------------------------

APIConfirmStep::APIConfirmStep(APIBillingModel* model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("APIConfirmStep"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    //% "Review configuration"
    const QString title = qtTrId("wizard.review_config");
    //% "Check what will be saved for this profile."
    const QString subtitle = qtTrId("wizard.confirm_settings");
    column->addWidget(makeStepHeader(title, subtitle, this));

    auto* card = new RoundedBox(6, DesignTokens::Colors::cardBackground, DesignTokens::Colors::cardBorder, this);
    card->setObjectName(QStringLiteral("reviewCard"));
    auto* cv = new QVBoxLayout(card);
    cv->setContentsMargins(12, 12, 12, 12);
    cv->setSpacing(12);
    const APIWizardState& s = model->wizardState();
    auto* masked = new TokenLabel(CredentialText::maskSecret(s.apiSessionKey.trimmed()), kitFont(12, QFont::Normal, true),
                                  SystemColors::label, TokenLabel::Role::primary);
    masked->setObjectName(QStringLiteral("maskedKey"));
    //% "Console session key"
    cv->addWidget(makeDetailRow(QStringLiteral("key"), qtTrId("wizard.api_session_key"), masked, card));
    if (const APIOrganization* org = model->selectedOrganization()) {
        cv->addWidget(makeDivider(card));
        auto* value = new QWidget;
        auto* vv = new QVBoxLayout(value);
        vv->setContentsMargins(0, 0, 0, 0);
        vv->setSpacing(3);
        vv->addWidget(new TokenLabel(org->name, kitFont(12, QFont::Medium), SystemColors::label, TokenLabel::Role::primary, value));
        vv->addWidget(new TokenLabel(org->id, kitFont(11, QFont::Normal, true), SystemColors::secondaryLabel, TokenLabel::Role::secondary, value));
        //% "Organization"
        QWidget* row = makeDetailRow(QStringLiteral("building.2"), qtTrId("wizard.organization"), value, card);
        row->setObjectName(QStringLiteral("organizationRow"));
        cv->addWidget(row);
    }
    if (model->apiKeyHasChanged()) {
        cv->addWidget(makeDivider(card));
        auto* notice = new QWidget(card);
        notice->setObjectName(QStringLiteral("keyUpdateNotice"));
        auto* nh = new QHBoxLayout(notice);
        nh->setContentsMargins(0, 0, 0, 0);
        nh->setSpacing(8);
        nh->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle"), 12, SystemColors::orange, 0, notice));
        //% "Saving replaces the Console key stored for this profile."
        nh->addWidget(makeText(qtTrId("wizard.api_key_will_update"), kitFont(11), SystemColors::secondaryLabel, notice), 1);
        cv->addWidget(notice);
    }
    column->addWidget(card);

    m_result = new ResultBox(this);
    column->addWidget(m_result);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    m_back = new CredentialButton(qtTrId("common.back"), QStringLiteral("chevron.left"), false, this);
    m_back->setObjectName(QStringLiteral("backButton"));
    connect(m_back, &QPushButton::clicked, model, &APIBillingModel::back);
    buttons->addWidget(m_back);
    buttons->addStretch(1);
    m_save = new CredentialButton(QString(), QStringLiteral("checkmark.circle"), true, this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    connect(m_save, &QPushButton::clicked, model, &APIBillingModel::saveConfiguration);
    buttons->addWidget(m_save);
    column->addLayout(buttons);
    refresh();
}

void APIConfirmStep::refresh()
{
    const bool saving = m_model->isSaving();
    m_back->setEnabled(!saving);
    m_save->setEnabled(!saving);
    m_save->setBusy(saving);
    //% "Saving…"
    const QString savingText = qtTrId("wizard.saving");
    //% "Save configuration"
    const QString save = qtTrId("wizard.save_configuration");
    m_save->setText(saving ? savingText : save);
    const ValidationState& v = m_model->wizardState().validationState;
    m_result->display(v.isError() ? v : ValidationState::idle());
}

// --- page ----------------------------------------------------------------------------------

APIBillingView::APIBillingView(QWidget* parent)
    : APIBillingView(CredentialServices::current(), parent)
{
}

APIBillingView::APIBillingView(CredentialServices services, QWidget* parent)
    : QWidget(parent)
    , m_model(new APIBillingModel(std::move(services), this))
{
    setObjectName(QStringLiteral("APIBillingView"));
    m_model->setWindow(this);
    AppPageScaffold page(this);
    QWidget* column = page.columnWidget();
    page.column()->addWidget(new SettingsPageHeader(
        //% "API Console"
        qtTrId("api.title"),
        //% "Track Anthropic Console billing for this profile with a Console session key."
        qtTrId("api.subtitle"), column));

    m_status = new StatusCard(column);
    m_statusTitle = new TokenLabel(QString(), DesignTokens::Typography::bodyMedium(), SystemColors::label, TokenLabel::Role::primary, m_status);
    m_statusTitle->setObjectName(QStringLiteral("statusTitle"));
    m_status->lines()->addWidget(m_statusTitle);
    m_maskedKey = new TokenLabel(QString(), DesignTokens::Typography::captionMono(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, m_status);
    m_maskedKey->setObjectName(QStringLiteral("maskedKey"));
    m_status->lines()->addWidget(m_maskedKey);
    m_expiryRow = new QWidget(m_status);
    m_expiryRow->setObjectName(QStringLiteral("expiryRow"));
    auto* er = new QHBoxLayout(m_expiryRow);
    er->setContentsMargins(0, 0, 0, 0);
    er->setSpacing(4);
    m_expirySymbol = new SymbolView(QString(), 11, SystemColors::secondaryLabel, 0, m_expiryRow);
    er->addWidget(m_expirySymbol);
    m_expiryText = new TokenLabel(QString(), kitFont(11), SystemColors::secondaryLabel, TokenLabel::Role::other, m_expiryRow);
    m_expiryText->setObjectName(QStringLiteral("expiryText"));
    er->addWidget(m_expiryText);
    er->addStretch(1);
    m_status->lines()->addWidget(m_expiryRow);
    //% "Remove"
    m_remove = new CredentialButton(qtTrId("common.remove"), QStringLiteral("trash"), false);
    m_remove->setObjectName(QStringLiteral("removeButton"));
    m_remove->setTint(SystemColors::red);
    connect(m_remove, &QPushButton::clicked, m_model, &APIBillingModel::removeCredentials);
    m_status->setTrailing(m_remove);
    page.column()->addWidget(m_status);

    page.column()->addWidget(makeWizardCard(column, m_indicator, m_stepHost, 3));
    page.finish();

    connect(m_model, &APIBillingModel::changed, this, &APIBillingView::redraw);
    redraw();
}

void APIBillingView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->appear();
}

void APIBillingView::redraw()
{
    const bool connected = m_model->isConnected();
    m_status->dot()->setOn(connected);
    //% "Connected"
    const QString connectedText = qtTrId("general.connected");
    //% "Not connected"
    const QString notConnected = qtTrId("general.not_connected");
    m_statusTitle->setText(connected ? connectedText : notConnected);
    m_maskedKey->setVisible(connected);
    m_maskedKey->setText(m_model->maskedKey());
    m_remove->setVisible(connected);

    const auto row = m_model->expiryRow();
    m_expiryRow->setVisible(row.has_value());
    if (row) {
        switch (*row) {
        case CredentialText::ExpiryRow::expired:
            m_expirySymbol->setSymbol(QStringLiteral("exclamationmark.circle.fill"));
            m_expirySymbol->setColor(SystemColors::red);
            m_expiryText->setColor(SystemColors::red);
            //% "Session expired"
            m_expiryText->setText(qtTrId("Session expired"));
            break;
        case CredentialText::ExpiryRow::expiresSoon:
            m_expirySymbol->setSymbol(QStringLiteral("exclamationmark.triangle.fill"));
            m_expirySymbol->setColor(SystemColors::orange);
            m_expiryText->setColor(SystemColors::orange);
            //% "Expires soon"
            m_expiryText->setText(qtTrId("Expires soon"));
            break;
        case CredentialText::ExpiryRow::later:
            m_expirySymbol->setSymbol(QStringLiteral("clock"));
            m_expirySymbol->setColor(SystemColors::secondaryLabel);
            m_expiryText->setColor(SystemColors::secondaryLabel);
            //% "Expires %1"
            m_expiryText->setText(qtTrId("Expires ").arg(FormatterHelper::timeUntilReset(*m_model->storedExpiry(), m_model->now())));
            break;
        }
    }

    const int value = int(m_model->wizardState().currentStep);
    m_indicator->setCurrent(value - 1, APIBillingModel::stepTitle(value));
    const std::pair<int, quint64> shown{value, m_model->generation()};
    if (shown != m_shownStep || !m_step) {
        m_shownStep = shown;
        QWidget* next = nullptr;
        switch (m_model->wizardState().currentStep) {
        case APIWizardStep::enterKey: next = new APIEnterKeyStep(m_model); break;
        case APIWizardStep::selectOrg: next = new APISelectOrgStep(m_model); break;
        case APIWizardStep::confirm: next = new APIConfirmStep(m_model); break;
        }
        replaceStep(m_stepHost, m_step, next);
        return;
    }
    if (auto* s = qobject_cast<APIEnterKeyStep*>(m_step))
        s->refresh();
    else if (auto* s = qobject_cast<APISelectOrgStep*>(m_step))
        s->refresh();
    else if (auto* s = qobject_cast<APIConfirmStep*>(m_step))
        s->refresh();
}
