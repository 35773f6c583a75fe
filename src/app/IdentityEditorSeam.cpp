#include "IdentityEditorSeam.h"

#include "InstalledService.h"

namespace {

class IdentityEditorStandIn final : public IdentityEditorSeam
{
public:
    void flush() override {}
};

} // namespace

IdentityEditorSeam& IdentityEditorSeam::shared() { return installedServiceOrStandIn<IdentityEditorSeam, IdentityEditorStandIn>(); }

void IdentityEditorSeam::install(IdentityEditorSeam* seam) { installedService<IdentityEditorSeam>().store(seam); }
