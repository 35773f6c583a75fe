#include "GatewayRewriteCredentialsView.h"

#include "DesignTokens.h"
#include "GatewayRewriteCredentialsModel.h"
#include "GatewayRewriteWidgets.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

//% "No gateway-rewrite rule currently references a named secret."
QString emptySubtitle() { return qtTrId("gateway.secrets.none_referenced"); }

QString listSubtitle()
{
    //% "Values referenced by your rules. Stored in the keyring on this device and never travel through your organization's policy. A rotated or newly-saved value takes effect the next time Spendlark restarts the monitor."
    return qtTrId("gateway.secrets.list_subtitle");
}

} // namespace

GatewayRewriteCredentialsView::GatewayRewriteCredentialsView(QWidget* parent)
    : GatewayRewriteCredentialsView(GatewayRewriteServices::live(), parent)
{
}

GatewayRewriteCredentialsView::GatewayRewriteCredentialsView(GatewayRewriteServices services, QWidget* parent)
    : QWidget(parent)
    , m_model(new GatewayRewriteCredentialsModel(std::move(services), this))
{
    setObjectName(QStringLiteral("GatewayRewriteCredentialsView"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(16);
    connect(m_model, &GatewayRewriteCredentialsModel::namesChanged, this, &GatewayRewriteCredentialsView::rebuild);
    connect(m_model, &GatewayRewriteCredentialsModel::changed, this, &GatewayRewriteCredentialsView::redraw);
    rebuild();
}

GatewayRewriteCredentialsView::~GatewayRewriteCredentialsView() { m_model->disappear(); }

void GatewayRewriteCredentialsView::rebuild()
{
    if (m_card) {
        m_column->removeWidget(m_card);
        m_card->setObjectName(QString());
        for (QWidget* row : std::as_const(m_rows))
            row->setObjectName(QString());
        m_card->hide();
        m_card->deleteLater();
    }
    m_rows.clear();
    const QStringList& names = m_model->secretNames();
    auto* content = new QWidget;
    auto* l = new QVBoxLayout(content);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    if (names.isEmpty()) {
        auto* hint = new TokenLabel(
            //% "Add a \"${secret:NAME}\" placeholder to a gateway-rewrite rule's headers to see it listed here."
            qtTrId("gateway.secrets.empty_hint"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
            TokenLabel::Role::secondary, content);
        hint->setObjectName(QStringLiteral("emptySecretsHint"));
        hint->setWordWrap(true);
        l->addWidget(hint);
    } else {
        for (qsizetype i = 0; i < names.size(); ++i) {
            QWidget* row = makeRow(names[i]);
            row->setParent(content);
            l->addWidget(row);
            m_rows.insert(names[i], row);
            if (i + 1 < names.size())
                l->addWidget(makeDivider(content));
        }
    }
    m_card = new SettingsSectionCard(//% "Named Secrets"
                                     qtTrId("gateway.secrets.title"), names.isEmpty() ? emptySubtitle() : listSubtitle(), content, this);
    m_card->setObjectName(QStringLiteral("namedSecretsCard"));
    m_column->insertWidget(0, m_card);
    m_card->show();
    redraw();
}

QWidget* GatewayRewriteCredentialsView::makeRow(const QString& name)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("secretRow"));
    row->setProperty("secretName", name);
    auto* l = new QVBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    QFont mono = DesignTokens::Typography::monospaced();
    mono.setWeight(QFont::Medium);
    auto* title = new TokenLabel(name, mono, SystemColors::label, TokenLabel::Role::primary, row);
    title->setObjectName(QStringLiteral("secretName"));
    title->setTextFormat(Qt::PlainText);
    l->addWidget(title);

    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    GatewayRewriteCredentialsModel* model = m_model;
    //% "Paste value"
    auto* field = makeGatewayField(qtTrId("gateway.secrets.paste_value"), QStringLiteral("secretField"), row);
    field->setEchoMode(QLineEdit::Password);
    field->setFont(DesignTokens::Typography::monospaced());
    field->setAccessibleName(name);
    connect(field, &QLineEdit::textEdited, model, [model, name](const QString& t) { model->setDraft(name, t); });
    line->addWidget(field, 1);
    l->addLayout(line);

    auto* note = new TokenLabel(
        //% "Managed by your organization — set by your organization's policy and can't be changed here."
        qtTrId("gateway.secrets.managed_note"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
        TokenLabel::Role::secondary, row);
    note->setObjectName(QStringLiteral("secretManagedNote"));
    note->setWordWrap(true);
    l->addWidget(note);
    auto* status = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::other, row);
    status->setObjectName(QStringLiteral("secretStatus"));
    status->setTextFormat(Qt::PlainText);
    status->setWordWrap(true);
    l->addWidget(status);
    return row;
}

void GatewayRewriteCredentialsView::redraw()
{
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        const QString& name = it.key();
        QWidget* row = it.value();
        auto* field = row->findChild<QLineEdit*>(QStringLiteral("secretField"));
        setFieldText(field, m_model->draft(name));
        field->setEnabled(!m_model->isManaged(name));

        // The button's title is its face: a new face when it turns from Save to Delete.
        const bool saves = m_model->buttonSaves(name);
        auto* button = row->findChild<SettingsButton*>(QStringLiteral("secretButton"));
        if (!button || button->property("saves").toBool() != saves) {
            auto* line = static_cast<QHBoxLayout*>(row->layout()->itemAt(1)->layout());
            if (button) {
                line->removeWidget(button);
                button->setObjectName(QString()); // gone for lookups before its deferred deletion
                button->hide();
                button->deleteLater();
            }
            GatewayRewriteCredentialsModel* model = m_model;
            //% "Save"
            const QString saveTitle = qtTrId("gateway.secrets.save");
            //% "Delete"
            const QString deleteTitle = qtTrId("gateway.secrets.delete");
            button = new SettingsButton(saves ? saveTitle : deleteTitle, std::nullopt,
                                        saves ? SettingsButton::SettingsButtonVariant::primary
                                              : SettingsButton::SettingsButtonVariant::destructive,
                                        [model, name] { model->press(name); }, row);
            button->setObjectName(QStringLiteral("secretButton"));
            button->setProperty("saves", saves);
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            line->addWidget(button);
        }
        setEnabledFaded(button, m_model->buttonEnabled(name));

        row->findChild<QWidget*>(QStringLiteral("secretManagedNote"))->setVisible(m_model->isManaged(name));
        auto* status = row->findChild<TokenLabel*>(QStringLiteral("secretStatus"));
        const auto text = m_model->statusText(name);
        status->setText(text.value_or(QString()));
        status->setVisible(text.has_value());
        status->setColor(m_model->hasValue(name) ? ColorToken(SystemColors::secondaryLabel) : ColorToken(SystemColors::red));
    }
}

void GatewayRewriteCredentialsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        m_model->appear();
    }
}

void GatewayRewriteCredentialsView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && m_shown) {
        m_shown = false;
        m_model->disappear();
    }
}
