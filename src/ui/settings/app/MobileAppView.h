#pragma once

#include <QWidget>

#include <memory>

class ErrorAlertDisplay;
class MobileInterestClient;

// The mobile-app page: the call to action while interest is not registered, the
// confirmation once it is. The request itself belongs to the process-wide client.
class MobileAppView : public QWidget
{
    Q_OBJECT
public:
    explicit MobileAppView(QWidget* parent = nullptr);
    MobileAppView(MobileInterestClient& client, std::shared_ptr<ErrorAlertDisplay> alerts, QWidget* parent = nullptr);

private:
    void redraw();
    void showError();

    MobileInterestClient& m_client;
    std::shared_ptr<ErrorAlertDisplay> m_alerts;
};
