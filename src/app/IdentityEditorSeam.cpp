#include "IdentityEditorSeam.h"

#include "InstalledService.h"

namespace {

class IdentityEditorStandIn final : public IdentityEditorSeam
{
public:
    void flush() override {}
};

} // namespace

IdentityEditorSeam& IdentityEditorSeam::shared()
{
    static IdentityEditorStandIn standIn;
    auto* installed = installedService<IdentityEditorSeam>().load();
    return installed ? *installed : standIn;
}

void IdentityEditorSeam::install(IdentityEditorSeam* seam) { installedService<IdentityEditorSeam>().store(seam); }
