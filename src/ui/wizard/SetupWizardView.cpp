#include "SetupWizardView.h"

#include "CertTrustStep.h"
#include "ClaudeSteps.h"
#include "FinishSteps.h"
#include "ProviderSteps.h"
#include "IdentitySteps.h"
#include "WizardChrome.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

using namespace SystemColors;

namespace {

// The page left goes on the next turn: the click that left it may still be running.
void retire(QWidget* page)
{
    if (!page)
        return;
    page->hide();
    page->setParent(nullptr);
    page->deleteLater();
}

} // namespace

SetupWizardView::SetupWizardView(std::function<void()> dismiss, QWidget* parent)
    : SetupWizardView(SetupWizardServices::standard(), std::move(dismiss), parent)
{
}

SetupWizardView::SetupWizardView(SetupWizardServices services, std::function<void()> dismiss, QWidget* parent)
    : QWidget(parent)
    , m_model(new SetupWizardModel(std::move(services), std::move(dismiss), this))
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("setupWizardView"));
    setFixedSize(wizardWidth, wizardHeight);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    connect(m_model, &SetupWizardModel::modeChanged, this, &SetupWizardView::showMode);
    connect(m_model, &SetupWizardModel::stepChanged, this, [this] {
        if (m_model->mode().kind == SetupMode::Kind::manualSetup)
            showStep();
    });
    connect(m_model, &SetupWizardModel::stateChanged, this, &SetupWizardView::rebuildIndicator);
    connect(m_model, &SetupWizardModel::rootChanged, this, &SetupWizardView::rebuildBanners);
    showMode();
    m_model->detectCLICredentials();
}

void SetupWizardView::showMode()
{
    retire(m_screen);
    m_page = nullptr;
    auto* screen = new QWidget(this);
    m_screen = screen;
    m_layout->addWidget(screen);
    // Shown once built, so that everything built into it shows with it.
    struct ShowAtEnd {
        QWidget* w;
        ~ShowAtEnd() { w->show(); }
    } showAtEnd {screen};
    auto* box = new QVBoxLayout(screen);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    const SetupMode mode = m_model->mode();
    switch (mode.kind) {
    case SetupMode::Kind::loading: {
        screen->setObjectName(QStringLiteral("loadingScreen"));
        box->addStretch(1);
        auto* spinner = new WizardSpinner(1.0, screen);
        box->addWidget(spinner, 0, Qt::AlignHCenter);
        box->addSpacing(16);
        //% "Looking for Claude Code…"
        box->addWidget(wizardText(qtTrId("setup.cli_detecting"), 13, QFont::Normal, [] { return secondaryLabel(); }, false, screen), 0,
                       Qt::AlignHCenter);
        box->addStretch(1);
        m_page = screen;
        return;
    }
    case SetupMode::Kind::cliDetected: {
        auto* view = new CLIDetectedSetupView(*m_model, mode.credentials, screen);
        box->addWidget(view);
        m_page = view;
        return;
    }
    case SetupMode::Kind::certTrust: {
        auto* view = new CertTrustStepSection(
            [model = QPointer<SetupWizardModel>(m_model)] {
                if (model)
                    model->dismiss();
            },
            m_model->services().certMonitor, screen);
        box->addWidget(view);
        m_page = view;
        return;
    }
    case SetupMode::Kind::manualSetup: break;
    }

    screen->setObjectName(QStringLiteral("manualSetupBody"));
    auto* header = new QWidget(screen);
    auto* headerBox = new QVBoxLayout(header);
    headerBox->setContentsMargins(32, 32, 32, 16);
    headerBox->setSpacing(16);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(16);
    auto* logo = new QLabel(header);
    logo->setObjectName(QStringLiteral("wizardLogo"));
    logo->setPixmap(QIcon(QStringLiteral(":/icons/AppIcon.svg")).pixmap(80, 80));
    logo->setFixedSize(80, 80);
    titleRow->addWidget(logo);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    //% "Welcome to Spendlark"
    auto* title = wizardText(qtTrId("setup.welcome.title"), 24, QFont::DemiBold, [] { return label(); }, false, header);
    title->setObjectName(QStringLiteral("welcomeTitle"));
    titles->addStretch(1);
    titles->addWidget(title);
    //% "Let's set up what Spendlark tracks for you."
    titles->addWidget(wizardText(qtTrId("setup.welcome.subtitle"), 13, QFont::Normal, [] { return secondaryLabel(); }, true, header));
    titles->addStretch(1);
    titleRow->addLayout(titles, 1);
    headerBox->addLayout(titleRow);
    auto* indicatorHost = new QWidget(header);
    indicatorHost->setObjectName(QStringLiteral("stepIndicatorHost"));
    auto* indicatorBox = new QHBoxLayout(indicatorHost);
    indicatorBox->setContentsMargins(0, 0, 0, 0);
    headerBox->addWidget(indicatorHost);
    box->addWidget(header);
    box->addWidget(makeDivider(screen));
    auto* banners = new QWidget(screen);
    banners->setObjectName(QStringLiteral("bannerHost"));
    auto* bannerBox = new QVBoxLayout(banners);
    bannerBox->setContentsMargins(0, 0, 0, 0);
    bannerBox->setSpacing(0);
    box->addWidget(banners);
    auto* stepHost = new QVBoxLayout;
    stepHost->setContentsMargins(0, 0, 0, 0);
    box->addLayout(stepHost, 1);
    m_indicator = indicatorHost;
    m_banners = banners;
    m_stepHost = stepHost;
    m_model->enterManualSetup();
    rebuildIndicator();
    rebuildBanners();
    showStep();
}

