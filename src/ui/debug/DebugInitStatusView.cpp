#include "DebugInitStatusView.h"

#include "DebugAlerts.h"
#include "DebugCleanupSection.h"
#include "DebugFormat.h"
#include "DebugLog.h"
#include "DebugWidgets.h"
#include "DesignTokens.h"
#include "MainThread.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "SymbolIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QThreadPool>
#include <QVBoxLayout>

DebugInitStatusModel::DebugInitStatusModel(const DebugServices& services, QObject* parent)
    : QObject(parent)
    , m_s(services)
{
    connect(&status(), &InfrastructureStatus::stepsChanged, this, &DebugInitStatusModel::changed);
    connect(&status(), &InfrastructureStatus::completedAtChanged, this, &DebugInitStatusModel::changed);
}

QString DebugInitStatusModel::completionSummary(const Steps& steps, const std::optional<QDateTime>& completedAt,
                                                const QDateTime& now)
{
    if (steps.isEmpty())
        //% "Not started"
        return qtTrId("debug.init.not_started");
    if (!completedAt)
        //% "In progress..."
        return qtTrId("debug.init.in_progress");
    const InfrastructureStatus::Counts c = InfrastructureStatus::count(steps);
    //% "%1/%2 OK, %3 failed, %4 skipped — completed %5"
    return qtTrId("debug.init.summary")
        .arg(c.ok)
        .arg(c.entries)
        .arg(c.failed)
        .arg(c.skipped)
        .arg(DebugFormat::relativeDate(*completedAt, now));
}

QString DebugInitStatusModel::completionSummary() const
{
    return completionSummary(status().steps(), status().completedAt(), m_s.now());
}

QString DebugInitStatusModel::stateIcon(const std::optional<State>& state)
{
    switch (state.value_or(State::pending)) {
    case State::pending: return QStringLiteral("circle");
    case State::inProgress: return QStringLiteral("arrow.triangle.2.circlepath");
    case State::ok: return QStringLiteral("checkmark.circle.fill");
    case State::failed: return QStringLiteral("xmark.circle.fill");
    case State::skipped: return QStringLiteral("minus.circle.fill");
    }
    return QStringLiteral("circle");
}

void DebugInitStatusModel::refreshSystemKeychainState()
{
    QPointer<DebugInitStatusModel> self(this);
    auto check = m_s.systemTrust.isInSystemKeychain;
    QThreadPool::globalInstance()->start([self, check] {
        const bool present = check ? check() : false;
        MainThread::post([self, present] {
            if (!self)
                return;
            self->m_certInSystemKeychain = present;
            Q_EMIT self->changed();
        });
    });
}

void DebugInitStatusModel::registerCA() { runCertOp(m_s.systemTrust.registerCA); }
void DebugInitStatusModel::unregisterCA() { runCertOp(m_s.systemTrust.unregisterCA); }

void DebugInitStatusModel::runCertOp(std::function<void()> operation)
{
    m_isBusy = true;
    Q_EMIT changed();
    QPointer<DebugInitStatusModel> self(this);
    auto check = m_s.systemTrust.isInSystemKeychain;
    QThreadPool::globalInstance()->start([self, operation, check] {
        std::optional<QString> message;
        try {
            if (operation)
                operation();
            DebugLog::logSystem(QStringLiteral("[debug_init] system-keychain cert op succeeded"));
        } catch (const std::exception& error) {
            message = DebugFormat::describe(error);
            DebugLog::logSystem(QStringLiteral("[debug_init] system-keychain cert op error: ") + *message);
        }
        // Whatever happened, ask again where the CA stands.
        const bool present = check ? check() : false;
        MainThread::post([self, message, present] {
            if (!self)
                return;
            self->m_isBusy = false;
            self->m_certError = message;
            self->m_certInSystemKeychain = present;
            Q_EMIT self->changed();
            Q_EMIT self->certErrorChanged();
        });
    });
}

void DebugInitStatusModel::clearCertError()
{
    if (!m_certError)
        return;
    m_certError.reset();
    Q_EMIT certErrorChanged();
}

// ---------------------------------------------------------------------------------------

namespace {

constexpr int kLabelWidth = 130;
constexpr int kTimeWidth = 80;

ColorToken iconColor(const std::optional<InfrastructureStatus::State>& state)
{
    using S = InfrastructureStatus::State;
    switch (state.value_or(S::pending)) {
    case S::pending: return [] { return SystemColors::withAlpha(SystemColors::gray(), 0.3); };
    case S::inProgress: return SystemColors::blue;
    case S::ok: return SystemColors::green;
    case S::failed: return SystemColors::red;
    case S::skipped: return SystemColors::gray;
    }
    return SystemColors::gray;
}

} // namespace

