#include "ConsoleAuthSheet.h"

#include "DesignTokens.h"
#include "KitWidgets.h"
#include "Sheet.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <xcb/xcb.h>

// The page's window from the helper, inside the sheet on an X11 display. The helper makes its
// window a child of the sheet's body (an XEmbed client); the sheet gives it the keyboard focus
// when it asks (a click in the page) and whenever the sheet becomes active, and hands the window
// back to the root before the body goes, so the helper can end with a window of its own.
class WebSignInEmbedding final : public QAbstractNativeEventFilter
{
public:
    WebSignInEmbedding(xcb_connection_t* connection, xcb_window_t host, xcb_window_t root)
        : m_connection(connection)
        , m_host(host)
        , m_root(root)
    {
        const char name[] = "_XEMBED";
        xcb_intern_atom_reply_t* reply
            = xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, sizeof(name) - 1, name), nullptr);
        if (reply) {
            m_xembed = reply->atom;
            free(reply);
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~WebSignInEmbedding() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
        if (m_client) {
            xcb_unmap_window(m_connection, m_client);
            xcb_reparent_window(m_connection, m_client, m_root, 0, 0);
            xcb_flush(m_connection);
        }
    }

    void setClient(xcb_window_t client)
    {
        m_client = client;
        focusClient();
    }

    void focusClient()
    {
        if (!m_client)
            return;
        // Errors (the client just went) come back as events Qt discards.
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, m_client, XCB_CURRENT_TIME);
        send(kWindowActivate, 0);
        send(kFocusIn, kFocusCurrent);
        xcb_flush(m_connection);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || !m_client || !m_xembed)
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
            return false;
        auto* client = reinterpret_cast<xcb_client_message_event_t*>(event);
        if (client->window != m_host || client->type != m_xembed || client->format != 32)
            return false;
        if (client->data.data32[1] == kRequestFocus)
            focusClient();
        return true;
    }

private:
    static constexpr uint32_t kWindowActivate = 1;
    static constexpr uint32_t kRequestFocus = 3;
    static constexpr uint32_t kFocusIn = 4;
    static constexpr uint32_t kFocusCurrent = 0;

    void send(uint32_t xembedMessage, uint32_t detail)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = m_client;
        event.type = m_xembed;
        event.data.data32[0] = XCB_CURRENT_TIME;
        event.data.data32[1] = xembedMessage;
        event.data.data32[2] = detail;
        xcb_send_event(m_connection, 0, m_client, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_host;
    xcb_window_t m_root;
    xcb_window_t m_client = 0;
    xcb_atom_t m_xembed = 0;
};

namespace {

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

ConsoleAuthSheet::ConsoleAuthSheet(const QString& title, const QUrl& loginURL, const QString& cookieDomain,
                                   std::function<void(const ConsoleCookieResult&)> onSuccess, std::function<void()> onCancel,
                                   QWidget* parent, std::function<void(const QString&)> onFailure, QString helperPath)
    : QWidget(parent)
    , m_title(title)
    , m_loginURL(loginURL)
    , m_cookieDomain(cookieDomain)
    , m_onFailure(std::move(onFailure))
    , m_embeds(x11Connection() != nullptr)
    , m_session(new WebSignInSession(std::move(helperPath), this))
{
    setObjectName(QStringLiteral("ConsoleAuthSheet"));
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
    auto cancelled = [onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
    };
    connect(cancel, &QPushButton::clicked, this, cancelled);
    row->addWidget(cancel);
    column->addWidget(header);
    column->addWidget(makeDivider(this));

    // The body sits alone in a holder: Qt makes a native widget's siblings native too, and those
    // make their parents native, up to the window the sheet opens over, whose own widgets then
    // turn native as well. A wizard's pages are no longer drawn once that window is made anew, as
    // it is when it steps back from the top while the sheet is up.
    auto* holder = new QWidget(this);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_body = new QWidget(holder);
    m_body->setObjectName(QStringLiteral("webView"));
    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(24, 24, 24, 24);
    m_note = new QLabel(m_body);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignCenter);
    bodyLayout->addWidget(m_note);
    holderLayout->addWidget(m_body);
    column->addWidget(holder, 1);
    if (m_embeds) {
        setFixedSize(width, height);
        // The helper's page becomes a child window of the body.
        m_body->setAttribute(Qt::WA_DontCreateNativeAncestors);
        m_body->setAttribute(Qt::WA_NativeWindow);
        m_note->hide();
    } else {
        //% "The sign-in page opened in a window of its own."
        m_note->setText(qtTrId("websignin.own_window"));
        setFixedWidth(width);
    }

    QPointer<ConsoleAuthSheet> self(this);
    connect(m_session, &WebSignInSession::cookieFound, this, [onSuccess = std::move(onSuccess)](const ConsoleCookieResult& result) {
        if (onSuccess)
            onSuccess(result);
    });
    connect(m_session, &WebSignInSession::cancelRequested, this, cancelled);
    connect(m_session, &WebSignInSession::shown, this, [this](const WebSignInMessage::Shown& shown) {
        if (shown.embedded && m_embedding)
            m_embedding->setClient(xcb_window_t(shown.window));
    });
    connect(m_session, &WebSignInSession::failed, this, [this](const QString&) {
        m_embedding.reset();
        m_note->setText(failureText());
        m_note->show();
        if (m_onFailure)
            m_onFailure(failureText());
    });
}

ConsoleAuthSheet::~ConsoleAuthSheet()
{
    // The page's window leaves the body before the helper is told to end.
    m_embedding.reset();
    delete m_session;
    m_session = nullptr;
}

QString ConsoleAuthSheet::failureText()
{
    //% "The sign-in window couldn't start. Paste your session key instead."
    return qtTrId("websignin.helper_failed");
}

QString ConsoleAuthSheet::noteText() const { return m_note->isVisible() || !m_embeds ? m_note->text() : QString(); }

void ConsoleAuthSheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!std::exchange(m_started, true))
        startSignIn();
}

void ConsoleAuthSheet::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Typing goes to the page whenever the sheet is the active window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_embedding)
        m_embedding->focusClient();
}

void ConsoleAuthSheet::startSignIn()
{
    WebSignInMessage::Open request;
    request.title = m_title;
    request.loginURL = m_loginURL;
    request.cookieDomain = m_cookieDomain;
    //% "Cancel"
    request.cancelText = qtTrId("Cancel");
    if (m_embeds) {
        if (xcb_connection_t* connection = x11Connection()) {
            const auto host = xcb_window_t(m_body->winId());
            const xcb_setup_t* setup = xcb_get_setup(connection);
            const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
            m_embedding = std::make_unique<WebSignInEmbedding>(connection, host, root);
            request.embedInto = host;
            request.size = m_body->size();
        }
    }
    m_session->start(request);
}

Sheet* ConsoleAuthSheet::present(QWidget* window, ConsoleAuthSheet* sheet)
{
    auto* dialog = new Sheet(window, sheet);
    dialog->setObjectName(QStringLiteral("consoleAuthSheet"));
    if (sheet->embedsPage())
        dialog->setFixedSize(ConsoleAuthSheet::width, ConsoleAuthSheet::height);
    else
        dialog->setFixedSize(ConsoleAuthSheet::width, sheet->sizeHint().height());
    // Esc or the window's close button count as "Cancel" for the presenter: the dialog just
    // goes, and its owner sees it go through destroyed().
    dialog->present();
    return dialog;
}
