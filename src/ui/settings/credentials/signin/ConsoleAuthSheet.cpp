#include "ConsoleAuthSheet.h"

#include "DesignTokens.h"
#include "KitWidgets.h"
#include "LoggingService.h"
#include "Sheet.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <unistd.h>

bool cookieDomainMatches(const QString& cookieDomain, const QString& host)
{
    if (host.isEmpty())
        return false;
    QString domain = cookieDomain.toLower();
    if (domain.startsWith(QLatin1Char('.')))
        domain.remove(0, 1);
    if (domain.isEmpty() || domain.startsWith(QLatin1Char('.')))
        return false;
    const QString wanted = host.toLower();
    return domain == wanted || domain.endsWith(QLatin1Char('.') + wanted);
}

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

bool g_sandboxSwitchedOff = false;

// The sign-in's page: a request for a new window never opens one (the view loads its address).
class SignInPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

} // namespace

ConsoleAuthWebView::ConsoleAuthWebView(QUrl loginURL, QString cookieDomain, OnCookieFound onCookieFound, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ConsoleAuthWebView"));
    static bool toldSandbox = false;
    if (g_sandboxSwitchedOff && !std::exchange(toldSandbox, true))
        LoggingService::shared().log(QStringLiteral("ConsoleAuthSheet: running as root, so the embedded browser runs without "
                                                    "its sandbox (QTWEBENGINE_DISABLE_SANDBOX=1)"));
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

// --- sheet ---------------------------------------------------------------------------------

ConsoleAuthSheet::ConsoleAuthSheet(const QString& title, const QUrl& loginURL, const QString& cookieDomain,
                                   std::function<void(const ConsoleCookieResult&)> onSuccess, std::function<void()> onCancel,
                                   QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ConsoleAuthSheet"));
    setFixedSize(width, height);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 10, 16, 10);
    auto* titleLabel = new TokenLabel(title, kitFont(13, QFont::DemiBold), SystemColors::label, TokenLabel::Role::primary, header);
    titleLabel->setObjectName(QStringLiteral("title"));
    row->addWidget(titleLabel);
    row->addStretch(1);
    //% "Cancel"
    auto* cancel = new QPushButton(qtTrId("Cancel"), header);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setFont(kitFont(11));
    connect(cancel, &QPushButton::clicked, this, [onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
    });
    row->addWidget(cancel);
    column->addWidget(header);
    column->addWidget(makeDivider(this));

    m_webView = new ConsoleAuthWebView(loginURL, cookieDomain,
                                       [onSuccess = std::move(onSuccess)](const ConsoleCookieResult& result) {
                                           if (onSuccess)
                                               onSuccess(result);
                                       },
                                       this);
    column->addWidget(m_webView, 1);
}

Sheet* ConsoleAuthSheet::present(QWidget* window, ConsoleAuthSheet* sheet)
{
    auto* dialog = new Sheet(window, sheet);
    dialog->setObjectName(QStringLiteral("consoleAuthSheet"));
    dialog->setFixedSize(ConsoleAuthSheet::width, ConsoleAuthSheet::height);
    // Esc or the window's close button count as "Cancel" for the presenter: the dialog just
    // goes, and its owner sees it go through destroyed().
    dialog->present();
    return dialog;
}

bool prepareWebSignIn()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return false;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    g_sandboxSwitchedOff = true;
    return true;
}
