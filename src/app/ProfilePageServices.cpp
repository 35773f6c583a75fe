#include "ProfilePageServices.h"

#include "IdentityEditorSeam.h"
#include "UsageHistoryService.h"
#include "profile/IdentitySettingsView.h"
#include "profile/UsageHistoryView.h"

namespace {

class IdentityEditorFlush final : public IdentityEditorSeam
{
public:
    void flush() override { IdentityFieldEditor::shared().flush(); }
};

} // namespace

void installProfilePageServices()
{
    static IdentityEditorFlush identity;
    IdentityEditorSeam::install(&identity);
    UsageHistoryService::shared().setSavePanel(makeFileDialogSavePanel());
}
