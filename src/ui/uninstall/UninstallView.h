#pragma once

#include "UninstallViewModel.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

// A step's status icon: a check, a cross, a minus, an empty circle, or a small spinner for the
// step under way. objectName "stepIcon"; state() tells which.
class UninstallStepIcon : public QWidget
{
    Q_OBJECT
public:
    enum class State { success, failed, skipped, running, pending };
    explicit UninstallStepIcon(State state, QWidget* parent = nullptr);
    State state() const { return m_state; }
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    State m_state;
    int m_angle = 0;
};

// The confirmation page: what will be removed, "Cancel" (Escape) and "Uninstall" (Return).
class UninstallPreflightView : public QWidget
{
    Q_OBJECT
public:
    UninstallPreflightView(UninstallViewModel& model, std::function<void()> quit, QWidget* parent = nullptr);
};

// The progress page: one row per step in step order, filled in as results arrive, and the
// caption of the step under way.
class UninstallProgressView : public QWidget
{
    Q_OBJECT
public:
    explicit UninstallProgressView(UninstallViewModel& model, QWidget* parent = nullptr);
    static UninstallStepIcon::State iconState(const std::optional<StepStatus>& status, bool isCurrent);

private:
    void refresh();
    QWidget* row(UninstallStep step);

    UninstallViewModel& m_model;
    QVBoxLayout* m_rows = nullptr;
    QLabel* m_caption = nullptr;
};

// The outcome page: the title, the gate's message, one row per result, the manual command,
// and "Quit" (Return).
class UninstallSummaryView : public QWidget
{
    Q_OBJECT
public:
    UninstallSummaryView(UninstallViewModel& model, std::function<void()> quit, QWidget* parent = nullptr);
    static QString title(const UninstallViewModel& model);

private:
    void refresh();

    UninstallViewModel& m_model;
    QVBoxLayout* m_body = nullptr;
};

// The uninstaller window's content: the page of the model's phase, at least 480 × 360 inside
// margins of 24. Escape cancels on the confirmation page; Return takes each page's default.
class UninstallView : public QWidget
{
    Q_OBJECT
public:
    // quit: ends the application (QCoreApplication::quit when empty).
    explicit UninstallView(std::shared_ptr<UninstallViewModel> model = {}, std::function<void()> quit = {}, QWidget* parent = nullptr);

    UninstallViewModel& model() { return *m_model; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPhase();

    std::shared_ptr<UninstallViewModel> m_model;
    std::function<void()> m_quit;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_preflight = nullptr;
    QWidget* m_progress = nullptr;
    QWidget* m_summary = nullptr;
};
