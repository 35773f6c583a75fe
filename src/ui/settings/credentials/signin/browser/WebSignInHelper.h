#pragma once

#include "WebSignInChannel.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class ConsoleAuthWebView;
class QWidget;
class QWindow;

// The helper's own window, where the page cannot show inside the program's sheet: the title, a
// Cancel button (its text as the program gave it) and the page, 520 × 680. Closing the window
// or Cancel calls `onCancel`.
QWidget* makeOwnSignInWindow(const QString& title, const QString& cancelText, QWidget* page, std::function<void()> onCancel);

// The sign-in helper's side of one sign-in. It waits for the program's request, shows the
// login page (inside the program's sheet where the display allows it, else in a window of its
// own with the title and a Cancel button), hands back the first matching cookie and ends. It
// also ends when the program closes the channel (the sheet went away) or the program goes.
class WebSignInHelper : public QObject
{
    Q_OBJECT
public:
    explicit WebSignInHelper(int channelFd, QObject* parent = nullptr);
    ~WebSignInHelper() override;

    ConsoleAuthWebView* webView() const { return m_view; }

private:
    void received(const QJsonObject& message);
    void open(const WebSignInMessage::Open& request);
    bool embed(QWidget* root, const WebSignInMessage::Open& request);
    void deliver(const ConsoleCookieResult& result);
    void finish();

    WebSignInChannel* m_channel = nullptr;
    // The program's window that holds the page; it outlives the page's own window.
    std::unique_ptr<QWindow> m_host;
    std::unique_ptr<QWidget> m_window;
    QPointer<ConsoleAuthWebView> m_view;
    bool m_opened = false;
};
