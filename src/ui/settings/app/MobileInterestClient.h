#pragma once

#include <QObject>
#include <QUrl>

#include <QCoroTask>

class HTTPTransport;
class SharedDataStore;

// Registers interest in the mobile app: one POST without body to the interest endpoint. It
// lives for the whole process, so an answer that arrives after the page has gone is still
// stored ("mobileApp.notifyMe"). One request at a time.
class MobileInterestClient : public QObject
{
    Q_OBJECT
public:
    static MobileInterestClient& shared();
    MobileInterestClient(QUrl endpoint, SharedDataStore& store, HTTPTransport& transport, QObject* parent = nullptr);

    bool hasNotified() const;
    bool isSubmitting() const { return m_submitting; }
    // Does nothing while a request is in flight or once interest is stored.
    void submit();

    static QUrl defaultEndpoint();

Q_SIGNALS:
    void stateChanged();
    // The request failed: no answer, a status outside 200–299, or an unusable endpoint.
    void failed();

private:
    QCoro::Task<bool> post();
    void finish(bool ok);

    QUrl m_endpoint;
    SharedDataStore& m_store;
    HTTPTransport& m_transport;
    bool m_submitting = false;
};
