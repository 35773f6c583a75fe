#include "SpendlarkKeyView.h"

#include "AppPageSupport.h"
#include "CredentialText.h"
#include "CredentialWidgets.h"
#include "DesignTokens.h"
#include "LoggingService.h"
#include "MonitorControl.h"
#include "PreferenceStore.h"
#include "SecretService.h"
#include "SecretStore.h"
#include "SettingsComponents.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

SpendlarkKeyModel::SpendlarkKeyModel(CredentialServices services, QObject* parent)
    : QObject(parent)
    , m_s(std::move(services))
{
}

void SpendlarkKeyModel::setAPIKey(const QString& text)
{
    if (m_apiKey == text)
        return;
    m_apiKey = text;
    Q_EMIT changed();
}

bool SpendlarkKeyModel::buttonEnabled() const
{
    if (m_isManaged)
        return false;
    return !m_apiKey.isEmpty() || m_hasKey;
}

void SpendlarkKeyModel::pressButton()
{
    if (!buttonEnabled())
        return;
    if (m_apiKey.isEmpty())
        deleteApiKey();
    else
        saveApiKey();
}

void SpendlarkKeyModel::appear()
{
    refreshKeyStatus();
    readDelivery();
    Q_EMIT changed();
}

void SpendlarkKeyModel::readDelivery()
{
    m_delivery = m_s.deliveryHealth ? m_s.deliveryHealth() : DeliveryHealth{};
}

void SpendlarkKeyModel::refreshKeyStatus()
{
    const QString name = SecretIdentifier::ingestApiKey();
    m_hasKey = m_s.secrets->exists(name);
    m_isManaged = SecretService::managedIngestKey(*m_s.defaults).has_value();
    if (m_hasKey) {
        //% "Key configured"
        m_apiKeyStatus = qtTrId("Key configured");
        try {
            const QString key = m_s.secrets->read(name);
            // The tail of a short key would give away too much of it.
            if (CredentialText::characterCount(key) >= 21)
                //% "Key configured (ends in %1)"
                m_apiKeyStatus = qtTrId("spendlark_key.configured_ends_in").arg(CredentialText::lastCharacters(key, 4));
        } catch (const SecretStoreError&) {
        }
    } else {
        //% "No API key configured — telemetry delivery is paused."
        m_apiKeyStatus = qtTrId("spendlark_key.not_configured");
    }
    Q_EMIT changed();
}

void SpendlarkKeyModel::saveApiKey()
{
    if (m_isManaged)
        return;
    // Spaces, tabs and line breaks at the ends are never part of a key.
    const QString trimmed = m_apiKey.trimmed();
    if (trimmed.isEmpty())
        return;
    try {
        m_s.secrets->write(SecretIdentifier::ingestApiKey(), trimmed);
    } catch (const SecretStoreError& e) {
        //% "Failed to save: %1"
        m_apiKeyStatus = qtTrId("common.failed_to_save").arg(e.description());
        Q_EMIT changed();
        return;
    }
    applied(QStringLiteral("SpendlarkKeyView: ingest API key saved by user"));
}

void SpendlarkKeyModel::deleteApiKey()
{
    if (m_isManaged)
        return;
    try {
        m_s.secrets->remove(SecretIdentifier::ingestApiKey());
    } catch (const SecretStoreError& e) {
        //% "Failed to delete: %1"
        m_apiKeyStatus = qtTrId("common.failed_to_delete").arg(e.description());
        Q_EMIT changed();
        return;
    }
    applied(QStringLiteral("SpendlarkKeyView: ingest API key deleted by user"));
}

void SpendlarkKeyModel::applied(const QString& logLine)
{
    m_apiKey.clear();
    refreshKeyStatus();
    LoggingService::shared().log(logLine);
    m_s.monitor->applyIngestKeyChange();
    readDelivery();
    Q_EMIT changed();
}

// --- view ----------------------------------------------------------------------------------

namespace {

QWidget* deliveryDot(const ColorToken& color, const QString& text, const QString& name, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    auto* dot = new RoundedBox(3, color, {}, row);
    dot->setFixedSize(6, 6);
    h->addWidget(dot, 0, Qt::AlignVCenter);
    auto* label = new TokenLabel(text, kitFont(11, QFont::Medium), SystemColors::secondaryLabel, TokenLabel::Role::secondary, row);
    label->setObjectName(QStringLiteral("delivery_") + name);
    h->addWidget(label);
    return row;
}

} // namespace

SpendlarkKeyView::SpendlarkKeyView(QWidget* parent)
    : SpendlarkKeyView(CredentialServices::standard(), parent)
{
}

