#include "PopoverHost.h"

#include "MenuBarManager.h"
#include "Prompts.h"
#include "SettingsWindow.h"
#include "TrayHost.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A window whose closing, by any means, is reported once.
class PromptWindow final : public QWidget
{
public:
    explicit PromptWindow(std::function<void()> closed)
        : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint), m_closed(std::move(closed))
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QString());
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QWidget::closeEvent(event);
        if (auto closed = std::exchange(m_closed, nullptr))
            closed();
    }

private:
    std::function<void()> m_closed;
};

void centre(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace

// MARK: - Popup window

PopoverWindow::PopoverWindow(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("popover"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
}

void PopoverWindow::setContent(QWidget* content)
{
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    content->setParent(this);
    layout()->addWidget(content);
    adjustSize();
}

void PopoverWindow::closeQuietly()
{
    m_quietClose = true;
    hide();
    m_quietClose = false;
}

void PopoverWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && onEscape && onEscape()) {
        event->accept();
        return;
    }
    // Any other key belongs to the content; a popup never closes itself on Escape here.
    event->ignore();
}

void PopoverWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Each opening builds fresh content: the old one goes now rather than during the next
    // opening. Later, as a control of the content may be what closed the popup.
    if (m_content && !event->spontaneous()) {
        layout()->removeWidget(m_content);
        m_content->deleteLater();
        m_content = nullptr;
    }
    // Hidden without the host asking: the popup's own dismissal (a click elsewhere).
    if (!m_quietClose && onDismissed)
        onDismissed();
}

void PopoverWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_pressAt = event->globalPosition().toPoint();
    QWidget::mousePressEvent(event);
}

void PopoverWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressAt && (event->globalPosition().toPoint() - *m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_pressAt.reset();
        if (onTearOff)
            onTearOff();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void PopoverWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressAt.reset();
    QWidget::mouseReleaseEvent(event);
}

void PopoverWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.fillPath(path, palette().window());
    p.setPen(QPen(palette().mid().color(), 1));
    p.drawPath(path);
}

// MARK: - Host

PopoverHost::PopoverHost(MenuBarManager& manager, PopoverContentFactory content, QObject* parent)
    : QObject(parent), m_manager(manager), m_content(std::move(content))
{
    m_settings = new SettingsWindowController({}, this);
}

PopoverHost::~PopoverHost()
{
    dropPopover();
    delete m_detached.data();
    delete m_starPrompt.data();
    delete m_feedbackPrompt.data();
}

QWidget* PopoverHost::makeContent()
{
    QPointer<MenuBarManager> hub(&m_manager);
    auto onRefresh = [hub] {
        if (hub)
            hub->refreshUsage();
    };
    auto onPreferences = [hub] {
        if (!hub)
            return;
        hub->closePopoverOrWindow();
        hub->preferencesClicked();
    };
    return m_content(m_manager, onRefresh, onPreferences);
}

void PopoverHost::dropPopover()
{
    if (PopoverWindow* old = m_popover.data()) {
        old->onDismissed = nullptr;
        old->closeQuietly();
        delete old;
    }
}

void PopoverHost::setupPopover()
{
    dropPopover();
    // The content is built when the popover opens (each opening builds it afresh): an idle
    // program holds no dashboard nobody looks at.
    auto* popover = new PopoverWindow;
    m_popover = popover;
    QPointer<MenuBarManager> hub(&m_manager);
    popover->onEscape = [hub] { return hub && hub->popoverEscapePressed(); };
    popover->onDismissed = [hub] {
        if (hub)
            hub->popoverDismissedByOutsideClick();
    };
    popover->onTearOff = [this] { detach(); };
}

bool PopoverHost::isPopoverShown() const { return m_popover && m_popover->isVisible(); }

void PopoverHost::showPopover(StatusButton* anchor)
{
    if (!m_popover)
        return;
    m_popover->setContent(makeContent());
    QSize size = m_popover->sizeHint();
    const auto* item = qobject_cast<const TrayItem*>(anchor);
    const QRect icon = item ? item->geometry() : QRect();
    std::optional<QPoint> cursor;
    const QPoint pos = QCursor::pos();
    if (QGuiApplication::screenAt(pos))
        cursor = pos;
    // Never taller than the screen: the content scrolls instead.
    QScreen* screen = !icon.isEmpty() ? QGuiApplication::screenAt(icon.center()) : cursor ? QGuiApplication::screenAt(*cursor) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        size.setHeight(std::min(size.height(), screen->availableGeometry().height()));
    m_popover->resize(size);
    m_popover->move(placement(size, icon, cursor));
    m_popover->show();
    m_popover->raise();
    m_popover->activateWindow();
}

