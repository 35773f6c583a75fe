#include "CLIAccountView.h"

#include "AppError.h"
#include "AppPageSupport.h"
#include "ClaudeCodeSyncService.h"
#include "Clock.h"
#include "CredentialText.h"
#include "CredentialWidgets.h"
#include "DateTexts.h"
#include "DesignTokens.h"
#include "LoggingService.h"
#include "ProfileManager.h"
#include "RelativeTimeTicker.h"
#include "SettingsComponents.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

namespace {
void log(const QString& message) { LoggingService::shared().log(message); }
void logError(const QString& message) { LoggingService::shared().logError(message); }
} // namespace

CLIAccountModel::CLIAccountModel(CredentialServices services, QObject* parent)
    : QObject(parent)
    , m_s(std::move(services))
{
    connect(m_s.profiles, &ProfileManager::activeProfileChanged, this, &CLIAccountModel::activeProfileChanged);
}

bool CLIAccountModel::hasActiveProfile() const { return m_s.profiles->activeProfile().has_value(); }
bool CLIAccountModel::hasCliAccount() const { return hasActiveProfile() && m_s.profiles->activeProfile()->hasCliAccount; }

std::optional<QDateTime> CLIAccountModel::syncedAt() const
{
    return hasActiveProfile() ? m_s.profiles->activeProfile()->cliAccountSyncedAt : std::nullopt;
}

QDateTime CLIAccountModel::now() const { return (m_s.clock ? *m_s.clock : Clock::system()).now(); }

std::optional<QString> CLIAccountModel::credentialsJSON() const
{
    return hasActiveProfile() ? m_s.profiles->activeProfile()->cliCredentialsJSON : std::nullopt;
}

void CLIAccountModel::appear()
{
    loadCLIAccountInfo();
    const auto& active = m_s.profiles->activeProfile();
    m_shownProfileId = active ? std::optional<QUuid>(active->id) : std::nullopt;
    m_appeared = true;
    Q_EMIT changed();
}

void CLIAccountModel::activeProfileChanged()
{
    const auto& active = m_s.profiles->activeProfile();
    const std::optional<QUuid> id = active ? std::optional<QUuid>(active->id) : std::nullopt;
    if (!m_appeared || id == m_shownProfileId) {
        Q_EMIT changed();
        return;
    }
    m_shownProfileId = id;
    loadCLIAccountInfo();
    m_syncError.reset();
    Q_EMIT changed();
}

void CLIAccountModel::loadCLIAccountInfo()
{
    const auto& active = m_s.profiles->activeProfile();
    if (!active) {
        logError(QStringLiteral("CLIAccountView: No active profile"));
        m_info.reset();
        return;
    }
    if (!active->cliCredentialsJSON) {
        log(QStringLiteral("CLIAccountView: No CLI credentials JSON in profile"));
        m_info.reset();
        return;
    }
    log(QStringLiteral("CLIAccountView: Loading CLI account info from JSON"));
    m_info.reset();
    if (const auto pair = m_s.cliSync->extractSubscriptionInfo(*active->cliCredentialsJSON))
        m_info = CLIAccountInfo{pair->first, pair->second};
    if (!m_info)
        logError(QStringLiteral("CLIAccountView: Failed to parse CLI account info"));
    else
        log(QStringLiteral("CLIAccountView: CLI account info parsed successfully"));
}

void CLIAccountModel::syncFromCLI()
{
    const auto& active = m_s.profiles->activeProfile();
    if (!active || m_isSyncing)
        return;
    const QUuid id = active->id;
    m_isSyncing = true;
    m_syncError.reset();
    Q_EMIT changed();
    try {
        m_s.cliSync->syncToProfile(id);
        // The profile manager takes the stored credentials over from the store; the page marks
        // the same profile synced, even if another became active meanwhile.
        const QDateTime now = m_s.clock->now();
        m_s.profiles->updateProfile(id, [&](Profile& p) {
            p.hasCliAccount = true;
            p.cliAccountSyncedAt = now;
        });
        loadCLIAccountInfo();
        log(QStringLiteral("CLIAccountView: CLI sync complete, credentials saved to profile"));
    } catch (...) {
        m_syncError = localizedDescription(std::current_exception());
        logError(QStringLiteral("CLIAccountView: CLI sync failed - ") + *m_syncError);
    }
    m_isSyncing = false;
    Q_EMIT changed();
}

void CLIAccountModel::removeSync()
{
    const auto& active = m_s.profiles->activeProfile();
    if (!active)
        return;
    const QUuid id = active->id;
    try {
        m_s.cliSync->removeFromProfile(id);
        m_s.profiles->updateProfile(id, [](Profile& p) {
            p.hasCliAccount = false;
            p.cliAccountSyncedAt.reset();
        });
        m_info.reset();
        log(QStringLiteral("CLIAccountView: CLI credentials removed from profile"));
    } catch (...) {
        m_syncError = localizedDescription(std::current_exception());
        logError(QStringLiteral("CLIAccountView: Failed to remove CLI credentials - ") + *m_syncError);
    }
    Q_EMIT changed();
}

