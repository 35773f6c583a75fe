#pragma once

#include "WebSignInCookie.h"

#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <functional>

class QTimer;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

// The embedded browser of one sign-in, in the sign-in helper. It lives in a private,
// off-the-record browsing profile made for it (memory cache, no cookie or file on disk), so no
// sign-in outlives it or leaks into the next one. After each finished main-frame load it looks
// for the first cookie named "sessionKey" whose domain matches, and hands it over once, on a
// later pass of the main loop. Pages that ask for a new window load in this view instead. A load
// that runs longer than the time limit is stopped.
class ConsoleAuthWebView : public QWidget
{
    Q_OBJECT
public:
    using OnCookieFound = std::function<void(const ConsoleCookieResult&)>;

    ConsoleAuthWebView(QUrl loginURL, QString cookieDomain, OnCookieFound onCookieFound, QWidget* parent = nullptr);
    ~ConsoleAuthWebView() override;

    // Watches the browsing profile's cookies and the page's loads; delivers at most once.
    class Coordinator : public QObject
    {
    public:
        Coordinator(QString cookieDomain, OnCookieFound onCookieFound, QObject* parent = nullptr);

        void cookieAdded(const QNetworkCookie& cookie);
        void cookieRemoved(const QNetworkCookie& cookie);
        void loadStarted();
        void loadFinished(bool ok);
        bool foundCookie() const { return m_foundCookie; }
        // The domain the delivered cookie was set for (empty before a delivery).
        const QString& foundDomain() const { return m_foundDomain; }
        // The cookies as the store holds them now, oldest first.
        const QList<QNetworkCookie>& cookies() const { return m_cookies; }
        // Counts the checks run so far (for the benchmark and tests).
        int checks() const { return m_checks; }

    private:
        void checkForSessionCookie();

        QString m_cookieDomain;
        OnCookieFound m_onCookieFound;
        QList<QNetworkCookie> m_cookies;
        QString m_foundDomain;
        bool m_foundCookie = false;
        bool m_pageFinished = false;
        int m_checks = 0;
    };

    QWebEngineView* view() const { return m_view; }
    QWebEngineProfile* browsingProfile() const { return m_profile; }
    Coordinator* coordinator() const { return m_coordinator; }

    static constexpr std::chrono::seconds loadTimeLimit{60};
    // Loads a page into the view under the time limit (the login page, a new-window request).
    void load(const QUrl& url);

private:
    QWebEngineProfile* m_profile = nullptr;
    QWebEnginePage* m_page = nullptr;
    QWebEngineView* m_view = nullptr;
    Coordinator* m_coordinator = nullptr;
    QTimer* m_loadLimit = nullptr;
};

// Run before the application object exists: the settings the embedded browser needs (shared
// OpenGL contexts; as root, where Chromium's sandbox cannot start, the sandbox switched off).
// Returns true when the sandbox was switched off.
bool prepareWebSignIn();
