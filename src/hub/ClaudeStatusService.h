#pragma once

#include "ClaudeStatus.h"
#include "StatusPageFetch.h"
#include "URLBuilder.h"

#include <QUrl>

#include <QCoroTask>

#include <chrono>

class HTTPTransport;

// Reads the overall indicator of Claude's public status API. Main thread.
class ClaudeStatusService
{
public:
    // /api/v2/status.json under the status API's base address; the fixed default address
    // when the base cannot be built into a URL.
    static QUrl statusURLFor(const QString& baseURL = URLBuilder::defaultClaudeStatusBaseURL());

    explicit ClaudeStatusService(HTTPTransport* transport = nullptr, QUrl statusURL = statusURLFor(),
                                 std::chrono::milliseconds timeout = StatusPageFetch::defaultTimeout);

    const QUrl& statusURL() const { return m_page.url(); }

    // Throws StatusPageError: transport, timeout or decoding, unchanged.
    QCoro::Task<ClaudeStatus> fetchStatus();

    // The status document's meaning; throws StatusPageError (decoding).
    static ClaudeStatus decode(const QByteArray& body);

private:
    StatusPageFetch::Client m_page;
};