DebugInitStatusView::DebugInitStatusView(const DebugServices& services, QWidget* parent)
    : QWidget(parent)
    , m_s(services)
    , m_model(new DebugInitStatusModel(m_s, this))
{
    setObjectName(QStringLiteral("DebugInitStatusView"));
    QVBoxLayout* column = makeTabColumn(this);

    // The step board.
    QVBoxLayout* board = nullptr;
    QWidget* boardContent = makeColumn(0, &board);
    const auto& steps = InfrastructureStatus::allSteps();
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto step = steps[i];
        auto* line = new QWidget(boardContent);
        line->setObjectName(QStringLiteral("stepRow"));
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 6, 0, 6);
        h->setSpacing(10);
        StepRow row;
        row.icon = new QLabel(line);
        row.icon->setFixedSize(14, 14);
        h->addWidget(row.icon, 0, Qt::AlignTop);
        auto* name = new TokenLabel(DebugFormat::stepName(step), kitFont(12, QFont::Medium), SystemColors::label,
                                    TokenLabel::Role::primary, line);
        name->setFixedWidth(kLabelWidth);
        h->addWidget(name, 0, Qt::AlignTop);
        row.detail = new TokenLabel(QString(), kitFont(11, QFont::Normal, true), SystemColors::secondaryLabel, TokenLabel::Role::other, line);
        row.detail->setObjectName(QStringLiteral("stepDetail"));
        row.detail->setTextFormat(Qt::PlainText);
        row.detail->setWordWrap(true);
        row.detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row.detail->setMaximumHeight(QFontMetrics(row.detail->font()).lineSpacing() * 2 + 2);
        h->addWidget(row.detail, 1, Qt::AlignTop);
        row.time = new TokenLabel(QString(), kitFont(11, QFont::Normal, true), SystemColors::secondaryLabel, TokenLabel::Role::secondary, line);
        row.time->setObjectName(QStringLiteral("stepTime"));
        row.time->setFixedWidth(kTimeWidth);
        row.time->setAlignment(Qt::AlignRight | Qt::AlignTop);
        h->addWidget(row.time, 0, Qt::AlignTop);
        m_rows.insert(step, row);
        board->addWidget(line);
        if (i + 1 < steps.size())
            board->addWidget(makeDivider(boardContent));
    }
    m_boardCard = new SettingsSectionCard(//% "Infrastructure Init"
                                          qtTrId("debug.init.board_title"), QString(), boardContent, this);
    m_boardCard->setObjectName(QStringLiteral("initCard"));
    column->addWidget(m_boardCard);

    // The machine-wide trust store.
    QVBoxLayout* keychain = nullptr;
    QWidget* keychainContent = makeColumn(12, &keychain);
    //% "Temporary developer tooling for VM testing (the VM trusts the system CA store). Register in System Trust Store installs the current CA as a root in the system trust store — replacing any copy registered earlier — and asks for administrator authorization every time. Every account on this machine will then trust the certificates this CA signs."
    auto* note = new TokenLabel(qtTrId("debug.init.keychain_note"), DesignTokens::Typography::caption(), SystemColors::secondaryLabel,
                                TokenLabel::Role::secondary, keychainContent);
    note->setWordWrap(true);
    keychain->addWidget(note);
    auto* buttons = new QWidget(keychainContent);
    auto* b = new QHBoxLayout(buttons);
    b->setContentsMargins(0, 0, 0, 0);
    b->setSpacing(12);
    using V = SettingsButton::SettingsButtonVariant;
    //% "Register in System Trust Store"
    m_register = new SettingsButton(qtTrId("debug.init.register"), QStringLiteral("lock.shield"), V::primary,
                                    [this] { m_model->registerCA(); }, buttons);
    m_register->setObjectName(QStringLiteral("registerButton"));
    m_register->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_unregister = new SettingsButton(//% "Unregister"
                                      qtTrId("debug.init.unregister"), QStringLiteral("lock.slash"), V::secondary,
                                      [this] { m_model->unregisterCA(); }, buttons);
    m_unregister->setObjectName(QStringLiteral("unregisterButton"));
    b->addWidget(m_register);
    b->addWidget(m_unregister);
    b->addStretch(1);
    keychain->addWidget(buttons);
    //% "System Trust Store CA (VM testing)"
    m_keychainCard = new SettingsSectionCard(qtTrId("debug.init.keychain_title"), QString(), keychainContent, this);
    m_keychainCard->setObjectName(QStringLiteral("keychainCard"));
    column->addWidget(m_keychainCard);

    m_cleanupCard = makeLegacyCleanupSection(m_s, this);
    column->addWidget(m_cleanupCard);

    // Failures.
    QWidget* failuresContent = makeColumn(10, &m_failureLines);
    m_failuresCard = new SettingsSectionCard(//% "Failures"
                                             qtTrId("debug.init.failures_title"), //% "Steps that need attention"
                                             qtTrId("debug.init.failures_subtitle"), failuresContent, this);
    m_failuresCard->setObjectName(QStringLiteral("failuresCard"));
    column->addWidget(m_failuresCard);

    connect(m_model, &DebugInitStatusModel::changed, this, &DebugInitStatusView::redraw);
    connect(m_model, &DebugInitStatusModel::certErrorChanged, this, &DebugInitStatusView::presentErrorIfSet);
    redraw();
}

