#include "ProfilePageServices.h"

#include "IdentityEditorSeam.h"
#include "profile/IdentitySettingsView.h"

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
}
