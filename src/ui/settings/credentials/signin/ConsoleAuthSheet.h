#pragma once

#include <QDateTime>
#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class QTimer;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;
class Sheet;

// What a web sign-in hands back: the "sessionKey" cookie's value exactly as the browser holds
// it, and its expiry (none for a cookie that lives only as long as the browsing session).
struct ConsoleCookieResult {
    QString sessionKey;
    std::optional<QDateTime> expiryDate;

    bool operator==(const ConsoleCookieResult&) const = default;
};

// Domain matching of RFC 6265: the cookie's domain, less one leading dot, is the host itself or
// ends in "." followed by it. "evilclaude.ai" and "claude.ai.evil.com" do not match "claude.ai".
bool cookieDomainMatches(const QString& cookieDomain, const QString& host);

// The embedded browser of one sign-in. It lives in a private, off-the-record browsing profile
// made for it (memory cache, no cookie or file on disk), so no sign-in outlives the sheet or
// leaks into the next one. After each finished main-frame load it looks for the first cookie
// named "sessionKey" whose domain matches, and hands it over once, on a later pass of the main
// loop. Pages that ask for a new window load in this view instead. A load that runs longer than
// the time limit is stopped.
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
        // The cookies as the store holds them now, oldest first.
        const QList<QNetworkCookie>& cookies() const { return m_cookies; }
        // Counts the checks run so far (for the benchmark and tests).
        int checks() const { return m_checks; }

    private:
        void checkForSessionCookie();

        QString m_cookieDomain;
        OnCookieFound m_onCookieFound;
        QList<QNetworkCookie> m_cookies;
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

// The sheet of a web sign-in: the title, a "Cancel" button and the embedded browser, 520 × 680.
// It saves nothing, tests nothing and never closes itself: the presenter closes it from its
// callbacks (onSuccess, onCancel).
class ConsoleAuthSheet : public QWidget
{
    Q_OBJECT
public:
    ConsoleAuthSheet(const QString& title, const QUrl& loginURL, const QString& cookieDomain,
                     std::function<void(const ConsoleCookieResult&)> onSuccess, std::function<void()> onCancel,
                     QWidget* parent = nullptr);

    // Shows the sheet window-modal over `window` and returns the dialog that holds it; deleting
    // or closing that dialog ends the sign-in.
    static Sheet* present(QWidget* window, ConsoleAuthSheet* sheet);

    ConsoleAuthWebView* webView() const { return m_webView; }

    static constexpr int width = 520;
    static constexpr int height = 680;

private:
    ConsoleAuthWebView* m_webView = nullptr;
};

// Run before the application object exists: the settings the embedded browser needs (shared
// OpenGL contexts; as root, where Chromium's sandbox cannot start, the sandbox switched off).
// Returns true when the sandbox was switched off, so the caller can log it.
bool prepareWebSignIn();
