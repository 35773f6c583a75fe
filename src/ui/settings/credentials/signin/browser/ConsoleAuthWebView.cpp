#include "ConsoleAuthWebView.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <unistd.h>

// --- coordinator ---------------------------------------------------------------------------

ConsoleAuthWebView::Coordinator::Coordinator(QString cookieDomain, OnCookieFound onCookieFound, QObject* parent)
    : QObject(parent)
    , m_cookieDomain(std::move(cookieDomain))
    , m_onCookieFound(std::move(onCookieFound))
{
}

void ConsoleAuthWebView::Coordinator::cookieAdded(const QNetworkCookie& cookie)
{
    // A cookie set again under the same name, domain and path replaces the one before it.
    for (QNetworkCookie& held : m_cookies) {
        if (held.hasSameIdentifier(cookie)) {
            held = cookie;
            if (m_pageFinished)
                checkForSessionCookie();
            return;
        }
    }
    m_cookies.append(cookie);
    // The browser may report a cookie set by the page's own response only after the page
    // finished loading; the finished page still counts as the one that left it.
    if (m_pageFinished)
        checkForSessionCookie();
}

void ConsoleAuthWebView::Coordinator::cookieRemoved(const QNetworkCookie& cookie)
{
    m_cookies.removeIf([&](const QNetworkCookie& held) { return held.hasSameIdentifier(cookie); });
}

void ConsoleAuthWebView::Coordinator::loadStarted() { m_pageFinished = false; }

void ConsoleAuthWebView::Coordinator::loadFinished(bool ok)
{
    // Failed loads (no network, the time limit) are left to the page the browser shows.
    if (!ok)
        return;
    m_pageFinished = true;
    checkForSessionCookie();
}

void ConsoleAuthWebView::Coordinator::checkForSessionCookie()
{
    if (m_foundCookie)
        return;
    ++m_checks;
    for (const QNetworkCookie& cookie : std::as_const(m_cookies)) {
        if (cookie.name() != "sessionKey" || !cookieDomainMatches(cookie.domain(), m_cookieDomain))
            continue;
        m_foundCookie = true;
        m_foundDomain = cookie.domain();
        ConsoleCookieResult result{QString::fromUtf8(cookie.value()),
                                   cookie.isSessionCookie() ? std::nullopt : std::optional<QDateTime>(cookie.expirationDate())};
        // Set before the delivery is posted, so a second finished load cannot deliver again.
        QMetaObject::invokeMethod(
            this, [this, result] { if (m_onCookieFound) m_onCookieFound(result); }, Qt::QueuedConnection);
        return;
    }
}

// --- web view ------------------------------------------------------------------------------

namespace {

// The sign-in's page: a request for a new window never opens one (the view loads its address).
class SignInPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
    // What a site writes to its console stays there: it may echo what the user typed.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
};

} // namespace

ConsoleAuthWebView::ConsoleAuthWebView(QUrl loginURL, QString cookieDomain, OnCookieFound onCookieFound, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ConsoleAuthWebView"));
    // No storage name: an off-the-record profile that keeps cookies and cache in memory only.
    m_profile = new QWebEngineProfile(this);
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_page = new SignInPage(m_profile, m_profile); // a child of its profile, so it goes first
    m_coordinator = new Coordinator(std::move(cookieDomain), std::move(onCookieFound), this);

    QWebEngineCookieStore* store = m_profile->cookieStore();
    connect(store, &QWebEngineCookieStore::cookieAdded, m_coordinator, &Coordinator::cookieAdded);
    connect(store, &QWebEngineCookieStore::cookieRemoved, m_coordinator, &Coordinator::cookieRemoved);

    m_loadLimit = new QTimer(this);
    m_loadLimit->setSingleShot(true);
    m_loadLimit->setInterval(loadTimeLimit);
    connect(m_loadLimit, &QTimer::timeout, this, [this] { m_view->stop(); });
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] {
        m_coordinator->loadStarted();
        m_loadLimit->start();
    });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_loadLimit->stop();
        m_coordinator->loadFinished(ok);
    });
    connect(m_page, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        // Only the address is carried over; the new window's method, headers and body are not.
        if (request.requestedUrl().isValid())
            load(request.requestedUrl());
    });

    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("webView"));
    m_view->setPage(m_page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    load(loginURL);
}

ConsoleAuthWebView::~ConsoleAuthWebView()
{
    // The view goes first, then the page, then its profile: a profile must outlive its pages.
    delete m_view;
    m_view = nullptr;
    delete m_page;
    m_page = nullptr;
    delete m_profile;
    m_profile = nullptr;
}

void ConsoleAuthWebView::load(const QUrl& url)
{
    m_page->load(url);
}

bool prepareWebSignIn()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return false;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}
