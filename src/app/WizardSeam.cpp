#include "WizardSeam.h"

#include "InstalledService.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class WizardStandIn final : public WizardSeam
{
public:
    QWidget* makeSetupWizardView(std::function<void()> dismiss) override
    {
        auto* view = new QWidget;
        view->setObjectName(QStringLiteral("setupWizardPlaceholder"));
        auto* layout = new QVBoxLayout(view);
        layout->setContentsMargins(32, 32, 32, 24);
        layout->setSpacing(16);
        //% "Welcome to Spendlark"
        auto* title = new QLabel(qtTrId("setup.placeholder.title"), view);
        QFont font = title->font();
        font.setPointSizeF(font.pointSizeF() * 1.4);
        font.setBold(true);
        title->setFont(font);
        //% "The setup assistant is not part of this build. Spendlark runs from the tray; close this window to continue."
        auto* body = new QLabel(qtTrId("setup.placeholder.body"), view);
        body->setWordWrap(true);
        //% "Close"
        auto* close = new QPushButton(qtTrId("setup.placeholder.close"), view);
        close->setObjectName(QStringLiteral("setupWizardClose"));
        close->setDefault(true);
        QObject::connect(close, &QPushButton::clicked, view, [dismiss] {
            if (dismiss)
                dismiss();
        });
        layout->addWidget(title);
        layout->addWidget(body, 1, Qt::AlignTop);
        layout->addWidget(close, 0, Qt::AlignRight);
        view->setFixedSize(460, 240);
        return view;
    }
};

} // namespace

WizardSeam& WizardSeam::shared() { return installedServiceOrStandIn<WizardSeam, WizardStandIn>(); }

void WizardSeam::install(WizardSeam* seam) { installedService<WizardSeam>().store(seam); }
