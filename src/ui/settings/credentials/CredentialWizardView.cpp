#include "CredentialWizardView.h"

#include "AppPageSupport.h"
#include "CredentialText.h"
#include "CredentialWidgets.h"
#include "CredentialWizardModel.h"
#include "DateTexts.h"
#include "DesignTokens.h"
#include "SettingsComponents.h"
#include "StepIndicator.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

// --- EnterKeyStep --------------------------------------------------------------------------

EnterKeyStep::EnterKeyStep(CredentialWizardModel* model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    const CredentialWizardKind& kind = model->kind();
    setObjectName(kind.stepNamePrefix + QStringLiteral("EnterKeyStep"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* signInBlock = new QVBoxLayout;
    signInBlock->setSpacing(8);
    signInBlock->addWidget(makeText(kind.signInDescription, kitFont(12), SystemColors::secondaryLabel, this));
    m_signIn = new CredentialButton(kind.signInButton, QStringLiteral("globe"), true, this);
    m_signIn->setObjectName(QStringLiteral("signInButton"));
    connect(m_signIn, &QPushButton::clicked, model, &CredentialWizardModel::beginSignIn);
    signInBlock->addWidget(m_signIn, 0, Qt::AlignLeft);
    column->addLayout(signInBlock);

    auto* manual = new QWidget;
    auto* mv = new QVBoxLayout(manual);
    mv->setContentsMargins(0, 8, 0, 0);
    mv->setSpacing(8);
    mv->addWidget(makeText(kind.keyLabel, kitFont(12, QFont::Medium), SystemColors::secondaryLabel, manual));
    m_key = new QLineEdit(manual);
    m_key->setObjectName(kind.keyFieldName);
    // The key is a secret: it is never shown as typed.
    m_key->setEchoMode(QLineEdit::Password);
    m_key->setFont(kitFont(12, QFont::Normal, kind.monospacedKey));
    m_key->setPlaceholderText(kind.keyPlaceholder);
    m_key->setTextMargins(6, 6, 6, 6);
    connect(m_key, &QLineEdit::textEdited, model, &CredentialWizardModel::setSessionKey);
    mv->addWidget(m_key);
    mv->addWidget(makeText(kind.keyHelp, kitFont(11), SystemColors::secondaryLabel, manual));
    auto* testRow = new QHBoxLayout;
    testRow->addStretch(1);
    m_test = new CredentialButton(QString(), kind.testButtonSymbol, true, manual);
    m_test->setObjectName(kind.testButtonName);
    connect(m_test, &QPushButton::clicked, model, &CredentialWizardModel::testConnection);
    testRow->addWidget(m_test);
    mv->addLayout(testRow);
    m_disclosure = new DisclosureGroup(kind.manualKeyDisclosure, manual, this);
    column->addWidget(m_disclosure);

    m_result = new ResultBox(this);
    column->addWidget(m_result);
    refresh();
}

void EnterKeyStep::refresh()
{
    const WizardState& s = m_model->wizardState();
    const bool validating = s.validationState.isValidating();
    m_signIn->setEnabled(m_model->canSignIn());
    if (m_key->text() != s.sessionKey)
        m_key->setText(s.sessionKey);
    m_test->setEnabled(m_model->canTest());
    m_test->setBusy(validating);
    m_test->setText(validating ? m_model->kind().testingButton : m_model->kind().testButton);
    m_result->display(s.validationState);
}

// --- SelectOrgStep -------------------------------------------------------------------------

SelectOrgStep::SelectOrgStep(CredentialWizardModel* model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(model->kind().stepNamePrefix + QStringLiteral("SelectOrgStep"));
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
    connect(back, &QPushButton::clicked, model, &CredentialWizardModel::back);
    nav->addWidget(back);
    nav->addStretch(1);
    //% "Next"
    m_next = new CredentialButton(qtTrId("common.next"), QStringLiteral("chevron.right"), true, this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    connect(m_next, &QPushButton::clicked, model, &CredentialWizardModel::next);
    nav->addWidget(m_next);
    column->addLayout(nav);
    refresh();
}

void SelectOrgStep::refresh()
{
    while (QLayoutItem* item = m_list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const WizardState& s = m_model->wizardState();
    for (const OrganizationChoice& o : s.testedOrganizations) {
        auto* row = new OrganizationRow(o.name, o.id, o.badge, s.selectedOrgId == o.id, this);
        const QString id = o.id;
        connect(row, &QAbstractButton::clicked, m_model, [model = m_model, id] { model->selectOrganization(id); });
        m_list->addWidget(row);
    }
    m_next->setEnabled(m_model->canGoNext());
}

// --- ConfirmStep ---------------------------------------------------------------------------

ConfirmStep::ConfirmStep(CredentialWizardModel* model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    const CredentialWizardKind& kind = model->kind();
    setObjectName(kind.stepNamePrefix + QStringLiteral("ConfirmStep"));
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
    auto* masked = new TokenLabel(CredentialText::maskSecret(model->keyToUse()), kitFont(12, QFont::Normal, true), SystemColors::label,
                                  TokenLabel::Role::primary);
    masked->setObjectName(QStringLiteral("maskedKey"));
    cv->addWidget(makeDetailRow(QStringLiteral("key"), kind.confirmKeyLabel, masked, card));
    if (const OrganizationChoice* org = model->selectedOrganization()) {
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
    if (model->keyHasChanged()) {
        cv->addWidget(makeDivider(card));
        auto* notice = new QWidget(card);
        notice->setObjectName(QStringLiteral("keyUpdateNotice"));
        auto* nh = new QHBoxLayout(notice);
        nh->setContentsMargins(0, 0, 0, 0);
        nh->setSpacing(8);
        nh->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle"), 12, SystemColors::orange, 0, notice));
        nh->addWidget(makeText(kind.keyWillUpdate, kitFont(11), SystemColors::secondaryLabel, notice), 1);
        cv->addWidget(notice);
    }
    column->addWidget(card);

    m_result = new ResultBox(this);
    column->addWidget(m_result);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    m_back = new CredentialButton(qtTrId("common.back"), QStringLiteral("chevron.left"), false, this);
    m_back->setObjectName(QStringLiteral("backButton"));
    connect(m_back, &QPushButton::clicked, model, &CredentialWizardModel::back);
    buttons->addWidget(m_back);
    buttons->addStretch(1);
    m_save = new CredentialButton(QString(), QStringLiteral("checkmark.circle"), true, this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    connect(m_save, &QPushButton::clicked, model, &CredentialWizardModel::saveConfiguration);
    buttons->addWidget(m_save);
    column->addLayout(buttons);
    refresh();
}

void ConfirmStep::refresh()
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
    // A failed save shows here, where the person pressed Save.
    const ValidationState& v = m_model->wizardState().validationState;
    m_result->display(v.isError() ? v : ValidationState::idle());
}

// --- page ----------------------------------------------------------------------------------

CredentialWizardView::CredentialWizardView(CredentialWizardModel* model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    const CredentialWizardKind& kind = m_model->kind();
    m_model->setParent(this);
    setObjectName(kind.logName);
    m_model->setWindow(this);
    AppPageScaffold page(this);
    QWidget* column = page.columnWidget();
    page.column()->addWidget(new SettingsPageHeader(kind.pageTitle, kind.pageSubtitle, column));

    m_status = new StatusCard(column);
    m_statusTitle = new TokenLabel(QString(), DesignTokens::Typography::bodyMedium(), SystemColors::label, TokenLabel::Role::primary, m_status);
    m_statusTitle->setObjectName(QStringLiteral("statusTitle"));
    m_status->lines()->addWidget(m_statusTitle);
    m_maskedKey = new TokenLabel(QString(), DesignTokens::Typography::captionMono(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, m_status);
    m_maskedKey->setObjectName(QStringLiteral("maskedKey"));
    m_status->lines()->addWidget(m_maskedKey);
    if (kind.expiry) {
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
    }
    //% "Remove"
    m_remove = new CredentialButton(qtTrId("common.remove"), QStringLiteral("trash"), false);
    m_remove->setObjectName(QStringLiteral("removeButton"));
    m_remove->setTint(SystemColors::red);
    connect(m_remove, &QPushButton::clicked, m_model, &CredentialWizardModel::removeCredentials);
    m_status->setTrailing(m_remove);
    page.column()->addWidget(m_status);

    page.column()->addWidget(makeWizardCard(column, m_indicator, m_stepHost, 3));
    page.finish();

    connect(m_model, &CredentialWizardModel::changed, this, &CredentialWizardView::redraw);
    redraw();
}

void CredentialWizardView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->appear();
}

void CredentialWizardView::redraw()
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
    if (m_expiryRow)
        showExpiry();

    const int raw = int(m_model->wizardState().currentStep);
    m_indicator->setCurrent(raw, m_model->kind().stepTitle(raw + 1));
    const std::pair<int, quint64> shown{raw, m_model->generation()};
    if (shown != m_shownStep || !m_step) {
        m_shownStep = shown;
        QWidget* next = nullptr;
        switch (m_model->wizardState().currentStep) {
        case WizardStep::enterKey: next = new EnterKeyStep(m_model); break;
        case WizardStep::selectOrg: next = new SelectOrgStep(m_model); break;
        case WizardStep::confirm: next = new ConfirmStep(m_model); break;
        }
        replaceStep(m_stepHost, m_step, next);
        return;
    }
    if (auto* s = qobject_cast<EnterKeyStep*>(m_step))
        s->refresh();
    else if (auto* s = qobject_cast<SelectOrgStep*>(m_step))
        s->refresh();
    else if (auto* s = qobject_cast<ConfirmStep*>(m_step))
        s->refresh();
}

void CredentialWizardView::showExpiry()
{
    const auto row = m_model->expiryRow();
    m_expiryRow->setVisible(row.has_value());
    if (!row)
        return;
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
