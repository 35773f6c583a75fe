#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QMenu;
class QSystemTrayIcon;

// One status item in the panel: the object the hub knows as the item's button.
class TrayItem : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setIcon(const QIcon& icon) = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    // Whether the item is in the panel now: visible, with an image to show. A tray puts an item
    // that comes in after the ones already there.
    virtual bool isShown() const = 0;
    // Whether the item has somewhere to show: a tray is there to hold it.
    virtual bool hasButton() const = 0;
    // Where the item sits on screen; empty where the tray does not say (StatusNotifierItem).
    virtual QRect geometry() const = 0;
    // Called before the item leaves the panel.
    virtual void remove() = 0;

Q_SIGNALS:
    // A primary click (or an activation over D-Bus).
    void clicked();
};

// Makes the status items. The application uses tray icons; tests record what is shown.
class TrayHost
{
public:
    virtual ~TrayHost() = default;
    virtual TrayItem* createItem() = 0;
    virtual int screenCount() const = 0;
    // Whether the panel is dark: its foreground is white then.
    virtual bool isDark() const = 0;
    // The pixel ratios images are drawn at.
    virtual QList<qreal> devicePixelRatios() const = 0;

    static TrayHost& system();
};

// A QSystemTrayIcon per item, each with the context menu that quits the application.
class SystemTrayItem final : public TrayItem
{
    Q_OBJECT
public:
    explicit SystemTrayItem(QMenu* contextMenu);
    ~SystemTrayItem() override;

    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void setVisible(bool visible) override;
    bool isVisible() const override;
    bool isShown() const override;
    bool hasButton() const override;
    QRect geometry() const override;
    void remove() override;

private:
    QSystemTrayIcon* m_icon;
    bool m_visible = true;
};