void SetupWizardView::rebuildIndicator()
{
    if (!m_indicator)
        return;
    auto* box = static_cast<QHBoxLayout*>(m_indicator->layout());
    while (QLayoutItem* item = box->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // A row's own click may be what is running now.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const SetupWizardState& s = m_model->state();
    const QList<SetupWizardStep> steps = s.steps();
    box->setSpacing(8);
    for (int i = 0; i < steps.size(); ++i) {
        const SetupWizardStep step = steps[i];
        const bool completed = rawValue(s.currentStep) > rawValue(step);
        auto* circle = new SetupStepCircle(i + 1, s.currentStep == step, completed, m_indicator);
        circle->setObjectName(QStringLiteral("stepCircle_%1").arg(rawValue(step)));
        box->addWidget(circle, 0, Qt::AlignVCenter);
        if (i + 1 < steps.size())
            box->addWidget(new SetupStepLine(completed, m_indicator), 0, Qt::AlignVCenter);
    }
    box->addStretch(1);
}

void SetupWizardView::rebuildBanners()
{
    if (!m_banners)
        return;
    auto* box = static_cast<QVBoxLayout*>(m_banners->layout());
    while (QLayoutItem* item = box->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // A row's own click may be what is running now.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const auto banner = [&](const QString& name, const QString& symbol, ColorToken tint) {
        auto* panel = new WizardPanel([tint] { return withAlpha(tint(), 0.08); }, 0, m_banners);
        panel->setObjectName(name);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(20, 12, 20, 12);
        row->setSpacing(12);
        row->addWidget(new WizardGlyph(symbol, 16, tint, panel), 0, Qt::AlignVCenter);
        box->addWidget(panel);
        box->addWidget(makeDivider(m_banners));
        return std::pair {panel, row};
    };
    if (m_model->hasClaudeCodeCredentials()) {
        auto [panel, row] = banner(QStringLiteral("claudeCodeBanner"), QStringLiteral("terminal"), [] { return purple(); });
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        //% "Claude Code is signed in on this computer"
        texts->addWidget(wizardText(qtTrId("wizard.claude_code_info_title"), 12, QFont::Medium, [] { return label(); }, false, panel));
        //% "Spendlark can track Claude Code without any further setup. Skip the steps below to use it as it is."
        auto* description = wizardText(qtTrId("wizard.claude_code_info_description"), 11, QFont::Normal, [] { return secondaryLabel(); }, true, panel);
        texts->addWidget(description);
        row->addLayout(texts, 1);
        //% "Skip Setup"
        auto* skip = new WizardButton(qtTrId("wizard.claude_code_skip_setup"), WizardButton::Style::bordered, panel);
        skip->setObjectName(QStringLiteral("claudeCodeSkipButton"));
        skip->setLabelFont(kitFont(11));
        connect(skip, &QPushButton::clicked, m_model, [model = m_model] { model->setMode(SetupMode::certTrust()); });
        row->addWidget(skip, 0, Qt::AlignVCenter);
    }
    if (m_model->shouldShowMigrationOption()) {
        auto [panel, row] = banner(QStringLiteral("migrationBanner"), QStringLiteral("arrow.down.doc"), [] { return blue(); });
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        //% "Bring over your earlier data"
        texts->addWidget(wizardText(qtTrId("wizard.migrate_old_data"), 12, QFont::Medium, [] { return label(); }, false, panel));
        TokenLabel* line;
        if (const auto& message = m_model->migrationMessage()) {
            const bool failed = m_model->migrationFailed();
            line = wizardText(*message, 11, QFont::Normal, [failed] { return failed ? red() : green(); }, true, panel);
        } else {
            //% "Import the settings of an earlier Spendlark installation."
            line = wizardText(qtTrId("wizard.migrate_description_short"), 11, QFont::Normal, [] { return secondaryLabel(); }, true, panel);
        }
        line->setObjectName(QStringLiteral("migrationMessage"));
        texts->addWidget(line);
        row->addLayout(texts, 1);
        //% "Migrate"
        auto* migrate = new WizardButton(qtTrId("wizard.migrate_button"), WizardButton::Style::bordered, panel);
        migrate->setObjectName(QStringLiteral("migrateButton"));
        migrate->setLabelFont(kitFont(11));
        //% "Skip"
        auto* skip = new WizardButton(qtTrId("wizard.skip_migration"), WizardButton::Style::plain, panel);
        skip->setObjectName(QStringLiteral("skipMigrationButton"));
        skip->setLabelFont(kitFont(11));
        const bool busy = m_model->isMigrating();
        migrate->setEnabled(!busy);
        skip->setEnabled(!busy);
        if (busy)
            migrate->setBusy(true);
        connect(migrate, &QPushButton::clicked, m_model, [model = m_model] { model->migrateOldData(); });
        connect(skip, &QPushButton::clicked, m_model, [model = m_model] { model->skipMigration(); });
        row->addWidget(migrate, 0, Qt::AlignVCenter);
        row->addWidget(skip, 0, Qt::AlignVCenter);
    }
}

void SetupWizardView::showStep()
{
    if (!m_stepHost)
        return;
    retire(m_page);
    m_page = makeSetupStepPage(m_model->state().currentStep, *m_model, m_screen);
    m_stepHost->addWidget(m_page);
    m_page->show();
}

QWidget* makeSetupStepPage(SetupWizardStep step, SetupWizardModel& model, QWidget* parent)
{
    switch (step) {
    case SetupWizardStep::selectProviders: return new SelectProvidersStepSetup(model, parent);
    case SetupWizardStep::enterKey: return new EnterKeyStepSetup(model, parent);
    case SetupWizardStep::selectOrg: return new SelectOrgStepSetup(model, parent);
    case SetupWizardStep::chatGPTSignIn: return new ChatGPTSignInStepSetup(model, parent);
    case SetupWizardStep::identity: return new IdentityStepSetup(model, parent);
    case SetupWizardStep::confirm: return new ConfirmStepSetup(model, parent);
    case SetupWizardStep::apiKey: {
        QPointer<SetupWizardModel> m(&model);
        return new ApiKeyStepSetup(model, [m] {
            if (m)
                m->setMode(SetupMode::certTrust());
        }, parent);
    }
    }
    return new QWidget(parent);
}
