#include "GatewayRewriteServices.h"

#include "GatewayRewriteContextBridge.h"
#include "PreferenceStore.h"
#include "ProxyError.h"
#include "ProxyManager.h"
#include "SecretService.h"
#include "SecretStore.h"

GatewayRewriteServices GatewayRewriteServices::live()
{
    GatewayRewriteServices s;
    s.bridge = &GatewayRewriteContextBridge::shared();
    s.proxy = &ProxyManager::shared();
    s.secrets = &SecretService::store();
    s.defaults = &PreferenceStore::shared();
    return s;
}

QString gatewayRewriteErrorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const GatewayRewriteActivationError& e) {
        return e.errorDescription();
    } catch (const ProxyError& e) {
        return e.errorDescription();
    } catch (const SecretStoreError& e) {
        return e.description();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    //% "Unknown error"
    return qtTrId("gateway.unknown_error");
}
