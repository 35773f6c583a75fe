#pragma once

#include "MenuBarSeams.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class MenuBarManager;
class SettingsWindowController;

// Builds the popover's content: given the hub and the two callbacks (ask for a refresh, open
// the settings).
using PopoverContentFactory
    = std::function<QWidget*(MenuBarManager& manager, std::function<void()> onRefresh, std::function<void()> onPreferences)>;

// The frameless popup that hangs at a status item. It closes itself on a click elsewhere;
// Escape and a drag of its background are reported to the host.
class PopoverWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit PopoverWindow(QWidget* parent = nullptr);
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    // Closing that the host asked for, as opposed to the popup's own dismissal.
    void closeQuietly();

    std::function<bool()> onEscape;
    std::function<void()> onDismissed;
    std::function<void()> onTearOff;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_content = nullptr;
    bool m_quietClose = false;
    std::optional<QPoint> m_pressAt;
};

// The popover, its torn-off window, the settings window and the two prompts.
class PopoverHost final : public QObject, public MenuBarWindows
{
    Q_OBJECT
public:
    static constexpr int detachedWidth = 320;
    static constexpr int detachedHeight = 600;

    PopoverHost(MenuBarManager& manager, PopoverContentFactory content, QObject* parent = nullptr);
    ~PopoverHost() override;

    void setupPopover() override;
    bool hasPopover() const override { return m_popover != nullptr; }
    bool isPopoverShown() const override;
    void showPopover(StatusButton* anchor) override;
    void performClosePopover() override;

    bool hasDetachedWindow() const override { return m_detached != nullptr; }
    void closeDetachedWindow() override;
    // Tears the popover off into a floating window with fresh content.
    void detach();

    bool isSettingsWindowVisible() const override;
    void frontSettingsWindow() override;
    void openSettingsWindow(std::function<void()> closed) override;

    bool isStarPromptVisible() const override;
    void frontStarPrompt() override;
    void showStarPrompt(StarPromptActions actions) override;
    void closeStarPrompt() override;
    bool isFeedbackPromptVisible() const override;
    void frontFeedbackPrompt() override;
    void showFeedbackPrompt(FeedbackPromptActions actions) override;
    void closeFeedbackPrompt() override;

    bool openURL(const QUrl& url) override;

    PopoverWindow* popover() const { return m_popover; }
    QWidget* detachedWindow() const { return m_detached; }
    QWidget* settingsWindow() const;
    QWidget* starPromptWindow() const { return m_starPrompt; }
    QWidget* feedbackPromptWindow() const { return m_feedbackPrompt; }

    // Where the popover goes: under the icon in the top half of its screen, above it otherwise,
    // inside the available area; at the cursor where the tray gives no place, else the
    // top-right corner.
    static QPoint placement(const QSize& size, const QRect& iconGeometry, const std::optional<QPoint>& cursor);
    static QPoint placement(const QSize& size, const QRect& iconGeometry, const QRect& screenGeometry, const QRect& available,
                            const std::optional<QPoint>& cursor);

private:
    QWidget* makeContent();
    void dropPopover();
    QWidget* makePromptWindow(QWidget* view, const QSize& size, std::function<void()> closed);

    MenuBarManager& m_manager;
    const PopoverContentFactory m_content;
    QPointer<PopoverWindow> m_popover;
    QPointer<QWidget> m_detached;
    SettingsWindowController* m_settings = nullptr;
    QPointer<QWidget> m_starPrompt;
    QPointer<QWidget> m_feedbackPrompt;
};