void PopoverHost::performClosePopover()
{
    if (m_popover && m_popover->isVisible())
        m_popover->closeQuietly();
}

void PopoverHost::detach()
{
    m_manager.popoverWillDetach();
    auto* window = new QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("detachedPopover"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(detachedWidth, detachedHeight);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* content = makeContent();
    content->setParent(window);
    layout->addWidget(content);
    if (m_popover) {
        window->move(m_popover->pos());
        m_popover->closeQuietly();
    }
    m_detached = window;
    window->show();
}

void PopoverHost::closeDetachedWindow()
{
    if (QWidget* window = m_detached.data()) {
        m_detached.clear();
        window->close();
    }
}

QWidget* PopoverHost::settingsWindow() const { return m_settings->window(); }

bool PopoverHost::isSettingsWindowVisible() const { return m_settings->window() && m_settings->window()->isVisible(); }

void PopoverHost::frontSettingsWindow()
{
    if (QWidget* window = m_settings->window()) {
        window->raise();
        window->activateWindow();
    }
}

void PopoverHost::openSettingsWindow(std::function<void()> closed)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_settings, &SettingsWindowController::closed, this, [connection, closed] {
        QObject::disconnect(*connection);
        if (closed)
            closed();
    });
    m_settings->open();
}

QWidget* PopoverHost::makePromptWindow(QWidget* view, const QSize& size, std::function<void()> closed)
{
    auto* window = new PromptWindow(std::move(closed));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    view->setParent(window);
    layout->addWidget(view);
    window->setFixedSize(size);
    centre(window);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

bool PopoverHost::isStarPromptVisible() const { return m_starPrompt && m_starPrompt->isVisible(); }

void PopoverHost::frontStarPrompt()
{
    if (m_starPrompt) {
        m_starPrompt->raise();
        m_starPrompt->activateWindow();
    }
}

void PopoverHost::showStarPrompt(StarPromptActions actions)
{
    auto* view = new GitHubStarPromptView(actions.star, actions.maybeLater, actions.dontAskAgain);
    view->setObjectName(QStringLiteral("starPrompt"));
    m_starPrompt = makePromptWindow(view, QSize(300, 145), actions.closed);
}

void PopoverHost::closeStarPrompt()
{
    if (QWidget* window = m_starPrompt.data()) {
        m_starPrompt.clear();
        window->close();
    }
}

bool PopoverHost::isFeedbackPromptVisible() const { return m_feedbackPrompt && m_feedbackPrompt->isVisible(); }

void PopoverHost::frontFeedbackPrompt()
{
    if (m_feedbackPrompt) {
        m_feedbackPrompt->raise();
        m_feedbackPrompt->activateWindow();
    }
}

void PopoverHost::showFeedbackPrompt(FeedbackPromptActions actions)
{
    auto submitted = actions.submitted;
    auto* view = new FeedbackPromptView(
        [submitted](const QString&, const QString&, const QString&, const QString&) {
            if (submitted)
                submitted();
        },
        actions.remindLater, actions.dontAskAgain);
    view->setObjectName(QStringLiteral("feedbackPrompt"));
    m_feedbackPrompt = makePromptWindow(view, QSize(380, 420), actions.closed);
}

void PopoverHost::closeFeedbackPrompt()
{
    if (QWidget* window = m_feedbackPrompt.data()) {
        m_feedbackPrompt.clear();
        window->close();
    }
}

bool PopoverHost::openURL(const QUrl& url) { return QDesktopServices::openUrl(url); }

QPoint PopoverHost::placement(const QSize& size, const QRect& iconGeometry, const std::optional<QPoint>& cursor)
{
    QScreen* screen = nullptr;
    if (!iconGeometry.isEmpty())
        screen = QGuiApplication::screenAt(iconGeometry.center());
    else if (cursor)
        screen = QGuiApplication::screenAt(*cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect whole = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect available = screen ? screen->availableGeometry() : whole;
    return placement(size, iconGeometry, whole, available, cursor);
}

QPoint PopoverHost::placement(const QSize& size, const QRect& iconGeometry, const QRect& screenGeometry, const QRect& available,
                              const std::optional<QPoint>& cursor)
{
    QRect anchor = iconGeometry;
    if (anchor.isEmpty()) {
        if (cursor)
            anchor = QRect(*cursor, QSize(1, 1));
        else
            anchor = QRect(available.topRight(), QSize(1, 1));
    }
    const bool topHalf = anchor.center().y() < screenGeometry.center().y();
    int x = anchor.center().x() - size.width() / 2;
    int y = topHalf ? anchor.bottom() + 1 : anchor.top() - size.height();
    x = std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - size.width()));
    y = std::clamp(y, available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
    return {x, y};
}
