#pragma once

#include "APIUsage.h"
#include "ClaudeUsage.h"
#include "LocalSpendUsage.h"
#include "MenuBarIconConfiguration.h"
#include "Profile.h"
#include "StatusImage.h"
#include "UsageStatusLevel.h"

#include <QColor>
#include <QDateTime>

#include <optional>

class Clock;

// Draws the status-item images: one metric of the tracked usage in single-profile mode, one
// profile's windows in multi-profile mode, and the logo when there is nothing to show. Keeps
// no state; reads only the clock.
class MenuBarIconRenderer
{
public:
    // What every single-metric style draws.
    struct MetricData {
        double percentage = 0; // the fill, already the remaining share when remaining is shown
        QString displayText;
        UsageStatusLevel statusLevel = UsageStatusLevel::safe;
        std::optional<QDateTime> sessionResetTime;
        // The dollars behind a money text, for its shorter forms.
        std::optional<double> amount;
    };

    // One profile's windows as the multi-profile styles draw them.
    struct ProfileWindows {
        double sessionShown = 0;
        double weekShown = 0;
        UsageStatusLevel sessionStatus = UsageStatusLevel::safe;
        UsageStatusLevel weekStatus = UsageStatusLevel::safe;
        std::optional<double> sessionMarker;
        std::optional<double> weekMarker;
    };

    explicit MenuBarIconRenderer(const Clock& clock);
    MenuBarIconRenderer();

    StatusImage createImage(MenuBarMetricType metric, const MetricIconConfig& config, const MenuBarIconConfiguration& globalConfig,
                            const ClaudeUsage& usage, const std::optional<APIUsage>& apiUsage,
                            const std::optional<LocalSpendUsage>& localSpend, const std::optional<ApiKeyMonthlySpend>& apiKeySpend,
                            bool isDarkMode, bool monochromeMode, bool showIconName, bool showNextSessionTime) const;
    StatusImage createDefaultAppLogo(bool isDarkMode) const;
    StatusImage createMultiProfilePercentage(double sessionPercentage, std::optional<double> weekPercentage,
                                             UsageStatusLevel sessionStatus, UsageStatusLevel weekStatus,
                                             const std::optional<QString>& profileName, bool monochromeMode, bool isDarkMode,
                                             bool useSystemColor) const;

    // Multi-profile styles.
    ProfileWindows profileWindows(const Profile& profile, const MultiProfileDisplayConfig& config) const;
    StatusImage createMultiProfileImage(const Profile& profile, const MultiProfileDisplayConfig& config, bool isDarkMode) const;
    StatusImage createConcentricIcon(const ProfileWindows& w, const MultiProfileDisplayConfig& config, const QString& name,
                                     bool isDarkMode) const;
    StatusImage createConcentricIconWithLabel(const ProfileWindows& w, const MultiProfileDisplayConfig& config, const QString& name,
                                              bool isDarkMode) const;
    StatusImage createMultiProfileProgressBar(const ProfileWindows& w, const MultiProfileDisplayConfig& config, const QString& name,
                                              bool isDarkMode) const;
    StatusImage createCompactDot(const ProfileWindows& w, const MultiProfileDisplayConfig& config, const QString& name,
                                 bool isDarkMode) const;

    MetricData getMetricData(MenuBarMetricType metric, const MetricIconConfig& config, const MenuBarIconConfiguration& globalConfig,
                             const ClaudeUsage& usage, const std::optional<LocalSpendUsage>& localSpend,
                             const std::optional<ApiKeyMonthlySpend>& apiKeySpend) const;
    std::optional<double> calculateTimeMarkerFraction(MenuBarMetricType metric, const MenuBarIconConfiguration& globalConfig,
                                                      const ClaudeUsage& usage) const;

    static QString formatTokenCount(qint64 used, qint64 limit);
    static QColor menuBarForegroundColor(bool isDarkMode);
    static QColor getColorForStatusLevel(UsageStatusLevel level);
    static QColor getColor(UsageStatusLevel level, bool monochromeMode, bool useSystemColor, bool isDarkMode);

private:
    StatusImage createMultiProfileWideImage(const Profile& profile, const ProfileWindows& w, const MultiProfileDisplayConfig& config,
                                            bool isDarkMode) const;
    // The wide image of the metric's style, before the square form and the figures are added.
    StatusImage createWideImage(MenuBarMetricType metric, const MetricIconConfig& config, const MetricData& data,
                                std::optional<double> fraction, const ClaudeUsage& usage,
                                const std::optional<LocalSpendUsage>& localSpend, bool dark, bool mono, bool label,
                                bool nextSession) const;
    StatusImage createBatteryStyle(MenuBarMetricType metric, const MetricData& data, std::optional<double> fraction, bool dark,
                                   bool mono, bool label, bool nextSession) const;
    StatusImage createProgressBarStyle(MenuBarMetricType metric, const MetricData& data, std::optional<double> fraction, bool dark,
                                       bool mono, bool label, bool nextSession) const;
    StatusImage createPercentageOnlyStyle(MenuBarMetricType metric, const MetricData& data, bool dark, bool mono, bool label) const;
    StatusImage createIconWithBarStyle(MenuBarMetricType metric, const MetricData& data, std::optional<double> fraction, bool dark,
                                       bool mono, bool label) const;
    StatusImage createCompactStyle(MenuBarMetricType metric, const MetricData& data, bool dark, bool mono, bool label) const;
    StatusImage createAPITextStyle(MenuBarMetricType metric, const MetricData& data, bool dark, bool mono, bool label) const;
    StatusImage createCostBatteryStyle(const MetricData& data, bool dark, bool mono) const;

    const Clock& m_clock;
};
