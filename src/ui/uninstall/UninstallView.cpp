#include "UninstallView.h"

#include "DesignTokens.h"
#include "KitWidgets.h"
#include "SettingsButton.h"
#include "SymbolIcons.h"
#include "Theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QFont titleFont(double points) { return kitFont(points, QFont::Bold); }
QFont footnote() { return kitFont(11); }
QFont callout() { return kitFont(12); }
QFont bodyFont() { return kitFont(13); }

QLabel* text(const QString& content, const QFont& font, ColorToken color = &SystemColors::label, QWidget* parent = nullptr)
{
    auto* label = new TokenLabel(content, font, std::move(color), TokenLabel::Role::other, parent);
    label->setWordWrap(true);
    return label;
}

// A rounded box of the colour at 15 % behind its content.
class TintedBox : public QWidget
{
public:
    TintedBox(ColorToken color, QWidget* parent = nullptr) : QWidget(parent), m_color(std::move(color))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setSpacing(4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(SystemColors::withAlpha(m_color(), 0.15));
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }

private:
    ColorToken m_color;
};

QWidget* symbolLabel(const QString& symbol, const QString& caption, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* icon = new QLabel(row);
    icon->setPixmap(SymbolIcons::pixmap(symbol, 15, SystemColors::accent(), row->devicePixelRatioF()));
    icon->setFixedSize(16, 16);
    layout->addWidget(icon);
    layout->addWidget(text(caption, bodyFont(), &SystemColors::label, row), 1);
    return row;
}

UninstallStepIcon::State stateOf(const StepStatus& status)
{
    switch (status.kind) {
    case StepStatus::Case::success: return UninstallStepIcon::State::success;
    case StepStatus::Case::failed: return UninstallStepIcon::State::failed;
    case StepStatus::Case::skipped: return UninstallStepIcon::State::skipped;
    }
    return UninstallStepIcon::State::pending;
}

// A step's name in the language in force (the command line and the logs keep the English one).
QString stepTitle(UninstallStep step)
{
    switch (step) {
    //% "Remove launch agent"
    case UninstallStep::removeLaunchAgent: return qtTrId("uninstall.step.remove_launch_agent");
    //% "Disable Launch at Login"
    case UninstallStep::disableLaunchAtLogin: return qtTrId("uninstall.step.disable_launch_at_login");
    //% "Stop the network tunnel"
    case UninstallStep::stopNetworkTunnel: return qtTrId("uninstall.step.stop_network_tunnel");
    //% "Remove tunnel configuration"
    case UninstallStep::removeTunnelConfig: return qtTrId("uninstall.step.remove_tunnel_config");
    //% "Deactivate network extension"
    case UninstallStep::deactivateSystemExtension: return qtTrId("uninstall.step.deactivate_system_extension");
    //% "Remove trusted certificate"
    case UninstallStep::removeTrustedCertificate: return qtTrId("uninstall.step.remove_trusted_certificate");
    //% "Remove certificate from system trust store"
    case UninstallStep::removeSystemKeychainCertificate: return qtTrId("uninstall.step.remove_system_certificate");
    //% "Delete keyring items"
    case UninstallStep::deleteKeychainItems: return qtTrId("uninstall.step.delete_keychain_items");
    //% "Delete Spendlark data"
    case UninstallStep::wipeAppSupportDirectory: return qtTrId("uninstall.step.wipe_app_data");
    //% "Clear user preferences"
    case UninstallStep::clearUserDefaults: return qtTrId("uninstall.step.clear_preferences");
    //% "Clear CA-trust environment variables"
    case UninstallStep::clearTrustEnvVars: return qtTrId("uninstall.step.clear_trust_env_vars");
    //% "Remove Claude Code statusline"
    case UninstallStep::removeStatuslineFiles: return qtTrId("uninstall.step.remove_statusline");
    //% "Remove cache and configuration folders"
    case UninstallStep::removeLibraryArtifacts: return qtTrId("uninstall.step.remove_library_artifacts");
    //% "Remove the app package"
    case UninstallStep::selfTrashAppBundle: return qtTrId("uninstall.step.trash_app");
    }
    return UninstallSteps::displayName(step);
}

