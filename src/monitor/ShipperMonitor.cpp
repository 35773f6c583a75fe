#include "ShipperMonitor.h"

#include <QPointer>

#include <QCoroTimer>
#include <QTimer>

#include <chrono>
#include <limits>

namespace {

template <typename T, typename Signal>
void assign(ShipperMonitor* owner, T& field, T value, Signal changed)
{
    if (field == value)
        return;
    field = std::move(value);
    Q_EMIT(owner->*changed)();
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

} // namespace

ShipperMonitor& ShipperMonitor::shared()
{
    static ShipperMonitor* monitor = new ShipperMonitor(std::make_shared<ShipperHealthClient>(), 5);
    return *monitor;
}

ShipperMonitor::ShipperMonitor(std::shared_ptr<ShipperHealthFetching> client, double pollInterval, QObject* parent)
    : QObject(parent)
    , m_client(std::move(client))
    , m_pollInterval(pollInterval)
{
}

std::int64_t ShipperMonitor::total() const { return saturatingAdd(saturatingAdd(m_delivered, m_pending), m_failed); }

void ShipperMonitor::apply(const ShipperHealth& health)
{
    assign(this, m_delivered, health.delivered, &ShipperMonitor::deliveredChanged);
    assign(this, m_pending, health.pending, &ShipperMonitor::pendingChanged);
    assign(this, m_failed, health.failed, &ShipperMonitor::failedChanged);
    std::optional<QDateTime> last;
    if (health.lastDeliveryAt >= 1)
        last = QDateTime::fromSecsSinceEpoch(health.lastDeliveryAt, Qt::UTC);
    assign(this, m_lastDeliveryAt, last, &ShipperMonitor::lastDeliveryAtChanged);
    assign(this, m_lastError, std::optional<QString>(), &ShipperMonitor::lastErrorChanged);
    assign(this, m_isRunning, true, &ShipperMonitor::isRunningChanged);
}

void ShipperMonitor::applyFailure(const QString& description)
{
    assign(this, m_isRunning, false, &ShipperMonitor::isRunningChanged);
    assign(this, m_lastError, std::optional<QString>(description), &ShipperMonitor::lastErrorChanged);
}

QCoro::Task<void> ShipperMonitor::refresh() { return refresh(nullptr); }

QCoro::Task<void> ShipperMonitor::refresh(std::shared_ptr<HTTPCancellation> cancellation)
{
    QPointer<ShipperMonitor> self(this);
    const std::shared_ptr<ShipperHealthFetching> client = m_client;
    std::optional<ShipperHealth> health;
    QString failure;
    try {
        health = co_await client->fetch(std::move(cancellation));
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    if (!self)
        co_return;
    if (health)
        self->apply(*health);
    else
        self->applyFailure(failure);
}

void ShipperMonitor::start()
{
    if (m_polling)
        return;
    m_polling = true;
    m_cancellation = std::make_shared<HTTPCancellation>();
    QCoro::connect(pollLoop(++m_generation), this, [] {});
}

void ShipperMonitor::stop()
{
    if (!m_polling)
        return;
    m_polling = false;
    ++m_generation;
    if (m_cancellation)
        m_cancellation->cancel();
    m_cancellation.reset();
    if (m_pause)
        m_pause->start(0); // wake the loop from its pause, so it ends now
    Q_EMIT pollStopped();
}

QCoro::Task<void> ShipperMonitor::pollLoop(std::uint64_t generation)
{
    QPointer<ShipperMonitor> self(this);
    while (self && self->m_generation == generation) {
        co_await self->refresh(self->m_cancellation);
        if (!self || self->m_generation != generation)
            co_return;
        // Ends at the interval, or at once when stop() restarts it with no delay. The timer
        // belongs to this frame, so the loop also ends when the monitor is gone.
        QTimer pause;
        pause.setSingleShot(true);
        pause.start(std::chrono::milliseconds(qint64(self->m_pollInterval * 1000)));
        self->m_pause = &pause;
        co_await &pause;
        if (self && self->m_pause == &pause)
            self->m_pause = nullptr;
    }
}
