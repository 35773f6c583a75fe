#pragma once

#include "MonitorAPI.h"

#include <QCoroTask>
#include <QUrl>

#include <cstdint>
#include <memory>

// The monitor's shipper counts, as its "/shipper" endpoint answers them: one object with four
// integer members (others ignored); a missing one, null, a fraction or text is undecodable.
struct ShipperHealth {
    std::int64_t delivered = 0;      // "delivered"
    std::int64_t pending = 0;        // "pending"
    std::int64_t failed = 0;         // "failed"
    std::int64_t lastDeliveryAt = 0; // "last_delivery_at": Unix seconds; below 1: none yet

    bool operator==(const ShipperHealth&) const = default;

    // Throws MonitorAPIDecodingError.
    static ShipperHealth decode(const QByteArray& body);
};

// Where ShipperMonitor reads the counts.
class ShipperHealthFetching
{
public:
    virtual ~ShipperHealthFetching() = default;
    // Throws the transport's error, URLError::badServerResponse() for a status outside 200 to
    // 299, or MonitorAPIDecodingError. A fired cancellation aborts the request in flight.
    virtual QCoro::Task<ShipperHealth> fetch(std::shared_ptr<HTTPCancellation> cancellation = nullptr) = 0;
};

class ShipperHealthClient final : public ShipperHealthFetching
{
public:
    static QUrl defaultEndpoint(); // http://127.0.0.1:9091/shipper

    // A session without a transport gets an ephemeral one.
    explicit ShipperHealthClient(QUrl endpoint = defaultEndpoint(), MonitorAPISession session = MonitorAPISession::ephemeral());

    const QUrl& endpoint() const { return m_endpoint; }
    QCoro::Task<ShipperHealth> fetch(std::shared_ptr<HTTPCancellation> cancellation = nullptr) override;

private:
    QUrl m_endpoint;
    MonitorAPISession m_session;
};
