#include "AppearanceSettingsView.h"

#include "AppEvents.h"
#include "DesignTokens.h"
#include "ProfilePagesLog.h"
#include "MenuBarWidgets.h"
#include "ProfileManager.h"
#include "ProfilePageWidgets.h"
#include "SettingToggle.h"
#include "SettingsComponents.h"
#include "ToggleSwitch.h"
#include "AppPageSupport.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

AppearanceSettingsModel::AppearanceSettingsModel(ProfileManager& manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

bool AppearanceSettingsModel::isMultiMode() const { return m_manager.displayMode() == ProfileDisplayMode::multi; }

bool AppearanceSettingsModel::allMetricsOff() const
{
    return std::none_of(m_configuration.metrics.cbegin(), m_configuration.metrics.cend(), [](const MetricIconConfig& m) { return m.isEnabled; });
}

bool AppearanceSettingsModel::flag(const MenuBarIconConfiguration& c, Flag flag)
{
    switch (flag) {
    case Flag::monochromeMode: return c.monochromeMode;
    case Flag::showIconNames: return c.showIconNames;
    case Flag::showRemainingPercentage: return c.showRemainingPercentage;
    case Flag::showTimeMarker: return c.showTimeMarker;
    case Flag::usePaceColoring: return c.usePaceColoring;
    }
    return false;
}

void AppearanceSettingsModel::setFlag(Flag flag, bool value)
{
    switch (flag) {
    case Flag::monochromeMode: m_configuration.monochromeMode = value; break;
    case Flag::showIconNames: m_configuration.showIconNames = value; break;
    case Flag::showRemainingPercentage: m_configuration.showRemainingPercentage = value; break;
    case Flag::showTimeMarker: m_configuration.showTimeMarker = value; break;
    case Flag::usePaceColoring: m_configuration.usePaceColoring = value; break;
    }
    Q_EMIT configurationChanged();
    saveConfiguration();
}

QList<std::pair<MenuBarMetricType, int>> AppearanceSettingsModel::metricCards() const
{
    QList<std::pair<MenuBarMetricType, int>> cards;
    for (MenuBarMetricType type : {MenuBarMetricType::session, MenuBarMetricType::week, MenuBarMetricType::api, MenuBarMetricType::localSpend})
        for (int i = 0; i < m_configuration.metrics.size(); ++i)
            if (m_configuration.metrics[i].metricType == type) {
                cards.append({type, i});
                break;
            }
    return cards;
}

void AppearanceSettingsModel::setMetric(int index, const MetricIconConfig& config)
{
    if (index < 0 || index >= m_configuration.metrics.size())
        return;
    m_configuration.metrics[index] = config;
    Q_EMIT configurationChanged();
}

void AppearanceSettingsModel::load()
{
    const auto& active = m_manager.activeProfile();
    if (!active)
        return;
    m_configuration = active->iconConfig;
    m_loadedId = active->id;
    Q_EMIT configurationChanged();
}

void AppearanceSettingsModel::saveConfiguration()
{
    const auto& active = m_manager.activeProfile();
    const bool exists = active && std::any_of(m_manager.profiles().cbegin(), m_manager.profiles().cend(),
                                              [&](const Profile& p) { return p.id == active->id; });
    if (!exists) {
        ProfilePagesLog::logError(QStringLiteral("Cannot save appearance: no active profile"));
        return;
    }
    m_manager.updateIconConfig(m_configuration, active->id);
    AppEvents::shared().post(AppEvents::menuBarIconConfigChanged);
    const auto enabled = std::count_if(m_configuration.metrics.cbegin(), m_configuration.metrics.cend(),
                                       [](const MetricIconConfig& m) { return m.isEnabled; });
    ProfilePagesLog::log(QStringLiteral("Saved icon configuration to profile (enabled: ") + QString::number(enabled)
                                 + QLatin1Char(')'));
}

void AppearanceSettingsModel::disableMultiProfile()
{
    m_manager.updateDisplayMode(ProfileDisplayMode::single);
    AppEvents::shared().post(AppEvents::displayModeChanged);
}

// --- warning card ------------------------------------------------------------------------

MultiProfileModeWarningCard::MultiProfileModeWarningCard(std::function<void()> onDisableMultiProfile, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MultiProfileModeWarningCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(new SymbolView(QStringLiteral("lock.fill"), 16, SystemColors::orange, 0, this), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    //% "Multi-profile display is on"
    texts->addWidget(new TokenLabel(qtTrId("appearance.multiprofile_locked_title"), kitFont(12, QFont::DemiBold), SystemColors::label,
                                    TokenLabel::Role::primary, this));
    //% "The tray shows every selected profile, so these settings of the active profile do not apply. Change the multi-profile options on the Profiles page."
    auto* description = new TokenLabel(qtTrId("appearance.multiprofile_locked_description"), kitFont(11), SystemColors::secondaryLabel,
                                       TokenLabel::Role::secondary, this);
    description->setWordWrap(true);
    texts->addWidget(description);
    row->addLayout(texts, 1);
    column->addLayout(row);
    auto* button = makeSymbolButton(QStringLiteral("disableMultiProfileButton"), QStringLiteral("arrow.uturn.backward"), 10, SystemColors::orange,
                                    QString(), std::move(onDisableMultiProfile), this);
    //% "Switch to single profile"
    button->setLabel(qtTrId("appearance.disable_multiprofile"), kitFont(11, QFont::Medium));
    column->addWidget(button, 0, Qt::AlignLeft);
}

void MultiProfileModeWarningCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, QRectF(rect()), 8, SystemColors::withAlpha(SystemColors::orange(), 0.1));
    strokeRoundedInside(p, QRectF(rect()), 8, SystemColors::withAlpha(SystemColors::orange(), 0.3), 1);
}

