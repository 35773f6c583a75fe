#include "WizardServices.h"

#include "ConsoleAuthSheet.h"
#include "SetupWizardView.h"
#include "Sheet.h"
#include "WizardSeam.h"

namespace {

class SetupWizardMaker final : public WizardSeam
{
public:
    QWidget* makeSetupWizardView(std::function<void()> dismiss) override
    {
        SetupWizardServices services = SetupWizardServices::standard();
        // The credential pages' web sign-in sheet, window-modal over the wizard.
        services.openAuthSheet = [](QWidget* parent, const QString& title, const QUrl& loginURL, const QString& cookieDomain,
                                    std::function<void(const QString&)> onSuccess, std::function<void()> onCancel,
                                    std::function<void(const QString&)> onFailure) -> QWidget* {
            auto* sheet = new ConsoleAuthSheet(
                title, loginURL, cookieDomain, [onSuccess](const ConsoleCookieResult& result) { onSuccess(result.sessionKey); },
                std::move(onCancel), nullptr, std::move(onFailure));
            return ConsoleAuthSheet::present(parent->window(), sheet);
        };
        return new SetupWizardView(std::move(services), std::move(dismiss));
    }
};

} // namespace

void installWizardServices()
{
    static SetupWizardMaker maker;
    WizardSeam::install(&maker);
}
