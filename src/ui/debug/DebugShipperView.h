#pragma once

#include "DBAdminClient.h"
#include "DebugServices.h"

#include <QObject>
#include <QWidget>

#include <memory>
#include <optional>

class DebugBarRow;
class DebugRow;
class DebugStatusLine;
class QHBoxLayout;
class SettingsButton;
class TokenLabel;

// The Shipper tab's own state: a retry of failed deliveries. The counts belong to the shared
// ShipperMonitor, which polls only while the tab is shown.
class DebugShipperModel : public QObject
{
    Q_OBJECT
public:
    explicit DebugShipperModel(const DebugServices& services, QObject* parent = nullptr);
    ~DebugShipperModel() override;

    ShipperMonitor& monitor() const { return m_s.shipper(); }
    bool isBusy() const { return m_isBusy; }
    const std::optional<QString>& mutationError() const { return m_mutationError; }
    bool canRetry() const;

    // The tab came into view / went away: the monitor's poll loop starts and stops with it.
    void appear();
    void disappear();
    void refresh();
    // Asks the monitor to queue its failed deliveries again, logs the outcome and refreshes.
    void retryFailed();
    void clearMutationError();

Q_SIGNALS:
    void changed();
    void mutationErrorChanged();

private:
    DebugServices m_s;
    std::shared_ptr<DBAdminClient> m_admin;
    bool m_shown = false;
    bool m_isBusy = false;
    std::optional<QString> m_mutationError;
};

class DebugShipperView : public QWidget
{
    Q_OBJECT
public:
    explicit DebugShipperView(const DebugServices& services, QWidget* parent = nullptr);

    DebugShipperModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void redraw();
    void showLastDelivery();
    void presentErrorIfSet();

    DebugServices m_s;
    DebugShipperModel* m_model;
    bool m_alertShown = false;
    DebugStatusLine* m_status = nullptr;
    DebugRow* m_delivered = nullptr;
    DebugRow* m_lastDelivery = nullptr;
    QWidget* m_errorBlock = nullptr;
    TokenLabel* m_errorText = nullptr;
    DebugBarRow* m_pendingBar = nullptr;
    DebugBarRow* m_deliveredBar = nullptr;
    DebugBarRow* m_failedBar = nullptr;
    TokenLabel* m_total = nullptr;
    SettingsButton* m_retry = nullptr;
};
