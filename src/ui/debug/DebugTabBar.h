#pragma once

#include "Binding.h"
#include "DebugTab.h"
#include "KitWidgets.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

// One tab of the strip: its title on a rounded cell, accent-filled when selected, faintly
// tinted while the pointer is over it.
class DebugTabBarItem : public KitButton
{
    Q_OBJECT
public:
    DebugTabBarItem(DebugTab tab, bool isSelected, std::function<void()> action, QWidget* parent = nullptr);

    DebugTab tab() const { return m_tab; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);

    static QColor itemBackground(bool isSelected, bool isHovered);
    // The point size the title is drawn at in the given width: 11, shrunk down to 70 % of it
    // before the text is cut.
    double titlePointSize(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont titleFont(double points) const;

    DebugTab m_tab;
    bool m_isSelected;
};

// The strip of all seven tabs bound to the page's selected tab. The items share the row's
// width equally where their titles fit; in a row too narrow for every title at full size, each
// item gets its padding and the same share of its title's width, so all titles shrink alike
// (down to 70 %) before any is cut.
class DebugTabBar : public QWidget
{
    Q_OBJECT
public:
    explicit DebugTabBar(Binding<DebugTab> selection, QWidget* parent = nullptr);

    DebugTabBarItem* item(DebugTab tab) const;
    // Redraws the items from the binding.
    void sync();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutItems();

    Binding<DebugTab> m_selection;
    QList<DebugTabBarItem*> m_items;
};
