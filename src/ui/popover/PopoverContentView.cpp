#include "PopoverContentView.h"

#include "DashboardWidgets.h"
#include "DesignTokens.h"
#include "PopoverSections.h"
#include "ProfileManager.h"
#include "Theme.h"

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QWidget* inset(QWidget* content, QMargins margins, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(margins);
    l->setSpacing(0);
    content->setParent(box);
    l->addWidget(content);
    return box;
}

// The focusable widgets under a layout, in layout order (top to bottom, leading to trailing).
void collectFocusable(QLayout* layout, QList<QWidget*>& out);

void collectFocusable(QWidget* widget, QList<QWidget*>& out)
{
    if (widget->focusPolicy() & Qt::TabFocus)
        out << widget;
    if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
        if (QWidget* inner = scroll->widget())
            collectFocusable(inner, out);
        return;
    }
    if (QLayout* l = widget->layout()) {
        collectFocusable(l, out);
        return;
    }
    // Widgets that place their children themselves: in the order they were made.
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            collectFocusable(child, out);
}

void collectFocusable(QLayout* layout, QList<QWidget*>& out)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget())
            collectFocusable(w, out);
        else if (QLayout* inner = item->layout())
            collectFocusable(inner, out);
    }
}

} // namespace

// ---- PopoverScrollArea ---------------------------------------------------------------------

PopoverScrollArea::PopoverScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

int PopoverScrollArea::contentHeight() const
{
    const QWidget* inner = widget();
    if (!inner)
        return 0;
    // Wrapped texts make the content taller at the popover's width than its plain hint says.
    return inner->hasHeightForWidth() ? inner->heightForWidth(PopoverContentView::contentWidth) : inner->sizeHint().height();
}

bool PopoverScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The content's height changed: the popover's layout asks again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

QSize PopoverScrollArea::sizeHint() const { return {PopoverContentView::contentWidth, contentHeight()}; }

QSize PopoverScrollArea::minimumSizeHint() const { return {PopoverContentView::contentWidth, std::min(contentHeight(), 80)}; }

// ---- PopoverContentView --------------------------------------------------------------------

PopoverContentView::PopoverContentView(PopoverViewModel* model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("popoverContent"));
    model->setParent(this);
    setFixedWidth(contentWidth);
    m_background = new VisualEffectBackground(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(0);

    m_header = new SmartHeader(this);
    layout->addWidget(m_header);

    const PopoverViewModel::Sources& sources = model->sources();
    m_service = new ServiceStatusCard(sources.claudeStatusPageURL, sources.spendLarkStatusPageURL);
    layout->addWidget(inset(m_service, {14, 8, 14, 0}, this));
    layout->addWidget(inset(new PopoverDivider, {0, 8, 0, 0}, this));

    m_cert = new CertHealthSection(this);
    layout->addWidget(m_cert);

    m_banner = new StatusBannerView;
    m_bannerBox = inset(m_banner, {14, 4, 14, 0}, this);
    m_bannerBox->hide();
    layout->addWidget(m_bannerBox);

    m_viewed = new ViewedProfileRow;
    m_viewedBox = inset(m_viewed, {10, 6, 10, 0}, this);
    m_viewedBox->hide();
    layout->addWidget(m_viewedBox);

    m_scroll = new PopoverScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("popoverScroll"));
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("popoverScrollContent"));
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(0);
    // Handed over empty: the scroll area sizes and shows what it gets, and the full content is
    // laid out once, when the popover shows.
    m_scroll->setWidget(inner);
    // See-through over the popover's background. setWidget() turns the fill on, and a filled
    // content counts as opaque: scrolling then copies its pixels and repaints only what moved
    // in, without the background beneath, which a translucent popup shows as black.
    inner->setAutoFillBackground(false);
    const PopoverState& first = model->state();
    m_dashboard = new SmartUsageDashboard(first.dashboard, model->dashboardContext(), inner);
    m_dashboard->setObjectName(QStringLiteral("smartUsageDashboard"));
    if (sources.profiles)
        m_dashboard->observe(*sources.profiles);
    m_empty = new PopoverEmptyStateView(inner);
    innerLayout->addWidget(m_dashboard);
    innerLayout->addWidget(m_empty);
    layout->addWidget(m_scroll, 1);

    m_monitor = new MonitorStatusBar(this);
    layout->addWidget(m_monitor);

    m_header->onRefresh = [model] { model->refreshPressed(); };
    m_header->onPreferences = [model] { model->preferencesPressed(); };
    m_header->switcher()->onChoose = [model](const QUuid& id) { model->activateProfile(id); };
    m_header->switcher()->onManageProfiles = [model] { model->manageProfilesPressed(); };
    connect(m_service->claudeDot(), &QAbstractButton::clicked, model,
            [model] { model->openStatusPage(PopoverViewModel::StatusPage::claude); });
    connect(m_service->spendLarkDot(), &QAbstractButton::clicked, model,
            [model] { model->openStatusPage(PopoverViewModel::StatusPage::spendLark); });
    m_cert->card()->onFix = [model] { model->fixCertificate(); };
    m_cert->card()->onDismiss = [model] { model->dismissCertificateOutcome(); };
    m_cert->onShown = [model] { model->certificateShown(); };
    connect(m_banner, &QAbstractButton::clicked, model, [model] { model->bannerTapped(); });
    m_monitor->onToggleBypass = [model] { model->toggleBypass(); };

    connect(model, &PopoverViewModel::stateChanged, this, &PopoverContentView::apply);
    apply();
    m_background->lower();
}

