#pragma once

#include "CombinedUsageChart.h"
#include "UsageHistory.h"
#include "UsageHistoryService.h"

#include <QUuid>
#include <QWidget>

#include <optional>

class ProfileManager;
class QComboBox;
class QVBoxLayout;

class UsageHistoryView : public QWidget
{
    Q_OBJECT
public:
    explicit UsageHistoryView(QWidget* parent = nullptr);
    UsageHistoryView(ProfileManager& manager, UsageHistoryService& history, CombinedUsageChartModel::Environment chart,
                     QWidget* parent = nullptr);

    const UsageHistoryData& historyData() const { return m_historyData; }
    ChartTimeScale selectedTimeScale() const { return m_scale; }
    void setSelectedTimeScale(ChartTimeScale scale);
    CombinedUsageChart* chart() const { return m_chart; }
    void loadHistory();
    void exportHistory(UsageHistoryService::ExportFormat format);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    ProfileManager& m_manager;
    UsageHistoryService& m_history;
    UsageHistoryData m_historyData;
    ChartTimeScale m_scale = ChartTimeScale::hours24;
    QComboBox* m_picker = nullptr;
    QWidget* m_profileBlocks = nullptr;
    QWidget* m_noProfile = nullptr;
    CombinedUsageChart* m_chart = nullptr;
    QVBoxLayout* m_billing = nullptr;
    std::optional<QUuid> m_shownActiveId;
};

// The save panel of exports: a non-modal file dialog proposing the name.
UsageHistoryService::SavePanel makeFileDialogSavePanel();
