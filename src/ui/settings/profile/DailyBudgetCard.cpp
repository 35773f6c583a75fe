#include "DailyBudgetCard.h"

#include "AppEvents.h"
#include "DesignTokens.h"
#include "LocalSpendUsage.h"
#include "ProfilePageWidgets.h"
#include "ProfileTextRules.h"
#include "SettingsComponents.h"
#include "AppPageSupport.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BudgetCardModel::BudgetCardModel(BudgetService& budgets, QObject* parent)
    : QObject(parent)
    , m_budgets(budgets)
{
}

void BudgetCardModel::refreshBudgetState()
{
    const auto global = m_budgets.globalBudget();
    m_globalBudgetText = global ? ProfileTextRules::amountText(*global) : QString();
    m_discoveredKeys = m_budgets.discoveredKeyPrefixes();
    for (const BudgetEntry& entry : m_budgets.fetchAll())
        if (entry.keyPattern != QLatin1String("*"))
            m_keyBudgets.insert(entry.keyPattern, ProfileTextRules::amountText(entry.budgetAmount));
    Q_EMIT changed();
}

void BudgetCardModel::saveGlobalBudget()
{
    const auto amount = ProfileTextRules::parseAmount(m_globalBudgetText);
    if (!amount)
        return;
    if (m_budgets.setGlobalBudget(*amount))
        AppEvents::shared().post(AppEvents::menuBarIconConfigChanged);
    Q_EMIT changed();
}

void BudgetCardModel::saveKeyBudget(const QString& prefix)
{
    if (!m_keyBudgets.contains(prefix))
        return;
    const auto amount = ProfileTextRules::parseAmount(m_keyBudgets.value(prefix));
    if (!amount)
        return;
    if (m_budgets.setKeyBudget(*amount, prefix))
        AppEvents::shared().post(AppEvents::menuBarIconConfigChanged);
    Q_EMIT changed();
}

void BudgetCardModel::clearGlobalBudget()
{
    const bool done = m_budgets.deleteBudget(QStringLiteral("*"));
    m_globalBudgetText.clear();
    if (done)
        AppEvents::shared().post(AppEvents::menuBarIconConfigChanged);
    Q_EMIT changed();
}

// --- the card ----------------------------------------------------------------------------

DailyBudgetCard::DailyBudgetCard(BudgetCardModel* model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("DailyBudgetCard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget;
    auto* column = makeCardColumn(body, 16);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(new SymbolView(QStringLiteral("dollarsign.circle"), 14, SystemColors::accent, 20, body));
    //% "Default limit:"
    auto* label = new TokenLabel(qtTrId("Default limit:"), DesignTokens::Typography::body(), SystemColors::label, TokenLabel::Role::primary, body);
    label->setFixedWidth(90);
    row->addWidget(label);
    auto* group = new QHBoxLayout;
    group->setSpacing(4);
    group->addWidget(new TokenLabel(QStringLiteral("$"), kitFont(12, QFont::Medium), SystemColors::secondaryLabel, TokenLabel::Role::secondary, body));
    //% "e.g. 50"
    m_field = makeTextField(QStringLiteral("globalBudgetField"), qtTrId("e.g. 50"), body, kitFont(12, QFont::Normal, true));
    m_field->setFixedWidth(80);
    group->addWidget(m_field);
    row->addLayout(group);
    //% "Save"
    m_save = makeBorderedButton(QStringLiteral("globalBudgetSaveButton"), qtTrId("Save"), [this] { m_model->saveGlobalBudget(); }, body);
    row->addWidget(m_save);
    //% "Clear"
    m_clear = makeBorderedButton(QStringLiteral("globalBudgetClearButton"), qtTrId("Clear"), [this] { m_model->clearGlobalBudget(); }, body);
    QPalette red = m_clear->palette();
    red.setColor(QPalette::ButtonText, SystemColors::red());
    m_clear->setPalette(red);
    row->addWidget(m_clear);
    row->addStretch(1);
    column->addLayout(row);
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_model->setGlobalBudgetText(t);
        m_save->setEnabled(!t.isEmpty());
    });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { m_model->saveGlobalBudget(); });

    m_keysPart = new QWidget(body);
    m_keysPart->setObjectName(QStringLiteral("perKeyOverrides"));
    auto* keys = new QVBoxLayout(m_keysPart);
    keys->setContentsMargins(0, 0, 0, 0);
    keys->setSpacing(16);
    keys->addWidget(makeDivider(m_keysPart));
    //% "Per-Key Overrides"
    keys->addWidget(new TokenLabel(qtTrId("Per-Key Overrides"), kitFont(12, QFont::Medium), SystemColors::secondaryLabel,
                                   TokenLabel::Role::secondary, m_keysPart));
    //% "Override the default budget for specific API keys discovered from your traffic."
    auto* explanation = new TokenLabel(qtTrId("Override the default budget for specific API keys discovered from your traffic."),
                                       DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, m_keysPart);
    explanation->setWordWrap(true);
    keys->addWidget(explanation);
    m_keyRows = new QVBoxLayout;
    m_keyRows->setSpacing(16);
    keys->addLayout(m_keyRows);
    column->addWidget(m_keysPart);

    outer->addWidget(new SettingsSectionCard(//% "Daily Spend Budget"
                                             qtTrId("budget.title"),
                                             //% "Set a daily spending limit. The battery in the tray fills and changes color as you approach your budget."
                                             qtTrId("budget.subtitle"),
                                             body, this));
    connect(m_model, &BudgetCardModel::changed, this, &DailyBudgetCard::refresh);
    refresh();
}

