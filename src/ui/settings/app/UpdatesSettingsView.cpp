#include "UpdatesSettingsView.h"

#include "AppPageSupport.h"
#include "BuildInfo.h"
#include "Clock.h"
#include "DesignTokens.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "ToggleSwitch.h"
#include "UpdateManager.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

UpdatesSettingsModel::UpdatesSettingsModel(UpdateManager& manager, Inputs inputs, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_inputs(std::move(inputs))
{
    if (!m_inputs.now)
        m_inputs.now = [] { return Clock::system().now(); };
    connect(&m_manager, &UpdateManager::canCheckForUpdatesChanged, this, &UpdatesSettingsModel::changed);
}

QString UpdatesSettingsModel::versionText() const
{
    const bool noVersion = m_inputs.version.isEmpty() || m_inputs.version == QLatin1String("unknown");
    const bool noBuild = m_inputs.buildNumber.isEmpty() || m_inputs.buildNumber == QLatin1String("unknown");
    //% "v%1 (%2)"
    return qtTrId("updates.version_value")
        .arg(noVersion ? QStringLiteral("Unknown") : m_inputs.version, noBuild ? QStringLiteral("1") : m_inputs.buildNumber);
}

QString UpdatesSettingsModel::relativeAgo(const QDateTime& then, const QDateTime& now)
{
    const qint64 s = std::max<qint64>(0, then.secsTo(now));
    struct Unit {
        qint64 seconds;
        QString one;
        QString many;
    };
    // Largest unit first; each text is one whole form, so no translation has to guess a plural.
    const Unit units[] = {
        //% "1 year ago"
        {365 * 86400, qtTrId("updates.ago_year"),
         //% "%1 years ago"
         qtTrId("updates.ago_years")},
        //% "1 month ago"
        {30 * 86400, qtTrId("updates.ago_month"),
         //% "%1 months ago"
         qtTrId("updates.ago_months")},
        //% "1 week ago"
        {7 * 86400, qtTrId("updates.ago_week"),
         //% "%1 weeks ago"
         qtTrId("updates.ago_weeks")},
        //% "1 day ago"
        {86400, qtTrId("updates.ago_day"),
         //% "%1 days ago"
         qtTrId("updates.ago_days")},
        //% "1 hour ago"
        {3600, qtTrId("updates.ago_hour"),
         //% "%1 hours ago"
         qtTrId("updates.ago_hours")},
        //% "1 minute ago"
        {60, qtTrId("updates.ago_minute"),
         //% "%1 minutes ago"
         qtTrId("updates.ago_minutes")},
    };
    for (const Unit& u : units) {
        const qint64 n = s / u.seconds;
        if (n >= 1)
            return n == 1 ? u.one : u.many.arg(n);
    }
    if (s == 1)
        //% "1 second ago"
        return qtTrId("updates.ago_second");
    //% "%1 seconds ago"
    return qtTrId("updates.ago_seconds").arg(s);
}

QString UpdatesSettingsModel::lastCheckDescription() const
{
    if (const auto last = m_manager.lastUpdateCheckDate())
        return relativeAgo(*last, m_inputs.now());
    //% "Never"
    return qtTrId("settings.updates.never_checked");
}

bool UpdatesSettingsModel::checksAllowed() const { return m_manager.policyAllowsChecks(); }

bool UpdatesSettingsModel::isAutoCheckLocked() const { return m_manager.isAutomaticCheckForced() || !checksAllowed(); }

void UpdatesSettingsModel::setAutoCheckEnabled(bool enabled)
{
    if (enabled == m_autoCheckEnabled)
        return;
    m_autoCheckEnabled = enabled;
    m_manager.setAutomaticallyChecksForUpdates(enabled);
    Q_EMIT changed();
}

void UpdatesSettingsModel::appear() { setAutoCheckEnabled(m_manager.automaticallyChecksForUpdates()); }

bool UpdatesSettingsModel::canCheckNow() const { return checksAllowed() && m_manager.canCheckForUpdates(); }

void UpdatesSettingsModel::checkNow()
{
    if (canCheckNow())
        m_manager.checkForUpdates();
}

QString UpdatesSettingsModel::tooltip() const
{
    return checksAllowed() ? QString() : QStringLiteral("Updates are managed by your organization.");
}

QString UpdatesSettingsModel::explanation() const
{
    if (checksAllowed())
        //% "Periodically check for new versions in the background. You can still use \"Check for Updates\" below to check manually at any time."
        return qtTrId("updates.auto_check_explanation");
    //% "Your organization has turned off update checks. Updates are installed centrally by IT."
    return qtTrId("updates.checks_off_explanation");
}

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
    : UpdatesSettingsView(UpdateManager::shared(), {BuildInfo::version(), BuildInfo::buildNumber(), {}}, parent)
{
}

UpdatesSettingsView::UpdatesSettingsView(UpdateManager& manager, UpdatesSettingsModel::Inputs inputs, QWidget* parent)
    : QWidget(parent)
    , m_model(new UpdatesSettingsModel(manager, std::move(inputs), this))
{
    setObjectName(QStringLiteral("UpdatesSettingsView"));
    connect(m_model, &UpdatesSettingsModel::changed, this, &UpdatesSettingsView::redraw);
    AppPageScaffold page(this);
    QWidget* column = page.columnWidget();
    page.column()->addWidget(new SettingsPageHeader(
        //% "Updates"
        qtTrId("settings.updates.title"),
        //% "Keep Spendlark up to date"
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
