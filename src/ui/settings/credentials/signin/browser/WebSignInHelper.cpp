#include "WebSignInHelper.h"

#include "ConsoleAuthWebView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The helper's own window, where the page cannot show inside the program's sheet: the title,
// Cancel and the page. Closing it asks the program to cancel.
class OwnWindow final : public QWidget
{
public:
    explicit OwnWindow(std::function<void()> onClose)
        : m_onClose(std::move(onClose))
    {
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        if (m_onClose)
            m_onClose();
    }

private:
    std::function<void()> m_onClose;
};

} // namespace

QWidget* makeOwnSignInWindow(const QString& title, const QString& cancelText, QWidget* page, std::function<void()> onCancel)
{
    auto* window = new OwnWindow(onCancel);
    window->setObjectName(QStringLiteral("signInWindow"));
    window->setWindowTitle(title);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 10, 16, 10);
    auto* titleLabel = new QLabel(title, window);
    titleLabel->setObjectName(QStringLiteral("title"));
    QFont font = titleLabel->font();
    font.setPointSizeF(13);
    font.setWeight(QFont::DemiBold);
    titleLabel->setFont(font);
    header->addWidget(titleLabel);
    header->addStretch(1);
    auto* button = new QPushButton(cancelText.isEmpty() ? QStringLiteral("Cancel") : cancelText, window);
    button->setObjectName(QStringLiteral("cancelButton"));
    QObject::connect(button, &QPushButton::clicked, window, [onCancel] {
        if (onCancel)
            onCancel();
    });
    header->addWidget(button);
    column->addLayout(header);
    auto* divider = new QFrame(window);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    column->addWidget(divider);
    column->addWidget(page, 1);
    window->resize(520, 680);
    return window;
}

WebSignInHelper::WebSignInHelper(int channelFd, QObject* parent)
    : QObject(parent)
    , m_channel(new WebSignInChannel(channelFd, this))
{
    connect(m_channel, &WebSignInChannel::received, this, &WebSignInHelper::received);
    // The program closed its end: its sheet went away, or the program did.
    connect(m_channel, &WebSignInChannel::closed, this, &WebSignInHelper::finish);
    if (!m_channel->isOpen())
        QMetaObject::invokeMethod(this, &WebSignInHelper::finish, Qt::QueuedConnection);
}

WebSignInHelper::~WebSignInHelper()
{
    // The page's window goes before the program's window that holds it.
    m_window.reset();
    m_host.reset();
}

void WebSignInHelper::received(const QJsonObject& message)
{
    if (m_opened)
        return;
    const auto request = WebSignInMessage::decodeOpen(message);
    if (!request) {
        m_channel->send(WebSignInMessage::failed(QStringLiteral("the sign-in request could not be read")));
        m_channel->flush(1000);
        finish();
        return;
    }
    m_opened = true;
    open(*request);
}

void WebSignInHelper::open(const WebSignInMessage::Open& request)
{
    QPointer<WebSignInHelper> self(this);
    auto* view = new ConsoleAuthWebView(request.loginURL, request.cookieDomain, [self](const ConsoleCookieResult& result) {
        if (self)
            self->deliver(result);
    });
    m_view = view;
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), view, [self] {
        if (self)
            self->m_channel->send(WebSignInMessage::cancel());
    });
    cancel->setContext(Qt::WindowShortcut);

    if (request.embedInto != 0 && embed(view, request)) {
        m_window.reset(view);
        m_channel->send(WebSignInMessage::encode(WebSignInMessage::Shown{true, quint64(view->winId())}));
        return;
    }

    QWidget* window = makeOwnSignInWindow(request.title, request.cancelText, view, [self] {
        if (self)
            self->m_channel->send(WebSignInMessage::cancel());
    });
    m_window.reset(window);
    window->show();
    m_channel->send(WebSignInMessage::encode(WebSignInMessage::Shown{false, quint64(window->winId())}));
}

bool WebSignInHelper::embed(QWidget* root, const WebSignInMessage::Open& request)
{
    // Only an X11 display lets one program's window live inside another's.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    std::unique_ptr<QWindow> host(QWindow::fromWinId(WId(request.embedInto)));
    if (!host)
        return false;
    root->setAttribute(Qt::WA_NativeWindow);
    root->winId();
    QWindow* window = root->windowHandle();
    if (!window)
        return false;
    // A window of another program as the parent makes this one an XEmbed client: it asks its
    // host for the keyboard focus when clicked.
    window->setParent(host.get());
    root->setGeometry(QRect(QPoint(0, 0), request.size.isValid() ? request.size : QSize(520, 640)));
    root->show();
    m_host = std::move(host);
    return true;
}

void WebSignInHelper::deliver(const ConsoleCookieResult& result)
{
    WebSignInMessage::Cookie cookie{result, m_view ? m_view->coordinator()->foundDomain() : QString()};
    m_channel->send(WebSignInMessage::encode(cookie));
    // The program has the key; this sign-in is over.
    m_channel->flush(5000);
    finish();
}

void WebSignInHelper::finish()
{
    if (m_window)
        m_window->hide();
    m_channel->close();
    QCoreApplication::exit(0);
}
