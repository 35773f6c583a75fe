#include "ContextEnhancementSettingsView.h"

#include "DesignTokens.h"
#include "ProfilePageWidgets.h"
#include "ProfilePagesLog.h"
#include "SettingToggle.h"
#include "SettingsComponents.h"
#include "SharedDataStore.h"
#include "Sheet.h"
#include "ToggleSwitch.h"
#include "AppPageSupport.h"

#include <QPushButton>
#include <QVBoxLayout>

ContextEnhancementModel::ContextEnhancementModel(ContextEnhancementManager& manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_enabled(manager.isEnabled())
    , m_isManaged(manager.isManaged())
{
}

void ContextEnhancementModel::pageShown()
{
    m_isManaged = m_manager.isManaged();
    const bool stored = m_manager.isEnabled();
    if (stored != m_enabled)
        setContextEnhancementEnabled(stored);
    Q_EMIT changed();
}

void ContextEnhancementModel::setContextEnhancementEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT changed();
    if (m_isManaged)
        return;
    m_manager.setEnabled(enabled);
    ProfilePagesLog::log(QStringLiteral("ContextEnhancementSettingsView: context enhancement set to ")
                                 + (enabled ? QStringLiteral("true") : QStringLiteral("false"))
                                 + QStringLiteral("; relaunch required to take effect"));
    m_showNotice = true;
    Q_EMIT relaunchNoticeRequested();
}

void ContextEnhancementModel::dismissNotice() { m_showNotice = false; }

ContextEnhancementSettingsView::ContextEnhancementSettingsView(QWidget* parent)
    : ContextEnhancementSettingsView(ContextEnhancementManager::shared(), parent)
{
}

ContextEnhancementSettingsView::ContextEnhancementSettingsView(ContextEnhancementManager& manager, QWidget* parent)
    : QWidget(parent)
    , m_model(new ContextEnhancementModel(manager, this))
{
    setObjectName(QStringLiteral("ContextEnhancementSettingsView"));
    AppPageScaffold page(this);
    QWidget* host = page.columnWidget();
    page.column()->addWidget(
        new SettingsPageHeader(//% "Privacy"
                               qtTrId("privacy.title"), //% "Control the work context Spendlark attaches to your AI prompts."
                               qtTrId("privacy.subtitle"), host));
    auto* body = new QWidget;
    auto* column = makeCardColumn(body, 10);
    m_toggle = new SettingToggle(
        //% "Enhance prompts with work context"
        qtTrId("privacy.toggle_title"),
        //% "When on, Spendlark tags your AI prompts with activity, project, and ticket context for cost attribution. When off, prompts are sent unmodified. Relaunch Spendlark (or log out and back in) for a change to take effect."
        qtTrId("privacy.toggle_description"),
        std::nullopt,
        Binding<bool>{[this] { return m_model->contextEnhancementEnabled(); },
                      [this](const bool& on) { m_model->setContextEnhancementEnabled(on); }},
        body);
    m_toggle->setObjectName(QStringLiteral("contextEnhancementToggle"));
    column->addWidget(m_toggle);
    //% "Managed by your organization — set by its policy file and can't be changed here."
    m_note = new TokenLabel(qtTrId("Managed by your organization — set via MDM and can't be changed here."), DesignTokens::Typography::caption(),
                            SystemColors::secondaryLabel, TokenLabel::Role::secondary, body);
    m_note->setObjectName(QStringLiteral("managedNote"));
    static_cast<TokenLabel*>(m_note)->setWordWrap(true);
    column->addWidget(m_note);
    page.column()->addWidget(new SettingsSectionCard(
        //% "Prompt Context Enhancement"
        qtTrId("privacy.card_title"),
        //% "Adds lightweight work context to your AI prompts so usage can be attributed for cost reporting."
        qtTrId("privacy.card_subtitle"), body, host));
    page.finish();
    connect(m_model, &ContextEnhancementModel::changed, this, &ContextEnhancementSettingsView::refresh);
    connect(m_model, &ContextEnhancementModel::relaunchNoticeRequested, this, &ContextEnhancementSettingsView::showNotice);
    refresh();
}

void ContextEnhancementSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->pageShown();
}

void ContextEnhancementSettingsView::refresh()
{
    m_toggle->toggle()->refresh();
    m_toggle->setEnabled(!m_model->isManaged());
    m_note->setVisible(m_model->isManaged());
}

void ContextEnhancementSettingsView::showNotice()
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("relaunchNotice"));
    content->setFixedWidth(360);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(10);
    //% "Relaunch required"
    column->addWidget(new TokenLabel(qtTrId("Relaunch required"), kitFont(13, QFont::DemiBold), SystemColors::label, TokenLabel::Role::primary, content));
    //% "Quit and reopen Spendlark (or log out and back in) for this change to take effect."
    auto* message = new TokenLabel(qtTrId("Quit and reopen Spendlark (or log out and back in) for this change to take effect."),
                                   DesignTokens::Typography::body(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, content);
    message->setWordWrap(true);
    column->addWidget(message);
    //% "OK"
    auto* ok = new QPushButton(qtTrId("OK"), content);
    ok->setObjectName(QStringLiteral("relaunchOkButton"));
    column->addWidget(ok, 0, Qt::AlignRight);
    auto* sheet = new Sheet(window(), content);
    sheet->setObjectName(QStringLiteral("relaunchNoticeSheet"));
    connect(ok, &QPushButton::clicked, sheet, &QDialog::accept);
    connect(sheet, &QDialog::finished, m_model, &ContextEnhancementModel::dismissNotice);
    sheet->present();
}