void DailyBudgetCard::refresh()
{
    if (m_field->text() != m_model->globalBudgetText())
        m_field->setText(m_model->globalBudgetText());
    m_save->setEnabled(!m_model->globalBudgetText().isEmpty());
    m_clear->setVisible(m_model->hasStoredGlobalBudget());
    m_keysPart->setVisible(!m_model->discoveredKeys().empty());
    rebuildKeys();
}

void DailyBudgetCard::rebuildKeys()
{
    clearLayout(m_keyRows);
    for (const DiscoveredKeyPrefix& key : m_model->discoveredKeys()) {
        auto* row = new QWidget(m_keysPart);
        row->setObjectName(QStringLiteral("keyBudgetRow"));
        auto* l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(8);
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        text->addWidget(new TokenLabel(key.prefix, kitFont(10, QFont::Medium, true), SystemColors::label, TokenLabel::Role::primary, row));
        //: A key's provider, its number of requests (abbreviated) and its cost.
        //% "%1 • %n req(s) • %2"
        text->addWidget(new TokenLabel(qtTrId("budget.key_summary", int(key.requestCount)).arg(key.provider, LocalSpendUsage::formatCurrency(key.totalCost)),
                                       DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, row));
        l->addLayout(text, 1);
        l->addWidget(new TokenLabel(QStringLiteral("$"), kitFont(11, QFont::Medium), SystemColors::secondaryLabel, TokenLabel::Role::secondary, row));
        //% "default"
        auto* field = makeTextField(QStringLiteral("keyBudgetField"), qtTrId("default"), row, kitFont(11, QFont::Normal, true));
        field->setFixedWidth(70);
        field->setText(m_model->keyBudgetText(key.prefix));
        l->addWidget(field);
        const QString prefix = key.prefix;
        //% "Set"
        auto* set = makeBorderedButton(QStringLiteral("keyBudgetSetButton"), qtTrId("Set"), [this, prefix] { m_model->saveKeyBudget(prefix); }, row);
        set->setEnabled(!field->text().isEmpty());
        connect(field, &QLineEdit::textEdited, this, [this, prefix, set](const QString& t) {
            m_model->setKeyBudgetText(prefix, t);
            set->setEnabled(!t.isEmpty());
        });
        l->addWidget(set);
        m_keyRows->addWidget(row);
    }
}
