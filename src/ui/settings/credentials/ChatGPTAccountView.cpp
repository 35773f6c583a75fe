#include "ChatGPTAccountView.h"

#include "AppPageSupport.h"
#include "ChatGPTSignInCoordinator.h"
#include "Clock.h"
#include "CredentialWidgets.h"
#include "DateTexts.h"
#include "DesignTokens.h"
#include "OpenAIUsageRefresher.h"
#include "RelativeTimeTicker.h"
#include "ProfileManager.h"
#include "SettingsComponents.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QVBoxLayout>

ChatGPTAccountModel::ChatGPTAccountModel(CredentialServices services, QObject* parent)
    : QObject(parent)
    , m_s(std::move(services))
    , m_signIn(m_s.makeSignInCoordinator())
{
    connect(m_signIn.get(), &ChatGPTSignInCoordinator::stateChanged, this, &ChatGPTAccountModel::changed);
    connect(m_s.profiles, &ProfileManager::activeProfileChanged, this, &ChatGPTAccountModel::changed);
    if (m_s.usageRefresher) {
        connect(m_s.usageRefresher, &OpenAIUsageRefresher::lastErrorChanged, this, &ChatGPTAccountModel::changed);
        connect(m_s.usageRefresher, &OpenAIUsageRefresher::lastSuccessChanged, this, &ChatGPTAccountModel::changed);
    }
}

ChatGPTAccountModel::~ChatGPTAccountModel()
{
    // A page that goes while the browser is still out takes its attempt with it (and hears
    // nothing more: the view is going too).
    blockSignals(true);
    if (m_signIn && m_signIn->isSigningIn())
        m_signIn->cancel();
}

bool ChatGPTAccountModel::isSignedIn() const
{
    const auto& active = m_s.profiles->activeProfile();
    return active && active->openAITokenSetJSON.has_value();
}

bool ChatGPTAccountModel::isSigningIn() const { return m_signIn->isSigningIn(); }

std::optional<QString> ChatGPTAccountModel::failureMessage() const
{
    const auto& state = m_signIn->state();
    if (state.kind != ChatGPTSignInCoordinator::State::Kind::failed)
        return std::nullopt;
    return state.message;
}

std::optional<QString> ChatGPTAccountModel::planLabel() const
{
    const auto& active = m_s.profiles->activeProfile();
    return active ? ChatGPTPlanLabel::display(active->chatGPTPlanType) : std::nullopt;
}

ChatGPTUsageState ChatGPTAccountModel::usageState() const
{
    const auto& active = m_s.profiles->activeProfile();
    return ChatGPTUsageState::resolve(active ? active->openAIUsage : std::nullopt,
                                      m_s.usageRefresher ? m_s.usageRefresher->lastError() : std::nullopt);
}

std::optional<QDateTime> ChatGPTAccountModel::lastSuccess() const
{
    return m_s.usageRefresher ? m_s.usageRefresher->lastSuccess() : std::nullopt;
}

QDateTime ChatGPTAccountModel::now() const { return (m_s.clock ? *m_s.clock : Clock::system()).now(); }

std::optional<QString> ChatGPTAccountModel::email() const
{
    const auto& active = m_s.profiles->activeProfile();
    return active ? active->chatGPTEmail : std::nullopt;
}

std::optional<QString> ChatGPTAccountModel::workspaceText() const
{
    const auto& active = m_s.profiles->activeProfile();
    if (!active || !active->chatGPTAccountId)
        return std::nullopt;
    return active->chatGPTAccountId->left(8) + QChar(0x2026);
}

void ChatGPTAccountModel::setWindow(QObject* window) { m_signIn->setWindow(window); }

void ChatGPTAccountModel::signIn()
{
    QCoro::connect(m_signIn->signIn(), this, [](bool) {});
}

void ChatGPTAccountModel::cancel() { m_signIn->cancel(); }

void ChatGPTAccountModel::signOut()
{
    QCoro::connect(m_signIn->signOut(), this, [this] { Q_EMIT changed(); });
}

// --- view ----------------------------------------------------------------------------------

namespace {

QWidget* messageRow(const QString& message, const QString& symbol, const ColorToken& tint, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    h->addWidget(new SymbolView(symbol, 14, tint, 16, row), 0, Qt::AlignTop);
    auto* text = makeText(message, DesignTokens::Typography::body(), tint, row);
    text->setObjectName(QStringLiteral("message"));
    h->addWidget(text, 1);
    return row;
}

} // namespace

ChatGPTAccountView::ChatGPTAccountView(QWidget* parent)
    : ChatGPTAccountView(CredentialServices::standard(), parent)
{
}

