#include "MobileInterestClient.h"

#include "HTTPTransport.h"
#include "LoggingService.h"
#include "SharedDataStore.h"
#include "WebAddress.h"

#include <QCoroCore>

MobileInterestClient& MobileInterestClient::shared()
{
    static MobileInterestClient* client = new MobileInterestClient(defaultEndpoint(), SharedDataStore::shared(), HTTPTransport::shared());
    return *client;
}

QUrl MobileInterestClient::defaultEndpoint() { return QUrl(QStringLiteral(SL_MOBILE_INTEREST_URL)); }

MobileInterestClient::MobileInterestClient(QUrl endpoint, SharedDataStore& store, HTTPTransport& transport, QObject* parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint))
    , m_store(store)
    , m_transport(transport)
{
}

bool MobileInterestClient::hasNotified() const { return m_store.loadMobileAppNotifyMe(); }

void MobileInterestClient::submit()
{
    if (m_submitting || hasNotified())
        return;
    m_submitting = true;
    Q_EMIT stateChanged();
    if (!isSafeWebAddress(m_endpoint)) {
        LoggingService::shared().logError(QStringLiteral("MobileAppView: the interest endpoint is not a usable https address"));
        // Reported after the caller has seen the submitting state, as a real answer would be.
        QMetaObject::invokeMethod(this, [this] { finish(false); }, Qt::QueuedConnection);
        return;
    }
    QCoro::connect(post(), this, [this](bool ok) { finish(ok); });
}

QCoro::Task<bool> MobileInterestClient::post()
{
    HTTPRequest request;
    request.method = "POST";
    request.url = m_endpoint;
    request.timeout = std::chrono::seconds(15);
    try {
        const HTTPResponse response = co_await m_transport.send(request);
        if (response.statusCode >= 200 && response.statusCode <= 299)
            co_return true;
        LoggingService::shared().logError(QStringLiteral("MobileAppView: interest request answered %1").arg(response.statusCode));
    } catch (const HTTPTransportError& e) {
        LoggingService::shared().logError(QStringLiteral("MobileAppView: interest request failed"), e.errorDescription());
    } catch (const std::exception& e) {
        LoggingService::shared().logError(QStringLiteral("MobileAppView: interest request failed"), e);
    }
    co_return false;
}

void MobileInterestClient::finish(bool ok)
{
    if (ok)
        m_store.saveMobileAppNotifyMe(true);
    m_submitting = false;
    if (!ok)
        Q_EMIT failed();
    Q_EMIT stateChanged();
}
