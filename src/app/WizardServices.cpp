#include "WizardServices.h"

#include "SetupWizardView.h"
#include "WizardSeam.h"

namespace {

class SetupWizardMaker final : public WizardSeam
{
public:
    QWidget* makeSetupWizardView(std::function<void()> dismiss) override { return new SetupWizardView(std::move(dismiss)); }
};

} // namespace

void installWizardServices()
{
    static SetupWizardMaker maker;
    WizardSeam::install(&maker);
}
