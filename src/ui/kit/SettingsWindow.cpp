#include "SettingsWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include <xcb/xcb.h>

namespace {
SettingsPageFactory& installedFactory()
{
    static SettingsPageFactory factory;
    return factory;
}
} // namespace

BorderlessSettingsWindow::BorderlessSettingsWindow(const QSize& contentSize, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(contentSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_masked = !hasCompositor();
    updateMask();
}

bool BorderlessSettingsWindow::hasCompositor()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return true; // Wayland and offscreen blend translucent windows themselves
    xcb_connection_t* c = x11->connection();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(QApplication::primaryScreen() ? 0 : 0);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
    const bool present = owner && owner->owner != XCB_NONE;
    free(owner);
    free(atom);
    return present;
}

void BorderlessSettingsWindow::updateMask()
{
    if (!m_masked)
        return;
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void BorderlessSettingsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateMask();
}

void BorderlessSettingsWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Presses that no control took reach the window: they move it.
    if (windowHandle() && windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    m_manualDrag = true;
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    event->accept();
}

void BorderlessSettingsWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_manualDrag && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - m_dragOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void BorderlessSettingsWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_manualDrag = false;
    QWidget::mouseReleaseEvent(event);
}

void BorderlessSettingsWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}

void SettingsWindowBuilder::setPageFactory(SettingsPageFactory factory) { installedFactory() = std::move(factory); }

SettingsPageFactory SettingsWindowBuilder::pageFactory() { return installedFactory(); }

BorderlessSettingsWindow* SettingsWindowBuilder::makeWindow(const QSize& size)
{
    return makeWindow(size, SettingsContext::standard(), pageFactory());
}

BorderlessSettingsWindow* SettingsWindowBuilder::makeWindow(const QSize& size, const SettingsContext& context,
                                                            SettingsPageFactory pages)
{
    auto* window = new BorderlessSettingsWindow(size);
    auto* view = new SettingsView(context, std::move(pages), window);
    view->setCornerRadius(BorderlessSettingsWindow::cornerRadius);
    window->layout()->addWidget(view);
    return window;
}

SettingsView* SettingsWindowBuilder::view(QWidget* window)
{
    return window ? window->findChild<SettingsView*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

SettingsWindowController::SettingsWindowController(Factory factory, QObject* parent)
    : QObject(parent)
    , m_factory(std::move(factory))
{
    if (!m_factory)
        m_factory = [] { return SettingsWindowBuilder::makeWindow(QSize(width, height)); };
}

SettingsWindowController::~SettingsWindowController()
{
    if (m_window)
        delete m_window.data();
}

void SettingsWindowController::open()
{
    if (m_window && m_window->isVisible()) {
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    if (m_window)
        m_window->deleteLater();
    BorderlessSettingsWindow* window = m_factory();
    m_window = window;
    //% "Spendlark - Settings"
    window->setWindowTitle(qtTrId("settings.window.title"));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, window, &QWidget::close);
    connect(window, &BorderlessSettingsWindow::closed, this, [this, window] {
        if (m_window == window)
            m_window.clear();
        window->deleteLater();
        Q_EMIT closed();
    });
    window->show();
    window->raise();
    window->activateWindow();
    Q_EMIT opened(window);
}
