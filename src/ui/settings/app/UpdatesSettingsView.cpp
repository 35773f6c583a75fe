#include "UpdatesSettingsView.h"

#include "AppPageSupport.h"
#include "DesignTokens.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "ToggleSwitch.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QWidget* sectionColumn(const QString& title, QWidget* parent, QVBoxLayout** body)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    l->addWidget(new TokenLabel(title, DesignTokens::Typography::sectionTitle(), SystemColors::label, TokenLabel::Role::primary, w));
    *body = l;
    return w;
}

} // namespace

UpdatesSettingsView::UpdatesSettingsView(QWidget* parent)
    : UpdatesSettingsView(new UpdatesSettingsModel, parent)
{
}

UpdatesSettingsView::UpdatesSettingsView(UpdateManager& manager, UpdatesSettingsModel::Inputs inputs, QWidget* parent)
    : UpdatesSettingsView(new UpdatesSettingsModel(manager, std::move(inputs)), parent)
{
}

UpdatesSettingsView::UpdatesSettingsView(UpdatesSettingsModel* pageModel, QWidget* parent)
    : QWidget(parent)
    , m_model(pageModel)
{
    m_model->setParent(this);
    setObjectName(QStringLiteral("UpdatesSettingsView"));
    connect(m_model, &UpdatesSettingsModel::changed, this, &UpdatesSettingsView::redraw);
    AppPageScaffold page(this);
    QWidget* column = page.columnWidget();
    page.column()->addWidget(new SettingsPageHeader(
        //% "Updates"
        qtTrId("settings.updates.title"),
        //% "Check for and install updates"
        qtTrId("settings.updates.description"), column));

    QVBoxLayout* versionBody = nullptr;
    //% "Version information"
    page.column()->addWidget(sectionColumn(qtTrId("updates.version_info"), column, &versionBody));
    auto* tiles = new QVBoxLayout;
    tiles->setSpacing(8);
    auto tile = [&](const QString& name, const QString& symbol, const QString& label, const QFont& valueFont) {
        auto* t = new RoundedBox(6, DesignTokens::Colors::cardBackground, {}, column);
        auto* h = new QHBoxLayout(t);
        h->setContentsMargins(12, 12, 12, 12);
        h->setSpacing(10);
        h->addWidget(new SymbolView(symbol, 14, DesignTokens::Colors::accent, 20, t));
        h->addWidget(new TokenLabel(label, DesignTokens::Typography::body(), SystemColors::label, TokenLabel::Role::primary, t));
        h->addStretch(1);
        auto* value = new TokenLabel(QString(), valueFont, SystemColors::secondaryLabel, TokenLabel::Role::secondary, t);
        value->setObjectName(name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        h->addWidget(value);
        tiles->addWidget(t);
    };
    //% "Current version"
    tile(QStringLiteral("versionValue"), QStringLiteral("rectangle.topthird.inset.filled"), qtTrId("settings.updates.current_version"),
         DesignTokens::Typography::monospaced());
    //% "Last checked"
    tile(QStringLiteral("lastCheckValue"), QStringLiteral("clock.fill"), qtTrId("settings.updates.last_check"),
         DesignTokens::Typography::body());
    versionBody->addLayout(tiles);
    page.column()->addWidget(makeDivider(column));

    QVBoxLayout* prefsBody = nullptr;
    //% "Update preferences"
    page.column()->addWidget(sectionColumn(qtTrId("updates.update_preferences"), column, &prefsBody));
    auto* card = new RoundedBox(6, DesignTokens::Colors::cardBackground, {}, column);
    auto* cl = new QVBoxLayout(card);
    cl->setContentsMargins(12, 12, 12, 12);
    cl->setSpacing(12);
    auto* autoRow = new QWidget(card);
    autoRow->setObjectName(QStringLiteral("autoCheckRow"));
    auto* ar = new QHBoxLayout(autoRow);
    ar->setContentsMargins(0, 0, 0, 0);
    ar->setSpacing(10);
    auto* autoSymbol = new SymbolView(QStringLiteral("clock.arrow.circlepath"), 14, DesignTokens::Colors::accent, 20, autoRow);
    autoSymbol->setObjectName(QStringLiteral("autoCheckSymbol"));
    ar->addWidget(autoSymbol);
    //% "Automatically check for updates"
    auto* autoLabel = new TokenLabel(qtTrId("updates.auto_check"), DesignTokens::Typography::body(), SystemColors::label,
                                     TokenLabel::Role::primary, autoRow);
    autoLabel->setObjectName(QStringLiteral("autoCheckLabel"));
    ar->addWidget(autoLabel);
    ar->addStretch(1);
    UpdatesSettingsModel* model = m_model;
    auto* toggle = new ToggleSwitch(Binding<bool>{[model] { return model->autoCheckEnabled(); },
                                                  [model](const bool& v) { model->setAutoCheckEnabled(v); }},
                                    autoRow);
    toggle->setObjectName(QStringLiteral("autoCheckSwitch"));
    ar->addWidget(toggle);
    cl->addWidget(autoRow);
    auto* explanation = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                       TokenLabel::Role::secondary, card);
    explanation->setObjectName(QStringLiteral("autoCheckExplanation"));
    explanation->setWordWrap(true);
    explanation->setContentsMargins(32, 0, 0, 0);
    cl->addWidget(explanation);
    auto* note = makeManagedNote(card);
    note->setContentsMargins(32, 0, 0, 0);
    cl->addWidget(note);
    prefsBody->addWidget(card);

    auto* checkRow = new QWidget(column);
    checkRow->setObjectName(QStringLiteral("checkNowRow"));
    auto* cr = new QHBoxLayout(checkRow);
    cr->setContentsMargins(0, 0, 0, 0);
    auto* check = SettingsButton::primary(
        //% "Check for Updates"
        qtTrId("settings.updates.check_now"), QStringLiteral("arrow.down.circle.fill"), [model] { model->checkNow(); }, checkRow);
    check->setObjectName(QStringLiteral("checkNowButton"));
    cr->addWidget(check);
    cr->addStretch(1);
    page.column()->addWidget(checkRow);
    page.finish();
    redraw();
}

void UpdatesSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->appear();
    redraw();
}

void UpdatesSettingsView::redraw()
{
    const bool locked = m_model->isAutoCheckLocked();
    findChild<TokenLabel*>(QStringLiteral("versionValue"))->setText(m_model->versionText());
    findChild<TokenLabel*>(QStringLiteral("lastCheckValue"))->setText(m_model->lastCheckDescription());
    auto* symbol = findChild<SymbolView*>(QStringLiteral("autoCheckSymbol"));
    symbol->setColor(locked ? ColorToken(SystemColors::secondaryLabel) : ColorToken(DesignTokens::Colors::accent));
    findChild<TokenLabel*>(QStringLiteral("autoCheckLabel"))->setColor(locked ? SystemColors::secondaryLabel : SystemColors::label);
    auto* toggle = findChild<ToggleSwitch*>(QStringLiteral("autoCheckSwitch"));
    toggle->setEnabled(!locked);
    if (locked) {
        auto* effect = new QGraphicsOpacityEffect(toggle);
        effect->setOpacity(0.4);
        toggle->setGraphicsEffect(effect);
    } else {
        toggle->setGraphicsEffect(nullptr);
    }
    toggle->refresh();
    findChild<TokenLabel*>(QStringLiteral("autoCheckExplanation"))->setText(m_model->explanation());
    findChild<QWidget*>(QStringLiteral("managedNote"))->setVisible(locked);
    findChild<QWidget*>(QStringLiteral("autoCheckRow"))->setToolTip(m_model->tooltip());
    findChild<QWidget*>(QStringLiteral("checkNowRow"))->setToolTip(m_model->tooltip());
    auto* check = findChild<QWidget*>(QStringLiteral("checkNowButton"));
    check->setEnabled(m_model->canCheckNow());
    // The kit's button draws no disabled face of its own.
    if (check->isEnabled()) {
        check->setGraphicsEffect(nullptr);
    } else {
        auto* faded = new QGraphicsOpacityEffect(check);
        faded->setOpacity(0.4);
        check->setGraphicsEffect(faded);
    }
}