ChatGPTAccountView::ChatGPTAccountView(CredentialServices services, QWidget* parent)
    : QWidget(parent)
    , m_model(new ChatGPTAccountModel(std::move(services), this))
{
    setObjectName(QStringLiteral("ChatGPTAccountView"));
    AppPageScaffold page(this);
    QWidget* column = page.columnWidget();
    page.column()->addWidget(new SettingsPageHeader(//% "ChatGPT"
                                                    qtTrId("chatgpt.title"),
                                                    //% "Your ChatGPT Enterprise or Business credit balance and usage windows."
                                                    qtTrId("chatgpt.subtitle"), column));

    m_status = new StatusCard(column);
    m_statusTitle = new TokenLabel(QString(), DesignTokens::Typography::bodyMedium(), SystemColors::label, TokenLabel::Role::primary, m_status);
    m_statusTitle->setObjectName(QStringLiteral("statusTitle"));
    m_status->lines()->addWidget(m_statusTitle);
    m_statusDetail = new TokenLabel(QString(), DesignTokens::Typography::caption(), SystemColors::secondaryLabel, TokenLabel::Role::secondary, m_status);
    m_statusDetail->setObjectName(QStringLiteral("statusDetail"));
    m_status->lines()->addWidget(m_statusDetail);
    QFont badgeFont = DesignTokens::Typography::caption();
    badgeFont.setWeight(QFont::Medium);
    m_badge = new TokenLabel(QString(), badgeFont, DesignTokens::Colors::accent, TokenLabel::Role::other);
    m_badge->setObjectName(QStringLiteral("planBadge"));
    m_badge->setBackground([] { return SystemColors::withAlpha(DesignTokens::Colors::accent(), 0.12); });
    m_badge->setContentsMargins(8, 4, 8, 4);
    m_status->setTrailing(m_badge);
    page.column()->addWidget(m_status);

    m_accountSlot = new QVBoxLayout;
    m_accountSlot->setContentsMargins(0, 0, 0, 0);
    page.column()->addLayout(m_accountSlot);

    auto* info = new QWidget;
    auto* iv = new QVBoxLayout(info);
    iv->setContentsMargins(0, 0, 0, 0);
    iv->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new SymbolView(QStringLiteral("info.circle.fill"), 14, SystemColors::blue, 0, info));
    //% "About ChatGPT sign-in"
    header->addWidget(new TokenLabel(qtTrId("About ChatGPT sign-in"), DesignTokens::Typography::sectionTitle(), SystemColors::label,
                                     TokenLabel::Role::primary, info));
    header->addStretch(1);
    iv->addLayout(header);
    auto* bullets = new QWidget(info);
    bullets->setFont(DesignTokens::Typography::body());
    auto* bv = new QVBoxLayout(bullets);
    bv->setContentsMargins(0, 0, 0, 0);
    bv->setSpacing(8);
    const QString notes[] = {
        //% "Sign-in opens your real browser, so your company's identity provider works the way it normally does."
        qtTrId("chatgpt.note_browser"),
        //% "Spendlark reads your credit balance and usage windows only. It never reads your conversations."
        qtTrId("chatgpt.note_privacy"),
        //% "Your workspace needs Codex enabled. Without it, there is no balance to show."
        qtTrId("chatgpt.note_codex"),
    };
    for (const QString& text : notes)
        bv->addWidget(new BulletPoint(text, bullets));
    iv->addWidget(bullets);
    page.column()->addWidget(new SettingsContentCard(info, column));
    page.finish();

    connect(m_model, &ChatGPTAccountModel::changed, this, &ChatGPTAccountView::redraw);
    new RelativeTimeTicker(this, [this] { showUpdatedAgo(); });
    redraw();
}

void ChatGPTAccountView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window that comes to the front when a sign-in ends: the one the page is shown in.
    m_model->setWindow(window());
}

void ChatGPTAccountView::showUpdatedAgo()
{
    if (const auto success = m_model->lastSuccess())
        //% "Updated %1 ago"
        m_statusDetail->setText(qtTrId("chatgpt.updated_ago").arg(DateTexts::timeRemainingString(m_model->now(), *success)));
}

