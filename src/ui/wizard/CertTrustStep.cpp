#include "CertTrustStep.h"

#include "CertHealthCopy.h"
#include "CertHealthMonitor.h"
#include "WizardChrome.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <QCoroTask>

using namespace SystemColors;

namespace CertTrustPresentations {

CertTrustPresentation from(CertHealth health, const std::optional<CertRecoveryOutcome>& outcome)
{
    if (health != CertHealth::healthy)
        return CertTrustPresentation::needsAction;
    if (outcome && outcome->kind == CertRecoveryOutcome::Kind::recovered)
        return CertTrustPresentation::justRecovered;
    if (outcome && (outcome->kind == CertRecoveryOutcome::Kind::failed || outcome->kind == CertRecoveryOutcome::Kind::stillUnhealthy))
        return CertTrustPresentation::healthyWithIssue;
    return CertTrustPresentation::alreadyTrusted;
}

bool isDone(CertTrustPresentation presentation) { return presentation != CertTrustPresentation::needsAction; }

QString title(CertTrustPresentation presentation)
{
    switch (presentation) {
    //% "One last step"
    case CertTrustPresentation::needsAction: return qtTrId("wizard.cert.title_needs_action");
    case CertTrustPresentation::justRecovered:
    //% "You're all set"
    case CertTrustPresentation::alreadyTrusted: return qtTrId("wizard.cert.title_done");
    //% "Almost there"
    case CertTrustPresentation::healthyWithIssue: return qtTrId("wizard.cert.title_issue");
    }
    return {};
}

namespace {
QString alreadyTrustedSubtitle()
{
    //% "Spendlark's certificate is already trusted on this computer. Nothing else to do here."
    return qtTrId("wizard.cert.already_trusted");
}
} // namespace

QString headerSubtitle(CertTrustPresentation presentation, const std::optional<CertRecoveryOutcome>& outcome)
{
    switch (presentation) {
    case CertTrustPresentation::needsAction:
        // What the prompt asks for is the hint's to say, which depends on the health.
        //% "Spendlark measures your AI usage by inspecting local network traffic, which needs a certificate this computer trusts. This last step sets that up."
        return qtTrId("wizard.cert.explanation");
    case CertTrustPresentation::justRecovered:
        return CertHealthCopy::restartAdvice();
    case CertTrustPresentation::alreadyTrusted: return alreadyTrustedSubtitle();
    case CertTrustPresentation::healthyWithIssue:
        if (outcome)
            if (const auto message = CertHealthCopy::wizardOutcomeMessage(*outcome))
                return *message;
        return alreadyTrustedSubtitle();
    }
    return {};
}

QString glyph(CertTrustPresentation presentation)
{
    switch (presentation) {
    case CertTrustPresentation::needsAction: return QStringLiteral("lock.shield.fill");
    case CertTrustPresentation::justRecovered:
    case CertTrustPresentation::alreadyTrusted: return QStringLiteral("checkmark.seal.fill");
    case CertTrustPresentation::healthyWithIssue: return QStringLiteral("exclamationmark.triangle.fill");
    }
    return {};
}

} // namespace CertTrustPresentations