// --- the page ----------------------------------------------------------------------------

AppearanceSettingsView::AppearanceSettingsView(QWidget* parent)
    : AppearanceSettingsView(ProfileManager::shared(), parent)
{
}

AppearanceSettingsView::AppearanceSettingsView(ProfileManager& manager, QWidget* parent)
    : QWidget(parent)
    , m_manager(manager)
    , m_model(new AppearanceSettingsModel(manager, this))
{
    setObjectName(QStringLiteral("AppearanceSettingsView"));
    AppPageScaffold page(this);
    QWidget* host = page.columnWidget();
    page.column()->addWidget(new SettingsPageHeader(//% "Appearance"
                                                    qtTrId("appearance.title"),
                                                    //% "How the active profile shows in the tray"
                                                    qtTrId("appearance.subtitle"), host));
    m_warning = new MultiProfileModeWarningCard([this] { m_model->disableMultiProfile(); }, host);
    page.column()->addWidget(m_warning);

    auto* global = new QWidget;
    auto* globalColumn = makeCardColumn(global, 16);
    using F = AppearanceSettingsModel::Flag;
    struct Row {
        F flag;
        const char* name;
        QString title;
        QString description;
    };
    const Row rows[] = {
        {F::monochromeMode, "monochromeToggle",
         //% "Monochrome"
         qtTrId("appearance.monochrome_title"),
         //% "Draw the icons in the panel's text colour."
         qtTrId("appearance.monochrome_description")},
        {F::showIconNames, "showLabelsToggle",
         //% "Show labels"
         qtTrId("appearance.show_labels_title"),
         //% "Name each metric beside its icon."
         qtTrId("appearance.show_labels_description")},
        {F::showRemainingPercentage, "showRemainingToggle",
         //% "Show remaining"
         qtTrId("appearance.show_remaining_title"),
         //% "Show what is left instead of what is used."
         qtTrId("appearance.show_remaining_description")},
        {F::showTimeMarker, "showTimeMarkerToggle",
         //% "Show time marker"
         qtTrId("appearance.show_time_marker_title"),
         //% "Mark how much of the current window has passed."
         qtTrId("appearance.show_time_marker_description")},
        {F::usePaceColoring, "paceColoringToggle",
         //% "Pace colouring"
         qtTrId("appearance.pace_coloring_title"),
         //% "Colour usage by whether it runs ahead of the time passed."
         qtTrId("appearance.pace_coloring_description")},
    };
    for (const Row& row : rows) {
        const F flag = row.flag;
        auto* toggle = new SettingToggle(row.title, row.description, std::nullopt,
                                         Binding<bool>{[this, flag] { return AppearanceSettingsModel::flag(m_model->configuration(), flag); },
                                                       [this, flag](const bool& on) { m_model->setFlag(flag, on); }},
                                         global);
        toggle->setObjectName(QString::fromLatin1(row.name));
        globalColumn->addWidget(toggle);
        m_toggles << toggle;
    }
    m_globalCard = new SettingsSectionCard(//% "Global Settings"
                                           qtTrId("appearance.global_settings"),
                                           //% "Apply to every status item of this profile"
                                           qtTrId("appearance.global_subtitle"), global, host);
    m_globalCard->setObjectName(QStringLiteral("globalSettingsCard"));
    page.column()->addWidget(m_globalCard);

    auto* metrics = new QWidget;
    auto* metricsColumn = makeCardColumn(metrics, 8);
    m_banner = new RoundedBox(8, [] { return SystemColors::withAlpha(SystemColors::blue(), 0.1); }, {}, metrics);
    m_banner->setObjectName(QStringLiteral("allMetricsOffBanner"));
    auto* bannerRow = new QHBoxLayout(m_banner);
    bannerRow->setContentsMargins(8, 8, 8, 8);
    bannerRow->setSpacing(8);
    bannerRow->addWidget(new SymbolView(QStringLiteral("info.circle.fill"), 12, SystemColors::blue, 0, m_banner), 0, Qt::AlignTop);
    auto* bannerTexts = new QVBoxLayout;
    bannerTexts->setSpacing(4);
    //% "All metrics are off"
    bannerTexts->addWidget(new TokenLabel(qtTrId("appearance.all_metrics_off_title"), kitFont(11, QFont::DemiBold), SystemColors::label,
                                          TokenLabel::Role::primary, m_banner));
    //% "The tray shows the app's logo until you turn a metric on."
    auto* bannerText = new TokenLabel(qtTrId("appearance.all_metrics_off_description"), kitFont(10), SystemColors::secondaryLabel,
                                      TokenLabel::Role::secondary, m_banner);
    bannerText->setWordWrap(true);
    bannerTexts->addWidget(bannerText);
    bannerRow->addLayout(bannerTexts, 1);
    metricsColumn->addWidget(m_banner);
    m_metricCards = new QVBoxLayout;
    m_metricCards->setSpacing(8);
    metricsColumn->addLayout(m_metricCards);
    m_metricsCard = new SettingsSectionCard(//% "Tray Metrics"
                                            qtTrId("appearance.menu_bar_metrics"),
                                            //% "One status item per metric that is on"
                                            qtTrId("appearance.metrics_subtitle"), metrics, host);
    m_metricsCard->setObjectName(QStringLiteral("metricsCard"));
    page.column()->addWidget(m_metricsCard);
    page.finish();

    connect(m_model, &AppearanceSettingsModel::configurationChanged, this, &AppearanceSettingsView::refresh);
    connect(&m_manager, &ProfileManager::displayModeChanged, this, &AppearanceSettingsView::refresh);
    connect(&m_manager, &ProfileManager::activeProfileChanged, this, [this] {
        const auto& active = m_manager.activeProfile();
        const std::optional<QUuid> id = active ? std::optional(active->id) : std::nullopt;
        if (id != m_shownActiveId) {
            m_shownActiveId = id;
            m_model->load();
        }
    });
    m_shownActiveId = m_manager.activeProfile() ? std::optional(m_manager.activeProfile()->id) : std::nullopt;
    m_model->load();
    rebuildMetricCards();
    refresh();
}

void AppearanceSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->load();
}

void AppearanceSettingsView::rebuildMetricCards()
{
    clearLayout(m_metricCards);
    m_cards.clear();
    m_cardLayout = m_model->metricCards();
    for (const auto& [type, index] : m_cardLayout) {
        const int i = index;
        auto* card = new MetricIconCard(type,
                                        Binding<MetricIconConfig>{[this, i] { return m_model->metric(i); },
                                                                  [this, i](const MetricIconConfig& c) { m_model->setMetric(i, c); }},
                                        [this] { m_model->saveConfiguration(); }, m_metricsCard);
        card->setObjectName(QStringLiteral("metricCard_") + rawValue(type));
        m_metricCards->addWidget(card);
        m_cards << card;
    }
}

void AppearanceSettingsView::refresh()
{
    const bool multi = m_model->isMultiMode();
    m_warning->setVisible(multi);
    for (QWidget* card : {m_globalCard, m_metricsCard}) {
        card->setEnabled(!multi);
        if (multi) {
            auto* dim = new QGraphicsOpacityEffect(card);
            dim->setOpacity(0.5);
            card->setGraphicsEffect(dim);
        } else {
            card->setGraphicsEffect(nullptr);
        }
    }
    m_banner->setVisible(m_model->allMetricsOff());
    for (auto* t : m_toggles)
        t->toggle()->refresh();
    if (m_cardLayout != m_model->metricCards())
        rebuildMetricCards();
    else
        for (auto* c : m_cards)
            c->refresh();
}