void ChatGPTAccountView::redraw()
{
    const bool signedIn = m_model->isSignedIn();
    m_status->dot()->setOn(signedIn);
    //% "Connected"
    const QString connected = qtTrId("Connected");
    //% "Not connected"
    const QString notConnected = qtTrId("Not connected");
    m_statusTitle->setText(signedIn ? connected : notConnected);
    m_statusDetail->setVisible(m_model->lastSuccess() && signedIn);
    showUpdatedAgo();
    const auto plan = m_model->planLabel();
    m_badge->setVisible(plan && signedIn);
    m_badge->setText(plan.value_or(QString()));

    auto* body = new QWidget;
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(16);
    if (signedIn) {
        auto* details = new QVBoxLayout;
        details->setSpacing(12);
        auto value = [&](const QString& text) {
            return new TokenLabel(text, DesignTokens::Typography::body(), SystemColors::label, TokenLabel::Role::primary);
        };
        if (const auto email = m_model->email())
            details->addWidget(makeDetailRow(QStringLiteral("person.crop.circle"), //% "Account"
                                                                                   qtTrId("chatgpt.account"), value(*email), body));
        if (const auto workspace = m_model->workspaceText())
            details->addWidget(makeDetailRow(QStringLiteral("building.2"), //% "Workspace"
                                                                           qtTrId("chatgpt.workspace"), value(*workspace), body));
        const ChatGPTUsageState usage = m_model->usageState();
        QWidget* usageRow = usage.kind == ChatGPTUsageState::Kind::sessionExpired
            ? messageRow(usage.message(), QStringLiteral("exclamationmark.triangle.fill"), SystemColors::orange, body)
            : messageRow(usage.message(), QStringLiteral("info.circle"), SystemColors::secondaryLabel, body);
        usageRow->setObjectName(QStringLiteral("usageLine"));
        details->addWidget(usageRow);
        v->addLayout(details);
    } else {
        auto* prompt = makeText(//% "Sign in with your ChatGPT work account to see your credit balance. Your browser will open."
                                qtTrId("chatgpt.signin_prompt"),
                                DesignTokens::Typography::body(), SystemColors::secondaryLabel, body);
        prompt->setObjectName(QStringLiteral("signInPrompt"));
        v->addWidget(prompt);
    }
    if (const auto failure = m_model->failureMessage()) {
        QWidget* row = messageRow(*failure, QStringLiteral("exclamationmark.triangle.fill"), SystemColors::red, body);
        row->setObjectName(QStringLiteral("failureLine"));
        v->addWidget(row);
    }
    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    if (m_model->isSigningIn()) {
        actions->addWidget(new BusyMark(body));
        //% "Waiting for your browser…"
        auto* line = makeText(qtTrId("Waiting for your browser…"), DesignTokens::Typography::body(), SystemColors::secondaryLabel, body);
        line->setObjectName(QStringLiteral("waitingLine"));
        actions->addWidget(line);
        //% "Cancel"
        auto* cancel = new CredentialButton(qtTrId("common.cancel"), QString(), false, body);
        cancel->setObjectName(QStringLiteral("cancelButton"));
        connect(cancel, &QPushButton::clicked, m_model, &ChatGPTAccountModel::cancel);
        actions->addWidget(cancel);
    } else {
        //% "Sign in again"
        const QString again = qtTrId("Sign in again");
        //% "Sign in with ChatGPT"
        const QString first = qtTrId("Sign in with ChatGPT");
        auto* signIn = new CredentialButton(signedIn ? again : first, QStringLiteral("arrow.up.forward.app"), true, body);
        signIn->setObjectName(QStringLiteral("signInButton"));
        connect(signIn, &QPushButton::clicked, m_model, &ChatGPTAccountModel::signIn);
        actions->addWidget(signIn);
        if (signedIn) {
            //% "Sign out"
            auto* signOut = new CredentialButton(qtTrId("Sign out"), QStringLiteral("rectangle.portrait.and.arrow.right"), false, body);
            signOut->setObjectName(QStringLiteral("signOutButton"));
            signOut->setTint(SystemColors::red);
            connect(signOut, &QPushButton::clicked, m_model, &ChatGPTAccountModel::signOut);
            actions->addWidget(signOut);
        }
    }
    actions->addStretch(1);
    v->addLayout(actions);

    auto* card = new SettingsSectionCard(//% "Account"
                                         qtTrId("chatgpt.account"),
                                         signedIn ? //% "Signed in through your browser"
                                                    qtTrId("chatgpt.account_signed_in") : //% "Not signed in"
                                                    qtTrId("chatgpt.account_signed_out"), body);
    card->setObjectName(QStringLiteral("accountCard"));
    if (m_accountCard) {
        m_accountSlot->removeWidget(m_accountCard);
        m_accountCard->hide();
        m_accountCard->setParent(nullptr);
        m_accountCard->deleteLater();
    }
    m_accountCard = card;
    m_accountSlot->addWidget(card);
}
