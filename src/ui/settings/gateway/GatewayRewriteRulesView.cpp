#include "GatewayRewriteRulesView.h"

#include "DesignTokens.h"
#include "GatewayRewriteRuleEditorSheet.h"
#include "GatewayRewriteRulesModel.h"
#include "GatewayRewriteWidgets.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "ToggleSwitch.h"
#include "AppPageSupport.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QWidget* vbox(QWidget* parent, int spacing, QVBoxLayout** layout = nullptr)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    if (layout)
        *layout = l;
    return w;
}

QFont monoMedium()
{
    QFont f = DesignTokens::Typography::monospaced();
    f.setWeight(QFont::Medium);
    return f;
}

} // namespace

GatewayRewriteRuleRow::GatewayRewriteRuleRow(GatewayRewriteRule rule, std::function<void()> onEdit, std::function<void()> onDelete,
                                             QWidget* parent)
    : QWidget(parent)
    , m_rule(std::move(rule))
{
    setObjectName(QStringLiteral("ruleRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->setAlignment(Qt::AlignTop);

    QVBoxLayout* lines = nullptr;
    auto* left = vbox(this, 3, &lines);
    auto* hosts = new QHBoxLayout;
    hosts->setSpacing(6);
    auto* from = new TokenLabel(m_rule.match.host, monoMedium(), SystemColors::label, TokenLabel::Role::primary, left);
    from->setObjectName(QStringLiteral("ruleMatchHost"));
    from->setTextFormat(Qt::PlainText);
    hosts->addWidget(from);
    hosts->addWidget(new SymbolView(QStringLiteral("arrow.right"), 10, SystemColors::secondaryLabel, 0, left));
    auto* to = new TokenLabel(m_rule.to.host, monoMedium(), SystemColors::label, TokenLabel::Role::primary, left);
    to->setObjectName(QStringLiteral("ruleDestinationHost"));
    to->setTextFormat(Qt::PlainText);
    hosts->addWidget(to);
    hosts->addStretch(1);
    lines->addLayout(hosts);
    auto* summary = new TokenLabel(this->summary(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                   TokenLabel::Role::secondary, left);
    summary->setObjectName(QStringLiteral("ruleSummary"));
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    lines->addWidget(summary);
    row->addWidget(left, 1);

    auto* edit = new GatewayRewriteIconButton(QStringLiteral("pencil"), QString(), SystemColors::label, std::move(onEdit), this);
    edit->setObjectName(QStringLiteral("editRuleButton"));
    //% "Edit rule"
    edit->setToolTip(qtTrId("gateway.rules.edit_rule"));
    edit->setAccessibleName(edit->toolTip());
    row->addWidget(edit, 0, Qt::AlignTop);
    auto* remove = new GatewayRewriteIconButton(QStringLiteral("trash"), QString(), SystemColors::red, std::move(onDelete), this);
    remove->setObjectName(QStringLiteral("deleteRuleButton"));
    //% "Delete rule"
    remove->setToolTip(qtTrId("gateway.rules.delete_rule"));
    remove->setAccessibleName(remove->toolTip());
    row->addWidget(remove, 0, Qt::AlignTop);
}

QString GatewayRewriteRuleRow::summary() const { return gatewayRewriteRuleSummary(m_rule); }

GatewayRewriteRulesView::GatewayRewriteRulesView(QWidget* parent)
    : GatewayRewriteRulesView(GatewayRewriteServices::live(), parent)
{
}

GatewayRewriteRulesView::GatewayRewriteRulesView(GatewayRewriteServices services, QWidget* parent)
    : QWidget(parent)
    , m_model(new GatewayRewriteRulesModel(std::move(services), this))
{
    setObjectName(QStringLiteral("GatewayRewriteRulesView"));
    build();
    connect(m_model, &GatewayRewriteRulesModel::changed, this, &GatewayRewriteRulesView::redraw);
    connect(m_model, &GatewayRewriteRulesModel::editorChanged, this, &GatewayRewriteRulesView::syncEditor);
    redraw();
}

GatewayRewriteRulesView::~GatewayRewriteRulesView()
{
    m_model->disappear();
    if (m_sheet)
        m_sheet->close();
}

void GatewayRewriteRulesView::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    GatewayRewriteRulesModel* model = m_model;

    // Redirect.
    QVBoxLayout* redirect = nullptr;
    auto* redirectContent = vbox(nullptr, 12, &redirect);
    auto* toggleRow = new QHBoxLayout;
    toggleRow->setSpacing(12);
    QVBoxLayout* labels = nullptr;
    auto* labelBox = vbox(redirectContent, 2, &labels);
    //% "Enable gateway rewrite"
    auto* enableTitle = new TokenLabel(qtTrId("gateway.rules.enable"), DesignTokens::Typography::bodyMedium(), SystemColors::label,
                                       TokenLabel::Role::primary, labelBox);
    enableTitle->setObjectName(QStringLiteral("enableTitle"));
    labels->addWidget(enableTitle);
    auto* caption = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary,
                                   labelBox);
    caption->setObjectName(QStringLiteral("enableCaption"));
    caption->setWordWrap(true);
    labels->addWidget(caption);
    toggleRow->addWidget(labelBox, 1);
    auto* toggle = new ToggleSwitch(Binding<bool>{[model] { return model->enabled(); }, [model](const bool& v) { model->setEnabled(v); }},
                                    redirectContent);
    toggle->setObjectName(QStringLiteral("enableSwitch"));
    toggle->setAccessibleName(enableTitle->text());
    toggleRow->addWidget(toggle, 0, Qt::AlignTop);
    redirect->addLayout(toggleRow);
    redirect->addWidget(makeDivider(redirectContent));
    auto* activateRow = new QWidget(redirectContent);
    activateRow->setObjectName(QStringLiteral("activateRow"));
    auto* ar = new QHBoxLayout(activateRow);
    ar->setContentsMargins(0, 0, 0, 0);
    ar->setSpacing(12);
    auto* statusSymbol = new SymbolView(QStringLiteral("checkmark.circle"), 12, SystemColors::secondaryLabel, 0, activateRow);
    statusSymbol->setObjectName(QStringLiteral("statusSymbol"));
    ar->addWidget(statusSymbol);
    auto* status = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary,
                                  activateRow);
    status->setObjectName(QStringLiteral("statusLabel"));
    ar->addWidget(status);
    ar->addStretch(1);
    redirect->addWidget(activateRow);
    auto* redirectCard = new SettingsSectionCard(
        //% "Redirect"
        qtTrId("gateway.rules.redirect_title"), //% "Turn redirection on or off, then Activate to apply your saved rules to the running monitor."
        qtTrId("gateway.rules.redirect_subtitle"),
        redirectContent, this);
    redirectCard->setObjectName(QStringLiteral("redirectCard"));
    column->addWidget(redirectCard);

    // Rules.
    QVBoxLayout* rulesContent = nullptr;
    auto* rulesBox = vbox(nullptr, 8, &rulesContent);
    auto* empty = new TokenLabel(
        //% "Add a rule to redirect matching traffic to a gateway you control."
        qtTrId("gateway.rules.empty_hint"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary,
        rulesBox);
    empty->setObjectName(QStringLiteral("emptyRulesNote"));
    empty->setWordWrap(true);
    rulesContent->addWidget(empty);
    auto* managed = new TokenLabel(
        //% "Your organization has pushed a gateway-rewrite policy. It takes precedence over any rules you've added locally; your local rules are kept and apply again automatically if the policy is removed."
        qtTrId("gateway.rules.managed_note"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary,
        rulesBox);
    managed->setObjectName(QStringLiteral("managedRulesNote"));
    managed->setWordWrap(true);
    rulesContent->addWidget(managed);
    m_rowsBox = vbox(rulesBox, 10, &m_rowsLayout);
    m_rowsBox->setObjectName(QStringLiteral("ruleRows"));
    rulesContent->addWidget(m_rowsBox);
    auto* rulesCard = new SettingsSectionCard(//% "Rewrite Rules"
                                              qtTrId("gateway.rules.title"), m_model->rulesSubtitle(), rulesBox, this);
    rulesCard->setObjectName(QStringLiteral("rulesCard"));
    column->addWidget(rulesCard);

    auto* addRow = new QHBoxLayout;
    auto* add = new SettingsButton(//% "Add Rule"
                                   qtTrId("gateway.rules.add"), QStringLiteral("plus.circle.fill"), SettingsButton::SettingsButtonVariant::secondary,
                                   [model] { model->addRule(); }, this);
    add->setObjectName(QStringLiteral("addRuleButton"));
    addRow->addWidget(add);
    addRow->addStretch(1);
    column->addLayout(addRow);

    auto* error = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::red, TokenLabel::Role::other, this);
    error->setObjectName(QStringLiteral("errorMessage"));
    error->setWordWrap(true);
    error->setTextFormat(Qt::PlainText);
    column->addWidget(error);
    replaceActivateButton();
}

void GatewayRewriteRulesView::replaceActivateButton()
{
    auto* row = findChild<QWidget*>(QStringLiteral("activateRow"));
    auto* layout = static_cast<QHBoxLayout*>(row->layout());
    if (auto* old = row->findChild<SettingsButton*>(QStringLiteral("activateButton"))) {
        layout->removeWidget(old);
        old->setObjectName(QString()); // gone for lookups before its deferred deletion
        old->hide();
        old->deleteLater();
    }
    GatewayRewriteRulesModel* model = m_model;
    m_activateTitle = m_model->activateTitle();
    auto* button = new SettingsButton(m_activateTitle, QStringLiteral("arrow.clockwise"), SettingsButton::SettingsButtonVariant::secondary,
                                      [model] { model->activate(); }, row);
    button->setObjectName(QStringLiteral("activateButton"));
    layout->insertWidget(0, button); // the status follows the button
    setEnabledFaded(button, !m_model->activating());
}

void GatewayRewriteRulesView::rebuildRows()
{
    while (QLayoutItem* item = m_rowsLayout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->setObjectName(QString());
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    if (m_model->isManaged())
        return;
    GatewayRewriteRulesModel* model = m_model;
    const auto& rules = m_model->rules();
    for (qsizetype i = 0; i < rules.size(); ++i) {
        const GatewayRewriteRule rule = rules[i];
        auto* row = new GatewayRewriteRuleRow(rule, [model, rule] { model->editRule(rule); }, [model, rule] { model->deleteRule(rule); }, m_rowsBox);
        m_rowsLayout->addWidget(row);
        row->show();
        if (i + 1 < rules.size())
            m_rowsLayout->addWidget(makeDivider(m_rowsBox));
    }
}

void GatewayRewriteRulesView::redraw()
{
    const bool managed = m_model->isManaged();
    const bool noRules = m_model->rules().isEmpty();
    findChild<QWidget*>(QStringLiteral("redirectCard"))->setVisible(!managed);
    findChild<QWidget*>(QStringLiteral("addRuleButton"))->setVisible(!managed);
    findChild<TokenLabel*>(QStringLiteral("enableCaption"))->setText(m_model->toggleCaption());
    auto* toggle = findChild<ToggleSwitch*>(QStringLiteral("enableSwitch"));
    setEnabledFaded(toggle, !noRules);
    toggle->refresh();

    if (m_activateTitle != m_model->activateTitle())
        replaceActivateButton();
    setEnabledFaded(findChild<QWidget*>(QStringLiteral("activateButton")), !m_model->activating());
    const bool pending = m_model->pending();
    auto* symbol = findChild<SymbolView*>(QStringLiteral("statusSymbol"));
    symbol->setSymbol(pending ? QStringLiteral("exclamationmark.circle.fill") : QStringLiteral("checkmark.circle"));
    symbol->setColor(pending ? ColorToken(SystemColors::orange) : ColorToken(SystemColors::secondaryLabel));
    auto* status = findChild<TokenLabel*>(QStringLiteral("statusLabel"));
    status->setText(m_model->statusText());
    status->setColor(pending ? ColorToken(SystemColors::orange) : ColorToken(SystemColors::secondaryLabel));

    auto* rulesCard = findChild<QWidget*>(QStringLiteral("rulesCard"));
    rulesCard->findChild<TokenLabel*>(QStringLiteral("cardSubtitle"))->setText(m_model->rulesSubtitle());
    findChild<QWidget*>(QStringLiteral("managedRulesNote"))->setVisible(managed);
    findChild<QWidget*>(QStringLiteral("emptyRulesNote"))->setVisible(!managed && noRules);
    rebuildRows();

    auto* error = findChild<TokenLabel*>(QStringLiteral("errorMessage"));
    error->setText(m_model->errorMessage().value_or(QString()));
    error->setVisible(m_model->errorMessage().has_value());
}

void GatewayRewriteRulesView::syncEditor()
{
    if (m_model->showingEditor() && !m_sheet) {
        QPointer<GatewayRewriteRulesModel> model = m_model;
        m_sheet = new GatewayRewriteRuleEditorSheet(
            this, m_model->editingRule(),
            [model](const GatewayRewriteRule& rule) {
                if (model)
                    model->save(rule);
            },
            [model] {
                if (model)
                    model->cancelEditor();
            });
        // Dismissed some other way (Escape): the same as Cancel.
        connect(m_sheet, &QDialog::finished, m_model, [model] {
            if (model && model->showingEditor())
                model->cancelEditor();
        });
        m_sheet->present();
    } else if (!m_model->showingEditor() && m_sheet) {
        GatewayRewriteRuleEditorSheet* sheet = m_sheet;
        m_sheet = nullptr;
        sheet->close();
    }
}

void GatewayRewriteRulesView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        m_model->appear();
    }
}

void GatewayRewriteRulesView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && m_shown) {
        m_shown = false;
        m_model->disappear();
    }
}
