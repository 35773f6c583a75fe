#include "QuitReason.h"

#include <mutex>

namespace {
std::mutex& reasonMutex()
{
    static std::mutex m;
    return m;
}
std::optional<QString>& reasonSlot()
{
    static std::optional<QString> reason;
    return reason;
}
} // namespace

namespace QuitReason {

void setPending(const QString& reason)
{
    std::lock_guard lock(reasonMutex());
    reasonSlot() = reason;
}

bool setPendingIfUnset(const QString& reason)
{
    std::lock_guard lock(reasonMutex());
    if (reasonSlot())
        return false;
    reasonSlot() = reason;
    return true;
}

std::optional<QString> pending()
{
    std::lock_guard lock(reasonMutex());
    return reasonSlot();
}

void clearPending()
{
    std::lock_guard lock(reasonMutex());
    reasonSlot().reset();
}

} // namespace QuitReason
