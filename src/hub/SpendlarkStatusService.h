#pragma once

#include "SpendlarkStatus.h"
#include "StatusPageFetch.h"

#include <QUrl>

#include <QCoroTask>

#include <chrono>

class HTTPTransport;

// Reads the aggregate state of the maker's own status page. Main thread.
class SpendlarkStatusService
{
public:
    // The page's base address, a build setting.
    static QString defaultBaseURL();
    // <base>/index.json
    static QUrl statusURLFor(const QString& baseURL = defaultBaseURL());

    explicit SpendlarkStatusService(HTTPTransport* transport = nullptr, QUrl statusURL = statusURLFor(),
                                    std::chrono::milliseconds timeout = StatusPageFetch::defaultTimeout);

    const QUrl& statusURL() const { return m_page.url(); }

    // Throws StatusPageError: transport, timeout or decoding, unchanged.
    QCoro::Task<SpendlarkStatus> fetchStatus();

    // data.attributes.aggregate_state; throws StatusPageError (decoding).
    static SpendlarkStatus decode(const QByteArray& body);

private:
    StatusPageFetch::Client m_page;
};