void DebugInitStatusView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (m_s.flag(ConfigFlag::debugSystemKeychainCert))
        m_model->refreshSystemKeychainState();
}

void DebugInitStatusView::redraw()
{
    const InfrastructureStatus& status = m_model->status();
    const auto steps = status.steps();
    setCardSubtitle(m_boardCard, m_model->completionSummary());
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
        const auto found = steps.constFind(it.key());
        const std::optional<InfrastructureStatus::State> state =
            found == steps.cend() ? std::nullopt : std::optional(found->state);
        const StepRow& row = it.value();
        row.icon->setPixmap(SymbolIcons::pixmap(DebugInitStatusModel::stateIcon(state), 14, iconColor(state)(),
                                                row.icon->devicePixelRatioF()));
        //% "Pending"
        row.detail->setText(found == steps.cend() ? qtTrId("debug.init.pending") : found->detail);
        row.detail->setColor(state == InfrastructureStatus::State::failed ? ColorToken(SystemColors::red)
                                                                          : ColorToken(SystemColors::secondaryLabel));
        row.time->setText(found == steps.cend() ? QString() : DebugFormat::timeOfDay(found->timestamp));
    }

    const bool keychainShown = m_s.flag(ConfigFlag::debugSystemKeychainCert);
    m_keychainCard->setVisible(keychainShown);
    const bool present = m_model->certInSystemKeychain();
    //% "Current CA is trusted as a root in the system trust store"
    const QString trusted = qtTrId("debug.init.ca_present");
    //% "Current CA is not in the system trust store"
    const QString absent = qtTrId("debug.init.ca_absent");
    setCardSubtitle(m_keychainCard, present ? trusted : absent);
    m_register->setEnabled(!m_model->isBusy() && !present);
    m_unregister->setEnabled(!m_model->isBusy() && present);

    m_cleanupCard->setVisible(m_s.flag(ConfigFlag::debugLegacyCleanup));

    while (QLayoutItem* item = m_failureLines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int failed = 0;
    QWidget* failuresContent = m_failureLines->parentWidget();
    for (const auto step : InfrastructureStatus::allSteps()) {
        const auto found = steps.constFind(step);
        if (found == steps.cend() || found->state != InfrastructureStatus::State::failed)
            continue;
        ++failed;
        QVBoxLayout* block = nullptr;
        QWidget* blockWidget = makeColumn(2, &block, failuresContent);
        blockWidget->setObjectName(QStringLiteral("failureBlock"));
        block->addWidget(new TokenLabel(DebugFormat::stepName(step), kitFont(12, QFont::DemiBold), SystemColors::red,
                                        TokenLabel::Role::other, blockWidget));
        auto* detail = new TokenLabel(found->detail, kitFont(11, QFont::Normal, true), SystemColors::secondaryLabel,
                                      TokenLabel::Role::secondary, blockWidget);
        detail->setTextFormat(Qt::PlainText);
        detail->setWordWrap(true);
        detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
        block->addWidget(detail);
        m_failureLines->addWidget(blockWidget);
    }
    m_failuresCard->setVisible(failed > 0);
    //% "Failures (%1)"
    setCardTitle(m_failuresCard, qtTrId("debug.init.failures_count").arg(failed));
}

void DebugInitStatusView::presentErrorIfSet()
{
    const auto& error = m_model->certError();
    if (!error || m_alertShown)
        return;
    m_alertShown = true;
    //% "System trust store"
    DebugAlerts::presentError(*m_s.alerts, this, window(), qtTrId("debug.init.keychain_alert"), *error, [this] {
        m_alertShown = false;
        m_model->clearCertError();
    });
}
