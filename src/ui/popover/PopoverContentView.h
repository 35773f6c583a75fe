#pragma once

#include "PopoverSections.h"
#include "PopoverViewModel.h"

#include <QScrollArea>
#include <QWidget>

class CertHealthSection;
class MonitorStatusBar;
class PopoverEmptyStateView;
class ServiceStatusCard;
class SmartHeader;
class SmartUsageDashboard;
class StatusBannerView;
class ViewedProfileRow;
class QVBoxLayout;

// A scroll area as tall as its content wants; shorter only when its window is.
class PopoverScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit PopoverScrollArea(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int contentHeight() const;
};

// The popover's root: header, service status, divider, certificate card, at most one banner,
// the viewed profile (multi-profile mode), the dashboard or the empty state, and the monitor
// strip, 280 points wide at its ideal height. Built fresh at each opening over its view-model,
// which it owns; every state is applied in place.
class PopoverContentView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int contentWidth = 280;

    explicit PopoverContentView(PopoverViewModel* model, QWidget* parent = nullptr);

    PopoverViewModel* model() const { return m_model; }
    SmartHeader* header() const { return m_header; }
    ServiceStatusCard* serviceStatus() const { return m_service; }
    CertHealthSection* certSection() const { return m_cert; }
    StatusBannerView* banner() const { return m_banner; }
    ViewedProfileRow* viewedProfileRow() const { return m_viewed; }
    SmartUsageDashboard* dashboard() const { return m_dashboard; }
    PopoverEmptyStateView* emptyState() const { return m_empty; }
    MonitorStatusBar* monitorStatus() const { return m_monitor; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // Every control that takes keyboard focus, top to bottom: the Tab order.
    QList<QWidget*> focusChain() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void apply();
    void updateTabOrder();
    void fitWindow();
    void announce(QWidget* widget);

    PopoverViewModel* m_model;
    VisualEffectBackground* m_background;
    SmartHeader* m_header;
    ServiceStatusCard* m_service;
    CertHealthSection* m_cert;
    QWidget* m_bannerBox;
    StatusBannerView* m_banner;
    QWidget* m_viewedBox;
    ViewedProfileRow* m_viewed;
    PopoverScrollArea* m_scroll;
    SmartUsageDashboard* m_dashboard;
    PopoverEmptyStateView* m_empty;
    MonitorStatusBar* m_monitor;
    std::optional<PopoverBanner> m_shownBanner;
    bool m_applied = false;
};
