#pragma once

#include <QObject>

#include <functional>

// The monitor's health as the lifecycle coordinator sees it; MonitorWatchdog is the live one.
// Main thread only.
class HealthMonitoring : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isHealthy() const = 0;
    virtual bool isWatching() const = 0;
    virtual qint64 failCount() const = 0;
    virtual void start() = 0;
    virtual void applyProbeResult(bool success) = 0;

    // The current value at once, then every assignment in order, repeats included, for as
    // long as context lives.
    void subscribeHealth(QObject* context, std::function<void(bool)> onValue)
    {
        onValue(isHealthy());
        connect(this, &HealthMonitoring::healthAssigned, context, std::move(onValue));
    }
    void subscribeFailCount(QObject* context, std::function<void(qint64)> onValue)
    {
        onValue(failCount());
        connect(this, &HealthMonitoring::failCountAssigned, context, std::move(onValue));
    }

Q_SIGNALS:
    // Emitted at every assignment, also of an equal value.
    void healthAssigned(bool healthy);
    void failCountAssigned(qint64 failCount);
};
