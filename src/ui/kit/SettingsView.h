#pragma once

#include "Binding.h"
#include "SettingsContext.h"
#include "SettingsSection.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class SettingsSidebar;
class QVBoxLayout;

// Builds the page of a section, with no arguments of its own; the caller owns the result.
using SettingsPageFactory = std::function<QWidget*(SettingsSection)>;

// A page that is not built yet: only its header.
class SettingsPlaceholderPage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsPlaceholderPage(SettingsSection section, QWidget* parent = nullptr);
};

// The settings root: the sidebar (190 wide) beside the page of the selected section (530).
// It owns the one selection and hands it to the sidebar as a binding; a change of selection
// deletes the old page and builds the new one through the injected factory.
class SettingsView : public QWidget
{
    Q_OBJECT
public:
    SettingsView(SettingsContext context, SettingsPageFactory pages, QWidget* parent = nullptr);

    SettingsSection selectedSection() const { return m_selected; }
    Binding<SettingsSection> selection();
    void select(SettingsSection section);

    QWidget* currentPage() const { return m_page; }
    SettingsSidebar* sidebar() const { return m_sidebar; }
    // The corner radius of the window that hosts the view (its backgrounds are clipped to it).
    void setCornerRadius(double radius);

    QSize sizeHint() const override { return {720, 750}; }

Q_SIGNALS:
    void selectedSectionChanged(SettingsSection section);
    // After a new page is in place.
    void pageChanged(QWidget* page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showPage();

    SettingsContext m_context;
    SettingsPageFactory m_pages;
    SettingsSection m_selected;
    SettingsSidebar* m_sidebar = nullptr;
    QWidget* m_detail = nullptr;
    QVBoxLayout* m_detailLayout = nullptr;
    QPointer<QWidget> m_page;
    double m_radius = 0;
};
