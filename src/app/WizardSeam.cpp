#include "WizardSeam.h"

#include "InstalledService.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class WizardStandIn final : public WizardSeam
{
public:
    // Only a shell without the wizard (its own tests) shows this: a window that can be closed.
    QWidget* makeSetupWizardView(std::function<void()> dismiss) override
    {
        auto* view = new QWidget;
        view->setObjectName(QStringLiteral("setupWizardPlaceholder"));
        auto* layout = new QVBoxLayout(view);
        layout->setContentsMargins(32, 32, 32, 24);
        //% "Close"
        auto* close = new QPushButton(qtTrId("common.close"), view);
        close->setObjectName(QStringLiteral("setupWizardClose"));
        close->setDefault(true);
        QObject::connect(close, &QPushButton::clicked, view, [dismiss] {
            if (dismiss)
                dismiss();
        });
        layout->addWidget(close, 0, Qt::AlignRight | Qt::AlignBottom);
        view->setFixedSize(460, 240);
        return view;
    }
};

} // namespace

WizardSeam& WizardSeam::shared() { return installedServiceOrStandIn<WizardSeam, WizardStandIn>(); }

void WizardSeam::install(WizardSeam* seam) { installedService<WizardSeam>().store(seam); }