QWidget* stepRow(UninstallStepIcon::State state, UninstallStep step, const std::optional<QString>& message, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("stepRow"));
    row->setProperty("step", int(step));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 2, 0, 2);
    auto* layout = new QHBoxLayout;
    column->addLayout(layout);
    auto* icon = new UninstallStepIcon(state, row);
    layout->addWidget(icon);
    auto* name = text(stepTitle(step), bodyFont(), &SystemColors::label, row);
    name->setWordWrap(false);
    name->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    layout->addWidget(name);
    layout->addStretch(1);
    if (message) {
        // The whole message, under the step's name: it is often a helper's own error output,
        // whose end says what went wrong. It can be selected to be copied.
        auto* detail = new TokenLabel(*message, footnote(), &SystemColors::secondaryLabel, TokenLabel::Role::secondary, row);
        detail->setObjectName(QStringLiteral("failureMessage"));
        detail->setWordWrap(true);
        detail->setTextFormat(Qt::PlainText);
        detail->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        detail->setContentsMargins(icon->width() + layout->spacing(), 0, 0, 0);
        column->addWidget(detail);
    }
    return row;
}

void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget())
            delete w;
        else if (QLayout* inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

} // namespace

// --- icon -----------------------------------------------------------------------------------------

UninstallStepIcon::UninstallStepIcon(State state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("stepIcon"));
    setFixedSize(16, 16);
    if (state == State::running) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            m_angle = (m_angle + 30) % 360;
            update();
        });
        timer->start(80);
    }
}

void UninstallStepIcon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    switch (m_state) {
    case State::success: SymbolIcons::paint(p, r, QStringLiteral("checkmark.circle.fill"), 14, SystemColors::green()); break;
    case State::failed: SymbolIcons::paint(p, r, QStringLiteral("xmark.circle.fill"), 14, SystemColors::red()); break;
    case State::skipped: SymbolIcons::paint(p, r, QStringLiteral("minus.circle"), 14, SystemColors::secondaryLabel()); break;
    case State::pending: SymbolIcons::paint(p, r, QStringLiteral("circle"), 14, SystemColors::secondaryLabel()); break;
    case State::running: {
        QPen pen(SystemColors::secondaryLabel(), 2);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawArc(r.adjusted(1.5, 1.5, -1.5, -1.5), -m_angle * 16, 270 * 16);
        break;
    }
    }
}

// --- confirmation ---------------------------------------------------------------------------------

