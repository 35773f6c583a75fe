#pragma once

#include "ShipperHealthClient.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <memory>
#include <optional>

// The monitor's shipper counts for the debug dashboard's shipper tab, which calls start() when
// the tab is shown, stop() when it is hidden, and refresh() after asking the monitor to retry
// failed deliveries. The published values live on the main thread, each with its change
// signal, and survive stop(): a failed fetch only sets isRunning false and lastError, keeping
// the counts of the last success beside the error. Nothing is logged or retried.
//
// At most one poll loop ever runs: start() while polling does nothing; stop() aborts the fetch
// in flight (which then reads as failed, "cancelled") and ends the loop, and a later start()
// fetches at once.
class ShipperMonitor final : public QObject
{
    Q_OBJECT
public:
    // A ShipperHealthClient on the default endpoint, polled every 5 s.
    static ShipperMonitor& shared();

    ShipperMonitor(std::shared_ptr<ShipperHealthFetching> client, double pollInterval, QObject* parent = nullptr);

    bool isRunning() const { return m_isRunning; }
    std::int64_t delivered() const { return m_delivered; }
    std::int64_t pending() const { return m_pending; }
    std::int64_t failed() const { return m_failed; }
    std::optional<QDateTime> lastDeliveryAt() const { return m_lastDeliveryAt; }
    std::optional<QString> lastError() const { return m_lastError; }
    // delivered + pending + failed, held at the 64-bit limits rather than wrapping.
    std::int64_t total() const;
    bool isPolling() const { return m_polling; }
    double pollInterval() const { return m_pollInterval; }

    void start();
    void stop();
    // One fetch into the published values; never throws.
    QCoro::Task<void> refresh();

Q_SIGNALS:
    void isRunningChanged();
    void deliveredChanged();
    void pendingChanged();
    void failedChanged();
    void lastDeliveryAtChanged();
    void lastErrorChanged();
    // stop() ended the poll loop.
    void pollStopped();

private:
    QCoro::Task<void> refresh(std::shared_ptr<HTTPCancellation> cancellation);
    QCoro::Task<void> pollLoop(std::uint64_t generation);
    void apply(const ShipperHealth& health);
    void applyFailure(const QString& description);

    std::shared_ptr<ShipperHealthFetching> m_client;
    double m_pollInterval;
    bool m_polling = false;
    std::uint64_t m_generation = 0; // a loop runs only while its generation is current
    std::shared_ptr<HTTPCancellation> m_cancellation;
    QPointer<QTimer> m_pause; // the running loop's pause, while it waits

    bool m_isRunning = false;
    std::int64_t m_delivered = 0;
    std::int64_t m_pending = 0;
    std::int64_t m_failed = 0;
    std::optional<QDateTime> m_lastDeliveryAt;
    std::optional<QString> m_lastError;
};