std::optional<QString> CLIAccountModel::extractSessionKey(const QString& credentialsJSON)
{
    const auto document = nlohmann::json::parse(credentialsJSON.toStdString(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    const auto oauth = document.find("claudeAiOauth");
    if (oauth == document.end() || !oauth->is_object())
        return std::nullopt;
    const auto token = oauth->find("accessToken");
    if (token == oauth->end() || !token->is_string())
        return std::nullopt;
    return QString::fromStdString(token->get<std::string>());
}

QString CLIAccountModel::maskCredential(const QString& value) { return CredentialText::maskSecret(value); }

// --- view ----------------------------------------------------------------------------------

CLIAccountView::CLIAccountView(QWidget* parent)
    : CLIAccountView(CredentialServices::standard(), parent)
{
}

CLIAccountView::CLIAccountView(CredentialServices services, QWidget* parent)
    : QWidget(parent)
    , m_model(new CLIAccountModel(std::move(services), this))
{
    setObjectName(QStringLiteral("CLIAccountView"));
    AppPageScaffold page(this);
    QWidget* column = page.columnWidget();
    page.column()->addWidget(new SettingsPageHeader(
        //% "Claude Code"
        qtTrId("cli.title"),
        //% "Use the Claude Code command-line tool's sign-in for this profile."
        qtTrId("cli.subtitle"), column));
    m_slot = new QVBoxLayout;
    m_slot->setContentsMargins(0, 0, 0, 0);
    page.column()->addLayout(m_slot);
    page.finish();
    connect(m_model, &CLIAccountModel::changed, this, &CLIAccountView::redraw);
    new RelativeTimeTicker(this, [this] { showSyncedAgo(); });
    redraw();
}

void CLIAccountView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->appear();
}

void CLIAccountView::showSyncedAgo()
{
    const auto syncedAt = m_model->syncedAt();
    if (m_syncedAgo && syncedAt)
        m_syncedAgo->setText(DateTexts::timeRemainingString(m_model->now(), *syncedAt));
}

void CLIAccountView::redraw()
{
    if (m_body) {
        m_slot->removeWidget(m_body);
        m_body->hide();
        m_body->setParent(nullptr);
        m_body->deleteLater();
        m_body = nullptr;
        m_syncedAgo = nullptr;
    }
    if (!m_model->hasActiveProfile())
        return;
    m_body = new QWidget;
    auto* v = new QVBoxLayout(m_body);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(24);
    const bool synced = m_model->hasCliAccount();

    auto* status = new StatusCard(m_body);
    status->dot()->setOn(synced);
    //% "Synced"
    const QString syncedText = qtTrId("cli.synced");
    //% "Not synced"
    const QString notSynced = qtTrId("cli.not_synced");
    auto* title = new TokenLabel(synced ? syncedText : notSynced, DesignTokens::Typography::bodyMedium(), SystemColors::label,
                                 TokenLabel::Role::primary, status);
    title->setObjectName(QStringLiteral("statusTitle"));
    status->lines()->addWidget(title);
    if (synced && m_model->syncedAt()) {
        m_syncedAgo = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                     TokenLabel::Role::secondary, status);
        m_syncedAgo->setObjectName(QStringLiteral("syncedAgo"));
        showSyncedAgo();
        status->lines()->addWidget(m_syncedAgo);
    }
    v->addWidget(status);

    auto* details = new QWidget;
    auto* dv = new QVBoxLayout(details);
    dv->setContentsMargins(16, 12, 16, 16);
    dv->setSpacing(16);
    const auto json = m_model->credentialsJSON();
    if (synced && json) {
        auto* block = new QVBoxLayout;
        block->setSpacing(12);
        auto value = [](const QString& text, const QFont& font) {
            return new TokenLabel(text, font, SystemColors::label, TokenLabel::Role::primary);
        };
        if (const auto token = CLIAccountModel::extractSessionKey(*json)) {
            QLabel* masked = value(CLIAccountModel::maskCredential(*token), DesignTokens::Typography::monospaced());
            masked->setObjectName(QStringLiteral("maskedToken"));
            //% "Access token"
            block->addWidget(makeDetailRow(QStringLiteral("key"), qtTrId("cli.access_token"), masked, details));
        }
        if (const auto& info = m_model->cliAccountInfo()) {
            block->addWidget(makeDivider(details));
            QLabel* subscription = value(info->subscriptionType, DesignTokens::Typography::body());
            subscription->setObjectName(QStringLiteral("subscription"));
            //% "Subscription"
            block->addWidget(makeDetailRow(QStringLiteral("person.badge.key"), qtTrId("cli.subscription"), subscription, details));
            if (!info->scopes.isEmpty()) {
                QLabel* scopes = value(info->scopes.join(QStringLiteral(", ")), DesignTokens::Typography::body());
                scopes->setObjectName(QStringLiteral("scopes"));
                //% "Scopes"
                block->addWidget(makeDetailRow(QStringLiteral("checkmark.shield"), qtTrId("cli.scopes"), scopes, details));
            }
        }
        dv->addLayout(block);
    } else {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(new SymbolView(QStringLiteral("info.circle"), 14, SystemColors::orange, 0, details));
        //% "Sign in with the claude command-line tool first, then sync its account here."
        auto* instructions = makeText(qtTrId("cli.sync_instructions"), DesignTokens::Typography::body(), SystemColors::secondaryLabel, details);
        instructions->setObjectName(QStringLiteral("syncInstructions"));
        row->addWidget(instructions, 1);
        dv->addLayout(row);
    }
    if (const auto& error = m_model->syncError()) {
        auto* box = new ResultBox(details);
        box->display(ValidationState::error(*error));
        box->setObjectName(QStringLiteral("errorBox"));
        dv->addWidget(box);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    //% "Re-sync"
    const QString resync = qtTrId("cli.resync");
    //% "Sync from Claude Code"
    const QString sync = qtTrId("cli.sync_from_code");
    auto* syncButton = new CredentialButton(synced ? resync : sync, QStringLiteral("arrow.triangle.2.circlepath"), true, details);
    syncButton->setObjectName(QStringLiteral("syncButton"));
    syncButton->setBusy(m_model->isSyncing());
    syncButton->setEnabled(!m_model->isSyncing());
    connect(syncButton, &QPushButton::clicked, m_model, &CLIAccountModel::syncFromCLI);
    buttons->addWidget(syncButton);
    if (synced) {
        //% "Remove"
        auto* remove = new CredentialButton(qtTrId("common.remove"), QStringLiteral("trash"), false, details);
        remove->setObjectName(QStringLiteral("removeButton"));
        remove->setTint(SystemColors::red);
        connect(remove, &QPushButton::clicked, m_model, &CLIAccountModel::removeSync);
        buttons->addWidget(remove);
    }
    buttons->addStretch(1);
    dv->addLayout(buttons);
    //% "Account details"
    const QString detailsTitle = qtTrId("cli.account_details");
    //% "The Claude Code sign-in is saved in this profile."
    const QString syncedSubtitle = qtTrId("cli.credentials_synced");
    //% "No Claude Code sign-in is saved in this profile."
    const QString noCredentials = qtTrId("cli.no_credentials");
    v->addWidget(new SettingsSectionCard(detailsTitle, synced ? syncedSubtitle : noCredentials, details));

    auto* about = new QWidget;
    auto* av = new QVBoxLayout(about);
    av->setContentsMargins(0, 0, 0, 0);
    av->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new SymbolView(QStringLiteral("info.circle.fill"), 14, SystemColors::blue, 0, about));
    //% "About Claude Code sync"
    header->addWidget(new TokenLabel(qtTrId("cli.about_title"), DesignTokens::Typography::sectionTitle(), SystemColors::label,
                                     TokenLabel::Role::primary, about));
    header->addStretch(1);
    av->addLayout(header);
    QFont benefitsFont = DesignTokens::Typography::body();
    benefitsFont.setWeight(QFont::Medium);
    //% "Benefits"
    av->addWidget(makeText(qtTrId("cli.benefits"), benefitsFont, SystemColors::secondaryLabel, about));
    auto* bullets = new QWidget(about);
    bullets->setFont(DesignTokens::Typography::caption());
    auto* bv = new QVBoxLayout(bullets);
    bv->setContentsMargins(0, 0, 0, 0);
    bv->setSpacing(4);
    //% "Usage is read with the tool's own sign-in, no session key needed."
    bv->addWidget(new BulletPoint(qtTrId("cli.benefit_1"), bullets));
    //% "Switching to this profile gives the tool this account again."
    bv->addWidget(new BulletPoint(qtTrId("cli.benefit_2"), bullets));
    //% "Each profile keeps its own copy of the sign-in."
    bv->addWidget(new BulletPoint(qtTrId("cli.benefit_3"), bullets));
    av->addWidget(bullets);
    //% "Usage of the tool's own sessions is tracked only while its sign-in is current."
    auto* note = makeText(qtTrId("cli.tracking_note"), DesignTokens::Typography::caption(), SystemColors::orange, about);
    note->setBackground([] { return SystemColors::withAlpha(SystemColors::orange(), 0.08); });
    note->setContentsMargins(8, 8, 8, 8);
    av->addWidget(note);
    v->addWidget(new SettingsContentCard(about));
    m_slot->addWidget(m_body);
}
