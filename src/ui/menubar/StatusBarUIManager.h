#pragma once

#include "MenuBarIconRenderer.h"
#include "MenuBarSeams.h"
#include "TrayHost.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

class Clock;
class Scheduler;

// Owns every status item: one per enabled metric (or the logo placeholder under `session`) in
// single-profile mode, one per selected profile in multi-profile mode. Routes their clicks to
// the hub, draws their images with the badge, and reports panel colour changes, debounced.
class StatusBarUIManager final : public QObject, public StatusBarUI
{
    Q_OBJECT
public:
    // The badge's tooltips, in the language in force.
    static QString attentionTooltip();
    static QString resolvedTooltip();

    struct Collaborators {
        TrayHost* host = nullptr;
        const Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        // The application-wide icon configuration (for the primary button).
        std::function<MenuBarIconConfiguration()> globalIconConfiguration;
        // The active profile at the moment of a redraw.
        std::function<std::optional<Profile>()> activeProfile;
    };

    explicit StatusBarUIManager(Collaborators collaborators, QObject* parent = nullptr);
    ~StatusBarUIManager() override;

    void setup(Action action, const MenuBarIconConfiguration& config) override;
    void setupMultiProfile(const QList<Profile>& profiles, Action action) override;
    void updateConfiguration(Action action, const MenuBarIconConfiguration& config) override;
    void updateAllButtons(const ClaudeUsage& usage, const std::optional<APIUsage>& apiUsage,
                          const std::optional<LocalSpendUsage>& localSpend,
                          const std::optional<ApiKeyMonthlySpend>& apiKeySpend) override;
    void updateMultiProfileButtons(const QList<Profile>& profiles, const MultiProfileDisplayConfig& config) override;
    void cleanup() override;

    bool hasValidStatusBar() const override;
    bool isInMultiProfileMode() const override { return m_isMultiProfileMode; }
    StatusButton* button(const QUuid& profileId) const override;
    std::optional<QUuid> profileId(const StatusButton* button) const override;
    StatusButton* primaryButton() const override;

    const std::map<MenuBarMetricType, TrayItem*>& statusItems() const { return m_statusItems; }
    const QHash<QUuid, TrayItem*>& multiProfileStatusItems() const { return m_multiProfileStatusItems; }
    const MenuBarIconRenderer& renderer() const { return m_renderer; }

    // Shows the image with the badge and its tooltip.
    void present(const std::optional<StatusImage>& image, TrayItem* item, bool isTemplate);
    // The panel's colours changed: tell the hub once things settle.
    void scheduleAppearanceUpdate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TrayItem* createItem(const Action& action);
    void removeItem(TrayItem* item);
    void observeAppearanceChanges();
    int screens() const;

    Collaborators m;
    MenuBarIconRenderer m_renderer;
    std::map<MenuBarMetricType, TrayItem*> m_statusItems;
    QHash<QUuid, TrayItem*> m_multiProfileStatusItems;
    bool m_isMultiProfileMode = false;
    bool m_observingAppearance = false;
    QObject* m_appearanceDebounceTimer = nullptr;
};
