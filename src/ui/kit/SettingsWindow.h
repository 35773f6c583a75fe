#pragma once

#include "SettingsContext.h"
#include "SettingsView.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>

// The settings window: frameless, with rounded corners of radius 10 (a transparent
// background where a compositor blends it, a shape mask where none does), dragged by any part
// of its background.
class BorderlessSettingsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit BorderlessSettingsWindow(const QSize& contentSize, QWidget* parent = nullptr);

    static constexpr double cornerRadius = 10;
    // True when a compositing manager blends translucent windows on this display.
    static bool hasCompositor();

Q_SIGNALS:
    void closed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateMask();
    bool m_masked = false;
    QPoint m_dragOffset;
    bool m_manualDrag = false;
};

// Builds settings windows. The page factory is installed once by the composition root (the
// settings pages live above this library); without one every page is a placeholder.
class SettingsWindowBuilder
{
public:
    static void setPageFactory(SettingsPageFactory factory);
    static SettingsPageFactory pageFactory();

    // A new window hosting a SettingsView over the shared services: not shown, untitled, at
    // the origin. Showing, titling and positioning are the caller's.
    static BorderlessSettingsWindow* makeWindow(const QSize& size);
    static BorderlessSettingsWindow* makeWindow(const QSize& size, const SettingsContext& context, SettingsPageFactory pages);
    // The SettingsView a window hosts.
    static SettingsView* view(QWidget* window);
};

// The caller's side of opening the settings: at most one window, brought to the front when it
// is open; otherwise a new one, titled "Spendlark - Settings", centred, with Ctrl+W to close.
// Closing drops the window, so the next opening builds a fresh one.
class SettingsWindowController : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<BorderlessSettingsWindow*()>;
    static constexpr int width = 720;
    static constexpr int height = 750;

    explicit SettingsWindowController(Factory factory = {}, QObject* parent = nullptr);
    ~SettingsWindowController() override;

    void open();
    QWidget* window() const { return m_window; }

Q_SIGNALS:
    void opened(QWidget* window);
    void closed();

private:
    Factory m_factory;
    QPointer<BorderlessSettingsWindow> m_window;
};