UninstallPreflightView::UninstallPreflightView(UninstallViewModel& model, std::function<void()> quit, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("uninstallPreflight"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    //% "Uninstall Spendlark?"
    layout->addWidget(text(qtTrId("uninstall.preflight.title"), titleFont(22), &SystemColors::label, this));
    //% "This will remove:"
    layout->addWidget(text(qtTrId("uninstall.preflight.intro"), bodyFont(), &SystemColors::label, this));
    auto* list = new QWidget(this);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(8, 0, 0, 0);
    listLayout->setSpacing(6);
    //% "The Spendlark CA certificate"
    listLayout->addWidget(symbolLabel(QStringLiteral("lock.shield"), qtTrId("uninstall.preflight.certificate"), list));
    //% "The Spendlark network extension"
    listLayout->addWidget(symbolLabel(QStringLiteral("network"), qtTrId("uninstall.preflight.extension"), list));
    //% "All Spendlark keyring secrets"
    listLayout->addWidget(symbolLabel(QStringLiteral("key"), qtTrId("uninstall.preflight.secrets"), list));
    //% "All Spendlark data and preferences"
    listLayout->addWidget(symbolLabel(QStringLiteral("folder"), qtTrId("uninstall.preflight.data"), list));
    layout->addWidget(list);
    //% "The network extension stops as soon as it is deactivated."
    layout->addWidget(text(qtTrId("uninstall.preflight.reboot"), footnote(), &SystemColors::secondaryLabel, this));
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    //% "Cancel"
    auto* cancel = new SettingsButton(qtTrId("uninstall.cancel"), std::nullopt, SettingsButton::SettingsButtonVariant::secondary,
                                      quit, this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    //% "Uninstall"
    auto* uninstall = new SettingsButton(qtTrId("uninstall.confirm"), std::nullopt, SettingsButton::SettingsButtonVariant::destructive,
                                         [&model] { model.confirmUninstall(); }, this);
    uninstall->setObjectName(QStringLiteral("uninstallButton"));
    for (auto* b : {cancel, uninstall}) {
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
}

// --- progress ---------------------------------------------------------------------------------------

UninstallProgressView::UninstallProgressView(UninstallViewModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("uninstallProgress"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    //% "Uninstalling Spendlark…"
    layout->addWidget(text(qtTrId("uninstall.progress.title"), titleFont(17), &SystemColors::label, this));
    auto* rows = new QWidget(this);
    m_rows = new QVBoxLayout(rows);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    layout->addWidget(rows);
    m_caption = text(QString(), footnote(), &SystemColors::secondaryLabel, this);
    m_caption->setObjectName(QStringLiteral("currentStepCaption"));
    layout->addWidget(m_caption);
    layout->addStretch(1);
    connect(&model, &UninstallViewModel::resultsChanged, this, &UninstallProgressView::refresh);
    connect(&model, &UninstallViewModel::currentStepChanged, this, &UninstallProgressView::refresh);
    refresh();
}

UninstallStepIcon::State UninstallProgressView::iconState(const std::optional<StepStatus>& status, bool isCurrent)
{
    if (status)
        return stateOf(*status);
    return isCurrent ? UninstallStepIcon::State::running : UninstallStepIcon::State::pending;
}

QWidget* UninstallProgressView::row(UninstallStep step)
{
    std::optional<StepStatus> status;
    for (const auto& r : m_model.results())
        if (r.step == step) {
            status = r.status;
            break;
        }
    const bool current = m_model.currentStep() == step;
    return stepRow(iconState(status, current), step, std::nullopt, this);
}

void UninstallProgressView::refresh()
{
    clearLayout(m_rows);
    for (const UninstallStep step : UninstallSteps::allCases())
        m_rows->addWidget(row(step));
    const auto current = m_model.currentStep();
    m_caption->setText(current ? stepTitle(*current) : QString());
    m_caption->setVisible(current.has_value());
}

// --- outcome -----------------------------------------------------------------------------------------

UninstallSummaryView::UninstallSummaryView(UninstallViewModel& model, std::function<void()> quit, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("uninstallSummary"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* body = new QWidget(this);
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(12);
    layout->addWidget(body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    //% "Quit"
    auto* quitButton = new SettingsButton(qtTrId("uninstall.quit"), std::nullopt, SettingsButton::SettingsButtonVariant::primary, quit, this);
    quitButton->setObjectName(QStringLiteral("quitButton"));
    quitButton->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(quitButton);
    layout->addLayout(buttons);
    connect(&model, &UninstallViewModel::resultsChanged, this, &UninstallSummaryView::refresh);
    refresh();
}

QString UninstallSummaryView::title(const UninstallViewModel& model)
{
    if (model.blockedMessage())
        //% "Spendlark was not uninstalled"
        return qtTrId("uninstall.summary.not_uninstalled");
    if (model.anyFailures())
        //% "Spendlark has been partially uninstalled"
        return qtTrId("uninstall.summary.partial");
    //% "Spendlark has been uninstalled"
    return qtTrId("uninstall.summary.done");
}

void UninstallSummaryView::refresh()
{
    clearLayout(m_body);
    auto* heading = text(title(m_model), titleFont(17), &SystemColors::label, this);
    heading->setObjectName(QStringLiteral("summaryTitle"));
    m_body->addWidget(heading);
    if (const auto blocked = m_model.blockedMessage()) {
        auto* box = new TintedBox(&SystemColors::orange, this);
        box->setObjectName(QStringLiteral("blockedBox"));
        box->layout()->addWidget(text(*blocked, callout(), &SystemColors::label, box));
        m_body->addWidget(box);
    }
    // The rows scroll when their messages are longer than the window.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("resultList"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget(scroll);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const std::optional<QString> blocked = m_model.blockedMessage();
    for (const auto& r : m_model.results()) {
        // A message the box above already shows in full is not repeated.
        const bool failed = r.status.isFailure() && r.status.text != blocked;
        const std::optional<QString> message = failed ? std::optional<QString>(r.status.text) : std::nullopt;
        rows->addWidget(stepRow(stateOf(r.status), r.step, message, list));
    }
    rows->addStretch(1);
    scroll->setWidget(list);
    // On the window's own background, as the rows were before they could scroll.
    scroll->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    m_body->addWidget(scroll, 1);
    if (const auto command = m_model.manualEscapeHatchCommand()) {
        auto* box = new TintedBox(&SystemColors::gray, this);
        box->setObjectName(QStringLiteral("commandBox"));
        //% "To finish removing the network extension, run this in a terminal:"
        box->layout()->addWidget(text(qtTrId("uninstall.summary.commandCaption"), footnote(), &SystemColors::label, box));
        auto* commandLabel = text(*command, kitFont(13, QFont::Normal, true), &SystemColors::label, box);
        commandLabel->setObjectName(QStringLiteral("manualCommand"));
        commandLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->layout()->addWidget(commandLabel);
        m_body->addWidget(box);
    }
}

// --- root -----------------------------------------------------------------------------------------------

UninstallView::UninstallView(std::shared_ptr<UninstallViewModel> model, std::function<void()> quit, QWidget* parent)
    : QWidget(parent)
    , m_model(model ? std::move(model) : std::make_shared<UninstallViewModel>())
    , m_quit(quit ? std::move(quit) : [] { QCoreApplication::quit(); })
{
    setObjectName(QStringLiteral("uninstallView"));
    setAutoFillBackground(true);
    //% "Uninstall Spendlark"
    setWindowTitle(qtTrId("uninstall.window.title"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    m_pages = new QStackedWidget(this);
    m_pages->setMinimumSize(480, 360);
    layout->addWidget(m_pages);
    m_preflight = new UninstallPreflightView(*m_model, m_quit, m_pages);
    m_pages->addWidget(m_preflight);
    connect(m_model.get(), &UninstallViewModel::phaseChanged, this, &UninstallView::showPhase);
    setFocusPolicy(Qt::StrongFocus);
    showPhase();
}

void UninstallView::showPhase()
{
    switch (m_model->phase()) {
    case UninstallViewModel::Phase::preflight:
        m_pages->setCurrentWidget(m_preflight);
        break;
    case UninstallViewModel::Phase::running:
        if (!m_progress) {
            m_progress = new UninstallProgressView(*m_model, m_pages);
            m_pages->addWidget(m_progress);
        }
        m_pages->setCurrentWidget(m_progress);
        break;
    case UninstallViewModel::Phase::summary:
        if (!m_summary) {
            m_summary = new UninstallSummaryView(*m_model, m_quit, m_pages);
            m_pages->addWidget(m_summary);
        }
        m_pages->setCurrentWidget(m_summary);
        break;
    }
}

void UninstallView::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    switch (m_model->phase()) {
    case UninstallViewModel::Phase::preflight:
        if (event->key() == Qt::Key_Escape)
            return m_quit();
        if (isReturn)
            return m_model->confirmUninstall();
        break;
    case UninstallViewModel::Phase::running:
        break;
    case UninstallViewModel::Phase::summary:
        if (isReturn)
            return m_quit();
        break;
    }
    QWidget::keyPressEvent(event);
}
