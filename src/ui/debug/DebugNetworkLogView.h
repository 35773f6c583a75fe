#pragma once

#include "DebugServices.h"
#include "NetworkLogDetailView.h"
#include "NetworkRequestLog.h"

#include <QListView>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class DebugDot;
class NetworkLogModel;
class NetworkLoggerService;
class QTimer;
class SegmentedPicker;
class SettingsButton;
class SettingsSectionCard;
class TokenLabel;

namespace DebugNetworkLog {
// The countdown: whole seconds, "45s" below a minute, else "12m 5s" (no hours). A value that
// is not a number or lies below zero reads "0s"; one beyond the integer range is clamped.
QString formatTimeRemaining(double seconds);
} // namespace DebugNetworkLog

// The captured-request list: rows newest first, at most a screenful tall, scrolling on its
// own. Rows arriving at the top leave a list scrolled away from the top where it was.
class NetworkLogListView : public QListView
{
    Q_OBJECT
public:
    explicit NetworkLogListView(QWidget* parent = nullptr);
    // The rows shown without scrolling.
    static constexpr int visibleRows = 10;

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    // Return and Enter open the current row, as a click does.
    void keyPressEvent(QKeyEvent* event) override;
};

// The Network Log tab: choose a capture length, start and stop the capture, clear it, and
// browse the captured requests, each opening its detail in a sheet. Everything shown comes
// from the capture service; the panel keeps only its own choices.
class DebugNetworkLogView : public QWidget
{
    Q_OBJECT
public:
    explicit DebugNetworkLogView(const DebugServices& services, QWidget* parent = nullptr);
    ~DebugNetworkLogView() override;

    LoggingDuration selectedDuration() const { return m_selectedDuration; }
    const std::optional<NetworkRequestLog>& selectedLog() const { return m_selectedLog; }
    bool showsClearConfirmation() const { return m_showClearConfirmation; }
    NetworkLogModel* model() const { return m_model; }
    NetworkLogListView* list() const { return m_list; }
    // The open detail sheet's content, while one is open.
    NetworkLogDetailView* detail() const { return m_detail; }
    bool isTicking() const;

    // Opens the detail sheet of a row.
    void openRow(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void redraw();
    void redrawCountdown();
    void confirmClear();
    void closeDetail();

    DebugServices m_s;
    NetworkLoggerService& m_service;
    NetworkLogModel* m_model = nullptr;
    LoggingDuration m_selectedDuration = LoggingDuration::fifteenMinutes;
    std::optional<NetworkRequestLog> m_selectedLog;
    bool m_showClearConfirmation = false;
    QTimer* m_timer = nullptr;

    SegmentedPicker* m_duration = nullptr;
    DebugDot* m_dot = nullptr;
    TokenLabel* m_status = nullptr;
    TokenLabel* m_countdown = nullptr;
    SettingsButton* m_start = nullptr;
    SettingsButton* m_stop = nullptr;
    SettingsButton* m_clear = nullptr;
    SettingsSectionCard* m_requestsCard = nullptr;
    TokenLabel* m_empty = nullptr;
    NetworkLogListView* m_list = nullptr;
    QPointer<NetworkLogDetailView> m_detail;
    std::function<void()> m_closeDetail;
};
