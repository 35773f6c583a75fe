#pragma once

#include "SetupWizardModel.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

// The wizard window's content: the loading screen, the Claude Code screen, the manual setup
// (header, step indicator, banners and the current step's page) or the certificate step. A
// page is built afresh each time its step or mode is shown and deleted when left.
class SetupWizardView : public QWidget
{
    Q_OBJECT
public:
    // dismiss closes the hosting window.
    explicit SetupWizardView(std::function<void()> dismiss, QWidget* parent = nullptr);
    SetupWizardView(SetupWizardServices services, std::function<void()> dismiss, QWidget* parent = nullptr);

    SetupWizardModel& model() { return *m_model; }
    // The page on screen (the step's page in manual setup, else the mode's screen).
    QWidget* currentPage() const { return m_page; }

    QSize sizeHint() const override { return {580, 680}; }

private:
    void showMode();
    void showStep();
    void rebuildIndicator();
    void rebuildBanners();

    SetupWizardModel* m_model;
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_screen;
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_indicator;
    QPointer<QWidget> m_banners;
    QPointer<QVBoxLayout> m_stepHost;
};

// The step's page for the manual setup.
QWidget* makeSetupStepPage(SetupWizardStep step, SetupWizardModel& model, QWidget* parent);