CertTrustStepView::CertTrustStepView(CertHealth health, bool isRecovering, std::optional<CertRecoveryOutcome> outcome,
                                     std::function<void()> onRecover, std::function<void()> onFinish, QWidget* parent)
    : QWidget(parent)
    , m_presentation(CertTrustPresentations::from(health, outcome))
{
    using namespace CertTrustPresentations;
    setObjectName(QStringLiteral("certTrustStepView"));
    setProperty("presentation", int(m_presentation));
    const CertTrustPresentation p = m_presentation;
    const ColorToken accentColor = [p]() -> QColor {
        switch (p) {
        case CertTrustPresentation::needsAction: return accent();
        case CertTrustPresentation::justRecovered:
        case CertTrustPresentation::alreadyTrusted: return green();
        case CertTrustPresentation::healthyWithIssue: return CertHealthPalette::broken();
        }
        return accent();
    };
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scroll);
    auto* content = new QVBoxLayout(inner);
    content->setContentsMargins(48, 40, 48, 40);
    content->setSpacing(24);
    content->setAlignment(Qt::AlignTop);

    auto* header = new QVBoxLayout;
    header->setSpacing(16);
    auto* badge = new WizardPanel([accentColor] { return withAlpha(accentColor(), 0.12); }, 40, inner);
    badge->setFixedSize(80, 80);
    auto* badgeBox = new QVBoxLayout(badge);
    auto* symbol = new WizardGlyph(glyph(p), 36, accentColor, badge);
    symbol->setObjectName(QStringLiteral("certGlyph"));
    badgeBox->addWidget(symbol, 0, Qt::AlignCenter);
    header->addWidget(badge, 0, Qt::AlignHCenter);
    auto* titleLabel = wizardText(title(p), 24, QFont::Bold, [] { return label(); }, false, inner);
    titleLabel->setObjectName(QStringLiteral("certTitle"));
    header->addWidget(titleLabel, 0, Qt::AlignHCenter);
    auto* subtitle = wizardText(headerSubtitle(p, outcome), 14, QFont::Normal, [] { return secondaryLabel(); }, true, inner);
    subtitle->setObjectName(QStringLiteral("certSubtitle"));
    subtitle->setAlignment(Qt::AlignHCenter);
    header->addWidget(subtitle);
    content->addLayout(header);

    if (p == CertTrustPresentation::needsAction) {
        auto* detail = new QVBoxLayout;
        detail->setSpacing(12);
        auto* d = wizardText(CertHealthCopy::detail(health), 12, QFont::Normal, [] { return secondaryLabel(); }, true, inner);
        d->setObjectName(QStringLiteral("certDetail"));
        d->setAlignment(Qt::AlignHCenter);
        detail->addWidget(d);
        auto* h = wizardText(CertHealthCopy::hint(health), 12, QFont::Normal, [] { return secondaryLabel(); }, true, inner);
        h->setObjectName(QStringLiteral("certHint"));
        h->setAlignment(Qt::AlignHCenter);
        detail->addWidget(h);
        if (outcome)
            if (const auto message = CertHealthCopy::wizardOutcomeMessage(*outcome)) {
                auto* m = wizardText(*message, 11, QFont::Medium, [] { return CertHealthPalette::broken(); }, true, inner);
                m->setObjectName(QStringLiteral("certOutcomeMessage"));
                m->setAlignment(Qt::AlignHCenter);
                detail->addWidget(m);
            }
        content->addLayout(detail);
    }
    scroll->setWidget(inner);
    outer->addWidget(scroll, 1);
    outer->addWidget(makeDivider(this));

    if (isDone(p)) {
        auto* footer = new QHBoxLayout;
        footer->setContentsMargins(20, 20, 20, 20);
        footer->addStretch(1);
        auto* finish = new WizardButton(//% "Finish"
                                        qtTrId("wizard.cert.finish"), WizardButton::Style::prominent, this);
        finish->setObjectName(QStringLiteral("finishButton"));
        finish->setMinimumWidth(100);
        finish->setLabelFont(kitFont(13, QFont::Medium));
        footer->addWidget(finish);
        outer->addLayout(footer);
        connect(finish, &QPushButton::clicked, this, [onFinish] { onFinish(); });
        return;
    }
    auto* footer = new QVBoxLayout;
    footer->setContentsMargins(20, 20, 20, 20);
    footer->setSpacing(8);
    auto* row = new QHBoxLayout;
    auto* later = new WizardButton(//% "I'll do this later"
                                   qtTrId("wizard.cert.later"), WizardButton::Style::bordered, this);
    later->setObjectName(QStringLiteral("laterButton"));
    row->addWidget(later);
    row->addStretch(1);
    auto* primary = new WizardButton(CertHealthCopy::buttonTitle(health), WizardButton::Style::prominent, this);
    primary->setObjectName(QStringLiteral("recoverButton"));
    primary->setLabelFont(kitFont(13, QFont::Medium));
    row->addWidget(primary);
    footer->addLayout(row);
    auto* note = wizardText(//% "You can finish this any time from the Spendlark icon in the tray."
                            qtTrId("wizard.cert.later_note"), 10, QFont::Normal,
                            [] { return secondaryLabel(); }, true, this);
    footer->addWidget(note);
    outer->addLayout(footer);
    later->setEnabled(!isRecovering);
    primary->setEnabled(!isRecovering);
    if (isRecovering) {
        primary->setMinimumWidth(primary->sizeHint().width() + 30);
        primary->setBusy(true, CertHealthCopy::inProgressButtonTitle(health));
    }
    connect(later, &QPushButton::clicked, this, [onFinish] { onFinish(); });
    connect(primary, &QPushButton::clicked, this, [onRecover] { onRecover(); });
}

CertTrustStepSection::CertTrustStepSection(std::function<void()> onFinish, CertHealthMonitor* monitor, QWidget* parent)
    : QWidget(parent)
    , m_onFinish(std::move(onFinish))
    , m_monitor(monitor)
{
    setObjectName(QStringLiteral("certTrustStep"));
    setFixedSize(wizardWidth, wizardHeight);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    if (m_monitor) {
        connect(m_monitor, &CertHealthMonitor::healthChanged, this, &CertTrustStepSection::redraw);
        connect(m_monitor, &CertHealthMonitor::isRecoveringChanged, this, &CertTrustStepSection::redraw);
        connect(m_monitor, &CertHealthMonitor::lastOutcomeChanged, this, &CertTrustStepSection::redraw);
        if (!m_hasProbed) {
            m_hasProbed = true;
            m_monitor->refresh();
        }
    }
    redraw();
}

CertTrustStepSection::~CertTrustStepSection() = default;

void CertTrustStepSection::redraw()
{
    if (m_view) {
        m_view->hide();
        m_view->deleteLater();
    }
    const CertHealth health = m_monitor ? m_monitor->health() : CertHealth::healthy;
    const bool recovering = m_monitor && m_monitor->isRecovering();
    const std::optional<CertRecoveryOutcome> outcome = m_monitor ? m_monitor->lastOutcome() : std::nullopt;
    // Off the top only while the repair may still ask for a password: once the certificate is
    // healthy, what is left of the recovery (starting capture) asks nothing, and the page that
    // says so is back on top with it.
    m_onTop.set(this, recovering && health != CertHealth::healthy);
    QPointer<CertTrustStepSection> self(this);
    m_view = new CertTrustStepView(
        health, recovering, outcome,
        [self] {
            if (!self || !self->m_monitor)
                return;
            QCoro::connect(self->m_monitor->recover(), self->m_monitor.data(), [](const CertRecoveryOutcome&) {});
        },
        [self] {
            if (!self)
                return;
            if (self->m_monitor)
                self->m_monitor->clearOutcome();
            if (self->m_onFinish)
                self->m_onFinish();
        },
        this);
    layout()->addWidget(m_view);
    m_view->show();
}

