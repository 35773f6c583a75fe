#include "SettingsView.h"

#include "DesignTokens.h"
#include "SettingsComponents.h"
#include "SettingsSidebar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

SettingsPlaceholderPage::SettingsPlaceholderPage(SettingsSection section, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("placeholder_") + SettingsSections::rawValue(section));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(new SettingsPageHeader(SettingsSections::title(section), SettingsSections::description(section), this));
    layout->addStretch(1);
}

SettingsView::SettingsView(SettingsContext context, SettingsPageFactory pages, QWidget* parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_pages(std::move(pages))
{
    setObjectName(QStringLiteral("settingsView"));
    setFixedWidth(720);
    // The first section is read once, when the root is made.
    m_selected = m_context.preferences ? SettingsSections::firstSection(*m_context.preferences) : SettingsSection::claudeAI;

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_sidebar = new SettingsSidebar(selection(), m_context, this);
    m_sidebar->setObjectName(QStringLiteral("sidebar"));
    row->addWidget(m_sidebar);
    m_detail = new QWidget(this);
    m_detail->setObjectName(QStringLiteral("detail"));
    m_detailLayout = new QVBoxLayout(m_detail);
    m_detailLayout->setContentsMargins(0, 0, 0, 0);
    m_detailLayout->setSpacing(0);
    row->addWidget(m_detail, 1);
    showPage();
}

Binding<SettingsSection> SettingsView::selection()
{
    QPointer<SettingsView> self(this);
    return {[self] { return self ? self->m_selected : SettingsSection::claudeAI; },
            [self](const SettingsSection& s) {
                if (self)
                    self->select(s);
            }};
}

void SettingsView::select(SettingsSection section)
{
    if (section == m_selected && m_page)
        return;
    m_selected = section;
    showPage();
    m_sidebar->refresh();
    Q_EMIT selectedSectionChanged(section);
}

void SettingsView::showPage()
{
    if (m_page) {
        // The old page and all its state go; it may be the sender of the click.
        m_page->hide();
        m_detailLayout->removeWidget(m_page);
        m_page->deleteLater();
    }
    QWidget* page = m_pages ? m_pages(m_selected) : nullptr;
    if (!page)
        page = new SettingsPlaceholderPage(m_selected);
    page->setParent(m_detail);
    m_detailLayout->addWidget(page);
    page->show();
    m_page = page;
    Q_EMIT pageChanged(page);
}

void SettingsView::setCornerRadius(double radius)
{
    m_radius = radius;
    update();
}

void SettingsView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        update();
}

void SettingsView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    p.setClipPath(clip);
    p.fillRect(rect(), Materials::settingsBackground());
    p.fillRect(QRect(0, 0, m_sidebar->width(), height()), Materials::sidebar());
    p.fillRect(QRect(m_sidebar->width(), 0, width() - m_sidebar->width(), height()), Materials::detailTint());
}
