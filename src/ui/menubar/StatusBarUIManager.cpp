#include "StatusBarUIManager.h"

#include "Clock.h"
#include "HubLog.h"
#include "MenuBarAttentionBadge.h"
#include "Scheduler.h"
#include "Theme.h"

#include <QCoreApplication>
#include <QEvent>
#include <set>

using namespace std::chrono;

namespace {

constexpr auto kAppearanceDebounce = milliseconds(150);

void logUIEvent(const QString& message) { HubLog::logDebug(QStringLiteral("UI Event: ") + message); }

} // namespace

QString StatusBarUIManager::attentionTooltip()
{
    //% "Spendlark — AI telemetry isn't being captured. Click for details."
    return qtTrId("menubar.badge.attention");
}

QString StatusBarUIManager::resolvedTooltip()
{
    //% "Spendlark — AI telemetry is being captured again. Click for details."
    return qtTrId("menubar.badge.resolved");
}

StatusBarUIManager::StatusBarUIManager(Collaborators collaborators, QObject* parent)
    : QObject(parent), m(std::move(collaborators)), m_renderer(m.clock ? *m.clock : Clock::system())
{
    if (!m.host)
        m.host = &TrayHost::system();
    if (!m.scheduler)
        m.scheduler = &Scheduler::system();
}