SpendlarkKeyView::SpendlarkKeyView(CredentialServices services, QWidget* parent)
    : QWidget(parent)
    , m_model(new SpendlarkKeyModel(std::move(services), this))
{
    setObjectName(QStringLiteral("SpendlarkKeyView"));
    AppPageScaffold page(this);
    QWidget* column = page.columnWidget();
    page.column()->addWidget(new SettingsPageHeader(//% "Spendlark"
                                                    qtTrId("spendlark_key.title"),
                                                    //% "Ingest API key for shipping telemetry to the Spendlark platform."
                                                    qtTrId("spendlark_key.subtitle"), column));

    auto* keyBody = new QWidget;
    auto* kv = new QVBoxLayout(keyBody);
    kv->setContentsMargins(16, 12, 16, 16);
    kv->setSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    m_field = new QLineEdit(keyBody);
    m_field->setObjectName(QStringLiteral("ingestKeyField"));
    m_field->setEchoMode(QLineEdit::Password);
    m_field->setFont(kitFont(12, QFont::Normal, true));
    //% "Paste your API key"
    m_field->setPlaceholderText(qtTrId("Paste your API key"));
    connect(m_field, &QLineEdit::textEdited, m_model, &SpendlarkKeyModel::setAPIKey);
    // Return only ends the edit: the button alone saves or deletes.
    row->addWidget(m_field, 1);
    m_button = new CredentialButton(QString(), QString(), true, keyBody);
    m_button->setObjectName(QStringLiteral("keyButton"));
    connect(m_button, &QPushButton::clicked, m_model, &SpendlarkKeyModel::pressButton);
    row->addWidget(m_button);
    kv->addLayout(row);
    // The key's lookup text names the macOS mechanism; its English reads as Linux has it.
    //% "Managed by your organization — set by your organization's policy and can't be changed here."
    m_managedNote = makeText(qtTrId("Managed by your organization — provisioned via MDM and can't be changed here."),
                             DesignTokens::Typography::caption(), SystemColors::secondaryLabel, keyBody);
    m_managedNote->setObjectName(QStringLiteral("managedNote"));
    kv->addWidget(m_managedNote);
    m_status = makeText(QString(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel, keyBody);
    m_status->setObjectName(QStringLiteral("keyStatus"));
    kv->addWidget(m_status);
    page.column()->addWidget(new SettingsSectionCard(
        //% "Ingest API Key"
        qtTrId("spendlark_key.card_title"),
        //% "Required for telemetry delivery. Events are queued locally until a valid key is configured."
        qtTrId("spendlark_key.card_subtitle"), keyBody, column));

    auto* deliveryHolder = new QWidget;
    auto* dv = new QVBoxLayout(deliveryHolder);
    dv->setContentsMargins(16, 12, 16, 16);
    m_deliveryBody = new QWidget(deliveryHolder);
    dv->addWidget(m_deliveryBody);
    page.column()->addWidget(new SettingsSectionCard(//% "Delivery Status"
                                                     qtTrId("spendlark_key.delivery_title"),
                                                     //% "Event delivery health from local telemetry."
                                                     qtTrId("spendlark_key.delivery_subtitle"), deliveryHolder, column));
    page.finish();

    connect(m_model, &SpendlarkKeyModel::changed, this, &SpendlarkKeyView::redraw);
    redraw();
}

void SpendlarkKeyView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->appear();
}

void SpendlarkKeyView::redraw()
{
    if (m_field->text() != m_model->apiKey())
        m_field->setText(m_model->apiKey());
    m_field->setEnabled(!m_model->isManaged());
    //% "Save"
    const QString save = qtTrId("Save");
    //% "Delete"
    const QString remove = qtTrId("Delete");
    m_button->setText(m_model->buttonSaves() ? save : remove);
    m_button->setEnabled(m_model->buttonEnabled());
    m_button->updateGeometry();
    m_managedNote->setVisible(m_model->isManaged());
    m_status->setVisible(!m_model->apiKeyStatus().isEmpty());
    m_status->setText(m_model->apiKeyStatus());
    m_status->setColor(m_model->hasKey() ? ColorToken(SystemColors::secondaryLabel) : ColorToken(SystemColors::red));

    // The delivery card, from the counts read when the page was shown or last changed.
    delete m_deliveryBody->layout();
    for (QWidget* child : m_deliveryBody->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    auto* v = new QVBoxLayout(m_deliveryBody);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    const DeliveryHealth& d = m_model->delivery();
    if (d.pending + d.shipped + d.failed < 1) {
        //% "No telemetry events recorded yet."
        auto* empty = makeText(qtTrId("No telemetry events recorded yet."), kitFont(11), SystemColors::secondaryLabel, m_deliveryBody);
        empty->setObjectName(QStringLiteral("deliveryEmpty"));
        v->addWidget(empty);
    } else {
        auto* row = new QHBoxLayout;
        row->setSpacing(16);
        //% "%n shipped"
        row->addWidget(deliveryDot(SystemColors::green, qtTrId("spendlark_key.delivery.shipped", int(d.shipped)), QStringLiteral("shipped"),
                                   m_deliveryBody));
        //% "%n pending"
        row->addWidget(deliveryDot(SystemColors::orange, qtTrId("spendlark_key.delivery.pending", int(d.pending)), QStringLiteral("pending"),
                                   m_deliveryBody));
        //% "%n failed"
        row->addWidget(deliveryDot(SystemColors::red, qtTrId("spendlark_key.delivery.failed", int(d.failed)), QStringLiteral("failed"),
                                   m_deliveryBody));
        row->addStretch(1);
        v->addLayout(row);
    }
    if (!m_model->hasKey()) {
        //% "No API key configured — events are queuing locally."
        auto* queuing = makeText(qtTrId("No API key configured — events are queuing locally."), kitFont(11), SystemColors::orange, m_deliveryBody);
        queuing->setObjectName(QStringLiteral("queueNote"));
        v->addWidget(queuing);
    }
}