void PopoverContentView::apply()
{
    const PopoverState& s = m_model->state();
    m_header->apply(s);
    m_service->apply(s.service);

    const bool certWasVisible = m_cert->isVisibleTo(this);
    m_cert->apply(s.cert);
    if (s.cert.visible && !certWasVisible && isVisible())
        announce(m_cert->card());

    if (s.banner) {
        const PopoverBanner& b = *s.banner;
        m_banner->setBanner(b.icon, b.message, b.color, b.showChevron, true);
        showOrHide(m_bannerBox, true);
        if (m_shownBanner != s.banner && isVisible())
            announce(m_banner);
    } else {
        m_bannerBox->hide();
    }
    m_shownBanner = s.banner;

    showOrHide(m_viewedBox, s.viewedRow.has_value());
    if (s.viewedRow)
        m_viewed->apply(*s.viewedRow);

    // The dashboard was built with the first state's bundle; later states update it in place.
    if (s.showsDashboard && m_applied)
        m_dashboard->setData(s.dashboard);
    m_applied = true;
    showOrHide(m_dashboard, s.showsDashboard);
    showOrHide(m_empty, !s.showsDashboard);

    m_monitor->apply(s.strip);
    m_scroll->updateGeometry();
    updateTabOrder();
    fitWindow();
}

QList<QWidget*> PopoverContentView::focusChain() const
{
    QList<QWidget*> chain;
    collectFocusable(layout(), chain);
    return chain;
}

void PopoverContentView::updateTabOrder()
{
    const QList<QWidget*> chain = focusChain();
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void PopoverContentView::fitWindow()
{
    QWidget* w = window();
    if (w == this || !w->isVisible() || w->windowType() != Qt::Popup)
        return;
    // The popup follows the content's ideal height, within the screen.
    if (QLayout* l = w->layout())
        l->activate();
    QRect frame = w->geometry();
    frame.setHeight(w->sizeHint().height());
    // Grown or shrunk, it stays on its screen: what leaves it could never be scrolled to.
    if (QScreen* screen = w->screen()) {
        const QRect area = screen->availableGeometry();
        frame.setHeight(std::min(frame.height(), area.height()));
        if (frame.bottom() > area.bottom())
            frame.moveBottom(area.bottom());
        if (frame.top() < area.top())
            frame.moveTop(area.top());
    }
    if (frame != w->geometry())
        w->setGeometry(frame);
}

void PopoverContentView::announce(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void PopoverContentView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
}

void PopoverContentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_background->setGeometry(rect());
    m_background->lower();
}