StatusBarUIManager::~StatusBarUIManager()
{
    if (m_observingAppearance && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

int StatusBarUIManager::screens() const { return m.host->screenCount(); }

TrayItem* StatusBarUIManager::createItem(const Action& action)
{
    TrayItem* item = m.host->createItem();
    item->setParent(this);
    connect(item, &TrayItem::clicked, this, [action, item] {
        if (action)
            action(item);
    });
    return item;
}

void StatusBarUIManager::removeItem(TrayItem* item)
{
    if (!item)
        return;
    item->disconnect(this);
    item->remove();
    item->deleteLater();
}

void StatusBarUIManager::setup(Action action, const MenuBarIconConfiguration& config)
{
    cleanup();
    const QList<MetricIconConfig> enabled = config.enabledMetrics();
    if (enabled.isEmpty()) {
        TrayItem* item = createItem(action);
        if (item->hasButton())
            item->setToolTip(QString());
        else
            HubLog::logWarning(QStringLiteral("Status bar button is nil - screens: ") + QString::number(screens()));
        m_statusItems[MenuBarMetricType::session] = item;
        logUIEvent(QStringLiteral("Status bar initialized with default app logo (no credentials)"));
    } else {
        for (const MetricIconConfig& metric : enabled) {
            TrayItem* item = createItem(action);
            if (!item->hasButton())
                HubLog::logWarning(QStringLiteral("Status bar button is nil for ") + displayName(metric.metricType)
                                   + QStringLiteral(" - screens: ") + QString::number(screens()));
            m_statusItems[metric.metricType] = item;
        }
        logUIEvent(QStringLiteral("Status bar initialized with ") + QString::number(enabled.size()) + QStringLiteral(" metrics"));
    }
    observeAppearanceChanges();
}

void StatusBarUIManager::setupMultiProfile(const QList<Profile>& profiles, Action action)
{
    cleanup();
    m_isMultiProfileMode = true;
    QList<Profile> selected;
    for (const Profile& p : profiles)
        if (p.isSelectedForDisplay)
            selected << p;
    if (selected.isEmpty()) {
        TrayItem* item = createItem(action);
        if (!item->hasButton())
            HubLog::logWarning(QStringLiteral("Multi-profile status bar button is nil - screens: ") + QString::number(screens()));
        m_multiProfileStatusItems.insert(QUuid::createUuid(), item);
        logUIEvent(QStringLiteral("Multi-profile: No profiles selected, showing default logo"));
        observeAppearanceChanges();
        return;
    }
    for (const Profile& p : selected) {
        TrayItem* item = createItem(action);
        if (!item->hasButton())
            HubLog::logWarning(QStringLiteral("Multi-profile status bar button is nil for ") + p.name + QStringLiteral(" - screens: ")
                               + QString::number(screens()));
        m_multiProfileStatusItems.insert(p.id, item);
    }
    logUIEvent(QStringLiteral("Multi-profile: Created ") + QString::number(selected.size()) + QStringLiteral(" status items"));
    observeAppearanceChanges();
}

void StatusBarUIManager::updateConfiguration(Action action, const MenuBarIconConfiguration& config)
{
    std::set<MenuBarMetricType> wanted;
    for (const MetricIconConfig& metric : config.enabledMetrics())
        wanted.insert(metric.metricType);
    if (wanted.empty())
        wanted.insert(MenuBarMetricType::session);
    std::set<MenuBarMetricType> present;
    for (const auto& [metric, item] : m_statusItems)
        present.insert(metric);

    int removed = 0;
    int added = 0;
    for (MenuBarMetricType metric : present) {
        if (wanted.count(metric))
            continue;
        removeItem(m_statusItems[metric]);
        m_statusItems.erase(metric);
        logUIEvent(QStringLiteral("Removed status item for ") + displayName(metric));
        ++removed;
    }
    for (MenuBarMetricType metric : {MenuBarMetricType::session, MenuBarMetricType::week, MenuBarMetricType::api,
                                     MenuBarMetricType::localSpend}) {
        if (!wanted.count(metric) || present.count(metric))
            continue;
        TrayItem* item = createItem(action);
        if (metric == MenuBarMetricType::session && item->hasButton())
            item->setToolTip(QString());
        m_statusItems[metric] = item;
        logUIEvent(QStringLiteral("Created status item for ") + displayName(metric));
        ++added;
    }
    int kept = 0;
    for (MenuBarMetricType metric : wanted)
        kept += int(present.count(metric));
    logUIEvent(QStringLiteral("Status bar configuration updated: removed=") + QString::number(removed) + QStringLiteral(", added=")
               + QString::number(added) + QStringLiteral(", kept=") + QString::number(kept));
    if (added > 0)
        observeAppearanceChanges();
}

void StatusBarUIManager::updateAllButtons(const ClaudeUsage& usage, const std::optional<APIUsage>& apiUsage,
                                          const std::optional<LocalSpendUsage>& localSpend,
                                          const std::optional<ApiKeyMonthlySpend>& apiKeySpend)
{
    const std::optional<Profile> active = m.activeProfile ? m.activeProfile() : std::nullopt;
    const MenuBarIconConfiguration config = active ? active->iconConfig : MenuBarIconConfiguration::defaultValue();
    const QList<MetricIconConfig> enabled = config.enabledMetrics();
    const QDateTime now = m.clock ? m.clock->now() : QDateTime::currentDateTimeUtc();
    const bool dark = m.host->isDark();
    if (active && active->hasUsageCredentials(now) && !enabled.isEmpty()) {
        const auto hidden = [&usage](MenuBarMetricType type) {
            return (type == MenuBarMetricType::session && !usage.hasSessionLimits) || (type == MenuBarMetricType::week && !usage.hasWeeklyLimits);
        };
        // A tray puts an item that appears after the ones already there: when one appears in
        // front of items already shown, those go out first and come back behind it, so the
        // panel keeps the configuration's order whatever came first.
        bool appearing = false;
        for (const MetricIconConfig& metric : enabled) {
            const auto found = m_statusItems.find(metric.metricType);
            if (found == m_statusItems.end() || !found->second->hasButton())
                continue;
            TrayItem* item = found->second;
            if (appearing && item->isShown())
                item->setVisible(false);
            appearing = appearing || (!item->isShown() && !hidden(metric.metricType));
        }
        for (const MetricIconConfig& metric : enabled) {
            const auto found = m_statusItems.find(metric.metricType);
            if (found == m_statusItems.end() || !found->second->hasButton())
                continue;
            TrayItem* item = found->second;
            if (hidden(metric.metricType)) {
                item->setVisible(false);
                continue;
            }
            item->setVisible(true);
            const StatusImage image = m_renderer.createImage(metric.metricType, metric, config, usage, apiUsage, localSpend, apiKeySpend,
                                                             dark, config.monochromeMode, config.showIconNames, metric.showNextSessionTime);
            present(image, item, config.monochromeMode);
        }
        return;
    }
    const auto session = m_statusItems.find(MenuBarMetricType::session);
    if (session != m_statusItems.end() && session->second->hasButton()) {
        present(m_renderer.createDefaultAppLogo(dark), session->second, true);
        session->second->setVisible(true);
    }
}

void StatusBarUIManager::updateMultiProfileButtons(const QList<Profile>& profiles, const MultiProfileDisplayConfig& config)
{
    if (!m_isMultiProfileMode)
        return;
    const bool dark = m.host->isDark();
    bool anySelected = false;
    for (const Profile& p : profiles)
        anySelected = anySelected || p.isSelectedForDisplay;
    if (!anySelected) {
        for (TrayItem* item : std::as_const(m_multiProfileStatusItems))
            if (item->hasButton())
                present(m_renderer.createDefaultAppLogo(dark), item, true);
        return;
    }
    for (const Profile& p : profiles) {
        if (!p.isSelectedForDisplay)
            continue;
        TrayItem* item = m_multiProfileStatusItems.value(p.id);
        if (!item || !item->hasButton())
            continue;
        present(m_renderer.createMultiProfileImage(p, config, dark), item, config.useSystemColor);
    }
}

void StatusBarUIManager::present(const std::optional<StatusImage>& image, TrayItem* item, bool isTemplate)
{
    const MenuBarBadgeState badge = badgeProvider ? badgeProvider() : MenuBarBadgeState::none;
    const QColor tint = MenuBarIconRenderer::menuBarForegroundColor(m.host->isDark());
    auto [shown, stillTemplate] = MenuBarAttentionBadge::presentation(image, isTemplate, badge, tint);
    if (!shown) {
        item->setIcon(QIcon());
    } else {
        // A template image takes the panel's foreground colour, keeping only its coverage.
        const StatusImage finalImage = stillTemplate ? MenuBarAttentionBadge::tinted(*shown, tint) : *shown;
        item->setIcon(finalImage.icon(m.host->devicePixelRatios()));
    }
    // The full figures (a square slot shows them shortened), then what the badge means.
    QStringList tip;
    if (image && !image->figures().isEmpty())
        tip << image->figures();
    switch (badge) {
    case MenuBarBadgeState::attention:
        tip << attentionTooltip();
        break;
    case MenuBarBadgeState::resolved:
        tip << resolvedTooltip();
        break;
    case MenuBarBadgeState::none:
        break;
    }
    item->setToolTip(tip.join(QLatin1Char('\n')));
}

void StatusBarUIManager::cleanup()
{
    for (auto& [metric, item] : m_statusItems)
        removeItem(item);
    for (TrayItem* item : std::as_const(m_multiProfileStatusItems))
        removeItem(item);
    m_statusItems.clear();
    m_multiProfileStatusItems.clear();
    m_isMultiProfileMode = false;
    if (m_observingAppearance && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_observingAppearance = false;
    }
    logUIEvent(QStringLiteral("Status bar cleaned up"));
}

bool StatusBarUIManager::hasValidStatusBar() const
{
    for (const auto& [metric, item] : m_statusItems)
        if (item->hasButton())
            return true;
    for (TrayItem* item : m_multiProfileStatusItems)
        if (item->hasButton())
            return true;
    return false;
}

StatusButton* StatusBarUIManager::button(const QUuid& profileId) const
{
    TrayItem* item = m_multiProfileStatusItems.value(profileId);
    return item && item->hasButton() ? item : nullptr;
}

std::optional<QUuid> StatusBarUIManager::profileId(const StatusButton* button) const
{
    if (!button)
        return std::nullopt;
    for (auto it = m_multiProfileStatusItems.cbegin(); it != m_multiProfileStatusItems.cend(); ++it)
        if (it.value() == button)
            return it.key();
    return std::nullopt;
}

StatusButton* StatusBarUIManager::primaryButton() const
{
    const MenuBarIconConfiguration global
        = m.globalIconConfiguration ? m.globalIconConfiguration() : MenuBarIconConfiguration::defaultValue();
    const QList<MetricIconConfig> enabled = global.enabledMetrics();
    if (enabled.isEmpty())
        return nullptr;
    const auto found = m_statusItems.find(enabled.first().metricType);
    if (found == m_statusItems.end() || !found->second->hasButton())
        return nullptr;
    return found->second;
}

void StatusBarUIManager::observeAppearanceChanges()
{
    // The panel follows the desktop's palette: its changes reach the application object.
    if (!m_observingAppearance && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_observingAppearance = true;
    }
}

bool StatusBarUIManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        scheduleAppearanceUpdate();
    return QObject::eventFilter(watched, event);
}

void StatusBarUIManager::scheduleAppearanceUpdate()
{
    delete m_appearanceDebounceTimer;
    m_appearanceDebounceTimer = new QObject(this);
    QPointer<StatusBarUIManager> self(this);
    m.scheduler->schedule(kAppearanceDebounce, m_appearanceDebounceTimer, [self] {
        if (self && self->appearanceDidChange)
            self->appearanceDidChange();
    });
}
