#include "GatewayRewriteContextWriting.h"

#include "GatewayRewriteContextBridge.h"
#include "InstalledService.h"

GatewayRewriteContextWriting& GatewayRewriteContextWriting::shared()
{
    GatewayRewriteContextWriting* installed = installedService<GatewayRewriteContextWriting>().load();
    return installed ? *installed : GatewayRewriteContextBridge::shared();
}

void GatewayRewriteContextWriting::install(GatewayRewriteContextWriting* writer)
{
    installedService<GatewayRewriteContextWriting>().store(writer);
}
